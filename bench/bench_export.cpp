// A list of 100,000 rows of eight columns exported through the Save dialog to CSV and to an Excel
// workbook, against the bare writes of the same cells (fwrite of the same text; libxlsxwriter alone), and
// the RTF reader on a 1 MB document against QTextDocument::setHtml of the same content. Prints each time
// and the ratios (target: 1.5 at most for the exports).
#include "bench/BenchList.h"
#include "bench/BestOf.h"
#include "output/Export.h"
#include "output/ExportWriters.h"
#include "platform/registry/Registry.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <xlsxwriter.h>

#include <cstdio>
#include <string>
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

    // CSV
    target = dir.filePath(QStringLiteral("ours.csv"));
    const double csv = bench::bestOf(3, [&] { output::Export_ListView(&list, 1, 0, QStringLiteral("Teams"), 0); });
    // The same without the dialog, the settings and the credit line: the list read and written.
    const double csvWrite = bench::bestOf(3, [&] {
        QString error;
        output::writeFileReplacing(
            target, output::listDelimitedText(&list, QLatin1Char(','), output::Quoting::WhenNeeded).toUtf8(), &error);
    });
    const std::string bareCsvPath = dir.filePath(QStringLiteral("bare.csv")).toStdString();
    const double bareCsv = bench::bestOf(3, [&] {
        FILE *f = std::fopen(bareCsvPath.c_str(), "wb");
        std::string line;
        for (const auto &row : cells) {
            line.clear();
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
            line += "\r\n";
            std::fwrite(line.data(), 1, line.size(), f);
        }
        std::fclose(f);
    });

    // XLSX
    target = dir.filePath(QStringLiteral("ours.xlsx"));
    const double xlsx = bench::bestOf(2, [&] { output::Export_ListView(&list, 1, 0, QStringLiteral("Teams"), 0); });
    const std::string bareXlsxPath = dir.filePath(QStringLiteral("bare.xlsx")).toStdString();
    const double bareXlsx = bench::bestOf(2, [&] {
        lxw_workbook *wb = workbook_new(bareXlsxPath.c_str());
        lxw_worksheet *ws = workbook_add_worksheet(wb, "Sheet1");
        for (int c = 0; c < kCols; ++c)
            worksheet_write_string(ws, 0, c, ("Column " + std::to_string(c + 1)).c_str(), nullptr);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                if (c >= 1 && c <= 5)
                    worksheet_write_number(ws, r + 1, c, std::stod(cells[r][c]), nullptr);
                else
                    worksheet_write_string(ws, r + 1, c, cells[r][c].c_str(), nullptr);
            }
        workbook_close(wb);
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

    std::printf("CSV of %d rows x %d columns: %.0f ms through the Save dialog, %.0f ms the writing alone, fwrite %.0f "
                "ms, ratios %.2f and %.2f\n",
                kRows, kCols, csv, csvWrite, bareCsv, csv / bareCsv, csvWrite / bareCsv);
    std::printf("XLSX of %d rows x %d columns: %.0f ms, libxlsxwriter alone %.0f ms, ratio %.2f\n", kRows, kCols, xlsx,
                bareXlsx, xlsx / bareXlsx);
    std::printf("RTF read of %.1f MB: %.0f ms, QTextDocument::setHtml %.0f ms, ratio %.2f\n", rtf.size() / 1048576.0,
                rtfRead, htmlRead, rtfRead / htmlRead);
    return 0;
}
