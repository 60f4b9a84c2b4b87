// The chart: bars, lines and a pie from the same table of values, each point in its own colour; the axis
// rules; the data as text; a double-click on a point names it and a click beside the points names none.
// Every kind of chart drawn at its window's size: every bar stands out from the background, every axis
// label shows whole, and the 3-D look comes and goes with its switch.
#include "platform/ui/Chart.h"
#include "support/ChartReading.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QSet>
#include <QSignalSpy>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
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

// The footnotes promise a bar's year and value on a right-click: told when the button comes up, and still
// there while the mouse stays on the bar.
TEST(Chart, ARightClickOnABarTellsItsLabelAndValueUntilTheMouseMovesOn)
{
    Chart chart;
    chart.resize(500, 300);
    fillThree(chart);
    chart.setValueRange(0, 40);
    chart.setValueDecimals(1);
    chart.refresh();
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    const QPoint onBar = pointOnView(chart, 1, 8);
    // Onto the bar from beside it, as a hand moves the mouse.
    const auto moveTo = [&](const QPoint &at) {
        QMouseEvent move(QEvent::MouseMove, at, chart.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(chart.viewport(), &move);
    };
    moveTo(pointOnView(chart, 1.5, 30));
    moveTo(onBar);
    QMouseEvent press(QEvent::MouseButtonPress, onBar, chart.viewport()->mapToGlobal(onBar), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(chart.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, onBar, chart.viewport()->mapToGlobal(onBar), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart.viewport(), &release);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("2006:  17.5"));
    moveTo(pointOnView(chart, 1, 4));
    EXPECT_TRUE(QToolTip::isVisible()) << "a move within the bar keeps the value";
    QToolTip::hideText();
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
        // Nothing of another bar's colour in a bar's place, not even an outline: every ink pixel there is
        // nearer its own bar's colour than any other.
        for (int i = 0; i < k.bars && !k.everyBarOwnColour; ++i) {
            const auto scene = [&](double x, double v) {
                return chart.chart()->mapToScene(chart.chart()->mapToPosition(QPointF(x, v), chart.chart()->series().first()));
            };
            const QRect place = QRectF(scene(i - 0.45, chart.value(0, i)), scene(i + 0.45, 0)).normalized().toRect();
            int strays = 0;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x) {
                    const QColor ink = picture.pixelColor(x, y);
                    if (std::min({ink.red(), ink.green(), ink.blue()}) > 200)
                        continue; // the background
                    const auto apart = [&](const QColor &c) {
                        return std::abs(ink.red() - c.red()) + std::abs(ink.green() - c.green()) + std::abs(ink.blue() - c.blue());
                    };
                    for (int j = 0; j < k.bars; ++j)
                        if (colourOf(j) != colourOf(i) && apart(colourOf(j)) < apart(colourOf(i))) {
                            ++strays;
                            break;
                        }
                }
            EXPECT_EQ(strays, 0) << k.bars << " bars: bar " << i << " shows another bar's colour";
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

// ---- a chart a reader can read ----

TEST(ChartContrast, ABarTooCloseToTheBackgroundTakesADarkerShadeAndOthersKeepTheirColour)
{
    using vtx::platform::tooCloseTo;
    using vtx::platform::visibleOn;
    struct Case {
        QColor colour, background;
        bool changed;
    } cases[] = {
        {Qt::white, Qt::white, true},                           // a white team on the window colour
        {QColor(250, 250, 240), Qt::white, true},               // nearly white
        {QColor(0xFF, 0xCB, 0x05), Qt::white, false},           // maize stands out
        {QColor(0x18, 0x45, 0x3B), Qt::white, false},           // dark green
        {QColor(0xC5, 0x05, 0x0C), QColor(240, 240, 240), false}, // cardinal on a grey window
        {Qt::black, QColor(10, 10, 10), true},                  // a dark window lightens it
        {QColor(0x04, 0x1E, 0x42), QColor(0x04, 0x1E, 0x42), true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.colour.name().toStdString() + " on " + k.background.name().toStdString());
        const QColor shown = visibleOn(k.colour, k.background);
        EXPECT_EQ(shown != k.colour, k.changed);
        EXPECT_FALSE(tooCloseTo(shown, k.background));
        if (k.changed) {
            // A shade of the same colour: its hue kept where it has one.
            if (k.colour.hsvHue() >= 0 && k.colour.hsvSaturation() > 40) {
                EXPECT_NEAR(shown.hsvHue(), k.colour.hsvHue(), 8);
            }
        }
    }
}

namespace {

// Every kind of chart the windows draw, at the size the window gives it.
struct ChartCase {
    const char *name;
    ChartType type;
    QSize size;
    int series;
    int points;
    int labelStep;
    bool teams;         // team names, some white, as the graphs window labels its bars
    bool twoColours;    // one colour and a marked bar
    bool threeD;
    int decimals;
    double rangeMin, rangeMax, step; // a fixed value axis when rangeMax > rangeMin
    bool thousands;
    QMargins margins; // left, top, right, bottom, as the window sets them
    bool titled;
};

// The sample's longest names and their short names; four white teams among them.
const char *const kTeams[][2] = {
    {"Illinois", "Illinois"},         {"Indiana", "Indiana"},           {"Iowa", "Iowa"},
    {"Michigan", "Michigan"},         {"Michigan State", "Michigan St."}, {"Minnesota", "Minnesota"},
    {"Northwestern", "Northwestern"}, {"Ohio State", "Ohio St."},       {"Penn State", "Penn State"},
    {"Purdue", "Purdue"},             {"Wisconsin", "Wisconsin"},       {"Louisiana-Monroe", "La.-Monroe"},
    {"Middle Tennessee", "Middle Tenn."}, {"Central Michigan", "C. Michigan"}, {"Western Michigan", "W. Michigan"},
};
const QColor kTeamColours[] = {QColor(0xE8, 0x4A, 0x27), QColor(0x99, 0x00, 0x00), QColor(0xFF, 0xCD, 0x00),
                               QColor(0xFF, 0xCB, 0x05), Qt::white, QColor(0x7A, 0x01, 0x19),
                               Qt::white, QColor(0xBB, 0x00, 0x00), Qt::white,
                               QColor(0xCE, 0xB8, 0x88), Qt::white, QColor(0x80, 0x00, 0x00),
                               QColor(0x00, 0x66, 0xCC), QColor(0xFF, 0xC8, 0x2E), QColor(0xB5, 0xA1, 0x67)};

void PrintTo(const ChartCase &k, std::ostream *os)
{
    *os << k.name;
}

void fillCase(Chart &chart, const ChartCase &k)
{
    chart.resize(k.size);
    chart.setType(k.type);
    chart.setColors({Qt::white, Qt::black, Qt::gray});
    chart.setSeriesCount(k.series);
    chart.setPointCount(k.points);
    for (int s = 0; s < k.series; ++s) {
        chart.setSeriesColor(s, s == 0 ? kBlue : kRed);
        chart.setSeriesName(s, s == 0 ? QStringLiteral("Points") : QStringLiteral("Yards"));
    }
    for (int i = 0; i < k.points; ++i) {
        for (int s = 0; s < k.series; ++s)
            chart.setValue(s, i, k.rangeMax > k.rangeMin ? k.rangeMin + (k.rangeMax - k.rangeMin) * (0.3 + 0.05 * (i % 13))
                                                           : 10.25 + 1.5 * ((i * 7 + s * 3) % 11));
        if (k.teams) {
            chart.setLabel(i, QString::fromLatin1(kTeams[i % 15][0]) + (i >= 15 ? QString::number(i / 15) : QString()));
            chart.setShortLabel(i, QString::fromLatin1(kTeams[i % 15][1]) + (i >= 15 ? QString::number(i / 15) : QString()));
            chart.setPointColor(0, i, kTeamColours[i % 15]);
        } else {
            chart.setLabel(i, QString::number(2006 - k.points + 1 + i));
            if (k.twoColours)
                chart.setPointColor(0, i, i == k.points - 3 ? kRed : Qt::white);
        }
    }
    chart.setLabelStart(0);
    chart.setLabelStep(k.labelStep);
    chart.setValueDecimals(k.decimals);
    chart.setThousandsSeparator(k.thousands);
    if (k.rangeMax > k.rangeMin) {
        chart.setValueRange(k.rangeMin, k.rangeMax);
        chart.setValueStep(k.step);
    } else {
        chart.setAutoScale(true);
        chart.setValueStep(k.step);
    }
    chart.setThreeD(k.threeD);
    chart.setMargins(k.margins.left(), k.margins.right(), k.margins.top(), k.margins.bottom());
    if (k.titled)
        chart.setTitle(QStringLiteral("Big Ten Overall Wins as of November 11, 2007"));
}

} // namespace

class ChartKinds : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartKinds, EveryBarStandsOutAndEveryAxisLabelShowsWhole)
{
    const ChartCase &k = GetParam();
    Chart chart;
    fillCase(chart, k);
    chart.refresh();
    EXPECT_EQ(vtx::test::axisLabelFaults(&chart), std::string());
    if (k.type == ChartType::Bar) {
        EXPECT_EQ(vtx::test::barsLikeBackground(&chart, Qt::white), std::vector<int>());
    }
    // The point axis labels points by a multiple of its step from the first point asked for, each with its
    // own label or short name.
    const Chart::AxisLabels shown = chart.axisLabels();
    EXPECT_EQ(shown.pointStart, chart.labelStart());
    EXPECT_EQ(shown.pointStep % k.labelStep, 0);
    const QStringList texts = chart.pointAxisTexts();
    for (int n = 0; n < texts.size(); ++n) {
        const int point = shown.pointStart + n * shown.pointStep;
        EXPECT_TRUE(texts[n] == chart.label(point) || texts[n] == chart.shortLabel(point))
            << qPrintable(texts[n]) << " at " << point;
    }
    // Two teams never read alike.
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
    if (k.teams && k.points <= 15) {
        EXPECT_EQ(shown.pointStep, 1) << "every team named";
    }
}

TEST_P(ChartKinds, TheThreeDLookChangesTheBarsAndReverts)
{
    const ChartCase &k = GetParam();
    if (k.type != ChartType::Bar)
        GTEST_SKIP() << "only bars have depth";
    Chart chart;
    fillCase(chart, k);
    chart.setThreeD(false);
    chart.refresh();
    const QImage flat = chart.picture();
    chart.setThreeD(true);
    chart.refresh();
    const QImage deep = chart.picture();
    EXPECT_NE(deep, flat);
    // The faces are drawn in darker shades of the bar's colour, beside and above it.
    chart.setThreeD(false);
    chart.refresh();
    const QImage again = chart.picture();
    if (qEnvironmentVariableIsSet("VTX_DUMP")) {
        flat.save(QStringLiteral("/tmp/i50_flat_%1.png").arg(k.name));
        deep.save(QStringLiteral("/tmp/i50_deep_%1.png").arg(k.name));
        again.save(QStringLiteral("/tmp/i50_again_%1.png").arg(k.name));
    }
    EXPECT_EQ(again, flat);
    // The switch alone redraws a chart already drawn.
    chart.setThreeD(true);
    EXPECT_EQ(chart.picture(), deep);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ChartKinds,
    ::testing::Values(
        // The graphs window: a conference, the largest conference, all teams.
        ChartCase{"conferenceInTeamColours", ChartType::Bar, {520, 420}, 1, 11, 1, true, false, false, 0, 0, 0, 0, false, QMargins(10, 35, 10, 35), true},
        ChartCase{"conferenceIn3D", ChartType::Bar, {520, 420}, 1, 11, 1, true, false, true, 3, 0, 0, 0, false, QMargins(10, 35, 10, 35), true},
        ChartCase{"longestNames", ChartType::Bar, {520, 420}, 1, 15, 1, true, false, true, 1, 0, 0, 0, false, QMargins(10, 35, 10, 35), true},
        ChartCase{"allTeams", ChartType::Bar, {520, 420}, 1, 119, 1, true, false, true, 0, 0, 0, 0, false, QMargins(10, 35, 10, 35), true},
        // Stadium attendance: thirty seasons, the chosen one marked, a fixed axis by 5,000.
        ChartCase{"attendance", ChartType::Bar, {610, 170}, 1, 30, 1, false, true, false, 0, 30000, 110000, 5000, true, QMargins(38, 4, 4, 18), false},
        // Category champions and trends: seventy seasons labelled by fives, a low chart.
        ChartCase{"categorySeasons", ChartType::Bar, {690, 140}, 1, 71, 5, false, true, false, 1, 0, 0, 0, false, QMargins(31, 6, 5, 18), false},
        // The History tab: 0 to 1 by 0.2.
        ChartCase{"historyTab", ChartType::Bar, {420, 165}, 1, 30, 5, false, true, false, 1, 0, 1, 0.2, false, QMargins(2, 2, 2, 2), false},
        ChartCase{"historyTabSince1890", ChartType::Bar, {420, 165}, 1, 117, 5, false, true, false, 1, 0, 1, 0.2, false, QMargins(2, 2, 2, 2), false},
        ChartCase{"twoSeries", ChartType::Bar, {520, 300}, 2, 12, 1, false, false, true, 0, 0, 0, 0, false, QMargins(10, 35, 10, 35), true},
        ChartCase{"line", ChartType::Line, {520, 300}, 2, 30, 1, false, false, false, 2, 0, 0, 0, false, QMargins(10, 35, 10, 35), true}),
    [](const ::testing::TestParamInfo<ChartCase> &info) { return std::string(info.param.name); });

// A shown chart fits its labels again each time its window resizes it, without a picture being taken,
// as a chart drawn afresh at that size fits them; and the labels shown are those the axis was given.
TEST(ChartResize, AShownChartFitsItsLabelsAtEachNewSizeAsAFreshChartDoes)
{
    const auto teams = [](QSize size) {
        return ChartCase{"teams", ChartType::Bar, size, 1, 15, 1, true, false, false, 0, 0, 0, 0, false,
                         QMargins(10, 35, 10, 35), true};
    };
    Chart chart;
    fillCase(chart, teams({900, 420}));
    chart.show();
    chart.refresh();
    QApplication::processEvents();
    const auto sorted = [](QStringList texts) {
        for (QString &t : texts)
            t.remove(QChar(0x200B));
        texts.sort();
        return texts;
    };
    // Upright full names, turned names and every other name in turn.
    const QSize sizes[] = {{1600, 420}, {900, 420}, {260, 420}, {1600, 420}};
    for (const QSize &size : sizes) {
        chart.resize(size);
        QApplication::processEvents();
        Chart fresh;
        fillCase(fresh, teams(size));
        fresh.refresh();
        (void)fresh.picture();
        const Chart::AxisLabels now = chart.axisLabels(), expected = fresh.axisLabels();
        EXPECT_EQ(now.pointStart, expected.pointStart) << size.width() << " wide";
        EXPECT_EQ(now.pointStep, expected.pointStep) << size.width() << " wide";
        EXPECT_EQ(now.shortNames, expected.shortNames) << size.width() << " wide";
        EXPECT_EQ(now.turned, expected.turned) << size.width() << " wide";
        EXPECT_EQ(now.valueInterval, expected.valueInterval) << size.width() << " wide";
        QStringList shown;
        for (const vtx::test::ShownLabel &l : vtx::test::shownAxisLabels(&chart))
            shown << l.text;
        EXPECT_EQ(sorted(shown), sorted(chart.pointAxisTexts() + chart.valueAxisTexts())) << size.width() << " wide";
    }
}
