#pragma once
// The kick-off countdown: a small window on top of all others that counts down, second by second, to
// the kick-off of one game of a chosen team and then counts the time since. A panel inside it picks the
// team and the game; the choice is kept in the settings.

#include "frames/ListWindow.h"
#include "schedules/CountdownFace.h"

#include <QDateTime>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QWidget;

namespace vtx::platform {
class ImageList;
}

namespace vtx::schedules {

class frmCountdown : public frames::ListWindow {
    Q_OBJECT
public:
    frmCountdown();
    ~frmCountdown() override;

    // Reloads the monitored game and redraws everything but the digits.
    void Refresh_Countdown();

    std::array<QLabel *, 2> picTeamIcon{};
    std::array<QLabel *, 4> lblTeamName{}; // 0, 1 names; 2, 3 scores (left, right)
    QLabel *lblOperator = nullptr;
    std::array<QLabel *, 3> lblGameInfo{};
    std::array<QLabel *, 4> lblDatePart{};
    QLabel *picDigits = nullptr;
    std::array<QPushButton *, 2> cmdButton{};
    QWidget *picSelectTeams = nullptr;
    std::array<QListWidget *, 2> lstCustom{}; // teams, opponents
    QLabel *lblGameDate = nullptr;
    QTimer *timTickTock = nullptr;
    QTimer *timFlashWindow = nullptr;

    // The cells the digit strip shows now (from 1), days to seconds.
    const std::array<int, 9> &digitCells() const { return m_Cells; }
    // The game in view: its kick-off in UTC (invalid with none) and the meeting number.
    QDateTime kickoffUtc() const { return m_KickoffUTC; }
    int meetingNumber() const { return m_MeetingNumber; }

    void cmdButton_Click(int index);
    void timTickTock_Timer();

protected:
    QString caption() const override { return QStringLiteral("Kickoff Countdown"); }
    void Load_Window() override;
    void Fill_Lists() override;
    void Save_Settings() override;
    void reject() override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Load_Countdown_Game();
    void Fill_Countdown_Teams();
    void Fill_Countdown_Opponents();
    void lstTeams_Click();
    void lstOpponents_Click();
    void drawCells(const std::array<int, 9> &cells);
    void showSide(int side, int teamId, const QString &name);
    void buildControls();
    void buildPanel();

    std::unique_ptr<platform::ImageList> imlDigits;
    int m_Team1ID = 0;
    QString m_Team1Name;
    QString m_Team2Name;
    int m_Team2ID = 0;
    int m_MeetingNumber = 1;
    int m_PendingTeamID = 0;
    QString m_PendingOpponent;
    QDateTime m_KickoffUTC;
    QDateTime m_KickoffET;
    QString m_Location;
    QString m_Where;
    QString m_TV;
    bool m_Team2Left = false;
    bool m_HasGame = false;
    std::array<int, 9> m_Cells{};
    bool m_Filling = false;
};

} // namespace vtx::schedules
