// The favourite team's next game in the tray and each team's next game in the team list are one game: the
// same search from the same moment, whatever the day, the hour and the user's zone, and reading it for the
// tip changes nothing.

#include "mainwindow/frmMain.h"
#include "tray/frmSysTray.h"

#include "core/GameTime.h"
#include "core/ListTags.h"
#include "core/Lookups.h"
#include "core/ProgramDate.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QLocale>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <ctime> // tzset
#include <optional>

using namespace vtx::core;
using vtx::mainwindow::frmMain;
using vtx::platform::ListItem;

namespace {

// The zone the computer is set to (TZ) and the program's zone setting together.
class UserZone {
public:
    UserZone(const QByteArray &zone, int showMyTimes)
    {
        m_tz.emplace("TZ", QString::fromLatin1(zone));
        tzset();
        setUserTimeZone(QTimeZone(zone));
        g_ShowMyTimes = showMyTimes;
    }
    ~UserZone()
    {
        m_tz.reset();
        tzset();
        resetUserTimeZone();
        g_ShowMyTimes = 0;
        setPresentMoment(QDateTime());
    }

private:
    std::optional<vtx::test::ScopedEnv> m_tz;
};

// The program as if started at this instant: its clock and its date.
void startAt(const QDateTime &utc)
{
    setPresentInstant(utc);
    g_VarsitexDate = presentMoment();
    g_LastSystemDate = g_VarsitexDate;
}

class NextGameTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        g_SortMethod = 1;
        g_StatisticsMode = 1;
        g_ShowTeamRankings = 0;
        g_HomeGamesInUpperCase = 0;
        g_HighlightFavoriteTeam = 0;
        g_TrayNextGame = 0;
        registerWindow(QStringLiteral("frmMatchup"), [this] {
            m_opened << QStringLiteral("matchup %1|%2|%3")
                            .arg(g_MatchupTeamID)
                            .arg(g_MatchupOpponentID)
                            .arg(g_MatchupGameDate);
            return new QDialog;
        });
        registerWindow(QStringLiteral("frmTeamProperties"), [this] {
            m_opened << QStringLiteral("team %1").arg(g_PropertiesTeamID);
            return new QDialog;
        });
        vtx::platform::setModalHandler([](QDialog *) { return 0; });
        m_window = std::make_unique<frmMain>();
        m_window->Fill_Conference_Tree();
        g_CurrentConferenceID = 0;
    }
    void TearDown() override
    {
        m_window.reset();
        unregisterWindow(QStringLiteral("frmMatchup"));
        unregisterWindow(QStringLiteral("frmTeamProperties"));
        vtx::platform::closeModalsAtOnce();
        OpenDatafilesTest::TearDown();
    }

    ListItem row(int team) const
    {
        for (const ListItem &item : m_window->lsvMain->listItems())
            if (item.key() == QString::number(team) + QLatin1Char('a'))
                return item;
        return {};
    }

    std::unique_ptr<frmMain> m_window;
    QStringList m_opened; // the windows the commands opened, with the team or game each was given
};

// The game a tip names, as the list would show its date cell: "Today", a weekday's short name or "m/d".
QString tipDay(const QString &tip)
{
    static const QLatin1String today(" Today");
    if (tip.contains(today + QLatin1String(" at ")) || tip.contains(today + QLatin1String(" Time TBA")))
        return QStringLiteral("Today");
    const int on = tip.lastIndexOf(QLatin1String(" on "));
    if (on < 0)
        return QString();
    QString day = tip.mid(on + 4);
    for (const char *end : {" at ", " Time TBA"})
        if (const int at = day.indexOf(QLatin1String(end)); at >= 0)
            day.truncate(at);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    for (int d = 1; d <= 7; ++d)
        if (day == us.dayName(d))
            return us.dayName(d, QLocale::ShortFormat);
    const QDate date = us.toDate(day + QLatin1String(" 2007"), QStringLiteral("MMMM d yyyy"));
    if (date.isValid()) {
        const QDate inSeason = date.month() < 7 ? date.addYears(1) : date;
        return QStringLiteral("%1/%2").arg(inSeason.month()).arg(inSeason.day());
    }
    return day;
}

// The opponent the list's Next Opponent cell names, without its place word and its notes.
QString listOpponent(const QString &cell)
{
    QString name = cell;
    for (const char *prefix : {"at ", "vs. "})
        if (name.startsWith(QLatin1String(prefix)))
            name.remove(0, int(qstrlen(prefix)));
    if (const int note = name.indexOf(QLatin1String("  [")); note >= 0)
        name.truncate(note);
    return name;
}

TEST_F(NextGameTest, TheTrayNamesTheTeamListsGameOnEveryDayOfTheSeason)
{
    const struct {
        const char *zone;
        int showMyTimes;
    } zones[] = {{"America/New_York", 0}, {"Asia/Tokyo", -1}};
    QStringList faults;
    int compared = 0;
    for (const auto &z : zones) {
        const UserZone zone(z.zone, z.showMyTimes);
        const QTimeZone tz{QByteArray(z.zone)};
        for (QDate day(2007, 8, 30); day <= QDate(2008, 1, 8); day = day.addDays(1)) {
            for (const QTime hour : {QTime(8, 0), QTime(20, 0)}) {
                startAt(zoneToUtc(QDateTime(day, hour, Qt::UTC), tz));
                m_window->Fill_Records(0);
                for (const ListItem &row : m_window->lsvMain->listItems()) {
                    const int team = row.key().chopped(1).toInt();
                    g_FavoriteTeamID = team;
                    const QString tip = Get_Next_Game_Text();
                    const QString next = row.subItem(13);
                    const bool complete = next == QLatin1String("Schedule complete");
                    QString fault;
                    if (complete) {
                        if (!tip.endsWith(QLatin1String(" Season Complete")))
                            fault = QStringLiteral("the list's season is over");
                    } else if (!tip.contains(QLatin1Char(' ') + listOpponent(next)) || tipDay(tip) != row.subItem(12)) {
                        fault = QStringLiteral("the list says %1, %2").arg(row.subItem(12), next);
                    }
                    // The tray's icon and its Opponent Properties take this opponent: the list's, or the team
                    // itself once its season is over.
                    // (Read in the evening only, when the day's games may be over, to keep the walk short.)
                    if (fault.isEmpty() && hour.hour() >= 12) {
                        const int opponent = Get_Next_Opponent_ID(team);
                        const int listed = complete ? team : Get_Tag_Field(row.tag(), 3).toInt();
                        if (opponent != listed)
                            fault =
                                QStringLiteral("the list's opponent is %1, the tray's %2").arg(listed).arg(opponent);
                    }
                    if (!fault.isEmpty())
                        faults << QStringLiteral("%1, %2 %3: the tray says \"%4\"; %5")
                                      .arg(QLatin1String(z.zone), day.toString(Qt::ISODate),
                                           hour.toString(QStringLiteral("HH:mm")), tip, fault);
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 50000) << "every team on every day";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << compared << ":\n"
                                  << qPrintable(faults.mid(0, 20).join(QLatin1Char('\n')));
}

// The icon itself, read as the desktop shows it, and its commands: its tip names the game the favourite's row
// of the team list shows, and its matchup and opponent are that game's.
TEST_F(NextGameTest, TheTrayIconsTipAndCommandsAreTheTeamListsGame)
{
    constexpr int kWestVirginia = 768;
    const struct {
        const char *zone;
        int showMyTimes;
        QDateTime clock; // UTC
        const char *tip, *dateCell, *opponentCell;
        const char *matchup; // what the tray's matchup opens; empty where it has none to open
    } cases[] = {
        // Sunday morning in New York: the last game was last night; nothing is left.
        {"America/New_York", 0, QDateTime(QDate(2007, 12, 2), QTime(15, 0), QTimeZone::utc()),
         "West Virginia Season Complete", " ", "Schedule complete", ""},
        // Sunday morning in Tokyo: the game at Cincinnati was six hours ago, on the evening before in Eastern time.
        {"Asia/Tokyo", -1, QDateTime(QDate(2007, 11, 10), QTime(23, 0), QTimeZone::utc()),
         "West Virginia hosts Connecticut on November 25 at 2:00 AM", "11/25", "Connecticut",
         "768|164|11/24/2007 12:00 PM"},
        // Saturday evening in New York: the noon game is still the day's game.
        {"America/New_York", 0, QDateTime(QDate(2007, 11, 11), QTime(1, 0), QTimeZone::utc()),
         "West Virginia visits Cincinnati Today at 12:00 PM", "Today", "at Cincinnati", "768|140|11/10/2007 12:00 PM"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.clock.toString(Qt::ISODate).toStdString());
        const UserZone zone(c.zone, c.showMyTimes);
        startAt(c.clock);
        g_FavoriteTeamID = kWestVirginia;
        g_TrayNextGame = 1;
        m_window->Fill_Records(0);

        const ListItem favourite = row(kWestVirginia);
        ASSERT_FALSE(favourite.isNull());
        EXPECT_EQ(favourite.subItem(12).toStdString(), c.dateCell);
        EXPECT_EQ(favourite.subItem(13).toStdString(), c.opponentCell);
        vtx::tray::frmSysTray *tray = m_window->systemTrayIcon();
        ASSERT_NE(tray, nullptr);
        EXPECT_EQ(tray->ToolTip().toStdString(), c.tip);

        const bool hasGame = *c.matchup != 0;
        EXPECT_EQ(tray->DefaultMenuIndex(), hasGame ? 2 : 4);
        EXPECT_EQ(tray->menu()->actions().at(2)->isEnabled(), hasGame);
        if (!hasGame)
            continue;
        // The row's own game: its tag holds its Eastern kick-off and the opponent.
        const QString rowGame = QStringLiteral("%1|%2|%3")
                                    .arg(kWestVirginia)
                                    .arg(Get_Tag_Field(favourite.tag(), 3), Get_Tag_Field(favourite.tag(), 1));
        EXPECT_EQ(rowGame.toStdString(), c.matchup);
        m_opened.clear();
        m_window->m_frmSysTray_SysTrayDoubleClick(1);
        m_window->m_frmSysTray_MenuClick(2, QStringLiteral("matchup"));
        m_window->m_frmSysTray_MenuClick(0, QStringLiteral("opponentproperties"));
        const QStringList rowsGame{QLatin1String("matchup ") + rowGame, QLatin1String("matchup ") + rowGame,
                                   QLatin1String("team ") + Get_Tag_Field(favourite.tag(), 3)};
        EXPECT_EQ(m_opened.join(QLatin1String(", ")).toStdString(), rowsGame.join(QLatin1String(", ")).toStdString())
            << "the double-click, the Head-to-Head item and Opponent Properties";
    }
}

// Reading the favourite's next game, for the tip or the icon, leaves the game the main window's commands act on:
// the chosen row's.
TEST_F(NextGameTest, ReadingTheNextGameChangesNothing)
{
    const UserZone zone("America/New_York", 0);
    startAt(QDateTime(QDate(2007, 11, 11), QTime(1, 0), QTimeZone::utc()));
    g_FavoriteTeamID = 768;
    g_MatchupTeamID = 1;
    g_MatchupOpponentID = 2;
    g_MatchupGameDate = QStringLiteral("9/1/2007 12:00 PM");
    EXPECT_EQ(Get_Next_Game_Text().toStdString(), "West Virginia visits Cincinnati Today at 12:00 PM");
    EXPECT_EQ(Get_Next_Opponent_ID(768), 140);
    EXPECT_EQ(g_MatchupTeamID, 1);
    EXPECT_EQ(g_MatchupOpponentID, 2);
    EXPECT_EQ(g_MatchupGameDate.toStdString(), "9/1/2007 12:00 PM");

    // A fill with the icon shown: the list's chosen row, not the favourite, is the game of the commands.
    g_TrayNextGame = 1;
    m_window->Fill_Records(0);
    const ListItem chosen = m_window->lsvMain->selectedItem();
    ASSERT_FALSE(chosen.isNull());
    ASSERT_NE(chosen.key(), QLatin1String("768a")) << "the first row is another team's";
    EXPECT_EQ((QString::number(g_MatchupTeamID) + QLatin1Char('a')).toStdString(), chosen.key().toStdString());
    EXPECT_EQ(g_MatchupGameDate.toStdString(), Get_Tag_Field(chosen.tag(), 1).toStdString());
}

} // namespace
