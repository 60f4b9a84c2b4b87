// Export of grids, charts and rich text, and the import of text and rich text.

#include "output/Export.h"

#include "core/Format.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "output/ExportCommon.h"
#include "output/ExportWriters.h"
#include "platform/os/WholeFile.h"
#include "platform/os/WordDocument.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/Chart.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#if __has_include("output/PrintJob.h")
#include "output/PrintJob.h"
// Stands for the presence of the print job header: it governs both the PDF entry and the branch
// that prints it, so the two must stay under the same condition.
#define VTX_HAVE_PRINT_JOB 1
#endif

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStringDecoder>
#include <QTextEdit>
#include <QXYSeries>

namespace vtx::output {

using namespace vtx::core;
using namespace exportcommon;

namespace {

// Entries of a dialog with the numbers their remembered setting keeps.
struct Entry {
    // Kept in the settings in place of the dialog position, since positions shift when an entry is
    // left out: without the PDF entry, tab delimited text is number 2 but stands at position 1.
    int number;
    const char *filter;
};

// Keeps the order of the entries, so position p in the dialog is entries[p - 1].
QStringList filtersOf(const QList<Entry> &entries)
{
    QStringList out;
    for (const Entry &e : entries)
        out.append(QLatin1String(e.filter));
    return out;
}

// Turns the remembered number into a dialog position counted from 1. A setting that is not a whole
// number counts as the fallback. With entries numbered 2 and 3, a stored 3 gives position 2.
int positionOf(const QList<Entry> &entries, const QString &section, const QString &key, int fallback)
{
    bool ok = false;
    int n = Read_Setting(section, key).toInt(&ok);
    if (!ok)
        n = fallback;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].number == n)
            return i + 1;
    // The remembered number may belong to an entry that is not offered here, such as PDF in a
    // build without printing; the fallback is then looked for by its number too.
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].number == fallback)
            return i + 1;
    return 1;
}

// Called with the export or the import folder variable, which it changes in place so that the next
// dialog starts where this file was. The section must stay the one positionOf is given, or the
// choice would not be found again.
void remember(const QString &key, int number, QString &folderVariable, const QString &path)
{
    folderVariable = Get_Folder_Part(path);
    Write_Setting(QStringLiteral("Options"), key, QString::number(number));
}

// Takes every row, the fixed header rows included. quoteAll wins over quoteCommas. No line break
// follows the last row, so callers add their own before the credit line.
QString gridText(platform::GridView *grid, QChar separator, bool quoteAll, bool quoteCommas)
{
    const Quoting quoting = quoteAll ? Quoting::All : quoteCommas ? Quoting::WhenNeeded : Quoting::None;
    const int rows = grid->rows();
    const int cols = grid->cols();
    QString out;
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            out.append(QLatin1String("\r\n"));
        for (int c = 0; c < cols; ++c) {
            QString cell = grid->textMatrix(r, c);
            // A break inside a cell would read as the end of a row in unquoted text, so "A", CR,
            // LF, "B" becomes "A  B" on one line.
            cell.remove(QLatin1Char('\r'));
            cell.replace(QLatin1Char('\n'), QLatin1String("  "));
            cell.remove(QLatin1Char('*'));
            if (cell == QLatin1String("Pre- season"))
                cell = QStringLiteral("Preseason");
            // The dates of the data rows carry the season's year; the header rows and the closing row do not.
            if (c == 0 && r >= grid->fixedRows() && r < rows - 1)
                cell = QString::number(g_SeasonYear) + QLatin1String(", ") + cell;
            if (c > 0)
                out.append(separator);
            // Quoting comes last because the year put before a date brings a comma with it: under
            // WhenNeeded, "2007, 12/2" is quoted even in tab delimited text, as needsQuotes looks
            // for commas whatever the separator is.
            out.append(quoteField(cell, separator, quoting));
        }
    }
    return out;
}

// The credit line as one field. In comma delimited text a long date such as "December 2, 2007"
// would split it in two, hence the quotes; in tab delimited text the same comma leaves it unquoted
// unless all fields are quoted.
QString creditFor(QChar separator, bool quoteAll, bool longDate)
{
    const QString credit = creditLine(longDate, true);
    return quoteAll || credit.contains(separator) ? quoteField(credit, separator, Quoting::All) : credit;
}

// The chart's data as rows of text: the program's charts by point, any other bar chart by category, a
// line chart by point.
QString chartText(QChartView *view)
{
    // Must come before the general route: the program's own chart is also a QChartView and would
    // otherwise be read series by series.
    if (auto *own = qobject_cast<platform::Chart *>(view))
        return own->dataText();
    QChart *chart = view->chart();
    QStringList lines;
    for (QAbstractSeries *series : chart->series()) {
        if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            // The empty first cell stands above the column of set labels. Categories Jan and Feb
            // with a set "Load" of 3 and 4 give the lines "", Jan, Feb and Load, 3, 4, parted by
            // tabs.
            QStringList head{QString()};
            // Only a category axis attached to this series adds captions; without one the head
            // line stays empty and the values still follow.
            for (QAbstractAxis *axis : chart->axes(Qt::Horizontal | Qt::Vertical, series))
                if (auto *categories = qobject_cast<QBarCategoryAxis *>(axis))
                    head += categories->categories();
            lines.append(head.join(QLatin1Char('\t')));
            for (QBarSet *set : bars->barSets()) {
                QStringList line{set->label()};
                for (int i = 0; i < set->count(); ++i)
                    line.append(QString::number(set->at(i)));
                lines.append(line.join(QLatin1Char('\t')));
            }
        } else if (auto *xy = qobject_cast<QXYSeries *>(series)) {
            // The name takes a line of its own, then each point gives x, a tab and y. A series
            // that is neither bars nor points adds nothing.
            lines.append(series->name());
            for (const QPointF &p : xy->points())
                lines.append(QString::number(p.x()) + QLatin1Char('\t') + QString::number(p.y()));
        }
    }
    // The closing line break is added even when no series gave a line, so this route never returns
    // an empty text.
    return lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

// The chart as it looks; the program's charts draw themselves even when never shown.
QImage chartPicture(QChartView *view)
{
    if (auto *own = qobject_cast<platform::Chart *>(view))
        return own->picture();
    return view->grab().toImage();
}

// The text of a file in the encoding it most likely has: UTF-8 when it is valid UTF-8, else Windows-1252.
QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode() converts only when its result is turned into a QString, as happens here, so
    // hasError() has to be asked after this line. Plain ASCII passes as UTF-8; a lone 0xE9 between
    // ASCII letters does not, and is read as Windows-1252.
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("windows-1252");
    // Qt may lack a converter of that name. Latin-1 accepts any byte and differs from Windows-1252
    // only in 0x80 to 0x9F.
    return ansi.isValid() ? ansi.decode(bytes) : QString::fromLatin1(bytes);
}

} // namespace

// Mode 2 copies the grid to the clipboard, any other mode asks for a file. A quote of -1 quotes
// every field. An empty title is replaced by the active window's caption; rawTitle matters only to
// the PDF route, which passes it on.
void Export_FlexGrid(platform::GridView *grid, int mode, int quote, const QString &title, int rawTitle)
{
    if (!grid)
        return;
    const QString docTitle = title.isEmpty() ? activeCaption() : title;
    const QString fileName = defaultFileName(docTitle, QStringLiteral("  "), false);
    const bool quoteAll = quote == -1;

    if (mode == 2) {
        platform::Hourglass hourglass;
        // The file name serves as the heading, followed by a blank line, the rows and the credit
        // line. Cells with commas stay unquoted here unless all are quoted, unlike in the text
        // files below.
        copyTextToClipboard(fileName + QLatin1String("\r\n\r\n") + gridText(grid, QLatin1Char('\t'), quoteAll, false) +
                            QLatin1String("\r\n") + creditFor(QLatin1Char('\t'), quoteAll, true));
        return;
    }

    QList<Entry> entries;
#ifdef VTX_HAVE_PRINT_JOB
    entries.append({1, "Adobe Acrobat PDF (*.pdf)"});
#endif
    entries.append({2, "Text (Tab delimited) (*.txt)"});
    entries.append({3, "CSV (Comma delimited) (*.csv)"});
    const int position = positionOf(entries, QStringLiteral("Options"), QStringLiteral("ExportFilterIndexFG"), 1);
    const auto choice = askForFile(true, QStringLiteral("Export Data"), filtersOf(entries), position, fileName,
                                   g_ExportPath, QStringLiteral("ExportPath"));
    if (!choice)
        return;
    // From here on the entry's number decides, not its position, because the PDF entry may be
    // missing. A position outside the list falls back to the first entry.
    const int number = entries.value(choice->filterIndex - 1, entries.first()).number;
    platform::Hourglass hourglass;
    bool ok = false;
    if (number == 1) {
#ifdef VTX_HAVE_PRINT_JOB
        // The kind of output and its path reach the print routine through these globals rather
        // than as arguments, so they must be set before Print_Object; the other kinds are cleared
        // so that only PDF is asked for.
        g_ExportPDF = -1;
        g_ExportPDFFile = choice->path;
        g_ExportHTML = g_ExportDOC = g_ExportRTF = 0;
        Print_Object(grid, docTitle, 0, 1, 1, -1, rawTitle);
        ok = Print_Succeeded();
#endif
    } else {
        const QChar separator = number == 2 ? QLatin1Char('\t') : QLatin1Char(',');
        // Fields are quoted where needed, and the date in the credit line is long for tabs and
        // short for commas, as the short form has no comma of its own.
        const QString text = gridText(grid, separator, quoteAll, true) + QLatin1String("\r\n") +
                             creditFor(separator, quoteAll, number == 2) + QLatin1String("\r\n");
        QString error;
        ok = writeFileReplacing(choice->path, text.toUtf8(), &error);
        if (!ok)
            exportFailed(QStringLiteral("Unable to export data to file"), choice->path, error);
    }
    // A failed export leaves the remembered kind and folder as they were.
    if (ok)
        remember(QStringLiteral("ExportFilterIndexFG"), number, g_ExportPath, choice->path);
}

// Mode 2 copies the picture to the clipboard, any other mode writes a file: the chart's data as
// text or its picture as a bitmap.
void Export_Graph(QChartView *chart, int mode)
{
    if (!chart || !chart->chart())
        return;
    if (mode == 2) {
        platform::Hourglass hourglass;
        const QImage image = chartPicture(chart);
        // Checked before the clipboard is touched, so its present contents survive a failed
        // drawing.
        if (image.isNull()) {
            platform::MessageBox::show(QStringLiteral("Unable to copy data to clipboard at this time.") + crLf2() +
                                           QStringLiteral("ERROR = The graph could not be drawn.") + crLf2() +
                                           QStringLiteral("Please check your system resources and try again."),
                                       platform::MessageBox::Exclamation);
            return;
        }
        QGuiApplication::clipboard()->setImage(image);
        return;
    }
    const QString fileName = defaultFileName(chart->chart()->title(), QStringLiteral(" "), false);
    // The numbers equal the positions here, so the dialog's filterIndex is compared and remembered
    // directly. An entry left out or moved would need the translation Export_FlexGrid does.
    const QList<Entry> entries = {{1, "Text (Tab delimited) (*.txt)"}, {2, "Windows Bitmap (*.bmp)"}};
    const int position = positionOf(entries, QStringLiteral("Options"), QStringLiteral("ExportFilterIndexGraph"), 2);
    const auto choice = askForFile(true, QStringLiteral("Export Graph"), filtersOf(entries), position, fileName,
                                   g_ExportPath, QStringLiteral("ExportPath"));
    if (!choice)
        return;
    platform::Hourglass hourglass;
    QByteArray bytes;
    if (choice->filterIndex == 1) {
        bytes = chartText(chart).toUtf8();
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The result of save() is not needed: a null picture writes nothing, and the empty array
        // is what the test below takes as failure.
        chartPicture(chart).save(&buffer, "BMP");
    }
    QString error;
    if (bytes.isEmpty())
        error = QStringLiteral("The graph could not be drawn.");
    // The emptiness test comes first so that an existing file is never replaced by an empty one;
    // the message then carries the drawing error set above.
    if (bytes.isEmpty() || !writeFileReplacing(choice->path, bytes, &error)) {
        exportFailed(QStringLiteral("Unable to export graph to file"), choice->path, error);
        return;
    }
    remember(QStringLiteral("ExportFilterIndexGraph"), choice->filterIndex, g_ExportPath, choice->path);
}

// Writes the box's document as plain text, rich text or a Word document. The last two share the
// same rich text, which for Word goes through the word processor before anything is written.
void Export_RTF(QTextEdit *box, const QString &dialogTitle, const QString &docTitle)
{
    if (!box)
        return;
    const QString fileName = defaultFileName(docTitle, QStringLiteral(" "), false);
    const QList<Entry> entries = {
        {1, "Microsoft Word (*.doc)"}, {2, "Rich Text Format (*.rtf)"}, {3, "Text Only (*.txt)"}};
    const int position = positionOf(entries, QStringLiteral("Options"), QStringLiteral("ExportFilterIndexRTF"), 2);
    const auto choice = askForFile(true, dialogTitle, filtersOf(entries), position, fileName, g_ExportPath,
                                   QStringLiteral("ExportPath"));
    if (!choice)
        return;
    platform::Hourglass hourglass;
    if (choice->filterIndex == 1 && !wordDocumentsWritable()) {
        refuseWordDocument();
        // Although nothing was written, the folder is kept and the kind becomes 2, so the next
        // dialog opens on Rich Text Format.
        remember(QStringLiteral("ExportFilterIndexRTF"), 2, g_ExportPath, choice->path);
        return;
    }
    QByteArray bytes;
    QString error;
    if (choice->filterIndex == 3) {
        // toPlainText() parts paragraphs with a single line feed; the file gets CR LF.
        bytes = box->document()->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8();
    } else {
        bytes = platform::rtf::writeRtf(*box->document());
    }
    // The Word kind is the rich text made a Word document by the word processor, before the file is touched;
    // a file that cannot be written is refused before the word processor is asked.
    if (choice->filterIndex == 1) {
        // Unlike the check inside writeFileReplacing, this one also tests the folder, so an
        // unwritable folder is reported before the conversion starts.
        if (!mayWriteTo(choice->path, &error)) {
            exportFailed(QStringLiteral("Unable to export to the file:"), choice->path, error, true);
            return;
        }
        bool cancelled = false;
        std::optional<QByteArray> word = platform::os::wordDocumentFromRtf(bytes, &error, &cancelled);
        // Has to be asked before the missing result is: a cancelled conversion ends quietly
        // instead of showing a failure message.
        if (cancelled)
            return;
        if (!word) {
            exportFailed(QStringLiteral("Unable to export to the file:"), choice->path, error, true);
            return;
        }
        bytes = std::move(*word);
    }
    if (!writeFileReplacing(choice->path, bytes, &error)) {
        exportFailed(QStringLiteral("Unable to export to the file:"), choice->path, error, true);
        return;
    }
    remember(QStringLiteral("ExportFilterIndexRTF"), choice->filterIndex, g_ExportPath, choice->path);
}

// Replaces the contents of the box with a file. A confirm of -1 asks first, with `warning` as the
// reason; the box is untouched until the file has been read, checked and, where asked for,
// confirmed.
void Import_RTF(QTextEdit *box, const QString &dialogTitle, int confirm, const QString &warning)
{
    if (!box)
        return;
    // The numbers differ from those of Export_RTF, where plain text is 3; a setting of its own
    // keeps the two apart.
    const QList<Entry> entries = {{1, "Text Only (*.txt)"}, {2, "Rich Text Format (*.rtf)"}};
    const int position = positionOf(entries, QStringLiteral("Options"), QStringLiteral("ImportFilterIndexRTF"), 2);
    const auto choice = askForFile(false, dialogTitle, filtersOf(entries), position, QString(), g_ImportPath,
                                   QStringLiteral("ImportPath"));
    if (!choice)
        return;
    platform::Hourglass hourglass;
    auto failed = [&](const QString &error) {
        exportFailed(QStringLiteral("Unable to import file"), choice->path, error);
    };
    // The file is read and checked before the user is asked to give up the notes for it.
    QString error;
    // The size limit of the rich text reader holds for plain text files too.
    const std::optional<QByteArray> read = platform::os::readWhole(choice->path, platform::rtf::kMaxInputSize, &error);
    if (!read)
        return failed(error);
    const QByteArray &bytes = *read;
    // Only the rich text entry checks the contents. Under Text Only, a rich text file is taken as
    // it stands, with its control words as text.
    if (choice->filterIndex != 1 && !platform::rtf::isRtf(bytes))
        return failed(QStringLiteral("The file is not in Rich Text Format."));
    if (confirm == -1) {
        const auto answer = platform::MessageBox::show(
            QLatin1String("WARNING:  ") + warning + QLatin1Char('.') + crLf2() +
                QLatin1String("Are you sure you wish to continue?"),
            platform::MessageBox::Question, platform::MessageBox::YesNo, QStringLiteral("Confirm Replacement"), 2);
        // Anything but Yes, closing the box included, leaves the notes and the remembered choice
        // alone.
        if (answer != platform::MessageBox::Yes)
            return;
    }
    int broken = 0; // paragraphs broken for their length, as in a paste
    // Only readRtf can clear this; a plain text import leaves it true.
    bool whole = true;
    if (choice->filterIndex == 1) {
        QString text = decodeText(bytes);
        // Shortens the paragraphs in `text` itself, so it must run before the box receives the
        // text.
        broken = platform::rtf::breakLongParagraphs(text);
        box->setPlainText(text);
    } else {
        // Into the box's own document, so that the box reports the change as after typing.
        platform::rtf::readRtf(bytes, box->document(), &whole, &broken);
        box->document()->setModified(true);
    }
    // Remembered even when only part of the file could be read, since the box has been filled by
    // then. The two messages below are independent, and one import can show both.
    remember(QStringLiteral("ImportFilterIndexRTF"), choice->filterIndex, g_ImportPath, choice->path);
    if (!whole)
        platform::MessageBox::show(QStringLiteral("Only part of the file could be imported:") + crLf2() + choice->path +
                                       crLf2() +
                                       QStringLiteral("The file is damaged or cut short: the rest of it could not "
                                                      "be read."),
                                   platform::MessageBox::Exclamation);
    if (broken > 0)
        platform::MessageBox::show(platform::rtf::brokenParagraphsText(), platform::MessageBox::Information);
}

} // namespace vtx::output
