#pragma once
// A chart as a window's toolbar target: the frame hands the standard toolbar keys to it.

#include <QString>
#include <functional>

class QToolBar;
class QWidget;

namespace vtx::platform {
class Chart;
}

namespace vtx::frames {

// "export" (the graph's data as text or its picture, Export_Graph mode 1), "copy" (its picture on the
// clipboard, mode 2), "print" and "printpreview" (the print job, with the title raw when rawTitle is -1).
// False for a key the chart does not take.
bool chartToolbarAction(platform::Chart *chart, const QString &key, const QString &title, int rawTitle = -1);

// The chart's own commands, as the chart control offers them: "3D", "Print", "Page Setup" (the print
// preview, where the page is set), "Vertical Gridlines", "Horizontal Gridlines" and "Legend". The four
// switches show the chart's state and redraw it; `title` gives the printed title at the time of the click.
QToolBar *addChartCommands(platform::Chart *chart, std::function<QString()> title, QWidget *parent);

} // namespace vtx::frames
