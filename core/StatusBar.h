#pragma once
// The main window's status bar as every window uses it: the help text of panel 1 and the progress bar
// that long loads step through.

#include <QString>

namespace vtx::core {

// Panel 1 shows the text when quick help is on (g_StatusBarQuickHelp 1), else it is emptied.
void Show_Status_Text(const QString &text);

// Below 100: places the bar over panel 1 the first time, then shows it at that value; 100 or more
// hides it and shows "Ready". Nothing happens while the status bar is hidden (g_ShowStatusBar not 1).
void Show_Progress(int percent);

} // namespace vtx::core
