#include "windows/XDesktops.h"

#include "platform/ui/WindowManager.h"
#include "platform/ui/X11Tree.h"
#include "windows/ShownFrames.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcbext.h>

namespace vtx::test {

namespace {

// The longest a run on a desktop may take: a few times what a slow machine takes.
constexpr int kRunSeconds = 600;

// The window manager of the run, the message bus it reads its settings over (xfwm4, marco), and the folder
// of its own settings.
std::unique_ptr<QProcess> s_windowManager;
std::unique_ptr<QProcess> s_messageBus;
std::unique_ptr<QTemporaryDir> s_settings;
// Where bspwm takes its commands (bspc), in its settings folder.
QString s_bspwmSocket;

// The frame as the window manager last reported it; without a window manager the window is its frame.
bool framedByQt(const QWidget *window)
{
    const QRect frame = window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
    return frame != window->geometry();
}

// A program the run starts ends with it, should the run end before its tests do (a crash, a kill): a
// message bus would outlive the X server.
void endsWithTheRun(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// A session message bus of the run's own; `environment` is given its address.
void startMessageBus(QProcessEnvironment &environment)
{
    s_messageBus = std::make_unique<QProcess>();
    s_messageBus->setProcessEnvironment(environment);
    endsWithTheRun(*s_messageBus);
    s_messageBus->setProcessChannelMode(QProcess::SeparateChannels);
    s_messageBus->setReadChannel(QProcess::StandardOutput);
    s_messageBus->start(QStringLiteral("dbus-daemon"),
                        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    ASSERT_TRUE(s_messageBus->waitForStarted()) << "dbus-daemon did not start";
    QElapsedTimer time;
    time.start();
    while (!s_messageBus->canReadLine() && time.elapsed() < 10000)
        s_messageBus->waitForReadyRead(100);
    const QString address = QString::fromUtf8(s_messageBus->readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty()) << "dbus-daemon gave no address";
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
}

// A window manager that keeps the whole server to itself and then waits (Window Maker, now and then as it
// starts) leaves every other client waiting without end, the program and these tests too. A watch on a
// connection of its own asks the server something each second; answered by nobody for 45 s while the program
// does not hold the server itself, the run says so and ends, showing where each thread stood, and is run once
// more.
constexpr char kServerHeld[] = "[ HELD     ] ";
constexpr auto kHeldLongest = std::chrono::seconds(45);

class ServerWatch {
public:
    ServerWatch() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_c))
            m_thread = std::thread([this] { watch(); });
    }
    ~ServerWatch()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        xcb_disconnect(m_c);
    }
    ServerWatch(const ServerWatch &) = delete;
    ServerWatch &operator=(const ServerWatch &) = delete;

private:
    void watch()
    {
        using Clock = std::chrono::steady_clock;
        Clock::time_point answered = Clock::now();
        while (!m_stop) {
            const xcb_get_input_focus_cookie_t asked = xcb_get_input_focus(m_c);
            xcb_flush(m_c);
            void *reply = nullptr;
            xcb_generic_error_t *error = nullptr;
            while (!m_stop && !xcb_poll_for_reply(m_c, asked.sequence, &reply, &error)) {
                if (xcb_connection_has_error(m_c))
                    return;
                if (Clock::now() - answered > kHeldLongest && !platform::x11::serverHeld()) {
                    std::cout << kServerHeld << "the X server answered no client for "
                              << std::chrono::seconds(kHeldLongest).count() << " s: another client held it"
                              << std::endl;
                    ::kill(::getpid(), SIGTERM);
                    return;
                }
                pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
                ::poll(&fd, 1, 100);
            }
            std::free(reply);
            std::free(error);
            answered = Clock::now();
            for (int tenth = 0; tenth < 10 && !m_stop; ++tenth)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    xcb_connection_t *m_c;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};
std::unique_ptr<ServerWatch> s_serverWatch;

// The program's own watches over a shown window, each a timer while it looks: its placing (a child of the
// window while the window waits to be shown and placed) and its look at where the frame landed that it asked
// for (as it placed it, moved it, or showed it again after stepping aside).
constexpr char kPlacing[] = "placeWhenShown";
constexpr char kCheckingLanding[] = "checkLanding";

} // namespace

bool waitOnScreen(const std::function<bool()> &done, int ms)
{
    QElapsedTimer time;
    time.start();
    while (!done() && time.elapsed() < ms) {
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
    }
    return done();
}

QString cannotTry(const XDesktop &desktop)
{
    const auto missing = [](const char *program) {
        return QStandardPaths::findExecutable(QLatin1String(program)).isEmpty();
    };
    if (missing("xvfb-run"))
        return QStringLiteral("Not tried on an X screen: xvfb-run (xvfb) is not installed");
    const QString wm = QLatin1String(desktop.windowManager ? desktop.windowManager : "");
    if (!wm.isEmpty() && QStandardPaths::findExecutable(wm).isEmpty())
        return QStringLiteral("Not tried under %1: it is not installed").arg(wm);
    if ((wm == QLatin1String("xfwm4") || wm == QLatin1String("marco")) && missing("dbus-daemon"))
        return QStringLiteral("Not tried under %1: dbus-daemon (dbus-daemon) is not installed").arg(wm);
    if (desktop.dpi != 96 && missing("xrdb"))
        return QStringLiteral("Not tried at %1 dpi: xrdb (x11-xserver-utils) is not installed").arg(desktop.dpi);
    return QString();
}

namespace {

XRun runOnce(const XDesktop &desktop, const QString &filter, const char *variable, const QString &value)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QLatin1String(variable), value);
    // The server keeps the desktop's settings once the client that set them has gone.
    QStringList arguments{QStringLiteral("--auto-servernum"),
                          QStringLiteral("--server-args=-screen 0 %1x%2x24 -noreset")
                              .arg(desktop.screen.width())
                              .arg(desktop.screen.height())};
    if (desktop.dpi != 96)
        // The text size as a desktop sets it, in the X resources every program reads as it starts.
        arguments << QStringLiteral("/bin/sh") << QStringLiteral("-c")
                  << QStringLiteral("printf 'Xft.dpi: %s\\n' \"$1\" | xrdb -nocpp -merge && shift && exec \"$@\"")
                  << QStringLiteral("sh") << QString::number(desktop.dpi);
    // A run that does not end is ended (a window the program paints at 65,535 pixels square paints on), and
    // its X server with it, once it has told where it stood (gdb reading its threads takes a while).
    const QString timeout = QStandardPaths::findExecutable(QStringLiteral("timeout"));
    if (!timeout.isEmpty())
        arguments << timeout << QStringLiteral("--kill-after=90") << QString::number(kRunSeconds);
    arguments << QCoreApplication::applicationFilePath() << QStringLiteral("--gtest_filter=") + filter
              << QStringLiteral("--gtest_also_run_disabled_tests");
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStandardPaths::findExecutable(QStringLiteral("xvfb-run")), arguments);
    EXPECT_TRUE(run.waitForStarted()) << "xvfb-run did not start";
    run.waitForFinished(-1);
    XRun result;
    result.output = QString::fromUtf8(run.readAll());
    result.ended = run.exitStatus() == QProcess::NormalExit && result.output.contains(QLatin1String("[==========] ")) &&
                   result.output.lastIndexOf(QLatin1String("[==========] ")) >
                       result.output.indexOf(QLatin1String("[==========] "));
    return result;
}

} // namespace

XRun runOnXScreen(const XDesktop &desktop, const QString &filter, const char *variable, const QString &value)
{
    XRun run = runOnce(desktop, filter, variable, value);
    const qsizetype held = run.output.indexOf(QLatin1String(kServerHeld));
    if (run.ended || held < 0)
        return run;
    // Said here, where the run's own output is not shown when it passes the second time.
    std::cout << "[ KNOWN    ] run once more, as in its first run "
              << qPrintable(run.output.mid(held + qsizetype(std::strlen(kServerHeld))).section(QLatin1Char('\n'), 0, 0))
              << std::endl;
    return runOnce(desktop, filter, variable, value);
}

QString testPart(const QString &output, const QString &test, QString *end)
{
    const qsizetype start = output.indexOf(QLatin1String("[ RUN      ] ") + test + QLatin1Char('\n'));
    if (start < 0)
        return QString();
    for (const char *mark : {"[       OK ] ", "[  FAILED  ] ", "[  SKIPPED ] "}) {
        const qsizetype at = output.indexOf(QLatin1String(mark) + test, start);
        if (at >= 0) {
            *end = QLatin1String(mark).trimmed();
            const qsizetype lineEnd = output.indexOf(QLatin1Char('\n'), at);
            return output.mid(start, (lineEnd < 0 ? output.size() : lineEnd) - start);
        }
    }
    *end = QString();
    return output.mid(start);
}

void passAsOnXScreen(const XRun &run, const QString &test, const QStringList &shown, bool followSkips)
{
    QString end;
    const QString part = testPart(run.output, test, &end);
    if (followSkips && end == QLatin1String("[  SKIPPED ]"))
        GTEST_SKIP() << qPrintable(part);
    EXPECT_EQ(end.toStdString(), "[       OK ]")
        << qPrintable(part.isEmpty() ? run.output : part)
        << (run.ended ? "" : "\n(the run on the X screen ended before its tests did)");
    for (const QString &line : part.split(QLatin1Char('\n')))
        if (std::any_of(shown.begin(), shown.end(), [&](const QString &mark) { return line.startsWith(mark); }))
            std::cout << qPrintable(line) << std::endl;
}

void startWindowManager(const char *name)
{
    if (s_windowManager && s_windowManager->state() == QProcess::Running)
        return;
    const QString wm = QLatin1String(name);
    s_settings = std::make_unique<QTemporaryDir>();
    const QString config = s_settings->path();
    s_windowManager = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The window manager's own defaults, not the settings of whoever runs the tests: icewm and openbox read
    // theirs from these folders, fluxbox, jwm and Window Maker from their home's.
    environment.insert(QStringLiteral("ICEWM_PRIVCFG"), config);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("HOME"), config);
    // No accessibility bus started for the window manager's toolkit.
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    QStringList arguments;
    if (wm == QLatin1String("openbox")) {
        arguments << QStringLiteral("--sm-disable");
    } else if (wm == QLatin1String("fluxbox")) {
        // Without a program to set the desktop's background, fluxbox would say so in a window of its own.
        ASSERT_NO_FATAL_FAILURE(writeFile(config + QLatin1String("/.fluxbox/overlay"), "background: none\n"));
    } else if (wm == QLatin1String("xfwm4")) {
        // xfwm4 reads its settings from a settings service on a message bus: one of its own, which ends with
        // the run.
        ASSERT_NO_FATAL_FAILURE(startMessageBus(environment));
        arguments << QStringLiteral("--compositor=off");
    } else if (wm == QLatin1String("twm")) {
        // twm's own defaults, but a window mapped without a place of its own is put somewhere rather than held,
        // with the whole server, until the user drags it out with the mouse.
        QFile system(QStringLiteral("/etc/X11/twm/system.twmrc"));
        const QByteArray defaults = system.open(QIODevice::ReadOnly) ? system.readAll() : QByteArray();
        ASSERT_NO_FATAL_FAILURE(writeFile(config + QLatin1String("/.twmrc"), defaults + "\nRandomPlacement\n"));
    } else if (wm == QLatin1String("i3")) {
        // A configuration of its own, without which i3 asks the user for one: a font for its titles, and no bar.
        ASSERT_NO_FATAL_FAILURE(
            writeFile(config + QLatin1String("/i3/config"), "# i3 config file (v4)\nfont pango:DejaVu Sans 8\n"));
    } else if (wm == QLatin1String("marco")) {
        // marco reads its settings as the desktop's settings store keeps them (the file the tests keep theirs
        // in): a theme it carries, rather than the desktop's own it would look for first.
        ASSERT_NO_FATAL_FAILURE(startMessageBus(environment));
        ASSERT_NO_FATAL_FAILURE(writeFile(config + QLatin1String("/glib-2.0/settings/keyfile"),
                                          "[org/mate/marco/general]\ntheme='ClearlooksRe'\n"));
        arguments << QStringLiteral("--no-composite");
    } else if (wm == QLatin1String("bspwm")) {
        // A configuration of its own: one desktop, a border of a pixel round each window, gaps between tiled
        // windows; dialogs float. It takes its commands on a socket in its settings folder.
        const QString rc = config + QLatin1String("/bspwm/bspwmrc");
        ASSERT_NO_FATAL_FAILURE(writeFile(rc, "#!/bin/sh\n"
                                              "bspc monitor -d one\n"
                                              "bspc config border_width 1\n"
                                              "bspc config window_gap 12\n"));
        QFile(rc).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        s_bspwmSocket = config + QLatin1String("/bspwm-socket");
        environment.insert(QStringLiteral("BSPWM_SOCKET"), s_bspwmSocket);
        arguments << QStringLiteral("-c") << rc;
    } else if (wm == QLatin1String("matchbox-window-manager")) {
        // Dialogs with a title bar of their own, as a desktop on a small screen runs it.
        arguments << QStringLiteral("-use_titlebar") << QStringLiteral("yes");
    }
    s_windowManager->setProcessEnvironment(environment);
    s_windowManager->setProcessChannelMode(QProcess::ForwardedChannels);
    endsWithTheRun(*s_windowManager);
    s_windowManager->start(wm, arguments);
    ASSERT_TRUE(s_windowManager->waitForStarted()) << qPrintable(wm) << " did not start";
    // Up once it names itself or holds the root's children: a window manager that frames nothing (cwm) leaves
    // a window as Qt would count it framed without one.
    ASSERT_TRUE(waitOnScreen([] { return platform::x11WindowManagerRunning(); }, 10000))
        << qPrintable(wm) << " did not take the screen";
    // The window manager is up once it frames a window; one shown before it was up is shown again. Its size
    // hints told as the program tells them: fluxbox read a base size Qt tells at larger text as one of 65,535
    // pixels, and the probe, painted at that size, took gigabytes.
    platform::keepSizeHintsSound();
    s_serverWatch = std::make_unique<ServerWatch>();
    QWidget probe;
    // At a place of its own: twm has the user place a window that names none.
    probe.setGeometry(40, 40, 200, 100);
    // Shown again while unframed, each time given longer: a busy twm shown it again every half second framed
    // none of them.
    int given = 500;
    const bool up = waitOnScreen([&] {
        probe.hide();
        probe.show();
        given = std::min(2 * given, 8000);
        return waitOnScreen([&] { return framedByQt(&probe); }, given / 2);
    });
    ASSERT_TRUE(up) << qPrintable(wm) << " framed no window";
    if (wm == QLatin1String("icewm") || wm == QLatin1String("fluxbox") || wm == QLatin1String("jwm") ||
        wm == QLatin1String("fvwm")) {
        // Its taskbar (fluxbox's toolbar, jwm's tray) takes the bottom of the screen from the work area, fvwm's
        // panel its right.
        QScreen *screen = QGuiApplication::primaryScreen();
        ASSERT_TRUE(waitOnScreen([&] { return screen->availableGeometry().size() != screen->size(); }))
            << qPrintable(wm) << "'s taskbar took no room";
    }
}

void holdWindowManager(bool held)
{
    // Held still while it holds the whole server to itself (Window Maker, fluxbox and twm do as they frame a
    // window or let one go), it would keep the program's next question to the server, and this run, waiting
    // without end: it is let go after a while whatever this thread waits on.
    static std::mutex mutex;
    static std::condition_variable letGo;
    static bool holding = false;
    static std::thread release;
    if (release.joinable()) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            holding = false;
        }
        letGo.notify_all();
        release.join();
    }
    if (!s_windowManager || s_windowManager->state() != QProcess::Running)
        return;
    const pid_t pid = pid_t(s_windowManager->processId());
    ::kill(pid, held ? SIGSTOP : SIGCONT);
    if (!held)
        return;
    holding = true;
    release = std::thread([pid] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!letGo.wait_for(lock, std::chrono::seconds(10), [] { return !holding; })) {
            ::kill(pid, SIGCONT);
            std::cout << "[ KNOWN    ] the window manager held still was let go after 10 s" << std::endl;
        }
    });
}

void stopWindowManager()
{
    s_serverWatch.reset();
    // One held still would not hear that it is to end.
    holdWindowManager(false);
    // The window manager first, while its settings are still there (Window Maker watches them).
    for (const auto *process : {&s_windowManager, &s_messageBus}) {
        if (*process && (*process)->state() != QProcess::NotRunning) {
            (*process)->terminate();
            (*process)->waitForFinished();
        }
    }
    s_windowManager.reset();
    s_messageBus.reset();
    s_settings.reset();
    s_bspwmSocket.clear();
}

namespace {

// One of bspwm's commands, as its user gives them (bspc); false where the run's window manager is not bspwm.
bool bspc(const QStringList &arguments)
{
    if (s_bspwmSocket.isEmpty())
        return false;
    QProcess bspc;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BSPWM_SOCKET"), s_bspwmSocket);
    bspc.setProcessEnvironment(environment);
    bspc.setProcessChannelMode(QProcess::MergedChannels);
    bspc.start(QStringLiteral("bspc"), arguments);
    const bool done = bspc.waitForFinished(10000) && bspc.exitStatus() == QProcess::NormalExit;
    EXPECT_TRUE(done && bspc.exitCode() == 0)
        << "bspc " << qPrintable(arguments.join(QLatin1Char(' '))) << " failed: " << bspc.readAll().constData();
    return true;
}

} // namespace

bool moveByTheWindowManager(const QWidget *window, const QPoint &by)
{
    const xcb_window_t id = platform::x11::madeWindow(window);
    return id != XCB_WINDOW_NONE && bspc({QStringLiteral("node"), QStringLiteral("0x%1").arg(id, 0, 16),
                                          QStringLiteral("-v"), QString::number(by.x()), QString::number(by.y())});
}

bool tileTheNextWindow()
{
    return bspc({QStringLiteral("rule"), QStringLiteral("-a"), QStringLiteral("*"), QStringLiteral("-o"),
                 QStringLiteral("state=tiled")});
}

bool watchedByTheProgram(const QWidget *window)
{
    if (const QObject *placing = window->findChild<QObject *>(QLatin1String(kPlacing), Qt::FindDirectChildrenOnly))
        for (const QTimer *look : placing->findChildren<QTimer *>())
            if (look->isActive())
                return true;
    for (const QTimer *look : window->findChildren<QTimer *>(QLatin1String(kCheckingLanding)))
        if (look->isActive())
            return true;
    return false;
}

QuietWork workOnceEveryWindowSettled()
{
    // The countdown's coming back after a modal window closed is watched for up to a few seconds.
    EXPECT_TRUE(waitOnScreen([] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::none_of(windows.begin(), windows.end(), watchedByTheProgram);
    })) << "the program still places a window";
    return idleOnceSettled();
}

std::optional<QRect> settledFrame(ShownFrames &shown, QWidget *window)
{
    EXPECT_TRUE(waitOnScreen([&] { return !watchedByTheProgram(window); }))
        << "the program still places " << qPrintable(window->objectName());
    std::optional<QRect> last = shown.frameNow(window);
    QRect inside = window->geometry();
    for (int round = 0; round < 100; ++round) {
        QApplication::processEvents();
        EXPECT_TRUE(shown.caughtUp()) << "the window manager did not answer";
        QApplication::processEvents();
        QApplication::processEvents();
        const auto now = shown.frameNow(window);
        // Still alike, it is settled only once the program has stopped placing it too: what the program asked
        // for in the last round (a window held back into the work area) may not have reached its frame yet.
        if (now == last && window->geometry() == inside) {
            if (!watchedByTheProgram(window))
                break;
            // Said once: a watch that never ends is not waited on a hundred times more.
            const bool ended = waitOnScreen([&] { return !watchedByTheProgram(window); });
            EXPECT_TRUE(ended) << "the program still places " << qPrintable(window->objectName());
            if (!ended)
                break;
        }
        last = now;
        inside = window->geometry();
    }
    return last;
}

} // namespace vtx::test
