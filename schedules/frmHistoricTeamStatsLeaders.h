#pragma once
// A team's offensive leaders of a past season in five panels (passing, rushing, receiving, touchdowns,
// kicking), each with a totals line, and data tools that export, copy or print the chosen panel with
// its totals.

#include "frames/ListWindow.h"
#include "schedules/LeaderTotals.h"

#include <array>

class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace vtx::platform {
class ImageList;
}

namespace vtx::schedules {

class frmHistoricTeamStatsLeaders : public frames::ListWindow {
    Q_OBJECT
public:
    static constexpr int kPanels = 5; // 0 Passing, 1 Rushing, 2 Receiving, 3 Touchdowns, 4 Kicking

    frmHistoricTeamStatsLeaders();
    ~frmHistoricTeamStatsLeaders() override;

    // The panels' lists and their totals lines (lsvMain10 to lsvMain14 by name); each panel's pair is
    // made when the panel is first shown.
    std::array<platform::ListView *, kPanels> lsvMain{};
    std::array<LeaderTotals *, kPanels> lsvTotals{};
    std::array<QLabel *, kPanels> lblService{};
    std::array<QLabel *, kPanels> lblFiller{};
    std::array<QLabel *, kPanels> imgIcon{};
    std::array<QRadioButton *, kPanels> optDataType{};
    platform::ToolBar *tbrPrint = nullptr;
    QLabel *lblDataNote = nullptr;
    QLabel *lblPrinting = nullptr;

    void Fill_Touchdowns();
    void Fill_Kicking();

    // The data tools' document: the panel's list with a bold copy of its totals at the end, and back.
    void Add_Totals_Row(int panel);
    void Remove_Totals_Row(int panel);

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Add_Toolbar_Buttons(platform::ToolBar *toolbar) override;
    void Fill_Lists() override { Fill_Year(); }
    void Year_Changed() override { Fill_Year(); }
    void Clear_Module_Variables() override;
    QWidget *exportTarget(platform::ToolBar *toolbar) const override;
    QString documentTitle() const override { return m_DataToolsTitle; }
    void Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key) override;
    void After_Toolbar_Action(platform::ToolBar *toolbar, const QString &key) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Fill_Year();
    void Fill_Panel(int panel);
    void Build_Panel_Lists(int panel);
    void optDataType_Click(int panel);
    QString bannerName(int panel) const; // trimmed, "downs" made "down"
    QString schoolName() const;

    QString m_Caption;
    QString m_DataToolsTitle;
    int m_TeamID = 0;
    std::array<bool, kPanels> m_HasRows{};
    int m_AppendedTotals = -1; // the panel whose list holds the data tools' totals row
    int m_ToolsPanel = -1;     // the panel a running data tool acts on, from start to end
    int toolsPanel() const;
    platform::ImageList *imlTeamStatsIcons = nullptr;
    QVBoxLayout *m_ToolsColumn = nullptr;
    std::array<QWidget *, kPanels> m_ListArea{};
};

} // namespace vtx::schedules
