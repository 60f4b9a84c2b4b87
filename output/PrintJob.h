#pragma once
// The one entry through which every list, rich text, picture and grid of the program is printed,
// previewed or saved as a PDF, web page, Word document or rich text:
//
//   Print_Object(lsvTeams, caption, -1); // the preview window
//   Print_Object(lsvTeams, caption, 0);  // straight to the printer (its dialog first)
//
// An export sets exactly one of the four export flags to -1 with its path, the other three to 0, calls
// Print_Object without preview and asks Print_Succeeded() whether the file was written. The flags are 0
// again after every job.

#include <QString>

class QWidget;

namespace vtx::output {

// The job in hand: set by Print_Object, read by the preview window and its document builders.
inline QWidget *g_PrintObject = nullptr;
inline QString g_PrintTitle;          // the title, with "(as of ...)" on a second line unless raw
inline int g_PrintPreview = 0;        // -1 preview, 0 print or export without showing the window
inline double g_PrintPictureLeft = 1; // inches: where a picture source is drawn
inline double g_PrintPictureTop = 1;

inline int g_ExportPDF = 0;
inline QString g_ExportPDFFile;
inline int g_ExportHTML = 0;
inline QString g_ExportHTMLFile;
inline int g_ExportRTF = 0;
inline QString g_ExportRTFFile;
inline int g_ExportDOC = 0;
inline QString g_ExportDOCFile;

// object: a platform::ListView, a QTextEdit, a picture widget (a QLabel with a pixmap, or any widget,
// drawn as it looks) or a platform::GridView. preview -1 shows the preview window modally; any other value
// prints or exports without showing it. rawTitle -1 prints the title as given, any other value adds the
// datafile's date as "(as of ...)". The exportCall flag is taken and not read.
void Print_Object(QWidget *object, const QString &title, int preview, double pictureLeft = 1, double pictureTop = 1,
                  int exportCall = 0, int rawTitle = 0);

// Whether the last job did all it was asked: printed, or wrote its file. False after a cancelled
// print dialog and after a failure (which has been told to the user).
bool Print_Succeeded();

// A print button's tool tip: the action and the printer in brackets, or the action alone when there is no
// printer to name ("Print  (Office)", "Print").
QString printToolTip(const QString &action, const QString &printerName);

} // namespace vtx::output
