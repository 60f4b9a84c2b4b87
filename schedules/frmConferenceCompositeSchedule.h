#pragma once
// A conference's season (or one division's, or the teams without a conference) as a grid: a column per
// team, a row per week, each cell that team's game of the week or a dash for an open date, with results,
// shading and the current week selected.

#include "frames/ListWindow.h"

#include <QPixmap>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace vtx::platform {
class GridView;
}
namespace vtx::frames {
class ConferencePicker;
}

namespace vtx::schedules {

class frmConferenceCompositeSchedule : public frames::ListWindow {
    Q_OBJECT
public:
    frmConferenceCompositeSchedule();

    void Fill_Grid();
    // A game cell's double-click (and Enter): its matchup opens; an open date beeps.
    void vsfMain_DblClick();
    // The colour of box i (0 alternate rows, 1 conference games, 2 open dates) as chosen in the dialog.
    void setShadeColor(int index, qint32 colour);
    qint32 shadeColor(int index) const { return m_Colors[size_t(index)]; }

    platform::GridView *vsfMain = nullptr;
    frames::ConferencePicker *cbxConference = nullptr;
    QCheckBox *chkRowShading = nullptr;
    QCheckBox *chkShadeConferenceGames = nullptr;
    QCheckBox *chkShadeOpenDates = nullptr;
    QCheckBox *chkShowWLT = nullptr;
    std::array<QLabel *, 3> picShadeColor{};
    std::array<QPushButton *, 3> cmdProxy{};
    QLabel *lblDash = nullptr;
    std::array<QLabel *, 2> lblFootnote{};
    QTimer *timTooltip = nullptr;

    int m_ConferenceID = 0;

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Add_Toolbar_Buttons(platform::ToolBar *toolbar) override;
    void Fill_Lists() override;
    void Save_Settings() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key) override;

private:
    void buildTeamColumns();
    void buildWeekRows();
    void fillCells();
    void fitWeekColumn();
    void selectCurrentWeek();
    void selectCell();
    void setGameButtons(bool headToHead, bool boxScore);
    void chooseColor(int index);
    void applyAlternateRows();
    void paintShadeBox(int index);
    void mouseMoved(int row, int col);

    QString m_Caption;
    std::array<qint32, 3> m_Colors{};
    std::array<int, 4> m_Flags{}; // results, alternate rows, conference games, open dates
    std::array<QPixmap, 3> imgIcon;
    int m_WeekExtra = 0;
    int m_LastRow = 0;
    int m_LastCol = 0;
};

} // namespace vtx::schedules
