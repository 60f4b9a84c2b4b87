// Every window, a message box and the print preview opened at each text size a desktop offers from 100% to
// 200% in steps of 12.5% (Xft.dpi 96 to 192, which scale the program's pixels), each size on one of the
// screens of 1024 x 768, 1366 x 768 and 1920 x 1080 and in one of three frames: none (the offscreen screen
// frames nothing; the program counts the frame a window manager would add), thin borders (the offscreen
// screen's frame of two of its pixels round each window) and a title bar with a panel (jwm on a virtual X
// screen, its tray along the bottom). Each pair of screen and frame comes once, at a text size of its own, and
// a laptop's 1280 x 800 comes in each frame at 175%, 187.5% and 200%: twelve starts of the program in all. Each
// window lies whole in the work area with its frame, and every
// button, check box and radio button lies in the window's visible part or in a scroll area that reaches it,
// under no other part; each chart's value axis reads. Once each has settled, the program is idle.
#include "core/WindowRegistry.h"
#include "mainwindow/OpenMainWindow.h"
#include "output/PrintJob.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "support/StartupFixture.h"
#include "windows/OverlapChecks.h"
#include "windows/ShownFrames.h"
#include "windows/WindowPlaces.h"
#include "windows/WindowSamples.h"
#include "windows/XDesktops.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <iostream>
#include <set>

using namespace vtx;

namespace {

enum class Frame { None, Thin, Panel };

struct ScaleRun {
    int dpi; // the desktop's text size: 96 at 100%, 108 at 112.5% ... 192 at 200%
    QSize screen;
    Frame frame;
};

// Each screen under each frame once; each text size once, and the laptop's screen at the largest three.
const ScaleRun kRuns[] = {
    {96, {1024, 768}, Frame::Panel},  {108, {1366, 768}, Frame::None},  {120, {1920, 1080}, Frame::Thin},
    {132, {1024, 768}, Frame::Thin},  {144, {1366, 768}, Frame::Panel}, {156, {1920, 1080}, Frame::None},
    {168, {1024, 768}, Frame::None},  {180, {1366, 768}, Frame::Thin},  {192, {1920, 1080}, Frame::Panel},
    {168, {1280, 800}, Frame::Panel}, {180, {1280, 800}, Frame::Thin},  {192, {1280, 800}, Frame::None},
};

const char *frameName(Frame frame)
{
    switch (frame) {
    case Frame::None:
        return "none";
    case Frame::Thin:
        return "thin";
    case Frame::Panel:
        return "panel";
    }
    return "";
}

QString runName(const ScaleRun &run)
{
    return QStringLiteral("%1% on %2x%3, frame %4")
        .arg(run.dpi * 100.0 / 96)
        .arg(run.screen.width())
        .arg(run.screen.height())
        .arg(QLatin1String(frameName(run.frame)));
}

void PrintTo(const ScaleRun &run, std::ostream *out)
{
    *out << qPrintable(runName(run));
}

// Set in the program run for one text size, screen and frame.
constexpr char kScaleRun[] = "VTX_SCALE_RUN";

class ScaleWalkTest : public test::StartupTest, public ::testing::WithParamInterface<ScaleRun> {
protected:
    static void TearDownTestSuite() { test::stopWindowManager(); }
    void SetUp() override
    {
        StartupTest::SetUp();
        if (qEnvironmentVariable(kScaleRun) != runName(GetParam()))
            return; // the run at that size does the work
        m_started = true;
        // The desktop's text size reaches the program as the size of its pixels.
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), GetParam().dpi / 96.0)
            << "the text size of " << GetParam().dpi << " dpi was not taken";
        if (GetParam().frame == Frame::Panel) {
            m_shown = std::make_unique<test::ShownFrames>();
            ASSERT_TRUE(m_shown->connected());
            ASSERT_NO_FATAL_FAILURE(test::startWindowManager("jwm"));
        }
        test::startTheProgram(m_folder);
    }
    void TearDown() override
    {
        if (m_started)
            test::stopTheProgram(m_desktopFont);
        StartupTest::TearDown();
        m_folder.reset();
    }

    // This test once more in a program of its own: on an offscreen screen of the run's size and text size,
    // or on a virtual X screen under jwm.
    void runElsewhere()
    {
        const ScaleRun &run = GetParam();
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString test = QLatin1String(info->test_suite_name()) + QLatin1Char('.') + QLatin1String(info->name());
        if (run.frame == Frame::Panel) {
            const test::XDesktop desktop{"jwm", run.screen, run.dpi};
            if (const QString missing = test::cannotTry(desktop); !missing.isEmpty())
                GTEST_SKIP() << qPrintable(missing);
            test::passAsOnXScreen(test::runOnXScreen(desktop, test, kScaleRun, runName(run)), test);
            return;
        }
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString config = test::writeScreenConfig(folder.path(), run.screen, run.dpi, run.frame == Frame::Thin);
        ASSERT_FALSE(config.isEmpty()) << "no screen file could be written";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String("offscreen:configfile=") + config);
        environment.insert(QLatin1String(kScaleRun), runName(run));
        test::runThisTestAgain(environment);
    }

    // The shown window once the program and the desktop are done with it: its frame lies whole in the work
    // area, and every button, check box and radio button of it can be used.
    void expectWithinReach(QWidget *window, const QString &what)
    {
        QRect frame;
        QRect area;
        if (m_shown) {
            // In the server's pixels, those the desktop shows.
            if (!window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
                EXPECT_TRUE(test::waitOnScreen([&] { return m_shown->framed(window); }))
                    << qPrintable(what) << " was never framed";
            }
            frame = test::settledFrame(*m_shown, window).value_or(QRect());
            area = m_shown->workArea();
        } else {
            test::settle();
            frame = test::frameOrMargins(window);
            area = QGuiApplication::primaryScreen()->availableGeometry();
        }
        QStringList found = test::unusableButtons(window);
        // A chart keeps a height its value axis reads at: the window scrolls rather than squeeze it.
        for (const platform::Chart *chart : window->findChildren<platform::Chart *>()) {
            const QStringList values = chart->valueAxisTexts();
            if (chart->isVisible() && !values.isEmpty() && values.size() < 3)
                found << QStringLiteral("%1, %2 pixels high, reads only %3 on its value axis")
                             .arg(chart->objectName())
                             .arg(chart->height())
                             .arg(values.join(QLatin1String(", ")));
        }
        if (!area.contains(frame))
            found.prepend(test::outsideText(frame, area));
        EXPECT_TRUE(found.isEmpty()) << qPrintable(what) << " at " << qPrintable(runName(GetParam())) << ", inside "
                                     << qPrintable(test::placeText(window->geometry())) << ":\n  "
                                     << qPrintable(found.join(QLatin1String("\n  ")));
        // Settled, the window asks nothing more of the server and lays nothing out again.
        const test::QuietWork work = test::workOnceEveryWindowSettled();
        EXPECT_TRUE(work.idle()) << qPrintable(what) << " at " << qPrintable(runName(GetParam()))
                                 << " keeps the program busy once settled: " << qPrintable(work.text());
        ++m_judged;
    }

    // A window the program shows modally (`open` returns once it is closed), judged while shown and closed.
    void expectModalWithinReach(const QString &what, const std::function<void()> &open)
    {
        bool shown = false;
        platform::setModalHandler([&](QDialog *dialog) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                shown = test::waitOnScreen([&] { return dialog->isVisible(); });
                if (shown)
                    expectWithinReach(dialog, what);
                dialog->reject();
            });
            return dialog->exec();
        });
        open();
        platform::closeModalsAtOnce();
        EXPECT_TRUE(shown) << qPrintable(what) << " was not shown";
    }

    const QFont m_desktopFont = QApplication::font();
    std::unique_ptr<test::ProgramFolder> m_folder;
    bool m_started = false;
    std::unique_ptr<test::ShownFrames> m_shown;
    int m_judged = 0;
};

TEST_P(ScaleWalkTest, EveryWindowLiesInTheWorkAreaWithEveryButtonWithinReach)
{
    if (!m_started) {
        runElsewhere();
        return;
    }
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    main->show();
    expectWithinReach(main, QStringLiteral("frmMain"));

    // A message box asked for over the main window.
    EXPECT_TRUE(test::judgeMessageBoxOverMain(
        QStringLiteral("The datafile could not be read. Please check that it is there."),
        platform::MessageBox::Exclamation,
        [&](QMessageBox *box) { expectWithinReach(box, QStringLiteral("a message box")); }))
        << "no message box was shown";

    // Every window as its menu opens it, and Team Properties on its tallest tab.
    test::setProgramDay(test::wall(2007, 11, 10));
    test::openEachWindow(main, true, [&](QWidget *window, const test::Sample &s) {
        expectWithinReach(window, QLatin1String(s.window) + QLatin1String(" for ") + QLatin1String(s.what));
    });

    // Team Properties' tabs shown in turn as the user clicks them.
    test::showEachTeamPropertiesTab(main, [&](QWidget *window, const QString &tab) {
        expectWithinReach(window, QStringLiteral("frmTeamProperties for Cincinnati, %1 tab").arg(tab));
    });

    // The print preview of the team list, as the toolbar opens it.
    main->activateWindow();
    auto *teams = main->findChild<platform::ListView *>(QStringLiteral("lsvMain"));
    ASSERT_NE(teams, nullptr);
    expectModalWithinReach(QStringLiteral("Print Preview"),
                           [teams] { output::Print_Object(teams, QStringLiteral("Teams"), -1); });
    std::cout << "[ WALKED   ] " << m_judged << " windows at " << qPrintable(runName(GetParam())) << std::endl;
}

std::string scaleRunName(const ::testing::TestParamInfo<ScaleRun> &info)
{
    return QStringLiteral("%1x%2_%3")
        .arg(info.param.screen.width())
        .arg(info.param.screen.height())
        .arg(QLatin1String(frameName(info.param.frame)))
        .toStdString();
}

// One suite for each text size, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(Text100, ScaleWalkTest, ::testing::Values(kRuns[0]), scaleRunName);
INSTANTIATE_TEST_SUITE_P(Text112, ScaleWalkTest, ::testing::Values(kRuns[1]), scaleRunName);
INSTANTIATE_TEST_SUITE_P(Text125, ScaleWalkTest, ::testing::Values(kRuns[2]), scaleRunName);
INSTANTIATE_TEST_SUITE_P(Text137, ScaleWalkTest, ::testing::Values(kRuns[3]), scaleRunName);
INSTANTIATE_TEST_SUITE_P(Text150, ScaleWalkTest, ::testing::Values(kRuns[4]), scaleRunName);
INSTANTIATE_TEST_SUITE_P(Text162, ScaleWalkTest, ::testing::Values(kRuns[5]), scaleRunName);
INSTANTIATE_TEST_SUITE_P(Text175, ScaleWalkTest, ::testing::Values(kRuns[6]), scaleRunName);
INSTANTIATE_TEST_SUITE_P(Text187, ScaleWalkTest, ::testing::Values(kRuns[7]), scaleRunName);
INSTANTIATE_TEST_SUITE_P(Text200, ScaleWalkTest, ::testing::Values(kRuns[8]), scaleRunName);
INSTANTIATE_TEST_SUITE_P(Text175Laptop, ScaleWalkTest, ::testing::Values(kRuns[9]), scaleRunName);
INSTANTIATE_TEST_SUITE_P(Text187Laptop, ScaleWalkTest, ::testing::Values(kRuns[10]), scaleRunName);
INSTANTIATE_TEST_SUITE_P(Text200Laptop, ScaleWalkTest, ::testing::Values(kRuns[11]), scaleRunName);

} // namespace
