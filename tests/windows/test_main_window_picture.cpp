// The README's picture of the main window (tools/main_window_picture.sh): the program started on the sample
// datafiles as a user first starts it, on a virtual X screen under openbox, the sample season chosen with
// Edit > Varsitex Date > Season Start Date, and the main window's frame saved as a PNG. Not a check: run on
// request only.
#include "support/StartupFixture.h"
#include "windows/ShownFrames.h"
#include "windows/WindowSamples.h"
#include "windows/XDesktops.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace vtx;

namespace {

// The file the picture is saved to, set by whoever asks for it.
constexpr char kPictureFile[] = "VTX_MAIN_WINDOW_PICTURE";
// Set in the program run on the X screen.
constexpr char kPictureRun[] = "VTX_MAIN_WINDOW_PICTURE_RUN";
const test::XDesktop kPictureDesktop{"openbox", {1280, 800}, 96};

class MainWindowPicture : public test::StartupTest {
protected:
    static void TearDownTestSuite() { test::stopWindowManager(); }
    void TearDown() override
    {
        if (m_folder)
            test::stopTheProgram(m_desktopFont);
        StartupTest::TearDown();
        m_folder.reset();
    }

    const QFont m_desktopFont = QApplication::font();
    std::unique_ptr<test::ProgramFolder> m_folder;
};

TEST_F(MainWindowPicture, DISABLED_SavesTheMainWindow)
{
    const QString file = qEnvironmentVariable(kPictureFile);
    ASSERT_FALSE(file.isEmpty()) << kPictureFile << " names no file to save the picture to";
    if (qEnvironmentVariableIsEmpty(kPictureRun)) {
        if (const QString missing = test::cannotTry(kPictureDesktop); !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString test = QLatin1String(info->test_suite_name()) + QLatin1Char('.') + QLatin1String(info->name());
        test::passAsOnXScreen(test::runOnXScreen(kPictureDesktop, test, kPictureRun, QStringLiteral("1")), test);
        return;
    }
    test::ShownFrames shown;
    ASSERT_TRUE(shown.connected());
    ASSERT_NO_FATAL_FAILURE(test::startWindowManager(kPictureDesktop.windowManager));
    test::startTheProgram(m_folder);
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    main->show();
    ASSERT_TRUE(test::waitOnScreen([&] { return shown.framed(main); })) << "the main window was never framed";
    // The countdown the first start opens stands over the main window's corner: closed as the user closes it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmCountdown") && w->isVisible())
            w->close();
    // The sample season, as the program's date menu chooses it.
    QAction *seasonStart = nullptr;
    for (QAction *action : main->findChildren<QAction *>())
        if (action->text().startsWith(QLatin1String("&Season Start Date")))
            seasonStart = action;
    ASSERT_NE(seasonStart, nullptr) << "no Season Start Date in the date menu";
    seasonStart->trigger();
    main->activateWindow();
    // Filled again for that date and painted.
    test::settle();
    const std::optional<QRect> frame = test::settledFrame(shown, main);
    test::settle();
    ASSERT_TRUE(frame);
    // The server's pixels of the frame, title bar included.
    const QPixmap picture =
        QGuiApplication::primaryScreen()->grabWindow(0, frame->x(), frame->y(), frame->width(), frame->height());
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(file, "PNG")) << "the picture could not be saved to " << qPrintable(file);
}

} // namespace
