// Every window and a message box opened on X screens of 1024 x 768 and 1366 x 768 as desktops have them:
// without a window manager (a kiosk, a bare X session), under openbox, and under icewm with its taskbar
// along the bottom; with text at 125% on 1366 x 768 and at 150% on 1920 x 1080 under openbox, at 137.5% on
// 1600 x 900 under fluxbox with its toolbar, and at 175% on 2560 x 1440 under xfwm4, as a desktop sets it
// (Xft.dpi 120, 144, 132 and 168, which scale the program's pixels). Each opens where it stays (it is never
// seen in one place and then moved to another), tells the window manager only sizes it cannot misread, and
// its whole frame, title bar included, lies in the work area, the screen less the taskbar; a window closed
// and opened again lands where it was. Each is followed until the program and the window manager are done
// with it, not for a time; then the program is idle. The countdown, kept on top at the bottom right, steps
// aside while a modal window is open, so that it covers none of that window's buttons. Under twm, which tells
// nothing of its frames, the frame is the window manager's window round the program's; pekwm tells no frames
// either and reads no gravity, and windows that size themselves again as the user asks are tried there; the save
// dialog is tried under fvwm at 208%. Under matchbox a box over a modal window is answered from the keyboard,
// and the countdown, through ten modal windows, and windows opened again ten times keep their pixel.
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/OpenMainWindow.h"
#include "output/PrintJob.h"
#include "platform/ui/ListView.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "support/FullFolder.h"
#include "support/StartupFixture.h"
#include "windows/OverlapChecks.h"
#include "windows/ShownFrames.h"
#include "windows/WindowPlaces.h"
#include "windows/WindowSamples.h"
#include "windows/XDesktops.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <xcb/xcb.h>

using namespace vtx;
using test::placeText;

namespace {

struct Desktop {
    const char *name;
    const char *windowManager; // nullptr: none
    QSize screen;
    bool longTexts = false;     // datafiles whose texts run to thousands of characters
    int dpi = 96;               // Xft.dpi: 120 for text at 125%, 132 at 137.5%, 144 at 150%, 168 at 175%
    int reopenings = 2;         // how often each window of the reopen check is opened again
    const char *only = nullptr; // the tests tried there, their names' starts, split by commas (nullptr: all but
                                // those named below)
    const char *also = nullptr; // a test tried there besides, of those only some desktops try
};

void PrintTo(const Desktop &d, std::ostream *out)
{
    *out << d.name << " " << d.screen.width() << "x" << d.screen.height() << " at " << d.dpi << " dpi";
}

QString desktopRun(const Desktop &d)
{
    return QStringLiteral("%1/%2x%3").arg(QLatin1String(d.name)).arg(d.screen.width()).arg(d.screen.height());
}

// Tests tried only on the desktops that name them: the save dialog's, that of windows sized again, that of a box
// over a modal window, that of places kept to the pixel, and that of a setting that cannot be saved (which starts
// the program itself).
constexpr char kSaveDialogTest[] = "TheSaveDialogOpensWholeInTheWorkArea";
constexpr char kSizedAgainTest[] = "AWindowSizedAgainStaysWhereItStood";
constexpr char kBoxOverModalTest[] = "ABoxOverTeamPropertiesIsAnswered";
constexpr char kKeepPixelTest[] = "TheCountdownAndWindowsOpenedAgainKeepTheirPixel";
constexpr char kUnsavedSettingTest[] = "ASettingThatCannotBeSavedIsSaidInABoxOnTop";
// Matchbox, which hands the keyboard between a modal window and its box, tries those two alone.
constexpr char kMatchboxTests[] = "ABoxOverTeamPropertiesIsAnswered,TheCountdownAndWindowsOpenedAgainKeepTheirPixel";

bool triedOnlyWhereNamed(const std::string &test)
{
    for (const char *named : {kSaveDialogTest, kSizedAgainTest, kBoxOverModalTest, kKeepPixelTest, kUnsavedSettingTest})
        if (test.starts_with(named))
            return true;
    return false;
}

// Whether the test's name starts with one of `starts`, split by commas.
bool namedIn(const std::string &test, const char *starts)
{
    const QStringList names = QString::fromLatin1(starts).split(QLatin1Char(','));
    return std::any_of(names.begin(), names.end(),
                       [&](const QString &name) { return test.starts_with(name.toStdString()); });
}

// Set in the program run on the desktop it names.
constexpr char kDesktopRun[] = "VTX_DESKTOP_RUN";

// The frame as the window manager last reported it; without a window manager the window is its frame.
QRect wmFrame(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

bool wearsFrame(const QWidget *window)
{
    return !window->windowFlags().testFlag(Qt::FramelessWindowHint) && window->windowType() != Qt::SplashScreen;
}

// The server's pixels to one of the program's: 1 at 100% text, 1.25 at 125%.
qreal serverPixelsPerPixel()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// Whether the server's point is where the program's point falls, to the server's pixel the program's
// rounds to.
bool samePlace(const QPoint &server, const QPoint &program)
{
    const qreal ratio = serverPixelsPerPixel();
    return std::abs(server.x() - program.x() * ratio) < ratio && std::abs(server.y() - program.y() * ratio) < ratio;
}

// The program's window the X server gives the keyboard to, as it gives a user's keys; nothing where it gives
// them to none of them.
QWindow *keyboardWindow()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return nullptr;
    xcb_connection_t *c = x11->connection();
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    if (!focus)
        return nullptr;
    for (QWindow *window : QGuiApplication::allWindows())
        if (window->handle() && xcb_window_t(window->winId()) == focus->focus)
            return window;
    return nullptr;
}

class DesktopTest : public test::StartupTest, public ::testing::WithParamInterface<Desktop> {
protected:
    // The window manager the run started serves every test of its desktop.
    static void TearDownTestSuite() { test::stopWindowManager(); }
    void SetUp() override
    {
        StartupTest::SetUp();
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const char *only = GetParam().only;
        const char *also = GetParam().also;
        const bool tried = only ? namedIn(test, only) : !triedOnlyWhereNamed(test) || (also && test.starts_with(also));
        if (!tried)
            GTEST_SKIP() << "not tried on this desktop";
        if (qEnvironmentVariable(kDesktopRun) != desktopRun(GetParam()))
            return; // the run on that desktop does the work
        m_started = true;
        m_shown = std::make_unique<test::ShownFrames>();
        ASSERT_TRUE(m_shown->connected());
        ASSERT_EQ(m_shown->screenSize(), GetParam().screen);
        // The desktop's text size reaches the program as the size of its pixels.
        ASSERT_EQ(serverPixelsPerPixel(), GetParam().dpi / 96.0) << "Xft.dpi " << GetParam().dpi << " was not taken";
        if (GetParam().windowManager) {
            ASSERT_NO_FATAL_FAILURE(test::startWindowManager(GetParam().windowManager));
        }
        if (test.starts_with(kUnsavedSettingTest))
            return; // it starts the program itself
        startTheProgram(m_folder, GetParam().longTexts);
    }
    void TearDown() override
    {
        if (m_started)
            stopTheProgram(m_desktopFont);
        StartupTest::TearDown();
        m_folder.reset();
    }

    // Every test of this desktop once more in a program of its own on a virtual X screen of the desktop's
    // size (one X server, window manager and run for them all); this test passes as it passed there.
    void runOnDesktop()
    {
        const Desktop &d = GetParam();
        const test::XDesktop desktop{d.windowManager, d.screen, d.dpi};
        if (const QString missing = test::cannotTry(desktop); !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString suite = QLatin1String(info->test_suite_name());
        const QString name = QLatin1String(info->name());
        static std::map<QString, test::XRun> runs;
        auto run = runs.find(desktopRun(d));
        if (run == runs.end()) {
            const QString tests = QStringLiteral("%1.*/%2").arg(suite, name.section(QLatin1Char('/'), -1));
            run = runs.emplace(desktopRun(d), test::runOnXScreen(desktop, tests, kDesktopRun, desktopRun(d))).first;
        }
        // What the run on the desktop reports without failing is shown here too.
        test::passAsOnXScreen(run->second, suite + QLatin1Char('.') + name, {QStringLiteral("[ KNOWN    ]")}, true);
    }

    std::optional<QRect> settled(QWidget *window) { return test::settledFrame(*m_shown, window); }

    // The program's main window, shown and settled.
    QWidget *settledMainWindow()
    {
        QWidget *main = test::mainWindowWidget();
        if (main) {
            main->show();
            settled(main);
        }
        return main;
    }

    // Follows a window shown after `from` (a mark in the server's log) until it is settled: every place the
    // server showed its frame at, and whether that frame lay whole in the work area.
    void expectOpensWhereItStays(QWidget *window, const QString &what, qsizetype from)
    {
        const bool framing = GetParam().windowManager && wearsFrame(window);
        if (framing) {
            EXPECT_TRUE(test::waitOnScreen([&] { return m_shown->framed(window); }))
                << qPrintable(what) << " was never framed";
        }
        EXPECT_TRUE(test::waitOnScreen([&] { return m_shown->frameNow(window).has_value(); }))
            << qPrintable(what) << " never reached the screen";
        const std::optional<QRect> last = settled(window);
        QStringList places;
        const QList<QPoint> seenAt = m_shown->placesShown(window, from);
        for (const QPoint &p : seenAt)
            places << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        // With or without a window manager: placed before it reaches the screen, it is never moved after.
        // A busy fluxbox may settle a frame it has just made by a border's pixel while nothing asked it to
        // move (the program's requests are the same in runs where it does not): that is no move.
        QList<QPoint> moves;
        for (const QPoint &p : seenAt)
            if (moves.isEmpty() || std::abs(p.x() - moves.first().x()) > 1 || std::abs(p.y() - moves.first().y()) > 1)
                moves << p;
        EXPECT_EQ(moves.size(), 1) << qPrintable(what) << " was seen at "
                                   << qPrintable(places.join(QLatin1String(", then ")));
        if (moves.size() == 1 && seenAt.size() > 1)
            std::cout << "[ KNOWN    ] " << qPrintable(what) << " was framed at "
                      << qPrintable(places.join(QLatin1String(", then "))) << std::endl;
        // Menus, lists that drop down and tool tips open where the program believes the window is.
        const QPoint believed = window->geometry().topLeft();
        const std::optional<QPoint> inside = m_shown->insideNow(window);
        EXPECT_TRUE(inside && samePlace(*inside, believed))
            << qPrintable(what) << " is at " << (inside ? inside->x() : -1) << "," << (inside ? inside->y() : -1)
            << " on the screen, where the program believes it at " << believed.x() << "," << believed.y()
            << " of its pixels";
        // In the server's pixels, those the desktop shows.
        const QRect area = m_shown->workArea();
        const QRect frame = last.value_or(QRect());
        const QString outside =
            QStringLiteral("%1: frame %2 (inside %3 of the program's pixels) outside the work area %4")
                .arg(what, placeText(frame), placeText(window->geometry()), placeText(area));
        EXPECT_TRUE(area.contains(frame)) << qPrintable(outside);
        expectSoundSizeHints(window, what, frame);
        // Every control within reach at the size the window got: whole in it, or scrolled to.
        const QStringList unreached = test::outOfReach(window);
        EXPECT_TRUE(unreached.isEmpty()) << qPrintable(what) << " at " << qPrintable(placeText(window->geometry()))
                                         << " leaves out of reach:\n  "
                                         << qPrintable(unreached.join(QLatin1String("\n  ")));
        // Settled, the window asks nothing more of the server and lays nothing out again.
        const test::QuietWork work = test::workOnceEveryWindowSettled();
        EXPECT_TRUE(work.idle()) << qPrintable(what)
                                 << " keeps the program busy once settled: " << qPrintable(work.text());
    }

    // What the window tells the window manager of its sizes cannot be misread (fluxbox took a base size of
    // -1 as one of 65,535 pixels): no size below nothing, no step of nothing, a least size no larger than the
    // most nor than the room the work area leaves inside the window's frame. In the server's pixels.
    void expectSoundSizeHints(const QWidget *window, const QString &what, const QRect &frame)
    {
        const std::optional<test::SizeHints> hints = m_shown->sizeHints(window);
        ASSERT_TRUE(hints) << qPrintable(what) << " tells the window manager no sizes";
        auto text = [](const QSize &size) { return QStringLiteral("%1 by %2").arg(size.width()).arg(size.height()); };
        QStringList unsound;
        for (const auto &[name, size] : {std::pair{"least size", hints->least}, {"base size", hints->base}})
            if (size && (size->width() < 0 || size->height() < 0))
                unsound << QLatin1String(name) + QLatin1Char(' ') + text(*size);
        if (hints->step && (hints->step->width() < 1 || hints->step->height() < 1))
            unsound << QLatin1String("resize step ") + text(*hints->step);
        if (hints->least && hints->most &&
            (hints->least->width() > hints->most->width() || hints->least->height() > hints->most->height()))
            unsound << QStringLiteral("least size %1 above the most %2").arg(text(*hints->least), text(*hints->most));
        const std::optional<QSize> inside = m_shown->insideSize(window);
        if (hints->least && inside && frame.isValid()) {
            const QSize room = m_shown->workArea().size() - (frame.size() - *inside);
            if (hints->least->width() > room.width() || hints->least->height() > room.height())
                unsound << QStringLiteral("least size %1 larger than the %2 the work area leaves inside its frame")
                               .arg(text(*hints->least), text(room));
        }
        EXPECT_TRUE(unsound.isEmpty()) << qPrintable(what) << " tells the window manager "
                                       << qPrintable(unsound.join(QLatin1String(", ")));
    }

    // The window opened as the program opens it (`open` shows it modally and returns once it is closed),
    // followed until settled and closed with Esc as a user closes it; gives where its frame was.
    std::optional<QRect> openAndCloseWithEsc(const QString &what, const std::function<void()> &open,
                                             const std::function<void(QWidget *)> &whileOpen = {})
    {
        std::optional<QRect> at;
        bool shown = false;
        const qsizetype from = m_shown->mark();
        platform::setModalHandler([&](QDialog *dialog) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                shown =
                    test::waitOnScreen([&] { return dialog->windowHandle() && dialog->windowHandle()->isExposed(); });
                if (shown) {
                    // Held over a window of the program, never left to the program as a whole.
                    const QWidget *owner = dialog->parentWidget();
                    EXPECT_TRUE(owner && dialog->windowHandle()->transientParent() == owner->window()->windowHandle())
                        << qPrintable(what) << " belongs to no window of the program";
                    expectOpensWhereItStays(dialog, what, from);
                    at = m_shown->frameNow(dialog);
                    if (whileOpen)
                        whileOpen(dialog);
                }
                QTest::keyClick(dialog, Qt::Key_Escape);
                if (dialog->isVisible()) {
                    ADD_FAILURE() << qPrintable(what) << " did not close with Esc";
                    dialog->reject();
                }
            });
            return dialog->exec();
        });
        open();
        // Back to the tests' own handler, which closes a window the program shows modally as it starts.
        platform::closeModalsAtOnce();
        EXPECT_TRUE(shown) << qPrintable(what) << " was not shown";
        return at;
    }

    // Opened again and again as the program opens it, it lands where it was closed the first time, as large as
    // it was then: a pixel each reopening (Window Maker) or a frame's width (jwm) adds up. To the server's
    // pixel, where a twip stored of the program's pixels maps back to the pixel it came from; where it is opened
    // again more often, once opened again it never moves by a pixel more.
    void expectReopensWhereItWasClosed(const QString &what, const std::function<void()> &open)
    {
        const std::optional<QRect> closedAt = openAndCloseWithEsc(what, open);
        std::optional<QRect> firstAgain;
        for (int again = 1; again <= GetParam().reopenings; ++again) {
            const std::optional<QRect> openedAt =
                openAndCloseWithEsc(what + QStringLiteral(", opened again (%1)").arg(again), open);
            if (again == 1)
                firstAgain = openedAt;
            const bool same = closedAt && openedAt && std::abs(openedAt->x() - closedAt->x()) <= 1 &&
                              std::abs(openedAt->y() - closedAt->y()) <= 1 &&
                              std::abs(openedAt->width() - closedAt->width()) <= 1 &&
                              std::abs(openedAt->height() - closedAt->height()) <= 1 &&
                              (GetParam().reopenings <= 2 || openedAt->topLeft() == firstAgain->topLeft());
            EXPECT_TRUE(same) << qPrintable(what) << " was closed with its frame "
                              << qPrintable(closedAt ? placeText(*closedAt) : QStringLiteral("nowhere"))
                              << ", opened again (1) at "
                              << qPrintable(firstAgain ? placeText(*firstAgain) : QStringLiteral("no place"))
                              << ", opened again (" << again << ") at "
                              << qPrintable(openedAt ? placeText(*openedAt) : QStringLiteral("no place"));
            if (!same)
                return;
        }
    }

    const QFont m_desktopFont = QApplication::font();
    std::unique_ptr<test::ProgramFolder> m_folder;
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
    EXPECT_TRUE(test::judgeMessageBoxOverMain(
        QStringLiteral("A message over the main window."), platform::MessageBox::Information,
        [&](QMessageBox *box) { expectOpensWhereItStays(box, QStringLiteral("a message box"), from); },
        [&] { from = m_shown->mark(); }))
        << "no message box was shown";

    // Each window once, and the Team Properties tab whose page is the tallest.
    test::setProgramDay(test::wall(2007, 11, 10));
    test::openEachWindow(
        main, true,
        [&](QWidget *window, const test::Sample &s) {
            expectOpensWhereItStays(window, QLatin1String(s.window) + QLatin1String(" for ") + QLatin1String(s.what),
                                    from);
        },
        [&] { from = m_shown->mark(); });

    // Team Properties' tabs shown in turn as the user clicks them: once each has settled, the program is idle
    // (its content's layout requests took room and laid it out again for as long as the window was open).
    test::showEachTeamPropertiesTab(main, [&](QWidget *window, const QString &tab) {
        settled(window);
        const test::QuietWork work = test::workOnceEveryWindowSettled();
        EXPECT_TRUE(work.idle()) << "Team Properties on its " << qPrintable(tab)
                                 << " tab keeps the program busy once settled: " << qPrintable(work.text());
    });

    // Opened as their menus open them: a list window of a fixed size and the document viewer, which the user
    // sizes.
    main->activateWindow();
    // Each opening on the same award and season: the window forgets them as it closes.
    expectReopensWhereItWasClosed(QStringLiteral("frmAwards"), [] {
        core::g_SelectedAwardID = 1;
        core::g_SelectedAwardYear = 2006;
        core::Show_Window(QStringLiteral("frmAwards"));
    });
    expectReopensWhereItWasClosed(QStringLiteral("What's New"), [] { core::Show_Whats_New(); });
    // Those the user sizes, which keep their sizes too, Historic Standings and the dialog of the options.
    expectReopensWhereItWasClosed(QStringLiteral("frmThisWeeksGames"),
                                  [] { core::Show_Window(QStringLiteral("frmThisWeeksGames")); });
    expectReopensWhereItWasClosed(QStringLiteral("frmStandings"), [] {
        core::g_CurrentConferenceID = 11;
        core::Show_Window(QStringLiteral("frmStandings"));
    });
    expectReopensWhereItWasClosed(QStringLiteral("frmOptions"),
                                  [] { core::Show_Window(QStringLiteral("frmOptions")); });
    auto *teams = main->findChild<platform::ListView *>(QStringLiteral("lsvMain"));
    ASSERT_NE(teams, nullptr);
    expectReopensWhereItWasClosed(QStringLiteral("Print Preview"),
                                  [teams] { output::Print_Object(teams, QStringLiteral("Teams"), -1); });
    // Team Properties as its key (Ctrl+T) opens it for the team chosen in the main window.
    main->activateWindow();
    QAction *properties = nullptr;
    for (QAction *action : main->findChildren<QAction *>())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_T))
            properties = action;
    ASSERT_NE(properties, nullptr) << "no command of the main window answers Ctrl+T";
    // The command is served once the main window's request timer fires; the window is closed before it ends.
    auto *requests = main->findChild<QTimer *>(QStringLiteral("timPopupFire"));
    ASSERT_NE(requests, nullptr);
    expectReopensWhereItWasClosed(QStringLiteral("frmTeamProperties (Ctrl+T)"), [properties, requests] {
        properties->trigger();
        EXPECT_TRUE(QTest::qWaitFor([requests] { return !requests->isActive(); }, 20000))
            << "the main window never served Ctrl+T";
    });

    // Sized past the work area by whoever sizes it (fluxbox made windows 65,535 pixels square), a window is
    // held back into the work area.
    main->activateWindow();
    std::unique_ptr<QWidget> games(core::createWindow(QStringLiteral("frmThisWeeksGames")));
    ASSERT_NE(games, nullptr);
    from = m_shown->mark();
    games->show();
    expectOpensWhereItStays(games.get(), QStringLiteral("frmThisWeeksGames"), from);
    const QRect area = m_shown->workArea();
    // Once the program has heard of the size, if the window manager gave it.
    struct Heard : QObject {
        QSize past;
        bool heard = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Resize) {
                const QSize size = static_cast<QResizeEvent *>(event)->size();
                heard = heard || size.width() > past.width() || size.height() > past.height();
            }
            return false;
        }
    } heard;
    heard.past = QGuiApplication::primaryScreen()->availableGeometry().size();
    games->installEventFilter(&heard);
    m_shown->askSize(games.get(), area.size() + QSize(300, 300));
    EXPECT_TRUE(m_shown->caughtUp()) << "the window manager did not answer";
    test::waitOnScreen([&] { return heard.heard; }, 3000);
    games->removeEventFilter(&heard);
    const std::optional<QRect> held = settled(games.get());
    EXPECT_TRUE(held && area.contains(*held))
        << "frmThisWeeksGames sized past the work area " << qPrintable(placeText(area)) << " stays at "
        << qPrintable(held ? placeText(*held) : QStringLiteral("no place"));
}

// The countdown opens at the bottom right of the work area, whole in it, and stays on top there; a modal
// window opened over the main window (Options, whose Apply button lies at its bottom right) is not covered
// by it.
TEST_P(DesktopTest, TheCountdownCoversNoButtonOfAModalWindow)
{
    if (!m_started) {
        runOnDesktop();
        return;
    }
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    main->show();
    test::waitOnScreen([&] { return main->windowHandle() && main->windowHandle()->isExposed(); });
    // The program opens the countdown at its first start.
    QWidget *countdown = nullptr;
    test::waitOnScreen([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmCountdown") && w->isVisible())
                countdown = w;
        return countdown && countdown->windowHandle()->isExposed();
    });
    ASSERT_NE(countdown, nullptr) << "the program opened no countdown";
    // Where it opens as the program starts, from the first the server saw of it: whole in the work area,
    // title bar included, where it stays (Window Maker took the place asked for its inside as its frame's
    // and mapped it past the bottom, jwm kept it against the screen's bottom over its tray).
    expectOpensWhereItStays(countdown, QStringLiteral("the countdown as the program starts"), 0);
    const QRect corner = wmFrame(countdown);

    // Options opened modally over the main window, as its menu opens it.
    main->activateWindow();
    std::unique_ptr<QDialog> options(qobject_cast<QDialog *>(core::createWindow(QStringLiteral("frmOptions"))));
    ASSERT_NE(options, nullptr);
    options->setModal(true);
    options->show();
    test::waitOnScreen([&] { return options->windowHandle()->isExposed(); });
    // The countdown steps aside once the modal window is shown and settled.
    settled(options.get());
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
    EXPECT_TRUE(test::waitOnScreen([&] { return countdown->isVisible(); }, 5000)) << "the countdown did not come back";
    settled(countdown);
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

    // Under a window manager too busy to frame it at once, it comes back where it stood and is seen nowhere
    // else on the way: asked to move while no frame held it yet, it was framed a title bar higher and moved
    // back.
    if (!GetParam().windowManager)
        return;
    const std::optional<QRect> stood = settled(countdown);
    ASSERT_TRUE(stood);
    options->show();
    test::waitOnScreen([&] { return !countdown->isVisible(); }, 5000);
    settled(options.get());
    const qsizetype from = m_shown->mark();
    test::holdWindowManager(true);
    options->reject();
    test::waitOnScreen([&] { return countdown->isVisible(); }, 5000);
    QTest::qWait(400); // as long as the program looks for the frame before it moves it again
    test::holdWindowManager(false);
    settled(countdown);
    QStringList places;
    bool elsewhere = false;
    for (const QPoint &p : m_shown->placesShown(countdown, from)) {
        places << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        elsewhere = elsewhere || std::abs(p.x() - stood->x()) > 1 || std::abs(p.y() - stood->y()) > 1;
    }
    EXPECT_FALSE(elsewhere) << "the countdown stood at " << qPrintable(placeText(*stood)) << " and came back by way of "
                            << qPrintable(places.join(QLatin1String(", then ")));
}

// The save dialog the toolkit draws, asked for from the main window (File > Export), opens whole in the work
// area with its frame, as the program's windows do, however large the desktop's text makes it.
TEST_P(DesktopTest, TheSaveDialogOpensWholeInTheWorkArea)
{
    if (!m_started) {
        runOnDesktop();
        return;
    }
    QWidget *main = settledMainWindow();
    ASSERT_NE(main, nullptr);
    main->activateWindow();
    openAndCloseWithEsc(QStringLiteral("Export Data"),
                        [main] { QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier); });
}

// A window that sizes itself again as the user asks keeps its frame where it stood, whole in the work area:
// the explanatory notes of Student-Athletes and of the Academically Adjusted Rankings shown and hidden ten
// times. Shown at its first size again, the window stands where it stood (pekwm moves a framed
// window's frame to the place asked for as the window is resized, whatever the gravity: the window crept a
// title bar down at each). Team Properties, opened again for each team chosen in its box, opens where it stood.
TEST_P(DesktopTest, AWindowSizedAgainStaysWhereItStood)
{
    if (!m_started) {
        runOnDesktop();
        return;
    }
    QWidget *main = settledMainWindow();
    ASSERT_NE(main, nullptr);
    auto sizedAgain = [&](const QString &what, const std::function<void(QWidget *, int)> &act) {
        return [&, what, act](QWidget *window) {
            const std::optional<QRect> stood = settled(window);
            for (int time = 1; time <= 10; ++time) {
                act(window, time);
                const std::optional<QRect> now = settled(window);
                const bool whole = now && m_shown->workArea().contains(*now);
                const bool back = time % 2 == 1 || (now && stood && std::abs(now->x() - stood->x()) <= 1 &&
                                                    std::abs(now->y() - stood->y()) <= 1);
                EXPECT_TRUE(whole && back)
                    << qPrintable(what) << " stood at "
                    << qPrintable(stood ? placeText(*stood) : QStringLiteral("no place")) << ", then (" << time
                    << ") at " << qPrintable(now ? placeText(*now) : QStringLiteral("no place")) << " in the work area "
                    << qPrintable(placeText(m_shown->workArea()));
                if (!whole || !back)
                    return;
            }
        };
    };
    // The check box of the notes clicked.
    const auto clickNotes = [](QWidget *window, int) {
        auto *notes = window->findChild<QCheckBox *>(QStringLiteral("chkNotes"));
        ASSERT_NE(notes, nullptr);
        const bool was = notes->isChecked();
        QTest::mouseClick(notes, Qt::LeftButton, {}, QPoint(8, notes->height() / 2));
        EXPECT_NE(notes->isChecked(), was) << "the click did not reach the check box";
    };
    main->activateWindow();
    openAndCloseWithEsc(
        QStringLiteral("frmStudentAthletes"), [] { core::Show_Window(QStringLiteral("frmStudentAthletes")); },
        sizedAgain(QStringLiteral("frmStudentAthletes, Show explanatory notes"), clickNotes));
    main->activateWindow();
    openAndCloseWithEsc(
        QStringLiteral("frmAcademicallyAdjustedPoll"),
        [] { core::Show_Window(QStringLiteral("frmAcademicallyAdjustedPoll")); },
        sizedAgain(QStringLiteral("frmAcademicallyAdjustedPoll, Show explanatory notes"), clickNotes));
    // Team Properties closes as another team is chosen in its box, and the main window opens it again for that
    // team: where it stood.
    main->activateWindow();
    QList<std::optional<QRect>> frames;
    constexpr int kOpenings = 6;
    platform::setModalHandler([&](QDialog *dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            test::waitOnScreen([&] { return dialog->windowHandle() && dialog->windowHandle()->isExposed(); });
            frames << settled(dialog);
            auto *box = dialog->findChild<QComboBox *>(QStringLiteral("cbxReload"));
            if (frames.size() < kOpenings && box && box->count() > 2)
                box->setCurrentIndex(box->currentIndex() == 1 ? 2 : 1);
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        return dialog->exec();
    });
    core::g_PropertiesTeamID = 140;
    core::Show_Window(QStringLiteral("frmTeamProperties"));
    auto *reload = main->findChild<QTimer *>(QStringLiteral("timReloadTeamProperties"));
    ASSERT_NE(reload, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames.size() >= kOpenings && !reload->isActive(); }, 60000))
        << "the main window never served the team chosen";
    platform::closeModalsAtOnce();
    ASSERT_EQ(frames.size(), kOpenings) << "Team Properties was not opened again for each team chosen in its box";
    for (int opening = 1; opening < frames.size(); ++opening) {
        const std::optional<QRect> &first = frames.first();
        const std::optional<QRect> &now = frames[opening];
        EXPECT_TRUE(first && now && std::abs(now->x() - first->x()) <= 1 && std::abs(now->y() - first->y()) <= 1 &&
                    m_shown->workArea().contains(*now))
            << "Team Properties stood at " << qPrintable(first ? placeText(*first) : QStringLiteral("no place"))
            << ", and opened for another team (" << opening << ") at "
            << qPrintable(now ? placeText(*now) : QStringLiteral("no place"));
    }
}

// A box over a modal window is answered from the keyboard as the user answers it: the key goes to the window the
// X server gives the keyboard to. Team Properties of Cincinnati on its User Notes tab, "Hello" typed and Esc
// pressed, asks "Save changes to User Notes?"; answered by Return it saves and closes, by Esc it stays. Under
// matchbox a modal window that belonged to no window of the program passed the keyboard back and forth with
// its box without end: the box answered nothing and the program kept a processor busy.
TEST_P(DesktopTest, ABoxOverTeamPropertiesIsAnsweredFromTheKeyboard)
{
    if (!m_started) {
        runOnDesktop();
        return;
    }
    QWidget *main = settledMainWindow();
    ASSERT_NE(main, nullptr);
    // A program caught in the toolkit's handling of the window manager's events never comes back to the test:
    // the run ends, saying why, rather than wait for its time to run out.
    std::mutex ending;
    std::condition_variable ended;
    bool done = false;
    std::thread watch([&] {
        std::unique_lock lock(ending);
        if (!ended.wait_for(lock, std::chrono::seconds(90), [&] { return done; })) {
            std::cout << "Failure: with the box over Team Properties up, the program has answered nothing for 90 "
                         "seconds"
                      << std::endl;
            std::_Exit(1);
        }
    });
    const auto endWatch = qScopeGuard([&] {
        {
            std::lock_guard lock(ending);
            done = true;
        }
        ended.notify_one();
        watch.join();
    });
    for (const auto &[key, name, answer] : {std::tuple{Qt::Key_Return, "Return", platform::MessageBox::Yes},
                                            std::tuple{Qt::Key_Escape, "Esc", platform::MessageBox::Cancel}}) {
        SCOPED_TRACE(name);
        bool asked = false;
        bool answered = false;
        bool stayed = false;
        platform::setModalHandler([&](QDialog *dialog) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                test::waitOnScreen([&] { return dialog->windowHandle() && dialog->windowHandle()->isExposed(); });
                settled(dialog);
                auto *tabs = dialog->findChild<QTabBar *>(QStringLiteral("tabProperties"));
                for (int tab = 0; tabs && tab < tabs->count(); ++tab)
                    if (tabs->tabText(tab).trimmed() == QLatin1String("User Notes"))
                        tabs->setCurrentIndex(tab);
                auto *notes = dialog->findChild<QTextEdit *>(QStringLiteral("rtfNotes"));
                if (!notes || !notes->isVisible()) {
                    ADD_FAILURE() << "no notes shown on the User Notes tab";
                    dialog->reject();
                    return;
                }
                notes->setFocus();
                QTest::keyClicks(notes, QStringLiteral("Hello"));
                // The box, once up and settled, answered with the key where the keyboard is.
                QTimer::singleShot(0, dialog, [&, dialog] {
                    QMessageBox *box = nullptr;
                    asked = test::waitOnScreen([&] {
                        for (QWidget *w : QApplication::topLevelWidgets())
                            if (auto *open = qobject_cast<QMessageBox *>(w); open && open->isVisible())
                                box = open;
                        return box != nullptr;
                    });
                    if (!box)
                        return;
                    EXPECT_EQ(box->text(), QStringLiteral("Save changes to User Notes?"));
                    EXPECT_TRUE(box->parentWidget() && box->parentWidget()->window() == dialog)
                        << "the box does not belong to Team Properties";
                    // Each wait bounded: a box that never gets the keyboard is what is looked for.
                    test::waitOnScreen([&] { return keyboardWindow() == box->windowHandle(); }, 5000);
                    const test::QuietWork work = test::idleOnceSettled(200, 5);
                    EXPECT_TRUE(work.idle()) << "with the box up, the program is busy: " << qPrintable(work.text());
                    QWindow *keyboard = keyboardWindow();
                    EXPECT_EQ(keyboard, box->windowHandle())
                        << "the keyboard is with "
                        << qPrintable(keyboard ? keyboard->objectName() : QStringLiteral("no window of the program"))
                        << ", not the box";
                    if (keyboard)
                        QTest::keyClick(keyboard, key);
                    answered = test::waitOnScreen([&] { return !box->isVisible(); }, 5000);
                    if (!answered)
                        box->reject(); // ended by the test, not left up for ever
                });
                QTest::keyClick(dialog, Qt::Key_Escape);
                stayed = dialog->isVisible();
                if (stayed) {
                    platform::MessageBox::setNextAnswers({platform::MessageBox::No});
                    dialog->reject();
                }
            });
            return dialog->exec();
        });
        platform::MessageBox::clearShownMessages();
        platform::MessageBox::setUnattended(false);
        core::g_PropertiesTeamID = 140;
        core::Show_Team_Properties();
        platform::MessageBox::setUnattended(true);
        platform::closeModalsAtOnce();
        EXPECT_TRUE(asked) << "Esc on the notes asked nothing";
        EXPECT_TRUE(answered) << "the box did not answer " << name;
        if (answered) {
            EXPECT_EQ(platform::MessageBox::shownMessages().value(0).answer, answer);
            EXPECT_EQ(stayed, answer == platform::MessageBox::Cancel)
                << "Team Properties " << (stayed ? "stayed open" : "closed");
        }
        platform::MessageBox::clearShownMessages();
    }
}

// Nothing but the user moves a window: the countdown, at the bottom right of the work area as the program starts,
// comes back after each of ten modal windows to the pixel it stood on, and three windows opened again and again
// land each time on the pixel they were closed at, every frame whole in the work area.
TEST_P(DesktopTest, TheCountdownAndWindowsOpenedAgainKeepTheirPixel)
{
    if (!m_started) {
        runOnDesktop();
        return;
    }
    QWidget *main = settledMainWindow();
    ASSERT_NE(main, nullptr);
    QWidget *countdown = nullptr;
    test::waitOnScreen([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmCountdown") && w->isVisible())
                countdown = w;
        return countdown && countdown->windowHandle()->isExposed();
    });
    ASSERT_NE(countdown, nullptr) << "the program opened no countdown";
    const std::optional<QRect> stood = settled(countdown);
    ASSERT_TRUE(stood && m_shown->workArea().contains(*stood))
        << "the countdown opened at " << qPrintable(stood ? placeText(*stood) : QStringLiteral("no place"))
        << ", the work area " << qPrintable(placeText(m_shown->workArea()));
    const auto show = [](const char *name, const std::function<void()> &setUp = {}) {
        return std::pair{QLatin1String(name), std::function<void()>([name, setUp] {
                             if (setUp)
                                 setUp();
                             core::Show_Window(QLatin1String(name));
                         })};
    };
    const std::pair<QLatin1String, std::function<void()>> windows[] = {
        show("frmChampions"),
        show("frmAllTime", [] { core::g_CurrentConferenceID = 0; }),
        show("frmBowlLineup"),
        show("frmStadiums"),
        show("frmOfficialSignals"),
        show("frmKickwire"),
        show("frmBCS", [] { core::g_BCSYear = 0; }),
        show("frmOptions"),
        show("frmAwards",
             [] {
                 core::g_SelectedAwardID = 1;
                 core::g_SelectedAwardYear = 2006;
             }),
        show("frmThisWeeksGames"),
    };
    for (const auto &[name, open] : windows) {
        main->activateWindow();
        openAndCloseWithEsc(name, open);
        EXPECT_TRUE(test::waitOnScreen([&] { return countdown->isVisible(); }, 5000))
            << "the countdown did not come back after " << qPrintable(name);
        const std::optional<QRect> now = settled(countdown);
        EXPECT_EQ(now, stood) << "the countdown stood at " << qPrintable(placeText(*stood)) << ", and after "
                              << qPrintable(name) << " at "
                              << qPrintable(now ? placeText(*now) : QStringLiteral("no place"));
    }
    for (int window : {0, 3, 7}) {
        main->activateWindow();
        expectReopensWhereItWasClosed(windows[window].first, windows[window].second);
    }
}

// The program's boxes and modal windows, each answered once the window manager is done with it, as a user answers
// it: a box by its default button, another window by Esc (only boxes where `boxesOnly`). Each is noted with the
// windows the server shows over it.
class AnsweredOnTop : public QObject {
public:
    struct Seen {
        QString what;      // the box's text, or the window's name
        QStringList above; // the windows over it
        bool splashUp;     // whether the splash was still there
    };
    AnsweredOnTop(test::ShownFrames &shown, bool boxesOnly) : m_shown(shown), m_boxesOnly(boxesOnly)
    {
        connect(&m_look, &QTimer::timeout, this, [this] { look(); });
        m_look.start(20);
    }
    QList<Seen> seen;

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (m_busy || !modal || modal == m_answered || (m_boxesOnly && !box) || !modal->isVisible() ||
            !modal->windowHandle() || !modal->windowHandle()->isExposed())
            return;
        m_busy = true;
        QPointer<QWidget> up(modal);
        test::settledFrame(m_shown, modal);
        m_busy = false;
        if (!up)
            return;
        seen << Seen{box ? box->text() : modal->objectName(), m_shown.windowsAbove(modal),
                     core::splashWindow() != nullptr};
        m_answered = up;
        // Once this look is over: the answer may raise a box of its own, which the next look answers in turn.
        QTimer::singleShot(0, modal, [modal, box] {
            if (box && box->defaultButton())
                box->defaultButton()->click();
            else
                QTest::keyClick(modal, box ? Qt::Key_Return : Qt::Key_Escape);
        });
    }
    test::ShownFrames &m_shown;
    const bool m_boxesOnly;
    QTimer m_look;
    bool m_busy = false;
    QPointer<QWidget> m_answered;
};

// A setting that cannot be saved is said, with the system's reason, in a box that stands above every window of the
// program. With the settings on a disk full before the program starts (from the desktop's menu, its splash
// shown), the first box and each box and modal window after it stand uncovered (under openbox the splash kept
// over the first box, only its edges showing); then Tools > Options, a setting changed and Return pressed, says
// it in a box on top (it said nothing) and stays open.
TEST_P(DesktopTest, ASettingThatCannotBeSavedIsSaidInABoxOnTop)
{
    if (!m_started) {
        runOnDesktop();
        return;
    }
    test::FullFolder full;
    if (!full.mounted())
        GTEST_SKIP() << "No file system of our own can be mounted here";
    platform::Registry::setStoreFolder(full.folder());
    const auto isUnableToSave = [](const QString &text) {
        return text.startsWith(QLatin1String("Unable to write")) &&
               text.contains(QLatin1String("No space left on device"));
    };
    {
        // A later start: the settings of an earlier one, on a disk that has filled since.
        AnsweredOnTop answers(*m_shown, false);
        platform::MessageBox::setUnattended(false);
        platform::setModalHandler([](QDialog *dialog) { return dialog->exec(); });
        startTheProgram(m_folder, false, true, [&] {
            core::Initialize_Default_Settings();
            ASSERT_NO_FATAL_FAILURE(full.fill());
        });
        platform::MessageBox::setUnattended(true);
        platform::closeModalsAtOnce();
        ASSERT_FALSE(answers.seen.isEmpty()) << "the start said nothing";
        EXPECT_TRUE(isUnableToSave(answers.seen.first().what)) << "the start's first box: "
                                                               << qPrintable(answers.seen.first().what);
        EXPECT_TRUE(answers.seen.first().splashUp) << "the splash was gone before the first box";
        for (const auto &box : answers.seen)
            EXPECT_TRUE(box.above.isEmpty()) << "at the start, \"" << qPrintable(box.what.left(80)) << "\" lies under "
                                             << qPrintable(box.above.join(QLatin1String(", ")));
    }
    QWidget *main = settledMainWindow();
    ASSERT_NE(main, nullptr);
    main->activateWindow();

    bool opened = false;
    bool stayed = false;
    AnsweredOnTop answers(*m_shown, true);
    platform::setModalHandler([&](QDialog *dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            opened = test::waitOnScreen([&] { return dialog->windowHandle() && dialog->windowHandle()->isExposed(); });
            settled(dialog);
            auto *tip = dialog->findChild<QAbstractButton *>(QStringLiteral("chkWelcome"));
            if (opened && tip) {
                const bool was = tip->isChecked();
                QTest::mouseClick(tip, Qt::LeftButton, {}, QPoint(8, tip->height() / 2));
                EXPECT_NE(tip->isChecked(), was) << "the click did not reach the tip switch";
                // Return where the keyboard is, as the user presses it.
                QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
                QTest::keyClick(keys, Qt::Key_Return);
                test::waitOnScreen([&] { return !answers.seen.isEmpty(); }, 5000);
                stayed = dialog->isVisible();
            }
            dialog->reject();
        });
        return dialog->exec();
    });
    platform::MessageBox::setUnattended(false);
    core::Show_Window(QStringLiteral("frmOptions"));
    platform::MessageBox::setUnattended(true);
    platform::closeModalsAtOnce();
    ASSERT_TRUE(opened) << "Options was not shown";
    ASSERT_EQ(answers.seen.size(), 1) << "Return in Options said nothing in a box, or said it more than once";
    EXPECT_TRUE(isUnableToSave(answers.seen.first().what)) << qPrintable(answers.seen.first().what);
    EXPECT_TRUE(answers.seen.first().above.isEmpty())
        << "the box lies under " << qPrintable(answers.seen.first().above.join(QLatin1String(", ")));
    EXPECT_TRUE(stayed) << "Options closed on a setting it could not save";
}

// Asked which frame a window will get, a window manager may answer as openbox does: it frames the window in
// pretence and tells it, in a notice of its own, where that frame would hold it (the corner of the screen) and
// at which size (the one it had as it asked). A busy window manager's notice comes after the program has
// placed and held the window; taken as where the window is, it sent the window's next resize to that corner,
// and the window was seen there on the screen. A window no frame holds keeps the place and size it was given.
TEST_P(DesktopTest, AWindowManagersNoticeOfAPretendFrameMovesNothing)
{
    if (!m_started) {
        runOnDesktop();
        return;
    }
    QWidget window;
    window.setGeometry(300, 200, 400, 300);
    window.winId(); // made, not yet shown: no frame holds it
    const QRect given = window.geometry();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t *c = x11->connection();
    const auto id = xcb_window_t(window.winId());
    xcb_configure_notify_event_t notice;
    std::memset(&notice, 0, sizeof notice);
    notice.response_type = XCB_CONFIGURE_NOTIFY;
    notice.event = id;
    notice.window = id;
    notice.x = 1;
    notice.y = 22;
    notice.width = 500;
    notice.height = 700;
    xcb_send_event(c, 0, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&notice));
    // A message of the test's own after it: once the program has it, the notice has been dealt with.
    const char markName[] = "VTX_TEST_NOTICE_READ";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> mark(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(markName)), markName), nullptr),
        &std::free);
    ASSERT_NE(mark, nullptr);
    struct MarkSeen : QAbstractNativeEventFilter {
        xcb_atom_t type = XCB_ATOM_NONE;
        bool seen = false;
        bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
        {
            const auto *e = static_cast<const xcb_client_message_event_t *>(message);
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && e->type == type)
                seen = true;
            return false;
        }
    } seen;
    seen.type = mark->atom;
    qApp->installNativeEventFilter(&seen);
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = mark->atom;
    xcb_send_event(c, 0, id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(c);
    EXPECT_TRUE(test::waitOnScreen([&] { return seen.seen; })) << "the test's own message never came";
    qApp->removeNativeEventFilter(&seen);
    EXPECT_EQ(window.geometry(), given) << "the window believes itself at " << qPrintable(placeText(window.geometry()));
}

const Desktop kDesktops[] = {
    {"Bare", nullptr, {1024, 768}},
    {"Bare", nullptr, {1366, 768}},
    {"Openbox", "openbox", {1024, 768}, false, 96, 2, nullptr, kUnsavedSettingTest},
    {"Openbox", "openbox", {1366, 768}},
    {"IceWM", "icewm", {1024, 768}},
    {"IceWM", "icewm", {1366, 768}},
    {"IceWMLongTexts", "icewm", {1024, 768}, true},
    {"OpenboxText125", "openbox", {1366, 768}, false, 120},
    {"OpenboxText150", "openbox", {1920, 1080}, false, 144},
    {"FluxboxText137", "fluxbox", {1600, 900}, false, 132},
    {"Xfwm4Text175", "xfwm4", {2560, 1440}, false, 168},
    {"MarcoText162", "marco", {1366, 768}, false, 156},
    {"JWMText162", "jwm", {1024, 768}, false, 156},
    {"WindowMakerText112", "wmaker", {1024, 768}, false, 108},
    {"TwmText125", "twm", {1366, 768}, false, 120, 5},
    {"FvwmText208", "fvwm", {1440, 900}, false, 200, 2, kSaveDialogTest},
    {"PekwmText135", "pekwm", {1440, 900}, false, 130, 5, nullptr, kSizedAgainTest},
    {"Matchbox", "matchbox-window-manager", {1024, 768}, false, 96, 10, kMatchboxTests},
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
// Text at 125% on a laptop's screen and at 150% on a 1080p screen: fewer of the program's pixels to a
// screen, each window's frame from the window manager in the server's.
INSTANTIATE_TEST_SUITE_P(OpenboxText125, DesktopTest, ::testing::Values(kDesktops[7]), desktopName);
INSTANTIATE_TEST_SUITE_P(OpenboxText150, DesktopTest, ::testing::Values(kDesktops[8]), desktopName);
// Window managers of other makes, each with a text size of its own: fluxbox's toolbar along the bottom at
// 137.5% on a 1600 x 900 laptop screen, xfwm4 at 175% on a 2560 x 1440 one.
INSTANTIATE_TEST_SUITE_P(FluxboxText137, DesktopTest, ::testing::Values(kDesktops[9]), desktopName);
INSTANTIATE_TEST_SUITE_P(Xfwm4Text175, DesktopTest, ::testing::Values(kDesktops[10]), desktopName);
INSTANTIATE_TEST_SUITE_P(MarcoText162, DesktopTest, ::testing::Values(kDesktops[11]), desktopName);
INSTANTIATE_TEST_SUITE_P(JWMText162, DesktopTest, ::testing::Values(kDesktops[12]), desktopName);
INSTANTIATE_TEST_SUITE_P(WindowMakerText112, DesktopTest, ::testing::Values(kDesktops[13]), desktopName);
// A window manager that tells less than the others: twm tells neither its frames nor a work area, and nothing
// names it on the root. Each frame is then the window manager's own window that holds the program's; windows
// opened again there are opened five times each.
INSTANTIATE_TEST_SUITE_P(TwmText125, DesktopTest, ::testing::Values(kDesktops[14]), desktopName);
// fvwm with its panel at the right, at 208% text on 1440 x 900: the save dialog nearly as tall as the screen.
INSTANTIATE_TEST_SUITE_P(FvwmText208, DesktopTest, ::testing::Values(kDesktops[15]), desktopName);
// pekwm tells a work area but not its frames, and takes no heed of where a window asks to be placed from: it
// maps a window with its inside at the place asked for, and moves a mapped one with its frame there. Windows
// opened again there are opened five times each, and windows sized again as the user asks are tried there.
INSTANTIATE_TEST_SUITE_P(PekwmText135, DesktopTest, ::testing::Values(kDesktops[16]), desktopName);
// matchbox with title bars on dialogs keeps a dialog below its main window's title bar: a box over Team
// Properties answered from the keyboard, and the countdown and windows opened again kept to the pixel.
INSTANTIATE_TEST_SUITE_P(Matchbox, DesktopTest, ::testing::Values(kDesktops[17]), desktopName);

} // namespace
