// A graph as the graph windows draw one: a bar per team of a conference from the standings query, in the
// team's colour. Its exported data reads back as the query's rows, its bitmap shows the bars, a copy puts
// the picture on the clipboard, and the print job prints it.
#include "frames/ChartPane.h"

#include "core/globals.h"
#include "output/ChartPrint.h"
#include "output/PrintJob.h"
#include "platform/db/QueryDef.h"
#include "platform/db/Recordset.h"
#include "platform/os/Process.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Colors.h"
#include "platform/ui/FileDialogs.h"
#include "support/OpenDatafiles.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vtx;
using platform::Chart;

namespace {

// Draws a bar chart from a query and checks what the chart toolbar's export, copy and print make
// of it. SetUp keeps the query's rows and fills the chart from them by index, so point i and
// rows[i] are the same team and the tests can compare output with the rows instead of fixed
// figures. A test queues the file dialog's answer or sets the PDF globals before it calls
// chartToolbarAction, then reads the result back from the temporary folder or the clipboard.
struct Row {
    QString team;
    double wins;
    QColor colour;
};

class ChartExportTest : public test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp leaves only that function, so this check is needed to
        // stop before the query runs on a datafile that did not open.
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        core::g_ExportPath = m_out.path();
        platform::db::QueryDef q = core::g_WeeklyDatafile.queryDef(QStringLiteral("GET_RECORDS"));
        q.setParameter(QStringLiteral("IDBottom"), 10);
        q.setParameter(QStringLiteral("IDTop"), 19);
        // The recordset is read forward in one pass, so the rows are copied out for the chart and
        // for the later comparisons.
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            rows.push_back({rs.value(QStringLiteral("Varsitex Full Name")).toString(),
                            rs.value(QStringLiteral("OW")).toDouble(),
                            platform::colorFromValue(rs.value(QStringLiteral("Color 2")).toInt())});
        // Too few rows would let the comparison loops pass while checking little or nothing, and
        // the search for the tallest bar needs at least one row.
        ASSERT_GT(rows.size(), 3u);

        chart.resize(640, 360);
        chart.setTitle(QStringLiteral("ACC Overall Wins as of December 2, 2007"));
        output::Set_Chart_Colors(&chart);
        chart.setPointCount(static_cast<int>(rows.size()));
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            chart.setValue(0, i, rows[i].wins);
            chart.setLabel(i, rows[i].team);
            chart.setPointColor(0, i, rows[i].colour);
        }
        chart.refresh();
    }

    QString path(const char *name) const { return m_out.filePath(QLatin1String(name)); }
    // Must be called before the action that asks for a file. In these tests filter 1 gives
    // tab-separated data and filter 2 a bitmap.
    void answer(const QString &file, int filterIndex)
    {
        platform::setNextFileDialogAnswers({platform::FileDialogAnswer{file, filterIndex}});
    }

    QTemporaryDir m_out;
    std::vector<Row> rows;
    Chart chart;
};

// Looks for one pixel of exactly this colour, alpha included, and stops at the first; blended edge
// pixels do not count.
bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

TEST_F(ChartExportTest, ExportedDataReadsBackAsTheQueryRows)
{
    answer(path("wins.txt"), 1);
    ASSERT_TRUE(frames::chartToolbarAction(&chart, QStringLiteral("export"), chart.title()));
    QFile file(path("wins.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the empty piece after a final line break, which would otherwise
    // upset the line count.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), static_cast<int>(rows.size()) + 1);
    EXPECT_EQ(lines[0], QStringLiteral("\t") + chart.title());
    for (size_t i = 0; i < rows.size(); ++i) {
        const QStringList cells = lines[int(i) + 1].split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), 2);
        EXPECT_EQ(cells[0], rows[i].team);
        EXPECT_DOUBLE_EQ(cells[1].toDouble(), rows[i].wins);
    }
}

TEST_F(ChartExportTest, BitmapAndCopyShowTheBarsInTheirTeamColours)
{
    answer(path("wins.bmp"), 2);
    frames::chartToolbarAction(&chart, QStringLiteral("export"), chart.title());
    const QImage bitmap(path("wins.bmp"), "BMP");
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.size(), chart.size());
    // The tallest bar is surely wide enough to find.
    const auto top = std::max_element(rows.begin(), rows.end(), [](auto &a, auto &b) { return a.wins < b.wins; });
    EXPECT_TRUE(hasColour(bitmap, top->colour));

    // Emptied first, so that an image found afterwards can only come from the copy.
    QGuiApplication::clipboard()->clear();
    frames::chartToolbarAction(&chart, QStringLiteral("copy"), chart.title());
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // RGB32 has no transparency, so the pixels compare as opaque, like the team's colour.
    EXPECT_TRUE(hasColour(copied.convertToFormat(QImage::Format_RGB32), top->colour));
}

TEST_F(ChartExportTest, PrintJobPrintsTheChartToPdf)
{
    // Both globals must be set before the print action, which then writes to this file.
    output::g_ExportPDF = -1;
    output::g_ExportPDFFile = path("wins.pdf");
    frames::chartToolbarAction(&chart, QStringLiteral("print"), chart.title());
    ASSERT_TRUE(output::Print_Succeeded());
    const auto info = platform::os::runForOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path("wins.pdf")});
    ASSERT_TRUE(info);
    // The heading lines and one picture: the chart.
    EXPECT_GE(info->count(QRegularExpression(QStringLiteral("\\n\\s+1\\s+\\d+\\s+image"))), 1) << info->toStdString();
}
