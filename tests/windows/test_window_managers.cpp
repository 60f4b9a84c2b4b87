// Every window and a message box opened on X screens of 1024 x 768 and 1366 x 768 as desktops have them:
// without a window manager (a kiosk, a bare X session), under openbox, and under icewm with its taskbar
// along the bottom. Each opens where it stays (it is never seen in one place and then moved to another),
// and its whole frame, title bar included, lies in the work area, the screen less the taskbar. The
// countdown, kept on top at the bottom right, steps aside while a modal window is open, so that it covers
// none of that window's buttons.
#include "core/Startup.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/OpenMainWindow.h"
#include "platform/ui/MessageBox.h"
#include "support/StartupFixture.h"
#include "windows/ShownFrames.h"
#include "windows/WindowSamples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <ostream>
#include <set>
#include <string>

using namespace vtx;

namespace {

struct Desktop {
    const char *name;
    const char *windowManager; // nullptr: none
    QSize screen;
    bool longTexts = false; // datafiles whose texts run to thousands of characters
};

void PrintTo(const Desktop &d, std::ostream *out)
{
    *out << d.name << " " << d.screen.width() << "x" << d.screen.height();
}

QString desktopRun(const Desktop &d)
{
    return QStringLiteral("%1/%2x%3").arg(QLatin1String(d.name)).arg(d.screen.width()).arg(d.screen.height());
}

// Set in the program run on the desktop it names.
constexpr char kDesktopRun[] = "VTX_DESKTOP_RUN";

// Events handled until `done` holds or `ms` have gone by; gives `done`.
bool waitUntil(const std::function<bool()> &done, int ms = 30000)
{
    QElapsedTimer time;
    time.start();
    while (!done() && time.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The frame as the window manager last reported it; without a window manager the window is its frame.
QRect wmFrame(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

bool wmFramed(const QWidget *window)
{
    return wmFrame(window) != window->geometry();
}

bool wearsFrame(const QWidget *window)
{
    return !window->windowFlags().testFlag(Qt::FramelessWindowHint) && window->windowType() != Qt::SplashScreen;
}

QString placeText(const QRect &r)
{
    return QStringLiteral("%1 x %2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

class DesktopTest : public test::StartupTest, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        if (qEnvironmentVariable(kDesktopRun) != desktopRun(GetParam()))
            return; // the run on that desktop does the work
        m_started = true;
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), GetParam().screen);
        m_shown = std::make_unique<test::ShownFrames>();
        ASSERT_TRUE(m_shown->connected());
        if (GetParam().windowManager) {
            ASSERT_NO_FATAL_FAILURE(startWindowManager());
        }
        startTheProgram(m_folder, GetParam().longTexts);
    }
    void TearDown() override
    {
        if (m_started) {
            stopTheProgram(m_desktopFont);
            if (m_windowManager.state() != QProcess::NotRunning) {
                m_windowManager.terminate();
                m_windowManager.waitForFinished();
            }
        }
        StartupTest::TearDown();
        m_folder.reset();
    }

    void startWindowManager()
    {
        const QString wm = QLatin1String(GetParam().windowManager);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The window manager's own defaults, not the settings of whoever runs the tests.
        environment.insert(QStringLiteral("ICEWM_PRIVCFG"), m_wmConfig.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_wmConfig.path());
        m_windowManager.setProcessEnvironment(environment);
        m_windowManager.setProcessChannelMode(QProcess::ForwardedChannels);
        m_windowManager.start(wm, wm == QLatin1String("openbox") ? QStringList{QStringLiteral("--sm-disable")}
                                                                 : QStringList{});
        ASSERT_TRUE(m_windowManager.waitForStarted()) << qPrintable(wm) << " did not start";
        // The window manager is up once it frames a window; one shown before it was up is shown again.
        QWidget probe;
        probe.resize(200, 100);
        const bool up = waitUntil([&] {
            probe.hide();
            probe.show();
            return waitUntil([&] { return wmFramed(&probe); }, 500);
        });
        ASSERT_TRUE(up) << qPrintable(wm) << " wmFramed no window";
        if (wm == QLatin1String("icewm")) {
            // Its taskbar takes the bottom of the screen from the work area.
            QScreen *screen = QGuiApplication::primaryScreen();
            ASSERT_TRUE(waitUntil([&] { return screen->availableGeometry().height() < screen->size().height(); }))
                << "icewm's taskbar took no room";
        }
    }

    // This test once more in a program of its own on a virtual X screen of the desktop's size.
    void runOnDesktop()
    {
        const Desktop &d = GetParam();
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfbRun.isEmpty())
            GTEST_SKIP() << "Not tried on an X screen: xvfb-run (xvfb) is not installed";
        if (d.windowManager && QStandardPaths::findExecutable(QLatin1String(d.windowManager)).isEmpty())
            GTEST_SKIP() << "Not tried under " << d.windowManager << ": it is not installed";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QLatin1String(kDesktopRun), desktopRun(d));
        const QString output = test::runThisTestAgain(
            environment, xvfbRun,
            {QStringLiteral("--auto-servernum"),
             QStringLiteral("--server-args=-screen 0 %1x%2x24").arg(d.screen.width()).arg(d.screen.height())});
        // What the run on the desktop reports without failing is shown here too.
        for (const QString &line : output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("[ KNOWN    ]")))
                std::cout << qPrintable(line) << std::endl;
    }

    // Follows a window shown after `from` (a mark in the server's log) until its place has held a while:
    // every place the server showed its frame at, and whether that frame lay whole in the work area.
    void expectOpensWhereItStays(QWidget *window, const QString &what, qsizetype from)
    {
        const bool framing = GetParam().windowManager && wearsFrame(window);
        if (framing) {
            EXPECT_TRUE(waitUntil([&] { return m_shown->framed(window); })) << qPrintable(what) << " was never framed";
        }
        // Watched past the window manager's answers and the window's own placing.
        QElapsedTimer time;
        time.start();
        std::optional<QRect> last;
        int still = 0;
        while (time.elapsed() < 30000 && (still < 10 || time.elapsed() < 700)) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            const auto now = m_shown->frameNow(window);
            still = now && now == last ? still + 1 : 0;
            last = now;
        }
        QStringList places;
        const QList<QPoint> seenAt = m_shown->placesShown(window, from);
        for (const QPoint &p : seenAt)
            places << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        // With or without a window manager: placed before it reaches the screen, it is never moved after.
        EXPECT_EQ(seenAt.size(), 1) << qPrintable(what) << " was seen at "
                                    << qPrintable(places.join(QLatin1String(", then ")));
        // Menus, lists that drop down and tool tips open where the program believes the window is.
        EXPECT_EQ(m_shown->insideNow(window), window->geometry().topLeft())
            << qPrintable(what) << " is not where the program believes it is";
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = last.value_or(QRect());
        const QString outside = QStringLiteral("%1: frame %2 (inside %3) outside the work area %4")
                                    .arg(what, placeText(frame), placeText(window->geometry()), placeText(area));
        EXPECT_TRUE(area.contains(frame)) << qPrintable(outside);
    }

    const QFont m_desktopFont = QApplication::font();
    std::unique_ptr<test::ProgramFolder> m_folder;
    QTemporaryDir m_wmConfig;
    QProcess m_windowManager;
    bool m_started = false;
    std::unique_ptr<test::ShownFrames> m_shown;
};

TEST_P(DesktopTest, EveryWindowOpensWhereItStaysInsideTheWorkArea)
{
    if (!m_started) {
        runOnDesktop();
        return;
    }
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    qsizetype from = m_shown->mark();
    main->show();
    expectOpensWhereItStays(main, QStringLiteral("frmMain"), from);

    // A message box asked for over the main window.
    bool boxShown = false;
    QTimer::singleShot(0, [&] {
        QMessageBox *box = nullptr;
        waitUntil([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *shown = qobject_cast<QMessageBox *>(w); shown && shown->isVisible())
                    box = shown;
            return box != nullptr;
        });
        if (!box)
            return;
        boxShown = true;
        expectOpensWhereItStays(box, QStringLiteral("a message box"), from);
        box->buttons().first()->click();
    });
    from = m_shown->mark();
    platform::MessageBox::setUnattended(false);
    platform::MessageBox::show(QStringLiteral("A message over the main window."), platform::MessageBox::Information);
    platform::MessageBox::setUnattended(true);
    EXPECT_TRUE(boxShown) << "no message box was shown";

    core::g_VarsitexDate = test::wall(2007, 11, 10);
    core::setPresentMoment(core::g_VarsitexDate);
    std::set<QString> opened;
    for (const test::Sample &s : test::samples()) {
        const QString name = QLatin1String(s.window);
        // Each window once, and the Team Properties tab whose page is the tallest.
        const bool tallestTab = QLatin1String(s.what).endsWith(QLatin1String("User Notes tab"));
        if (!core::isWindowRegistered(name) || (!opened.insert(name).second && !tallestTab))
            continue;
        s.setUp();
        main->activateWindow();
        std::unique_ptr<QWidget> window(core::createWindow(name));
        ASSERT_NE(window, nullptr) << s.window;
        from = m_shown->mark();
        window->show();
        expectOpensWhereItStays(window.get(), name + QLatin1String(" for ") + QLatin1String(s.what), from);
    }
}

// The countdown stays on top at the bottom right of the work area; a modal window opened over the main
// window (Options, whose Apply button lies at its bottom right) is not covered by it.
TEST_P(DesktopTest, TheCountdownCoversNoButtonOfAModalWindow)
{
    if (!m_started) {
        runOnDesktop();
        return;
    }
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    main->show();
    waitUntil([&] { return main->windowHandle() && main->windowHandle()->isExposed(); });
    // The program opens the countdown at its first start.
    QWidget *countdown = nullptr;
    waitUntil([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmCountdown") && w->isVisible())
                countdown = w;
        return countdown && countdown->windowHandle()->isExposed();
    });
    ASSERT_NE(countdown, nullptr) << "the program opened no countdown";
    waitUntil([] { return false; }, 500);
    const QRect corner = wmFrame(countdown);

    // Options opened modally over the main window, as its menu opens it.
    main->activateWindow();
    std::unique_ptr<QDialog> options(qobject_cast<QDialog *>(core::createWindow(QStringLiteral("frmOptions"))));
    ASSERT_NE(options, nullptr);
    options->setModal(true);
    options->show();
    waitUntil([&] { return options->windowHandle()->isExposed(); });
    waitUntil([] { return false; }, 500);
    const QRect over = countdown->isVisible() ? wmFrame(countdown) : QRect();
    QStringList covered;
    for (QAbstractButton *button : options->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->window() != options.get())
            continue;
        const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (over.intersects(at))
            covered << QStringLiteral("\"%1\" at %2").arg(button->text(), placeText(at));
    }
    EXPECT_TRUE(covered.isEmpty()) << "the countdown covers " << qPrintable(covered.join(QLatin1String(", ")));
    options->reject();
    EXPECT_TRUE(waitUntil([&] { return countdown->isVisible(); }, 5000)) << "the countdown did not come back";
    waitUntil([] { return false; }, 500);
    // A window manager may put the window it maps again elsewhere; it stays whole in the work area.
    if (!GetParam().windowManager) {
        EXPECT_EQ(wmFrame(countdown), corner) << "the countdown came back elsewhere";
    }
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(wmFrame(countdown)))
        << "the countdown came back at " << qPrintable(placeText(wmFrame(countdown)));
    // It comes back without taking the keyboard from the window the user is in.
    EXPECT_NE(QApplication::activeWindow(), countdown) << "the countdown took the focus when it came back";
    if (GetParam().windowManager) {
        EXPECT_EQ(QApplication::activeWindow(), main) << "the main window lost the focus";
    }
}

const Desktop kDesktops[] = {
    {"Bare", nullptr, {1024, 768}},
    {"Bare", nullptr, {1366, 768}},
    {"Openbox", "openbox", {1024, 768}},
    {"Openbox", "openbox", {1366, 768}},
    {"IceWM", "icewm", {1024, 768}},
    {"IceWM", "icewm", {1366, 768}},
    {"IceWMLongTexts", "icewm", {1024, 768}, true},
};

std::string desktopName(const ::testing::TestParamInfo<Desktop> &info)
{
    return QStringLiteral("%1x%2").arg(info.param.screen.width()).arg(info.param.screen.height()).toStdString();
}

// One suite for each desktop, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(NoWindowManager, DesktopTest, ::testing::Values(kDesktops[0], kDesktops[1]), desktopName);
INSTANTIATE_TEST_SUITE_P(Openbox, DesktopTest, ::testing::Values(kDesktops[2], kDesktops[3]), desktopName);
INSTANTIATE_TEST_SUITE_P(IceWM, DesktopTest, ::testing::Values(kDesktops[4], kDesktops[5]), desktopName);
// The taskbar's smaller work area with texts long enough to make any window that grew by them too large.
INSTANTIATE_TEST_SUITE_P(IceWMLongTexts, DesktopTest, ::testing::Values(kDesktops[6]), desktopName);

} // namespace
