// The rating-systems window: the program's own system first with no web link, each system's decimals,
// the year range, ties in a rating kept in rank order, a season without data, the information message;
// and the academically adjusted rankings: places by the shown blend over the teams that have one.

#include "polls/AcademicRanks.h"
#include "polls/RegisterWindows.h"
#include "polls/frmAcademicallyAdjustedPoll.h"
#include "polls/frmHistoricPolls.h"
#include "polls/frmRatings.h"

#include "PollsFixture.h"
#include "core/WindowRegistry.h"
#include "frames/RichTextPane.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vtx;
using vtx::polls::frmAcademicallyAdjustedPoll;
using vtx::polls::frmRatings;
using vtx::test::columnTexts;

namespace {

// Each row is one rule: 1234.4 with 0 decimals gets a thousands separator, and 87.25 with 1
// decimal rounds its half up to 87.3. 87.5 with 2 decimals is padded to 87.50, while a count of 7
// shows -3.5 as it is.
TEST(RatingFormat, DecimalsOfTheSystem)
{
    const struct {
        double value;
        int decimals;
        const char *shown;
    } cases[] = {{1234.4, 0, "1,234"}, {87.25, 1, "87.3"}, {87.5, 2, "87.50"}, {0.523, 3, "0.523"}, {-3.5, 7, "-3.5"}};
    for (const auto &c : cases)
        EXPECT_EQ(frmRatings::formatRating(c.value, c.decimals), QString::fromLatin1(c.shown)) << c.decimals;
}

// The ranks come back in the order of the blends given, not sorted. A place is one more than the
// number of teams with a better blend: for 30, 29, 29, 27.5 the last team has three above it and
// is 4th.
TEST(AcademicRanks, TiesShareTheBetterPlaceAndNullsHaveNone)
{
    const QVariant null;
    const struct {
        std::vector<QVariant> blends;
        std::vector<const char *> ranks;
    } cases[] = {
        {{30.0, 29.0, 29.0, 27.5}, {"1", "2", "2", "4"}},
        // The same teams the other way up: the weakest counts down from the teams present.
        {{27.5, 29.0, 29.0, 30.0}, {"4", "2", "2", "1"}},
        // A team without a blend takes no place and leaves none empty.
        {{null, 27.5, 30.0}, {"NA", "2", "1"}},
        {{30.0, null, 29.0}, {"1", "NA", "2"}},
        // Equal as shown to one decimal.
        {{12.3, 12.30000001, 11.0}, {"1", "1", "3"}},
    };
    for (const auto &c : cases) {
        const std::vector<QString> got = polls::academicRanks(c.blends);
        // Checked fatally, since the loop below indexes both vectors with the same i.
        ASSERT_EQ(got.size(), c.ranks.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], QString::fromLatin1(c.ranks[i])) << i;
    }
}

// Adds two shortcuts for the ratings window: a toolbar button by its key, and the choice of a
// system by its name.
class RatingsTest : public test::PollsWindowTest<frmRatings> {
protected:
    platform::ToolButton button(const char *key)
    {
        return window->tbrExportCopy->buttons().item(QString::fromLatin1(key));
    }
    // Goes through the combo box as a user's choice would, so the window's own handling of the
    // change fills the list, title and button.
    void choose(const char *system) { window->cboSystems->setCurrentText(QString::fromLatin1(system)); }
};

TEST_F(RatingsTest, OpensOnTheProgramsOwnSystemForTheLatestSeason)
{
    open();
    EXPECT_EQ(window->systemName(), QStringLiteral("Tolvar"));
    EXPECT_EQ(window->currentYear(), 2006);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tolvar Team Ratings System"));
    EXPECT_FALSE(button("www").enabled());
    EXPECT_TRUE(button("www").toolTipText().isEmpty());
    // The expected teams come from the database in rank order, so the test holds for whatever the
    // sample data contains.
    const QStringList teams =
        sql(QStringLiteral("SELECT \"Team\" FROM \"Historic Ratings\" WHERE \"year\" = 2006 AND \"System\" = "
                           "'Tolvar' ORDER BY \"Rank\""));
    // Two empty lists would compare equal, so the query must first be shown to have found
    // something.
    ASSERT_FALSE(teams.isEmpty());
    EXPECT_EQ(columnTexts(window->lsvMain, 2), teams);
    // Two decimals for the program's own system.
    EXPECT_TRUE(columnTexts(window->lsvMain, 7).first().contains(QRegularExpression(QStringLiteral("\\.\\d\\d$"))));

    // The second system takes the opposite branches: it has a web link, with a tool tip and a page
    // in the button's tag, and its ratings are shown without decimals.
    choose("Corbel");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corbel Team Ratings System"));
    EXPECT_TRUE(button("www").enabled());
    EXPECT_EQ(button("www").toolTipText(), QStringLiteral("Corbel Team Ratings System WebLink"));
    EXPECT_TRUE(button("www").tag().endsWith(QStringLiteral("corbel.html")));
    EXPECT_TRUE(window->lblCopyright->text().startsWith(QStringLiteral("Data (c) 1991-2007 Corbel")));
    // A decimal point in any row fails, while a thousands comma would pass.
    for (const QString &rating : columnTexts(window->lsvMain, 7))
        EXPECT_FALSE(rating.contains(QLatin1Char('.'))) << rating.toStdString();
}

// The program's own final poll is its rating's ranking: season by season, the Tolvar list of Historic Polls is
// the head of the Tolvar list of Team Ratings Systems, in the same order.
TEST_F(RatingsTest, TheProgramsOwnFinalPollIsTheHeadOfItsRatingEverySeason)
{
    open();
    // Both windows stay open and are given the same year in each round, so the lists compared
    // belong to one season.
    std::unique_ptr<polls::frmHistoricPolls> historic(frames::ListWindow::create<polls::frmHistoricPolls>());
    historic->show();
    for (int year = 1994; year <= 2006; ++year) {
        // Names the season in a failure message, as the same checks run for 13 years.
        SCOPED_TRACE(year);
        typeYear(year);
        historic->txtYear->setText(QString::number(year));
        const QStringList poll = columnTexts(historic->lsvMain[3], 2);
        ASSERT_EQ(poll.size(), 25);
        // The rating list is longer than the poll, so only its first 25 teams are taken. Joining
        // the teams to one text makes a failure print both orders in full.
        EXPECT_EQ(poll.join(QStringLiteral(" | ")).toStdString(),
                  columnTexts(window->lsvMain, 2).mid(0, poll.size()).join(QStringLiteral(" | ")).toStdString());
    }
}

// At 180% text the wins column is too narrow for an arrow beside its caption: sorted by it, the list still
// shows which way.
TEST_F(RatingsTest, TheNarrowWinsColumnSortedShowsWhichWay)
{
    // Where the screen can't be set up the test ends here without checking anything, and counts as
    // passed.
    if (!test::onScreenOfSize({1920, 1080}, 173))
        return;
    open();
    // Headers count from 1. The caption is checked first, so a column moved elsewhere fails here
    // and not as a missing sort mark.
    ASSERT_EQ(window->lsvMain->columnHeaders().item(4).text(), QStringLiteral("W"));
    EXPECT_TRUE(test::headerShowsSortWay(window->lsvMain, 4));
}

TEST_F(RatingsTest, AYearBeforeTheFirstIsRefusedAndTheFirstShown)
{
    open();
    // A year too early is not just ignored: a message is shown and the window goes on to 1991, the
    // first season held.
    typeYear(1990);
    ASSERT_FALSE(platform::MessageBox::shownMessages().isEmpty());
    EXPECT_EQ(window->currentYear(), 1991);
    // A season without data shows a single row, so more than one row means that real ratings were
    // loaded.
    EXPECT_GT(window->lsvMain->listItems().count(), 1);
}

TEST_F(RatingsTest, EqualRatingsStayInRankOrderEitherWay)
{
    // Ranks 2, 3 and 4 get the same rating before the window opens, because the list is filled on
    // opening. They then form one block of ties wherever a rating of 50 sorts.
    core::g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Historic Ratings\" SET \"Rating\" = 50 WHERE \"year\" = "
                                                  "2006 AND \"System\" = 'Tolvar' AND \"Rank\" IN (2, 3, 4)"));
    open();
    test::clickColumnHeader(window->lsvMain, 8); // Rating, highest first
    QStringList ranks = columnTexts(window->lsvMain, 1);
    // The search compares whole cells, so "2" doesn't stop at "12" or "20".
    const int at = ranks.indexOf(QStringLiteral("2"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(ranks.mid(at, 3), (QStringList{"2", "3", "4"}));
    // The second click turns the ratings round but must leave the ties as 2, 3, 4. Simply
    // reversing the list would give 4, 3, 2.
    test::clickColumnHeader(window->lsvMain, 8); // lowest first
    ranks = columnTexts(window->lsvMain, 1);
    EXPECT_EQ(ranks.mid(ranks.indexOf(QStringLiteral("2")), 3), (QStringList{"2", "3", "4"}));
}

TEST_F(RatingsTest, ASystemWithoutTheSeasonShowsNoDataAndStillFollowsTheChoice)
{
    // Only the 2006 rows are deleted, and the test relies on the system still being offered in the
    // combo box so that it can be chosen.
    core::g_WeeklyDatafile.execute(
        QStringLiteral("DELETE FROM \"Historic Ratings\" WHERE \"year\" = 2006 AND \"System\" = 'Halvane'"));
    open();
    choose("Halvane");
    // The placeholder stands in the Team column as the only row. The title and the web button
    // still follow the chosen system, as they don't depend on the season's data.
    EXPECT_EQ(columnTexts(window->lsvMain, 2), QStringList{QStringLiteral("[No data available]")});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Halvane Team Ratings System"));
    EXPECT_TRUE(button("www").enabled());
}

TEST_F(RatingsTest, InformationOfAnotherSystemNamesItsHomeAndTheProgramsOwn)
{
    open();
    choose("Perrick"); // a system without details of its own
    // Drops messages from opening and choosing, so that the count of one below belongs to the
    // information button alone.
    platform::MessageBox::clearShownMessages();
    // Calls the toolbar's handler directly with the button's key, as a click on it would.
    window->toolbarButtonClick(window->tbrExportCopy, QStringLiteral("info"));
    const auto shown = platform::MessageBox::shownMessages();
    ASSERT_EQ(shown.size(), 1);
    // The paragraphs are divided by an empty line with CR LF ends. With plain line feeds the split
    // would give one piece and the count of 4 would fail.
    const QStringList paragraphs = shown.first().text.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_TRUE(paragraphs[0].startsWith(QStringLiteral("For the latest information on the Perrick Ratings")));
    EXPECT_TRUE(paragraphs[1].startsWith(QStringLiteral("     http")));
    EXPECT_EQ(paragraphs[3], QStringLiteral("NOTE:  The Perrick Ratings System is separate and distinct from the "
                                            "Varsitex Football Ratings System."));
}

class AcademicRankingsTest : public test::PollsWindowTest<frmAcademicallyAdjustedPoll> {};

TEST_F(AcademicRankingsTest, ATeamWithoutAnIndexHasNoPlaceAndTakesNoneFromTheOthers)
{
    // Must run before open(), which reads the schools. The row changed is the one looked up below
    // by its team name.
    core::g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Schools\" SET \"HWD\" = NULL WHERE \"ID\" = 768"));
    open();
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Academically Adjusted Football Rankings - (")));
    const int teams = window->lsvMain->listItems().count();
    ASSERT_GT(teams, 100);
    const QStringList names = columnTexts(window->lsvMain, 2);
    const int wv = names.indexOf(QStringLiteral("West Virginia"));
    ASSERT_GE(wv, 0);
    // Column 1 is the place, and columns 4 and 5 are the index and the blend: without the index
    // there is no blend, so both show a dash.
    EXPECT_EQ(columnTexts(window->lsvMain, 1)[wv], QStringLiteral("NA"));
    EXPECT_EQ(columnTexts(window->lsvMain, 4)[wv], QStringLiteral("-"));
    EXPECT_EQ(columnTexts(window->lsvMain, 5)[wv], QStringLiteral("-"));
    // Best first: the list starts at 1 and the Null blend sorts last.
    EXPECT_EQ(columnTexts(window->lsvMain, 1).first(), QStringLiteral("1"));
    // The index counts from 0, so teams - 1 is the last row.
    EXPECT_EQ(wv, teams - 1);

    // Header 6 is the blend, cell column 5. The list turns round, but the places stay with their
    // teams: 1 is now at the bottom.
    test::clickColumnHeader(window->lsvMain, 6); // weakest first
    const QStringList ranks = columnTexts(window->lsvMain, 1);
    EXPECT_EQ(ranks.first(), QStringLiteral("NA")); // Nulls first ascending
    // One team has no place, so the weakest ranked team holds teams - 1: with 120 teams listed, it
    // would be 119th.
    EXPECT_EQ(ranks[1], QString::number(teams - 1));
    EXPECT_EQ(ranks.last(), QStringLiteral("1"));

    // Places mean nothing in order of team names, so the column is blanked with a single space
    // rather than left empty.
    test::clickColumnHeader(window->lsvMain, 3); // by team: no places
    for (const QString &rank : columnTexts(window->lsvMain, 1))
        EXPECT_EQ(rank, QStringLiteral(" "));
}

TEST_F(AcademicRankingsTest, EqualBlendsShareAPlaceAndTheNextSkipsOne)
{
    // The three best teams get the same blend; the fourth follows them.
    core::g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Records\" SET \"Rating\" = 300 WHERE \"ID\" IN "
                                                  "(SELECT \"ID\" FROM \"Records\" ORDER BY \"ID\" LIMIT 3)"));
    // The same subquery, ordered by ID, picks the same three teams as the update before. With
    // rating and index both equal, their blends must be equal too.
    core::g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Schools\" SET \"HWD\" = 3 WHERE \"ID\" IN "
                                                  "(SELECT \"ID\" FROM \"Records\" ORDER BY \"ID\" LIMIT 3)"));
    open();
    // Three teams share 1st place, so 2 and 3 are not given and the next team is 4th.
    EXPECT_EQ(columnTexts(window->lsvMain, 1).mid(0, 4), (QStringList{"1", "1", "1", "4"}));
    EXPECT_EQ(columnTexts(window->lsvMain, 5).mid(0, 3), (QStringList{"300.0", "300.0", "300.0"}));
}

TEST_F(AcademicRankingsTest, NotesShowOnDemandAndTheStudentAthletesWindowOpensWithItsWayBackClosed)
{
    open();
    // The notes start hidden, and the check box then switches them both ways, its tool tip telling
    // what the next click would do.
    EXPECT_FALSE(window->rtfNotes->isVisible());
    window->chkNotes->setChecked(true);
    EXPECT_TRUE(window->rtfNotes->isVisible());
    EXPECT_EQ(window->chkNotes->toolTip(), QStringLiteral("Uncheck to Hide Explanatory Notes"));
    window->chkNotes->setChecked(false);
    EXPECT_FALSE(window->rtfNotes->isVisible());

    // A stand-in for the student-athletes window, registered by its name.
    bool backEnabled = true;
    // The dialog needs just one thing of the real window, a button named cmdMore, because that is
    // what the rankings window is expected to disable before showing it.
    core::registerWindow(QStringLiteral("frmStudentAthletes"), [] {
        auto *d = new QDialog;
        (new QPushButton(QStringLiteral("&Rankings..."), d))->setObjectName(QStringLiteral("cmdMore"));
        return d;
    });
    // Takes the place of the modal loop, so the click below returns without a user. The flag
    // starts as true and so also fails the test if the handler is never reached.
    platform::setModalHandler([&](QDialog *d) {
        backEnabled = d->findChild<QPushButton *>(QStringLiteral("cmdMore"))->isEnabled();
        return 0;
    });
    window->cmdMore->click();
    // The handler holds a reference to the local backEnabled and must be gone before this function
    // returns.
    platform::setModalHandler(nullptr);
    // The registry outlives the test, so the entry made here is taken out again.
    core::unregisterWindow(QStringLiteral("frmStudentAthletes"));
    EXPECT_FALSE(backEnabled);
}

TEST(PollsRegistry, TheWindowsOpenByName)
{
    // The names are known to the registry only after this call; the loop then prints the name of a
    // window that is missing.
    polls::registerWindows();
    for (const char *name :
         {"frmHistoricPolls", "frmTeamPolls", "frmTheYearThatWas", "frmRatings", "frmAcademicallyAdjustedPoll"})
        EXPECT_TRUE(core::isWindowRegistered(QString::fromLatin1(name))) << name;
}

} // namespace
