// A team's series with one opponent on the sample datafiles: earlier seasons and this season listed,
// the series summed up, the opening pair used once, both lists sorted alike, and the text rules of sites,
// notes and summaries.

#include "matchups/HistoricSeries.h"
#include "matchups/frmHistoricMatchups.h"

#include "core/Datafiles.h"
#include "core/globals.h"
#include "frames/ListWindow.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

using namespace vtx::core;
using vtx::matchups::frmHistoricMatchups;
using vtx::matchups::SeriesSummary;
using vtx::test::columnTexts;

namespace {

// Wins, losses, ties and points of a team against an opponent, counted straight from a results table.
struct Counted {
    // ours and theirs are sums of points over the counted games, not single scores; all five start
    // at 0, so a pair without any row counts as an empty series.
    int wins = 0, losses = 0, ties = 0, ours = 0, theirs = 0;
};

// Runs sql with the team bound as ?1 and the opponent as ?2. Its first two columns must be the
// team's score and then the opponent's: a row of 12 and 26 adds one loss, 12 to ours and 26 to
// theirs.
Counted count(sqlite3 *db, const char *sql, const QString &team, const QString &opponent)
{
    Counted c;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text. It is needed because the byte
    // array from toUtf8() is gone at the end of this statement, before the first step.
    sqlite3_bind_text(st, 1, team.toUtf8().constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, opponent.toUtf8().constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int a = sqlite3_column_int(st, 0), b = sqlite3_column_int(st, 1);
        // Each comparison adds 0 or 1, and exactly one of the three holds for a row, so wins,
        // losses and ties together are the number of games read.
        c.wins += a > b;
        c.losses += a < b;
        c.ties += a == b;
        c.ours += a;
        c.theirs += b;
    }
    sqlite3_finalize(st);
    return c;
}

// Earlier seasons only; rows without a game number are not counted as games.
Counted historyOf(const QString &team, const QString &opponent)
{
    return count(g_HistoricDatafile.handle(),
                 "SELECT \"Team Score\", \"Opponent Score\" FROM \"Historic Results\" WHERE \"Team\" = ?1 AND "
                 "\"Opponent\" = ?2 AND \"Game Number\" IS NOT NULL",
                 team, opponent);
}

// Games without a score are left out in the SQL. sqlite3_column_int reads a null as 0, so an
// unplayed game with both scores null would otherwise count as a 0-0 tie.
Counted thisSeasonOf(const QString &team, const QString &opponent)
{
    return count(g_WeeklyDatafile.handle(),
                 "SELECT \"we\", \"they\" FROM \"Schedule & Results\" WHERE \"Team\" = ?1 AND \"Opponent\" = ?2 "
                 "AND \"we\" IS NOT NULL",
                 team, opponent);
}

class HistoricMatchupsTest : public vtx::test::EasternUserTest {
protected:
    // A fatal failure in the base set-up returns here before the globals are touched.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        g_ShowMyTimes = 0;
        // Expected texts such as "2007 " and "[1 game in 2007]" rest on this season.
        g_SeasonYear = 2007;
        g_CurrentTeamID = 0;
    }

    // The pair must be in the global before the window is created, because the window takes it up
    // and empties it while opening. The fields are parted by '|' with the opponent first:
    // "Navy|Army||" opens Army's series against Navy. The caller owns the window.
    std::unique_ptr<frmHistoricMatchups> open(const QString &pair)
    {
        g_HistoricMatchupPair = pair;
        return std::unique_ptr<frmHistoricMatchups>(vtx::frames::ListWindow::create<frmHistoricMatchups>());
    }
};

TEST_F(HistoricMatchupsTest, PairFromTheMatchupWindowListsBothSeasonsAndSumsTheSeries)
{
    auto w = open(QStringLiteral("Georgia Tech|Mississippi State||"));
    EXPECT_TRUE(g_HistoricMatchupPair.isEmpty()) << "the pair is used once";
    EXPECT_EQ(w->cboTeam[0]->currentText(), "Mississippi State");
    EXPECT_EQ(w->cboTeam[1]->currentText(), "Georgia Tech");
    EXPECT_EQ(w->windowTitle(), "Historic Matchups for Mississippi State");

    // This season: the loss at Georgia Tech, whose box score is kept under the winner.
    ASSERT_EQ(w->lsvMain[0]->listItems().count(), 1);
    // List items count from 1, so this is the only row; subItem(1) is the column after the row's
    // own text.
    const vtx::platform::ListItem game = w->lsvMain[0]->listItems().item(1);
    EXPECT_EQ(game.text(), "2007 ");
    EXPECT_EQ(game.subItem(1), "Lost");
    EXPECT_EQ(game.subItem(2) + "-" + game.subItem(3), "12-26");
    EXPECT_EQ(game.subItem(5), "@ Georgia Tech  [August 31]");
    EXPECT_EQ(game.subItem(6), "");
    // Only the first two '|' fields of the tag are compared, winner before loser; whatever follows
    // them is left out.
    EXPECT_EQ(game.listSubItems().item(4).tag().section('|', 0, 1), "Georgia Tech|Mississippi State");
    EXPECT_FALSE(w->lsvMain[0]->isHidden());
    EXPECT_EQ(w->lblLSVLabel[0]->text(), "Earlier this year (1 game):");

    // The series record is every game of the history table and of this season.
    const Counted h = historyOf("Mississippi State", "Georgia Tech"), s = thisSeasonOf("Mississippi State", "Georgia Tech");
    // Both tables are added up here because the window's record covers them together, while its
    // second list holds the history rows alone.
    const int games = h.wins + h.losses + h.ties + s.wins + s.losses + s.ties;
    // With no earlier game found, the comparison with the second list would pass on zero rows and
    // prove nothing.
    ASSERT_GT(h.wins + h.losses + h.ties, 0);
    EXPECT_EQ(w->lsvMain[1]->listItems().count(), h.wins + h.losses + h.ties);
    const SeriesSummary sum = w->summary();
    EXPECT_EQ(sum.games(), games);
    EXPECT_EQ(w->lblAllTimeRecord->text(), QStringLiteral("%1 - %2 - %3")
                                              .arg(h.wins + s.wins)
                                              .arg(h.losses + s.losses)
                                              .arg(h.ties + s.ties));
    EXPECT_EQ(sum.teamPoints, h.ours + s.ours);
    EXPECT_EQ(sum.opponentPoints, h.theirs + s.theirs);
    EXPECT_EQ(w->lblAllTimeRecordLbl->text(),
              QStringLiteral("Mississippi State all-time vs. Georgia Tech  [%1 games since 1900]:").arg(games));
    // The division is done in double so that rounding sees the fraction: 27 points in 2 games are
    // 13.5 and show as 14, where whole-number division would have given 13.
    EXPECT_TRUE(w->lblAverageScore->text().contains(
        QStringLiteral("Mississippi State  %1").arg(qRound(double(sum.teamPoints) / games))));
    // The 2003 meeting has its site code: the site header carries the star.
    EXPECT_EQ(w->lsvMain[1]->columnHeaders().item(6).text(), "Site*");
}

TEST_F(HistoricMatchupsTest, SeriesAcross1980StarsTheSiteHeaderAndCountsTies)
{
    auto w = open(QStringLiteral("Navy|Army||"));
    const Counted h = historyOf("Army", "Navy");
    // The sample series must hold a tie, or neither the third figure of the record nor the half
    // win in the percentage would be tested.
    ASSERT_GT(h.ties, 0);
    // The history alone makes up this record, since this season's game has no score yet.
    EXPECT_EQ(w->lblAllTimeRecord->text(), QStringLiteral("%1 - %2 - %3").arg(h.wins).arg(h.losses).arg(h.ties));
    EXPECT_TRUE(w->lsvMain[0]->isHidden()) << "this season's game is not played yet";
    EXPECT_EQ(w->lsvMain[1]->columnHeaders().item(6).text(), "Site*");
    EXPECT_TRUE(w->lblFootnote->text().contains("prior to 1980")) << w->lblFootnote->text().toStdString();
    // A tie is worth half a win: 2 wins, 1 loss and 1 tie give 2.5 / 4 = 0.625.
    const double pctg = (h.wins + h.ties / 2.0) / (h.wins + h.losses + h.ties);
    // Below 1 the leading zero is dropped, so 0.625 reads "(.625)"; a full 1 keeps its digit and
    // reads "(1.000)".
    EXPECT_EQ(w->lblAllTimeRecordPctg->text(), "(" + QString::number(pctg, 'f', 3).mid(pctg < 1 ? 1 : 0) + ")");
}

TEST_F(HistoricMatchupsTest, OpponentMetOnlyThisSeasonComesFromTheWeeklyFile)
{
    auto w = open(QStringLiteral("Florida Atlantic|Boston College||"));
    // The opponent has no row in the history, so finding it in the list shows that this season's
    // opponents are offered too.
    ASSERT_EQ(w->cboTeam[1]->currentText(), "Florida Atlantic");
    EXPECT_EQ(w->lsvMain[1]->listItems().count(), 0);
    // An empty list of earlier years is disabled and its label says there are no games, whereas an
    // empty list of this season is hidden in the Army and Navy test.
    EXPECT_FALSE(w->lsvMain[1]->isEnabled());
    EXPECT_EQ(w->lblLSVLabel[1]->text(), "Previous years (No Games)");
    EXPECT_EQ(columnTexts(w->lsvMain[0], 1), QStringList{"Won"});
    // A series of one game names its year in the label instead of "since 1900".
    EXPECT_EQ(w->lblAllTimeRecordLbl->text(), "Boston College all-time vs. Florida Atlantic  [1 game in 2007]:");
    EXPECT_EQ(w->lblAllTimeRecord->text(), "1 - 0 - 0");
    EXPECT_EQ(w->lblAllTimeRecordPctg->text(), "(1.000)");
}

TEST_F(HistoricMatchupsTest, OpponentNeverMetLeavesThePlaceholderRow)
{
    auto w = open(QStringLiteral("Nowhere State|Florida State||"));
    EXPECT_EQ(w->cboTeam[0]->currentText(), "Florida State");
    // A name that is not in the opponent list leaves that list without a choice, while the team of
    // the pair is still chosen.
    EXPECT_EQ(w->cboTeam[1]->currentIndex(), -1);
    // Column 5 here is the Site column, header item 6, because columnTexts counts columns from 0
    // and the headers count from 1.
    EXPECT_EQ(columnTexts(w->lsvMain[1], 5), QStringList{"[None found...choose another opponent]"});
    EXPECT_TRUE(w->lblAllTimeRecord->text().isEmpty());
    // The pair is used up even when its opponent was not found, so it cannot turn up in the next
    // window opened.
    EXPECT_TRUE(g_HistoricMatchupPair.isEmpty());
}

TEST_F(HistoricMatchupsTest, AHeaderClickSortsBothLists)
{
    auto w = open(QStringLiteral("Georgia Tech|Mississippi State||"));
    // Only the second list is clicked; the first has to follow it.
    vtx::test::clickColumnHeader(w->lsvMain[1], 3); // the team's score
    // Equal header tags show that the click reached both lists.
    for (auto *list : w->lsvMain)
        EXPECT_EQ(list->columnHeaders().item(3).tag(), w->lsvMain[1]->columnHeaders().item(3).tag());
    QList<int> scores;
    // The scores are compared as numbers, since as texts "7" would stand above "24".
    for (const QString &s : columnTexts(w->lsvMain[1], 2))
        scores << s.toInt();
    ASSERT_GT(scores.size(), 2);
    // Read backwards the scores must never fall, which is highest first read forwards; equal
    // neighbours are allowed, so 28, 24, 24 passes.
    EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend())) << "highest first";
    EXPECT_EQ(w->lsvMain[0]->listItems().count(), 1) << "this season is listed again";
}

// ---- text rules --------------------------------------------------------------------------------------

TEST_F(HistoricMatchupsTest, BothListsShowEveryColumnAndThisSeasonsGamesWhole)
{
    // thisSeason is the number of rows expected in the first list; with 0 that list is hidden.
    const struct {
        const char *pair;
        int thisSeason;
    } cases[] = {
        {"Georgia Tech|Mississippi State||", 1},  // one game this season above a long series
        {"Florida Atlantic|Boston College||", 1}, // a series of one game
        {"Navy|Army||", 0},                       // this season's game not played yet
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pair);
        auto w = open(QString::fromLatin1(c.pair));
        w->show();
        // The widths and rows are measured below, so the layout must have run first.
        QApplication::processEvents();
        ASSERT_EQ(w->lsvMain[0]->listItems().count(), c.thisSeason);
        for (vtx::platform::ListView *list : w->lsvMain) {
            // A hidden list has no columns in view to measure, as with this season's list for Navy
            // and Army.
            if (list->isHidden())
                continue;
            EXPECT_TRUE(vtx::test::allColumnsInView(list))
                << list->objectName().toStdString() << ": columns end at " << vtx::test::columnsRightEdge(list)
                << " of " << list->viewport()->width();
        }
        // rowShownWhole counts rows from 0, unlike listItems().item(), and no row is checked when
        // this season has no game.
        for (int row = 0; row < c.thisSeason; ++row)
            EXPECT_TRUE(vtx::test::rowShownWhole(w->lsvMain[0], row));
    }
}

TEST(HistoricSeriesText, SitesOfEarlierSeasons)
{
    using vtx::matchups::earlierSiteText;
    // where is the site code and name the stadium, city or bowl; a null QVariant stands for a
    // field without a value.
    struct Case {
        int year;
        QVariant where;
        bool postseason;
        QVariant name;
        const char *expected;
    };
    // In the 1995 rows "H" gives the first school, "W" the second and "Z" the name alone. A
    // postseason game at a "Z" site loses its "@". In the 1975 rows the code is not turned into a
    // school: the name is shown, or a bare "@" when there is none.
    const Case cases[] = {
        {1995, "H", false, QVariant(), "@ Army"},
        {1995, "W", false, QVariant(), "@ Navy"},
        {1995, "W", false, "Meadowlands", "@ Navy  [Meadowlands]"},
        {1995, "Z", false, "Giants Stadium", "@ Giants Stadium"},
        {1995, "Z", true, "Sun Bowl", "Sun Bowl"},
        {1995, "H", true, "NCAA I-AA Quarterfinal", "@ Army  [NCAA I-AA Quarterfinal]"},
        {1975, "H", false, "Philadelphia", "@ Philadelphia"},
        {1975, QVariant(), true, "Rose Bowl", "Rose Bowl"},
        {1975, "H", false, QVariant(), "@"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(earlierSiteText(c.year, c.where, c.postseason, c.name, "Army", "Navy"), c.expected) << c.expected;
}

TEST(HistoricSeriesText, ThisSeasonsSitesAndNotes)
{
    using vtx::matchups::gameNotes;
    using vtx::matchups::thisSeasonSiteText;
    // "H" names the first school after "@"; "N" shows the given site without "@". The date follows
    // in brackets either way.
    EXPECT_EQ(thisSeasonSiteText("H", QVariant(), "Army", "Navy", "October 6"), "@ Army  [October 6]");
    EXPECT_EQ(thisSeasonSiteText("N", "Philadelphia", "Army", "Navy", "December 1"), "Philadelphia  [December 1]");
    // The arguments are the team's score, the opponent's score and the overtimes. Notes are joined
    // by a semicolon and two spaces; 0 or null overtimes add none, and a plain 24-21 result leaves
    // only "1 OT".
    EXPECT_EQ(gameNotes(0, 0, 0), "Tie;  Mutual shutout");
    EXPECT_EQ(gameNotes(7, 0, 2), "Shut them out;  2 OT");
    EXPECT_EQ(gameNotes(0, 3, QVariant()), "Were shutout");
    EXPECT_EQ(gameNotes(24, 21, 1), "1 OT");
}

TEST(HistoricSeriesText, SummaryOfOneGameAndOfNone)
{
    SeriesSummary one;
    // One loss by 10 to 24: 0 wins in 1 game give ".000", and the average puts the higher side
    // first, so Navy's 24 stands before Army's 10.
    one.add(10, 24);
    EXPECT_EQ(one.recordLabel("Army", "Navy", 1999), "Army all-time vs. Navy  [1 game in 1999]:");
    EXPECT_EQ(one.percentageText(), "(.000)");
    EXPECT_TRUE(one.belowHalf());
    EXPECT_EQ(one.averageText("Army", "Navy"), "Navy  24,  Army  10");
    EXPECT_TRUE(one.teamAverageLower());

    // No game: no division by zero games, an empty summary.
    const SeriesSummary none;
    EXPECT_EQ(none.recordText(), "0 - 0 - 0");
    // Without games the label drops its bracket, whatever year is passed.
    EXPECT_EQ(none.recordLabel("Army", "Navy", 0), "Army all-time vs. Navy:");
    EXPECT_TRUE(none.percentageText().isEmpty());
    EXPECT_TRUE(none.averageText("Army", "Navy").isEmpty());
    // No games is not a losing record, so the mark for one stays off.
    EXPECT_FALSE(none.belowHalf());
}

} // namespace
