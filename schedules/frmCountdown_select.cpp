// The countdown's selection panel: the teams, the chosen team's games, and the buttons that open and
// close the panel.
#include "schedules/frmCountdown.h"

#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"
#include "schedules/CountdownShared.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace vtx::schedules {

namespace c = core;
namespace db = platform::db;

namespace {

// What an opponent entry keeps besides its text.
constexpr int kOpponentRole = Qt::UserRole;
// The kick-off is stored as the query gives it, in UTC; lstOpponents_Click turns it into display
// time only when the entry is chosen.
constexpr int kKickoffRole = Qt::UserRole + 1;

} // namespace

// Builds the panel hidden; cmdButton_Click shows it and has its lists filled. One loop makes both
// columns: with i = 0 the teams run from x 60 to 1660, with i = 1 the opponents run from 1720 to
// 3320. lstCustom keeps that order, so index 0 means teams and 1 opponents in the rest of the
// panel's code.
void frmCountdown::buildPanel()
{
    picSelectTeams = new QWidget(this);
    picSelectTeams->setObjectName(QStringLiteral("picSelectTeams"));
    picSelectTeams->setGeometry(countdownRect(0, 0, 3600, 2400));
    picSelectTeams->setAutoFillBackground(true);
    const char *captions[2] = {"A&vailable I-A teams:", "Team's &opponents:"};
    const char *tips[2] = {"NCAA Division I-A Teams Available from Which to Choose",
                           "Currently Selected NCAA Division I-A Team's Scheduled Opponents"};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(QLatin1String(captions[i]), picSelectTeams);
        label->setGeometry(countdownRect(i == 0 ? 60 : 1720, 40, 1600, 230));
        lstCustom[i] = new QListWidget(picSelectTeams);
        lstCustom[i]->setObjectName(QStringLiteral("lstCustom%1").arg(i));
        lstCustom[i]->setToolTip(QLatin1String(tips[i]));
        lstCustom[i]->setGeometry(countdownRect(i == 0 ? 60 : 1720, 280, 1600, 1875));
        // The datafile's team names, one line each.
        platform::showItemsOnOneLine(lstCustom[i]);
        label->setBuddy(lstCustom[i]);
    }
    // currentRowChanged also fires when code moves or clears the row, not only on a user's choice.
    // The fill methods rely on this to cascade, and raise m_Filling where it must have no effect.
    platform::connectHandler(lstCustom[0], &QListWidget::currentRowChanged, this, [this] { lstTeams_Click(); });
    platform::connectHandler(lstCustom[1], &QListWidget::currentRowChanged, this, [this] { lstOpponents_Click(); });
    lblGameDate = new QLabel(picSelectTeams);
    lblGameDate->setObjectName(QStringLiteral("lblGameDate"));
    lblGameDate->setAlignment(Qt::AlignCenter);
    QFont small(QStringLiteral("Small Fonts"));
    small.setPointSizeF(6.75);
    lblGameDate->setFont(small);
    lblGameDate->setGeometry(countdownRect(0, 2190, 3390, 200));
    picSelectTeams->hide();
}

// Both buttons have two meanings, and the panel's visibility decides which applies. With the panel
// hidden, 0 opens it and 1 closes the window; with it shown, 0 accepts the choice and 1 discards
// it. Captions and tips have to change together with the panel.
void frmCountdown::cmdButton_Click(int index)
{
    c::Play_Sound(9, 0);
    platform::setMousePointer(platform::MousePointer::Hourglass);
    if (!picSelectTeams->isVisible()) {
        if (index == 1) {
            close();
            return;
        }
        timTickTock->stop();
        setWindowTitle(QStringLiteral("Kickoff Countdown - Select Teams"));
        cmdButton[0]->setText(QStringLiteral("OK"));
        cmdButton[0]->setToolTip(QStringLiteral("Accept Changes"));
        cmdButton[1]->setText(QStringLiteral("Cancel"));
        cmdButton[1]->setToolTip(QStringLiteral("Discard Changes"));
        picSelectTeams->raise();
        picSelectTeams->show();
        // The lists edit these copies, so Cancel has no choice to undo. They must be set before
        // the fill, which looks for them to preselect the game in view.
        m_PendingTeamID = m_Team1ID;
        m_PendingOpponent = m_Team2Name;
        Fill_Countdown_Teams();
        platform::setMousePointer(platform::MousePointer::Default);
        return;
    }

    picSelectTeams->hide();
    picSelectTeams->lower();
    timTickTock->start();
    platform::setWindowTitleText(this, caption());
    cmdButton[0]->setText(QStringLiteral("Select &Game..."));
    cmdButton[0]->setToolTip(QStringLiteral("Select Game Kickoff to Be Monitored"));
    cmdButton[1]->setText(QStringLiteral("&Close"));
    cmdButton[1]->setToolTip(QStringLiteral("Close Window"));
    if (index == 0) {
        m_Team1ID = m_PendingTeamID;
        m_Team2Name = m_PendingOpponent;
        try {
            m_Team1Name = c::Get_School_Name(m_Team1ID);
            m_Team2ID = c::Get_School_ID(m_Team2Name);
        } catch (const db::DbError &) {
        }
        // Which of the season's games with this opponent: count its entries up to the chosen one.
        int meeting = 0;
        // With entries A, B, A and the last one current, the loop counts 2 for A, the second
        // meeting. With no current row currentRow() is -1, the loop does not run and the max below
        // gives 1. The lists must therefore still be filled here.
        for (int i = 0; i <= lstCustom[1]->currentRow() && i < lstCustom[1]->count(); ++i)
            if (lstCustom[1]->item(i)->data(kOpponentRole).toString() == m_Team2Name)
                ++meeting;
        m_MeetingNumber = std::max(1, meeting);
        Refresh_Countdown();
        // Team id, opponent name and meeting number together identify the game; the two teams
        // alone would not do when they meet twice. They are written only on OK.
        c::Write_Setting(kCountdownSection, QStringLiteral("CountdownTeam1ID"), m_Team1ID);
        c::Write_Setting(kCountdownSection, QStringLiteral("CountdownTeam2Name"), m_Team2Name);
        c::Write_Setting(kCountdownSection, QStringLiteral("CountdownMatchupNumber"), m_MeetingNumber);
    } else {
        // The game in view stays; its count goes on.
        if (!m_HasGame)
            timTickTock->stop();
    }
    platform::setMousePointer(platform::MousePointer::Default);
    // Clearing a list moves its current row and so can fire the handlers; the flag keeps them from
    // acting on a list being emptied.
    m_Filling = true;
    lstCustom[0]->clear();
    lstCustom[1]->clear();
    m_Filling = false;
}

void frmCountdown::Fill_Countdown_Teams()
{
    for (QListWidget *l : lstCustom) {
        QFont f = l->font();
        f.setPointSizeF(7);
        l->setFont(f);
    }
    m_Filling = true;
    lstCustom[0]->clear();
    int chosen = -1;
    try {
        db::Recordset rs =
            c::g_WeeklyDatafile.openRecordset(QStringLiteral("GET_ALL_TEAMS"), db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext()) {
            auto *item = new QListWidgetItem(rs.value(QStringLiteral("Varsitex Full Name")).toString(), lstCustom[0]);
            const int id = rs.value(QStringLiteral("ID")).toInt();
            item->setData(Qt::UserRole, id);
            if (id == m_PendingTeamID)
                chosen = lstCustom[0]->count() - 1;
        }
    } catch (const db::DbError &) {
    }
    // Lowered before a row is chosen below: with the flag still up lstTeams_Click would return at
    // once and the opponents would stay unfilled.
    m_Filling = false;
    if (lstCustom[0]->count() == 0)
        return;
    // Choosing the entry fills the opponents.
    const int row = chosen >= 0 ? chosen : 0;
    // setCurrentRow emits no signal when the row is already current, so the handler is called
    // directly in that case.
    if (lstCustom[0]->currentRow() == row)
        lstTeams_Click();
    else
        lstCustom[0]->setCurrentRow(row);
}

void frmCountdown::lstTeams_Click()
{
    if (m_Filling || !lstCustom[0]->currentItem())
        return;
    // m_PendingOpponent still holds the former choice here. If the new team plays that opponent
    // too, the fill selects that game; otherwise it falls to the first entry, whose handler
    // replaces the name.
    m_PendingTeamID = lstCustom[0]->currentItem()->data(Qt::UserRole).toInt();
    Fill_Countdown_Opponents();
}

void frmCountdown::Fill_Countdown_Opponents()
{
    m_Filling = true;
    lstCustom[1]->clear();
    int chosen = -1;
    int seen = 0;
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_CURRENT_YEAR_OPPONENTS_BY_TEAM_ID"));
        q.setParameter(QStringLiteral("IDer"), m_PendingTeamID);
        db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext()) {
            const QString where = rs.value(QStringLiteral("Where")).toString().toUpper();
            const QString opponent = rs.value(QStringLiteral("Opponent")).toString();
            // H gives only an indent, N gives "v. ", and every other value, an empty one included,
            // gives "at ".
            const QString prefix = where == QLatin1String("H")   ? QStringLiteral("     ")
                                   : where == QLatin1String("N") ? QStringLiteral("v. ")
                                                                 : QStringLiteral("at ");
            auto *item = new QListWidgetItem(prefix + opponent, lstCustom[1]);
            // The opponent and the game are the entry's data, never read back from its text.
            item->setData(kOpponentRole, opponent);
            item->setData(kKickoffRole, rs.value(QStringLiteral("Date & Time (UTC)")));
            // Finds the chosen meeting among the games with the same opponent. With
            // m_MeetingNumber 2, the first match sets seen to 1 and the second sets it to 2 and
            // moves chosen there; a third is passed over. If there is only one match, that one
            // stays chosen.
            if (opponent == m_PendingOpponent && seen < m_MeetingNumber) {
                ++seen;
                chosen = lstCustom[1]->count() - 1;
            }
        }
    } catch (const db::DbError &) {
    }
    m_Filling = false;
    if (lstCustom[1]->count() == 0) {
        lblGameDate->clear();
        return;
    }
    const int row = chosen >= 0 ? chosen : 0;
    if (lstCustom[1]->currentRow() == row)
        lstOpponents_Click();
    else
        lstCustom[1]->setCurrentRow(row);
}

void frmCountdown::lstOpponents_Click()
{
    if (m_Filling || !lstCustom[1]->currentItem())
        return;
    const QListWidgetItem *entry = lstCustom[1]->currentItem();
    m_PendingOpponent = entry->data(kOpponentRole).toString();
    const QDateTime shown = c::Get_Display_Time(entry->data(kKickoffRole).toDateTime());
    lblGameDate->setText(c::usEnglish().toString(shown, QStringLiteral("dddd, MMMM d, yyyy")) +
                         QStringLiteral("  (") + c::Get_Time_Zone_Name(-1, -1, 0) + QLatin1Char(')'));
}

} // namespace vtx::schedules
