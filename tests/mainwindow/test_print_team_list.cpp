// The main window's team list printed through the print job: in the preview window that File > Print
// Preview opens, and as a PDF file read back with pdftotext.
#include "mainwindow/frmMain.h"

#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/globals.h"
#include "output/PrintJob.h"
#include "output/frmPrint.h"
#include "platform/db/Database.h"
#include "platform/os/Process.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include "OpenMainWindow.h"

#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::mainwindow::frmMain;
using vtx::platform::MessageBox;

namespace {

// The fixture opens the main window over the sample data sources with the tests' own team data
// added, under a fixed program date. The one test prints the same list twice, first to the preview
// and then to a file.
class PrintTeamListTest : public vtx::test::EasternUserTest {
protected:
    PrintTeamListTest()
        : EasternUserTest({vtx::test::dataSourceDir(), vtx::test::sourceDir() + QLatin1String("/tests/data/teams")})
    {
    }

    void SetUp() override
    {
        // The check comes first, so a machine without pdftotext builds no datafiles. GTEST_SKIP
        // returns from SetUp, yet TearDown still runs and there resets an empty m_window, which
        // does nothing.
        if (vtx::platform::os::findProgram(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        // A fatal failure inside the base SetUp only returns from that function; the wrapper makes
        // this one stop as well instead of opening a window over half a set-up.
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        // The heading check at the end builds on this text: the page has to say "All Teams (as of
        // November 9, 2007)".
        g_DatafileDate = QStringLiteral("November 9, 2007");
        g_ProgramTitle = QStringLiteral("Varsitex Football 2008");
        setToday(QDateTime(QDate(2007, 11, 10), QTime(10, 0), Qt::UTC));
        vtx::platform::setModalHandler([](QDialog *) { return 0; });
        m_window = vtx::test::openMainWindow(0, false);
    }

    void TearDown() override
    {
        // The window goes before the base class tears down what it was opened on.
        m_window.reset();
        vtx::platform::closeModalsAtOnce();
        EasternUserTest::TearDown();
    }

    QTemporaryDir m_files;
    std::unique_ptr<frmMain> m_window;
};

TEST_F(PrintTeamListTest, TeamListPreviewsAndSavesAsPdf)
{
    auto *list = m_window->lsvMain;
    ASSERT_GT(list->listItems().count(), 0);
    // The list items count from 1, so this is the top row.
    const QString firstTeam = list->listItems().item(1).text();

    int pages = 0;
    QString caption, title;
    // The dialog is gone once the menu call returns, so the handler copies what the checks need
    // into locals. It holds them by reference and must not be run after this test body ends.
    vtx::platform::setModalHandler([&](QDialog *d) {
        auto *window = qobject_cast<vtx::output::frmPrint *>(d);
        if (window) {
            pages = window->vspMain->pageCount();
            caption = window->windowTitle();
            title = window->m_TitleText;
        }
        return int(QDialog::Rejected);
    });
    // A wrong text is planted so that the later comparison can pass only if closing the preview
    // really rewrote the tool tip.
    m_window->tbrToolbar->buttons().item(QStringLiteral("print")).setToolTipText(QStringLiteral("stale"));
    m_window->menuItem(QStringLiteral("mnuFileSub"), 6)->trigger(); // File > Print Preview...
    EXPECT_TRUE(vtx::output::Print_Succeeded());
    EXPECT_EQ(caption, "Print Preview");
    EXPECT_TRUE(title.startsWith(m_window->printTitle() + QLatin1Char('\n'))) << title.toStdString();
    EXPECT_GE(pages, 1);
    // Closing the preview names the printer on the main toolbar; with none, no empty brackets.
    EXPECT_EQ(m_window->tbrToolbar->buttons().item(QStringLiteral("print")).toolTipText(),
              vtx::output::printToolTip(QStringLiteral("Print"), QPrinterInfo::defaultPrinterName()));

    const QString pdf = m_files.filePath(QStringLiteral("teams.pdf"));
    // Both export globals have to be set before Print_Object, which takes no file name of its own.
    vtx::output::g_ExportPDF = -1;
    vtx::output::g_ExportPDFFile = pdf;
    vtx::output::Print_Object(list, QStringLiteral("All Teams"), 0);
    ASSERT_TRUE(vtx::output::Print_Succeeded());
    // The "-" sends the text to standard output. A failed run gives an empty string, so the checks
    // below fail with a message instead of crashing. U+FB01 is the single-character "fi" ligature,
    // and simplified() turns line breaks and runs of blanks into single spaces.
    const QString text = vtx::platform::os::runForOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                             .value_or(QString())
                             .replace(QChar(0xFB01), QLatin1String("fi"))
                             .simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("All Teams (as of ") + g_DatafileDate + QLatin1Char(')')));
    EXPECT_TRUE(text.contains(firstTeam)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Next Opponent"))) << "captions print where keys set the widths";
    const QString url = Read_Datafile_Registry(QStringLiteral("TOLVARURL"));
    // The expected sentence is simplified because the extracted text was; otherwise a difference
    // in spacing alone could fail the match.
    EXPECT_TRUE(text.contains((QStringLiteral("Available for FREE DOWNLOAD AND TRIAL at ") + url).simplified()));
}

} // namespace
