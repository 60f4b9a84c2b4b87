// A list of 10,000 rows of eight columns previewed and saved as PDF through the print job, against Qt's
// own QTextDocument::print of the same table (already built) onto the same devices. Prints each time,
// the ratios (target: 1.5 at most) and the pages made a second.
#include "bench/BenchList.h"
#include "bench/BestOf.h"
#include "output/PrintJob.h"
#include "output/frmPrint.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cstdio>

using namespace vtx;

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 8;

// Both sides take their cell texts from here, so the list and Qt's table hold the same content.
// Row 501 gives "Team 501" in column 0, "at Opponent 1" in column 6 (501 % 500) and "8" in column
// 1 (501 * 8 = 4008, % 1000).
QString cellText(int row, int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("Team %1").arg(row);
    case 6:
        return QStringLiteral("at Opponent %1").arg(row % 500);
    default:
        return QString::number((row * (column + 7)) % 1000);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Has to run before QApplication is constructed, because the platform plugin is chosen there.
    bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::quietSettings(dir);

    platform::ListView list;
    bench::fillList(list, kRows, kCols, cellText, [](int) { return platform::ColumnAlignment::Left; });

    // Qt's own: the same table in a rich-text document, printed page by page.
    QTextDocument doc;
    // The document is filled here once, outside the timed calls, so Qt's times cover its printing
    // but not the building of the table.
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 8));
    {
        QTextCursor cursor(&doc);
        cursor.insertText(QStringLiteral("Teams"));
        QTextTableFormat format;
        // Qt repeats the header row at the top of every page the table runs onto.
        format.setHeaderRowCount(1);
        format.setCellPadding(2);
        format.setBorder(0.5);
        // One row more than the data: row 0 holds the captions, so data row r goes into table row
        // r + 1.
        QTextTable *table = cursor.insertTable(kRows + 1, kCols, format);
        for (int c = 0; c < kCols; ++c)
            table->cellAt(0, c).firstCursorPosition().insertText(QStringLiteral("Column %1").arg(c + 1));
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                table->cellAt(r + 1, c).firstCursorPosition().insertText(cellText(r, c));
    }

    const QString ourPdf = dir.filePath(QStringLiteral("ours.pdf")), qtPdf = dir.filePath(QStringLiteral("qt.pdf"));
    // The export globals are set inside the timed call, so each run starts from the same values
    // whatever the run before left in them.
    const double pdf = bench::bestOf(3, [&] {
        output::g_ExportPDF = -1;
        output::g_ExportPDFFile = ourPdf;
        output::Print_Object(&list, QStringLiteral("Teams"), 0, 1, 1, -1, -1);
    });
    // Asked before Qt's side is timed: a failed export ends the program with 1 instead of printing
    // a ratio for a file that was not made.
    if (!output::Print_Succeeded()) {
        std::fprintf(stderr, "the PDF was not written\n");
        return 1;
    }
    const double qtPdfTime = bench::bestOf(1, [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(qtPdf);
        doc.print(&printer);
    });

    // The preview: the document built and every page drawn for the preview's printer.
    int pages = 0;
    // Takes the place of a user at the modal preview: it reads the page count while the window
    // still exists and answers Rejected. It must be installed before the preview runs below; pages
    // stays 0 if no frmPrint comes through.
    platform::setModalHandler([&](QDialog *d) {
        if (auto *window = qobject_cast<output::frmPrint *>(d))
            pages = window->vspMain->pageCount();
        return int(QDialog::Rejected);
    });
    const double preview =
        bench::bestOf(3, [&] { output::Print_Object(&list, QStringLiteral("Teams"), -1, 1, 1, 0, -1); });
    // updatePreview() emits paintRequested, and the connected lambda prints the document into the
    // preview's printer, so the connection has to be made first. Making the printer and the widget
    // is part of the time.
    const double qtPreview = bench::bestOf(1, [&] {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewWidget widget(&printer);
        QObject::connect(&widget, &QPrintPreviewWidget::paintRequested, [&](QPrinter *p) { doc.print(p); });
        widget.updatePreview();
    });

    std::printf("PDF of %d rows: %.0f ms, QTextDocument::print %.0f ms, ratio %.2f\n", kRows, pdf, qtPdfTime,
                pdf / qtPdfTime);
    std::printf("preview of %d rows (%d pages): %.0f ms, QTextDocument::print %.0f ms, ratio %.2f\n", kRows, pages,
                preview, qtPreview, preview / qtPreview);
    // The page count comes from the preview and serves for both rates. The times are in
    // milliseconds, hence the 1000: 200 pages in 500 ms are 400 pages a second.
    std::printf("pages a second: %.0f as PDF, %.0f in the preview\n", pages * 1000.0 / pdf, pages * 1000.0 / preview);
    return 0;
}
