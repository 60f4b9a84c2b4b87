// The chart: bars, lines and a pie from the same table of values, each point in its own colour; the axis
// rules; the data as text; a double-click on a point names it and a click beside the points names none.
#include "platform/ui/Chart.h"

#include <QCategoryAxis>
#include <QSignalSpy>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using vtx::platform::Chart;
using vtx::platform::ChartType;

namespace {

const QColor kRed(255, 0, 0), kGreen(0, 160, 0), kBlue(0, 0, 255);

void fillThree(Chart &chart)
{
    chart.setPointCount(3);
    const double values[] = {24, 17.5, 31};
    const char *labels[] = {"2005", "2006", "2007"};
    for (int i = 0; i < 3; ++i) {
        chart.setValue(0, i, values[i]);
        chart.setLabel(i, QString::fromLatin1(labels[i]));
    }
    chart.setSeriesColor(0, kBlue);
    chart.setPointColor(0, 1, kRed);
    chart.setPointColor(0, 2, kGreen);
}

bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Where a point's mark is on the view's viewport.
QPoint pointOnView(Chart &chart, double point, double value)
{
    const QPointF inChart = chart.chart()->mapToPosition(QPointF(point, value), chart.chart()->series().first());
    return chart.mapFromScene(chart.chart()->mapToScene(inChart));
}

} // namespace

TEST(Chart, EveryTypeDrawsEachPointInItsOwnColour)
{
    for (ChartType type : {ChartType::Bar, ChartType::Line, ChartType::Pie}) {
        Chart chart;
        chart.resize(500, 300);
        chart.setType(type);
        fillThree(chart);
        if (type == ChartType::Line)
            chart.setPointColor(0, 0, QColor(200, 0, 200));
        chart.refresh();
        const QImage picture = chart.picture();
        ASSERT_EQ(picture.size(), QSize(500, 300));
        // Lines draw their points small; the pie and the bars fill areas of each colour.
        for (const QColor &c : {kRed, kGreen})
            EXPECT_TRUE(hasColour(picture, c)) << int(type) << ' ' << c.name().toStdString();
        if (type != ChartType::Line) {
            EXPECT_TRUE(hasColour(picture, type == ChartType::Pie ? chart.pointColor(0, 0) : kBlue)) << int(type);
        }
    }
}

TEST(Chart, DataTextHasOneRowPerPointAndHiddenValuesEmpty)
{
    Chart chart;
    chart.setTitle(QStringLiteral("Attendance"));
    fillThree(chart);
    chart.setValue(0, 1, Chart::HiddenValue);
    EXPECT_EQ(chart.dataText(), QStringLiteral("\tAttendance\r\n2005\t24\r\n2006\t\r\n2007\t31\r\n"));
    chart.setSeriesCount(2);
    chart.setSeriesName(0, QStringLiteral("Points"));
    chart.setSeriesName(1, QStringLiteral("Yards"));
    chart.setValue(1, 0, 101000.5);
    EXPECT_EQ(chart.dataText(), QStringLiteral("\tPoints\tYards\r\n2005\t24\t101000.5\r\n2006\t\t\r\n2007\t31\t\r\n"));
}

TEST(Chart, AxisRulesAreKept)
{
    Chart chart;
    chart.setPointCount(72);
    for (int i = 0; i < 72; ++i) {
        chart.setValue(0, i, 0.5);
        chart.setLabel(i, QString::number(1936 + i));
    }
    // Labels from the first year divisible by 5, every fifth; a fixed range with a step.
    chart.setLabelStart(4);
    chart.setLabelStep(5);
    chart.setValueRange(0, 1);
    chart.setValueStep(0.2);
    chart.setValueDecimals(1);
    chart.setValueGrid(false);
    chart.addConstantLine(0.5, Qt::gray, 2);
    chart.refresh();
    auto *x = qobject_cast<QCategoryAxis *>(chart.chart()->axes(Qt::Horizontal).value(0));
    auto *y = qobject_cast<QValueAxis *>(chart.chart()->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->categoriesLabels().value(0), QStringLiteral("1940"));
    EXPECT_EQ(x->categoriesLabels().value(1), QStringLiteral("1945"));
    EXPECT_EQ(x->count(), 14); // 1940 .. 2005
    EXPECT_DOUBLE_EQ(y->min(), 0);
    EXPECT_DOUBLE_EQ(y->max(), 1);
    EXPECT_DOUBLE_EQ(y->tickInterval(), 0.2);
    EXPECT_EQ(y->labelFormat(), QStringLiteral("%.1f"));
    EXPECT_FALSE(y->isGridLineVisible());
    EXPECT_TRUE(x->isGridLineVisible());
    // The constant line is drawn but is no data.
    EXPECT_EQ(chart.chart()->series().size(), 2);
    EXPECT_EQ(chart.dataText().count(QStringLiteral("\r\n")), 73);

    // Automatic scaling takes in every value.
    chart.setAutoScale(true);
    chart.setValue(0, 3, 7.5);
    chart.refresh();
    y = qobject_cast<QValueAxis *>(chart.chart()->axes(Qt::Vertical).value(0));
    EXPECT_GE(y->max(), 7.5);
}

TEST(Chart, DoubleClickOnABarNamesItAndBesideItNothing)
{
    Chart chart;
    chart.resize(500, 300);
    fillThree(chart);
    chart.setValueRange(0, 40);
    chart.refresh();
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    QSignalSpy spy(&chart, &Chart::pointDoubleClicked);
    // Between the second and the third bar.
    QTest::mouseDClick(chart.viewport(), Qt::LeftButton, {}, pointOnView(chart, 1.5, 5));
    EXPECT_EQ(spy.count(), 0);
    // Inside the second bar.
    QTest::mouseDClick(chart.viewport(), Qt::LeftButton, {}, pointOnView(chart, 1, 8));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
    EXPECT_EQ(spy.at(0).at(1).toInt(), 1);
}

TEST(Chart, BarsInTwoOrMoreColoursEachTakeTheirOwnColourAtTheirPlace)
{
    // Seventy seasons in one colour with a few marked bars (the record seasons), and a chart where every
    // bar has a colour of its own.
    struct Case {
        int bars;
        std::vector<int> marked;
        bool everyBarOwnColour;
    };
    for (const Case &k : {Case{70, {0, 33, 69}, false}, Case{70, {}, false}, Case{8, {}, true}}) {
        Chart chart;
        chart.resize(700, 300);
        chart.setPointCount(k.bars);
        auto colourOf = [&](int i) {
            if (k.everyBarOwnColour)
                return QColor::fromHsv(i * 40, 255, 200);
            return std::find(k.marked.begin(), k.marked.end(), i) != k.marked.end() ? kRed : kBlue;
        };
        for (int i = 0; i < k.bars; ++i) {
            chart.setValue(0, i, 10 + i % 7);
            chart.setLabel(i, QString::number(1937 + i));
            chart.setPointColor(0, i, colourOf(i));
        }
        chart.setValueRange(0, 20);
        chart.refresh();
        const QImage picture = chart.picture();
        for (int i = 0; i < k.bars; ++i) {
            const QPointF inChart = chart.chart()->mapToPosition(QPointF(i, 4), chart.chart()->series().first());
            const QPoint at = chart.chart()->mapToScene(inChart).toPoint();
            EXPECT_EQ(picture.pixel(at), colourOf(i).rgb()) << k.bars << " bars, bar " << i;
        }
        if (!k.marked.empty()) {
            // A marked bar still answers its double-click with its own place.
            chart.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
            QSignalSpy spy(&chart, &Chart::pointDoubleClicked);
            QTest::mouseDClick(chart.viewport(), Qt::LeftButton, {}, pointOnView(chart, 33, 4));
            ASSERT_EQ(spy.count(), 1);
            EXPECT_EQ(spy.at(0).at(1).toInt(), 33);
        }
    }
}
