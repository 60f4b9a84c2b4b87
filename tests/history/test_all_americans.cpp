// The All-Americans windows on the sample: a season's consensus team in the order of its sides and
// positions with its height, tie and hometown cells, the name order and FBS filter kept as settings, a
// school's academic All-Americans of every season, and the "Data to Come" row of a season or school
// without selections.

#include "history/frmAllAmericans.h"

#include "core/Settings.h"
#include "core/globals.h"
#include "platform/ui/ToolBar.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace vtx::core;
using vtx::history::frmAllAmericans;
using vtx::test::columnTexts;

namespace {

// Checks the All-Americans window for consensus and academic teams, for one season, all seasons or
// one school. The tests choose the mode through globals or change rows of the datafile first, and
// then open the window, click its controls and read back cells, caption and stored settings.
// Settings link one window to the next: a second one opened after the first is closed must come up
// with the same choices. The height cell is checked alone, without a window.
TEST(AllAmericanCells, HeightIsFeetAndTheHundredthsAsInches)
{
    // The inch mark is taken from this global, so it has to be set before the first height is
    // formatted.
    g_Quote = QStringLiteral("\"");
    const struct {
        // The two decimals are a count of inches, not a fraction of a foot: 6.1 is 6.10 and so 10
        // inches, while 2 inches has to be stored as 6.02. An empty value gives an empty cell.
        QVariant stored;
        const char *shown;
    } cases[] = {{6.1, "6' 10\""}, {5.11, "5' 11\""}, {6.02, "6' 2\""}, {6.0, "6' 0\""}, {QVariant(), ""}};
    for (const auto &c : cases)
        EXPECT_EQ(vtx::history::allAmericanHeight(c.stored), QLatin1String(c.shown)) << c.stored.toString().toStdString();
}

class AllAmericansTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only returns from that function. This wrapper stops
        // here too, so no test goes on without its datafiles.
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        g_SeasonYear = 2007;
        g_PreviousSeasonYear = 2006;
        // Globals outlive a test. The school filter and the team type are put back here because
        // some tests below change them, and the next window would otherwise open in the wrong
        // mode.
        g_FavoriteTeamID = 0;
        g_FilterTeamName.clear();
        g_AllAmericansType = 0;
    }
    std::unique_ptr<frmAllAmericans> open()
    {
        // The caller owns the window, so one test can hold two of them, as those that open a
        // second one do.
        std::unique_ptr<frmAllAmericans> w(vtx::frames::ListWindow::create<frmAllAmericans>());
        w->show();
        return w;
    }
};

TEST_F(AllAmericansTest, ConsensusSeasonInSideAndPositionOrderWithItsCells)
{
    // A place shared by two players is marked with the position.
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Consensus All-Americans\" SET \"Tie\" = -1 WHERE \"year\" = 2006 "
                                            "AND \"Last\" = 'Carlson'"));
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Consensus All-Americans  (2006)"));
    auto *lsv = w->list();
    ASSERT_EQ(lsv->listItems().count(), 24);
    // Offense before defense, then by position.
    const QStringList sides = columnTexts(lsv, 3);
    EXPECT_EQ(sides.first(), QStringLiteral("Off."));
    EXPECT_EQ(sides.last(), QStringLiteral("Def."));
    // The comparison knows only that offense comes before defense, so it fails as soon as a
    // defensive row stands directly before an offensive one.
    EXPECT_TRUE(std::is_sorted(sides.begin(), sides.end(), [](const QString &a, const QString &b) {
        return a == QLatin1String("Off.") && b == QLatin1String("Def.");
    }));
    const QStringList players = columnTexts(lsv, 2);
    EXPECT_EQ(players.first(), QStringLiteral("Lee Jordan"));
    auto row = [&](const char *player) {
        // indexOf counts from 0 and list items from 1, hence the + 1. The names were read before
        // the name order is switched, so this lookup works only until the click on chkNameOrder
        // below.
        return lsv->listItems().item(int(players.indexOf(QLatin1String(player))) + 1);
    };
    EXPECT_EQ(row("Dale Peters").subItem(6), QStringLiteral("6' 1\""));
    EXPECT_EQ(row("Keith H. McBride").subItem(6), QStringLiteral("6' 1\""));
    EXPECT_EQ(row("Ernie Carlson").subItem(4), QStringLiteral("DL (t)"));
    EXPECT_EQ(row("Scott Malone").subItem(11), QStringLiteral("Unanimous"));
    EXPECT_EQ(row("Jason M. Williams").subItem(8), QStringLiteral("Sr."));
    // An unknown home state is blank.
    EXPECT_EQ(row("Ryan Wheeler").subItem(10), QString());
    EXPECT_EQ(row("Walt Payne").subItem(10), QStringLiteral("AL"));

    w->chkNameOrder->click();
    EXPECT_EQ(columnTexts(lsv, 2).first(), QStringLiteral("Jordan, Lee"));
    // Scott Malone's school is outside FBS.
    w->chkIAOnly->click();
    // One of the 24 players drops out, and the next line checks that it is the right one, under
    // his name in the new order.
    EXPECT_EQ(lsv->listItems().count(), 23);
    EXPECT_FALSE(columnTexts(lsv, 2).contains(QStringLiteral("Malone, Scott")));

    w->close();
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("AllAmericansLastFirst")), QStringLiteral("1"));
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("AllAmericansIAOnly")), QStringLiteral("1"));
    // The new window gets no clicks, so its ticked box and its 23 rows can come only from the
    // stored settings.
    auto again = open();
    EXPECT_TRUE(again->chkIAOnly->isChecked());
    EXPECT_EQ(again->list()->listItems().count(), 23);
}

// As the note says, classes are kept from 1996 and high schools (the home town's tool tip) from 1998: a season
// before shows neither.
TEST_F(AllAmericansTest, ClassesFrom1996AndHighSchoolsFrom1998AsTheNoteSays)
{
    auto w = open();
    w->optYearsOption[0]->click();
    const struct {
        int year;
        bool classes, highSchools;
    } cases[] = {{1975, false, false}, {1997, true, false}, {1998, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.year);
        // Setting the text is enough to list the new year; no key press or button follows.
        w->txtYear->setText(QString::number(c.year));
        int classes = 0, highSchools = 0, rows = 0;
        for (auto item : w->list()->listItems()) {
            ++rows;
            // Each comparison adds 0 or 1, so these are counts of rows that have a class or a tool
            // tip. The test asks only whether there are any, as not every player needs to have
            // one.
            classes += !item.subItem(8).trimmed().isEmpty();
            highSchools += !item.listSubItems().item(9).toolTipText().isEmpty();
        }
        // Without this check an empty list would pass for a season that has no classes or high
        // schools.
        EXPECT_EQ(rows, 24);
        EXPECT_EQ(classes > 0, c.classes) << classes;
        EXPECT_EQ(highSchools > 0, c.highSchools) << highSchools;
    }
}

TEST_F(AllAmericansTest, AllYearsSortByPlayerAndTheOptionIsKept)
{
    auto w = open();
    w->optYearsOption[1]->click();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Consensus All-Americans  (All Years)"));
    EXPECT_FALSE(w->txtYear->isEnabled());
    // Every season from 1924 to 2006 has 24 rows: 83 seasons times 24 gives 1992.
    EXPECT_EQ(w->list()->listItems().count(), (2006 - 1924 + 1) * 24);
    w->close();
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("AllAmericansAllYears")), QStringLiteral("1"));
}

TEST_F(AllAmericansTest, SchoolsAcademicAllAmericansOfEverySeasonNewestFirst)
{
    g_AllAmericansType = 1;
    // The school's name alone brings the window up for all years, with the number of selections in
    // the caption. No year option is clicked.
    g_FilterTeamName = QStringLiteral("West Virginia");
    auto w = open();
    auto *lsv = w->list();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("West Virginia Academic All-Americans  (All Years) (6)"));
    const QStringList years = columnTexts(lsv, 1);
    ASSERT_EQ(years.size(), 6);
    EXPECT_EQ(years.first(), QStringLiteral("1996"));
    // Read from the end, the years must rise, so from the top they fall. Comparing them as text is
    // enough for four-digit years.
    EXPECT_TRUE(std::is_sorted(years.rbegin(), years.rend()));
    EXPECT_FALSE(w->chkIAOnly->isVisible());
    EXPECT_FALSE(w->txtYear->isVisible());
    // The column is hidden by its width and not removed, so the numbers of the columns after it
    // stay the same.
    EXPECT_EQ(lsv->columnHeaders().item(5).width(), 0);

    // The caption keeps the school and its count through a re-sort.
    vtx::test::clickColumnHeader(lsv, 3);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("West Virginia Academic All-Americans  (All Years) (6)"));
}

TEST_F(AllAmericansTest, HallOfFameNoteOfAnAcademicAllAmerican)
{
    g_AllAmericansType = 1;
    g_WeeklyDatafile.execute(QStringLiteral(
        "UPDATE \"Academic All-Americans\" SET \"Hall of Fame\" = -1, \"Honorary\" = -1, \"HOF Selection Year\" = 2005 "
        "WHERE \"year\" = 2006 AND \"Team\" = 'Akron'"));
    auto w = open();
    const QStringList notes = columnTexts(w->list(), 5);
    // The whole cell has to match, so this checks the order of its three parts as well: the mark,
    // the honorary note and the selection year in brackets.
    EXPECT_EQ(notes.count(QStringLiteral("H.O.F.  (Honorary)  [2005]")), 1);
}

TEST_F(AllAmericansTest, DataToComeRowNamesTheYearOnlyInOneYearMode)
{
    g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"Consensus All-Americans\" WHERE \"year\" = 2006"));
    auto w = open();
    // Comparing the whole list also proves that the placeholder is the only row.
    EXPECT_EQ(columnTexts(w->list(), 2), QStringList{QStringLiteral("[2006 Data to Come]")});

    // A school without selections: no year in the row, and the row is not counted.
    g_FilterTeamName = QStringLiteral("Nowhere State");
    auto school = open();
    EXPECT_EQ(columnTexts(school->list(), 2), QStringList{QStringLiteral("[Data to Come]")});
    EXPECT_EQ(school->windowTitle(), QStringLiteral("Nowhere State Consensus All-Americans  (All Years) (0)"));
}

TEST_F(AllAmericansTest, WithheldListsLeaveTheAcademicWindowOnlyItsWebLink)
{
    g_WeeklyDatafile.execute(QStringLiteral(
        "UPDATE \"Tolvar Registry\" SET \"Value\" = '0' WHERE \"Key\" = 'ALLOWACCESSTOALLAMERICANDATA'"));
    g_AllAmericansType = 1;
    auto w = open();
    const auto buttons = w->tbrExportCopy->buttons();
    QStringList visible;
    // Keys are gathered from the visible buttons only, so the comparison fails if any other button
    // is left showing as well as when the web link is gone.
    for (int i = 1; i <= buttons.count(); ++i)
        if (buttons.item(i).visible())
            visible << buttons.item(i).key();
    EXPECT_EQ(visible, QStringList{QStringLiteral("www")});
    EXPECT_EQ(buttons.item(QStringLiteral("www")).tag(), QStringLiteral("http://www.cosida.com/"));
}

} // namespace
