/*
 * Writes help text and load progress to the main window's status bar, with g_ProgressShown
 * remembering between calls whether the bar is already in place.
 */
#include "core/StatusBar.h"

#include "core/MainWindowServices.h"
#include "core/globals.h"

namespace vtx::core {

void Show_Status_Text(const QString &text)
{
    mainWindow().setStatusPanelText(1, g_StatusBarQuickHelp == 1 ? text : QString());
}

void Show_Progress(int percent)
{
    if (g_ShowStatusBar != 1)
        return;
    MainWindowServices &w = mainWindow();
    if (percent >= 100) {
        // The next load places the bar afresh.
        g_ProgressShown = 0;
        w.setProgressBarValue(percent);
        Show_Status_Text(QStringLiteral("Ready"));
        w.setProgressBarVisible(false);
        return;
    }
    // With a panel 6000 wide, a bar of 1500 and g_BorderX 60, the left edge is 4485.
    if (g_ProgressShown == 0) {
        // Right-aligned inside panel 1, just below the status bar's top edge.
        if (const auto m = w.statusBarMetrics())
            w.moveProgressBar(m->panel1Width - m->progressWidth - g_BorderX / 4, m->statusBarTop + 35);
    }
    w.setProgressBarVisible(true);
    w.setProgressBarValue(percent);
    g_ProgressShown = 1;
}

} // namespace vtx::core
