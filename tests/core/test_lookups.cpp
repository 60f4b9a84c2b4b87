// Datafile look-ups and the favourite team's next game, against datafiles built from the sample sources
// with a small season of our own laid over them (tests/data/lookups).
#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/Lookups.h"
#include "core/NextGame.h"
#include "core/ProgramDate.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/MousePointer.h"
#include "support/TestSupport.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <tuple>

using namespace vtx::core;
using vtx::platform::db::DbError;

using vtx::test::wall;

namespace {

QString lookupsFixture()
{
    return vtx::test::sourceDir() + QLatin1String("/tests/data/lookups");
}

// The datafiles open as the program opens them, with the clock, zone and selection fixed.
class DatafileTest : public ::testing::Test {
protected:
    explicit DatafileTest(const QStringList &sources) : m_folder(sources) {}

    void SetUp() override
    {
        g_DataPath = m_folder.dataPath();
        Open_Datafiles();
        ASSERT_TRUE(g_WeeklyDatafile.isOpen());
        g_ColorDepth = 32;
        g_ShowMyTimes = 0;
        setUserTimeZone(QTimeZone(QByteArrayLiteral("America/New_York")));
        setPresentMoment(wall("2007-11-10 10:00"));
        g_VarsitexDate = wall("2007-11-10 10:00");
        g_MatchupTeamID = g_MatchupOpponentID = 0;
        g_MatchupGameDate.clear();
    }
    void TearDown() override
    {
        g_WeeklyDatafile.close();
        g_HistoricDatafile.close();
        g_Workspace.reset();
        g_ShowMyTimes = 0;
        resetUserTimeZone();
        setPresentMoment(QDateTime());
    }

    vtx::test::ProgramFolder m_folder;
};

// Our small season laid over the sample sources.
class LookupsTest : public DatafileTest {
protected:
    LookupsTest() : DatafileTest({vtx::test::dataSourceDir(), lookupsFixture()}) {}
};

// A copy of the build's sample datafiles.
class SampleSeasonLookupsTest : public DatafileTest {
protected:
    SampleSeasonLookupsTest() : DatafileTest({}) {}
};

// Every look-up asked about a team, school or game that the datafiles do not hold.
void expectEmptyResultsForMissingRows()
{
    constexpr int noTeam = 9999;
    const QString noSchool = QStringLiteral("No Such School");
    EXPECT_EQ(Get_School_Name(noTeam), QStringLiteral("Unknown Team"));
    EXPECT_EQ(Get_School_ID(noSchool), 0);
    EXPECT_EQ(Get_Nickname(noTeam), QString());
    EXPECT_EQ(Get_Icon_Number(noTeam), 120);
    EXPECT_EQ(Get_Icon_Number(0), 120);
    EXPECT_EQ(Get_School_City_State(noTeam), QString());
    EXPECT_EQ(Get_School_Location(0), QString());
    EXPECT_EQ(Get_Team_Ranking(noSchool, QStringLiteral("Prefix")), QString());
    EXPECT_EQ(Get_Team_Ranking(noSchool, QStringLiteral("Raw"), QStringLiteral("AP")), QString());
    EXPECT_EQ(Get_Next_Opponent_ID(noTeam), noTeam);
    EXPECT_EQ(Get_Matchup_Year(noSchool, QStringLiteral("Pittsburgh"), 0), 0);
    EXPECT_EQ(Get_Matchup_Year(QString(), QStringLiteral("Pittsburgh"), -1), 0);
    EXPECT_FALSE(Has_Historic_Team_Stats(noTeam, 2005));
    EXPECT_EQ(Get_Playing_Surface(noTeam), QString());

    g_MatchupGameDate = QStringLiteral("11/10/2007 7:00 PM");
    g_MatchupTeamID = noTeam;
    EXPECT_FALSE(Has_Box_Score());
    EXPECT_EQ(Get_Box_Score(noSchool, wall("2007-11-10 19:00")), QString());
    int left = -7, right = -7, ot = -7, winner = -7;
    EXPECT_EQ(Get_Completed_Game_Score(noTeam, noTeam - 1, left, right, ot, winner), 0);
    EXPECT_EQ(std::tie(left, right, ot, winner), std::make_tuple(-7, -7, -7, -7));

    // The fallback names a conference, without doubling the word.
    const struct {
        const char *fallback, *name;
    } names[] = {
        {"Ivy League", "Ivy League Conference"},
        {"Southern Conference", "Southern Conference"},
        {"southern conference", "southern conference Conference"}, // the word is looked for with its case
        {"", " Conference"},
    };
    for (const auto &n : names)
        EXPECT_EQ(Get_Conference_Name(5, -1, QString::fromLatin1(n.fallback)), QString::fromLatin1(n.name));

    EXPECT_THROW(Get_Conference_ID(noTeam, -1), DbError);
    EXPECT_THROW(Get_School_Location(noTeam), DbError);
    EXPECT_THROW(Get_Team_Color1(noTeam), DbError);
    EXPECT_THROW(Get_Team_Color2(noTeam), DbError);
}

} // namespace

TEST_F(LookupsTest, TeamAndConferenceValuesComeFromTheirRows)
{
    EXPECT_EQ(Get_School_Name(768), QStringLiteral("West Virginia"));
    EXPECT_EQ(Get_School_ID(QStringLiteral("west virginia")), 768); // names compare without case
    EXPECT_EQ(Get_Nickname(545), QStringLiteral("Panthers"));
    EXPECT_EQ(Get_Icon_Number(768), 97);
    EXPECT_EQ(Get_Conference_ID(201, 0), 12);
    EXPECT_EQ(Get_Conference_ID(201, -1), 10);
    EXPECT_EQ(Get_Conference_Name(40, -1, QStringLiteral("x")), QStringLiteral("Big East Conference"));
    EXPECT_EQ(Get_Conference_Name(12, 0, QStringLiteral("x")), QStringLiteral("ACC Atlantic"));
    EXPECT_EQ(Get_School_City_State(768), QStringLiteral("Morgantown, WV"));
    EXPECT_EQ(Get_School_Location(201), QStringLiteral("Tallahassee, FL"));
}

TEST_F(LookupsTest, AllIconNumbersAtOnceMatchTheOneByOneLookUp)
{
    const QHash<int, int> icons = Get_All_Icon_Numbers();
    EXPECT_EQ(icons.value(768), 97);
    EXPECT_EQ(icons.value(123), 120); // a team without an icon shows the blank one
    for (auto it = icons.cbegin(); it != icons.cend(); ++it)
        EXPECT_EQ(it.value(), Get_Icon_Number(it.key())) << it.key();
}

TEST_F(LookupsTest, MissingRowsGiveTheFixedEmptyResults)
{
    expectEmptyResultsForMissingRows();
    EXPECT_EQ(Get_Icon_Number(123), 120); // a team without an icon shows the blank one
    EXPECT_FALSE(Has_Historic_Team_Stats(545, 2005));
    EXPECT_EQ(Get_Box_Score(QStringLiteral("Pittsburgh"), wall("2007-11-10 19:00")), QString());
}

TEST_F(SampleSeasonLookupsTest, MissingRowsGiveTheFixedEmptyResults)
{
    expectEmptyResultsForMissingRows();
    // The default favourite team is in every datafile.
    EXPECT_EQ(Get_School_ID(Get_School_Name(768)), 768);
}

TEST_F(LookupsTest, WithoutTheWeeklyDatafileNoLookupAnswers)
{
    g_WeeklyDatafile.close();
    EXPECT_THROW(Get_School_Name(768), DbError);
    EXPECT_THROW(Get_Icon_Number(768), DbError);
    EXPECT_THROW(Get_Next_Game_Text(), DbError);
}

TEST_F(LookupsTest, TeamColoursFollowTheColourDepth)
{
    const struct {
        int depth, team;
        qint32 color1, color2;
    } cases[] = {
        {32, 768, 0x663300, 0x00CCFF}, {16, 768, 0x663300, 0x00CCFF},
        {8, 768, 0x000080, 0x00FFFF}, // palette entries 4 and 14
        {4, 545, 0x800000, 0x00FFFF}, // entries 1 and 14
        {32, 0, 0xFFFFFF, 0xB56B18},  // no team: white and a blue
        {4, 0, 0xFFFFFF, 0x800000},   // palette entries 15 and 1
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << " team " << c.team);
        g_ColorDepth = c.depth;
        EXPECT_EQ(Get_Team_Color1(c.team), c.color1);
        EXPECT_EQ(Get_Team_Color2(c.team), c.color2);
    }
}

TEST_F(LookupsTest, RankingIsFormattedForTheCurrentPollWeek)
{
    const struct {
        const char *school, *format;
        std::optional<QString> poll;
        const char *text;
    } cases[] = {
        {"West Virginia", "Suffix_Brace_2_Space_Lead", std::nullopt, "  [#7]"},
        {"West Virginia", "Suffix_Brace_1_Space_Lead", std::nullopt, " [#7]"},
        {"West Virginia", "Prefix", std::nullopt, "#7 "},
        {"West Virginia", "Raw", std::nullopt, "7"},
        {"WEST VIRGINIA", "Raw", std::nullopt, "7"}, // a home team shown in capitals
        {"West Virginia", "prefix", std::nullopt, ""}, // formats compare with their case
        {"West Virginia", "Raw", QStringLiteral("USA Today"), "5"},
        {"Pittsburgh", "Prefix", std::nullopt, ""}, // ranked only in an earlier week
        {"Pittsburgh", "Raw", std::nullopt, ""},
    };
    PollRanks list; // a whole list's ranks, the poll and week read once
    for (const auto &c : cases) {
        EXPECT_EQ(Get_Team_Ranking(QString::fromLatin1(c.school), QString::fromLatin1(c.format), c.poll),
                  QString::fromLatin1(c.text))
            << c.school << " " << c.format;
        if (!c.poll) {
            EXPECT_EQ(list.of(QString::fromLatin1(c.school), QString::fromLatin1(c.format)), QString::fromLatin1(c.text))
                << c.school << " " << c.format;
        }
    }
}

TEST_F(LookupsTest, RanksOfAGivenPollWeekAreThoseItsLookUpsFind)
{
    // A list of one poll's week (another poll, an earlier week) reads the week once and finds what a
    // look-up of each school finds.
    const QString format = QStringLiteral("Suffix_Brace_2_Space_Lead");
    for (const auto &[poll, week] : {std::pair{"USA Today", "11"}, std::pair{"AP", "10"}, std::pair{"AP", "99"}}) {
        PollRanks ranks{QLatin1String(poll), QLatin1String(week)};
        for (const char *school : {"West Virginia", "WEST VIRGINIA", "Pittsburgh", "Ohio State", "Nowhere State"}) {
            EXPECT_EQ(ranks.of(QLatin1String(school), format),
                      Get_Team_Ranking(QLatin1String(school), format, QLatin1String(poll), QLatin1String(week)))
                << poll << " " << week << " " << school;
        }
    }
}

TEST_F(LookupsTest, ShownRankingFollowsTheRankingsOption)
{
    const int saved = g_ShowTeamRankings;
    PollRanks ranks;
    g_ShowTeamRankings = 1;
    EXPECT_EQ(ranks.shown(QStringLiteral("West Virginia"), QStringLiteral("Suffix_Brace_1_Space_Lead")),
              QStringLiteral(" [#7]"));
    g_ShowTeamRankings = 0;
    EXPECT_EQ(ranks.shown(QStringLiteral("West Virginia"), QStringLiteral("Suffix_Brace_1_Space_Lead")),
              QString());
    g_ShowTeamRankings = saved;
}

TEST_F(LookupsTest, PlayingSurfaceTexts)
{
    const struct {
        int stadium;
        const char *text;
    } cases[] = {
        {768, "Artificial Turf  (FieldTurf)"},
        {545, "Natural Grass (Kentucky Bluegrass)"},
        {123, "Natural Grass"},
        {200, "Artificial Turf"},
        {201, ""},
        {202, ""},
        {203, "natural turf blend"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Get_Playing_Surface(c.stadium), QString::fromLatin1(c.text)) << c.stadium;
}

TEST_F(LookupsTest, NextOpponentFromTheProgramDate)
{
    const struct {
        const char *programDate;
        int team, opponent;
    } cases[] = {
        {"2007-11-06 09:00", 768, 545},
        {"2007-10-20 12:00", 768, 123},
        {"2007-11-10 10:00", 123, 0},   // the next opponent is not a Division I-A team
        {"2007-12-15 10:00", 768, 768}, // season over
    };
    for (const auto &c : cases) {
        g_VarsitexDate = wall(c.programDate);
        EXPECT_EQ(Get_Next_Opponent_ID(c.team), c.opponent) << c.programDate << " " << c.team;
    }
}

TEST_F(LookupsTest, HistoricMatchupsAndStatistics)
{
    const QString wvu = QStringLiteral("West Virginia"), pitt = QStringLiteral("Pittsburgh");
    EXPECT_EQ(Get_Matchup_Year(wvu, pitt, 0), 1895);
    EXPECT_EQ(Get_Matchup_Year(wvu, pitt, -1), 2006);
    EXPECT_EQ(Get_Matchup_Year(wvu, pitt, 1), 2006);
    EXPECT_TRUE(Has_Historic_Team_Stats(768, 2005));
    // Historic statistics start in 1996, even where a row exists.
    EXPECT_FALSE(Has_Historic_Team_Stats(768, 1995));
}

TEST_F(LookupsTest, BoxScoresOfTheSelectedGame)
{
    const struct {
        int team;
        const char *gameDate;
        bool has;
    } cases[] = {
        {768, "9/1/2007 12:00 PM", true},
        {768, "11/3/2007 7:45 PM", true}, // kept under the other team's row of the game
        {768, "11/10/2007 7:00 PM", false},
        {768, "", false},
        {9999, "0", true}, // known to have one, without asking
    };
    for (const auto &c : cases) {
        g_MatchupTeamID = c.team;
        g_MatchupGameDate = QString::fromLatin1(c.gameDate);
        EXPECT_EQ(Has_Box_Score(), c.has) << c.gameDate;
    }

    g_MatchupGameDate = QStringLiteral("11/16/2006 7:30 PM");
    EXPECT_EQ(Get_Box_Score(QStringLiteral("West Virginia"), wall("2006-11-16 19:30")),
              QStringLiteral("{\\rtf1 Historic: West Virginia 45  Pittsburgh 27}"));
    // A historic row without a box score leaves the weekly one to answer.
    EXPECT_EQ(Get_Box_Score(QStringLiteral("West Virginia"), wall("2007-09-01 12:00")),
              QStringLiteral("{\\rtf1 West Virginia 62  Western Carolina 24}"));
    g_MatchupGameDate.clear();
    EXPECT_EQ(Get_Box_Score(QStringLiteral("West Virginia"), wall("2006-11-16 19:30")), QString());
}

TEST_F(LookupsTest, CompletedGameScoreNamesTheWinnerWithTheHigherScore)
{
    struct Case {
        int left, right;
        const char *gameDate;
        int found, leftScore, rightScore, overtime, winner;
    };
    const Case cases[] = {
        {768, 123, "11/3/2007 7:45 PM", -1, 28, 23, 0, 0},   // the home team's row; the visitor won
        {123, 545, "10/6/2007 12:00 PM", -1, 17, 17, 2, 1},  // a tie counts for the home team
        {768, 0, "9/8/2007 12:00 PM", -1, 48, 23, 0, 0},     // only the visitor's row: its "we" is the left score
        {545, 0, "9/15/2007 3:30 PM", -1, 10, 20, 0, 1},     // ... and the home team won
        {545, 768, "11/10/2007 7:00 PM", 0, -7, -7, -7, -7}, // not played yet
        {768, 123, "", 0, -7, -7, -7, -7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gameDate);
        g_MatchupGameDate = QString::fromLatin1(c.gameDate);
        int left = -7, right = -7, ot = -7, winner = -7;
        EXPECT_EQ(Get_Completed_Game_Score(c.left, c.right, left, right, ot, winner), c.found);
        EXPECT_EQ(std::tie(left, right, ot, winner), std::make_tuple(c.leftScore, c.rightScore, c.overtime, c.winner));
    }
}

TEST_F(LookupsTest, NextGameTextNamesTheDayTheTimeAndTheSelectedGame)
{
    struct Case {
        const char *zone; // the user's zone when the user's times are shown
        int team;
        const char *programDate, *now;
        const char *text;
        int opponent;
        const char *gameDate;
    };
    const Case cases[] = {
        {nullptr, 768, "2007-11-10 10:00", "2007-11-10 10:00", "West Virginia hosts Pittsburgh Today at 7:00 PM", 545,
         "11/10/2007 7:00 PM"},
        {nullptr, 545, "2007-11-10 10:00", "2007-11-10 10:00", "Pittsburgh visits West Virginia Today at 7:00 PM", 768,
         "11/10/2007 7:00 PM"},
        {nullptr, 123, "2007-11-10 10:00", "2007-11-10 10:00",
         "Cincinnati vs. Wofford (Paul Brown Stadium) Today Time TBA", 0, "11/10/2007 3:29 PM"},
        {nullptr, 768, "2007-11-06 09:00", "2007-11-06 09:00", "West Virginia hosts Pittsburgh on Saturday at 7:00 PM",
         545, "11/10/2007 7:00 PM"},
        {nullptr, 768, "2007-10-20 12:00", "2007-10-20 12:00",
         "West Virginia visits Cincinnati on November 3 at 7:45 PM", 123, "11/3/2007 7:45 PM"},
        // A program date six days or more ahead of the clock names the date, not the weekday.
        {nullptr, 768, "2007-11-09 12:00", "2007-11-01 12:00",
         "West Virginia hosts Pittsburgh on November 10 at 7:00 PM", 545, "11/10/2007 7:00 PM"},
        // The game on the program date is "Today" only when the program date is today.
        {nullptr, 768, "2007-11-10 10:00", "2007-11-08 10:00", "West Virginia hosts Pittsburgh on Saturday at 7:00 PM",
         545, "11/10/2007 7:00 PM"},
        // The user's times, from the UTC kick-off, one with the 2007 daylight rule (November 3 is still EDT).
        {"America/New_York", 768, "2007-11-03 10:00", "2007-11-03 10:00",
         "West Virginia visits Cincinnati Today at 7:45 PM", 123, "11/3/2007 7:45 PM"},
        {"America/Phoenix", 768, "2007-11-10 10:00", "2007-11-10 10:00",
         "West Virginia hosts Pittsburgh Today at 5:00 PM", 545, "11/10/2007 7:00 PM"},
        {"Australia/Sydney", 768, "2007-11-11 10:00", "2007-11-11 10:00",
         "West Virginia hosts Pittsburgh Today at 11:00 AM", 545, "11/10/2007 7:00 PM"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        if (c.zone) {
            setUserTimeZone(QTimeZone(QByteArray(c.zone)));
            g_ShowMyTimes = -1;
        } else {
            g_ShowMyTimes = 0;
        }
        g_FavoriteTeamID = c.team;
        g_VarsitexDate = wall(c.programDate);
        setPresentMoment(wall(c.now));
        EXPECT_EQ(Get_Next_Game_Text(), QString::fromLatin1(c.text));
        // The tray's matchup takes the same game.
        Set_Matchup_To_Next_Game(c.team);
        EXPECT_EQ(g_MatchupTeamID, c.team);
        EXPECT_EQ(g_MatchupOpponentID, c.opponent);
        EXPECT_EQ(g_MatchupGameDate, QString::fromLatin1(c.gameDate));
    }
}

TEST_F(LookupsTest, SeasonCompleteClearsTheSelectedGame)
{
    g_MatchupTeamID = 768;
    g_MatchupOpponentID = 545;
    g_MatchupGameDate = QStringLiteral("11/10/2007 7:00 PM");
    g_FavoriteTeamID = 768;
    g_VarsitexDate = wall("2007-12-15 10:00");
    EXPECT_EQ(Get_Next_Game_Text(), QStringLiteral("West Virginia Season Complete"));
    EXPECT_EQ(g_MatchupTeamID, 768) << "the text is only read";
    Set_Matchup_To_Next_Game(768);
    EXPECT_EQ(g_MatchupTeamID, 0);
    EXPECT_EQ(g_MatchupOpponentID, 0);
    EXPECT_EQ(g_MatchupGameDate, QString());
}

TEST_F(LookupsTest, MovingTheProgramDateKeepsItAndLeavesThePointerNormal)
{
    Set_Varsitex_Date(wall("2007-11-17 08:30"));
    EXPECT_EQ(g_VarsitexDate, wall("2007-11-17 08:30"));
    EXPECT_EQ(vtx::platform::mousePointer(), vtx::platform::MousePointer::Default);
}

TEST_F(SampleSeasonLookupsTest, DefaultFavouriteTeamIsAnsweredFromTheSampleSeason)
{
    const QString name = Get_School_Name(768);
    ASSERT_NE(name, QStringLiteral("Unknown Team"));
    EXPECT_EQ(Get_School_ID(name), 768);
    const int collapsed = Get_Conference_ID(768, -1);
    EXPECT_EQ(Get_Conference_ID(768, 0) / 10 * 10, collapsed);
    EXPECT_NE(Get_Conference_Name(collapsed, -1, QStringLiteral("x")), QStringLiteral("x Conference"));
    EXPECT_EQ(Get_School_Location(768), Get_School_City_State(768));
    g_ColorDepth = 4;
    const qint32 lowColour = Get_Team_Color1(768);
    bool inPalette = false;
    for (int i = 0; i < 16; ++i)
        inPalette = inPalette || paletteColor(i) == lowColour;
    EXPECT_TRUE(inPalette);

    // Before the season the next game is the first one, with or without a Division I-A opponent.
    g_FavoriteTeamID = 768;
    g_VarsitexDate = wall("2007-08-01 10:00");
    setPresentMoment(g_VarsitexDate);
    const QString text = Get_Next_Game_Text();
    EXPECT_TRUE(text.startsWith(name + QLatin1Char(' '))) << text.toStdString();
    EXPECT_FALSE(text.endsWith(QLatin1String("Season Complete")));
    Set_Matchup_To_Next_Game(768);
    EXPECT_EQ(g_MatchupTeamID, 768);
    EXPECT_EQ(Get_Next_Opponent_ID(768), g_MatchupOpponentID);

    g_VarsitexDate = wall("2008-02-01 10:00");
    EXPECT_EQ(Get_Next_Game_Text(), name + QStringLiteral(" Season Complete"));
}
