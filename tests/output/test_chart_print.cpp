// Graphs printed to a PDF file read back with pdfinfo, and given the desktop's colours.
#include "core/globals.h"
#include "output/ChartPrint.h"
#include "output/FolderDialog.h"
#include "platform/os/Process.h"
#include "platform/ui/Chart.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QValueAxis>
#include <gtest/gtest.h>

using namespace vtx::output;
using vtx::platform::MessageBox;

namespace {

// A bar graph as the graph windows show one.
struct BarGraph {
    // Builds the graph from the inside out, handing over ownership at each step: the set goes to
    // the series, the series and axes to the chart, and the chart to the view. Destroying the view
    // therefore frees everything.
    BarGraph()
    {
        auto *set = new QBarSet(QStringLiteral("Attendance"));
        *set << 101000 << 98000 << 107000;
        auto *series = new QBarSeries;
        series->append(set);
        chart = new QChart;
        chart->addSeries(series);
        auto *x = new QBarCategoryAxis;
        x->append({QStringLiteral("2005"), QStringLiteral("2006"), QStringLiteral("2007")});
        auto *y = new QValueAxis;
        // Qt Charts wants both the series and the axis in the chart before they are attached to
        // each other, so the attaching comes last.
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
        view.setChart(chart);
        // The view is never shown, so it needs a size given by hand.
        view.resize(400, 300);
        bars = set;
    }
    QChartView view;
    QChart *chart = nullptr;
    // Borrowed, like chart: the view owns both, and they are valid only as long as it is.
    QBarSet *bars = nullptr;
};

// Returns the page count that pdfinfo reports, so a line "Pages: 3" gives 3. It returns -1 when
// there is no output or no such line, which can never equal an expected count of 1 or more.
int pdfPages(const QString &path)
{
    const auto info = vtx::platform::os::runForOutput(QStringLiteral("pdfinfo"), {path});
    if (!info)
        return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(*info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST(ChartPrint, EachCopyThePrinterCannotMakeIsAPage)
{
    if (vtx::platform::os::findProgram(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    QTemporaryDir dir;
    BarGraph graph;
    for (int copies : {1, 3}) {
        // A fresh printer for each count, so that no state or file name carries over between
        // rounds.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString file = dir.filePath(QStringLiteral("graph%1.pdf").arg(copies));
        printer.setOutputFileName(file);
        printer.setCopyCount(copies);
        QString error;
        ASSERT_TRUE(printChart(&graph.view, printer, &error)) << error.toStdString();
        // A printer that makes copies itself gets the graph once, so the file has 1 page.
        // Otherwise printChart must repeat the graph, and 3 copies give 3 pages.
        const int expected = printer.supportsMultipleCopies() ? 1 : copies;
        EXPECT_EQ(pdfPages(file), expected) << copies << " copies";
    }
}

TEST(ChartPrint, NoGraphIsAFailureWithAReason)
{
    QPrinter printer;
    QString error;
    EXPECT_FALSE(printChart(nullptr, printer, &error));
    // The caller shows this text to explain the failure, so false with no reason would not be
    // enough.
    EXPECT_FALSE(error.isEmpty());
}

TEST(ChartPrint, CancelledPrinterDialogIsSilent)
{
    MessageBox::setUnattended(true);
    MessageBox::clearShownMessages();
    BarGraph graph;
    // The printer dialog is dismissed as soon as it opens, which counts as Cancel; the empty box
    // log then shows that cancelling is not reported as an error.
    vtx::platform::closeModalsAtOnce();
    Print_Chart(&graph.view);
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST(ChartColours, GraphTakesTheDesktopColours)
{
    BarGraph graph;
    graph.chart->setTheme(QChart::ChartThemeDark); // anything but the desktop's colours
    Set_Chart_Colors(graph.chart);
    const QPalette p = QApplication::palette();
    EXPECT_EQ(graph.chart->backgroundBrush().color(), p.color(QPalette::Base));
    EXPECT_EQ(graph.chart->plotAreaBackgroundBrush().color(), p.color(QPalette::Base));
    EXPECT_EQ(graph.bars->color(), p.color(QPalette::Highlight));
    // Covers both the category axis and the value axis.
    for (QAbstractAxis *axis : graph.chart->axes()) {
        EXPECT_EQ(axis->linePenColor(), p.color(QPalette::Button));
        EXPECT_EQ(axis->gridLineColor(), p.color(QPalette::Button));
        EXPECT_EQ(axis->labelsColor(), p.color(QPalette::WindowText));
    }
    EXPECT_EQ(graph.chart->legend()->labelColor(), p.color(QPalette::WindowText));
    EXPECT_EQ(graph.chart->legend()->brush().color(), p.color(QPalette::Base));
}

TEST(ChartColours, ProgramChartIsDrawnInTheDesktopColoursWhetherFilledBeforeOrAfter)
{
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    // Both orders are tried because the bars may not exist yet when the colours are set. In that
    // case the colours have to be remembered and applied once values arrive.
    for (const bool filledFirst : {false, true}) {
        SCOPED_TRACE(filledFirst);
        vtx::platform::Chart chart;
        const auto fill = [&] {
            chart.setPointCount(3);
            // Puts 1000, 2000 and 3000 in the first series.
            for (int i = 0; i < 3; ++i)
                chart.setValue(0, i, 1000.0 * (i + 1));
        };
        if (filledFirst) {
            fill();
            chart.refresh();
        }
        Set_Chart_Colors(&chart);
        if (!filledFirst) {
            fill();
            chart.refresh();
        }
        EXPECT_EQ(chart.chart()->backgroundBrush().color(), QApplication::palette().color(QPalette::Base));
        ASSERT_EQ(chart.chart()->series().size(), 1);
        // The base class is asked for, so the test does not depend on which kind of bar series the
        // chart uses.
        auto *bars = qobject_cast<QAbstractBarSeries *>(chart.chart()->series().first());
        ASSERT_TRUE(bars);
        ASSERT_FALSE(bars->barSets().isEmpty());
        EXPECT_EQ(bars->barSets().first()->color(), highlight);
        // Three values show that the coloured set is the filled one and not an empty leftover.
        EXPECT_EQ(bars->barSets().first()->count(), 3);
    }
}

TEST(FolderDialog, CancelGivesEmptyAndAChoiceGivesTheFolder)
{
    vtx::platform::closeModalsAtOnce();
    EXPECT_EQ(Browse_For_Folder(nullptr, QStringLiteral("Select Export Folder")), QString());

    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("My Stats"));
    QString title;
    // Plays the user inside the dialog: it picks the folder and returns Accepted without showing
    // anything.
    vtx::platform::setModalHandler([&](QDialog *d) {
        auto *dialog = qobject_cast<QFileDialog *>(d);
        title = dialog->windowTitle();
        // The directory is set first, because the bare name selected next is looked up in it. That
        // folder was created above, since a folder dialog expects one that exists.
        dialog->setDirectory(dir.path());
        dialog->selectFile(QStringLiteral("My Stats"));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(Browse_For_Folder(nullptr, QStringLiteral("Select Export Folder")),
              dir.filePath(QStringLiteral("My Stats")));
    EXPECT_EQ(title, QStringLiteral("Select Export Folder"));
    // The handler above holds references to title and dir, which end with this test.
    vtx::platform::closeModalsAtOnce(); // as the test main leaves it
}

} // namespace
