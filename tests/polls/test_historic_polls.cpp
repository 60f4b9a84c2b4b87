// Historic polls: five polls of a season side by side, the weekly AP and Harris polls, the layout and
// captions that follow the year, and one sort for all five lists; a team's poll finishes.

#include "polls/frmHistoricPolls.h"
#include "polls/frmTeamPolls.h"

#include "PollsFixture.h"
#include "platform/ui/ToolBar.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace vtx;
using vtx::polls::frmHistoricPolls;
using vtx::polls::frmTeamPolls;
using vtx::test::columnTexts;

namespace {

// Positions in the window's arrays of lists and labels. The enum is unscoped so that its names can
// be used as indexes directly.
enum { AP, UPI, USAToday, Tolvar, Harris };

// Checks the window with five polls side by side against the datafile. A test types a year or
// picks a week, and each list's team column is then compared with a query for the same poll, year
// and week.
class HistoricPollsTest : public test::PollsWindowTest<frmHistoricPolls> {
protected:
    QStringList finalPoll(const char *poll, int year)
    {
        // Teams sharing a ranking are ordered by name, so the expected list has one fixed order
        // and can be compared with the shown one entry by entry.
        return sql(QStringLiteral("SELECT \"Team\" FROM \"Historic Polls\" WHERE \"year\" = ? AND \"Poll\" = ? AND "
                                  "\"Final\" <> 0 ORDER BY \"Ranking\", \"Team\""),
                   {year, QString::fromLatin1(poll)});
    }
    // Team is column 2 counted from 0, and header 3 when it is clicked.
    QStringList teams(int list) { return columnTexts(window->lsvMain[list], 2); }
};

TEST_F(HistoricPollsTest, TheLatestSeasonShowsEachPollsFinalStanding)
{
    // On the smallest screen the window is laid out for: a narrower one cuts it to keep it there.
    if (!vtx::test::onScreenOfSize({1024, 768}))
        return;
    open();
    // No year has been typed yet, so this is the season that the window chooses by itself.
    EXPECT_EQ(window->currentYear(), 2006);
    EXPECT_EQ(teams(AP), finalPoll("AP", 2006));
    EXPECT_EQ(teams(USAToday), finalPoll("USA Today", 2006));
    EXPECT_EQ(teams(Tolvar), finalPoll("TOLVAR", 2006));
    EXPECT_EQ(teams(Harris), finalPoll("Harris", 2006));
    // UPI ended in 1995: its list is empty and greyed, and narrow with a short caption.
    EXPECT_EQ(window->lsvMain[UPI]->listItems().count(), 0);
    EXPECT_FALSE(window->lsvMain[UPI]->isEnabled());
    EXPECT_FALSE(window->lblService[UPI]->isEnabled());
    EXPECT_EQ(window->lblService[UPI]->text(), QStringLiteral(" UPI"));
    EXPECT_GT(window->lsvMain[Harris]->width(), window->lsvMain[AP]->width());
    // The final week is the one chosen, with votes and points shown.
    EXPECT_TRUE(window->cboAPWeeklies->currentText().endsWith(QStringLiteral("(Final)")));
    EXPECT_TRUE(window->cboAPWeeklies->isEnabled());
    // The points column is given no width when it is not shown, so a width above zero means that
    // it is in view.
    EXPECT_GT(window->lsvMain[AP]->columnHeaders().item(5).width(), 0);
    EXPECT_FALSE(columnTexts(window->lsvMain[AP], 4).first().trimmed().isEmpty());
    // A team without first-place votes shows none, not a point spread's "Even".
    const QStringList firsts = columnTexts(window->lsvMain[AP], 3);
    // Needs a team without first-place votes in the sample, so that the check for "Even" has a
    // case to catch.
    EXPECT_TRUE(firsts.contains(QStringLiteral("0")));
    EXPECT_FALSE(firsts.contains(QStringLiteral("Even")));
}

TEST_F(HistoricPollsTest, CaptionsButtonsAndColumnsFollowTheYear)
{
    open();
    // The years are picked in pairs around the changes: 1996 and 1997 for the USA Today caption,
    // 2004 and 2005 for the Harris voters, 2005 and 2006 for the shorter caption. UPI is off in
    // 1949, on in 1960 and off again in 1996.
    const struct {
        int year;
        const char *usaToday;
        bool upiData, bcs, harrisVoters, apWeekly;
    } cases[] = {
        {1949, " USA Today / CNN", false, false, false, false}, {1960, " USA Today / CNN", true, false, false, false},
        {1996, " USA Today / CNN", false, false, false, true},  {1997, " USA Today / ESPN", false, false, false, true},
        {2004, " USA Today / ESPN", false, true, false, true},  {2005, " USA Today / ESPN", false, true, true, true},
        {2006, " USA Today", false, true, true, true},
    };
    for (const auto &c : cases) {
        // Typing the year is all it takes; the captions, buttons and lists are expected to have
        // followed when the call returns.
        typeYear(c.year);
        EXPECT_EQ(window->lblService[USAToday]->text(), QString::fromLatin1(c.usaToday)) << c.year;
        EXPECT_EQ(window->lsvMain[UPI]->isEnabled(), c.upiData) << c.year;
        EXPECT_EQ(window->cmdBCS->isEnabled(), c.bcs) << c.year;
        EXPECT_EQ(window->cmdVoters[0]->isEnabled(), c.bcs) << c.year;
        EXPECT_EQ(window->cmdVoters[2]->isEnabled(), c.harrisVoters) << c.year;
        EXPECT_EQ(window->cboAPWeeklies->isEnabled(), c.apWeekly) << c.year;
        // Header 4 is the column of first-place votes, which is shown only for years that have
        // weekly AP polls.
        EXPECT_EQ(window->lsvMain[AP]->columnHeaders().item(4).width() > 0, c.apWeekly) << c.year;
        // Only the year changes in this text. It names ESPN even for 2006, when the caption above
        // the list no longer does.
        EXPECT_EQ(window->cmdVoters[1]->toolTip(),
                  QStringLiteral("View List of %1 USA Today / ESPN Poll Voters").arg(c.year));
        EXPECT_EQ(teams(AP), finalPoll("AP", c.year)) << c.year;
    }
    // Going back from 2006 shows that the full UPI caption and the list's contents return after a
    // year without them.
    typeYear(1960);
    EXPECT_EQ(window->cboAPWeeklies->currentText(), QStringLiteral("Available 1989 to Present"));
    EXPECT_EQ(window->lblService[UPI]->text(), QStringLiteral(" United Press International"));
    EXPECT_EQ(teams(UPI), finalPoll("UPI", 1960));
}

TEST_F(HistoricPollsTest, AnEarlierWeekShowsThatWeeksPoll)
{
    open();
    // With more than two weeks the first entry cannot be the final one, which is chosen at the
    // start.
    ASSERT_GT(window->cboAPWeeklies->count(), 2);
    window->cboAPWeeklies->setCurrentIndex(0);
    EXPECT_TRUE(window->cboAPWeeklies->currentText().startsWith(QStringLiteral("P00:  Aug")));
    EXPECT_TRUE(window->cboAPWeeklies->currentText().endsWith(QStringLiteral("(Preseason)")));
    // The first entry counts as week 1 here, while the datafile keeps the preseason poll as week
    // 0, as the query below shows.
    EXPECT_EQ(window->apWeek(), 1);
    EXPECT_EQ(teams(AP), sql(QStringLiteral("SELECT \"Team\" FROM \"Historic Polls\" WHERE \"year\" = 2006 AND "
                                            "\"Poll\" = 'AP' AND \"Week\" = 0 ORDER BY \"Ranking\", \"Team\"")));
    // If the two polls were equal, the comparison above would pass even without a change of week.
    EXPECT_NE(teams(AP), finalPoll("AP", 2006));

    window->cboHarrisWeeklies->setCurrentIndex(1);
    EXPECT_EQ(window->harrisWeek(), 1);
    EXPECT_EQ(teams(Harris), sql(QStringLiteral("SELECT \"Team\" FROM \"Historic Polls\" WHERE \"year\" = 2006 AND "
                                                "\"Poll\" = 'Harris' AND \"Week\" = 1 ORDER BY \"Ranking\", \"Team\"")));
}

TEST_F(HistoricPollsTest, OneSortForAllFiveLists)
{
    open();
    // In 1990 the AP, UPI and USA Today polls all have final standings, so one click can be
    // followed across three filled lists.
    typeYear(1990);
    test::clickColumnHeader(window->lsvMain[AP], 5); // Points, most first
    // Not const, because remove() below strips the commas in place. Each value is stripped when it
    // is first the right-hand one, and stripping it again as the left-hand one changes nothing.
    QStringList points = columnTexts(window->lsvMain[AP], 4);
    for (int i = 1; i < points.size(); ++i)
        EXPECT_GE(points[i - 1].remove(QLatin1Char(',')).toInt(), points[i].remove(QLatin1Char(',')).toInt());
    // The lists without points keep their ranking order.
    EXPECT_EQ(teams(UPI), finalPoll("UPI", 1990));
    EXPECT_EQ(teams(USAToday), finalPoll("USA Today", 1990));

    // "#" of a list without points is a new sort column, first in its own direction.
    test::clickColumnHeader(window->lsvMain[UPI], 2);
    // The click was on the UPI list and the tag is read from the AP list, so the sort column is
    // shared. Coming from Points, it starts ascending and does not carry over the descending
    // order.
    EXPECT_EQ(window->lsvMain[AP]->columnHeaders().item(2).tag(), QStringLiteral("ASC|ASC"));
    EXPECT_EQ(teams(AP), finalPoll("AP", 1990));

    test::clickColumnHeader(window->lsvMain[UPI], 3); // Team, on another list: all five follow
    for (int list : {AP, UPI, USAToday}) {
        // The expected order is a sorted copy of the list's own teams, ignoring case, so the test
        // needs no second query.
        QStringList sorted = teams(list);
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        EXPECT_EQ(teams(list), sorted) << list;
        EXPECT_EQ(window->lsvMain[list]->columnHeaders().item(3).tag(), QStringLiteral("ASC|ASC")) << list;
    }
}

class TeamPollsTest : public test::PollsWindowTest<frmTeamPolls> {
protected:
    // A school that has finished first in the final AP poll.
    QString champion()
    {
        // Takes the most recent champion. value(0) gives an empty text when the query finds no
        // row, which the first test below checks before using it.
        return sql(QStringLiteral("SELECT \"Team\" FROM \"Historic Polls\" WHERE \"Poll\" = 'AP' AND \"Final\" <> 0 "
                                  "AND \"Ranking\" = 1 ORDER BY \"year\" DESC LIMIT 1"))
            .value(0);
    }
};

TEST_F(TeamPollsTest, APFinishesWithTheTitleYearsInBold)
{
    const QString team = champion();
    ASSERT_FALSE(team.isEmpty());
    // The window shows the team named by this global, so it is set before opening.
    core::g_FilterTeamName = team;
    open();
    const QStringList years =
        sql(QStringLiteral("SELECT \"year\" FROM \"Historic Polls\" WHERE \"Team\" = ? AND \"Poll\" = 'AP' AND "
                           "\"Final\" <> 0 ORDER BY \"year\" DESC"),
            {team});
    EXPECT_EQ(columnTexts(window->lsvMain, 1), years);
    EXPECT_EQ(window->windowTitle(), team + QStringLiteral(" Poll Finshes (%1)").arg(years.size()));
    int bold = 0;
    for (const auto &item : window->lsvMain->listItems()) {
        // Both directions are checked: a first place has to be bold, and any other finish must not
        // be.
        EXPECT_EQ(item.bold(), item.subItem(3) == QLatin1String("1")) << item.subItem(1).toStdString();
        bold += item.bold();
    }
    // The team comes from champion(), so at least one of its finishes is a first place and the
    // bold case was really met.
    EXPECT_GE(bold, 1);
}

TEST_F(TeamPollsTest, AllPollsOrderEachYearByPollName)
{
    const QString team = champion();
    core::g_FilterTeamName = team;
    open();
    // The option at index 5 shows the finishes in all polls together, where one year can fill
    // several rows.
    window->optPoll[5]->setChecked(true);
    const QStringList years = columnTexts(window->lsvMain, 1), polls = columnTexts(window->lsvMain, 2);
    EXPECT_EQ(years.size(),
              sql(QStringLiteral("SELECT COUNT(*) FROM \"Historic Polls\" WHERE \"Team\" = ? AND \"Final\" <> 0"),
                  {team})
                  .value(0)
                  .toInt());
    for (int i = 1; i < years.size(); ++i) {
        EXPECT_GE(years[i - 1].toInt(), years[i].toInt());
        // Poll names are compared only within one year, since the order starts again with each new
        // year.
        if (years[i - 1] == years[i]) {
            EXPECT_LE(polls[i - 1].compare(polls[i], Qt::CaseInsensitive), 0);
        }
    }
    EXPECT_EQ(window->windowTitle(), team + QStringLiteral(" Poll Finshes (%1)").arg(years.size()));
}

TEST_F(TeamPollsTest, ATeamWithoutFinishesShowsNoneAndCannotBeExported)
{
    core::g_FilterTeamName = QStringLiteral("Nowhere Tech");
    open();
    // With nothing to show, the list holds one placeholder row. The export and copy buttons
    // therefore cannot go by the row count alone and have to be off all the same.
    EXPECT_EQ(columnTexts(window->lsvMain, 2), QStringList{QStringLiteral("[None]")});
    EXPECT_FALSE(window->tbrExportCopy->buttons().item(QStringLiteral("export")).enabled());
    EXPECT_FALSE(window->tbrExportCopy->buttons().item(QStringLiteral("copy")).enabled());
    // The title then ends without a number, not with "(0)".
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Nowhere Tech Poll Finshes"));
}

} // namespace
