// The program started in this process on copies of the sample datafiles: Main, the wait message, the
// main window's load and Exit_Program.
#include "core/Datafiles.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "mainwindow/RegisterWindows.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmMessage.h"
#include "mainwindow/frmSplash.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"
#include "support/StartupFixture.h"

#include "OpenMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QPointer>
#include <QPushButton>

using namespace vtx;
using namespace vtx::core;
using mainwindow::frmMain;
using vtx::test::closeProgram;
using vtx::test::mainWindowWidget;

namespace {

// Notes every window of the start-up that is shown, with the wait message's text.
class ShownWindows : public QObject {
public:
    // A filter on the application sees events for objects that do not exist yet, which is needed
    // because the windows are only made during the start.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    QStringList names;
    QStringList waitTexts;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Child widgets get Show events too, so isWindow() keeps the list to top-level windows.
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow()) {
            names << o->objectName();
            // The label is read when its window is shown. A text put into a window that is already
            // up would not be noted.
            if (auto *label = o->findChild<QLabel *>(QStringLiteral("lblMsg")))
                waitTexts << label->text();
        }
        // Returning false lets the event go on to its window; the filter only watches.
        return false;
    }
};

class StartupWindowTest : public test::StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        // All windows are registered first, so the splash entry made next is the later one under
        // its name.
        mainwindow::registerWindows();
        // The splash window comes with the shell dialogs; a plain window stands in for it here.
        registerWindow(QStringLiteral("frmSplash"), [] {
            auto *w = new QWidget;
            // The object name is what ShownWindows notes and what the cases look for. With
            // WA_DeleteOnClose, closing the window also destroys it.
            w->setObjectName(QStringLiteral("frmSplash"));
            w->setAttribute(Qt::WA_DeleteOnClose);
            return w;
        });
    }
    void TearDown() override
    {
        // The program closes first because its datafiles lie in m_folder, which is dropped last.
        closeProgram();
        unregisterWindow(QStringLiteral("frmSplash"));
        StartupTest::TearDown();
        m_folder.reset();
    }
    void start(const QString &commandLine)
    {
        // The folder is made once per test and kept through later starts, so a second start finds
        // what the first one left. The cases for a later run depend on this.
        if (!m_folder)
            m_folder = std::make_unique<test::ProgramFolder>();
        setCommandLine(commandLine);
        Main();
    }
    // The sample datafile's own date, read from the copy with the engine.
    QString sampleDate() const
    {
        // A workspace of its own opens the file shared and read-only. Both objects end with the
        // function, so nothing holds the datafile when the program starts. The English locale
        // keeps the month name the same on every machine.
        platform::db::Workspace ws(QStringLiteral("reader"));
        platform::db::Database weekly =
            ws.openDatabase(m_folder->dataPath() + QLatin1String("/zezidudu.sdf"), false, true, datafileConnect());
        const QDate d = weekly.openRecordset(QStringLiteral("Date")).value(QStringLiteral("Date")).toDate();
        return QLocale(QLocale::English).toString(d, QStringLiteral("MMMM d, yyyy"));
    }
    std::unique_ptr<test::ProgramFolder> m_folder;
};

} // namespace

TEST_F(StartupWindowTest, StartsOnTheSampleDatafilesAsFirstRunAndAsLaterRun)
{
    // The folder is made here, before start() would do it, because sampleDate() already reads from
    // it.
    m_folder = std::make_unique<test::ProgramFolder>();
    const QString expectedStatus = QLatin1String("Data current as of ") + sampleDate();
    // The order of the cases matters: they share one folder and one set of settings, and only the
    // first finds none. The two later runs expect no wait message at all, and /rebuild brings one
    // back with a different text.
    struct Case {
        const char *what;
        const char *commandLine;
        QStringList waitTexts;
        bool splash;
    } cases[] = {
        {"first run",
         "",
         {QStringLiteral("Initializing program's default settings for first run.\n\nOne moment please...")},
         true},
        {"later run", "", {}, true},
        {"later run without splash", "/e", {}, false},
        {"rebuild",
         "/e /rebuild",
         {QStringLiteral("Initializing program default settings.\n\nOne moment please...")},
         false},
    };
    for (const Case &c : cases) {
        // The watcher has to exist before the start to catch the splash, and a new one for each
        // case starts with empty lists.
        ShownWindows shown;
        start(QLatin1String(c.commandLine));

        frmMain *main = mainWindowWidget();
        ASSERT_TRUE(main) << c.what;
        EXPECT_TRUE(main->isVisible()) << c.what;
        EXPECT_EQ(main->statusPanelText(2), expectedStatus) << c.what;
        EXPECT_EQ(g_DataPath, programFolder() + QLatin1String("/Data")) << c.what;
        EXPECT_TRUE(g_HistoricDatafile.isOpen() && g_WeeklyDatafile.isOpen()) << c.what;
        for (const char *table : {"Conferences - Expanded", "Team Lookup", "Schedule & Results"})
            EXPECT_TRUE(g_HistoricDatafile.tableDef(QString::fromLatin1(table))) << c.what << " " << table;
        EXPECT_NE(Read_Setting(QStringLiteral("Sound"), QStringLiteral("UseSoundEffects")), QStringLiteral("-1"));

        EXPECT_EQ(shown.waitTexts, c.waitTexts) << c.what;
        // This asks whether the splash was shown at any moment, and the next check whether it is
        // still up; neither answers the other.
        EXPECT_EQ(shown.names.contains(QStringLiteral("frmSplash")), c.splash) << c.what;
        EXPECT_FALSE(splashWindow() && splashWindow()->isVisible()) << "the main window's load closes the splash";
        EXPECT_EQ(platform::mousePointer(), platform::MousePointer::Default) << c.what;
        for (const auto &m : platform::MessageBox::shownMessages())
            EXPECT_FALSE(m.text.startsWith(QLatin1String("Unable to"))) << m.text.toStdString();
        // Messages and windows are cleared before the next case, so each start is judged by its
        // own messages and never runs beside an earlier main window.
        platform::MessageBox::clearShownMessages();
        closeProgram();
    }
}

TEST_F(StartupWindowTest, ExitSavesThePlacementAndTheToolbarModeThenEnds)
{
    start(QStringLiteral("/e"));
    frmMain *main = mainWindowWidget();
    ASSERT_TRUE(main);
    main->move(40, 30);
    main->resize(700, 500);
    // The move and resize events have to be delivered before the geometry is read.
    QApplication::processEvents();
    // The expected numbers are taken from the window itself and not worked out from 40, 30, 700
    // and 500, so the screen's resolution or a window manager's own placement does not matter. The
    // QRect merely holds four numbers.
    const QRect twips(platform::windowLeftTwips(main), platform::windowTopTwips(main), platform::windowWidthTwips(main),
                      platform::windowHeightTwips(main));
    Write_Setting(QStringLiteral("Options"), QStringLiteral("UseReadyrun"), 0);

    // Inside the test process, the end of the program is an exception. The main window object
    // still exists afterwards, so its visibility can be checked.
    EXPECT_THROW(Exit_Program(), platform::ProcessEnded);

    EXPECT_FALSE(main->isVisible());
    const auto setting = [](const char *key) { return Read_Setting(QStringLiteral("Windows"), QLatin1String(key)); };
    EXPECT_EQ(setting("MainXPos"), QString::number(twips.x()));
    EXPECT_EQ(setting("MainYPos"), QString::number(twips.y()));
    EXPECT_EQ(setting("MainWidth"), QString::number(twips.width()));
    EXPECT_EQ(setting("MainHeight"), QString::number(twips.height()));
    // The first-run values the load read come back unchanged.
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("StatisticsMode")), QStringLiteral("1"));
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("CountdownAtStartup")), QStringLiteral("1"));
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("StatsPerGame")), QStringLiteral("0"));
    EXPECT_EQ(platform::mousePointer(), platform::MousePointer::Default);
}

TEST_F(StartupWindowTest, ADamagedSettingsFileIsSaidOnceKeptAndTheRunGoesOnItsDefaults)
{
    const QString store = platform::Registry::storeFile(platform::RootKey::CurrentUser);
    // A store as a run leaves it, to damage.
    start(QStringLiteral("/e"));
    closeProgram();
    QFile good(store);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray whole = good.readAll();
    good.close();
    // The size makes sure that half the file, and the 100 bytes used at the end, are real cuts of
    // a larger store.
    ASSERT_GT(whole.size(), 1000);

    QByteArray noise;
    // The bytes look random but are the same in every run: i = 0 gives 13, i = 1 gives 7932 % 256
    // = 252. As 7919 is odd, any 256 steps in a row produce every byte value once.
    for (int i = 0; i < 1000; ++i)
        noise.append(char((i * 7919 + 13) % 256));
    struct Case {
        const char *what;
        QByteArray content; // null: a folder in the file's place
    } cases[] = {
        {"truncated", whole.left(whole.size() / 2)},
        {"random bytes", noise},
        {"empty", QByteArray("")},
        {"wrong types", QByteArray(R"({"varsitex-registry": 1, "keys": {"Software": {"x": true}}})")},
        {"a folder", QByteArray()},
    };
    for (const Case &c : cases) {
        platform::Registry::setStoreFolder(settingsFolder()); // forgets what the last start kept
        // The case before may have left either a file or a folder at this path. One of the two
        // calls removes it and the other does nothing.
        QFile::remove(store);
        QDir(store).removeRecursively();
        // isNull() separates the two empty contents: QByteArray("") is empty but not null and
        // writes a file of no bytes, while QByteArray() is null and makes a folder. The inner
        // folder keeps that one from being empty.
        if (c.content.isNull())
            ASSERT_TRUE(QDir().mkpath(store + QLatin1String("/inside")));
        else
            test::writeFile(store, c.content);
        platform::MessageBox::clearShownMessages();

        start(QStringLiteral("/e"));
        frmMain *main = mainWindowWidget();
        ASSERT_TRUE(main) << c.what;
        EXPECT_TRUE(main->isVisible()) << c.what;
        EXPECT_EQ(g_DataPath, programFolder() + QLatin1String("/Data")) << c.what;
        EXPECT_TRUE(g_HistoricDatafile.isOpen() && g_WeeklyDatafile.isOpen()) << c.what;
        // The first run's own alerts come too; of failures, only this one.
        QStringList unable;
        for (const auto &m : platform::MessageBox::shownMessages())
            if (m.text.startsWith(QLatin1String("Unable to")))
                unable << m.text;
        // Exactly one is expected: none would mean the damage went unnoticed, and two that it was
        // reported again on a later read.
        ASSERT_EQ(unable.size(), 1) << c.what << ": " << unable.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(unable[0].startsWith(QLatin1String("Unable to read your settings from ") + store))
            << unable[0].toStdString();
        // The value cannot come from the damaged store, so it shows that the defaults were set up
        // for this run.
        EXPECT_EQ(Read_Setting(QStringLiteral("Conferences"), QStringLiteral("Startup")), QStringLiteral("40"))
            << "the first-run defaults, in memory";
        if (c.content.isNull()) {
            EXPECT_TRUE(QFileInfo(store).isDir()) << c.what;
        } else {
            // The start must leave the damaged file byte for byte as it was. This is read before
            // closeProgram(), so it speaks for the start alone.
            QFile kept(store);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), c.content) << c.what;
        }
        closeProgram();
    }

    // Once started, the next saved setting replaces a damaged file whole.
    platform::Registry::setStoreFolder(settingsFolder());
    // The last case left a folder in the store's place, which has to go before a file can be
    // written there.
    QDir(store).removeRecursively();
    test::writeFile(store, whole.left(100));
    platform::MessageBox::clearShownMessages();
    start(QStringLiteral("/e"));
    // This is the first setting saved after the start, and it must succeed although the file on
    // disk is cut short.
    ASSERT_TRUE(Write_Setting(QStringLiteral("Options"), QStringLiteral("FavoriteTeam"), QStringLiteral("2")));
    closeProgram();
    // Setting the store folder again drops the values held in memory, so the reads below come from
    // the file.
    platform::Registry::setStoreFolder(settingsFolder());
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("FavoriteTeam")), QStringLiteral("2"));
    // This key was not the one written, so finding it shows that the whole set of settings was
    // saved and not just the changed one.
    EXPECT_EQ(Read_Setting(QStringLiteral("Conferences"), QStringLiteral("Startup")), QStringLiteral("40"));
    // The damaged file is still reported as unreadable here, so only failed writes count against
    // the test, unlike the wider "Unable to" check in the loop above.
    for (const auto &m : platform::MessageBox::shownMessages())
        EXPECT_FALSE(m.text.startsWith(QLatin1String("Unable to write"))) << m.text.toStdString();
}

TEST_F(StartupWindowTest, WaitMessageShowsItsTextAsWrittenAndGoesAway)
{
    Show_Wait_Message(-1, QStringLiteral("Compacting R&D datafiles...\r\n\r\nOne moment please..."));
    // The lambda looks among the top-level windows for a visible one with this name. The null is
    // cast so that both returns have the same type, and qobject_cast passes it through to the
    // assertion.
    auto *wait = qobject_cast<mainwindow::frmMessage *>([] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmMessage") && w->isVisible())
                return w;
        return static_cast<QWidget *>(nullptr);
    }());
    ASSERT_TRUE(wait);
    // The CR LF pairs arrive in the label as single line feeds.
    EXPECT_EQ(wait->lblMsg->text(), QStringLiteral("Compacting R&D datafiles...\n\nOne moment please..."));
    EXPECT_EQ(wait->lblMsg->textFormat(), Qt::PlainText) << "an ampersand shows as itself";
    EXPECT_TRUE(wait->findChildren<QPushButton *>().isEmpty());
    EXPECT_EQ(wait->size(), QSize(platform::twipsToPixelsX(4770), platform::twipsToPixelsY(990)));
    EXPECT_EQ(platform::mousePointer(), platform::MousePointer::Hourglass);

    // A second message replaces the text of the one window.
    Show_Wait_Message(-1, QStringLiteral("Still busy"));
    EXPECT_EQ(wait->lblMsg->text(), QStringLiteral("Still busy"));

    // A QPointer turns null when its object is destroyed, so the check tells a deleted window from
    // one that is only hidden, and requires it to be gone as soon as the call returns.
    QPointer<QWidget> gone = wait;
    Show_Wait_Message(0);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(platform::mousePointer(), platform::MousePointer::Default);
}

TEST_F(StartupWindowTest, BoxOfAStartWhoseDatafilesAnotherCopyHoldsStandsAboveTheSplash)
{
    m_folder = std::make_unique<test::ProgramFolder>();
    // This test is about how the box and the splash stack, so it registers the real splash form
    // over the plain window from SetUp.
    registerWindow(QStringLiteral("frmSplash"), [] { return static_cast<QWidget *>(new mainwindow::frmSplash); });
    // Another copy of the program holds the historic datafile for itself.
    platform::db::Workspace other(QStringLiteral("other copy"));
    // The open is exclusive, and held has to stay in scope until Main has run, since its
    // destruction would let go of the file.
    platform::db::Database held = other.openDatabase(m_folder->dataPath() + QLatin1String("/vtxmain.sdf"), true,
                                                     false, datafileConnect());

    // The boxes are really shown: each is read while it is up and then answered with its first button.
    struct Seen {
        QString text;
        // splashUp means that the splash window exists, and splashShown below that it is visible.
        // The expected state is the first without the second.
        bool splashUp;
        bool splashShown;
        bool ownedBySplash;
        bool onTop;
    };
    QList<Seen> seen;
    QTimer answer;
    // Main does not return while a box is up, so the test can only act from a timer that fires in
    // the box's own event loop.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            QWidget *splash = splashWindow();
            // Everything is noted before the click, because the click closes the box and lets the
            // start go on.
            seen.append({box->text(), splash != nullptr, splash && splash->isVisible(),
                         splash && box->parentWidget() == splash, box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)});
            box->buttons().first()->click();
        }
    });
    // The timer repeats, so a start that shows several boxes gets each one answered and cannot
    // hang.
    answer.start(20);
    platform::MessageBox::setUnattended(false);
    // The command line is empty because /e would leave out the splash.
    setCommandLine(QString());
    // EXPECT_THROW catches the exception and goes on, so the unattended mode is restored on the
    // next line whatever happens.
    EXPECT_THROW(Main(), platform::ProcessEnded);
    platform::MessageBox::setUnattended(true);
    answer.stop();

    ASSERT_FALSE(seen.isEmpty());
    // Other boxes may come earlier in the start; the last one is the failure that ended it.
    const Seen &box = seen.last();
    EXPECT_TRUE(box.text.startsWith(QLatin1String("Unable to open "))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QLatin1String("file already in use"))) << box.text.toStdString();
    EXPECT_TRUE(box.splashUp) << "the box comes while the splash is still up";
    EXPECT_TRUE(box.ownedBySplash && box.onTop) << "and stands above it";
    EXPECT_FALSE(box.splashShown) << "the splash, which no window manager stacks under a box, steps aside";
    // The start ended before a main window could close the splash, so the test does it.
    if (QWidget *splash = splashWindow())
        splash->close();
}
