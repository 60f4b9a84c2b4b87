// The status bar's help text and the progress bar, on a window with a real status bar and progress bar.
#include "core/MainWindowServices.h"
#include "core/StatusBar.h"
#include "core/globals.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <gtest/gtest.h>

using namespace vtx::core;
using namespace vtx::platform;

namespace {

// The part of frmMain these routines drive: sbrStatus with its help panel, and prgProgress over it.
class StatusWindow : public MainWindowStandIn {
public:
    StatusWindow()
    {
        m_window.resize(800, 600);
        m_panel1 = new QLabel(&m_window);
        m_panel1->setFixedWidth(400);
        m_window.statusBar()->addWidget(m_panel1);
        m_progress = new QProgressBar(m_window.statusBar());
        m_progress->setFixedSize(150, 12);
        m_progress->hide();
        m_window.show();
        setMainWindow(this);
    }
    ~StatusWindow() override { setMainWindow(nullptr); }

    void setStatusPanelText(int panel, const QString &text) override
    {
        if (panel == 1)
            m_panel1->setText(text);
    }

    std::optional<StatusBarMetrics> statusBarMetrics() const override
    {
        return StatusBarMetrics{pixelsToTwipsY(m_window.statusBar()->y()), pixelsToTwipsX(m_panel1->width()),
                                pixelsToTwipsX(m_progress->width())};
    }
    void moveProgressBar(int left, int top) override
    {
        // The bar lives in the status bar; the twips are the window's.
        const QPoint inWindow(twipsToPixelsX(left), twipsToPixelsY(top));
        m_progress->move(m_progress->parentWidget()->mapFrom(&m_window, inWindow));
    }
    void setProgressBarVisible(bool visible) override { m_progress->setVisible(visible); }
    void setProgressBarValue(int value) override { m_progress->setValue(value); }

    QPoint barPlaceInWindow() const { return m_progress->parentWidget()->mapTo(&m_window, m_progress->pos()); }
    // Where the bar belongs: right-aligned in panel 1, just under the status bar's top.
    QPoint expectedPlace() const
    {
        const int left = pixelsToTwipsX(m_panel1->width()) - pixelsToTwipsX(m_progress->width()) - g_BorderX / 4;
        const int top = pixelsToTwipsY(m_window.statusBar()->y()) + 35;
        return {twipsToPixelsX(left), twipsToPixelsY(top)};
    }

    QMainWindow m_window;
    QLabel *m_panel1;
    QProgressBar *m_progress;
};

class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_StatusBarQuickHelp = 1;
        g_ShowStatusBar = 1;
        g_ProgressShown = 0;
    }
    void TearDown() override
    {
        g_StatusBarQuickHelp = 0;
        g_ShowStatusBar = 0;
        g_ProgressShown = 0;
    }
    StatusWindow w;
};

} // namespace

TEST_F(StatusBarTest, helpTextShowsOnlyWithQuickHelpOn)
{
    const struct {
        int quickHelp;
        const char *text;
        const char *panel;
    } cases[] = {
        {1, "Loading Team Properties...", "Loading Team Properties..."},
        {1, "", ""},
        {0, "Loading Team Properties...", ""},
        {-1, "Sorting...", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        w.m_panel1->setText(QStringLiteral("old text"));
        g_StatusBarQuickHelp = c.quickHelp;
        Show_Status_Text(QString::fromUtf8(c.text));
        EXPECT_EQ(w.m_panel1->text(), QString::fromUtf8(c.panel));
    }
}

TEST_F(StatusBarTest, progressIsPlacedOnceThenSteppedThenHiddenWithReady)
{
    Show_Progress(10);
    EXPECT_TRUE(w.m_progress->isVisible());
    EXPECT_EQ(w.m_progress->value(), 10);
    EXPECT_EQ(g_ProgressShown, 1);
    EXPECT_EQ(w.barPlaceInWindow(), w.expectedPlace());

    // While it shows, further steps only move the value, not the bar.
    const QPoint placed = w.barPlaceInWindow();
    w.m_panel1->setFixedWidth(300);
    for (int percent : {30, 40, 80}) {
        Show_Progress(percent);
        EXPECT_EQ(w.m_progress->value(), percent);
        EXPECT_EQ(w.barPlaceInWindow(), placed);
    }

    Show_Progress(100);
    EXPECT_FALSE(w.m_progress->isVisible());
    EXPECT_EQ(g_ProgressShown, 0);
    EXPECT_EQ(w.m_panel1->text(), QStringLiteral("Ready"));

    // The next load places it again, at the panel's new width.
    Show_Progress(20);
    EXPECT_TRUE(w.m_progress->isVisible());
    EXPECT_EQ(w.barPlaceInWindow(), w.expectedPlace());
    EXPECT_NE(w.barPlaceInWindow(), placed);
}

TEST_F(StatusBarTest, finishedProgressEmptiesThePanelWithQuickHelpOff)
{
    g_StatusBarQuickHelp = 0;
    w.m_panel1->setText(QStringLiteral("old text"));
    Show_Progress(50);
    Show_Progress(100);
    EXPECT_EQ(w.m_panel1->text(), QString());
    EXPECT_FALSE(w.m_progress->isVisible());
}

TEST_F(StatusBarTest, nothingMovesWhileTheStatusBarIsHidden)
{
    g_ShowStatusBar = 0;
    w.m_panel1->setText(QStringLiteral("old text"));
    Show_Progress(10);
    EXPECT_FALSE(w.m_progress->isVisible());
    EXPECT_EQ(g_ProgressShown, 0);
    Show_Progress(100);
    EXPECT_EQ(w.m_panel1->text(), QStringLiteral("old text"));
}
