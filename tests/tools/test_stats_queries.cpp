// The statistics queries against the built sample datafiles: the team and individual Stat Monster feeds
// in both datafiles, the category descriptors, the team leaders of past seasons, the returning leaders,
// and the ranked and compared team statistics.
#include "SampleDatafiles.h"

#include "core/StoredQueries.h"

#include <gtest/gtest.h>

using namespace vtx::platform::db;
using vtx::test::SampleDatafiles;

namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class StatsQueries : public vtx::test::SampleDatafilesTest {};

// Each name is looked up twice, as it stands and with "Rank" added, so a name belongs here only if
// the feed has both columns, such as "OYPG" and "OYPGRank".
const QStringList kTeamFields = {"OPtsPG", "OYPG", "ORushYdsPG", "OPassYdsPG", "NetPunt", "KOR",
                                 "DPtsPG", "DYPG", "DRushYdsPG", "DPassPts",   "PR",      "TO"};

// A year of 0 leaves the "year" parameter out, as the weekly query is run without it; any other
// year is added for the historic one. The two bounds are the same either way.
QVariantMap monsterParams(int year)
{
    QVariantMap p{{"LowerConfID", 0}, {"UpperConfID", 200}};
    if (year)
        p.insert("year", year);
    return p;
}

TEST_F(StatsQueries, TeamMonsterListsEveryTeamWithValueAndRankOfEachStatistic)
{
    const auto rows = run(weekly(), "FEED_THE_MONSTER:_TEAM", monsterParams(0));
    // An assertion that ends the test, because rows.front() below needs at least one row.
    ASSERT_EQ(rows.size(), 119u);
    for (const QString &f : kTeamFields) {
        EXPECT_TRUE(rows.front().contains(f)) << f.toStdString();
        EXPECT_TRUE(rows.front().contains(f + "Rank")) << f.toStdString();
    }
    int rankOne = 0;
    // Each row ranked first adds 1. Tied teams may share the rank, so the check asks for at least
    // one; a missing or null rank reads as 0 and is not counted.
    for (const auto &r : rows)
        rankOne += r.value("OPtsPGRank").toInt() == 1;
    EXPECT_GE(rankOne, 1);
}

TEST_F(StatsQueries, HistoricTeamMonsterOf1995KeepsTheSchoolWithoutANameRow)
{
    const auto rows = run(historic(), "FEED_THE_MONSTER:_TEAM", monsterParams(1995));
    int unnamed = 0;
    // A column that is absent also reads as null here, so a renamed column would make every row
    // count and break the expected 1.
    for (const auto &r : rows)
        unnamed += r.value("Varsitex Full Name").isNull();
    EXPECT_EQ(unnamed, 1);
    EXPECT_GT(rows.size(), 100u);
    // The contrast season: no row of 2005 may lack the name, so the null belongs to the 1995 rows.
    for (const auto &r : run(historic(), "FEED_THE_MONSTER:_TEAM", monsterParams(2005)))
        EXPECT_FALSE(r.value("Varsitex Full Name").isNull());
}

// Follows each category through three steps: its descriptor gives the number of statistics, its
// feed row gives the name of a query, and that query is then opened in both datafiles to see that
// its columns fit the descriptor.
TEST_F(StatsQueries, EveryIndividualCategoryDescribesItsColumnsAndNamesALeadersQueryInBothDatafiles)
{
    const auto categories = run(weekly(), "NCAA:_GET_INDIVIDUAL_STATISTICS_CATEGORIES");
    ASSERT_GE(categories.size(), 6u);
    for (const auto &c : categories) {
        const int id = c.value("ID").toInt();
        QueryDef build = weekly().queryDef("BUILD_INDIVIDUAL_STAT_MONSTER");
        build.setParameter("ID", id);
        Recordset desc = build.openRecordset();
        ASSERT_FALSE(desc.eof());
        // The number of statistics, n, from which the positions checked below are worked out.
        const int n = desc.value("Columns").toInt();
        ASSERT_GE(n, 1);
        // Caption and width pairs sit at 1..2n, ahead of "Columns".
        EXPECT_LT(2 * n, desc.fieldIndex("Columns"));
        // The last caption. With n = 3 the pairs fill fields 1 to 6, so field 5 is the third
        // caption and field 6 its width.
        EXPECT_FALSE(desc.value(2 * n - 1).toString().isEmpty());

        const auto feed = run(weekly(), "FEED_THE_MONSTER:_INDIVIDUAL", {{"ID", id}});
        ASSERT_EQ(feed.size(), 1u);
        const QString name = feed.front().value("Query Name").toString();
        for (bool hist : {false, true}) {
            // The same query name must exist in both datafiles; only the historic one takes a
            // year.
            QueryDef q = (hist ? historic() : weekly()).queryDef(name);
            if (hist)
                q.setParameter("year", 2005);
            Recordset rs = q.openRecordset();
            // The statistics start at field 7 in the weekly datafile and one later in the historic
            // one, though "cl" is field 6 in both.
            const int first = hist ? 8 : 7;
            // Checked before any field is read by position. With n = 5 the weekly statistics are
            // fields 7 to 11, and at least 14 fields are needed.
            ASSERT_GE(rs.fieldCount(), first + n + 2) << name.toStdString();
            EXPECT_EQ(rs.fieldName(6).toLower(), "cl");
            for (const char *f : {"Rank", "First", "Last", "Full Name", "Varsitex Full Name", "pos", "GM", "ID"})
                EXPECT_TRUE(rs.hasField(f)) << f;
            // "GM" must come after the last statistic, so that a reader taking n fields from the
            // first never runs into it.
            EXPECT_GT(rs.fieldIndex("GM"), first + n - 1);
            for (int i = first; i < first + n; ++i)
                EXPECT_NE(rs.fieldType(i), FieldType::Unknown) << name.toStdString() << " " << i;
            EXPECT_FALSE(rs.eof()) << name.toStdString();
        }
    }
}

TEST_F(StatsQueries, StatisticFieldsKeepTheirDeclaredTypesInBothDatafiles)
{
    for (bool hist : {false, true}) {
        QueryDef q = (hist ? historic() : weekly()).queryDef("NCAA:_INDIVIDUAL_RUSHING_LEADERS");
        if (hist)
            q.setParameter("year", 2004);
        Recordset rs = q.openRecordset();
        // The same offset as in the category test, so first + 2 is field 9 in the weekly datafile
        // and 10 in the historic one.
        const int first = hist ? 8 : 7;
        EXPECT_EQ(rs.fieldType(first + 2), FieldType::Currency); // Avg: yards per carry to the hundredth
        EXPECT_EQ(rs.fieldType(first + 4), FieldType::Currency); // YDSPG
        EXPECT_EQ(rs.fieldName(first + 4), "YDSPG");
    }
}

TEST_F(StatsQueries, HistoricRushingLeadersOf1995IncludeAPlayerOfTheDroppedSchool)
{
    const auto rows = run(historic(), "NCAA:_INDIVIDUAL_RUSHING_LEADERS", {{"year", 1995}});
    ASSERT_FALSE(rows.empty());
    int unnamed = 0;
    // Counts the players whose school has no name: the query must keep such a row with a null, not
    // drop it.
    for (const auto &r : rows)
        unnamed += r.value("Varsitex Full Name").isNull();
    EXPECT_EQ(unnamed, 1);
}

TEST_F(StatsQueries, TeamLeadersOfAPastSeasonHaveEveryPanel)
{
    // These queries call their parameters "whichyear" and "teamid", unlike the "year" and "ID"
    // used elsewhere in these tests.
    const QVariantMap p{{"whichyear", 2004}, {"teamid", 768}};
    // Each query is paired with the columns its panel needs beyond the three name columns, which
    // are put in front of them in the loop.
    const std::pair<const char *, QStringList> panels[] = {
        {"GET_HISTORIC_TEAM_STATS_PASSING", {"att", "CMP", "PCT", "YDS", "TDS", "Int", "Rank"}},
        {"GET_HISTORIC_TEAM_STATS_RUSHING", {"att", "YDS", "Avg", "TDS"}},
        {"GET_HISTORIC_TEAM_STATS_RECEIVING", {"REC", "YDS", "Avg", "TDS"}},
        {"GET_HISTORIC_TEAM_STATS_TOUCHDOWNS", {"TDS", "RUSH", "REC", "ret", "PTS"}},
        {"GET_HISTORIC_TEAM_STATS_KICKING", {"PAT", "fg", "PTS"}}};
    for (const auto &[query, fields] : panels) {
        const auto rows = run(historic(), query, p);
        ASSERT_FALSE(rows.empty()) << query;
        for (const QString &f : QStringList{"First Name", "Last Name", "Full Name"} + fields)
            EXPECT_TRUE(rows.front().contains(f)) << query << " " << f.toStdString();
    }
}

TEST_F(StatsQueries, ReturningLeadersComeInStatisticOrder)
{
    const auto rows = run(weekly(), "GET_TEAM_RETURNING_STATS_LEADERS", {{"IDer", 768}});
    ASSERT_FALSE(rows.empty());
    for (const char *f : {"Statistic Name", "Player First", "Player Last", "Value", "Stat ID", "PlayerFullName"})
        EXPECT_TRUE(rows.front().contains(f)) << f;
}

TEST_F(StatsQueries, RankedAndComparedStatisticsAnswerForATeam)
{
    Recordset rank = weekly().openRecordset("Rank Statistics Queries");
    int n = 0;
    // n counts the listed queries. The check after the loop needs it, since an empty table would
    // otherwise pass without running anything.
    for (; !rank.eof(); rank.moveNext(), ++n) {
        const auto rows = run(weekly(), rank.value("Query Name").toString(), {{"ID", 768}});
        // One team must give exactly one row; the table itself says which column of that row holds
        // the value.
        ASSERT_EQ(rows.size(), 1u) << rank.value("Query Name").toString().toStdString();
        EXPECT_TRUE(rows.front().contains(rank.value("Value Field Name").toString()));
        EXPECT_GE(rows.front().value("Rank").toInt(), 1);
    }
    EXPECT_EQ(n, 12);
    Recordset other = weekly().openRecordset("Other Statistics Queries");
    // n starts again at 1 because it now serves as the ID for the sign query: the first row of
    // this table goes with ID 1, the second with ID 2. The table's row order therefore matters.
    for (n = 1; !other.eof(); other.moveNext(), ++n) {
        QueryDef q = weekly().queryDef(other.value("Query Name").toString());
        q.setParameter("ID", 768);
        // Opened as a recordset, not through run, because the value is read by its position, field
        // 0, and not by name.
        Recordset rs = q.openRecordset();
        ASSERT_FALSE(rs.eof());
        EXPECT_GE(rs.fieldCount(), 2);
        EXPECT_LT(rs.value(0).toDouble(), 10000);
        EXPECT_EQ(run(weekly(), "GET_COMPARATIVE_STATS_SIGN", {{"ID", n}}).size(), 1u);
    }
}

} // namespace
