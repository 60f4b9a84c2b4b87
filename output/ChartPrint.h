#pragma once
// Printing a graph and giving it the desktop's colours.

#include <QString>

class QChart;
class QPrinter;
class QWidget;

namespace vtx::platform {
class Chart;
}

namespace vtx::output {

// Asks for a printer and prints the graph; a cancelled dialog is silent, a failure is told.
void Print_Chart(QWidget *chart);
// The printing itself: one page per copy the printer does not make on its own. False with the reason
// when the printer cannot take the job.
bool printChart(QWidget *chart, QPrinter &printer, QString *error = nullptr);

// Backgrounds in the window colour, the first series in the highlight colour, axes in the button
// colour, texts in the window-text colour.
void Set_Chart_Colors(QChart *chart);
// The same for the program's own charts, which keep the colours through every redraw; per-point colours
// stay as the window set them. A chart not filled yet is not drawn: its first refresh draws it in them.
void Set_Chart_Colors(platform::Chart *chart);

} // namespace vtx::output
