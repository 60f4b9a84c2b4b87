// The main window's team list printed through the print job: in the preview window and as a PDF file
// read back with pdftotext.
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
#include "support/TestSupport.h"

#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::mainwindow::frmMain;
using vtx::platform::MessageBox;

namespace {

class PrintTeamListTest : public ::testing::Test {
protected:
    PrintTeamListTest()
        : m_folder({vtx::test::dataSourceDir(), vtx::test::sourceDir() + QLatin1String("/tests/data/teams")})
    {
    }

    void SetUp() override
    {
        if (vtx::platform::os::findProgram(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        vtx::platform::Registry::setStoreFolder(m_settings.path());
        MessageBox::setUnattended(true);
        MessageBox::clearShownMessages();
        g_DataPath = m_folder.dataPath();
        Open_Datafiles();
        ASSERT_TRUE(g_WeeklyDatafile.isOpen());
        g_DatafileDate = QStringLiteral("November 9, 2007");
        g_ProgramTitle = QStringLiteral("Varsitex Football 2008");
        setUserTimeZone(QTimeZone(QByteArrayLiteral("America/New_York")));
        const QDateTime now(QDate(2007, 11, 10), QTime(10, 0), Qt::UTC);
        setPresentMoment(now);
        g_VarsitexDate = now;
        vtx::platform::setModalHandler([](QDialog *) { return 0; });
        m_window = std::make_unique<frmMain>();
        m_window->Fill_Conference_Tree();
        g_CurrentConferenceID = 0;
        m_window->Fill_Records(0);
    }

    void TearDown() override
    {
        m_window.reset();
        vtx::platform::closeModalsAtOnce();
        g_WeeklyDatafile.close();
        g_HistoricDatafile.close();
        g_Workspace.reset();
        resetUserTimeZone();
        setPresentMoment(QDateTime());
        vtx::platform::Registry::setStoreFolder(QString());
    }

    QTemporaryDir m_settings, m_files;
    vtx::test::ProgramFolder m_folder;
    std::unique_ptr<frmMain> m_window;
};

TEST_F(PrintTeamListTest, TeamListPreviewsAndSavesAsPdf)
{
    auto *list = m_window->lsvMain;
    ASSERT_GT(list->listItems().count(), 0);
    const QString firstTeam = list->listItems().item(1).text();

    int pages = 0;
    QString caption;
    vtx::platform::setModalHandler([&](QDialog *d) {
        auto *window = qobject_cast<vtx::output::frmPrint *>(d);
        if (window) {
            pages = window->vspMain->pageCount();
            caption = window->windowTitle();
        }
        return int(QDialog::Rejected);
    });
    vtx::output::Print_Object(list, QStringLiteral("All Teams"), -1);
    EXPECT_TRUE(vtx::output::Print_Succeeded());
    EXPECT_EQ(caption, "Print Preview");
    EXPECT_GE(pages, 1);

    const QString pdf = m_files.filePath(QStringLiteral("teams.pdf"));
    vtx::output::g_ExportPDF = -1;
    vtx::output::g_ExportPDFFile = pdf;
    vtx::output::Print_Object(list, QStringLiteral("All Teams"), 0);
    ASSERT_TRUE(vtx::output::Print_Succeeded());
    const QString text = vtx::platform::os::runForOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                             .value_or(QString())
                             .replace(QChar(0xFB01), QLatin1String("fi"))
                             .simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("All Teams (as of ") + g_DatafileDate + QLatin1Char(')')));
    EXPECT_TRUE(text.contains(firstTeam)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Next Opponent"))) << "captions print where keys set the widths";
    const QString url = Read_Datafile_Registry(QStringLiteral("TOLVARURL"));
    EXPECT_TRUE(text.contains((QStringLiteral("Available for FREE DOWNLOAD AND TRIAL at ") + url).simplified()));
}

} // namespace
