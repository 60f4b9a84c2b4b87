// The sample season holds together: records equal results, standings and all-time records follow from
// the games, times agree with the Eastern clock, every team has its stadium and colours, and the
// key/value table carries every key the program reads. The generator gives the same files for a seed.
#include "SampleDatafiles.h"
#include "platform/db/DateText.h"
#include "tools/sample/Sample.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vtx::platform::db;
using vtx::test::SampleDatafiles;

namespace {

// Runs the checks against one generated sample, s_sample, which the base class holds and the tests
// share. Most tests state a rule as a query that counts the rows breaking it and expect 0; the
// others fetch rows and compare them in C++, where a failure can name the team, poll or key
// concerned.
class SampleConsistency : public vtx::test::SampleDatafilesTest {
protected:
    static std::vector<QVariantMap> weekly(const QString &text)
    {
        return SampleDatafiles::sql(s_sample->weekly(), text);
    }
    // The historic datafile is queried apart from the weekly one, so no single query here joins
    // the two. A test that needs both, such as the one on standings, reads each side separately
    // and matches the rows in C++.
    static std::vector<QVariantMap> historic(const QString &text)
    {
        return SampleDatafiles::sql(s_sample->historic(), text);
    }
    // Gives -1 for an empty result, so a query that returns no row at all cannot pass for a count
    // of 0. The query must name its count n: QVariantMap gives an invalid value for an unknown
    // key, and toInt() turns that into 0.
    static int count(const std::vector<QVariantMap> &rows) { return rows.empty() ? -1 : rows[0].value("n").toInt(); }
};

} // namespace

// Adds up each team's played games and compares the sums with its row in Records. A comparison
// yields 0 or 1 in SQLite, so sum("we" > "they") counts wins, and multiplying by "Conference Game"
// <> 0 keeps the conference ones. A 31-17 conference win adds 1 to w and cw, 31 to pf and cpf, and
// 17 to pa and cpa.
TEST_F(SampleConsistency, RecordsEqualThePlayedGames)
{
    // Games without a score are left out before grouping. The inner join drops a team that has no
    // played game, since it has no sums to compare with. The rows that come back are the teams
    // whose record differs.
    const auto mismatches = weekly(QStringLiteral(R"sql(
        SELECT r."Team", r."OW", r."OL", r."OT", r."cw", r."cl", r."OPF", r."OPA", r."CPF", r."CPA", g.*
        FROM "Records" AS r JOIN (
            SELECT "Team ID",
                   sum("we" > "they") AS w, sum("we" < "they") AS l, sum("we" = "they") AS t,
                   sum(("we" > "they") * ("Conference Game" <> 0)) AS cw, sum(("we" < "they") * ("Conference Game" <> 0)) AS cl,
                   sum("we") AS pf, sum("they") AS pa,
                   sum("we" * ("Conference Game" <> 0)) AS cpf, sum("they" * ("Conference Game" <> 0)) AS cpa
            FROM "Schedule & Results" WHERE "we" IS NOT NULL GROUP BY "Team ID") AS g ON g."Team ID" = r."ID"
        WHERE r."OW" <> g.w OR r."OL" <> g.l OR r."OT" <> g.t OR r."cw" <> g.cw OR r."cl" <> g.cl
           OR r."OPF" <> g.pf OR r."OPA" <> g.pa OR r."CPF" <> g.cpf OR r."CPA" <> g.cpa)sql"));
    // One failure for each team and no early stop, so a single run lists the teams that are wrong.
    for (const auto &m : mismatches) {
        ADD_FAILURE() << m.value("Team").toString().toStdString() << " record differs from its games";
    }
    // The fixed row count backs up the query above: an empty Records table would join to nothing
    // and show no mismatch.
    EXPECT_EQ(count(weekly(QStringLiteral("SELECT count(*) AS n FROM \"Records\""))), 119);
    // The national scoring table adds up the same points.
    EXPECT_EQ(
        count(weekly(QStringLiteral("SELECT count(*) AS n FROM \"Records\" AS r JOIN \"NCAA:  SCORING OFFENSE\" AS s "
                                    "ON s.\"ID\" = r.\"ID\" WHERE s.\"Points\" <> r.\"OPF\""))),
        0);
}

// Checks the two rows of a game against each other, then the number of rows, then which games have
// scores. In the row count, other is 1 where an opponent has no ID, so 2 - other asks for one row
// there and two elsewhere. In the last query a row is wrong when both sides of the equals sign
// agree: a missing score before the cut-off gives 1 = 1, a score from the cut-off on gives 0 = 0.
TEST_F(SampleConsistency, BothRowsOfAGameTellTheSameGame)
{
    // The self-join pairs the rows by game number and excludes a row meeting itself, so a game
    // with two rows is looked at once from each side. Comparing with NULL gives NULL, which WHERE
    // treats as no match, hence coalesce to -1: two missing scores are equal, while a missing one
    // against 24 is -1 <> 24 and is counted.
    EXPECT_EQ(count(weekly(QStringLiteral(R"sql(
        SELECT count(*) AS n FROM "Schedule & Results" AS a JOIN "Schedule & Results" AS b
          ON b."Game Number" = a."Game Number" AND b."Game ID" <> a."Game ID"
        WHERE b."Team ID" <> a."Opponent ID" OR b."Opponent ID" <> a."Team ID"
           OR b."Date & Time (UTC)" <> a."Date & Time (UTC)" OR coalesce(b."we", -1) <> coalesce(a."they", -1)
           OR coalesce(b."they", -1) <> coalesce(a."we", -1)
           OR (a."Where" = 'H' AND b."Where" <> 'A') OR (a."Where" = 'N' AND b."Where" <> 'N'))sql"))),
              0);
    // A game against a team outside Division I-A has one row; every other game two.
    EXPECT_EQ(
        count(weekly(QStringLiteral("SELECT count(*) AS n FROM (SELECT \"Game Number\", count(*) AS c, "
                                    "max(\"Opponent ID\" IS NULL) AS other FROM \"Schedule & Results\" GROUP BY 1) "
                                    "WHERE c <> 2 - other"))),
        0);
    // Results before the datafile date, none after.
    EXPECT_EQ(count(weekly(QStringLiteral("SELECT count(*) AS n FROM \"Schedule & Results\" WHERE (\"we\" IS NULL) = "
                                          "(\"Date & Time (ET)\" < '2007-11-12 05:00:00')"))),
              0);
}

// Taking five hours off the Eastern time before date() makes the schedule day a calendar day. A
// kick-off at 00:30 on November 11 becomes 19:30 on November 10 and counts for the 10th, 04:59
// becomes 23:59 of the day before, and 05:00 becomes midnight of its own day.
TEST_F(SampleConsistency, NoTeamPlaysTwiceOnOneDay)
{
    // A schedule day runs from 5:00 AM to 4:59 AM Eastern.
    EXPECT_EQ(count(weekly(QStringLiteral(
                  "SELECT count(*) AS n FROM (SELECT \"Team ID\", date(\"Date & Time (ET)\", '-5 hours') AS d, "
                  "count(*) AS c FROM \"Schedule & Results\" GROUP BY 1, 2) WHERE c > 1"))),
              0);
    // Here the stored date is grouped as it is, with no shift. Undated games must be left out,
    // because GROUP BY puts NULLs into one group and two undated games of a team would look like
    // two on one day.
    EXPECT_EQ(count(historic(QStringLiteral(
                  "SELECT count(*) AS n FROM (SELECT \"Team\", \"Date\", count(*) AS c FROM \"Historic Results\" "
                  "WHERE \"Date\" IS NOT NULL GROUP BY 1, 2) WHERE c > 1"))),
              0);
    // Every team plays twelve regular-season games.
    EXPECT_EQ(count(weekly(
                  QStringLiteral("SELECT count(*) AS n FROM (SELECT count(*) AS c FROM \"Schedule & Results\" GROUP BY "
                                 "\"Team ID\") WHERE c <> 12"))),
              0);
}

// Converts the stored Eastern times with Qt's time zone rules and compares the outcome with the
// stored UTC times, so that the expected offset does not come from the generator.
TEST_F(SampleConsistency, EasternAndUtcTimesAgreeUnderTheRealRulesOf2007)
{
    const QTimeZone eastern(QByteArrayLiteral("America/New_York"));
    // An unknown zone gives an invalid QTimeZone, and the conversions below would mean nothing, so
    // the test stops here.
    ASSERT_TRUE(eastern.isValid());
    // Each query must name its two columns et and utc, as the loop reads them by those names. The
    // conditions on Bowls and Records leave out inactive bowls and rows without a date, which
    // would fail the validity check in the loop.
    const struct {
        const char *sql;
    } sources[] = {
        {"SELECT \"Date & Time (ET)\" AS et, \"Date & Time (UTC)\" AS utc FROM \"Schedule & Results\""},
        {"SELECT \"Date & Time (ET)\" AS et, \"Date & Time (UTC)\" AS utc FROM \"Standard Game Dates\""},
        {"SELECT \"Next Date/Time (ET)\" AS et, \"Next Date/Time (UTC)\" AS utc FROM \"Bowls\" WHERE \"Active\" <> 0"},
        {"SELECT \"Date & Time (ET)\" AS et, \"Date & Time (UTC)\" AS utc FROM \"Records\" WHERE \"Date & Time (ET)\" "
         "IS NOT NULL"},
    };
    int checked = 0, tba = 0;
    for (const auto &s : sources) {
        for (const auto &r : weekly(QString::fromLatin1(s.sql))) {
            const QDateTime et = r.value("et").toDateTime(), utc = r.value("utc").toDateTime();
            // An assertion rather than an expectation, since an invalid time could not be
            // converted. The failing query is printed to show which table the row came from.
            ASSERT_TRUE(et.isValid() && utc.isValid()) << s.sql;
            // Takes the date and the clock reading apart and puts them together again as New York
            // time, whatever time zone the value from the database carries. 19:00 on October 6,
            // 2007 becomes 23:00 UTC, while 20:00 on November 10 becomes 01:00 on November 11.
            const QDateTime expected = QDateTime(et.date(), et.time(), eastern).toUTC();
            // Date and time are compared as plain readings, not as two QDateTime values, because
            // those would be compared as moments and their zones would enter into it. The date
            // matters as well as the time, as an evening game falls on the next day in UTC.
            EXPECT_EQ(utc.date(), expected.date()) << et.toString().toStdString();
            EXPECT_EQ(utc.time(), expected.time()) << et.toString().toStdString();
            // A kick-off still to be announced is marked by a minute that ends in 9, such as 12:09
            // or 19:59. The comparison adds 1 or 0, over the rows of all four queries.
            tba += et.time().minute() % 10 == 9;
            ++checked;
        }
    }
    // Guards against queries that return too little to prove anything. The schedule alone gives
    // 119 teams times 12 games, which is 1428 rows.
    EXPECT_GT(checked, 1400);
    EXPECT_GT(tba, 10) << "some kick-offs are still to be announced";
    // Daylight time ended on November 4, 2007: a week apart, the offsets differ.
    const auto wv = weekly(
        QStringLiteral("SELECT \"Date & Time (ET)\" AS et, \"Date & Time (UTC)\" AS utc FROM \"Schedule & Results\" "
                       "WHERE \"Team ID\" = 768 AND \"Date & Time (ET)\" LIKE '2007-11-%' ORDER BY 1"));
    // Both rows are indexed below, so fewer than two must end the test. The query sorts by Eastern
    // time, which puts the game before the clock change first.
    ASSERT_GE(wv.size(), 2u);
    // Eastern daylight time is four hours behind UTC, which makes 14400 seconds; standard time, on
    // the next line, is five hours behind and makes 18000. The offsets are written out here, so
    // this pair does not rest on the zone data used above.
    EXPECT_EQ(wv[0].value("et").toDateTime().secsTo(wv[0].value("utc").toDateTime()), 4 * 3600); // November 1
    EXPECT_EQ(wv[1].value("et").toDateTime().secsTo(wv[1].value("utc").toDateTime()), 5 * 3600); // November 10
}

// Checks that the team table is complete, then the teams that other parts of the program rely on
// by ID or name, then the size of each conference. The conference sizes add up to 119, the same
// number as the rows in Records and the icons.
TEST_F(SampleConsistency, EveryTeamHasAStadiumColoursAndAnIcon)
{
    // The left join keeps a team that has no stadium row; its stadium columns are then NULL and
    // the first condition catches it. NULL has to be asked for by itself because NOT BETWEEN gives
    // NULL for a NULL value and would let the row through. 16777215 is the largest 24-bit colour
    // value, and the 8-bit colours are indexes from 0 to 15.
    EXPECT_EQ(count(weekly(QStringLiteral(R"sql(
        SELECT count(*) AS n FROM "Team Lookup" AS t LEFT JOIN "Stadiums" AS s ON s."ID" = t."ID"
        WHERE s."Stadium" IS NULL OR s."Capacity" <= 0 OR s."SURFACE" NOT IN (0, 1) OR s."Latitude" IS NULL
           OR t."Color 1" IS NULL OR t."Color 2" IS NULL OR t."Color 1" NOT BETWEEN 0 AND 16777215
           OR t."8-Bit Color 1" NOT BETWEEN 0 AND 15 OR t."8-Bit Color 2" NOT BETWEEN 0 AND 15
           OR t."Icon ID" NOT BETWEEN 1 AND 119 OR t."Official Nickname" IS NULL OR t."City" IS NULL)sql"))),
              0);
    // The query above holds the icon numbers to 1 through 119. With 119 different ones among 119
    // teams, each number is used exactly once, so two teams sharing an icon would bring this count
    // down.
    EXPECT_EQ(count(weekly(QStringLiteral("SELECT count(DISTINCT \"Icon ID\") AS n FROM \"Team Lookup\""))), 119);
    // The favourite team of a first run and its default countdown opponent.
    const auto wv = weekly(QStringLiteral(
        "SELECT \"Varsitex Full Name\" AS name, \"Conference ID\" AS c FROM \"Team Lookup\" WHERE \"ID\" = 768"));
    ASSERT_EQ(wv.size(), 1u);
    EXPECT_EQ(wv[0].value("name").toString(), QStringLiteral("West Virginia"));
    EXPECT_EQ(wv[0].value("c").toInt(), 40);
    EXPECT_EQ(count(weekly(QStringLiteral(
                  "SELECT count(*) AS n FROM \"Team Lookup\" WHERE \"Varsitex Full Name\" = 'Pittsburgh'"))),
              1);
    // Conferences of 2007: the team counts of every conference and division.
    const auto sizes = weekly(
        QStringLiteral("SELECT \"Conference ID\" AS c, count(*) AS n FROM \"Team Lookup\" GROUP BY 1 ORDER BY 1"));
    // Collected into a map so that one comparison covers both the conferences and their sizes: a
    // conference that is absent, one too many or one of the wrong size makes the maps differ.
    QMap<int, int> got;
    for (const auto &r : sizes)
        got[r.value("c").toInt()] = r.value("n").toInt();
    // Conference ID to number of teams. A team that changes conference alters two entries here,
    // and the sum has to stay at the number of teams.
    const QMap<int, int> want = {{11, 6}, {12, 6}, {20, 11}, {31, 6}, {32, 6}, {40, 8},  {51, 6},  {52, 6}, {61, 7},
                                 {62, 6}, {70, 9}, {80, 10}, {91, 6}, {92, 6}, {100, 8}, {110, 9}, {120, 3}};
    EXPECT_EQ(got, want);
}

// Works in three steps: sums the historic results by season and team, compares each standings row
// with those sums while adding the rows up by team, and compares the all-time records with the
// totals. A wrong standings row can therefore also show up as a wrong all-time record. The last
// query reads each series from both sides.
TEST_F(SampleConsistency, StandingsAndAllTimeRecordsFollowFromTheHistoricGames)
{
    // Every season's standings against the game-by-game results of the historic datafile.
    std::map<std::pair<int, int>, std::array<int, 5>> fromGames; // (year, team id) -> w, l, t, cw, cl
    // Grouped by year and team ID, with the same 0-or-1 sums as for the current records. Games
    // without a score are left out. The five values go into the array in the order w, l, t, cw,
    // cl.
    for (const auto &r : historic(QStringLiteral(R"sql(
            SELECT "year" AS y, "Team ID" AS id, sum("Team Score" > "Opponent Score") AS w, sum("Team Score" < "Opponent Score") AS l,
                   sum("Team Score" = "Opponent Score") AS t, sum(("Team Score" > "Opponent Score") * ("Conference Game" <> 0)) AS cw,
                   sum(("Team Score" < "Opponent Score") * ("Conference Game" <> 0)) AS cl
            FROM "Historic Results" WHERE "Team Score" IS NOT NULL GROUP BY 1, 2)sql")))
        fromGames[{r.value("y").toInt(), r.value("id").toInt()}] = {r.value("w").toInt(), r.value("l").toInt(),
                                                                    r.value("t").toInt(), r.value("cw").toInt(),
                                                                    r.value("cl").toInt()};
    // The first number shows how many rows were really compared, the second how many of them
    // differed, including those for which no message was printed.
    int seasons = 0, wrong = 0;
    std::map<int, std::array<int, 3>> sums;
    for (const auto &r : weekly(
             QStringLiteral("SELECT \"year\" AS y, \"ID\" AS id, \"OW\" AS w, \"OL\" AS l, \"ot\" AS t, \"cw\", \"cl\" "
                            "FROM \"Historic Standings\""))) {
        ++seasons;
        // For a season without games, operator[] adds an entry of five zeros. A standings row that
        // claims even one win then differs and is reported, instead of being passed over.
        const auto g = fromGames[{r.value("y").toInt(), r.value("id").toInt()}];
        // The order must be that of the arrays in fromGames, because the two are compared position
        // by position.
        const std::array<int, 5> s = {r.value("w").toInt(), r.value("l").toInt(), r.value("t").toInt(),
                                      r.value("cw").toInt(), r.value("cl").toInt()};
        // The counter goes up only when the rows differ, since && stops at the first false
        // operand. The first four differences are named and the later ones are just counted, so a
        // fault that touches thousands of rows does not flood the output.
        if (s != g && ++wrong < 5) {
            ADD_FAILURE() << "standings of " << r.value("id").toInt() << " in " << r.value("y").toInt()
                          << " differ from the games";
        }
        // The totals are taken from the standings row, not from the games. A new team starts at
        // zero, and the conference figures in places 3 and 4 are left out because the all-time
        // table is checked on the overall ones.
        auto &sum = sums[r.value("id").toInt()];
        sum[0] += s[0];
        sum[1] += s[1];
        sum[2] += s[2];
    }
    // Keeps the loop from passing on an empty or badly cut standings table, for which wrong would
    // stay 0.
    EXPECT_GT(seasons, 9000);
    EXPECT_EQ(wrong, 0);
    for (const auto &r : weekly(QStringLiteral("SELECT \"ID\" AS id, \"All-Time Wins\" AS w, \"All-Time Losses\" AS l, "
                                               "\"All-Time Ties\" AS t, \"Games\" AS g FROM \"All-Time Records\""))) {
        // A team without any standings row gets zeros here, so its all-time record must be 0-0-0
        // in 0 games.
        const auto &sum = sums[r.value("id").toInt()];
        EXPECT_EQ(r.value("w").toInt(), sum[0]) << r.value("id").toInt();
        EXPECT_EQ(r.value("l").toInt(), sum[1]) << r.value("id").toInt();
        EXPECT_EQ(r.value("t").toInt(), sum[2]) << r.value("id").toInt();
        // Ties count as games: 700 wins, 400 losses and 40 ties must give 1140.
        EXPECT_EQ(r.value("g").toInt(), sum[0] + sum[1] + sum[2]) << r.value("id").toInt();
    }
    // Series between two teams read the same from both sides.
    EXPECT_EQ(count(historic(QStringLiteral(R"sql(
        SELECT count(*) AS n FROM "Historic Results" AS a JOIN "Historic Results" AS b
          ON b."Game Number" = a."Game Number" AND b."Result ID" <> a."Result ID"
        WHERE b."Team" <> a."Opponent" OR b."Team Score" <> a."Opponent Score" OR b."Opponent Score" <> a."Team Score"
           OR coalesce(b."Date", '') <> coalesce(a."Date", ''))sql"))),
              0);
}

// Checks champions against other tables of the same seasons. The margin of 0.0001 on the
// conference percentage absorbs rounding, so an equal record, as of co-champions, is no breach.
// Bowl games are counted by distinct game number because a result is stored once for each side.
// For national champions the left join turns a champion without a standings row into NULLs, which
// the condition on "OW" then catches.
TEST_F(SampleConsistency, ChampionsHaveTheBestRecordOfTheirConference)
{
    // Without a title game, no member of the conference had a better conference record than a champion.
    EXPECT_EQ(count(weekly(QStringLiteral(R"sql(
        SELECT count(*) AS n FROM "Historic Conference Champions" AS c JOIN "Historic Standings" AS s
          ON s."year" = c."year" AND s."Conference ID" = c."Conference ID"
        WHERE c."Championship Game Winner" = 0 AND s."C%" > c."C%" + 0.0001)sql"))),
              0);
    // With one, the champion won it.
    EXPECT_EQ(count(weekly(QStringLiteral(R"sql(
        SELECT count(*) AS n FROM "Historic Conference Champions" AS c JOIN "Historic Standings" AS s
          ON s."year" = c."year" AND s."ID" = c."ID"
        WHERE c."Championship Game Winner" <> 0 AND s."Conference Championship Game Winner" = 0)sql"))),
              0);
    // Bowl games are the postseason games of the results.
    EXPECT_EQ(
        count(weekly(QStringLiteral("SELECT count(*) AS n FROM \"Bowl Games\""))),
        count(historic(QStringLiteral(
            "SELECT count(DISTINCT \"Game Number\") AS n FROM \"Historic Results\" WHERE \"Bowl ID\" IS NOT NULL"))));
    // National champions are teams of that season with that record.
    EXPECT_EQ(count(weekly(QStringLiteral(R"sql(
        SELECT count(*) AS n FROM "National Champions" AS c LEFT JOIN "Historic Standings" AS s
          ON s."year" = c."year" AND s."ID" = c."ID1"
        WHERE s."OW" IS NULL OR s."OW" <> c."W1" OR s."OL" <> c."L1")sql"))),
              0);
}

// The first query recounts wins and losses for each poll row from the team's games up to and
// including the poll's week. Unplayed games drop out because a comparison with NULL is not true.
// The loop then looks at the final order of each poll.
TEST_F(SampleConsistency, PollsFollowTheRecordsOfTheirWeek)
{
    // A ranked team's record is its record after that week's games.
    EXPECT_EQ(count(weekly(QStringLiteral(R"sql(
        SELECT count(*) AS n FROM "Polls" AS p
        WHERE p."OW" <> (SELECT count(*) FROM "Schedule & Results" AS s WHERE s."Team ID" = p."ID" AND s."Week ID" <= p."Week"
                           AND s."we" > s."they")
           OR p."OL" <> (SELECT count(*) FROM "Schedule & Results" AS s WHERE s."Team ID" = p."ID" AND s."Week ID" <= p."Week"
                           AND s."we" < s."they"))sql"))),
              0);
    // The current top ten have winning records, and points fall with the place.
    for (const char *poll : {"AP", "USA Today", "Harris", "TOLVAR"}) {
        // Sorted by place, so that the position in the result can be compared with the place
        // itself and each row with the one before it.
        const auto rows = weekly(
            QStringLiteral("SELECT \"Place\", \"Points\", \"OW\", \"OL\", \"Change\", \"Previous Week\" FROM \"Polls\" "
                           "WHERE \"Poll\" = '%1' AND \"Week\" = 11 ORDER BY \"Place\"")
                .arg(QString::fromLatin1(poll)));
        // The rows are indexed below, and a shorter list would let the checks on the later places
        // fall away unnoticed.
        ASSERT_EQ(rows.size(), 25u) << poll;
        for (size_t i = 0; i < rows.size(); ++i) {
            // The index starts at 0 and places at 1. Since the rows are sorted, this rules out
            // gaps as well as two teams sharing a place.
            EXPECT_EQ(rows[i].value("Place").toInt(), int(i) + 1) << poll;
            if (i < 10) {
                EXPECT_GT(rows[i].value("OW").toInt(), rows[i].value("OL").toInt()) << poll;
            }
            // The first row has no predecessor. Equal points are allowed for neighbouring places;
            // more points than the place above are not.
            if (i) {
                EXPECT_LE(rows[i].value("Points").toInt(), rows[i - 1].value("Points").toInt()) << poll;
            }
            // A team without a place in the previous week has nothing to compare with, and toInt()
            // would turn the NULL into place 0. Otherwise a climb is negative: from 8th to 5th
            // gives 5 - 8 = -3.
            if (!rows[i].value("Previous Week").isNull()) {
                EXPECT_EQ(rows[i].value("Change").toInt(),
                          rows[i].value("Place").toInt() - rows[i].value("Previous Week").toInt());
            }
        }
    }
}

// Looks up each listed key, then goes through the whole table for the form of its values, so a row
// whose key is not in the list still has its date or rich text checked.
TEST_F(SampleConsistency, TheKeyValueTableHoldsEveryKeyTheProgramReads)
{
    // The list is kept by hand. A key that the program starts to read has to be added here, or its
    // absence from the sample goes unnoticed.
    const char *const keys[] = {"DATESEASONSTART",
                                "DATESEASONEND",
                                "DATELASTDATAFILEANNOUNCE",
                                "DATELASTDATAFILE",
                                "DATEFIRSTDATAFILE",
                                "DATEDATAFILEBREAKSTART",
                                "DATENEWVERSIONDUE",
                                "DATENCAASTATS",
                                "TOLVAREMAIL",
                                "SUPPORTTEXT",
                                "TEAMPOLLRANKINGPOLLNAME",
                                "CURRENT_POLL_WEEK_NUMBER",
                                "SHOWBOXSCOREHTML",
                                "VARSITEXNOTES",
                                "WHATSNEWINTHISVERSION",
                                "VARSITEX_RATINGS_DESCRIPTION",
                                "FORMER_NAMES_OF_NFL_FRANCHISES",
                                "VARSITEXNOTESSHOWAFTERIMPORT",
                                "TOLVARURL",
                                "RESETWEBLINKSIDTEAM",
                                "RESETWEBLINKSIDWEATHER",
                                "ALLOWBCS",
                                "DISPLAYPOLL_AP",
                                "DISPLAYPOLL_USATODAY",
                                "DISPLAYPOLL_HARRIS",
                                "ALLOWWEBMENU",
                                "ALLOWRSSMENU",
                                "ALLOWPODCASTMENU",
                                "POLLNAMEWRITERS",
                                "POLLNAMECOACHES",
                                "POLLNAMEBCS",
                                "MENUSHOWBESTSITES",
                                "MENUSHOWEMAILFEEDBACK",
                                "TOLVUSURL-MISSINGTEAMPAGE",
                                "TOLVARURL-DOWNLOAD_DATAFILE",
                                "TOLVARURL-LINKS",
                                "TOLVARURL-DOWNLOAD",
                                "TOLVARURL-FEEDBACK",
                                "FEEDBACKEMAIL",
                                "TOLVARADDRESSLINE1",
                                "TOLVARADDRESSLINE2",
                                "TOLVARCITY",
                                "TOLVARSTATE",
                                "TOLVARZIPCODE",
                                "TOLVARCOUNTRY",
                                "TOLVARPHONE",
                                "TOLVARTOLLFREEPHONE",
                                "TOLVARFAX",
                                "TOLVARDESCRIPTION",
                                "IMAGECOPYRIGHT",
                                "RULECHANGES",
                                "NFL_HOF_REQUIREMENTS",
                                "HOF_REQUIREMENTS",
                                "CBSSPORTSLINETEAMPAGEPREFIX",
                                "CFNTEAMPAGEPREFIX",
                                "ESPNETTEAMPAGEPREFIX",
                                "FOXTEAMPAGEPREFIX",
                                "FOXTEAMPAGESUFFIX",
                                "SITEAMPAGEPREFIX",
                                "TSNTEAMPAGEPREFIX",
                                "USATODAYTEAMPAGEPREFIX",
                                "YAHOOTEAMURLPREFIX",
                                "VELLACASTURLPREFIX",
                                "VELLACASTURLSUFFIX",
                                "TARNLINKURL",
                                "TARNLINKTEAMURLPREFIX",
                                "TARNLINKTEAMURLSUFFIX",
                                "ALUMNITRACKERURLPREFIX",
                                "ALUMNITRACKERURLSUFFIX",
                                "WIKIPEDIAURLPREFIX",
                                "ACCUWEATHERURLPREFIX",
                                "ACCUWEATHERURLSUFFIX",
                                "CNNWEATHERURLPREFIX",
                                "NWSWEATHERURLPREFIX",
                                "NBCWEATHERPLUSWEATHERURLPREFIX",
                                "NETSCAPEWEATHERURLPREFIX",
                                "USATODAYWEATHERURLPREFIX",
                                "THEWEATHERCHANNELWEATHERURLPREFIX",
                                "WUWEATHERURLPREFIX",
                                "YAHOOWEATHERURLPREFIX",
                                "MAPSURLPREFIXGOOGLE",
                                "EXCELVERSIONTHRESHOLD1",
                                "EXCELVERSIONTHRESHOLD3",
                                "EXCELVERSIONTHRESHOLD4",
                                "EXCELVERSIONTHRESHOLDNAME1",
                                "EXCELVERSIONTHRESHOLDNAME3",
                                "MINVERSIONMSEXCELNAME",
                                "MINVERSIONMSWORDVER",
                                "MINVERSIONMSWORDNAME",
                                "ALLOWMAPS",
                                "TEAMPOLLRANKINGPOLLDISPLAYNAME",
                                "ALLOWINTERNALWEBBROWSER",
                                "MAPI.CPL",
                                "TAPI.CPL",
                                "NT_TAPI.CPL",
                                "INET.CPL",
                                "ALLOWBOXSCORES",
                                "ALLOWTEAMCHANGEONTEAMPROPERTIESSCREEN",
                                "SPLITRADIOICONID_SIRIUSX2",
                                "SPLITRADIOICONID_SIRIUSXM",
                                "SPLITRADIOICONID_XMX2",
                                "SPLITRADIOICONID_XMSIRIUS",
                                "FUTURE_SCHEDULES_FOOTNOTE",
                                "FUTUREYEARSTANDARDGAMECOUNT1",
                                "FUTUREYEARSTANDARDGAMECOUNT10",
                                "TOLVARURL-FUTURE_SCHEDULES",
                                "TOLVARURL-FUTURE_SCHEDULES_BY_YEAR",
                                "NEWYEARITERATEHISTORYTAB",
                                "EARLIESTYEARSUMMARY",
                                "ALLOWLINES",
                                "ALLOWOVERUNDERS",
                                "ROSTERFROMVARIABLEDB",
                                "STATSMONSTERINDIVIDUALPLAYERSRANKED",
                                "SHOWTEAMRETURNINGSTATSLEADERSBUTTON",
                                "ROSTERDISPLAY5THYEARDATA",
                                "STADIUMWEBSITEPROVIDER",
                                "STADIUMWEBSITEPREFIX",
                                "ALLOWEMAILTOAD",
                                "ALLOWEMAILTOSID",
                                "ALLOWEMAILTOSIDFOOTBALLCONTACT",
                                "ALLOWEMAILTOPRESIDENT",
                                "ALLOWCALLTOPRESIDENT",
                                "VELLACASTURL",
                                "TEAMLINEURL",
                                "TEAMLINEPHONENUMBER",
                                "ALLOWDEVIROREDISPLAY",
                                "ALMAMATERSURL",
                                "FIGHTSONGSURL",
                                "ALLOWUSNEWSURLACADEMICINFO",
                                "USNEWSURLACADEMICINFOURLPREFIX",
                                "ALLOWNCAAGRADRATES",
                                "NCAAGRADRATESURLPREFIX",
                                "ALLOWCOLLEGEBOARDSCHOOLWEBLINK",
                                "COLLEGEBOARDSCHOOLURLPREFIX",
                                "ALLOWACTSCHOOLWEBLINK",
                                "ACTSCHOOLURLPREFIX",
                                "COLLEGEBOARDURL",
                                "ACTURL",
                                "USNEWSURL",
                                "STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB_HEADER_SAT_ACT",
                                "STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB_HEADER_GRAD_RATES",
                                "STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB_HEADER_REPUTATION",
                                "STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB",
                                "NEWYEARITERATETHEYEARTHATWAS",
                                "ALLOWODDSBUTTON",
                                "ALLOWINJURIESBUTTON",
                                "ODDSURL",
                                "INJURIESURL",
                                "BOWLWEEKNUMBER",
                                "NEWYEARITERATECONFERENCESTANDINGS",
                                "NEWYEARITERATEHISTORYTEAMSTATSLEADERS",
                                "NEWYEARITERATESTATMONSTER",
                                "NEWYEARITERATETEAMSTATSCHAMPS",
                                "LATESTYEARAVAILABLESTATISTICALCATEGORYTRENDS",
                                "TEAMSTATSRETURNINGLEADERSASOF",
                                "TEAMSTATMONSTER_KEY",
                                "INDIVIDUALSTATMONSTER_KEY",
                                "STATMONSTERINDIVIDUALSUPRESSPOSCLGM",
                                "NEWYEARITERATEHISTORICMATCHUPS",
                                "POLLNAMEINTERNAL",
                                "APPOLLURL",
                                "USATODAYPOLLURL",
                                "HARRISPOLLURL",
                                "ENDOFLASTSEASONNUMBERTEAMSRANKEDAP",
                                "ENDOFLASTSEASONNUMBERTEAMSRANKEDUSATODAY",
                                "ENDOFLASTSEASONNUMBERTEAMSRANKEDHARRIS",
                                "ENDOFLASTSEASONNUMBERTEAMSRANKEDTOLVAR",
                                "APWEEKLYPOLLDATAFIRSTYEAR",
                                "HARRISWEEKLYPOLLDATAFIRSTYEAR",
                                "NEWYEARITERATEHISTORICPOLLS",
                                "POLLSTERDATAFIRSTYEAR",
                                "HARRISAFFILIATIONDESCRIPTION",
                                "HARRISAFFILIATIONDATA_2007",
                                "HARRISLOCATIONDATA_2007",
                                "BCSDETAILSURL",
                                "DATEBCSRANKINGSFIRST",
                                "DATEBCSRANKINGSLAST",
                                "BCSQWDESCRIPTIONHEADER",
                                "BCSQWDESCRIPTION",
                                "BCSQWCOLUMNHEADERBABEL",
                                "BCSQWTEXTFORMAT",
                                "BCSCOMPONENTDESCRIPTION_FENWICKRAMSDELL",
                                "BCSCOMPONENTDESCRIPTION_QUILLBY",
                                "BCSCOMPONENTDESCRIPTION_PRENTISS",
                                "BCSCOMPONENTDESCRIPTION_KETTER",
                                "BCSCOMPONENTDESCRIPTION_TREADWAY",
                                "BCSCOMPONENTDESCRIPTION_HOLLINS",
                                "BCSCOMPONENTDESCRIPTION_NYT",
                                "BCSCOMPONENTDESCRIPTION_ASHGROVE",
                                "BCSCOMPONENTDESCRIPTION_MORROW",
                                "BCSCOMPONENTDESCRIPTION_ELWOOD",
                                "NEWYEARITERATETEAMRATINGS",
                                "TolvarSYSTEMURL",
                                "TolvarSYSTEMCOPYRIGHT",
                                "SCREENNOTES_ACADEMICALLY_ADJUSTED_RANKINGS",
                                "NEWYEARITERATEALLAMERICANS",
                                "NEWYEARITERATENFLDRAFTS",
                                "ALLAMERICANCONSENSUSEARLIESTYEAR",
                                "ALLAMERICANACADEMICEARLIESTYEAR",
                                "ALLOWEMAILTOCOMMISSIONER",
                                "ALLOWEMAILTOCONFERENCEMEDIARELATIONS",
                                "NEWYEARITERATECONFVSCONFYEARSCOVERAGE",
                                "NEWYEARITERATETEAMVSCONFYEARSCOVERAGE",
                                "ALLOWEMAILTOBOWLCONTACT",
                                "BCSBOWLPAYOUTRANGE",
                                "ACTIVEBOWLCOUNT",
                                "ALLOWEMAILTOAWARDCONTACT",
                                "TALBROOKAWARDID",
                                "AFCAURL",
                                "ALLOWDIALASSISTANTCOACHES",
                                "ALLOWDIALHEADCOACH",
                                "ALLOWHALLOFFAMEEXPORT",
                                "ALLOWNFLHALLOFFAMEEXPORT",
                                "HALLOFFAMEPAGE",
                                "NFLHALLOFFAMEPAGE",
                                "NFLHOMEPAGE",
                                "ALLOWCFHOFMEMBERONLINEPROFILEACCESS",
                                "CFHOFMEMBERONLINEPROFILEACCESSURLPREFIX",
                                "ALLOWACCESSTOALLAMERICANDATA",
                                "ACADEMICALLAMERICANURL",
                                "NFLDRAFTHOMEPAGE",
                                "NFLDRAFTFIRSTYEARFULLRESULTS",
                                "ATTENDANCE_FIGURES_FIRST__SEASON",
                                "ATTENDANCE_FIGURES_LATEST__SEASON",
                                "STADIUMWEBSITEPROVIDERURL",
                                "STADIUMINFOPROVIDERPART0",
                                "STADIUMINFOPROVIDERNAME",
                                "STADIUMINFOPROVIDEREMAIL",
                                "STADIUMINFOPROVIDERPART2",
                                "STADIUMINFOPROVIDERAFFLIATION",
                                "STADIUMINFOPROVIDERAFFLIATIONURL",
                                "STADIUMINFOPROVIDERPART4",
                                "STADIUMINFOPROVIDERSHOW",
                                "AVERAGEFOOTBALLPLAYERGRADRATE",
                                "AVERAGEGPA",
                                "AVERAGESAT",
                                "AVERAGEACT",
                                "SCREENNOTES_STUDENTATHLETE",
                                "NCAAPROBATIONURL",
                                "OFFICIAL_SIGNALS_SOURCE"};
    // Missing keys are gathered and reported together, so one run shows the full list instead of
    // one key at a time.
    QStringList missing;
    for (const char *k : keys) {
        // Looks the key up through the named query with a bound parameter, not through SQL text
        // written here as in most of the other checks.
        const auto rows = SampleDatafiles::run(s_sample->weekly(), QStringLiteral("READ_TOLVAR_REGISTRY"),
                                               {{QStringLiteral("keyfield"), QString::fromLatin1(k)}});
        // Any number of rows but one is a failure, so a key stored twice counts as missing too,
        // and so does a key with an empty value. The size is tested first because rows[0] may not
        // be read from an empty result.
        if (rows.size() != 1 || rows[0].value("Value").toString().isEmpty())
            missing << QString::fromLatin1(k);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    // Documents are rich text, dates read as dates, and the texts say that this is sample data.
    for (const auto &r : weekly(QStringLiteral("SELECT \"Key\", \"Value\" FROM \"Tolvar Registry\""))) {
        const QString key = r.value("Key").toString(), value = r.value("Value").toString();
        // The prefix decides, so a new key whose name starts with DATE must hold text that
        // parseDateText can read.
        if (key.startsWith(QLatin1String("DATE"))) {
            EXPECT_TRUE(vtx::platform::db::parseDateText(value).isValid()) << key.toStdString();
        }
        // An RTF document is one group in braces, so a value that opens as one must end with the
        // closing brace. A text cut short fails here, and so does one with a line break after the
        // brace.
        if (value.startsWith(QLatin1String("{\\rtf"))) {
            EXPECT_TRUE(value.endsWith(QLatin1Char('}'))) << key.toStdString();
        }
    }
    for (const char *doc : {"VARSITEXNOTES", "SUPPORTTEXT", "TOLVARDESCRIPTION"}) {
        // Searching for "ample" without regard to case accepts "sample" and "Sample" as well as
        // "example".
        EXPECT_TRUE(weekly(QStringLiteral("SELECT \"Value\" FROM \"Tolvar Registry\" WHERE \"Key\" = '%1'")
                               .arg(QString::fromLatin1(doc)))[0]
                        .value("Value")
                        .toString()
                        .contains(QLatin1String("ample"), Qt::CaseInsensitive))
            << doc;
    }
}

// Generates three sets of files, two with the default seed and one with another, and compares them
// byte by byte. The first pair must be identical; the third must differ in a number of files, or
// the seed would have no effect.
TEST(SampleGenerator, TheSameSeedGivesTheSameFiles)
{
    QTemporaryDir a, b, c;
    vtx::tools::sample::Options o;
    o.factsDir = vtx::test::dataSourceDir() + QLatin1String("/sample");
    QString error;
    // The same options serve both runs and only the output folder changes, so a difference between
    // a and b can come from neither the seed nor the facts.
    for (const QTemporaryDir *d : {&a, &b}) {
        o.outDir = d->path();
        ASSERT_TRUE(vtx::tools::sample::generateSample(o, &error)) << error.toStdString();
    }
    // The seed is changed after the two runs above; the folder has to change with it, or the third
    // run would write into b.
    o.outDir = c.path();
    o.seed = 2008;
    ASSERT_TRUE(vtx::tools::sample::generateSample(o, &error)) << error.toStdString();
    int files = 0, differentSeedDiffers = 0;
    // The files of the first folder lead the comparison, found in subfolders too, and the relative
    // path finds the counterpart in the other two.
    QDirIterator it(a.path(), {QStringLiteral("*.csv")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(a.path()).relativeFilePath(path);
        QFile fa(path), fb(b.path() + QLatin1Char('/') + rel), fc(c.path() + QLatin1Char('/') + rel);
        // A file that the second run did not write cannot be opened and ends the test. The third
        // folder is left out of this condition and handled below.
        ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly)) << rel.toStdString();
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not the
        // contents of both files.
        EXPECT_TRUE(fa.readAll() == fb.readAll()) << rel.toStdString();
        // readAll() has left the position at the end of the file. Without going back, the next
        // read would be empty and any file with content would seem to differ from the third run's.
        fa.seek(0);
        // Adds 1 when the file exists in the third folder and its bytes differ. A file that cannot
        // be opened there adds 0, so absent files do not count as proof that the seed works.
        differentSeedDiffers += fc.open(QIODevice::ReadOnly) && fc.readAll() != fa.readAll();
        ++files;
    }
    // Without a lower limit, a generator that wrote nothing would pass, as the loop would have no
    // file to compare.
    EXPECT_GT(files, 80);
    // Files that are the same under both seeds are allowed, so this asks for more than ten that
    // differ, not for a difference in each.
    EXPECT_GT(differentSeedDiffers, 10);
}

// The generator must refuse an incomplete facts folder by returning false, and its message must
// lead the user to the file.
TEST(SampleGenerator, MissingFactsAreNamed)
{
    QTemporaryDir facts, out;
    // The folder holds nothing but this file, with one team and two columns. The file exists, so
    // the run has to fail over what it lacks, and the error still has to name it.
    vtx::test::writeFile(facts.path() + QLatin1String("/teams.csv"), "ID,Name\n768,West Virginia\n");
    vtx::tools::sample::Options o;
    o.factsDir = facts.path();
    o.outDir = out.path();
    QString error;
    EXPECT_FALSE(vtx::tools::sample::generateSample(o, &error));
    EXPECT_TRUE(error.contains(QLatin1String("teams.csv"))) << error.toStdString();
}
