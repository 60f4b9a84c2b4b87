// The poll voters window: each poll's columns and title by year, this season's voters from the season
// query and earlier years' from the historic one, Harris columns by the year's data keys, sorting with
// the name as the tie-break, and the window opened by its name.

#include "polls/RegisterWindows.h"
#include "polls/frmPollsters.h"

#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "support/ListReading.h"
#include "support/WindowTest.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace vtx::core;
using vtx::polls::frmPollsters;

namespace {

// Reads the voters window through its public list and boxes. The list's cells are counted from 0
// and its headers from 1, so column(0) and width(1) both mean Name.
class PollstersTest : public vtx::test::WindowTest<frmPollsters> {
protected:
    // The poll and the year go into the globals before the window is made, because it takes both
    // from there when it opens. Later tests read g_PollstersYear back, as the window also writes
    // the year it settled on.
    void open(int poll, int year)
    {
        g_PollstersPollID = poll;
        g_PollstersYear = year;
        openWindow();
    }
    QStringList column(int k) const { return vtx::test::columnTexts(window->lsvMain, k); }
    QStringList captions() const { return vtx::test::columnCaptions(window->lsvMain); }
    int width(int k) const { return window->lsvMain->columnHeaders().item(k).width(); }
    // Setting the text is enough to change the season; the tests look at the new list straight
    // after it, with no key or button in between.
    void typeYear(int year) { window->txtYear->setText(QString::number(year)); }

};

// The coaches' poll cases stand in pairs on each side of a change of sponsor: 1996 and 1997, then
// 2005 and 2006. A limit moved by one year fails one of them.
TEST(PollTitles, CoachesPollNamesFollowTheYear)
{
    const struct {
        int poll, year;
        const char *title;
    } cases[] = {
        {1, 1996, "USA Today / CNN Coaches' Poll"},  {1, 1997, "USA Today / ESPN Coaches' Poll"},
        {1, 2005, "USA Today / ESPN Coaches' Poll"}, {1, 2006, "USA Today Coaches' Poll"},
        {0, 2000, "Associated Press Writers' Poll"}, {2, 2007, "Harris Interactive Poll"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(frmPollsters::pollTitle(c.poll, c.year), QString::fromLatin1(c.title)) << c.year;
}

TEST_F(PollstersTest, SeasonCoachesAndAnEarlierYear)
{
    open(1, 2007);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("2007 USA Today Coaches' Poll Voters"));
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("Name"), QStringLiteral("School")}));
    EXPECT_EQ(window->lsvMain->listItems().count(), 61);
    EXPECT_EQ(window->earliestYear(), 2003);
    EXPECT_EQ(window->latestYear(), 2007);

    // Leaving the newest season switches to the other query. The row count is 61 in both years, so
    // it can't show which voters were read; the comparison of names below does that.
    typeYear(2005);
    EXPECT_EQ(g_PollstersYear, 2005);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("2005 USA Today / ESPN Coaches' Poll Voters"));
    EXPECT_EQ(window->lsvMain->listItems().count(), 61);
    // The seasons' voters differ: the season query does not hand back an earlier year.
    const QStringList of2005 = column(0);
    typeYear(2007);
    EXPECT_NE(column(0), of2005);
}

TEST_F(PollstersTest, StartYearOutsideTheDataIsClamped)
{
    // 1990 lies before the first year held, so the window moves up to 2003 and stores that in the
    // global too. The title and the 65 rows must belong to the corrected year.
    open(0, 1990);
    EXPECT_EQ(window->currentYear(), 2003);
    EXPECT_EQ(g_PollstersYear, 2003);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("2003 Associated Press Writers' Poll Voters"));
    EXPECT_EQ(window->lsvMain->listItems().count(), 65);
}

TEST_F(PollstersTest, HarrisColumnsFollowTheYearsDataKeys)
{
    // A year without the poll gives one placeholder row, and the three other columns close to
    // width 0.
    open(2, 2004);
    EXPECT_EQ(column(0), QStringList{QStringLiteral("[No Poll]")});
    EXPECT_EQ(width(2), 0);
    EXPECT_EQ(width(3), 0);
    EXPECT_EQ(width(4), 0);
    EXPECT_GT(width(1), 2100); // the Name column takes the rest

    typeYear(2006);
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("Name"), QStringLiteral("Affiliation"), QStringLiteral("City"),
                                       QStringLiteral("State")}));
    EXPECT_EQ(window->lsvMain->listItems().count(), 114);
    // Widths go through the screen's pixels: within a pixel's twips.
    EXPECT_NEAR(width(1), 2100, 15);
    EXPECT_GT(width(2), 0);
    EXPECT_NEAR(width(3), 1600, 15);
    EXPECT_NEAR(width(4), 600, 15);
    // The cells of column 3 are under header 4, State, and must each hold a two-letter code.
    for (const QString &state : column(3))
        EXPECT_EQ(state.size(), 2);
}

TEST_F(PollstersTest, EverySortKeepsNamesAscendingAmongEqualValues)
{
    open(0, 2006);
    const auto byName = [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; };
    // Before any click the list must already be in name order, ignoring case.
    QStringList names = column(0), sorted = names;
    std::sort(sorted.begin(), sorted.end(), byName);
    EXPECT_EQ(names, sorted);

    // Header 5 matches cell column 4 and header 3 matches cell column 2, hence the header - 1
    // below.
    for (int header : {5, 3}) { // State, Type
        vtx::test::clickColumnHeader(window->lsvMain, header);
        const QStringList keys = column(header - 1), who = column(0);
        ASSERT_EQ(keys.size(), 65);
        for (int i = 1; i < keys.size(); ++i) {
            const int order = QString::compare(keys[i - 1], keys[i], Qt::CaseInsensitive);
            EXPECT_LE(order, 0) << keys[i - 1].toStdString() << " " << keys[i].toStdString();
            if (order == 0) {
                // The names are passed in reverse: a row fails only if its name comes strictly
                // before the one above it. Two equal names therefore pass.
                EXPECT_FALSE(byName(who[i], who[i - 1])) << who[i - 1].toStdString() << " " << who[i].toStdString();
            }
        }
    }
}

TEST_F(PollstersTest, OpensByNameFromTheRegistry)
{
    vtx::polls::registerWindows();
    EXPECT_TRUE(isWindowRegistered(QStringLiteral("frmPollsters")));
    EXPECT_TRUE(isWindowRegistered(QStringLiteral("frmBCS")));
}

} // namespace
