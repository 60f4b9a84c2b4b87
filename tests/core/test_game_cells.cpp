// Cells of the game lists: sites, results, television, satellite radio, lines, periods and TV weeks.
#include "core/GameCells.h"
#include "core/GameTime.h"
#include "core/globals.h"
#include "support/TestSupport.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>

using namespace vtx::core;

using vtx::test::wall;

namespace {

// Gives each test in the file the same starting point: Eastern times shown and a user's zone of US
// Central. The zone differs from Eastern on purpose, so a test that turns the user's times on sees
// an hour's difference. Both values live outside the fixture and would carry over into later
// tests, so TearDown puts them back.
class GameCellsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Zero shows Eastern times; a test that needs Central sets -1 itself, as the period range
        // test does.
        g_ShowMyTimes = 0;
        setUserTimeZone(QTimeZone(QByteArrayLiteral("America/Chicago")));
    }
    void TearDown() override
    {
        g_ShowMyTimes = 0;
        resetUserTimeZone();
    }
};

} // namespace

TEST_F(GameCellsTest, OpponentTextsMarkSiteCapitalsRankAndHomecoming)
{
    const QVariant noSite;
    // The capitals flag is on, yet the name keeps its case because "A" is an away game; the next
    // check shows the same flag turning a home opponent into capitals. The rank text brings its
    // own two leading spaces and is inserted as it stands.
    EXPECT_EQ(scheduleOpponentText("A", "Ohio State", true, "  [#5]", QStringLiteral("Site"), true),
              "at Ohio State  [#5]  [Site]  [Homecoming]");
    EXPECT_EQ(scheduleOpponentText("H", "Ohio State", true, "", noSite, false), "OHIO STATE");
    EXPECT_EQ(scheduleOpponentText("H", "Ohio State", false, "", noSite, false), "Ohio State");
    // The ampersand in the site name stays single, so this text is not escaped for a menu or
    // label.
    EXPECT_EQ(scheduleOpponentText("N", "Navy", true, "", QStringLiteral("M&T Bank Stadium"), false),
              "vs. Navy  [M&T Bank Stadium]");
    // The second formatter uses shorter marks for the same facts: "v." for "vs.", "@" for "at" and
    // "[HC]" for "[Homecoming]".
    EXPECT_EQ(opponentScheduleText("N", "Navy", true, "", noSite, true), "v. Navy  [HC]");
    EXPECT_EQ(opponentScheduleText("A", "Navy", true, "", noSite, false), "@ Navy");
}

// The margin can be wider than a signed 64-bit number: the largest qint64 less the smallest is
// 2^64 - 1, or 18446744073709551615. Doubles beyond the range are held to its ends, so -1e308
// against 1e308 gives that same margin, and NaN counts as 0, hence "Lost by 3". Null scores give a
// blank cell with "TBD". The tip puts one and two overtimes into words, while six appear in the
// cell text alone.
TEST_F(GameCellsTest, ResultsNameTheMarginAndTheOvertimes)
{
    struct Case {
        QVariant we, they;
        int ot;
        const char *text, *tip;
    } cases[] = {
        {QVariant(), QVariant(), 0, " ", "TBD"}, {31, 28, 2, "W (2ot)", "Won by 3 in Double Overtime"},
        {10, 24, 0, "L", "Lost by 14"},          {17, 17, 1, "T (1ot)", "Tied by 0 in Overtime"},
        {45, 42, 6, "W (6ot)", "Won by 3"},
        // Scores at the ends of what a datafile holds keep their order and their whole margin.
        {QVariant(std::numeric_limits<qint64>::max()), QVariant(std::numeric_limits<qint64>::min()), 0, "W",
         "Won by 18446744073709551615"},
        {QVariant(std::numeric_limits<qint64>::min()), 7, 0, "L", "Lost by 9223372036854775815"},
        {QVariant(2147483648.0), QVariant(-2147483648.0), 0, "W", "Won by 4294967296"},
        {QVariant(-1e308), QVariant(1e308), 0, "L", "Lost by 18446744073709551615"},
        {QVariant(QStringLiteral("NaN")), 3, 0, "L", "Lost by 3"},
    };
    for (const Case &c : cases) {
        const GameCell cell = resultCell(c.we, c.they, c.ot);
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.toolTip, c.tip);
    }
}

TEST_F(GameCellsTest, TelevisionCellsFollowTheGamePlanOptionAndNamePayPerViewChannels)
{
    const QVariant none;
    // Team Properties: icon and name; the GamePlan icon only with the option on.
    GameCell c = scheduleTvCell("ESPN", "ESPN", 4, none, none, none, 1);
    // Icon numbers are the stored picture number plus 120, so 4 becomes 124. A result of 0 means
    // no icon.
    EXPECT_EQ(c.icon, 124);
    EXPECT_EQ(c.toolTip, "ESPN");
    c = scheduleTvCell("PPV", "Pay-Per-View", 21, "ESPN GamePlan", 9, "GP 712", 1);
    // With the option on, the GamePlan picture 9 replaces the network's own 21, giving 129 rather
    // than 141, and the tip takes the GamePlan name and channel.
    EXPECT_EQ(c.icon, 129);
    EXPECT_EQ(c.toolTip, "ESPN GamePlan  (DirecTV Channel GP 712)");
    c = scheduleTvCell("Z", "Z", none, none, none, none, 0);
    EXPECT_EQ(c.icon, 0);
    EXPECT_TRUE(c.toolTip.isEmpty());
    // This week's games: the code as text.
    c = weeklyTvCell("PPV", "Pay-Per-View", "ESPN GP", "ESPN GamePlan", "GP 712", 0);
    EXPECT_EQ(c.text, "PPV");
    // With the option off the code and name stay those of the network, but the channel is still
    // added to the tip.
    EXPECT_EQ(c.toolTip, "Pay-Per-View  (DirecTV Channel GP 712)");
    c = weeklyTvCell("PPV", "Pay-Per-View", "ESPN GP", "ESPN GamePlan", "GP 712", 1);
    EXPECT_EQ(c.text, "ESPN GP");
    // A game with no network yields one blank, not an empty string.
    EXPECT_EQ(weeklyTvCell(none, none, none, none, none, 0).text, " ");
    // TV listings.
    c = listingsTvCell("ABC", "ABC Sports", 1, none, none, none, 1);
    EXPECT_EQ(c.icon, 121);
    EXPECT_EQ(c.toolTip, "ABC Sports");
}

TEST_F(GameCellsTest, SatelliteRadioCellsNameOneOrBothServices)
{
    // Four different numbers, so that a wrong pick among the split icons shows up in the checks
    // below.
    const SplitRadioIcons icons{42, 43, 44, 45};
    GameCell c = scheduleRadioCell("XM Satellite Radio", 41, "Sirius Satellite Radio", 40, "XS", "Ohio State",
                                   "Michigan", icons);
    // In "XS" the first letter stands for the first team's service and the second for the other
    // team's; this list takes the fourth icon for it.
    EXPECT_EQ(c.icon, 45 + 120);
    EXPECT_EQ(c.toolTip, "XM Satellite Radio (Ohio State)  &  Sirius Satellite Radio (Michigan)");
    c = scheduleRadioCell("Z", QVariant(), "Sirius Satellite Radio", 40, "ZS", "Ohio State", "Michigan", icons);
    EXPECT_EQ(c.icon, 160);
    EXPECT_EQ(scheduleRadioCell("Z", QVariant(), "Z", QVariant(), "ZZ", "A", "B", icons).icon, 0);

    c = weeklyRadioCell("XS", "XM 000", "Sirius 130", "XM Satellite Radio", "Sirius Satellite Radio", "Ohio State",
                        "Michigan");
    // Channel "000" reads as TBA, and Sirius is named first here although the code starts with X.
    // The teams move with their services in the tip.
    EXPECT_EQ(c.text, "Sirius 130 & XM TBA");
    EXPECT_EQ(c.toolTip, "Sirius Satellite Radio (Michigan)  &  XM Satellite Radio (Ohio State)");
    EXPECT_EQ(weeklyRadioCell("ZZ", "Z", "Z", "Z", "Z", "A", "B").text, " ");

    // The listings read the two-service code the other way round.
    c = listingsRadioCell("XS", "Sirius 130", 41, "XM", "Sirius", "XS", "Ohio State", "Michigan", icons);
    // The same "XS" that gave the fourth icon in the schedule gives the second one here, so the
    // two functions can't share one lookup.
    EXPECT_EQ(c.icon, 43 + 120);
    c = listingsRadioCell("XZ", "Z", 41, "XM", "Z", "XZ", "Ohio State", "Michigan", icons);
    EXPECT_EQ(c.icon, 161);
    EXPECT_EQ(c.toolTip, "XM");
}

TEST_F(GameCellsTest, LinesShowEvenGamesMissingLinesAndHalfPoints)
{
    // "YY" marks an even game and "ZZ" a missing line. The favorite cell shows a dash for the even
    // game, whereas lineText shows the dash for the missing line.
    EXPECT_EQ(favoriteCell("YY", QVariant()).text, "-");
    EXPECT_EQ(favoriteCell("ZZ", QVariant()).text, "[No line available]");
    const GameCell fav = favoriteCell("Ohio State", -7.5);
    EXPECT_EQ(fav.text, "Ohio State");
    // The stored line is negative for the favorite, but the tip gives its size without the sign;
    // 0xBD is the ½ character.
    EXPECT_EQ(fav.toolTip, QString("Ohio State is favored by 7") + QChar(0xBD));
    EXPECT_EQ(lineText("YY", QVariant()), "Even");
    EXPECT_EQ(lineText("ZZ", QVariant()), "-");
    EXPECT_EQ(overUnderText(QVariant()), "-");
    EXPECT_EQ(overUnderText(51.0), "51");
}

TEST_F(GameCellsTest, DatesAndTimesOfRows)
{
    EXPECT_EQ(compactDate(QDate(2007, 9, 13)), "S 13");
    // A one-digit day gets two extra blanks in front, to take up about the width of a two-digit
    // day.
    EXPECT_EQ(compactDate(QDate(2007, 9, 6)), "S   6");
    EXPECT_EQ(weekdayAndTime({wall(2007, 9, 1, 19, 0), false}), "Saturday  (7:00 PM)");
    // The flag decides, not the clock time: once it is true the hour is not shown.
    EXPECT_EQ(weekdayAndTime({wall(2007, 9, 1, 20, 59), true}), "Saturday  (Game Time TBA)");
    const QDate today(2007, 11, 10);
    EXPECT_EQ(gameDateText(wall(2007, 11, 10, 12, 0), today, today), "Today");
    EXPECT_EQ(gameDateText(wall(2007, 11, 10, 12, 0), today.addDays(-1), today), "11/10");
    // A tie counts as half a win: (12 + 0.5) / 18 = 0.694. Leaving the tie out would give .706.
    EXPECT_EQ(winningPercentage(12, 5, 1), ".694");
    EXPECT_EQ(seriesHeading("Texas A&M", 12, 5, 1, 1923),
              " Historic Matchups (s. 1923):\n  Texas A&M leads\n  12 - 5 - 1   (.694)");
    // With no games played, the starting year and the record are both left out.
    EXPECT_EQ(seriesHeading("Navy", 0, 0, 0, 0), " Historic Matchups:\n  [None]");
    EXPECT_EQ(seriesHeading("Navy", 2, 2, 0, 1990).section('\n', 1, 1), "  Series is tied at");
}

TEST_F(GameCellsTest, PeriodStepsAndCaptions)
{
    const QDate start(2007, 1, 31);
    // A month step from the 31st lands on the last day of a shorter month, here February 28,
    // instead of running over into March.
    EXPECT_EQ(stepStartDate(start, "fmonth"), QDate(2007, 2, 28));
    EXPECT_EQ(stepStartDate(QDate(2007, 9, 15), "bmonth"), QDate(2007, 8, 15));
    EXPECT_EQ(stepStartDate(start, "bweek"), QDate(2007, 1, 24));
    EXPECT_EQ(stepStartDate(start, "fday"), QDate(2007, 2, 1));
    EXPECT_EQ(stepStartDate(start, "bday"), QDate(2007, 1, 30));
    EXPECT_EQ(stepStartDate(start, "fweek"), QDate(2007, 2, 7));
    // An unknown step name leaves the date alone.
    EXPECT_EQ(stepStartDate(start, "other"), start);
    EXPECT_EQ(periodCaption(1, QDate(2007, 9, 1)), "Division I FBS Schedule for Saturday, September 1, 2007");
    // A length of 180 days is captioned as the rest of the season, with no end date.
    EXPECT_EQ(periodCaption(180, QDate(2007, 9, 1)),
              "Division I FBS Schedule for Remainder of Season, Beginning September 1, 2007");
}

TEST_F(GameCellsTest, PeriodRangeRunsFromFiveToFourFiftyNineInTheShownZone)
{
    // Eastern: 5:00 AM EDT is 9:00 UTC.
    auto [from, to] = periodRangeUtc(QDate(2007, 9, 1), 1);
    EXPECT_EQ(from, wall(2007, 9, 1, 9, 0));
    // The end is the last minute that belongs to the period, 4:59 AM, not the first minute of the
    // next.
    EXPECT_EQ(to, wall(2007, 9, 2, 8, 59));
    // The user's zone (Central): an hour later in UTC; across the November change the end is standard time.
    g_ShowMyTimes = -1;
    std::tie(from, to) = periodRangeUtc(QDate(2007, 11, 3), 1);
    EXPECT_EQ(from, wall(2007, 11, 3, 10, 0));
    // Clocks go back during this night, so the one-day period lasts an hour longer: 5:00 AM CDT is
    // 10:00 UTC, but 4:59 AM CST is 10:59 UTC.
    EXPECT_EQ(to, wall(2007, 11, 4, 10, 59));
}

TEST_F(GameCellsTest, TvWeekFollowsTheUtcClockAtItsBoundariesAndTheSeasonEnd)
{
    // Weeks from Tuesday 5:00 AM Eastern (9:00 UTC) to the next Tuesday.
    std::vector<TvWeek> weeks = {
        {1, "Week 1", wall(2007, 8, 28, 9, 0), wall(2007, 9, 4, 9, 0)},
        {2, "Week 2", wall(2007, 9, 4, 9, 0), wall(2007, 9, 11, 9, 0)},
        {3, "Bowl Games", wall(2007, 12, 18, 10, 0), wall(2008, 1, 8, 10, 0)},
    };
    const QDate end(2008, 1, 7);
    struct Case {
        QDateTime utc, localWall;
        int index;
    } cases[] = {
        {wall(2007, 8, 1, 12, 0), wall(2007, 8, 1, 7, 0), 0},   // before the first week
        {wall(2007, 9, 4, 8, 59), wall(2007, 9, 4, 3, 59), 0},  // a minute before week 2
        {wall(2007, 9, 4, 9, 0), wall(2007, 9, 4, 4, 0), 1},    // week 2's first minute
        {wall(2007, 10, 1, 12, 0), wall(2007, 10, 1, 7, 0), 0}, // between weeks: the first entry
        {wall(2008, 1, 8, 9, 59), wall(2008, 1, 8, 4, 59), 2},  // inside the bowl week still
        {wall(2008, 1, 8, 11, 0), wall(2008, 1, 8, 5, 0), 2},   // 5:00 AM after the season's end
    };
    // A week includes its start and excludes its end, so 9:00 UTC on September 4 belongs to week 2
    // alone. A moment in no week falls back to index 0, or to the last entry once the season is
    // over.
    for (const Case &c : cases)
        EXPECT_EQ(currentTvWeekIndex(weeks, c.utc, c.localWall, end), c.index) << c.utc.toString().toStdString();
    // A week whose range ends on a Tuesday shows the Monday as its last day.
    EXPECT_EQ(tvWeekEntry(weeks[1]), "Week 2  (September 4 to September 10)");
}

TEST_F(GameCellsTest, GameSidesForWebLinks)
{
    // The last field tells whose view the tag takes: with "H" the first id is the home team, with
    // "A" the visitor, so the same two ids swap sides.
    GameSides s = gameSides("10|20|9/1/2007 3:30 PM|Navy|H");
    EXPECT_TRUE(s.known);
    EXPECT_EQ(s.visitingId, 20);
    EXPECT_EQ(s.homeId, 10);
    s = gameSides("10|20|9/1/2007 3:30 PM|Navy|A");
    EXPECT_EQ(s.visitingId, 10);
    EXPECT_EQ(s.homeId, 20);
    EXPECT_FALSE(gameSides("10|20|x|Navy|Q").known);
    // Builds a tag and reads it back, so the writer and the reader must keep the same field order
    // and separator.
    const QString tag = weeklyGameTag("10", "20", QDateTime(QDate(2007, 9, 1), QTime(15, 30), Qt::UTC), "Navy", "H");
    EXPECT_EQ(tag, "10|20|9/1/2007 3:30 PM|Navy|H");
    EXPECT_EQ(gameSides(tag).homeId, 10);
}

TEST_F(GameCellsTest, OnlyWebAddressesOpen)
{
    EXPECT_EQ(checkedWebAddress("www.vegas.example/odds/"), "http://www.vegas.example/odds/");
    EXPECT_EQ(checkedWebAddress("https://x.example/a?b=c"), "https://x.example/a?b=c");
    // Refused addresses come back empty: other schemes, an http address with no host, and one that
    // carries a user name and password.
    for (const char *bad : {"", "file:///etc/passwd", "javascript:alert(1)", "smb://host/share", "http://",
                            "mailto:sid@school.example", "http://user:pw@evil.example/"})
        EXPECT_TRUE(checkedWebAddress(bad).isEmpty()) << bad;
}
