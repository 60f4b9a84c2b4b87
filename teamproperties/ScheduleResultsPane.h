#pragma once
// The Schedule and Results tab of Team Properties: the team's season with results, kick-off times,
// broadcasts and the opponents' records; beside it the selected opponent's schedule and the series of
// the two teams; a toolbar and the game actions of double-click, Enter and the right-click menu.

#include "frames/ListPane.h"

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

// What the window tells the pane about the team it shows.
struct ShownTeam {
    int TeamID = 0;
    QString TeamFullName;
    QString TeamRecordText;
    int AllowBoxScores = 0;
};

class ScheduleResultsPane : public frames::ListPane {
    Q_OBJECT
public:
    ScheduleResultsPane(frmTeamProperties *window, QWidget *host);

    // The pane's one fill, when its tab is first shown.
    void Fill_Pane() override;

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

    bool m_Filled = false;

    // The document title of the schedule's exports and prints.
    QString documentTitle() const override;

signals:
    // A double-click on the opponent's heading or icon: the window reopens for the opponent they show (0 for
    // one outside Division I FBS).
    void opponentDoubleClicked(int opponentId);

protected:
    bool ready() const override;
    void ownButtonClick(const QString &key) override;
    void captureWallpaper(QWidget *target) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The opponent, opponent-schedule and score columns take what the lists' widths leave.
    void fillColumnWidths();
    // The chosen game's own buttons and, when the user chose it, its opponent's schedule and series.
    void gameChosen(const platform::ListItem &item);
    void showGamePopup(const QPoint &globalPos);
    // A header click's refill, with the hourglass once the window is ready.
    std::function<void()> sortRefill(void (ScheduleResultsPane::*fill)());
    bool completedGameWithBoxScoreChoice() const;

    frmTeamProperties *m_Window;
    ShownTeam m_Team;
    // While the schedule fills: the rows it clears and the game it chooses are not the user's choice.
    bool m_Filling = false;
    // The game whose opponent's schedule and series are shown, and what its row tells of it: the fills and
    // the heading read these, not the selected game, which another window may have made its own since.
    platform::ListItem m_ShownGame;
    QString m_ShownTeam, m_ShownOpponent, m_ShownKickOff;
    int m_ShownOpponentID = 0;
    void showGame(const platform::ListItem &item);
};

} // namespace vtx::teamproperties
