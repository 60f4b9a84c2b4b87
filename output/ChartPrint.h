#pragma once
// Printing a graph and giving it the desktop's colours.

#include <QString>

class QChart;
class QPrinter;
class QWidget;

namespace vtx::output {

// Asks for a printer and prints the graph; a cancelled dialog is silent, a failure is told.
void Print_Chart(QWidget *chart);
// The printing itself: one page per copy the printer does not make on its own. False with the reason
// when the printer cannot take the job.
bool printChart(QWidget *chart, QPrinter &printer, QString *error = nullptr);

// Backgrounds in the window colour, the first series in the highlight colour, axes in the button
// colour, texts in the window-text colour.
void Set_Chart_Colors(QChart *chart);

} // namespace vtx::output
