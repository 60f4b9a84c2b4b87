// The document viewer as the program's openers show it: the datafile's documents in their own fonts,
// lyrics and box scores at the remembered size with larger and smaller type.
#include "core/Datafiles.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "output/PrintJob.h"
#include "output/RegisterWindows.h"
#include "output/WebLinks.h"
#include "output/frmBoxScore.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vtx;
using namespace vtx::core;

namespace {

class TimerMainWindow : public MainWindowStandIn {
public:
    void setPopupTimerEnabled(bool enabled) override { popupTimer = enabled; }
    bool popupTimer = true;
};

// Emits the toolbar's own signal with the button found by key, so the window's handler runs
// without a mouse or a visible toolbar. An unknown key is not caught here.
void press(output::frmBoxScore *w, const char *key)
{
    emit w->tbrCopy->buttonClick(w->tbrCopy->buttons().item(QLatin1String(key)));
}

class BoxScoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMainWindow(&m_main);
        output::registerWindows();
    }
    void TearDown() override
    {
        unregisterWindow(QStringLiteral("frmBoxScore"));
        // Replaces any handler a test planted; those handlers capture the test's locals by
        // reference, and the locals are gone by now.
        platform::closeModalsAtOnce();
        // m_main dies with the fixture, so the program must not keep a pointer to it.
        setMainWindow(nullptr);
        // Only the tests that call Open_Datafiles leave something to close. The weekly datafile
        // stands for all three here.
        if (g_WeeklyDatafile.isOpen()) {
            g_WeeklyDatafile.close();
            g_HistoricDatafile.close();
            g_Workspace.reset();
        }
    }
    TimerMainWindow m_main;
};

TEST_F(BoxScoreTest, WhatsNewShowsTheDatafilesDocumentInItsOwnFonts)
{
    test::ProgramFolder folder;
    g_DataPath = folder.dataPath();
    Open_Datafiles();
    g_ProgramTitle = QStringLiteral("Varsitex Football 2008");
    QString caption, text, objectName;
    bool growEnabled = true;
    // Everything to be checked is copied out while the dialog is alive, because the dialog belongs
    // to the opener and may not outlive the call.
    platform::setModalHandler([&](QDialog *d) {
        objectName = d->objectName();
        caption = d->windowTitle();
        auto *w = static_cast<output::frmBoxScore *>(d);
        text = w->rtfBoxScore->toPlainText();
        growEnabled = w->tbrCopy->buttons().item(QStringLiteral("growfont")).enabled();
        d->reject();
        return int(QDialog::Rejected);
    });
    Show_Whats_New();
    EXPECT_EQ(objectName, QStringLiteral("frmBoxScore"));
    EXPECT_EQ(caption, QStringLiteral("What's New in Varsitex Football 2008"));
    EXPECT_TRUE(text.startsWith(QLatin1String("What's New in Varsitex Football 2008"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("\\par"))) << "the document is read, not shown as RTF";
    EXPECT_FALSE(growEnabled) << "a document keeps its own fonts";
    // popupTimer starts true, so false proves that the last request to the main window was to
    // switch the timer off.
    EXPECT_FALSE(m_main.popupTimer) << "the request timer stops while the viewer is up";
}

TEST_F(BoxScoreTest, BoxScoreOpensInCourierAtTheRememberedSizeAndKeepsTheNewOne)
{
    // Written before the window exists, so the stored size is there whenever the window reads it.
    Write_Setting(QStringLiteral("Options"), QStringLiteral("RTFFontSize"), QStringLiteral("6"));
    g_ViewerIconID = 216;
    // Kind 2 gives Courier New here; kind 1 in the test of the upper limit gives Arial.
    g_ViewerDocKind = 2;
    std::unique_ptr<QWidget> window(createWindow(QStringLiteral("frmBoxScore")));
    auto *w = qobject_cast<output::frmBoxScore *>(window.get());
    ASSERT_NE(w, nullptr);
    w->setWindowTitle(QStringLiteral("Box Score"));
    w->setDocumentText(QStringLiteral("OHIO ST   7  3  7  7 - 24\nMICHIGAN  0  7  0  7 - 14"));
    w->setFootnote(QStringLiteral("All times Eastern"));
    EXPECT_EQ(w->fontSize(), 8) << "a stored size below 8 opens at 8";
    const QFont font = w->rtfBoxScore->document()->defaultFont();
    EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
    // The size must reach the characters themselves, not just the document's default font, so the
    // format at the start of the text is read too.
    EXPECT_EQ(QTextCursor(w->rtfBoxScore->document()).charFormat().font().pointSize(), 8);

    // Each press adds 2 points: 8, 10, 12.
    press(w, "growfont");
    press(w, "growfont");
    EXPECT_EQ(w->fontSize(), 12);
    EXPECT_EQ(QTextCursor(w->rtfBoxScore->document()).charFormat().font().pointSize(), 12);
    // Ten presses are more than enough: 12 goes to 10, 8, 6 and 4, and the other six change
    // nothing, since 4 is already below 5.
    for (int i = 0; i < 10; ++i)
        press(w, "shrinkfont");
    EXPECT_EQ(w->fontSize(), 4) << "shrink stops once below 5";

    // Closing is what stores the size and sets the document kind back to 0, so both are checked
    // after it.
    w->reject();
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("RTFFontSize")), QStringLiteral("4"));
    EXPECT_EQ(g_ViewerDocKind, 0);
}

TEST_F(BoxScoreTest, PrintWritesTheBoxScoreUnderItsCaption)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    g_ViewerDocKind = 2;
    std::unique_ptr<QWidget> window(createWindow(QStringLiteral("frmBoxScore")));
    auto *w = static_cast<output::frmBoxScore *>(window.get());
    w->setWindowTitle(QStringLiteral("Box Score"));
    w->setDocumentText(QStringLiteral("OHIO ST   7  3  7  7 - 24\nMICHIGAN  0  7  0  7 - 14"));
    QTemporaryDir dir;
    // Both globals must be set before the press; they send the printout to box.pdf, which is then
    // read back.
    output::g_ExportPDF = -1;
    output::g_ExportPDFFile = dir.filePath(QStringLiteral("box.pdf"));
    press(w, "print");
    ASSERT_TRUE(output::Print_Succeeded());
    QProcess p;
    // The final "-" sends the text to standard output, and -layout keeps the columns in place, so
    // a score stays on its team's row.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), dir.filePath(QStringLiteral("box.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QLatin1String("Box Score"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("as of"))) << "the caption is the whole title";
    EXPECT_TRUE(text.contains(QLatin1String("MICHIGAN")) && text.contains(QLatin1String("- 14"))) << text.toStdString();
    w->reject();
}

TEST_F(BoxScoreTest, GrowStopsAbove127Points)
{
    // The limit is tested before the step: 127 may still grow to 129, and the second press at 129
    // does nothing.
    Write_Setting(QStringLiteral("Options"), QStringLiteral("RTFFontSize"), QStringLiteral("127"));
    g_ViewerDocKind = 1;
    std::unique_ptr<QWidget> window(createWindow(QStringLiteral("frmBoxScore")));
    auto *w = static_cast<output::frmBoxScore *>(window.get());
    w->setDocumentText(QStringLiteral("Carmen Ohio"));
    EXPECT_EQ(w->rtfBoxScore->document()->defaultFont().family(), QStringLiteral("Arial"));
    press(w, "growfont");
    press(w, "growfont");
    EXPECT_EQ(w->fontSize(), 129);
    w->reject();
}

TEST_F(BoxScoreTest, ASampleGamesBoxScoreIsReadNotShownAsCodes)
{
    test::ProgramFolder folder;
    g_DataPath = folder.dataPath();
    Open_Datafiles();
    // Column 0 is the team and column 1 the Eastern time. Ordering by UTC with a limit of 1 gives
    // the earliest such game on each run.
    platform::db::Recordset rs = g_WeeklyDatafile.openSql(
        QStringLiteral("SELECT \"Team\", \"Date & Time (ET)\" FROM \"Schedule & Results\" WHERE \"Box Score\" "
                       "LIKE '{\\rtf%' ORDER BY \"Date & Time (UTC)\" LIMIT 1"));
    ASSERT_FALSE(rs.eof()) << "the sample season keeps its box scores as rich text";
    g_MatchupTeamID = Get_School_ID(rs.value(0).toString());
    // The viewer takes no arguments and finds the game by these two globals. The C locale keeps
    // the text the same on any machine: half past three in the afternoon of 1 September 2007
    // becomes "9/1/2007 3:30 PM".
    g_MatchupGameDate = QLocale::c().toString(rs.value(1).toDateTime(), QStringLiteral("M/d/yyyy h:mm AP"));
    QString text;
    platform::setModalHandler([&](QDialog *d) {
        text = static_cast<output::frmBoxScore *>(d)->rtfBoxScore->toPlainText();
        d->reject();
        return int(QDialog::Rejected);
    });
    output::Show_Box_Score_Viewer();
    EXPECT_TRUE(text.contains(QLatin1String("TEAM STATISTICS"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("\\rtf")) || text.contains(QLatin1String("\\par"))) << text.toStdString();
}

} // namespace
