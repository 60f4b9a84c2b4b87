// The stadiums window on the sample datafiles: every team's stadium, the chosen team's attendance chart
// and its home opponents of the chosen season, sorting that redraws both, and the rules of addresses,
// surfaces, the chart's axis and the chosen bar's colour; every year and value of the chart shown whole.

#include "history/StadiumRules.h"
#include "history/frmStadiums.h"

#include "core/ColumnMeanings.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "frames/ListWindow.h"
#include "platform/ui/Chart.h"
#include "support/ChartReading.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace vtx::core;
using vtx::history::frmStadiums;

namespace {

// The ID that teamId() has to report once the West Virginia row is chosen; the row itself is found
// by the school's name.
constexpr int kWestVirginia = 768;

class StadiumsTest : public vtx::test::OpenDatafilesTest {
protected:
    // The base class's set-up has to succeed first; if it fails fatally, the macro returns here.
    // The two globals are then given fixed values, so that nothing left by another test decides
    // which season the window shows.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        g_SeasonYear = 2007;
        g_FavoriteTeamID = 0;
    }
    std::unique_ptr<frmStadiums> open()
    {
        return std::unique_ptr<frmStadiums>(vtx::frames::ListWindow::create<frmStadiums>());
    }
    // Compares the first column's whole text and gives back a null item if no row matches. A
    // caller that goes on to select the row should check isNull() first.
    static vtx::platform::ListItem rowOf(frmStadiums &w, const QString &school)
    {
        for (const auto &item : w.lsvMain->listItems())
            if (item.text() == school)
                return item;
        return {};
    }
};

TEST_F(StadiumsTest, TeamFactsAttendanceAndHomeOpponents)
{
    auto w = open();
    EXPECT_EQ(w->lsvMain->listItems().count(), 119);
    const auto idaho = rowOf(*w, "Idaho");
    EXPECT_EQ(idaho.subItem(1), "Kibbie Dome  [Indoor Facility]");
    EXPECT_EQ(idaho.subItem(2), "ON Campus");
    EXPECT_EQ(idaho.subItem(4), "16,000");
    EXPECT_EQ(idaho.subItem(6), "70.4%");

    const auto wvu = rowOf(*w, "West Virginia");
    ASSERT_FALSE(wvu.isNull());
    // Selecting the row in code is enough to redraw the chart, the labels and the home opponents.
    w->lsvMain->setSelectedItem(wvu);
    EXPECT_EQ(w->teamId(), kWestVirginia);
    EXPECT_EQ(w->lblAttendance->text(), "West Virginia average home attendance (1990 to 2006):");
    // 1990 to 2006 with both ends counted makes 17 points, so the latest season is point 16.
    ASSERT_EQ(w->cfxChart->pointCount(), 17);
    EXPECT_EQ(w->cfxChart->value(0, 0), 57506);
    EXPECT_EQ(w->cfxChart->label(0), "1990");
    EXPECT_EQ(w->cfxChart->value(0, 16), 55157) << "the latest season from the stadium's own figure";
    EXPECT_EQ(w->cfxChart->valueMin(), 40000);
    // The top of the axis leaves room above the tallest bar: 57,506 x 1.07 = 61,531.42, which is
    // cut to 61,531. The rules test below shows the same margin with 60,000 and 64,200.
    EXPECT_EQ(w->cfxChart->valueMax(), 61531);
    EXPECT_EQ(w->lblNakesake->text(), "Mountaineer Field at Milan Puskar Stadium");

    // The latest season's home opponents; a double-clicked bar chooses another season, which stays.
    EXPECT_EQ(w->lblHomeGames->text(), "2006 &Home opponents (6)");
    EXPECT_EQ(vtx::test::columnTexts(w->lsvHomeGames, 1).first(), "9/9");
    EXPECT_EQ(vtx::test::columnTexts(w->lsvHomeGames, 2).first(), "Minnesota");
    EXPECT_NE(w->cfxChart->pointColor(0, 16), w->cfxChart->pointColor(0, 15)) << "the chosen season stands out";
    // The signal is emitted directly, without a mouse. Its arguments are the series and the point,
    // and point 5 is 1990 + 5 = 1995.
    emit w->cfxChart->pointDoubleClicked(0, 5);
    EXPECT_EQ(w->seasonIndex(), 5);
    EXPECT_TRUE(w->lblHomeGames->text().startsWith("1995 &Home opponents ("));
    w->lsvMain->setSelectedItem(idaho);
    EXPECT_TRUE(w->lblHomeGames->text().startsWith("1995 ")) << "another team keeps the season";
}

TEST_F(StadiumsTest, SortingByCapacityRedrawsForTheLargestStadium)
{
    auto w = open();
    // Headers count from 1 and columnTexts from 0, so header 5 is the capacity column read as 4
    // below. List items count from 1 as well, so item(1) is the top row.
    vtx::test::clickColumnHeader(w->lsvMain, 5);
    const auto first = w->lsvMain->listItems().item(1);
    const QStringList capacities = vtx::test::columnTexts(w->lsvMain, 4);
    // toInt() does not accept thousands separators and would give 0 for "16,000", so the commas
    // are taken out first.
    EXPECT_GE(QString(capacities[0]).remove(',').toInt(), QString(capacities[1]).remove(',').toInt());
    // The row's tag holds the team's ID. The window has to follow the new top row, not the team
    // that was shown before the sort.
    EXPECT_EQ(w->teamId(), first.tag().toInt());
    EXPECT_TRUE(w->lblAttendance->text().startsWith(first.text() + " average home attendance"));
}

// A value its column cannot mean (a capacity below 0, a stadium built after the datafile's season) shows
// as a missing one does, even where it fits its field; a real one shows as itself.
TEST_F(StadiumsTest, ValuesTheirColumnsCannotMeanShowAsMissing)
{
    Declare_Column_Meanings(); // as the start-up does with the season known
    // The pairs sit on both sides of each limit: a capacity of 0 is kept and -50000 is blank, a
    // year of 2007 is kept and 2008 is blank.
    const struct {
        int capacity, built;
        const char *capacityCell, *builtCell;
    } cases[] = {
        {-50000, 32767, "", ""},
        {60000, 1924, "60,000", "1924"},
        {0, 2007, "0", "2007"},
        {1, 2008, "1", ""},
    };
    for (const auto &c : cases) {
        // The row is changed before the window opens, and each case opens a new window, so the
        // cells come from the values just written. Both columns are set every time, so nothing
        // carries over from the case before.
        g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Stadiums\" SET \"Capacity\" = ?, \"Built\" = ? "
                                                "WHERE \"ID\" = (SELECT \"ID\" FROM \"Team Lookup\" "
                                                "WHERE \"Varsitex Full Name\" = 'West Virginia')"),
                                 {c.capacity, c.built});
        auto w = open();
        const auto row = rowOf(*w, QStringLiteral("West Virginia"));
        ASSERT_FALSE(row.isNull());
        EXPECT_EQ(row.subItem(4), QLatin1String(c.capacityCell)) << c.capacity;
        EXPECT_EQ(row.subItem(3), QLatin1String(c.builtCell)) << c.built;
    }
}

TEST_F(StadiumsTest, TheDoubleClickChoiceIsKept)
{
    {
        // The inner block destroys the first window before the setting is read, so the second
        // window can only learn the choice from what was stored.
        auto w = open();
        ASSERT_FALSE(w->optDoubleClickAction[1]->isHidden());
        EXPECT_TRUE(w->optDoubleClickAction[0]->isChecked());
        w->optDoubleClickAction[1]->setChecked(true);
        w->close();
    }
    // The choice is stored as the index of the option button, here "1" for the second.
    EXPECT_EQ(Read_Setting("Options", "StadiumDoubleClickActionType"), "1");
    auto again = open();
    EXPECT_TRUE(again->optDoubleClickAction[1]->isChecked());
}

// These rules are plain functions, so the test needs neither the datafiles nor a window. The
// addresses show that a relative one is joined to the site, while one with a scheme of its own
// comes back unchanged.
TEST(StadiumRules, AddressesSurfacesAxisAndTheChosenBar)
{
    using namespace vtx::history;
    EXPECT_EQ(stadiumAddress("stadiums/a.html", "http://www.x.example/"), "http://www.x.example/stadiums/a.html");
    EXPECT_EQ(stadiumAddress("http://www.y.example/a", "http://www.x.example/"), "http://www.y.example/a");
    EXPECT_EQ(stadiumAddress("javascript:alert(1)", "http://www.x.example/"), "javascript:alert(1)")
        << "a script is never made a page of the site";
    // A missing surface counts as natural grass, a grass system such as PAT is put in brackets
    // after it, and an artificial surface keeps its own name.
    EXPECT_EQ(surfaceText(QString()), "Natural Grass");
    EXPECT_EQ(surfaceText("PAT"), "Natural Grass (PAT)");
    EXPECT_EQ(surfaceText("FieldTurf"), "FieldTurf");
    EXPECT_EQ(attendanceAxis({9000, 30000}).minimum, 0);
    EXPECT_EQ(attendanceAxis({45000, 60000}).minimum, 40000);
    // The highest value plus 7 percent: 60,000 x 1.07 = 64,200.
    EXPECT_EQ(attendanceAxis({45000, 60000}).maximum, 64200);
    // A white first colour gives blue, unless the second colour is blue itself, when it gives
    // black. A first colour other than white, such as the dark green below, is kept.
    EXPECT_EQ(chosenBarColor(Qt::white, Qt::red), QColor(Qt::blue));
    EXPECT_EQ(chosenBarColor(Qt::white, Qt::blue), QColor(Qt::black));
    EXPECT_EQ(chosenBarColor(Qt::darkGreen, Qt::white), QColor(Qt::darkGreen));
}

TEST_F(StadiumsTest, TheAttendanceChartShowsEveryYearAndValueWhole)
{
    auto w = open();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // With only a few points the labels would fit in any case; more than ten make the check worth
    // something.
    ASSERT_GT(w->cfxChart->pointCount(), 10);
    EXPECT_EQ(vtx::test::axisLabelFaults(w->cfxChart), std::string());
    // A step of 2 would label only every second season.
    EXPECT_EQ(w->cfxChart->axisLabels().pointStep, 1) << "every season's year";
    const QStringList years = w->cfxChart->pointAxisTexts();
    // The sizes are settled with an ASSERT because the loop uses one index for both the texts and
    // the chart's points.
    ASSERT_EQ(years.size(), w->cfxChart->pointCount());
    for (int i = 0; i < years.size(); ++i)
        EXPECT_EQ(years[i], w->cfxChart->label(i));
    EXPECT_GE(w->cfxChart->valueAxisTexts().size(), 3);
    EXPECT_EQ(vtx::test::barsLikeBackground(w->cfxChart, w->cfxChart->colors().background), std::vector<int>());
}

} // namespace
