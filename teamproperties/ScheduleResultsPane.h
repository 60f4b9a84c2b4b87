#pragma once
// The Schedule and Results tab of Team Properties: the team's season with results, kick-off times,
// broadcasts and the opponents' records; beside it the selected opponent's schedule and the series of
// the two teams; a toolbar and the game actions of double-click, Enter and the right-click menu.

#include "platform/ui/ListView.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vtx::platform {
class ToolBar;
class ToolButton;
} // namespace vtx::platform

namespace vtx::teamproperties {

class frmTeamProperties;
class ScheduleResultsPane;

// Builds the Schedule and Results pane into the window's first pane and gives the window its fill.
ScheduleResultsPane *Add_Schedule_Pane(frmTeamProperties *window);

// What the window tells the pane about the team it shows.
struct ShownTeam {
    int TeamID = 0;
    QString TeamFullName;
    QString TeamRecordText;
    int AllowBoxScores = 0;
};

class ScheduleResultsPane : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleResultsPane(QWidget *parent = nullptr);

    // The pane's one fill, when its tab is first shown. `tabsReady` tells whether the window's start-up
    // filling is over (sounds and the hourglass wait for it).
    void Fill_Pane(const ShownTeam &team, std::function<bool()> tabsReady);

    void Fill_Schedule();
    void Fill_Opponent_Schedule();
    void Fill_Historic_Matchups();
    // The schedule's game actions as the user gives them.
    void lsvMain_DblClick();
    void lsvMain_Enter();
    void tbrScheduleToolbar_ButtonClick(const QString &key);
    void lsvHistoricMatchups_DblClick();
    void showHistoricMatchups();

    platform::ListView *lsvMain = nullptr;
    platform::ToolBar *tbrScheduleToolbar = nullptr;
    platform::ListView *lsvOpponentSchedule = nullptr;
    QLabel *lblOpponentScheduleLbl = nullptr;
    QLabel *picOpponentIcon = nullptr;
    platform::ListView *lsvHistoricMatchups = nullptr;
    QLabel *lblHistoricMatchupsLbl = nullptr;
    QPushButton *cmdVoters = nullptr;
    QCheckBox *chkDoubleClickAction = nullptr;
    QCheckBox *chkESPNGamePlanChannels = nullptr;
    QLabel *lblScheduleFootnote = nullptr;

    int m_ScheduleSortIndex = 6;
    int m_OpponentSortIndex = 1;
    int m_HistoricSortIndex = 0;
    bool m_Filled = false;

    // The document title of the schedule's exports and prints.
    QString documentTitle() const;

signals:
    // A double-click on the opponent's heading or icon: the window reopens for that opponent.
    void opponentDoubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildToolbar();
    // The opponent, opponent-schedule and score columns take what the lists' widths leave.
    void fillColumnWidths();
    void takeSelectedGame(bool withButtons);
    void gameSelected();
    void showGamePopup(const QPoint &globalPos);
    bool ready() const { return m_TabsReady && m_TabsReady(); }
    bool completedGameWithBoxScoreChoice() const;

    ShownTeam m_Team;
    std::function<bool()> m_TabsReady;
};

} // namespace vtx::teamproperties
