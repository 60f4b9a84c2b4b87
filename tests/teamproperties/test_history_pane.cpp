// The History tab over the sample history: a season's games, records and final polls against the
// standings of the other datafile, a season without a team, the winning-percentage chart against the
// season records, the history buttons against the rows behind them, the bowl link and the cell texts.

#include "teamproperties/HistoryCells.h"
#include "teamproperties/HistoryPane.h"
#include "teamproperties/RegisterWindows.h"
#include "teamproperties/frmTeamProperties.h"

#include "core/Datafiles.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/Chart.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/ChartReading.h"
#include "support/TeamPropertiesTest.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::platform::ListItem;
using vtx::teamproperties::frmTeamProperties;
using vtx::teamproperties::HistoryCell;
using vtx::teamproperties::HistoryPane;
namespace tp = vtx::teamproperties;

namespace {

using vtx::test::kWestVirginia;
// The window is opened by ID, while the historic tables are searched by name, so a test that uses
// both must pair them correctly, such as 193 with "Duke".
constexpr int kDuke = 193;
constexpr int kTexas = 703;

// A test calls open() for a team and showYear() for a season, and reads the pane's controls.
// Windows that the pane opens can be replaced with standIn(), and sql() and rows() fetch the
// expected figures straight from the datafiles.
class HistoryPaneTest : public vtx::test::TeamPropertiesTest<> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TeamPropertiesTest::SetUp());
        g_ShowTeamRankings = 0;
        g_HomeGamesInUpperCase = 1;
        vtx::platform::closeModalsAtOnce();
    }
    void TearDown() override
    {
        window.reset();
        // The registry is shared by the whole program. A recorder left in it would refer to a list
        // that was local to a finished test.
        for (const QString &name : stand_ins)
            unregisterWindow(name);
        TeamPropertiesTest::TearDown();
    }

    // Can be called repeatedly in one test, as the previous window is closed first. The caller has
    // to check the result for null before using it.
    HistoryPane *open(int team)
    {
        window.reset();
        HistoryPane *pane = openTab<HistoryPane>(5, team);
        window->TabsReady = 1;
        return pane;
    }
    // Setting the text is enough to load the season, without a key press. Callers wrap this in
    // ASSERT_NO_FATAL_FAILURE, since the ASSERT inside leaves only this helper.
    void showYear(HistoryPane *pane, int year)
    {
        pane->frame()->txtYear->setText(QString::number(year));
        ASSERT_EQ(pane->shownYear(), year);
    }
    // A window that records what it was opened with, in place of the real one.
    void standIn(const QString &name, std::function<void()> record)
    {
        stand_ins << name;
        // The recorder is copied into the factory, because the parameter is gone by the time the
        // window is opened. It runs before the dialog is made and so sees the globals as the pane
        // has set them for the new window.
        registerWindow(name, [record] {
            record();
            return static_cast<QWidget *>(new QDialog);
        });
    }
    static vtx::platform::db::Recordset sql(const vtx::platform::db::Database &db, const QString &text,
                                            const QVariantList &params)
    {
        return db.openSql(text, params);
    }
    // Counts by stepping through the rows, so the query may select any column, and no rows give 0.
    static int rows(const vtx::platform::db::Database &db, const QString &text, const QVariantList &params)
    {
        vtx::platform::db::Recordset rs = db.openSql(text, params);
        int n = 0;
        for (; !rs.eof(); rs.moveNext())
            ++n;
        return n;
    }

    QStringList stand_ins;
};

} // namespace

TEST_F(HistoryPaneTest, TheNewestSeasonMatchesTheTeamsStandingsAndResults)
{
    HistoryPane *pane = open(kWestVirginia);
    ASSERT_TRUE(pane);
    // The newest season is the previous one, 2006, and not the running season 2007 that the
    // fixture sets.
    EXPECT_EQ(pane->shownYear(), 2006);
    EXPECT_EQ(pane->firstYear(), 1891);

    // Every game of the season, regular season and bowls apart, with the record of the standings.
    const int regular = rows(g_HistoricDatafile,
                             QStringLiteral("SELECT 1 FROM \"Historic Results\" WHERE \"Team\" = ? AND \"year\" = ? "
                                            "AND \"Postseason\" = 0"),
                             {QStringLiteral("West Virginia"), 2006});
    // The count comes from the historic datafile and the record below from the weekly one, so the
    // two sources are checked against each other through the pane.
    EXPECT_EQ(pane->lsvResults[0]->listItems().count(), regular);
    EXPECT_EQ(pane->lsvResults[1]->listItems().count(), 1);
    vtx::platform::db::Recordset standing = sql(
        g_WeeklyDatafile,
        QStringLiteral("SELECT \"OW\", \"OL\", \"ot\" FROM \"Historic Standings\" WHERE \"Team\" = ? AND \"year\" = ?"),
        {QStringLiteral("West Virginia"), 2006});
    ASSERT_FALSE(standing.eof());
    // The record is put together as wins, losses and ties from three columns of the standings.
    EXPECT_EQ(pane->lblRecord[0]->text(), QStringLiteral("%1 - %2 - %3")
                                              .arg(standing.value(QStringLiteral("OW")).toInt())
                                              .arg(standing.value(QStringLiteral("OL")).toInt())
                                              .arg(standing.value(QStringLiteral("ot")).toInt()));

    // The first game: at Central Arkansas, a school outside Division I-A, won by 41 without a line.
    const ListItem first = pane->lsvResults[0]->listItems().item(1);
    // List items count from 1, and so do the columns, whose first is the item's own text. The
    // header of subItem(1) is therefore column 2, and that of subItem(4) is column 5.
    EXPECT_EQ(first.subItem(1), QStringLiteral("S   2"));
    EXPECT_EQ(first.subItem(3), QStringLiteral("Central Arkansas"));
    EXPECT_EQ(first.subItem(4), QStringLiteral("W"));
    EXPECT_EQ(first.listSubItems().item(4).toolTipText(), QStringLiteral("Won by 41"));
    EXPECT_EQ(first.listSubItems().item(8).toolTipText(), QStringLiteral("No Line"));
    // The column of the team's own points is headed with its abbreviation.
    EXPECT_EQ(pane->lsvResults[0]->columnHeaders().item(6).text(), QStringLiteral("WVU"));
    EXPECT_EQ(pane->fraRecords->title(), QStringLiteral("Records"));
    EXPECT_EQ(pane->lblSeason[1]->text(), QStringLiteral("Birmingham Bowl:"));
    EXPECT_TRUE(pane->lsvResults[1]->isEnabled());
    EXPECT_TRUE(pane->cmdYearSummary->isEnabled());
    // The year is also kept in a global, which has to follow the season on display.
    EXPECT_EQ(g_YearThatWasYear, 2006);

    // A column click sorts both lists the same way: by result, wins first.
    const vtx::platform::ColumnHeader result = pane->lsvResults[0]->columnHeaders().item(5);
    // Only the first list's signal is sent. The second list must take over the same sorting, which
    // the tag of its own header shows at the end.
    emit pane->lsvResults[0]->columnClick(result);
    EXPECT_EQ(pane->lsvResults[0]->listItems().item(1).subItem(4), QStringLiteral("W"));
    // As items count from 1, the number of games is also the index of the last row. A loss there
    // and a win in the first row show that the whole list was sorted.
    EXPECT_EQ(pane->lsvResults[0]->listItems().item(regular).subItem(4), QStringLiteral("L"));
    EXPECT_EQ(pane->lsvResults[1]->columnHeaders().item(5).tag(), result.tag());
}

TEST_F(HistoryPaneTest, ASeasonWithoutATeamShowsItsHiatusAndNoRecord)
{
    HistoryPane *pane = open(kDuke);
    ASSERT_TRUE(pane);
    ASSERT_NO_FATAL_FAILURE(showYear(pane, 1917));
    ASSERT_EQ(pane->lsvResults[0]->listItems().count(), 1);
    // The season still has one row in the list, a placeholder that gives the reason in the
    // opponent's column. It must not be counted as a game.
    EXPECT_EQ(pane->lsvResults[0]->listItems().item(1).subItem(3), QStringLiteral("[No Team in 1917]"));
    EXPECT_EQ(pane->lblRecord[0]->text(), QStringLiteral("-    -   "));
    EXPECT_EQ(pane->lblPctg[0]->text(), QStringLiteral("(NA)"));
    EXPECT_EQ(pane->lblPFPG->text(), QStringLiteral("--"));
    EXPECT_FALSE(pane->lblCoach->isEnabled());
    EXPECT_EQ(pane->lblYearConferenceName->text(), QStringLiteral("\nConference:  NA"));

    // The next season with games fills again.
    ASSERT_NO_FATAL_FAILURE(showYear(pane, 1925));
    // More than one row is asked for, because the placeholder alone would also give a count of 1.
    EXPECT_GT(pane->lsvResults[0]->listItems().count(), 1);
    EXPECT_TRUE(pane->lblCoach->isEnabled());
    EXPECT_NE(pane->lblRecord[0]->text(), QStringLiteral("-    -   "));
}

TEST_F(HistoryPaneTest, AYearOutsideTheTeamsSeasonsIsRefusedAndSetToTheNearestEnd)
{
    HistoryPane *pane = open(kWestVirginia);
    ASSERT_TRUE(pane);
    vtx::platform::MessageBox::clearShownMessages();
    // The text is set directly, since showYear() expects the pane to end on the year it was given,
    // and here it ends on another.
    pane->frame()->txtYear->setText(QStringLiteral("1890"));
    // Exactly one message: putting the year right must not raise a second one.
    ASSERT_EQ(vtx::platform::MessageBox::shownMessages().size(), 1);
    EXPECT_TRUE(vtx::platform::MessageBox::shownMessages().front().text.startsWith(
        QStringLiteral("Year must be between 1891 and 2006, inclusive.")));
    // 1890 lies before the first season, so the nearest end is 1891.
    EXPECT_EQ(pane->shownYear(), 1891);
}

TEST_F(HistoryPaneTest, TheChartHasOneBarPerSeasonAtItsWinningPercentage)
{
    HistoryPane *pane = open(kDuke);
    ASSERT_TRUE(pane);
    vtx::platform::Chart *chart = pane->cfxChart;
    // Every season from the first one, a season without a team at 0.
    ASSERT_EQ(chart->pointCount(), 2006 - pane->firstYear() + 1);
    vtx::platform::db::Recordset rs = sql(
        g_WeeklyDatafile, QStringLiteral("SELECT \"year\", \"O%\" FROM \"Historic Standings\" WHERE \"Team\" = ?"),
        {QStringLiteral("Duke")});
    int seasons = 0;
    for (; !rs.eof(); rs.moveNext(), ++seasons) {
        // A point's index is its distance from the first season, so the first year is point 0 and
        // 2006 is the last point.
        const int point = rs.value(QStringLiteral("year")).toInt() - pane->firstYear();
        EXPECT_EQ(chart->label(point), rs.value(QStringLiteral("year")).toString());
        // The percentages are floating-point values, so they are compared with a small tolerance.
        EXPECT_NEAR(chart->value(0, point), rs.value(QStringLiteral("O%")).toDouble(), 1e-4) << point;
    }
    // The standings have fewer rows than the chart has points. So there are seasons without a row,
    // and the bar of 0 below is really put to the test.
    EXPECT_LT(seasons, chart->pointCount());
    EXPECT_EQ(chart->value(0, 1917 - pane->firstYear()), 0.0);
    // Labels from the first year divisible by 5.
    EXPECT_EQ(chart->label(chart->labelStart()).toInt() % 5, 0);
    // With a first label divisible by 5 and a step that is a multiple of 5, each label falls on
    // such a year.
    EXPECT_EQ(chart->labelStep() % 5, 0);
    // Every year and value label it shows is whole, at the pane's size.
    EXPECT_EQ(vtx::test::axisLabelFaults(chart), std::string()) << chart->width() << 'x' << chart->height();
    EXPECT_EQ(chart->axisLabels().pointStep % 5, 0);

    // The shown season's bar is marked; a double-click on a bar shows its season.
    const int newest = 2006 - pane->firstYear();
    // The mark is found by comparing a bar with its neighbour, so the test does not depend on a
    // particular colour.
    EXPECT_NE(chart->pointColor(0, newest), chart->pointColor(0, newest - 1));
    // The signal is sent by hand, as a double-click on the bar would do, with the series first and
    // then the point.
    emit chart->pointDoubleClicked(0, 1950 - pane->firstYear());
    EXPECT_EQ(pane->shownYear(), 1950);
    EXPECT_EQ(pane->frame()->txtYear->text(), QStringLiteral("1950"));
    // The mark has to move and not spread: the newest bar is plain again and the one for 1950
    // stands out.
    EXPECT_EQ(chart->pointColor(0, newest), chart->pointColor(0, newest - 1));
    EXPECT_NE(chart->pointColor(0, 1950 - pane->firstYear()), chart->pointColor(0, newest));
    // Changing the season from the chart also writes the year box, and the flag that open() set
    // must come out of this unchanged.
    EXPECT_EQ(window->TabsReady, 1);
}

TEST_F(HistoryPaneTest, TheHistoryButtonsAreEnabledExactlyWhenTheirWindowsHaveRows)
{
    const QString schools = QStringLiteral("\"School 1\", \"School 2\", \"School 3\"");
    // The index is that of the toolbar and its label, and the flag chooses the datafile in which
    // the query is run.
    struct Button {
        int index;
        bool historic;
        QString sql;
    };
    // Each query states which rows make a button useful, with the team's name as its one value.
    // Button 3 has no query, because it has to be enabled for each team here. The numbered ?1 lets
    // that one value serve both halves of the UNION.
    const std::vector<Button> buttons = {
        {0, false, QStringLiteral("SELECT 1 FROM \"National Champions\" WHERE ? IN (\"School 1\", \"School 2\")")},
        {1, false, QStringLiteral("SELECT 1 FROM \"Historic Polls\" WHERE \"Team\" = ? AND \"Final\" <> 0")},
        {2, false, QStringLiteral("SELECT 1 FROM \"Bowl Games\" WHERE ? IN (\"winner\", \"loser\")")},
        {4, false,
         QStringLiteral("SELECT 1 FROM \"College Football Hall of Fame\" WHERE ?1 IN (\"School 1\", \"School 2\", "
                        "\"School 3\", \"School 4\", \"School 5\", \"School 6\", \"School 7\", \"School 8\") "
                        "UNION ALL SELECT 1 FROM \"Pro Football Hall of Fame\" WHERE ?1 IN (") + schools + ")"},
        {6, false, QStringLiteral("SELECT 1 FROM \"Consensus All-Americans\" WHERE \"Team\" = ?")},
        {7, false, QStringLiteral("SELECT 1 FROM \"Academic All-Americans\" WHERE \"Team\" = ?")},
        {8, true, QStringLiteral("SELECT 1 FROM \"NFL Draft\" WHERE \"School\" = ?")},
        {9, false,
         QStringLiteral("SELECT 1 FROM \"Coaches\" c JOIN \"Team Lookup\" t ON t.\"ID\" = c.\"ID\" WHERE "
                        "c.\"Alma Mater\" = ? AND t.\"Conference ID\" BETWEEN 10 AND 200")},
    };
    // Collects which states each button has been expected in over the teams; a set of size 2 means
    // that it was both on and off.
    std::map<int, std::set<bool>> seen;
    for (const auto &[team, name] : std::vector<std::pair<int, QString>>{{kWestVirginia, QStringLiteral("West Virginia")},
                                                                         {kDuke, QStringLiteral("Duke")},
                                                                         {kTexas, QStringLiteral("Texas")},
                                                                         {9, QStringLiteral("UAB")},
                                                                         {651, QStringLiteral("South Florida")}}) {
        HistoryPane *pane = open(team);
        ASSERT_TRUE(pane);
        for (const Button &b : buttons) {
            // The state must match in both directions: a button without rows has to be disabled,
            // and one with rows enabled. The label beside it follows.
            const bool expected = rows(b.historic ? g_HistoricDatafile : g_WeeklyDatafile, b.sql, {name}) > 0;
            EXPECT_EQ(pane->tbrMisc[size_t(b.index)]->buttons().item(1).enabled(), expected)
                << qPrintable(name) << " button " << b.index;
            EXPECT_EQ(pane->lblMisc[size_t(b.index)]->isEnabled(), expected);
            seen[b.index].insert(expected);
        }
        EXPECT_TRUE(pane->tbrMisc[3]->buttons().item(1).enabled());
    }
    // The sample tells some of the buttons apart.
    int mixed = 0;
    // If the expected state were the same for all teams, a pane that ignored the datafile could
    // pass. At least one button must therefore have been seen both ways.
    for (const auto &[index, states] : seen)
        mixed += states.size() == 2 ? 1 : 0;
    EXPECT_GT(mixed, 0);
}

// The buttons' tips name the team as the datafile has it, on one line.
TEST_F(HistoryPaneTest, TheButtonsTipsNameTheTeamAsTyped)
{
    // An "&" is neither dropped nor doubled as a menu mnemonic would need, tags stay visible text,
    // and the line break becomes a blank. The blank at the end of each tip makes sure that the
    // name stops there.
    const struct {
        const char *name;
        const char *tip;
    } cases[] = {
        {"Austin A&M", "View Austin A&M "},
        {"Austin A&&M", "View Austin A&&M "},
        {"<b>Austin</b>\nTech", "View <b>Austin</b> Tech "},
    };
    for (const auto &c : cases) {
        // The name is changed before the window is opened, and each round overwrites the one
        // before.
        g_WeeklyDatafile.execute(
            QStringLiteral("UPDATE \"Team Lookup\" SET \"Varsitex Full Name\" = ? WHERE \"ID\" = ?"),
            {QString::fromUtf8(c.name), kTexas});
        HistoryPane *pane = open(kTexas);
        ASSERT_TRUE(pane);
        const QString tip = pane->tbrMisc[0]->buttons().item(1).action()->toolTip();
        EXPECT_TRUE(tip.startsWith(QString::fromUtf8(c.tip))) << c.name << ": " << qPrintable(tip);
    }
}

TEST_F(HistoryPaneTest, TheButtonsOpenTheirWindowsForTheTeam)
{
    QStringList opened;
    for (const char *name : {"frmTeamBowls", "frmAllAmericans", "frmTeamCoaches"})
        standIn(QLatin1String(name), [&opened, name] {
            // The pane hands over the team and the type in globals, so they are noted at the
            // moment of opening. A later click could already have changed them.
            opened << QLatin1String(name) + QLatin1Char(' ') + g_FilterTeamName + QLatin1Char(' ') +
                          QString::number(g_AllAmericansType);
        });
    HistoryPane *pane = open(kTexas);
    ASSERT_TRUE(pane);
    // The order matters for the last figure. Button 2 is recorded with type 0 and button 7 with
    // type 1, and button 3 leaves the type alone, so the 1 is still there for the coaches.
    pane->tbrMisc_ButtonClick(2);
    pane->tbrMisc_ButtonClick(7);
    pane->tbrMisc_ButtonClick(3);
    EXPECT_EQ(opened, QStringList({QStringLiteral("frmTeamBowls Texas 0"), QStringLiteral("frmAllAmericans Texas 1"),
                                   QStringLiteral("frmTeamCoaches Texas 1")}));
}

TEST_F(HistoryPaneTest, TheBowlLinkOpensTheBowlsWindowInItsCurrentOrDefunctMode)
{
    QList<std::pair<int, int>> opened;
    // Both globals are copied when the window opens, so the second click does not alter the first
    // entry.
    standIn(QStringLiteral("frmBowls"), [&opened] { opened << std::make_pair(g_SelectedBowlID, g_BowlsDefunctMode); });
    HistoryPane *pane = open(kTexas);
    ASSERT_TRUE(pane);
    ASSERT_NO_FATAL_FAILURE(showYear(pane, 1963));
    ASSERT_EQ(pane->lsvResults[1]->listItems().count(), 1);
    // The underline shows that the label acts as a link for this season. The click is then made by
    // calling its handler.
    EXPECT_TRUE(pane->lblSeason[1]->font().underline());
    pane->lblSeason_Click();
    ASSERT_NO_FATAL_FAILURE(showYear(pane, 1964));
    pane->lblSeason_Click();
    // The mode is 1 for a defunct bowl and 0 for a current one, never -1.
    EXPECT_EQ(opened, (QList<std::pair<int, int>>{{101, 1}, {18, 0}}));
}

// A season without a bowl shows "Bowl or NCAA Playoffs:" greyed as any disabled label is, also after a
// season whose bowl label was a link in the link colour.
TEST_F(HistoryPaneTest, WithoutABowlTheBowlLabelIsDrawnDisabled)
{
    HistoryPane *pane = open(kTexas);
    ASSERT_TRUE(pane);
    window->show();
    ASSERT_NO_FATAL_FAILURE(showYear(pane, 1963));
    ASSERT_TRUE(pane->lblSeason[1]->font().underline());
    int year = 1964;
    for (; year < 1990; ++year) {
        ASSERT_NO_FATAL_FAILURE(showYear(pane, year));
        // No bowl alone is not enough: a season without a team also has an empty bowl list, and
        // its one placeholder row is excluded by asking for more than one game.
        if (pane->lsvResults[1]->listItems().count() == 0 && pane->lsvResults[0]->listItems().count() > 1)
            break;
    }
    // If the search reaches 1990, no fitting season was found and the checks below would look at
    // the wrong one.
    ASSERT_LT(year, 1990) << "a Texas season without a bowl";
    QLabel *bowl = pane->lblSeason[1];
    EXPECT_EQ(bowl->text(), QStringLiteral("&Bowl or NCAA Playoffs:"));
    EXPECT_FALSE(bowl->isEnabled());
    // A second label with the same parent inherits the same style and palette, and is disabled in
    // the ordinary way. It must match in format, font, alignment and size to be comparable. The
    // buddy matters as well, since with one the "&" in the text is drawn as a mnemonic. Being
    // destroyed before the window, it takes itself off its parent.
    QLabel disabled(bowl->text(), bowl->parentWidget());
    disabled.setTextFormat(bowl->textFormat());
    disabled.setFont(bowl->font());
    disabled.setAlignment(bowl->alignment());
    disabled.setBuddy(bowl->buddy());
    disabled.resize(bowl->size());
    disabled.setEnabled(false);
    // The images are compared pixel by pixel, so a leftover link colour shows up even though
    // isEnabled() is already false.
    EXPECT_EQ(bowl->grab().toImage(), disabled.grab().toImage()) << "drawn in the disabled colour";
}

TEST(HistoryCells, ResultsLinesAndOverUnders)
{
    int outcome = 0;
    // With the scores level the fourth argument decides: 195 makes the game a win and 196 a loss,
    // and a null value leaves it a tie. The outcome comes back as 1 or -1 to match the letter.
    HistoryCell c = tp::resultCell(24, 24, 0, 195, &outcome);
    EXPECT_EQ(c.text, QStringLiteral("W"));
    EXPECT_EQ(outcome, 1);
    c = tp::resultCell(24, 24, QVariant(), 196, &outcome);
    EXPECT_EQ(c.text, QStringLiteral("L"));
    EXPECT_EQ(outcome, -1);
    c = tp::resultCell(17, 17, QVariant(), QVariant(), &outcome);
    EXPECT_EQ(c.text, QStringLiteral("T"));
    EXPECT_EQ(c.toolTip, QStringLiteral("Tied by 0"));
    // The outcome pointer may be left out. The margin is 27 - 24 = 3, and two overtimes give "2ot"
    // in the cell and "Double Overtime" in the tip.
    c = tp::resultCell(27, 24, 2, QVariant());
    EXPECT_EQ(c.text, QStringLiteral("W (2ot)"));
    EXPECT_EQ(c.toolTip, QStringLiteral("Won by 3 in Double Overtime"));

    struct LineCase {
        QVariant line;
        int us, them, year;
        QString text, tip;
        bool bold;
        HistoryCell::Colour colour;
    };
    using Co = HistoryCell::Colour;
    // The line is added to the margin, and the team covers only if the sum is above 0. At -7,
    // 31-21 gives 10 - 7 = 3 and covers, while 28-21 gives exactly 0 and does not. At +3.5, 20-23
    // gives 0.5 and covers. Bold stands for covered, and the colour tells favorite from underdog.
    // A missing line reads "NL" in 2000 but stays blank in 1980.
    const LineCase lines[] = {
        {-7, 31, 21, 2000, "-7", "Favorite by 7 Points  (COVERED)", true, Co::Green},
        {-7, 28, 21, 2000, "-7", "Favorite by 7 Points  (DID NOT COVER)", false, Co::Green},
        {3.5, 20, 23, 2000, "+3\u00BD", "Underdog by 3\u00BD Points  (COVERED)", true, Co::Red},
        {0, 10, 20, 2000, "Even", "Toss Up", false, Co::Plain},
        {QVariant(), 10, 20, 2000, "NL", "No Line", false, Co::Plain},
        {QVariant(), 10, 20, 1980, " ", "", false, Co::Plain},
    };
    for (const LineCase &l : lines) {
        const HistoryCell cell = tp::lineCell(l.line, l.us, l.them, l.year);
        EXPECT_EQ(cell.text, l.text) << l.line.toString().toStdString();
        EXPECT_EQ(cell.toolTip, l.tip);
        EXPECT_EQ(cell.bold, l.bold);
        EXPECT_EQ(cell.colour, l.colour);
    }
    // 30 + 20 is exactly the 50 of the line, a case of its own with its own colour and tip.
    c = tp::overUnderCell(50, 30, 20, 2006);
    EXPECT_TRUE(c.bold);
    EXPECT_EQ(c.colour, Co::Link);
    EXPECT_EQ(c.toolTip, QStringLiteral("Total Score HIT THE NUMBER Exactly"));
    // A total of 50 is over 44.5 and so bold, and under 55.5 and so plain.
    EXPECT_TRUE(tp::overUnderCell(44.5, 30, 20, 2006).bold);
    EXPECT_FALSE(tp::overUnderCell(55.5, 30, 20, 2006).bold);
    // As with the line, a missing figure is named only for later seasons: 2006 gives "NOU" and
    // 2003 a blank.
    EXPECT_EQ(tp::overUnderCell(QVariant(), 30, 20, 2006).text, QStringLiteral("NOU"));
    EXPECT_EQ(tp::overUnderCell(QVariant(), 30, 20, 2003).text, QStringLiteral(" "));
}

TEST(HistoryCells, DatesEmptySeasonsAndCoaches)
{
    // A one-digit day gets three blanks and a two-digit day one, so a missing digit is made up by
    // two blanks.
    EXPECT_EQ(tp::compactDate(QDate(2006, 9, 5)), QStringLiteral("S   5"));
    EXPECT_EQ(tp::compactDate(QDate(2006, 10, 12)), QStringLiteral("O 12"));
    // The war note depends on team and year together: team 8 has it for 1917 and 1943 but not for
    // 1900, and team 193 does not have it for 1918. An empty opponent means that nothing is
    // stored, which gets a text of its own.
    const std::tuple<const char *, int, int, const char *> seasons[] = {
        {"[No Team]", 8, 1943, "[No Team in 1943 - WW II Hiatus]"},
        {"[No Team]", 193, 1918, "[No Team in 1918]"},
        {"[No Team]", 8, 1917, "[No Team in 1917 - WW I Hiatus]"},
        {"[No Team]", 8, 1900, "[No Team in 1900]"},
        {"[No Records]", 8, 1890, "[No Records Kept for 1890]"},
        {"", 8, 1890, "[1890 Schedule & Results NA]"},
    };
    for (const auto &[opponent, team, year, expected] : seasons)
        EXPECT_EQ(tp::emptySeasonText(QLatin1String(opponent), team, year), QLatin1String(expected));

    // Each entry is first name, middle name, last name and a note on the games. Without a note
    // there is a single coach and no number after the name.
    auto lines = tp::coachLines({{"Bo", "", "Smith", ""}});
    EXPECT_EQ(lines.caption, QStringLiteral("Coach"));
    EXPECT_EQ(lines.lines, QStringList{QStringLiteral("Bo Smith")});
    // Only the number is taken from the note, so "first 4 games" becomes "(4)". A middle name such
    // as "Red" is put in quotes as a nickname, while the initial "J." stays as it is.
    lines = tp::coachLines({{"Al", "J.", "Doe", "first 4 games"}, {"Ed", "Red", "Roe", "final 7 games"}});
    EXPECT_EQ(lines.caption, QStringLiteral("Split Coaches  (Games Coached)"));
    EXPECT_EQ(lines.lines, QStringList({QStringLiteral("Al J. Doe  (4)"), QStringLiteral("Ed \"Red\" Roe  (7)")}));
    // Coaches who shared the post are counted in the caption and not listed as a split season.
    lines = tp::coachLines({{"A", "", "B", "co-coach"}, {"C", "", "D", "co-coach"}});
    EXPECT_EQ(lines.caption, QStringLiteral("Co-Coaches (2)"));
}
