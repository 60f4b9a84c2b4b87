// Every window that wears a title bar shows an icon in it: its own where it has one (the Sports Page's
// newspaper), otherwise the program's (About, Tip of the Day, the countdown).
#include "core/Toolbars.h"
#include "core/WindowRegistry.h"
#include "support/StartupFixture.h"
#include "windows/WindowSamples.h"

#include <QApplication>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace vtx;

namespace {

// Starts the whole program once, opens windows from the shared samples and compares the icon on
// each native window with a small table of expected ones. The fixture holds the program's folder
// until the program has been closed, and the desktop font so that it can be put back.
class TitleBarIconsTest : public test::StartupTest {
protected:
    void TearDown() override
    {
        test::stopTheProgram(m_desktopFont);
        StartupTest::TearDown();
        m_folder.reset();
    }

    // Taken as the fixture is built, before startTheProgram sets the program's own font.
    const QFont m_desktopFont = QApplication::font();
    std::unique_ptr<test::ProgramFolder> m_folder;
};

TEST_F(TitleBarIconsTest, EveryFramedWindowShowsAnIcon)
{
    test::startTheProgram(m_folder);
    test::setProgramDay(test::wall(2007, 11, 10));
    // Copies of a QIcon share its cache key, so equal keys mean the very same icon, not a
    // lookalike.
    const qint64 program = core::Load_Res_Icon(1).cacheKey();
    ASSERT_FALSE(core::Load_Res_Icon(1).isNull());
    const std::map<QString, qint64> expected = {{QStringLiteral("frmAbout"), program},
                                                {QStringLiteral("frmTipoftheDay"), program},
                                                {QStringLiteral("frmCountdown"), program},
                                                {QStringLiteral("frmSportsPage"), core::Load_Res_Icon(208).cacheKey()}};
    std::set<QString> opened;
    for (const test::Sample &s : test::samples()) {
        const QString name = QLatin1String(s.window);
        // Later samples of a window are passed over: frmAwards opens only for its first.
        // Unregistered names stay out of `opened`.
        if (!core::isWindowRegistered(name) || !opened.insert(name).second)
            continue;
        s.setUp();
        std::unique_ptr<QWidget> window(core::createWindow(name));
        ASSERT_NE(window, nullptr) << s.window;
        window->show();
        QApplication::processEvents();
        if (window->windowFlags().testFlag(Qt::FramelessWindowHint) || window->windowType() == Qt::SplashScreen)
            continue;
        ASSERT_NE(window->windowHandle(), nullptr) << s.window;
        // QWindow::icon() falls back to the application's icon when the window has none.
        const QIcon shown = window->windowHandle()->icon();
        EXPECT_FALSE(shown.isNull()) << s.window << " shows no icon";
        if (const auto it = expected.find(name); it != expected.end()) {
            EXPECT_EQ(shown.cacheKey(), it->second) << s.window;
        }
    }
    // Without this, an expected window that was never opened would pass unnoticed.
    for (const auto &[name, icon] : expected)
        EXPECT_TRUE(opened.count(name)) << qPrintable(name) << " was not opened";
}

} // namespace
