// The main window's File > Export writes the team list in every kind offered, and Data > Rule Changes
// shows the season's rule changes in the document viewer.
#include "mainwindow/frmMain.h"

#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "output/RegisterWindows.h"
#include "output/frmBoxScore.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include "OpenMainWindow.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::mainwindow::frmMain;
using vtx::platform::MessageBox;

namespace {

// Builds the main window straight through openMainWindow, without a run of Main(), so SetUp itself
// fixes the day, the season, the program title and the datafile date. Each test gets a fresh
// window on conference 40 with its data-driven menus filled.
class MainWindowExportTest : public vtx::test::EasternUserTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp leaves only that function; the macro makes this one
        // return too, so no window is built on a half-prepared fixture.
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        const QDateTime day(QDate(2007, 11, 10), QTime(12, 0));
        setToday(day);
        g_LastSystemDate = day;
        g_SeasonYear = 2007;
        g_ProgramTitle = QStringLiteral("Varsitex Football 2008");
        g_DatafileDate = QStringLiteral("December 2, 2007");
        vtx::output::registerWindows();
        m_window = vtx::test::openMainWindow(40, true);
    }

    void TearDown() override
    {
        // The window goes while the base fixture is still set up. Left to the member's destructor
        // it would outlive TearDown.
        m_window.reset();
        unregisterWindow(QStringLiteral("frmBoxScore"));
        // The tests' modal handlers capture locals by reference, and those are gone by now, so no
        // later dialog may reach them.
        vtx::platform::closeModalsAtOnce();
        EasternUserTest::TearDown();
    }

    std::unique_ptr<frmMain> m_window;
};

TEST_F(MainWindowExportTest, FileExportWritesEveryKindOffered)
{
    QTemporaryDir out;
    // A word processor of our own for the Word kind, whatever the machine has.
    const QString bin = out.filePath(QStringLiteral("bin"));
    vtx::test::writeWordConverter(bin);
    // Our folder stands first in PATH, so its converter is found ahead of an installed one.
    vtx::test::ScopedEnv programs("PATH", bin + QLatin1Char(':') + qEnvironmentVariable("PATH"));
    g_WordVersion = -1;
    QStringList offered;
    QString file;
    // The variable file carries a filter and a file name joined by a bar. With
    // "...(*.csv)|teams.csv" the handler picks the filter before the bar and the name after it.
    vtx::platform::setModalHandler([&](QDialog *d) {
        if (auto *f = qobject_cast<QFileDialog *>(d)) {
            offered = f->nameFilters();
            f->selectNameFilter(offered.value(int(offered.indexOf(file.section(QLatin1Char('|'), 0, 0)))));
            f->selectFile(out.filePath(file.section(QLatin1Char('|'), 1)));
            return int(QDialog::Accepted);
        }
        if (qobject_cast<QInputDialog *>(d))
            return int(QDialog::Accepted); // the table's default name
        return int(QDialog::Rejected);
    });
    const int teams = m_window->lsvMain->listItems().count();
    ASSERT_GT(teams, 0);
    QAction *exportItem = m_window->menuItem(QStringLiteral("mnuFileSub"), 2);
    ASSERT_NE(exportItem, nullptr);
    // The first call only learns the entries; every entry is then chosen once.
    file = QStringLiteral("|probe");
    exportItem->trigger();
    ASSERT_GE(offered.size(), 6);
    QStringList written;
    // The loop runs over a copy, because each trigger makes the handler assign offered anew.
    for (const QString &filter : QStringList(offered)) {
        // Takes the suffix out of the filter: "(*.csv)" leaves "csv)", and chopping one character
        // leaves "csv". It expects one pattern to a filter.
        const QString suffix = filter.section(QLatin1String("(*."), 1).chopped(1);
        file = filter + QLatin1String("|teams.") + suffix;
        exportItem->trigger();
        const QString path = out.filePath(QLatin1String("teams.") + suffix);
        EXPECT_TRUE(QFile::exists(path)) << filter.toStdString();
        EXPECT_GT(QFileInfo(path).size(), 100) << filter.toStdString();
        written << suffix;
    }
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << MessageBox::shownMessages().value(0).text.toStdString();
    QFile csv(out.filePath(QStringLiteral("teams.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().count("\r\n"), teams + 2) << "header, one line a team, the credit line";
}

TEST_F(MainWindowExportTest, RuleChangesShowTheDocumentViewer)
{
    QString caption, text;
    // Caption and text are copied while the viewer is open, since the test holds no pointer to it
    // afterwards.
    vtx::platform::setModalHandler([&](QDialog *d) {
        if (auto *viewer = qobject_cast<vtx::output::frmBoxScore *>(d)) {
            caption = viewer->windowTitle();
            text = viewer->rtfBoxScore->toPlainText();
        }
        d->reject();
        return int(QDialog::Rejected);
    });
    QAction *item = m_window->menuItem(QStringLiteral("mnuDataSub"), 17);
    ASSERT_NE(item, nullptr);
    // trigger() does nothing on a disabled action, so the item is enabled whatever the menus made
    // of it.
    item->setEnabled(true);
    item->trigger();
    EXPECT_EQ(caption, QStringLiteral("NCAA Football Rule Changes for the 2007 Season"));
    EXPECT_TRUE(text.startsWith(QLatin1String("Rule Changes for 2007"))) << text.toStdString();
}

} // namespace
