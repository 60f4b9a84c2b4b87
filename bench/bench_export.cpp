// A list of 100,000 rows of eight columns exported to CSV and to an Excel workbook by the routines the
// Save dialog leads to, against the bare writes of the same file (fwrite of the same bytes; libxlsxwriter
// alone), each replacing its target the same way; and the RTF reader on a 1 MB document against
// QTextDocument::setHtml of the same content. Prints each time and the ratios (target: 1.5 at most for the
// exports).
#include "bench/BenchList.h"
#include "bench/BestOf.h"
#include "output/Export.h"
#include "output/ExportCommon.h"
#include "output/XlsxFormats.h"
#include "platform/registry/Registry.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vtx;

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 8;

std::string cellText(int row, int column)
{
    switch (column) {
    case 0:
        return "Team " + std::to_string(row);
    case 6:
        return "at Opponent " + std::to_string(row % 500);
    case 7:
        return "Coach, " + std::to_string(row % 300);
    default:
        return std::to_string((row * (column + 7)) % 1000);
    }
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::quietSettings(dir);

    std::vector<std::vector<std::string>> cells(kRows, std::vector<std::string>(kCols));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            cells[r][c] = cellText(r, c);

    platform::ListView list;
    bench::fillList(
        list, kRows, kCols, [&](int r, int c) { return QString::fromStdString(cells[r][c]); },
        [](int c) { return c >= 1 && c <= 5 ? platform::ColumnAlignment::Right : platform::ColumnAlignment::Left; });

    // The Save dialog is the user's time, not the export's: the timed parts are the writing routines the
    // dialog leads to. The whole path through the dialog is timed once more for reference.
    QString target;
    platform::setModalHandler([&](QDialog *d) {
        if (auto *f = qobject_cast<QFileDialog *>(d)) {
            for (const QString &filter : f->nameFilters())
                if (filter.endsWith(QLatin1String("(*.") + QFileInfo(target).suffix() + QLatin1Char(')')))
                    f->selectNameFilter(filter);
            f->selectFile(target);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });

    // CSV: the rows and the credit line below them, UTF-8, replacing the target atomically.
    target = dir.filePath(QStringLiteral("ours.csv"));
    const double csv = bench::bestOf(11, [&] { output::Export_ListView_Text(&list, target, QLatin1Char(','), 0); });
    const double csvDialog =
        bench::bestOf(3, [&] { output::Export_ListView(&list, 1, 0, QStringLiteral("Teams"), 0); });

    // The bare side writes the same bytes the same safe way: a temporary file beside the target, flushed
    // to the disk, renamed over the target. Without the sync and the rename it is timed for reference.
    std::string credit = output::exportcommon::creditLine(false, true).toStdString();
    if (credit.find(',') != std::string::npos)
        credit = '"' + credit + '"';
    const std::string bareCsvPath = dir.filePath(QStringLiteral("bare.csv")).toStdString();
    auto bareCsvWrite = [&](bool replaceSafely) {
        std::string temporary = bareCsvPath + ".XXXXXX";
        const int fd = replaceSafely ? mkstemp(temporary.data()) : -1;
        FILE *f = replaceSafely ? fdopen(fd, "wb") : std::fopen(bareCsvPath.c_str(), "wb");
        std::string line;
        for (int c = 0; c < kCols; ++c)
            line += (c > 0 ? ",Column " : "Column ") + std::to_string(c + 1);
        std::fwrite(line.data(), 1, line.size(), f);
        for (const auto &row : cells) {
            line = "\r\n";
            for (int c = 0; c < kCols; ++c) {
                if (c > 0)
                    line += ',';
                const bool quote = row[c].find(',') != std::string::npos;
                if (quote)
                    line += '"';
                line += row[c];
                if (quote)
                    line += '"';
            }
            std::fwrite(line.data(), 1, line.size(), f);
        }
        line = "\r\n" + credit + "\r\n";
        std::fwrite(line.data(), 1, line.size(), f);
        if (replaceSafely) {
            std::fflush(f);
            fsync(fileno(f));
        }
        std::fclose(f);
        if (replaceSafely)
            std::rename(temporary.c_str(), bareCsvPath.c_str());
    };
    const double bareCsv = bench::bestOf(11, [&] { bareCsvWrite(true); });
    const double bareCsvPlain = bench::bestOf(11, [&] { bareCsvWrite(false); });
    const bool sameCsv = readAll(target) == readAll(QString::fromStdString(bareCsvPath));

    // XLSX: the same cells, formats, credit row, widths and print area; the bare side also writes beside
    // the target and renames.
    target = dir.filePath(QStringLiteral("ours.xlsx"));
    const double xlsx = bench::bestOf(3, [&] { output::Export_ListView_Table(&list, target); });
    const std::string bareXlsxPath = dir.filePath(QStringLiteral("bare.xlsx")).toStdString();
    const std::string workbookCredit = output::exportcommon::creditLine(true, false).toStdString();
    const double bareXlsx = bench::bestOf(3, [&] {
        const std::string temporary = bareXlsxPath + ".new.xlsx";
        lxw_workbook *wb = workbook_new(temporary.c_str());
        lxw_worksheet *ws = workbook_add_worksheet(wb, "Sheet1");
        const output::ListSheetFormats formats = output::addListSheetFormats(wb);
        std::vector<size_t> widths(kCols);
        for (int c = 0; c < kCols; ++c) {
            const std::string name = "Column " + std::to_string(c + 1);
            worksheet_write_string(ws, 0, c, name.c_str(), c >= 1 && c <= 5 ? formats.headRight : formats.headLeft);
            widths[c] = name.size();
        }
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                if (c >= 1 && c <= 5)
                    worksheet_write_number(ws, r + 1, c, std::stod(cells[r][c]), nullptr);
                else
                    worksheet_write_string(ws, r + 1, c, cells[r][c].c_str(), nullptr);
                widths[c] = std::max(widths[c], cells[r][c].size());
            }
        for (int c = 0; c < kCols; ++c)
            worksheet_write_blank(ws, kRows + 1, c, formats.topBorder);
        worksheet_write_string(ws, kRows + 1, 0, workbookCredit.c_str(), formats.credit);
        for (int c = 0; c < kCols; ++c)
            worksheet_set_column(ws, c, c, double(std::min<size_t>(widths[c], 80) + 2), nullptr);
        worksheet_print_area(ws, 0, 0, kRows + 1, kCols - 1);
        worksheet_center_horizontally(ws);
        workbook_close(wb);
        std::rename(temporary.c_str(), bareXlsxPath.c_str());
    });

    // RTF: a 1 MB document of formatted paragraphs.
    QTextDocument source;
    {
        QTextCursor cursor(&source);
        QTextCharFormat plain, bold, colour;
        bold.setFontWeight(QFont::Bold);
        colour.setForeground(QColor(0, 0, 128));
        colour.setFontFamilies({QStringLiteral("Courier New")});
        for (int i = 0; source.characterCount() < 700000; ++i) {
            cursor.insertText(QStringLiteral("Week %1: ").arg(i), bold);
            cursor.insertText(QStringLiteral("Ohio State beat Michigan 24-14 at M\u00fcnster Field; "), plain);
            cursor.insertText(QStringLiteral("attendance 105,708. "), colour);
            cursor.insertBlock();
        }
    }
    const QByteArray rtf = platform::rtf::writeRtf(source);
    const QString html = source.toHtml();
    QTextDocument read;
    const double rtfRead = bench::bestOf(3, [&] { platform::rtf::readRtf(rtf, &read); });
    const double htmlRead = bench::bestOf(3, [&] { read.setHtml(html); });

    std::printf("CSV of %d rows x %d columns: %.0f ms; the same bytes by fwrite to a temporary file, fsync, "
                "rename %.0f ms: ratio %.2f (target <= 1.5)%s\n",
                kRows, kCols, csv, bareCsv, csv / bareCsv, sameCsv ? "" : "  [THE BYTES DIFFER]");
    std::printf("  for reference: fwrite straight to the file, no sync, no rename %.0f ms; the whole path through "
                "the Save dialog %.0f ms\n",
                bareCsvPlain, csvDialog);
    std::printf("XLSX of %d rows x %d columns: %.0f ms, libxlsxwriter alone with the same cells, formats and rename "
                "%.0f ms: ratio %.2f (target <= 1.5)\n",
                kRows, kCols, xlsx, bareXlsx, xlsx / bareXlsx);
    std::printf("RTF read of %.1f MB: %.0f ms, QTextDocument::setHtml %.0f ms, ratio %.2f\n", rtf.size() / 1048576.0,
                rtfRead, htmlRead, rtfRead / htmlRead);
    return 0;
}
