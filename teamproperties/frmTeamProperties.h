#pragma once
// Team Properties: one team on nine tabs under a header with the team's colours, name, nickname and
// record. Each tab's pane fills once, when first selected or from the background fill; another team is
// shown by closing and letting the main window's reload timer open a fresh window for it.
//
// A pane is a frames::ListPane registered for its tab (RegisterWindows.cpp); the window makes it into
// picPane[n] when the window is made, and Fill_Tab runs its fill once.

#include "frames/ListPane.h"

#include <QColor>
#include <QHash>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QTabBar;
class QTimer;

namespace vtx::platform {
class ToolBar;
}

namespace vtx::teamproperties {

class frmTeamProperties : public frames::ListFrame {
    Q_OBJECT
public:
    static constexpr int kPaneCount = 9;

    explicit frmTeamProperties(QWidget *parent = nullptr);
    ~frmTeamProperties() override;

    // The load sequence; the window factory runs it.
    void Form_Load();

    // ---- window state ----
    int TeamID = 0;
    QString TeamFullName;
    QString TeamAbbreviation;
    QString TeamRecordText;
    QColor TeamForeColor;
    QColor TeamBackColor;
    std::array<int, kPaneCount> TabFilled{}; // -1 once the pane is filled
    int TabsReady = 0;
    int Reloading = 0;
    int NotesChanged = 0; // -1 while the user notes hold unsaved changes
    int AllowBoxScores = 0;
    QString m_Word; // "Team" or "Opponent"

    // The panes' values the close writes back (each only when its pane was filled).
    int m_RosterLastFirst = 0;
    int m_DataToolsTypeRoster = 0;
    int m_DoubleClickAction = 0;
    int m_Typewriter = 0; // the notes toolbar's "typewriter" button

    // ---- controls ----
    QTabBar *tabProperties = nullptr;
    std::array<QWidget *, kPaneCount> picPane{};
    std::array<QLabel *, 2> lblTeamName{};
    QLabel *lblTeamCurrentRecord = nullptr;
    platform::ToolBar *tbrTeamClose = nullptr;
    QComboBox *cbxReload = nullptr;
    QTimer *timFillRest = nullptr;

    // ---- what the panes use ----
    // Fills pane n (0 to 8) once; the only way a pane is filled.
    void Fill_Tab(int n);
    // The registered panes, by tab, made when first filled; null until then and for a tab without one.
    std::array<frames::ListPane *, kPaneCount> m_Panes{};
    // Saves the user notes (installed by the notes pane); false when nothing was stored.
    std::function<bool()> m_SaveUserNotes;
    // The schedule's opponent label or icon double-clicked: reopen for that opponent (0: one outside Division
    // I FBS, which has no Team Properties).
    void Open_Opponent(int opponentId);

    // A team's icon number and the number of teams, from the team list the switch combo was filled from
    // (read from the datafile when that list was not read). iconNumber throws as core's look-up does.
    int iconNumber(int teamId) const;
    int teamCount();

    // The selected tab, 1 to 9.
    int selectedTab() const;
    void selectTab(int tab);

protected:
    // The closing sequence; false when the user kept the window open.
    bool Form_QueryUnload() override;
    void Form_Unload() override;

private:
    void buildControls();
    void Fill_Header();
    // The name and the nickname side by side in the header's width, the nickname ending at its edge.
    void placeHeaderNames();
    void keepTallestPaneRoom();
    void makePane(int n);
    void Fill_Team_Combo();
    void tabProperties_Click();
    void cbxReload_Click();
    void timFillRest_Timer();
    void closeWindow();

    bool m_RestoringCombo = false;
    QHash<int, int> m_IconOf;
    int m_TeamCount = -1;
};

} // namespace vtx::teamproperties
