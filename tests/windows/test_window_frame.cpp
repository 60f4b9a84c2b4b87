// Every window opened on a 1024 x 768 screen under a real window manager (openbox, whose frame adds a
// title bar): the whole frame, title bar included, lies on the screen, for the windows and a message box.
#include "core/GameTime.h"
#include "core/Placement.h"
#include "core/TestHooks.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/OpenMainWindow.h"
#include "platform/ui/MessageBox.h"
#include "support/StartupFixture.h"
#include "windows/ShownFrames.h"
#include "windows/WindowPlaces.h"
#include "windows/WindowSamples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <set>

using namespace vtx;
using test::Sample;
using test::samples;
using test::settle;
using test::startTheProgram;
using test::stopTheProgram;

namespace {

// Set in the program run under a window manager.
constexpr char kFramedRun[] = "VTX_WINDOW_FRAME_RUN";
const QSize kFramedScreen(1024, 768);

// Events handled until `done` holds or the window manager has had ample time; gives `done`.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer time;
    time.start();
    while (!done() && time.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The frame as the window manager last reported it (the widget keeps its own copy from its first look
// until the window moves).
QRect frameOf(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

bool framed(const QWidget *window)
{
    return frameOf(window) != window->geometry();
}

QString frameText(const QWidget *window)
{
    const QRect f = frameOf(window);
    const QRect g = window->geometry();
    return QStringLiteral("frame %1 (inside at %2,%3)").arg(test::placeText(f)).arg(g.x()).arg(g.y());
}

// Every window opened on a 1024 x 768 screen under a real window manager (openbox, whose frame adds a
// title bar): the whole frame, title bar included, lies on the screen, for the windows and a message box.
class WindowFrameTest : public test::StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        if (qEnvironmentVariableIsEmpty(kFramedRun))
            return; // the run under the window manager does the work
        m_started = true;
        m_windowManager.setProcessChannelMode(QProcess::ForwardedChannels);
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(m_windowManager.waitForStarted()) << "openbox did not start";
        // The window manager is up once it frames a window; one shown before it was up is shown again.
        QWidget probe;
        probe.resize(200, 100);
        const bool up = waitFor([&] {
            probe.hide();
            probe.show();
            QElapsedTimer shown;
            shown.start();
            while (!framed(&probe) && shown.elapsed() < 500)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            return framed(&probe);
        });
        ASSERT_TRUE(up) << "openbox framed no window";
        startTheProgram(m_folder);
    }
    void TearDown() override
    {
        if (m_started) {
            stopTheProgram(m_desktopFont);
            m_windowManager.terminate();
            m_windowManager.waitForFinished();
        }
        StartupTest::TearDown();
        m_folder.reset();
    }

    // This test once more in a program of its own on a virtual X screen with openbox.
    void runFramed()
    {
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfbRun.isEmpty() || openbox.isEmpty())
            GTEST_SKIP() << "Not tried under a window manager: " << (xvfbRun.isEmpty() ? "xvfb-run (xvfb)" : "openbox")
                         << " is not installed";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QLatin1String(kFramedRun), QStringLiteral("1"));
        test::runThisTestAgain(environment, xvfbRun,
                               {QStringLiteral("--auto-servernum"), QStringLiteral("--server-args=-screen 0 %1x%2x24")
                                                                        .arg(kFramedScreen.width())
                                                                        .arg(kFramedScreen.height())});
    }

    // The window framed, placed and on the screen once the window manager's frame has come.
    void expectWholeFrame(QWidget *window, const QString &what)
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A window without a frame (the splash) is whole by its inside.
        if (!window->windowFlags().testFlag(Qt::FramelessWindowHint) && window->windowType() != Qt::SplashScreen) {
            EXPECT_TRUE(waitFor([&] { return framed(window); })) << qPrintable(what) << " was never framed";
        }
        // The window manager's answers and the window's own placing done: the frame keeps its place.
        QRect last;
        int still = 0;
        waitFor([&] {
            settle();
            still = frameOf(window) == last ? still + 1 : 0;
            last = frameOf(window);
            return still >= 3;
        });
        EXPECT_TRUE(screen.contains(frameOf(window)))
            << qPrintable(what) << ": " << qPrintable(frameText(window)) << " on a screen of " << screen.width()
            << " x " << screen.height();
    }

    const QFont m_desktopFont = QApplication::font();
    std::unique_ptr<test::ProgramFolder> m_folder;
    QProcess m_windowManager;
    bool m_started = false;
};

TEST_F(WindowFrameTest, EveryWindowAndMessageBoxHasItsTitleBarOnTheScreen)
{
    if (!m_started) {
        runFramed();
        return;
    }
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), kFramedScreen);
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    main->show();
    expectWholeFrame(main, QStringLiteral("frmMain"));

    // A message box asked for over the main window.
    EXPECT_TRUE(test::judgeMessageBoxOverMain(
        QStringLiteral("A message over the main window."), platform::MessageBox::Information,
        [this](QMessageBox *box) { expectWholeFrame(box, QStringLiteral("a message box")); }))
        << "no message box was shown";

    // Each window once: its frame and place do not depend on what it shows.
    test::setProgramDay(test::wall(2007, 11, 10));
    test::openEachWindow(
        main, false, [this](QWidget *window, const Sample &s) { expectWholeFrame(window, QLatin1String(s.window)); });
}

// A window the user does not size (its layout fixes it at the size its parts ask for) that grows past the
// screen once shown, as when rows fill its list, is held to the screen by the frame it wears: holding it
// leaves it unsizable, so the window manager keeps that frame (openbox adds a grip bar to a window that
// can be sized, which would take the frame past the screen's bottom).
TEST_F(WindowFrameTest, AWindowHeldToTheScreenOnceShownKeepsItsFrameOnTheScreen)
{
    if (!m_started) {
        runFramed();
        return;
    }
    test::ShownFrames server;
    ASSERT_TRUE(server.connected());
    QWidget window;
    window.setObjectName(QStringLiteral("frmGrowing"));
    auto *layout = new QVBoxLayout(&window);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *rows = new QListWidget(&window);
    rows->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    rows->addItem(QStringLiteral("A row"));
    layout->addWidget(rows);
    core::Window_Position_Restore(&window);
    window.show();
    // Until the program and the window manager are done with it: the frame as the server shows it then.
    auto settled = [&] {
        std::optional<QRect> last;
        QRect inside;
        waitFor([&] {
            QApplication::processEvents();
            server.caughtUp();
            QApplication::processEvents();
            const auto now = server.frameNow(&window);
            // The program watches a window it has shown until its frame has kept its place.
            const bool still = !window.findChild<QObject *>(QStringLiteral("placeWhenShown")) && now && now == last &&
                               window.geometry() == inside;
            last = now;
            inside = window.geometry();
            return still;
        });
        return last.value_or(QRect());
    };
    const QRect screen(QPoint(0, 0), kFramedScreen);
    const QRect before = settled();
    ASSERT_TRUE(screen.contains(before)) << "frame " << qPrintable(test::placeText(before));

    const int shownHeight = window.height();
    for (int row = 0; row < 200; ++row)
        rows->addItem(QStringLiteral("Row %1").arg(row));
    // The list lays its rows out after a moment.
    EXPECT_TRUE(waitFor([&] { return window.height() > shownHeight; })) << "the window did not grow";
    const QRect held = settled();
    EXPECT_TRUE(screen.contains(held)) << "frame " << qPrintable(test::placeText(held)) << " (inside "
                                       << qPrintable(test::placeText(window.geometry())) << ") on a screen of "
                                       << screen.width() << " x " << screen.height();
}

} // namespace
