// The tray icon class and the launcher: its menu and default item, the single running copy, the log-on
// entry switched on and parked, and the main program closing it over its channel.

#include "core/LauncherEntry.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "platform/app/Autostart.h"
#include "platform/app/InstanceLock.h"
#include "platform/os/LocalChannel.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "support/TestSupport.h"
#include "tray/frmMain.h"
#include "tray/frmSysTray.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vtx::platform::MessageBox;
using vtx::tray::frmSysTray;

namespace {

// A plain 16 by 16 icon; two colours give two icons that the tray must tell apart.
QIcon colouredIcon(Qt::GlobalColor colour)
{
    QPixmap p(16, 16);
    p.fill(colour);
    return QIcon(p);
}

TEST(TrayIcon, MenuItemsDefaultAndEvents)
{
    // The three items added here keep their indexes 0, 1 and 2 for most of the test, so the
    // removals come last.
    frmSysTray tray(colouredIcon(Qt::red), QStringLiteral("Varsitex Football"));
    // Each call returns the new item's index, counted from 0. The third argument makes the item
    // the default, and the optional fourth, when false, adds it disabled.
    EXPECT_EQ(tray.AddMenuItem(QStringLiteral("&Run"), QStringLiteral("run"), true), 0);
    // A caption of "-" makes a separator, which still takes an index: the next item is 2, not 1.
    EXPECT_EQ(tray.AddMenuItem(QStringLiteral("-"), QString(), false), 1);
    EXPECT_EQ(tray.AddMenuItem(QStringLiteral("&Close"), QStringLiteral("close"), false, false), 2);
    const QList<QAction *> actions = tray.menu()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_TRUE(actions.at(0)->font().bold()) << "the default item is bold";
    EXPECT_TRUE(actions.at(1)->isSeparator());
    EXPECT_EQ(actions.at(1)->text(), QString()) << "a separator is a line only";
    EXPECT_FALSE(actions.at(2)->isEnabled());
    EXPECT_EQ(tray.menu()->defaultAction(), actions.at(0));

    // With three items the highest index is 2, so 9 is ignored and the default stays where it was.
    tray.setDefaultMenuIndex(9);
    EXPECT_EQ(tray.DefaultMenuIndex(), 0) << "an index past the last item";

    tray.setToolTip(QString(70, QLatin1Char('x')));
    EXPECT_EQ(tray.ToolTip().size(), 63);
    const QIcon blue = colouredIcon(Qt::blue);
    // The red icon given at construction is not counted as a change, nor is the second call with
    // the same blue one.
    tray.setIconHandle(blue);
    tray.setIconHandle(blue);
    EXPECT_EQ(tray.iconChanges(), 1) << "the same icon twice changes it once";

    // The spies are attached before the activations, as a spy records only what is emitted after
    // it is made.
    QSignalSpy doubleClicks(&tray, &frmSysTray::SysTrayDoubleClick);
    QSignalSpy mouseUps(&tray, &frmSysTray::SysTrayMouseUp);
    QSignalSpy clicks(&tray, &frmSysTray::MenuClick);
    // Of these four activations exactly one may report a double click, with argument 1, and
    // exactly one a mouse up, with argument 2; the rest stay silent on both signals.
    for (int reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::MiddleClick, QSystemTrayIcon::DoubleClick,
                       QSystemTrayIcon::Context})
        tray.simulateActivation(reason);
    ASSERT_EQ(doubleClicks.size(), 1);
    EXPECT_EQ(doubleClicks.at(0).at(0).toInt(), 1);
    ASSERT_EQ(mouseUps.size(), 1);
    EXPECT_EQ(mouseUps.at(0).at(0).toInt(), 2);
    // The item was added disabled, so it is enabled before it is triggered. The click then carries
    // its index, 2, and its key, "close".
    actions.at(2)->setEnabled(true);
    actions.at(2)->trigger();
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);
    EXPECT_EQ(clicks.at(0).at(1).toString(), "close");

    // 0 is returned both for a removal and for an invalid index, so the count of actions, down
    // from three to two, is what shows that the item went.
    EXPECT_EQ(tray.RemoveMenuItem(1), 0);
    EXPECT_EQ(tray.menu()->actions().size(), 2);
    EXPECT_EQ(tray.RemoveMenuItem(7), 0) << "an invalid index does nothing";
}

// Runs the launcher's form inside the test process. The registry store, the message boxes, the
// instance lock and the log-on entry outlive a single launcher object, so they are set up before
// each test and put back after it.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vtx::platform::Registry::setStoreFolder(m_settings.path());
        MessageBox::setUnattended(true);
        // Messages of an earlier test would otherwise be counted in the checks on how many were
        // shown.
        MessageBox::clearShownMessages();
    }
    void TearDown() override
    {
        // The lock belongs to the process, not to a test, so the next test's launcher could find
        // it still held.
        vtx::platform::releaseInstanceLock();
        vtx::platform::Registry::setStoreFolder(QString());
        vtx::platform::removeAutostartEntry(QStringLiteral("varsitex-football-readyrun"));
    }
    // Made before SetUp and removed only after TearDown, so the folder exists for as long as the
    // registry store points to it.
    QTemporaryDir m_settings;
    vtx::test::ProgramFolder m_folder;
};

TEST_F(LauncherTest, CloseQuestionParksOrKeepsTheLogOnEntry)
{
    using vtx::core::LauncherEntryState;
    // The answer to the closing question, then the setting and the entry state expected
    // afterwards: No leaves "0" and a parked entry, Yes leaves "1" and an enabled one.
    struct Case {
        MessageBox::Button answer;
        const char *useReadyrun;
        LauncherEntryState entry;
    } cases[] = {{MessageBox::No, "0", LauncherEntryState::Parked}, {MessageBox::Yes, "1", LauncherEntryState::Enabled}};
    for (const Case &c : cases) {
        vtx::tray::frmMain launcher;
        // The first pass ends with the setting at "0" and the entry parked, so the second pass
        // shows that a start switches both on again.
        ASSERT_TRUE(launcher.Form_Load());
        EXPECT_EQ(vtx::core::Read_Setting(QStringLiteral("Options"), QStringLiteral("UseReadyrun")), "1")
            << "every start switches the launcher on";
        EXPECT_EQ(vtx::core::launcherLogonEntryState(), LauncherEntryState::Enabled);
        EXPECT_TRUE(launcher.holdsOwnFile()) << "its own small file is held open";
        QSignalSpy finished(&launcher, &vtx::tray::frmMain::finished);
        // The answer is queued before the click, because the question is asked and answered within
        // the handler call.
        MessageBox::setNextAnswers({c.answer});
        // Called directly with what the tray's MenuClick signal carries for the close item, so no
        // real tray is clicked.
        launcher.m_frmSysTray_MenuClick(2, QStringLiteral("close"));
        EXPECT_EQ(finished.size(), 1);
        EXPECT_FALSE(launcher.holdsOwnFile());
        EXPECT_EQ(vtx::core::Read_Setting(QStringLiteral("Options"), QStringLiteral("UseReadyrun")), c.useReadyrun);
        EXPECT_EQ(vtx::core::launcherLogonEntryState(), c.entry);
        // The next pass loads another launcher in this same process, so the lock is given up
        // first.
        vtx::platform::releaseInstanceLock();
    }
    // Reads the entry left by the last pass, the one answered Yes. Cases added or reordered so
    // that a No comes last would leave a parked entry here instead.
    const QString entry = vtx::platform::autostartEntryPath(QStringLiteral("varsitex-football-readyrun"));
    QFile f(entry);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("vtxquick")) << "the entry starts the launcher";
}

TEST_F(LauncherTest, LogOnEntryThatCannotBeWrittenEndsTheLauncherWithTheReason)
{
    // The desktop's autostart folder is a plain file: no entry can be written into it.
    QTemporaryDir config;
    QFile blocker(config.filePath(QStringLiteral("autostart")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Set before the launcher is made, so that it looks for its autostart folder in this one and
    // meets the blocking file.
    vtx::test::ScopedEnv configHome("XDG_CONFIG_HOME", config.path());

    vtx::tray::frmMain launcher;
    EXPECT_FALSE(launcher.Form_Load()) << "the launcher ends";

    const auto shown = MessageBox::shownMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, MessageBox::Critical);
    // Only the opening words are compared, as the reason after them comes from the failure; the
    // size check below makes sure that one is there.
    const QString lead = QStringLiteral("Unable to run Varsitex Football Readyrun at this time:\r\n\r\n     ");
    EXPECT_TRUE(shown[0].text.startsWith(lead)) << shown[0].text.toStdString();
    EXPECT_GT(shown[0].text.size(), lead.size()) << "the reason follows";
    EXPECT_FALSE(launcher.holdsOwnFile());
    // A failed start must not keep the lock. TearDown releases the one taken here.
    EXPECT_TRUE(vtx::platform::acquireInstanceLock(QStringLiteral("Varsitex Football Readyrun")))
        << "a later start may run";
}

TEST(LauncherProgram, OneCopyRunsAndTheMainProgramClosesIt)
{
    // A copy of the build's launcher in a program folder of the test's own: the launcher opens the datafiles
    // beside it and keeps a file of its own there, and the build's program folder stays as it was.
    const vtx::test::ProgramFolder folder;
    const QString built = vtx::test::builtProgramDir() + QLatin1String("/vtxquick");
    const QString program = folder.path() + QLatin1String("/vtxquick");
    ASSERT_TRUE(QFile::copy(built, program));
    // The copy has to be executable to be started, so it gets the permissions of the built
    // program.
    ASSERT_TRUE(QFile::setPermissions(program, QFile::permissions(built)));
    QProcess first;
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    const QString title = QStringLiteral("Varsitex Football Readyrun");
    // A started process is not yet a ready one. The channel is needed for the second copy and the
    // close request, and the enabled entry shows that the start got as far as writing it.
    ASSERT_TRUE(vtx::test::waitUntil([&] {
        return QFile::exists(vtx::platform::os::localChannelPath(title)) &&
               vtx::platform::autostartState(QStringLiteral("varsitex-football-readyrun")) ==
                   vtx::platform::AutostartState::Enabled;
    }));

    QProcess second;
    second.start(program, {});
    // The wait is at most 10 seconds. The exit code of 0 below means that finding another copy is
    // an ordinary end, not an error.
    ASSERT_TRUE(second.waitForFinished(10000)) << "a second copy ends at once";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running) << "the first copy stays";

    // Goes to the channel of the same title that was waited for above, so the title must match the
    // launcher's own.
    ASSERT_TRUE(vtx::platform::os::postCloseRequest(title));
    EXPECT_TRUE(first.waitForFinished(10000)) << "the main program's close request ends it";
    // This test does not use the fixture, so it removes the entry itself.
    vtx::platform::removeAutostartEntry(QStringLiteral("varsitex-football-readyrun"));
}

} // namespace

// The icon's tip is cut by the program with "..." within the 63 characters the tray shows, on one line, as
// typed: the desktop never cuts it mid-word without a mark.
TEST(SysTray, TheTipIsCutShortByTheProgramWithinWhatTheTrayShows)
{
    const QString sixtyThree = QString(63, QLatin1Char('x'));
    // Each case gives a tip and the text expected back. 63 characters stay whole, while 70 become
    // 62 and the one-character ellipsis, again 63. A line break or a tab becomes one space, and
    // markup stays as typed.
    const struct {
        const char *what;
        QString tip;
        QString shown;
    } cases[] = {
        {"a short tip as it is", QStringLiteral("Next game: West Virginia vs. Texas A&M"),
         QStringLiteral("Next game: West Virginia vs. Texas A&M")},
        {"a tip of the tray's length", sixtyThree, sixtyThree},
        {"a longer tip cut short", QString(70, QLatin1Char('x')), QString(62, QLatin1Char('x')) + QChar(0x2026)},
        {"a tip of lines on one line", QStringLiteral("Next game:\nWest Virginia\tat <b>bold</b>"),
         QStringLiteral("Next game: West Virginia at <b>bold</b>")},
    };
    // One tray takes the tips in turn, so each must fully replace the one before it.
    frmSysTray tray(colouredIcon(Qt::red), QStringLiteral("Varsitex Football"));
    for (const auto &c : cases) {
        tray.setToolTip(c.tip);
        EXPECT_EQ(tray.ToolTip(), c.shown) << c.what;
    }
}
