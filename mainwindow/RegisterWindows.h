#pragma once
// Makes the main window library's windows known to core's openers by their names.

namespace vtx::mainwindow {

void registerWindows();

} // namespace vtx::mainwindow
