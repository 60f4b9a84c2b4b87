#pragma once
// Export of lists, grids, charts and rich text to files and the clipboard, and the import of text and
// rich text into a rich-text box. Every routine asks for its file in the program's Save (or Open) dialog,
// remembers the kind chosen and the folder, and replaces a file only once the new one is complete.

#include <QChar>
#include <QString>

class QTextEdit;
class QChartView;

namespace vtx::platform {
class ListView;
class GridView;
} // namespace vtx::platform

namespace vtx::output {

// Mode 1 asks for a file in the Save dialog and writes the kind chosen there; mode 2 copies the list to
// the clipboard as tab-delimited text. quote -1 puts every field in double quotes. An empty title means
// the active window's caption. rawTitle goes to the print job for the document kinds.
void Export_ListView(platform::ListView *list, int mode, int quote, const QString &title, int rawTitle);
// The text kinds, written to `fileName` without asking: tab- or comma-delimited rows and the credit line.
// False when the file could not be written, which was reported.
bool Export_ListView_Text(platform::ListView *list, const QString &fileName, QChar separator, int quote);
// The table and spreadsheet kinds, chosen by the file name's extension: an SQLite database (a table of
// a name the user gives), an Excel workbook (.xlsx), an XML spreadsheet (.xml) or a dBASE table (.dbf).
void Export_ListView_Table(platform::ListView *list, const QString &fileName);

// The grid's cells as PDF, tab- or comma-delimited text, or to the clipboard (mode 2).
void Export_FlexGrid(platform::GridView *grid, int mode, int quote, const QString &title, int rawTitle);
// The chart's data as text or its picture as a bitmap; mode 2 copies the picture to the clipboard.
void Export_Graph(QChartView *chart, int mode);
// The box's document as a Word-readable document, rich text or plain text.
void Export_RTF(QTextEdit *box, const QString &dialogTitle, const QString &docTitle);
// Replaces the box's contents with a text or rich-text file; confirm -1 asks first, naming the warning.
void Import_RTF(QTextEdit *box, const QString &dialogTitle, int confirm, const QString &warning);

} // namespace vtx::output
