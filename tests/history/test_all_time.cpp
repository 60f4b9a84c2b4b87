// The all-time records window on the reference frame: it opens on every team ordered by percentage, sorts
// on header clicks, filters by conference with the division key, previews its list for printing with
// its caption as the title, and Esc closes it.

#include "history/RegisterWindows.h"
#include "history/frmAllTime.h"

#include "core/Conferences.h"
#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ConferencePicker.h"
#include "output/PrintJob.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace vtx::core;
using vtx::history::frmAllTime;

namespace {

// Runs the all-time records window against the reference datafiles. The fixture opens a fresh
// window for each test with no conference and no favorite team set, and the tests then sort,
// filter, print, copy or close it and read the list and caption back. Dialogs go to a handler that
// notes what would be shown and returns at once, so no test waits for a user.
class AllTimeTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        g_CurrentConferenceID = 0;
        g_FavoriteTeamID = 0;
        window.reset(vtx::frames::ListWindow::create<frmAllTime>());
        window->show();
    }
    void TearDown() override
    {
        // The window is destroyed before the base class takes down what it set up, so it is never
        // left open over closed datafiles.
        window.reset();
        OpenDatafilesTest::TearDown();
    }

    QStringList column(int k) const { return vtx::test::columnTexts(window->lsvMain, k); }
    // Headers count from 1 while column() counts from 0: the percentage is header 7 but column(6).
    void clickHeader(int c) { vtx::test::clickColumnHeader(window->lsvMain, c); }
    void choose(int conference)
    {
        // Finds the conference by its tag, since its place in the box depends on the list.
        // Changing the index makes the window filter again; a tag that is not there leaves the
        // choice as it was.
        for (int i = 0; i < window->cbxConference->count(); ++i)
            if (comboItemTag(window->cbxConference, i) == conference)
                window->cbxConference->setCurrentIndex(i);
    }

    std::unique_ptr<frmAllTime> window;
};

TEST_F(AllTimeTest, OpensOnEveryTeamByPercentage)
{
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("All-Time Team Records - [All Conferences]  (as of November 12, 2007)"));
    // The same count is expected again after a conference was chosen and cleared, so 119 stands
    // for the unfiltered list.
    EXPECT_EQ(window->lsvMain->listItems().count(), 119);
    EXPECT_EQ(window->lsvMain->columnHeaders().item(1).text(), QStringLiteral("Team"));
    const QStringList pct = column(6);
    EXPECT_EQ(column(0).first(), QStringLiteral("Notre Dame"));
    EXPECT_EQ(pct.first(), QStringLiteral(".779"));
    // The cells are compared as text, which gives the numeric order as long as they share the form
    // of .779, with no leading zero and the same number of decimals.
    for (int i = 1; i < pct.size(); ++i)
        EXPECT_GE(pct[i - 1], pct[i]);
    // Two blanks and a parenthesis begin a division suffix, which belongs only to the list of a
    // single conference.
    EXPECT_FALSE(column(0).join(QString()).contains(QStringLiteral("  (")));
    // No custom conference among the choices.
    for (int i = 0; i < window->cbxConference->count(); ++i)
        EXPECT_NE(comboItemTag(window->cbxConference, i), 1);
}

TEST_F(AllTimeTest, WindowShowsTheIconOfTheHistoryWindows)
{
    // The program folder's own icons.
    const QString own = g_SystemFilesDir;
    // The folder is switched just for the time the window is created and put back before the
    // check, so a failure cannot leave the other tests with the wrong path.
    g_SystemFilesDir = vtx::test::builtProgramDir() + QLatin1String("/System");
    std::unique_ptr<frmAllTime> withIcons(vtx::frames::ListWindow::create<frmAllTime>());
    g_SystemFilesDir = own;
    EXPECT_FALSE(withIcons->windowIcon().isNull());
}

TEST_F(AllTimeTest, HeaderClicksSortInTheColumnsDirections)
{
    clickHeader(1);
    QStringList names = column(0), sorted = names;
    // The expected order is worked out from the names shown, ignoring case. Reversing it for the
    // second click is exact only because no two teams share a name.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(names, sorted);
    clickHeader(1);
    std::reverse(sorted.begin(), sorted.end());
    EXPECT_EQ(column(0), sorted);
    // Back to % starts in its own default direction, descending.
    clickHeader(7);
    EXPECT_EQ(column(0).first(), QStringLiteral("Notre Dame"));
}

TEST_F(AllTimeTest, ConferenceWithDivisionsShowsSuffixesAndTheKey)
{
    choose(10);
    EXPECT_EQ(window->lsvMain->columnHeaders().item(1).text(), QStringLiteral("Team*"));
    // The loop below would pass on an empty list, so there must be rows first.
    ASSERT_GT(window->lsvMain->listItems().count(), 0);
    for (const QString &team : column(0))
        EXPECT_TRUE(team.endsWith(QStringLiteral("  (A)")) || team.endsWith(QStringLiteral("  (C)")))
            << team.toStdString();
    EXPECT_TRUE(
        window->lblFootnote->text().endsWith(QStringLiteral("* (A) = Atlantic Division;  (C) = Coastal Division.")));
    // Tag 0 is the choice of all conferences; going back to it has to remove the asterisk from the
    // header and bring every team back.
    choose(0);
    EXPECT_EQ(window->lsvMain->columnHeaders().item(1).text(), QStringLiteral("Team"));
    EXPECT_EQ(window->lsvMain->listItems().count(), 119);
}

TEST_F(AllTimeTest, PrintPreviewShowsTheListUnderItsCaption)
{
    QString shown, title;
    QWidget *object = nullptr;
    // The print title and object are read inside the handler, while the preview is being opened,
    // and the rejected result ends it without printing. The handler refers to locals of this test,
    // so it must not be called after the test returns.
    vtx::platform::setModalHandler([&](QDialog *d) {
        shown = d->objectName();
        title = vtx::output::g_PrintTitle;
        object = vtx::output::g_PrintObject;
        return int(QDialog::Rejected);
    });
    window->toolbarButtonClick(window->tbrExportCopy, QStringLiteral("printpreview"));
    vtx::platform::closeModalsAtOnce();
    EXPECT_EQ(shown, QStringLiteral("frmPrint"));
    EXPECT_EQ(title, window->windowTitle());
    EXPECT_EQ(object, window->lsvMain);
}

TEST_F(AllTimeTest, CopiedListCarriesTheHeadersAsShown)
{
    window->toolbarButtonClick(window->tbrExportCopy, QStringLiteral("copy"));
    const QString first = vtx::test::copiedHeaderLine(QGuiApplication::clipboard()->text());
    // The headers are compared cell by cell after splitting at the tabs. With all conferences
    // listed, the first one is copied without the asterisk.
    EXPECT_EQ(first.split(QLatin1Char('\t')), (QStringList{"Team", "Years", "Games", "W", "L", "T", "%"}))
        << first.toStdString();
}

TEST_F(AllTimeTest, EscClosesAndKeepsThePosition)
{
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // Any stored position other than -1 will do, so the test does not depend on where the window
    // was placed.
    EXPECT_NE(Read_Setting(QStringLiteral("Windows"), QStringLiteral("AllTimeXPos")), QStringLiteral("-1"));
}

TEST_F(AllTimeTest, RegisteredUnderItsName)
{
    vtx::history::registerWindows();
    QString caption;
    vtx::platform::setModalHandler([&](QDialog *d) {
        // The caption is copied while the dialog exists; no pointer to it is kept for use after
        // Show_Window returns.
        caption = d->windowTitle();
        return int(QDialog::Rejected);
    });
    Show_Window(QStringLiteral("frmAllTime"));
    vtx::platform::closeModalsAtOnce();
    // The registry is shared by the whole program, so the entry is taken out again before the next
    // test.
    unregisterWindow(QStringLiteral("frmAllTime"));
    EXPECT_TRUE(caption.startsWith(QStringLiteral("All-Time Team Records - ")));
}

} // namespace
