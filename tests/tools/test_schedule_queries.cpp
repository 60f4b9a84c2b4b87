// The stored queries of the game lists (this week's games, the TV listings, a team's schedule and the
// series of two teams) against the built sample datafiles.
#include "SampleDatafiles.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vtx::platform::db;
using vtx::test::SampleDatafiles;

namespace {

// Tests call run() without naming a database. The sample itself is s_sample, which comes from the
// base fixture, so this class adds no state of its own.
class ScheduleQueries : public vtx::test::SampleDatafilesTest {
protected:
    // The flag picks the datafile: true runs the stored query q against the historic one, false
    // against the weekly one. Parameters are bound by name and default to none.
    static std::vector<QVariantMap> run(bool historic, const QString &q, const QVariantMap &p = {})
    {
        return SampleDatafiles::run(historic ? s_sample->historic() : s_sample->weekly(), q, p);
    }
};

// Built explicitly in UTC so the ranges don't shift with the time zone of the machine running the
// tests.
QDateTime utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

// The ID bounds 0 to 200 are wide enough for the games expected below. A test that needs other
// bounds has to spell out all four parameters itself.
QVariantMap weekRange(const QDateTime &from, const QDateTime &to)
{
    return {{"DateRangeStart", from}, {"DateRangeEnd", to}, {"BottomID", 0}, {"TopID", 200}};
}

} // namespace

TEST_F(ScheduleQueries, WeeksGamesAreSeenFromTheHostOrFromOneSideOfANeutralSite)
{
    // The range is one day less a minute, from 09:00 UTC to 08:59 UTC the next morning, so late
    // kickoffs in American time zones still count towards Saturday.
    const auto rows = run(false, "GET_THIS_WEEK'S_GAMES", weekRange(utc(2007, 9, 1, 9, 0), utc(2007, 9, 2, 8, 59)));
    // This has to be an ASSERT, because rows[0] is read below and an empty result must stop the
    // test here.
    ASSERT_GT(rows.size(), 20u);
    // The adjacent literals join into one string before the split, so each piece but the last must
    // end with the separator.
    const QStringList fields = QString("Team|Opponent|teamid|OpponentID|Where|site|Homecoming|Date & Time (UTC)|"
                                       "Date & Time (ET)|Time (ET)|TV|TV Full Name|TV Icon ID|ESPN GP TV ABBREVIATION|"
                                       "ESPN GP TV FULL NAME|ESPN GP TV ICON ID|ESPN GamePlan Channel|ESPN GP TV SORT|"
                                       "RadioCombined|RadioTwoHead|HomeShortRadio|AwayShortRadio|Radio Full Name|"
                                       "Radio Icon ID|Radio Away Full Name|Favorite|line|AbsLine|OverUnder")
                                   .split('|');
    // Only the presence of the column is checked. A null value passes, since a game may lack a
    // broadcast or a line.
    for (const QString &f : fields)
        EXPECT_TRUE(rows[0].contains(f)) << f.toStdString();
    // Starts false, so a missing West Virginia row fails the test just as a wrong opponent or site
    // does.
    bool westVirginiaAtHome = false;
    for (const QVariantMap &r : rows) {
        const QString where = r.value("Where").toString();
        // "A" is not accepted: a row seen from the visiting side would mean the game is listed
        // from the wrong end.
        EXPECT_TRUE(where == "H" || where == "N");
        // One satellite service always stands in the home slot.
        if (r.value("RadioCombined").toString() != "ZZ") {
            EXPECT_NE(r.value("HomeShortRadio").toString(), "Z");
        }
        if (r.value("Team").toString() == "West Virginia")
            westVirginiaAtHome = r.value("Opponent").toString() == "Western Michigan" && where == "H";
    }
    EXPECT_TRUE(westVirginiaAtHome);
    // Only the range's conferences.
    EXPECT_TRUE(run(false, "GET_THIS_WEEK'S_GAMES",
                    {{"DateRangeStart", utc(2007, 9, 1, 9, 0)},
                     {"DateRangeEnd", utc(2007, 9, 2, 8, 59)},
                     {"BottomID", 300},
                     {"TopID", 400}})
                    .empty());
}

// A game is one row of This Week's Games, a neutral-site game too: Army and Navy meet once, not once a side.
TEST_F(ScheduleQueries, ASeasonsGamesAreListedOnceEach)
{
    // The range runs from late August into mid-January, so it takes in the whole season with its
    // bowl games.
    const auto rows = run(false, "GET_THIS_WEEK'S_GAMES", weekRange(utc(2007, 8, 25, 9, 0), utc(2008, 1, 15, 8, 59)));
    ASSERT_GT(rows.size(), 600u);
    QSet<QString> games;
    int armyNavy = 0;
    for (const QVariantMap &r : rows) {
        const QString team = r.value("Team").toString(), opponent = r.value("Opponent").toString();
        // Sorting the two names makes the key independent of which side the row is seen from: Army
        // against Navy and Navy against Army both start with "Army|Navy|". The kickoff time keeps
        // a second meeting of the same teams apart.
        const QString game = std::min(team, opponent) + '|' + std::max(team, opponent) + '|' +
                             r.value("Date & Time (UTC)").toDateTime().toString(Qt::ISODate);
        // The lookup must come before the insert, or every game would find itself.
        EXPECT_FALSE(games.contains(game)) << game.toStdString();
        games.insert(game);
        // Either side may be the listed team at a neutral site, so both orders are accepted.
        if ((team == "Army" && opponent == "Navy") || (team == "Navy" && opponent == "Army")) {
            ++armyNavy;
            EXPECT_EQ(r.value("Where").toString(), "N");
        }
    }
    // Exactly one: zero would mean the game was dropped, two that it was listed once a side.
    EXPECT_EQ(armyNavy, 1);
}

TEST_F(ScheduleQueries, WeeksAndTheirTvRangesComeInOrder)
{
    const auto weeks = run(false, "GET_CURRENT_SEASON_STANDARD_GAME_DATES");
    ASSERT_GE(weeks.size(), 2u);
    // Week IDs run from 1 without gaps, in row order, so week n sits at index n - 1.
    for (size_t i = 0; i < weeks.size(); ++i)
        EXPECT_EQ(weeks[i].value("ID").toInt(), int(i) + 1);
    // Week 2 is weeks[1]. Its range must start where that row starts and end exactly where
    // weeks[2] starts, leaving no gap between weeks.
    const auto range = run(false, "GET_TV_GAMES_DATE_RANGE_BY_WEEK_ID", {{"IDer", 2}});
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(range[0].value("TV Listings Day Range Start (UTC)"), weeks[1].value("TV Listings Day Range Start (UTC)"));
    EXPECT_EQ(range[0].value("TV Listings Day Range end (UTC)").toDateTime(),
              weeks[2].value("TV Listings Day Range Start (UTC)").toDateTime());
}

TEST_F(ScheduleQueries, ATeamsScheduleCarriesOpponentRecordsBroadcastsAndResults)
{
    const auto rows = run(false, "GET_TEAM'S_SCHEDULE", {{"ID", 768}}); // West Virginia
    ASSERT_GE(rows.size(), 12u);
    const auto &first = rows.front();
    EXPECT_EQ(first.value("Varsitex Full Name").toString(), "West Virginia");
    EXPECT_EQ(first.value("Opponent").toString(), "Western Michigan");
    EXPECT_FALSE(first.value("OW").isNull());
    // Result is the signed margin from the team's own side: 31 to 17 gives 14, and 17 to 31 gives
    // -14.
    EXPECT_EQ(first.value("Result").toInt(), first.value("we").toInt() - first.value("they").toInt());
    for (const char *f :
         {"Abbreviated Name", "Time (ET)", "Night Game", "Description", "Rating", "ot", "TV Full Name", "TV Icon ID",
          "ESPN GP TV FULL NAME", "ESPN GP TV ICON ID", "Radio Full Name", "Radio Away Full Name", "Radio Icon ID",
          "Radio Away Icon ID", "RadioTwoHead", "RadioCombined"})
        EXPECT_TRUE(first.contains(f)) << f;
    // The last games are still to be played.
    EXPECT_TRUE(rows.back().value("we").isNull());
    // A team that is not in Division I-A has no schedule.
    EXPECT_TRUE(run(false, "GET_TEAM'S_SCHEDULE", {{"ID", 0}}).empty());
}

TEST_F(ScheduleQueries, SeriesOfTwoTeamsWithDatesAndBoxScores)
{
    // Here the teams are given by name, not by ID as in the weekly schedule query.
    const auto rows = run(true, "GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT_WITH_DATE",
                          {{"Team", "West Virginia"}, {"Opponent", "Pittsburgh"}});
    ASSERT_GT(rows.size(), 10u);
    // Newest season first. Equal years are allowed, as two teams can meet twice in one season.
    EXPECT_GE(rows[0].value("year").toInt(), rows[1].value("year").toInt());
    for (const QVariantMap &r : rows)
        EXPECT_EQ(r.value("Result").toInt(), r.value("Team Score").toInt() - r.value("Opponent Score").toInt());
    EXPECT_TRUE(rows[0].contains("BX1") && rows[0].contains("BX2") && rows[0].contains("Date"));
    // An unknown opponent gives an empty result, not an error or the team's other games.
    EXPECT_TRUE(run(true, "GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT_WITH_DATE",
                    {{"Team", "West Virginia"}, {"Opponent", "Nowhere State"}})
                    .empty());
}
