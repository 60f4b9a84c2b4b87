#pragma once
// One week of one of the current season's polls: each ranked team's place, votes, movement and record,
// with its next game or the result of its last one. The game columns are written into the poll's rows
// before each fill, in one transaction.

#include "frames/ListWindow.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ImageList.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vtx::polls {

class frmCurrentPolls : public frames::ListWindow {
    Q_OBJECT
public:
    frmCurrentPolls();

    platform::ListView *lsvMain = nullptr;
    QComboBox *cboPolls = nullptr;
    QPushButton *cmdPollsters = nullptr;
    QPushButton *cmdBCS = nullptr;
    QWidget *picKey = nullptr;
    QLabel *lblKey = nullptr;
    std::array<QRadioButton *, 2> optGame{};
    std::array<platform::ToolBar *, 2> tbrTimeController{};
    QLabel *lblPollWeek = nullptr;
    QLabel *lblFootnote = nullptr;
    platform::ImageList imlSmallTools;

    // The write step: the game columns of the shown poll and week, for the program's date. False when a
    // row could not be written; then nothing of the step is kept.
    bool Update_Poll_Game_Data();
    void Fill_Current_Polls();

    QString pollCode() const { return m_PollCode; }
    int shownWeek() const { return m_ShownWeek; }
    int lastWeekRanked() const { return m_LastWeekRanked; }

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Add_Toolbar_Buttons(platform::ToolBar *toolbar) override;
    void Fill_Lists() override;
    // The time machine's buttons, "bweek" and "fweek": a week back or on, a beep past the first or current one.
    bool Time_Step(const QString &key) override;
    void Time_Refill() override;
    void Save_Settings() override;
    void ownButtonClick(const QString &key) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cboPolls_Click();
    void optGame_Click(int index);
    void updateRowButtons();
    void setButton(const char *key, bool enabled);
    void listDblClick();
    void showLastBoxScore();
    void exportNextGame();
    int currentPollWeek() const;

    QString m_Caption = QStringLiteral("Current Polls");
    QString m_PollCode;
    int m_ShownWeek = 0;
    int m_GameMode = 1; // 1 next game, 0 previous game
    int m_LastWeekRanked = 0;
    QString m_TimeZoneName;
    platform::db::Recordset m_Poll;
};

} // namespace vtx::polls
