// Windows keep their places, to the pixel, under window managers that read a place asked for each their own way
// and tell nothing of their frames: i3 (a tiling window manager whose dialogs float in containers of its own,
// with a title of their own, and no work area), cwm (which frames nothing: a window's own X border is all it
// adds), sawfish at 130% text, Window Maker at 100% (the countdown only), and bspwm (a tiling window manager that
// floats dialogs, centres each it maps, and frames nothing but a window's own border of a pixel). The program starts
// as a user starts it, its start-up boxes shown and answered one by one while the countdown opens: the countdown
// stands whole in the work area, and keeps its place to the pixel while modal windows are opened over the main window
// and closed. Windows opened again ten times land where they were closed, one of them moved by the user first (on cwm
// the notes and the print preview, on bspwm This Week's Games and the Sports Page, with its own command), whose place
// the settings hold; under bspwm each of those is opened once more tiled by a rule of its own, and the settings still
// hold the user's place. Under cwm and bspwm the Stat Monsters keep their place as their keys are shown and hidden.
// Every frame lies whole in the work area, or the screen where there is none. On a smaller screen under i3, the
// tallest windows open whole on it.
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "mainwindow/OpenMainWindow.h"
#include "output/PrintJob.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "support/StartupFixture.h"
#include "windows/ShownFrames.h"
#include "windows/WindowPlaces.h"
#include "windows/WindowSamples.h"
#include "windows/XDesktops.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <xcb/xcb.h>

using namespace vtx;
using test::placeText;

namespace {

struct PlacesDesktop {
    const char *name;
    const char *windowManager;
    QSize screen;
    int dpi = 96;
    // Where the tallest windows are tried rather than the countdown and the windows opened again.
    bool tallWindows = false;
    // Where the countdown is tried over a few modal windows only (one window opened again twice).
    bool countdownOnly = false;
    // Where the windows opened again are This Week's Games and the Sports Page, each moved by the user first with
    // the window manager's own command where it has one, and opened once tiled by a rule of its own.
    bool listWindows = false;
    // Where the key under each Stat Monster's list is shown and hidden ten times.
    bool showKeys = false;
};

void PrintTo(const PlacesDesktop &d, std::ostream *out)
{
    *out << d.name << " " << d.screen.width() << "x" << d.screen.height() << " at " << d.dpi << " dpi";
}

QString placesRun(const PlacesDesktop &d)
{
    return QStringLiteral("%1/%2x%3").arg(QLatin1String(d.name)).arg(d.screen.width()).arg(d.screen.height());
}

// Set in the program run on the desktop it names.
constexpr char kPlacesRun[] = "VTX_PLACES_DESKTOP_RUN";
constexpr char kTallWindowsTest[] = "TheTallestWindowsOpenWholeOnTheScreen";

// How often each window is opened again.
constexpr int kOpenings = 10;

QString landedText(const std::optional<QRect> &frame)
{
    return frame ? placeText(*frame) : QStringLiteral("no place");
}

// A window opened again as the program opens it: `open` opens it modally; `moved` has the user move it on
// its first opening.
struct Reopened {
    const char *what;
    const char *settingsName; // the name its place is stored under (XPos, YPos), without "frm"
    std::function<void()> open;
    bool moved = false;
};

// How long a user reads a box before answering it.
constexpr int kReadingMs = 1200;

// The modal boxes and windows the program shows as it starts, each answered as a user answers it once it is
// on the screen and the window manager is done with it: a box by its default button (Return), a window by Esc.
class AnswersAsAUser : public QObject {
public:
    explicit AnswersAsAUser(test::ShownFrames &shown) : m_shown(shown)
    {
        connect(&m_look, &QTimer::timeout, this, [this] { look(); });
        m_look.start(20);
    }
    QStringList answered;

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (m_busy || !modal || !modal->isVisible() || !modal->windowHandle() || !modal->windowHandle()->isExposed())
            return;
        if (modal != m_up) {
            m_busy = true;
            QPointer<QWidget> up(modal);
            test::settledFrame(m_shown, modal);
            m_busy = false;
            m_up = up;
            m_reading.start();
            return;
        }
        // Read as a user reads it before answering: meanwhile the program finishes what it started.
        if (m_reading.elapsed() < kReadingMs)
            return;
        answered << modal->windowTitle();
        m_up = nullptr;
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box && box->defaultButton())
            box->defaultButton()->click();
        else
            QTest::keyClick(modal, box ? Qt::Key_Return : Qt::Key_Escape);
    }
    test::ShownFrames &m_shown;
    QTimer m_look;
    bool m_busy = false;
    QPointer<QWidget> m_up; // the one being read
    QElapsedTimer m_reading;
};

// The program busy a moment right after it shows the countdown at its start (it loads the main window's lists
// then): the window manager frames the countdown before the program has heard of it.
class BusyAsTheCountdownShows : public QObject {
public:
    explicit BusyAsTheCountdownShows(test::ShownFrames &shown) : m_shown(shown) { qApp->installEventFilter(this); }
    ~BusyAsTheCountdownShows() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::ShowToParent || !widget || !widget->isWindow() ||
            widget->objectName() != QLatin1String("frmCountdown") || m_held)
            return false;
        m_held = true;
        // Once its map request is sent and the server let go, and before the program hears anything more.
        QTimer::singleShot(0, this, [this, widget] {
            if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
                xcb_flush(x11->connection());
            QElapsedTimer time;
            time.start();
            while (!m_shown.framed(widget) && time.elapsed() < 2000)
                QThread::msleep(5);
        });
        return false;
    }

private:
    test::ShownFrames &m_shown;
    bool m_held = false;
};

class WindowPlacesTest : public test::StartupTest, public ::testing::WithParamInterface<PlacesDesktop> {
protected:
    static void TearDownTestSuite() { test::stopWindowManager(); }
    void SetUp() override
    {
        StartupTest::SetUp();
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        if (test.starts_with(kTallWindowsTest) != GetParam().tallWindows)
            GTEST_SKIP() << "not tried on this desktop";
        if (qEnvironmentVariable(kPlacesRun) != placesRun(GetParam()))
            return; // the run on that desktop does the work
        m_started = true;
        m_shown = std::make_unique<test::ShownFrames>();
        ASSERT_TRUE(m_shown->connected());
        ASSERT_EQ(m_shown->screenSize(), GetParam().screen);
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), GetParam().dpi / 96.0)
            << "Xft.dpi " << GetParam().dpi << " was not taken";
        ASSERT_NO_FATAL_FAILURE(test::startWindowManager(GetParam().windowManager));
        m_mark = m_shown->mark();
        // As a user starts it: each box and window it shows modally is on the screen until answered.
        AnswersAsAUser answers(*m_shown);
        BusyAsTheCountdownShows busy(*m_shown);
        platform::MessageBox::setUnattended(GetParam().tallWindows);
        platform::setModalHandler([](QDialog *dialog) { return dialog->exec(); });
        test::startTheProgram(m_folder, false, !GetParam().tallWindows);
        platform::MessageBox::setUnattended(true);
        platform::closeModalsAtOnce();
        std::cout << "[ ANSWERED ] " << qPrintable(answers.answered.join(QLatin1String(", "))) << std::endl;
    }
    void TearDown() override
    {
        if (m_started)
            test::stopTheProgram(m_desktopFont);
        StartupTest::TearDown();
        m_folder.reset();
    }

    // This test once more in a program of its own on the desktop's virtual X screen.
    void runOnDesktop()
    {
        const PlacesDesktop &d = GetParam();
        const test::XDesktop desktop{d.windowManager, d.screen, d.dpi};
        if (const QString missing = test::cannotTry(desktop); !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString name = QLatin1String(info->test_suite_name()) + QLatin1Char('.') + QLatin1String(info->name());
        // What the run on the desktop reports without failing is shown here too.
        test::passAsOnXScreen(test::runOnXScreen(desktop, name, kPlacesRun, placesRun(d)), name,
                              {QStringLiteral("[ ANSWERED ]"), QStringLiteral("[ SEEN     ]")}, true);
    }

    // The work area in the server's pixels, or the screen where the window manager sets none.
    QRect area() { return m_shown->workArea(); }

    std::optional<QRect> settled(QWidget *window) { return test::settledFrame(*m_shown, window); }

    void expectWhole(const QString &what, const std::optional<QRect> &frame)
    {
        EXPECT_TRUE(frame && area().contains(*frame)) << qPrintable(what) << ": frame " << qPrintable(landedText(frame))
                                                      << " outside the work area " << qPrintable(placeText(area()));
    }

    // The window opened modally as the program opens it, settled, given to `whileOpen`, and closed with Esc;
    // gives where its frame stood as it was closed.
    std::optional<QRect> openAndClose(const QString &what, const std::function<void()> &open,
                                      const std::function<void(QWidget *)> &whileOpen = {})
    {
        std::optional<QRect> at;
        bool shown = false;
        platform::setModalHandler([&](QDialog *dialog) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                shown =
                    test::waitOnScreen([&] { return dialog->windowHandle() && dialog->windowHandle()->isExposed(); });
                if (shown) {
                    settled(dialog);
                    if (whileOpen)
                        whileOpen(dialog);
                    at = settled(dialog);
                    expectWhole(what, at);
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
        platform::closeModalsAtOnce();
        EXPECT_TRUE(shown) << qPrintable(what) << " was not shown";
        return at;
    }

    // The window's frame moved by the user a little nearer the middle of the work area, whole in it: asked of
    // the window manager as a pager asks it.
    void moveAsTheUser(const QString &what, QWidget *window)
    {
        const std::optional<QRect> before = settled(window);
        ASSERT_TRUE(before);
        const QRect room = area();
        QPoint by(before->center().x() < room.center().x() ? 11 : -11,
                  before->center().y() < room.center().y() ? 13 : -13);
        if (before->width() + std::abs(by.x()) > room.width())
            by.setX(0);
        if (before->height() + std::abs(by.y()) > room.height())
            by.setY(0);
        const QPoint target = before->topLeft() + by;
        std::optional<QRect> now = before;
        if (test::moveByTheWindowManager(window, by)) {
            EXPECT_TRUE(m_shown->caughtUp()) << "the window manager did not answer";
            test::waitOnScreen([&] { return m_shown->frameNow(window) != now; }, 2000);
            now = settled(window);
        }
        for (int tries = 0; tries < 3 && now && now->topLeft() != target; ++tries) {
            m_shown->askMoveTo(window, target);
            EXPECT_TRUE(m_shown->caughtUp()) << "the window manager did not answer";
            test::waitOnScreen([&] { return m_shown->frameNow(window) != now; }, 2000);
            now = settled(window);
        }
        ASSERT_TRUE(now && now->topLeft() == target)
            << qPrintable(what) << " stood at " << qPrintable(landedText(before)) << " and was to be moved to "
            << target.x() << "," << target.y() << ", and stands at " << qPrintable(landedText(now));
    }

    // The key under the window's list shown and hidden ten times by its check box, as the user clicks it: the
    // window takes another height each time, its frame's corner where it stood, never seen elsewhere meanwhile.
    void keyShownAndHidden(const QString &what, QWidget *window)
    {
        QCheckBox *key = nullptr;
        for (QCheckBox *box : window->findChildren<QCheckBox *>())
            if (box->text() == QLatin1String("&Show key"))
                key = box;
        ASSERT_NE(key, nullptr) << qPrintable(what) << " has no \"Show key\"";
        const std::optional<QRect> stood = settled(window);
        ASSERT_TRUE(stood) << qPrintable(what) << " stood nowhere";
        const qsizetype from = m_shown->mark();
        for (int time = 1; time <= 10; ++time) {
            const bool was = key->isChecked();
            QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(8, key->height() / 2));
            ASSERT_NE(key->isChecked(), was) << "the click did not reach " << qPrintable(what) << "'s \"Show key\"";
            const std::optional<QRect> now = settled(window);
            ASSERT_TRUE(now && now->topLeft() == stood->topLeft())
                << qPrintable(what) << " stood at " << qPrintable(landedText(stood)) << ", and after " << time
                << " clicks on \"Show key\" at " << qPrintable(landedText(now));
        }
        QStringList seen;
        for (const QPoint &p : m_shown->placesShown(window, from))
            seen << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        EXPECT_EQ(seen.join(QLatin1String(", ")).toStdString(),
                  QStringLiteral("%1,%2").arg(stood->x()).arg(stood->y()).toStdString())
            << qPrintable(what) << "'s frame was seen elsewhere as its key was shown and hidden";
    }

    QWidget *countdown()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmCountdown") && w->isVisible())
                return w;
        return nullptr;
    }

    const QFont m_desktopFont = QApplication::font();
    std::unique_ptr<test::ProgramFolder> m_folder;
    bool m_started = false;
    std::unique_ptr<test::ShownFrames> m_shown;
    qsizetype m_mark = 0;
};

// The countdown the program opens as it starts stands whole in the work area and keeps its place to the pixel
// while modal windows come and go over the main window: i3 put it back 2 pixels left and a title bar higher each
// time, sawfish a title bar higher once, and Window Maker mapped it past the bottom of the screen as the start-up
// boxes were answered. Three windows (two under bspwm) opened again ten times each land where they were closed, to
// the pixel (i3 put National Champions 2 pixels right and a title bar lower each time): one moved by the user first
// opens where the user left it, and the settings hold that place (cwm: Varsitex Notes crept a pixel right and
// down, and Print Preview opened elsewhere than the place held; bspwm centred This Week's Games, moved by the user,
// as it opened again, and the centred place was stored over the user's). A window the window manager tiled by a
// rule of its own is stored at the place the user chose, not the tile's. The Stat Monsters keep their place as their
// keys are shown and hidden ten times (bspwm and cwm moved them a pixel right and down at each click).
TEST_P(WindowPlacesTest, TheCountdownAndWindowsOpenedAgainKeepTheirPlaces)
{
    if (!m_started) {
        runOnDesktop();
        return;
    }
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    QWidget *timer = nullptr;
    ASSERT_TRUE(test::waitOnScreen([&] { return (timer = countdown()) && timer->windowHandle()->isExposed(); }))
        << "the program opened no countdown as it started";
    const std::optional<QRect> start = settled(timer);
    expectWhole(QStringLiteral("the countdown as the program starts"), start);
    QStringList seenAt;
    for (const QPoint &p : m_shown->placesShown(timer, m_mark))
        seenAt << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    std::cout << "[ SEEN     ] the countdown at the program's start at " << qPrintable(seenAt.join(QLatin1String(", ")))
              << std::endl;
    int modals = 0;
    // After each modal window, where the countdown stands.
    auto countdownStays = [&](const QString &after) {
        ++modals;
        // Back on the screen, framed: the program then looks where it landed.
        ASSERT_TRUE(test::waitOnScreen(
            [&] {
                return countdown() == timer && timer->windowHandle()->isExposed() &&
                       m_shown->frameNow(timer).has_value();
            },
            5000))
            << "the countdown did not come back after " << qPrintable(after);
        const std::optional<QRect> now = settled(timer);
        ASSERT_TRUE(start && now && *now == *start)
            << "the countdown stood at " << qPrintable(landedText(start)) << " as the program started, and at "
            << qPrintable(landedText(now)) << " after " << modals << " modal windows (" << qPrintable(after) << ")";
    };

    test::setProgramDay(test::wall(2007, 11, 10));
    auto *teams = main->findChild<platform::ListView *>(QStringLiteral("lsvMain"));
    ASSERT_NE(teams, nullptr);
    const Reopened champions{"National Champions", "Champions",
                             [] { core::Show_Window(QStringLiteral("frmChampions")); }};
    const Reopened options{"Options", "Options", [] { core::Show_Window(QStringLiteral("frmOptions")); }};
    const Reopened notes{"Varsitex Notes", "BoxScore", [] { core::Show_Notes(); }};
    const Reopened preview{"Print Preview", "Print",
                           [teams] { output::Print_Object(teams, QStringLiteral("Teams"), -1); }};
    const Reopened thisWeek{"This Week's Games", "ThisWeeksGames",
                            [] { core::Show_Window(QStringLiteral("frmThisWeeksGames")); }, true};
    const Reopened sportsPage{"Sports Page", "SportsPage", [] { core::Show_Window(QStringLiteral("frmSportsPage")); },
                              true};
    const bool cwm = QLatin1String(GetParam().windowManager) == QLatin1String("cwm");
    const std::vector<Reopened> windows =
        GetParam().countdownOnly ? std::vector<Reopened>{champions}
        : GetParam().listWindows ? std::vector<Reopened>{thisWeek, sportsPage}
        : cwm                    ? std::vector<Reopened>{champions,
                                                         {notes.what, notes.settingsName, notes.open, true},
                                                         {preview.what, preview.settingsName, preview.open, true}}
              : std::vector<Reopened>{champions, {options.what, options.settingsName, options.open, true}, preview};
    // The key under each Stat Monster's list shown and hidden: the window keeps its corner (bspwm moved it a
    // pixel right and down at each click).
    if (GetParam().showKeys) {
        for (const char *name : {"frmStatMonsterIndividual", "frmStatMonsterTeam"}) {
            const QString what = QLatin1String(name);
            main->activateWindow();
            openAndClose(
                what,
                [what] {
                    core::g_StatMonsterHistoric = 0;
                    core::Show_Window(what);
                },
                [&](QWidget *window) { keyShownAndHidden(what, window); });
            ASSERT_NO_FATAL_FAILURE(countdownStays(what));
        }
    }
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const Reopened &window : windows) {
        const QString what = QLatin1String(window.what);
        main->activateWindow();
        // Moved by the user on its first opening, as a pager or the window manager's keys move it: its frame a
        // little nearer the middle of the work area, where there is room.
        const std::optional<QRect> closedAt = openAndClose(what, window.open, [&](QWidget *dialog) {
            if (window.moved)
                moveAsTheUser(what, dialog);
        });
        ASSERT_NO_FATAL_FAILURE(countdownStays(what));
        ASSERT_TRUE(closedAt) << qPrintable(what) << " stood nowhere";
        // The place the settings hold, in twips of the program's pixels, is where the frame stood.
        auto expectHeld = [&](const QString &after) {
            const QPoint held(
                platform::twipsToPixelsX(core::settingNumber(core::Read_Setting(
                    QStringLiteral("Windows"), QLatin1String(window.settingsName) + QLatin1String("XPos")))),
                platform::twipsToPixelsY(core::settingNumber(core::Read_Setting(
                    QStringLiteral("Windows"), QLatin1String(window.settingsName) + QLatin1String("YPos")))));
            EXPECT_TRUE(std::abs(held.x() * ratio - closedAt->x()) < ratio &&
                        std::abs(held.y() * ratio - closedAt->y()) < ratio)
                << qPrintable(what) << " was closed with its frame at " << qPrintable(landedText(closedAt))
                << ", and the settings hold " << held.x() << "," << held.y() << " of the program's pixels "
                << qPrintable(after);
        };
        expectHeld(QStringLiteral("after it was closed"));
        std::optional<QRect> first;
        for (int again = 1; again <= (GetParam().countdownOnly ? 2 : kOpenings); ++again) {
            main->activateWindow();
            const QString opening = what + QStringLiteral(", opened again (%1)").arg(again);
            const std::optional<QRect> at = openAndClose(opening, window.open);
            ASSERT_NO_FATAL_FAILURE(countdownStays(opening));
            if (again == 1)
                first = at;
            // Where the program's pixels are the server's, to the pixel; else to the server's pixel the
            // program's rounds to, and then never a pixel more.
            const bool same =
                at && first && at->size() == closedAt->size() &&
                (ratio == 1.0 ? at->topLeft() == closedAt->topLeft()
                              : std::abs(at->x() - closedAt->x()) <= 1 && std::abs(at->y() - closedAt->y()) <= 1 &&
                                    at->topLeft() == first->topLeft());
            ASSERT_TRUE(same) << qPrintable(what) << " was closed with its frame " << qPrintable(landedText(closedAt))
                              << ", opened again (1) at " << qPrintable(landedText(first)) << ", opened again ("
                              << again << ") at " << qPrintable(landedText(at));
        }
        // Tiled by a rule of the window manager's own as it opens once more (bspwm's), it stands where the rule
        // puts it, and as large: the settings still hold the place the user chose once it is closed, and it opens
        // there again.
        if (window.moved && test::tileTheNextWindow()) {
            main->activateWindow();
            const QString tiled = what + QStringLiteral(", tiled by the window manager");
            const std::optional<QRect> at = openAndClose(tiled, window.open);
            ASSERT_NO_FATAL_FAILURE(countdownStays(tiled));
            EXPECT_TRUE(at && at->topLeft() != closedAt->topLeft())
                << qPrintable(tiled) << " stood at " << qPrintable(landedText(at)) << ", where the user left it";
            expectHeld(QStringLiteral("after it was closed tiled"));
            main->activateWindow();
            const QString after = what + QStringLiteral(", opened again after it was tiled");
            const std::optional<QRect> back = openAndClose(after, window.open);
            ASSERT_NO_FATAL_FAILURE(countdownStays(after));
            EXPECT_TRUE(back && back->topLeft() == closedAt->topLeft())
                << qPrintable(what) << " was closed with its frame " << qPrintable(landedText(closedAt))
                << ", and opened again after it was tiled at " << qPrintable(landedText(back));
        }
    }
}

// On a laptop's screen under i3, which sets no work area, the tallest windows open with their frames whole on
// the screen, title bar included (BCS opened 8 pixels of its title above the screen, the Composite Schedule 2).
TEST_P(WindowPlacesTest, TheTallestWindowsOpenWholeOnTheScreen)
{
    if (!m_started) {
        runOnDesktop();
        return;
    }
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    test::setProgramDay(test::wall(2007, 11, 10));
    main->activateWindow();
    openAndClose(QStringLiteral("BCS"), [] {
        core::g_BCSYear = 0;
        core::Show_Window(QStringLiteral("frmBCS"));
    });
    main->activateWindow();
    openAndClose(QStringLiteral("Composite Schedule"), [] {
        core::g_CurrentConferenceID = 40;
        core::Show_Window(QStringLiteral("frmConferenceCompositeSchedule"));
    });
}

const PlacesDesktop kPlacesDesktops[] = {
    {"I3", "i3", {1920, 1080}},
    {"I3Tall", "i3", {1366, 768}, 96, true},
    {"Cwm", "cwm", {1024, 768}, 96, false, false, false, true},
    {"SawfishText130", "sawfish", {1366, 768}, 125},
    {"WindowMaker", "wmaker", {1024, 768}, 96, false, true},
    {"Bspwm", "bspwm", {1366, 768}, 96, false, false, true, true},
};

std::string placesDesktopName(const ::testing::TestParamInfo<PlacesDesktop> &info)
{
    return QStringLiteral("%1x%2").arg(info.param.screen.width()).arg(info.param.screen.height()).toStdString();
}

// One suite for each desktop, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(I3, WindowPlacesTest, ::testing::Values(kPlacesDesktops[0]), placesDesktopName);
INSTANTIATE_TEST_SUITE_P(I3Tall, WindowPlacesTest, ::testing::Values(kPlacesDesktops[1]), placesDesktopName);
INSTANTIATE_TEST_SUITE_P(Cwm, WindowPlacesTest, ::testing::Values(kPlacesDesktops[2]), placesDesktopName);
INSTANTIATE_TEST_SUITE_P(SawfishText130, WindowPlacesTest, ::testing::Values(kPlacesDesktops[3]), placesDesktopName);
INSTANTIATE_TEST_SUITE_P(WindowMaker, WindowPlacesTest, ::testing::Values(kPlacesDesktops[4]), placesDesktopName);
INSTANTIATE_TEST_SUITE_P(Bspwm, WindowPlacesTest, ::testing::Values(kPlacesDesktops[5]), placesDesktopName);

} // namespace
