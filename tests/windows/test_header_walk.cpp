// A header click moves no window: at a large text size (Xft.dpi 182 on a 1920 x 1080 screen under fvwm with
// its panel at the right), each list window is opened as its menu opens it, closed with Esc and opened again,
// and each header of its sortable lists is clicked in turn. Each click leaves the window's frame's corner where
// it stood, the frame whole in the work area, and no part of it lies on another (a list that asks for more rows
// gives them up again, or scrolls, within the room where the window stands); the program is idle once the
// window has settled again. Each window belongs to a window of the program.
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ListFrame.h"
#include "mainwindow/OpenMainWindow.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "support/StartupFixture.h"
#include "windows/OpenedWindows.h"
#include "windows/OverlapChecks.h"
#include "windows/RowActions.h"
#include "windows/ShownFrames.h"
#include "windows/WindowPlaces.h"
#include "windows/WindowSamples.h"
#include "windows/XDesktops.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <iostream>

using namespace vtx;

namespace {

// Set in the program run on the X screen.
constexpr char kHeaderRun[] = "VTX_HEADER_RUN";

const test::XDesktop kDesktop{"fvwm", {1920, 1080}, 182};

// The frame's place and size, to the server's pixel, in the messages.
QString frameText(const std::optional<QRect> &frame)
{
    return frame ? test::placeText(*frame) : QStringLiteral("no place");
}

class HeaderWalkTest : public test::StartupTest {
protected:
    static void TearDownTestSuite() { test::stopWindowManager(); }
    void SetUp() override
    {
        StartupTest::SetUp();
        if (qEnvironmentVariable(kHeaderRun) != QLatin1String("1"))
            return; // the run on the X screen does the work
        m_started = true;
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), kDesktop.dpi / 96.0)
            << "the text size of " << kDesktop.dpi << " dpi was not taken";
        m_shown = std::make_unique<test::ShownFrames>();
        ASSERT_TRUE(m_shown->connected());
        ASSERT_NO_FATAL_FAILURE(test::startWindowManager(kDesktop.windowManager));
        test::startTheProgram(m_folder);
    }
    void TearDown() override
    {
        if (m_started)
            test::stopTheProgram(m_desktopFont);
        StartupTest::TearDown();
        m_folder.reset();
    }

    // This test once more in a program of its own on the virtual X screen.
    void runOnXScreen()
    {
        if (const QString missing = test::cannotTry(kDesktop); !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString test = QLatin1String(info->test_suite_name()) + QLatin1Char('.') + QLatin1String(info->name());
        test::passAsOnXScreen(test::runOnXScreen(kDesktop, test, kHeaderRun, QStringLiteral("1")), test,
                              {QStringLiteral("[ WALKED   ]")});
    }

    // Each header of the window's shown sortable lists clicked in turn: the window's frame stays where it stood,
    // whole in the work area, and no part of the window lies on another. Gives the clicks.
    int expectEachHeaderClickKeepsTheWindow(QWidget *window, const QString &what, const std::optional<QRect> &stood)
    {
        int clicks = 0;
        for (platform::ListView *list : window->findChildren<platform::ListView *>()) {
            for (int column = 0; column < list->header()->count(); ++column) {
                if (!list->isVisible() || list->headersFlat() || list->header()->isSectionHidden(column) ||
                    list->header()->sectionSize(column) <= 8)
                    continue;
                const QString where = QStringLiteral("%1, %2's header \"%3\" clicked")
                                          .arg(what, list->objectName(), list->columnHeaders().item(column + 1).text());
                test::clickHeader(list, column);
                ++clicks;
                const std::optional<QRect> now = test::settledFrame(*m_shown, window);
                const bool kept = now && stood && now->topLeft() == stood->topLeft();
                EXPECT_TRUE(kept) << qPrintable(where) << ": the window's frame stood at "
                                  << qPrintable(frameText(stood)) << ", and now at " << qPrintable(frameText(now));
                EXPECT_TRUE(now && m_shown->workArea().contains(*now))
                    << qPrintable(where) << ": frame " << qPrintable(frameText(now)) << " outside the work area "
                    << qPrintable(test::placeText(m_shown->workArea()));
                const QStringList overlaps = test::overlappingWidgets(window);
                EXPECT_TRUE(overlaps.isEmpty())
                    << qPrintable(where) << ":\n  " << qPrintable(overlaps.join(QLatin1String("\n  ")));
                if (!kept || !overlaps.isEmpty())
                    return clicks;
            }
        }
        return clicks;
    }

    const QFont m_desktopFont = QApplication::font();
    std::unique_ptr<test::ProgramFolder> m_folder;
    bool m_started = false;
    std::unique_ptr<test::ShownFrames> m_shown;
};

TEST_F(HeaderWalkTest, AHeaderClickMovesNoWindowAndLaysNoPartOnAnother)
{
    if (!m_started) {
        runOnXScreen();
        return;
    }
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    main->show();
    test::settledFrame(*m_shown, main);
    // The season's first day, as Season Start Date sets it.
    test::setProgramDay(test::wall(2007, 8, 30));
    int windows = 0, clicks = 0;
    QElapsedTimer time;
    time.start();
    for (const test::OpenedWindow &s : test::openedWindows()) {
        // Team Properties once, on its first tab.
        if (s.window == QLatin1String("frmTeamProperties") && s.what != QLatin1String("tab 1"))
            continue;
        s.setUp();
        if (!qobject_cast<frames::ListFrame *>(std::unique_ptr<QWidget>(core::createWindow(s.window)).get()))
            continue;
        const QString what = s.window + (s.what.isEmpty() ? QString() : QLatin1Char(' ') + s.what);
        // Opened and closed as the user opens and closes it; opened again, settled and its headers clicked in
        // turn. Its frame's corner, to the server's pixel, before the first click and after each.
        for (int opening = 1; opening <= 2; ++opening) {
            platform::setModalHandler([&](QDialog *dialog) {
                QTimer::singleShot(0, dialog, [&, dialog] {
                    test::waitOnScreen([&] { return dialog->windowHandle() && dialog->windowHandle()->isExposed(); });
                    if (opening == 2) {
                        // Held over a window of the program, never left to the program as a whole.
                        const QWidget *owner = dialog->parentWidget();
                        EXPECT_TRUE(owner &&
                                    dialog->windowHandle()->transientParent() == owner->window()->windowHandle())
                            << qPrintable(what) << " belongs to no window of the program";
                        const std::optional<QRect> stood = test::settledFrame(*m_shown, dialog);
                        ++windows;
                        clicks += expectEachHeaderClickKeepsTheWindow(dialog, what, stood);
                        const test::QuietWork work = test::workOnceEveryWindowSettled();
                        EXPECT_TRUE(work.idle()) << qPrintable(what) << " keeps the program busy once its headers "
                                                 << "were clicked: " << qPrintable(work.text());
                    }
                    QTest::keyClick(dialog, Qt::Key_Escape);
                    if (dialog->isVisible())
                        dialog->reject();
                });
                return dialog->exec();
            });
            s.setUp();
            main->activateWindow();
            core::Show_Window(s.window);
            platform::closeModalsAtOnce();
        }
    }
    std::cout << "[ WALKED   ] " << windows << " list windows, " << clicks << " headers clicked in "
              << time.elapsed() / 1000 << " s" << std::endl;
    EXPECT_GT(windows, 40);
}

} // namespace
