// The season review: a season's polls, bowls, conference champions and awards, what the earliest season
// greys, co-champions on one row, one sort for the five polls, and the start year from its opener.

#include "polls/frmTheYearThatWas.h"

#include "PollsFixture.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace vtx;
using vtx::polls::frmTheYearThatWas;
using vtx::test::columnTexts;

namespace {

// The window takes its start year from a global, which the fixture resets for each test.
class YearThatWasTest : public test::PollsWindowTest<frmTheYearThatWas> {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only ends that function; the macro makes this one stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(PollsWindowTest::SetUp());
        // With 0 the window opens on the newest season. A year left over from another test would
        // open that one instead.
        core::g_YearThatWasYear = 0;
    }
};

TEST_F(YearThatWasTest, TheNewestSeasonWithItsPollsBowlsChampionsAndAwards)
{
    // Opened without a start year, the window must settle on 2006, and the poll, bowl, champion
    // and award lists must all be filled for it.
    open();
    EXPECT_EQ(window->currentYear(), 2006);
    EXPECT_EQ(window->lblBanner->text(), QStringLiteral(" 2006 College Football Summary"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Year-by-Year College Football Summaries"));
    // List 0 is the AP poll. It must match the final poll alone, in ranking order, so a weekly
    // poll mixed in would fail.
    EXPECT_EQ(columnTexts(window->lsvPolls[0], 2),
              sql(QStringLiteral("SELECT \"Team\" FROM \"Historic Polls\" WHERE \"year\" = 2006 AND \"Poll\" = 'AP' "
                                 "AND \"Final\" <> 0 ORDER BY \"Ranking\"")));
    // The ampersand marks the shortcut letter T and is part of the label's text. From 2006 on no
    // partner is named after USA Today.
    EXPECT_EQ(window->lblService[2]->text(), QStringLiteral("USA &Today:"));

    // Bowls: every game of the season, none named with " Bowl", notes "Z" blank.
    const int games =
        sql(QStringLiteral("SELECT COUNT(*) FROM \"Bowl Games\" WHERE \"year\" = 2006")).value(0).toInt();
    // Without this, a season with no bowls would pass the count, and the loops over names and
    // notes might check nothing.
    ASSERT_GT(games, 0);
    EXPECT_EQ(window->lsvBowls->listItems().count(), games);
    // The word is cut from the name for display, so the Rose Bowl is listed as "Rose".
    for (const QString &bowl : columnTexts(window->lsvBowls, 0))
        EXPECT_FALSE(bowl.contains(QStringLiteral(" Bowl"))) << bowl.toStdString();
    for (const QString &note : columnTexts(window->lsvBowls, 5))
        EXPECT_NE(note, QStringLiteral("Z"));
    // The major bowls come first.
    const QStringList bowls = columnTexts(window->lsvBowls, 0);
    EXPECT_TRUE(bowls.indexOf(QStringLiteral("Rose")) < 5) << bowls.join(QLatin1Char(',')).toStdString();

    EXPECT_GT(window->lsvChamps->listItems().count(), 0);
    EXPECT_GT(window->lsvAwards->listItems().count(), 0);
    EXPECT_TRUE(window->lsvAwards->isEnabled());
}

TEST_F(YearThatWasTest, TheEarliestSeasonGreysThePollsAndTheirButtons)
{
    open();
    // In the first season none of the five polls has anything to show, so lists, labels and
    // buttons are disabled, while the banner still follows the year.
    typeYear(1896);
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(window->lsvPolls[k]->isEnabled()) << k;
        EXPECT_FALSE(window->lblService[k]->isEnabled()) << k;
    }
    EXPECT_FALSE(window->cmdBCS->isEnabled());
    for (QPushButton *voters : window->cmdVoters)
        EXPECT_FALSE(voters->isEnabled());
    EXPECT_EQ(window->lblBanner->text(), QStringLiteral(" 1896 College Football Summary"));

    // The years run forward and then back to 1990, coming from a season with everything greyed.
    // Caption and button must therefore be worked out anew from each year: ESPN for 1997 to 2005,
    // CNN for 1990, and the voters button at index 2 only from 2005.
    const struct {
        int year;
        const char *usaToday;
        bool harrisVoters;
    } cases[] = {{1997, "USA &Today / ESPN:", false}, {2004, "USA &Today / ESPN:", false},
                 {2005, "USA &Today / ESPN:", true},  {1990, "USA &Today / CNN:", false}};
    for (const auto &c : cases) {
        typeYear(c.year);
        EXPECT_EQ(window->lblService[2]->text(), QString::fromLatin1(c.usaToday)) << c.year;
        EXPECT_EQ(window->cmdVoters[2]->isEnabled(), c.harrisVoters) << c.year;
    }
}

TEST_F(YearThatWasTest, CoChampionsShareTheirConferencesRow)
{
    // Finds the latest conference title shared by exactly two teams and returns year and
    // conference as one text, such as "2001|7". The test so depends on no fixed season, only on
    // the data having such a tie.
    const QStringList shared =
        sql(QStringLiteral("SELECT \"year\" || '|' || \"Conference ID\" FROM \"Historic Conference Champions\" "
                           "WHERE \"year\" >= 1896 GROUP BY \"year\", \"Conference ID\" HAVING COUNT(*) = 2 "
                           "ORDER BY \"year\" DESC LIMIT 1"));
    ASSERT_EQ(shared.size(), 1);
    const int year = shared[0].section(QLatin1Char('|'), 0, 0).toInt();
    const int conference = shared[0].section(QLatin1Char('|'), 1, 1).toInt();
    // Sorted by team, because the window joins the names in that order with " / " on one row.
    const QStringList names = sql(QStringLiteral("SELECT \"Team\" FROM \"Historic Conference Champions\" WHERE "
                                                 "\"year\" = ? AND \"Conference ID\" = ? ORDER BY \"Team\""),
                                  {year, conference});
    // Has to be set before open(), as an opener of the window would do.
    core::g_YearThatWasYear = year;
    open();
    EXPECT_EQ(window->currentYear(), year);
    EXPECT_TRUE(columnTexts(window->lsvChamps, 1).contains(names.join(QStringLiteral(" / "))))
        << columnTexts(window->lsvChamps, 1).join(QLatin1Char(',')).toStdString();
    // Closing clears the start year, so the next opening without one gets the newest season again.
    window->close();
    EXPECT_EQ(core::g_YearThatWasYear, 0);
}

TEST_F(YearThatWasTest, SortingOnePollListSortsAllFive)
{
    open();
    typeYear(1990);
    // The click goes to the second list only, but the loop expects all five to be in team order.
    // Header 3 stands over cell column 2.
    test::clickColumnHeader(window->lsvPolls[1], 3); // UPI by team
    for (platform::ListView *list : window->lsvPolls) {
        QStringList teams = columnTexts(list, 2), sorted = teams;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        EXPECT_EQ(teams, sorted);
        // A list with a single row is in order whatever happens, so the tag shows that the sort
        // really reached it. The part after the bar is the present direction; the part before it
        // stays ASC.
        EXPECT_EQ(list->columnHeaders().item(3).tag(), QStringLiteral("ASC|ASC"));
    }
    // Clicking a different list continues the shared sort: the direction turns to descending,
    // where a sort kept by each list would start with ascending here.
    test::clickColumnHeader(window->lsvPolls[4], 3); // again, on Harris: all five turn
    for (platform::ListView *list : window->lsvPolls)
        EXPECT_EQ(list->columnHeaders().item(3).tag(), QStringLiteral("ASC|DESC"));
}

TEST_F(YearThatWasTest, AwardsShowNicknamesAndCoRecipients)
{
    // -1 stands for true in this column. Both values are set before the window opens and reads the
    // awards.
    core::g_WeeklyDatafile.execute(
        QStringLiteral("UPDATE \"Historic Awards\" SET \"Nickname\" = 'Slim', \"Tie\" = -1 WHERE \"year\" = 2006 AND "
                       "\"AwardID\" = 1"));
    // Builds the text the window should show: first name, nickname in quotation marks, last name,
    // then two spaces and the co-recipient mark. The spacing counts, since whole cells are
    // compared.
    const QStringList who = sql(QStringLiteral("SELECT \"First\" || ' \"Slim\" ' || \"Last\" || '  (Co-Recipient)' "
                                               "FROM \"Historic Awards\" WHERE \"year\" = 2006 AND \"AwardID\" = 1"));
    ASSERT_FALSE(who.isEmpty());
    open();
    for (const QString &player : who)
        EXPECT_TRUE(columnTexts(window->lsvAwards, 1).contains(player)) << player.toStdString();
}

} // namespace
