// Records against conferences: a team's rows against every conference, "[Other]" and "TOTALS" adding up
// to its all-time record, a conference's rows against the others without its own, and fixed headers.

#include "history/ConferenceRecords.h"
#include "history/frmConferenceVsConferences.h"
#include "history/frmTeamVsConferences.h"

#include "core/globals.h"
#include "platform/db/Database.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace vtx::core;
using namespace vtx::history;

namespace {

// Sets the season labels and the startup conference the windows read from globals, so that the
// expected texts do not depend on an earlier test.
class VsConferencesTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        g_SeasonLabel = QStringLiteral("2007-08");
        g_PreviousSeasonLabel = QStringLiteral("2006-07");
        g_StartupConferenceID = 0;
    }
    // Takes out the grouping comma before converting, so "1,218" gives 1218. An empty or
    // non-numeric text gives 0.
    static int number(const QString &text) { return QString(text).remove(QLatin1Char(',')).toInt(); }
};

// Covers the edges of the format: the leading zero is dropped (.667) but a perfect record keeps
// its one (1.000), and no games at all gives .000 instead of a division by zero. For 1-1-2 the
// answer is .500; ties counted as losses would give .250.
TEST(WinPercentage, FormatsAsTheListsShowIt)
{
    const struct {
        int w, l, t;
        const char *shown;
    } cases[] = {{2, 1, 0, ".667"}, {5, 0, 0, "1.000"}, {0, 0, 0, ".000"}, {1, 1, 2, ".500"}, {0, 3, 0, ".000"}};
    // The message prints wins, losses and ties run together, so 2-1-0 reads "210".
    for (const auto &c : cases)
        EXPECT_EQ(formatPercentage(winPercentage(c.w, c.l, c.t)), QLatin1String(c.shown)) << c.w << c.l << c.t;
}

TEST_F(VsConferencesTest, ATeamsRowsAddUpToItsAllTimeRecord)
{
    const int team = 768; // West Virginia, of the Big East
    // The window takes its team from this global, so it must be set before the window is created.
    g_VsConferencesTeamID = team;
    std::unique_ptr<frmTeamVsConferences> w(vtx::frames::ListWindow::create<frmTeamVsConferences>());
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("West Virginia vs. Division I FBS Conferences"));
    const QStringList names = vtx::test::columnTexts(w->lsvMain, 0);
    // Two closing rows and at least one conference; a shorter list would make the checks on the
    // last two rows meaningless.
    ASSERT_GE(names.size(), 3);
    EXPECT_TRUE(names.contains(QStringLiteral("Big East"))) << "the team's own conference is listed";
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{QStringLiteral("[Other]"), QStringLiteral("TOTALS")}));

    // Games, wins, losses and ties, from list columns 1 to 4.
    int sums[4] = {0, 0, 0, 0};
    // The cut leaves out the last row, TOTALS, which would double every sum; "[Other]" stays in,
    // since its games belong to the record too.
    for (int k = 1; k <= 4; ++k)
        for (const QString &v : vtx::test::columnTexts(w->lsvMain, k).mid(0, names.size() - 1))
            sums[k - 1] += number(v);
    // The fields are selected in the order of list columns 1 to 4, so field k is compared with
    // column k + 1.
    vtx::platform::db::Recordset all = g_WeeklyDatafile.openSql(
        QStringLiteral("SELECT \"Games\", \"All-Time Wins\", \"All-Time Losses\", \"All-Time Ties\" FROM "
                       "\"All-Time Records\" WHERE \"ID\" = ?"),
        {team});
    for (int k = 0; k < 4; ++k) {
        // The added rows and the TOTALS row are checked against the stored record separately, so a
        // wrong row cannot hide behind a right total.
        EXPECT_EQ(sums[k], all.value(k).toInt()) << "column " << k + 1;
        EXPECT_EQ(number(vtx::test::columnTexts(w->lsvMain, k + 1).last()), all.value(k).toInt());
    }
    // Items count from one, so the number of names is the position of the last row, TOTALS.
    EXPECT_TRUE(w->lsvMain->listItems().item(names.size()).bold());
    // The conference rows count the same games as the historic results hold against their members.
    vtx::platform::db::Recordset games = g_HistoricDatafile.openSql(
        QStringLiteral("SELECT COUNT(*) FROM \"Historic Results\" AS r JOIN \"Team Lookup\" AS o ON o.\"ID\" = "
                       "r.\"Opponent ID\" WHERE r.\"Team ID\" = ? AND o.\"Conference Collapsed ID\" = 40"),
        {team});
    // The row is found by name because its place in the list is not fixed here. Its games must
    // equal the count of results whose opponent has collapsed conference 40.
    EXPECT_EQ(number(vtx::test::columnTexts(w->lsvMain, 1).at(names.indexOf(QStringLiteral("Big East")))),
              games.value(0).toInt());
    // The latest game's text names the opponent with the winner's score first.
    const QString last = vtx::test::columnTexts(w->lsvMain, 8).at(names.indexOf(QStringLiteral("Big East")));
    // Asks for some text, a comma and two scores joined by "to", as in "Name, 31 to 24".
    EXPECT_TRUE(last.contains(QRegularExpression(QStringLiteral("^.+, (\\d+) to (\\d+)")))) << last.toStdString();
    // The season named is the previous one, from the label the fixture sets.
    EXPECT_TRUE(w->lblFootnote->text().contains(QStringLiteral("through the end of the 2006-07 season.")));
}

// The records against a conference as first written: every result of the source conference's teams
// scanned for an opponent of the target. The stored queries find each pair's games through an index
// instead and must give the same rows.
const char *const kScanRecords = R"(SELECT r."Team Score", r."Opponent Score"
FROM "Team Lookup" AS t
JOIN "Historic Results" AS r ON r."Team ID" = t."ID"
JOIN "Team Lookup" AS o ON o."ID" = r."Opponent ID"
WHERE t."Conference Collapsed ID" = ? AND o."Conference Collapsed ID" = ?
  AND r."Team Score" IS NOT NULL AND r."Opponent Score" IS NOT NULL)";
// The newest game comes from sorting by year, then date, then game and keeping one row, so a pair
// of conferences gives one row or none. The two markers take the source conference first, then the
// target.
const char *const kScanLastMatchup = R"(SELECT r."Team", r."Team Score", r."Opponent", r."Opponent Score",
       r."year", r."Date", r."Postseason Name ID", r."Postseason Name"
FROM "Team Lookup" AS t
JOIN "Historic Results" AS r ON r."Team ID" = t."ID"
JOIN "Team Lookup" AS o ON o."ID" = r."Opponent ID"
WHERE t."Conference Collapsed ID" = ? AND o."Conference Collapsed ID" = ?
  AND r."Team Score" IS NOT NULL AND r."Opponent Score" IS NOT NULL
ORDER BY r."year" DESC, r."Date" DESC, r."Game" DESC
LIMIT 1)";

// Reads from the current record to the end and leaves the recordset there, so it works once per
// recordset. Rows keep their order, and a null becomes "<null>" so that it cannot pass for an
// empty text.
QList<QStringList> rowsOf(vtx::platform::db::Recordset &rs)
{
    QList<QStringList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList row;
        for (int i = 0; i < rs.fieldCount(); ++i)
            row << (rs.value(i).isNull() ? QStringLiteral("<null>") : rs.value(i).toString());
        rows << row;
    }
    return rows;
}

TEST_F(VsConferencesTest, IndexedQueriesGiveTheScansRowsAgainstEveryConference)
{
    using vtx::platform::db::QueryDef;
    using vtx::platform::db::RecordsetType;
    // Rows compared by each query in all. Two empty results are equal as well, so without these
    // counts the test could pass having compared nothing.
    int games = 0, meetings = 0;
    // One entry per stored query: its own parameter names, the scan that must agree with it, how
    // to open it, whether row order is free, and the counter it adds to.
    const struct {
        const char *query, *sourceParameter, *targetParameter, *scan;
        RecordsetType type;
        bool anyOrder;
        int *rows;
    } pairs[] = {
        {"GET_CONF_V_CONF_RECORDS", "ConfID Source", "ConfID Target", kScanRecords, RecordsetType::Dynaset, true,
         &games},
        {"GET_CONF_V_CONF_LAST_MATCHUP", "ConfID1", "ConfID2", kScanLastMatchup, RecordsetType::ForwardOnly, false,
         &meetings},
    };
    // A conference with divisions, one without, and the independents (each scan takes a while).
    for (int source : {10, 40, 120}) {
        // Twelve targets for each source, the source itself among them, which makes 36 pairs for
        // each query.
        for (int target = 10; target <= 120; target += 10) {
            for (const auto &p : pairs) {
                QueryDef q = g_HistoricDatafile.queryDef(QLatin1String(p.query));
                q.setParameter(QLatin1String(p.sourceParameter), source);
                q.setParameter(QLatin1String(p.targetParameter), target);
                vtx::platform::db::Recordset indexed = q.openRecordset(p.type);
                // The scan's values are bound by position, source before target; the stored query
                // above takes them by name.
                vtx::platform::db::Recordset scanned =
                    g_HistoricDatafile.openSql(QLatin1String(p.scan), {source, target});
                QList<QStringList> a = rowsOf(indexed), b = rowsOf(scanned);
                // The scan of records sets no order, so both sides are sorted first. Repeated
                // scores stay in the lists and must still match in number. The last matchup has at
                // most one row and needs no sorting.
                if (p.anyOrder) {
                    std::sort(a.begin(), a.end());
                    std::sort(b.begin(), b.end());
                }
                EXPECT_EQ(a, b) << p.query << ": " << source << " against " << target;
                *p.rows += int(a.size());
            }
        }
    }
    EXPECT_GT(games, 500) << "the sample has games between conferences to compare";
    // At one row at most for each of the 36 pairs, this asks that well over half of them have met.
    EXPECT_GT(meetings, 25);
}

TEST_F(VsConferencesTest, EveryConferenceAndTheTotalsShowWithoutScrolling)
{
    g_VsConferencesTeamID = 768; // West Virginia
    std::unique_ptr<frmTeamVsConferences> w(vtx::frames::ListWindow::create<frmTeamVsConferences>());
    w->show();
    // Lets the window finish its layout before any row's position is examined.
    QApplication::processEvents();
    const int rows = w->lsvMain->listItems().count();
    ASSERT_GE(rows, 14);
    // Items count from one, so this is the last row; the rows in the loop below count from zero,
    // and the message adds one to match.
    EXPECT_EQ(w->lsvMain->listItems().item(rows).text(), QStringLiteral("TOTALS"));
    for (int row = 0; row < rows; ++row)
        EXPECT_TRUE(vtx::test::rowShownWhole(w->lsvMain, row)) << "row " << row + 1;
}

TEST_F(VsConferencesTest, AConferenceAgainstEveryOtherWithoutItself)
{
    // The Big East is 41 here, while the queries on collapsed conferences above know it as 40; the
    // two numberings must not be mixed.
    g_CurrentConferenceID = 41;
    std::unique_ptr<frmConferenceVsConferences> w(vtx::frames::ListWindow::create<frmConferenceVsConferences>());
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Big East Conference vs. Division I FBS Conferences"));
    const QStringList names = vtx::test::columnTexts(w->lsvMain, 0);
    EXPECT_FALSE(names.contains(QStringLiteral("Big East")));
    EXPECT_TRUE(names.contains(QStringLiteral("SEC")));
    // Every other conference has a row, even one with no games against this one, a case the loop
    // below allows for.
    EXPECT_EQ(names.size(), 11);
    // Each list holds one column from top to bottom, so the same index in all of them and in the
    // names means the same row.
    const QStringList games = vtx::test::columnTexts(w->lsvMain, 1), pct = vtx::test::columnTexts(w->lsvMain, 5),
                      years = vtx::test::columnTexts(w->lsvMain, 6), results = vtx::test::columnTexts(w->lsvMain, 7),
                      texts = vtx::test::columnTexts(w->lsvMain, 8);
    for (int i = 0; i < names.size(); ++i) {
        const int w1 = number(vtx::test::columnTexts(w->lsvMain, 2).at(i));
        const int l1 = number(vtx::test::columnTexts(w->lsvMain, 3).at(i));
        const int t1 = number(vtx::test::columnTexts(w->lsvMain, 4).at(i));
        EXPECT_EQ(number(games.at(i)), w1 + l1 + t1);
        // Worked out again from the row's own wins, losses and ties, so the percentage must agree
        // with the numbers beside it. A row without games gives .000.
        EXPECT_EQ(pct.at(i), formatPercentage(winPercentage(w1, l1, t1)));
        if (number(games.at(i)) == 0) {
            EXPECT_TRUE(years.at(i).isEmpty());
            EXPECT_TRUE(results.at(i).isEmpty()) << "no result left over from the row above";
        } else {
            EXPECT_TRUE(results.at(i) == QLatin1String("W") || results.at(i) == QLatin1String("L") ||
                        results.at(i) == QLatin1String("T"));
            // The comma is followed by two spaces, and the check depends on both.
            EXPECT_TRUE(texts.at(i).contains(QLatin1String(",  "))) << texts.at(i).toStdString();
        }
    }
    // A fixed table: a header click changes nothing.
    const QStringList before = names;
    vtx::test::clickColumnHeader(w->lsvMain, 2);
    // The names are compared in order, so a sort by the clicked column would show up as a changed
    // sequence.
    EXPECT_EQ(vtx::test::columnTexts(w->lsvMain, 0), before);
}

} // namespace
