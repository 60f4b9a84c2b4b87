// The student-athletes window on the sample: averages marked in brackets, the graduation-rates report link
// made of the report field (each address field Null in turn), the notes below a shorter list; and the
// teams on probation on the sample's Saturday with a case's details following the list's focus.

#include "history/frmProbation.h"
#include "history/frmStudentAthletes.h"

#include "core/GameTime.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/RichTextPane.h"
#include "frames/WebLinkToolbar.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace vtx::core;
using vtx::history::frmProbation;
using vtx::history::frmStudentAthletes;
using vtx::test::columnTexts;

namespace {

// The first number of each case is the window's column counted from one, so 5 to 8 here are the
// sub-items 4 to 7 read from the list in the tests below. One call formats one cell, so no window
// or datafile is needed.
TEST(StudentAthleteCells, ValuesEqualToTheAverageShowTheAverageInBrackets)
{
    // The four averages stand in the order of columns 5 to 8, which is how each case meets its own
    // average: 55 for column 5, 2.85 for 6, 1090 for 7 and 23 for 8.
    const vtx::history::StudentAthleteAverages avg{55, 2.85, 1090, 23};
    // Values other than the average get their column's plain format: 2.5 becomes "2.50" and 1218
    // becomes "1,218", while a bracketed 1090 carries no comma. A text that is no number, "NA",
    // passes unchanged, and a null value shows as "-".
    const struct {
        int column;
        QVariant value;
        const char *shown;
    } cases[] = {
        {5, QStringLiteral("55"), "[55]"},      {5, QStringLiteral("54"), "54"},
        {6, 2.85, "[2.85]"},                    {6, 2.5, "2.50"},
        {7, QStringLiteral("1090"), "[1090]"},  {7, QStringLiteral("1218"), "1,218"},
        {7, QStringLiteral("NA"), "NA"},        {8, QStringLiteral("23"), "[23]"},
        {8, QStringLiteral("24"), "24"},        {8, QVariant(), "-"},
    };
    // The column and raw value go into the failure message because every case fails on the same
    // source line.
    for (const auto &c : cases)
        EXPECT_EQ(vtx::history::studentAthleteCell(c.column, c.value, avg), QLatin1String(c.shown))
            << c.column << " " << c.value.toString().toStdString();
}

// Swaps the browser for a recorder, so a test can tell which address a double click would have
// opened.
class StudentAthletesTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from that function alone; the macro makes this
        // one return too, so nothing below runs on datafiles that did not open.
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        // Globals outlive a test within the process, so the favorite is reset here rather than
        // taken from whatever ran before.
        g_FavoriteTeamID = 0;
        // The launcher holds this fixture's address, so it must not outlive the fixture; TearDown
        // takes it out again.
        setBrowserLauncher([this](const QString &address) { opened << address; });
    }
    void TearDown() override
    {
        setBrowserLauncher({});
        OpenDatafilesTest::TearDown();
    }
    // The caller owns the window. Held in a local of the test body, it is destroyed before
    // TearDown runs. Changes to the datafile come before this call, so that the window is filled
    // from them.
    std::unique_ptr<frmStudentAthletes> open()
    {
        std::unique_ptr<frmStudentAthletes> w(vtx::frames::ListWindow::create<frmStudentAthletes>());
        w->show();
        return w;
    }
    // Finds a school by the exact text of its first column; the first match wins. Without a match
    // a default item comes back, so test isNull() where the row may be missing.
    static vtx::platform::ListItem row(vtx::platform::ListView *list, const QString &school)
    {
        for (const auto &item : list->listItems())
            if (item.text() == school)
                return item;
        return {};
    }
    // Addresses in the order they were opened. It starts empty in each test, as the framework
    // builds a new fixture for each.
    QStringList opened;
};

TEST_F(StudentAthletesTest, SchoolOnTheAveragesIsMarked)
{
    // Akron's row is given the very numbers of the averages, so all four cells must come out in
    // brackets.
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Schools\" SET \"Football Players\" = '55', \"GPA\" = 2.85, "
                                            "\"SAT\" = '1090', \"ACT\" = '23' WHERE \"ID\" = 5"));
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("NCAA Division I-A Football Student-Athletes"));
    // The number of schools the sample gives the list; it has to follow if the sample's schools
    // change.
    EXPECT_EQ(w->lsvMain->listItems().count(), 119);
    const auto akron = row(w->lsvMain, QStringLiteral("Akron"));
    ASSERT_FALSE(akron.isNull());
    EXPECT_EQ(akron.subItem(4), QStringLiteral("[55]"));
    EXPECT_EQ(akron.subItem(5), QStringLiteral("[2.85]"));
    EXPECT_EQ(akron.subItem(6), QStringLiteral("[1090]"));
    EXPECT_EQ(akron.subItem(7), QStringLiteral("[23]"));
}

TEST_F(StudentAthletesTest, ReportLinkIsMadeOfTheReportFieldAndNeedsOnlyThat)
{
    // The two schools lack one address each: ID 5 (Akron) the report, ID 8 (Alabama) its own site.
    // Between them they show which field the link depends on.
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Schools\" SET \"NCAA Graduation Report URL\" = NULL WHERE \"ID\" = 5"));
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Schools\" SET \"School URL\" = NULL WHERE \"ID\" = 8"));
    auto w = open();
    ASSERT_FALSE(w->tbrURL.isEmpty());
    EXPECT_TRUE(w->lblFootnote->isVisible());
    // Nothing is chosen yet, so the link's button starts disabled.
    EXPECT_FALSE(w->tbrURL[0]->isEnabled());

    // No school address, but a report: the report opens, its link offered while the list has the focus.
    QApplication::setActiveWindow(w.get());
    // A widget has the keyboard focus only in the active window, so the activation has to come
    // first.
    w->lsvMain->setFocus();
    auto alabama = row(w->lsvMain, QStringLiteral("Alabama"));
    w->lsvMain->setSelectedItem(alabama);
    EXPECT_EQ(w->currentLink(), QStringLiteral("http://web1.ncaa.org/app_data/gradrates/8.pdf"));
    EXPECT_TRUE(w->tbrURL[0]->isEnabled());
    // The signal is emitted directly, without mouse events, and its handlers have run by the time
    // the next line reads the recorded addresses.
    emit w->lsvMain->dblClick();
    EXPECT_EQ(opened, QStringList{QStringLiteral("http://web1.ncaa.org/app_data/gradrates/8.pdf")});

    // No report: nothing to open, whatever the school's own address.
    auto akron = row(w->lsvMain, QStringLiteral("Akron"));
    w->lsvMain->setSelectedItem(akron);
    EXPECT_EQ(w->currentLink(), QString());
    EXPECT_FALSE(w->tbrURL[0]->isEnabled());
    emit w->lsvMain->dblClick();
    // Still the one address from Alabama; the second double click added none.
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(StudentAthletesTest, WithoutReportLinksTheWindowHasNoLinkAndADoubleClickOpensNothing)
{
    // The setting must be changed before the window opens, since it decides whether the toolbar
    // gets a link at all.
    g_WeeklyDatafile.execute(
        QStringLiteral("UPDATE \"Tolvar Registry\" SET \"Value\" = '0' WHERE \"Key\" = 'ALLOWNCAAGRADRATES'"));
    auto w = open();
    // Either form of "no link" will do: no toolbar entries, or a null first entry.
    EXPECT_TRUE(w->tbrURL.isEmpty() || !w->tbrURL[0]);
    EXPECT_FALSE(w->lblFootnote->isVisible());
    auto alabama = row(w->lsvMain, QStringLiteral("Alabama"));
    // Alabama has a report, as the test above shows, so an unopened link here is due to the
    // setting and not to a missing address.
    w->lsvMain->setSelectedItem(alabama);
    emit w->lsvMain->dblClick();
    EXPECT_TRUE(opened.isEmpty());
}

// The notes take their room from the list: the window keeps its size, shown or not.
TEST_F(StudentAthletesTest, NotesShowBelowAShorterList)
{
    auto w = open();
    // Lets pending layout work finish, so that the height and size taken next are the settled
    // ones.
    QApplication::processEvents();
    const int full = w->lsvMain->height();
    const QSize size = w->size();
    EXPECT_FALSE(w->rtfNotes->isVisible());
    w->chkNotes->click();
    // Hiding and showing moves the neighbours in a later layout pass; without this the old height
    // would be read.
    QApplication::processEvents();
    EXPECT_TRUE(w->rtfNotes->isVisible());
    EXPECT_LT(w->lsvMain->height(), full);
    EXPECT_EQ(vtx::test::sizeText(w->size()), vtx::test::sizeText(size)) << "with the notes shown";
    EXPECT_FALSE(w->rtfNotes->rtbText->toPlainText().isEmpty());
    w->chkNotes->click();
    QApplication::processEvents();
    // Equal and not merely larger: hiding the notes must give back all the room they took.
    EXPECT_EQ(w->lsvMain->height(), full);
    EXPECT_EQ(vtx::test::sizeText(w->size()), vtx::test::sizeText(size)) << "with the notes hidden again";
}

// Fixes the present moment, because which cases are in force depends on the day.
class ProbationTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        g_FavoriteTeamID = 0;
        // The sample season's Saturday: the cases in force then.
        setPresentMoment(vtx::test::wall(2007, 11, 10));
    }
    void TearDown() override
    {
        // The fixed moment is global and would otherwise carry over into later tests.
        setPresentMoment(QDateTime());
        OpenDatafilesTest::TearDown();
    }
    // The list gains or loses the keyboard focus, its window the active one.
    static void focus(QWidget *list, QEvent::Type type)
    {
        if (type == QEvent::FocusIn) {
            QApplication::setActiveWindow(list->window());
            list->setFocus();
        } else {
            list->clearFocus();
        }
        // A failed assertion leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_EQ(list->hasFocus(), type == QEvent::FocusIn);
    }
};

TEST_F(ProbationTest, CasesInForceWithTheirDetailsWhileTheListHasTheFocus)
{
    std::unique_ptr<frmProbation> w(vtx::frames::ListWindow::create<frmProbation>());
    w->show();
    // A copy of the texts in the order first shown; sorting the list later does not change it.
    const QStringList teams = columnTexts(w->lsvMain, 0);
    // In force on that day, and not a case that ended before it.
    EXPECT_TRUE(teams.contains(QStringLiteral("Oregon State")));
    EXPECT_TRUE(teams.contains(QStringLiteral("Boise State")));
    EXPECT_FALSE(teams.contains(QStringLiteral("Florida State")));
    EXPECT_TRUE(std::is_sorted(teams.begin(), teams.end()));
    // Looks the team up afresh at each call, so it stays right after a sort. Items count from one
    // and the texts from zero, hence the + 1: a team at index 0 is item 1.
    auto row = [&](const char *team) {
        return w->lsvMain->listItems().item(int(columnTexts(w->lsvMain, 0).indexOf(QLatin1String(team))) + 1);
    };
    EXPECT_EQ(row("Oregon State").subItem(1), QStringLiteral("3/4/2006"));
    EXPECT_EQ(row("Oregon State").subItem(2), QStringLiteral("3/4/2008"));
    EXPECT_EQ(row("Oregon State").subItem(5), QStringLiteral("1"));
    EXPECT_FALSE(w->fraCaseDetails->isEnabled());

    // By end date, as dates, not as their texts.
    vtx::test::clickColumnHeader(w->lsvMain, 3);
    // The header clicked is number 3 counted from one, the same column as text column 2. Parsing
    // matters: as text "10/1/2008" comes before "3/4/2008", as a date after it.
    QList<QDate> ends;
    for (const QString &end : columnTexts(w->lsvMain, 2))
        ends << QDate::fromString(end, QStringLiteral("M/d/yyyy"));
    EXPECT_TRUE(std::is_sorted(ends.begin(), ends.end()));
    // Its end, 3/4/2008, is the earliest among the cases still in force on 11/10/2007.
    EXPECT_EQ(columnTexts(w->lsvMain, 0).first(), QStringLiteral("Oregon State"));

    const auto boise = row("Boise State");
    w->lsvMain->setSelectedItem(boise);
    // The row was selected before the list had the focus, so gaining the focus must itself fill in
    // the details.
    focus(w->lsvMain, QEvent::FocusIn);
    EXPECT_TRUE(w->fraCaseDetails->isEnabled());
    // The first index is the line of the details, the second its caption (0) or its value (1).
    EXPECT_EQ(w->lblCase[0][1]->text(), QStringLiteral("No"));
    EXPECT_EQ(w->lblCase[1][1]->text(), QStringLiteral("Yes"));
    // No other sport: both labels greyed, no value.
    EXPECT_FALSE(w->lblCase[2][0]->isEnabled());
    EXPECT_EQ(w->lblCase[2][1]->text(), QString());
    // The penalty summary agrees with the flags: recruiting restrictions and a bowl ban, no scholarships.
    EXPECT_EQ(w->lblCase[5][1]->text(),
              QStringLiteral("Sample datafile: 4 years of probation, recruiting restrictions, a 1-year bowl ban."));

    const auto oregonState = row("Oregon State");
    // The list keeps the focus here, so the change of selection alone must bring the new case.
    w->lsvMain->setSelectedItem(oregonState);
    EXPECT_EQ(w->lblCase[0][1]->text(), QStringLiteral("Yes"));
    EXPECT_TRUE(w->lblCase[2][0]->isEnabled());
    EXPECT_EQ(w->lblCase[2][1]->text(), QStringLiteral("Men's Basketball"));

    // Leaving the list clears and greys the case.
    focus(w->lsvMain, QEvent::FocusOut);
    EXPECT_FALSE(w->fraCaseDetails->isEnabled());
    EXPECT_EQ(w->lblCase[4][1]->text(), QString());
    EXPECT_EQ(w->lblCase[0][1]->text(), QString());
}

TEST_F(ProbationTest, NoCaseInForceLeavesTheDetailsDisabled)
{
    // Replaces the fixture's Saturday and has to come before the window is created, which lists
    // the cases for the present moment.
    setPresentMoment(vtx::test::wall(1990, 1, 1));
    std::unique_ptr<frmProbation> w(vtx::frames::ListWindow::create<frmProbation>());
    w->show();
    EXPECT_EQ(w->lsvMain->listItems().count(), 0);
    // Focus enables the details when there is a case to show; an empty list has none.
    focus(w->lsvMain, QEvent::FocusIn);
    EXPECT_FALSE(w->fraCaseDetails->isEnabled());
}

} // namespace
