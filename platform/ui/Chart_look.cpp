// The chart's look at its size: colours that stand out from the background, axis labels that fit whole,
// and the 3-D faces drawn over the laid-out bars.
#include "platform/ui/Chart.h"

#include <QAbstractBarSeries>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QHash>
#include <QLocale>
#include <QResizeEvent>
#include <QSet>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace vtx::platform {

namespace {

// Qt Charts keeps this much room on each side of an axis label.
constexpr double kLabelPadding = 4;
// Pixels between two labels side by side.
constexpr double kLabelGap = 6;
// Above the series, below the legend; the back axes under the series.
constexpr double kFaceZ = 4.5;
constexpr double kBackAxisZ = 2.5;

double channel(int c)
{
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Distance of two colours weighted as the eye sees them ("redmean").
double distance(const QColor &a, const QColor &b)
{
    const double r = (a.red() + b.red()) / 2.0;
    const double dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
    return std::sqrt((2 + r / 256) * dr * dr + 4 * dg * dg + (2 + (255 - r) / 256) * db * db);
}

QColor mix(const QColor &from, const QColor &to, double t)
{
    auto m = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(m(from.red(), to.red()), m(from.green(), to.green()), m(from.blue(), to.blue()));
}

// A face of a bar in a shade of its colour.
QColor shade(const QColor &c, double t)
{
    return mix(c, Qt::black, t);
}

bool hiddenValue(double v)
{
    return !std::isfinite(v) || v >= Chart::HiddenValue;
}

} // namespace

bool tooCloseTo(const QColor &colour, const QColor &background)
{
    const double a = luminance(colour), b = luminance(background);
    const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    return contrast < 1.5 && distance(colour, background) < 120;
}

QColor visibleOn(const QColor &colour, const QColor &background)
{
    if (!colour.isValid() || !background.isValid() || !tooCloseTo(colour, background))
        return colour;
    // Towards black on a light background, towards white on a dark one, as little as will show.
    const QColor towards = luminance(background) > 0.4 ? QColor(Qt::black) : QColor(Qt::white);
    QColor shown = colour;
    for (int step = 1; step <= 10 && tooCloseTo(shown, background); ++step)
        shown = mix(colour, towards, step * 0.08);
    return shown;
}

QColor Chart::background() const
{
    return m_colors.background.isValid() ? m_colors.background : QColor(Qt::white);
}

QColor Chart::drawnColor(const QColor &colour) const
{
    return visibleOn(colour, background());
}

void Chart::setThreeD(bool on)
{
    m_threeD = on;
    drawDepth();
}

void Chart::setLabelFont(const QFont &font)
{
    m_labelFont = font;
    m_ownLabelFont = true;
    for (QAbstractAxis *axis : chart()->axes())
        axis->setLabelsFont(font);
    if (isVisible())
        fitAxes();
}

void Chart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    // The view has just laid the chart out at its new size.
    fitAxes(chart()->layout() && chart()->layout()->isActivated());
}

void Chart::layOut()
{
    if (QGraphicsLayout *layout = chart()->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

void Chart::fitAxes(bool laidOut)
{
    if (m_fitting)
        return;
    m_fitting = true;
    // Each laying out measures every label again: only after a change.
    if (!laidOut)
        layOut();
    if (m_pointAxis && m_valueAxis && chart()->plotArea().width() > 1) {
        if (fitPointAxis(chart()->plotArea().width()))
            layOut();
        if (fitValueAxis(chart()->plotArea().height()))
            layOut();
        fitBarWidth();
    }
    m_fitting = false;
    drawDepth();
}

QStringList Chart::pointTexts(bool shortNames) const
{
    if (!shortNames)
        return m_labels;
    QStringList texts = m_labels;
    for (int i = 0; i < texts.size(); ++i)
        if (!m_shortLabels.value(i).trimmed().isEmpty())
            texts[i] = m_shortLabels[i];
    // Two points with different labels never read alike: where a short name is another point's name or
    // short name, those points keep their full labels.
    for (int round = 0; round < 3; ++round) {
        QHash<QString, QSet<QString>> readers; // shown text -> the full labels shown so
        for (int i = 0; i < texts.size(); ++i) {
            readers[texts[i]].insert(m_labels[i]);
            if (texts[i] != m_labels[i])
                readers[m_labels[i]].insert(m_labels[i]);
        }
        bool changed = false;
        for (int i = 0; i < texts.size(); ++i)
            if (texts[i] != m_labels[i] && readers.value(texts[i]).size() > 1) {
                texts[i] = m_labels[i];
                changed = true;
            }
        if (!changed)
            break;
    }
    return texts;
}

void Chart::setPointAxisTexts(int first, int step, bool shortNames)
{
    QCategoryAxis *x = m_pointAxis;
    if (!x)
        return;
    for (const QString &label : x->categoriesLabels())
        x->remove(label);
    const QStringList texts = pointTexts(shortNames);
    QSet<QString> used;
    for (int i = first; i < pointCount(); i += step) {
        QString text = texts[i];
        // The axis takes each label once.
        while (used.contains(text))
            text += QChar(0x200B);
        used.insert(text);
        x->append(text, i);
    }
    m_shown.pointStart = first;
    m_shown.pointStep = step;
    m_shown.shortNames = shortNames;
}

bool Chart::fitPointAxis(double plotWidth)
{
    const int points = pointCount();
    if (points == 0 || !m_pointAxis)
        return false;
    const QFontMetricsF metrics(m_pointAxis->labelsFont());
    const double lineHeight = metrics.height() + 2;
    auto widest = [&](const QStringList &texts) {
        double w = 0;
        for (int i = m_labelStart; i < points; ++i)
            w = std::max(w, metrics.horizontalAdvance(texts[i]));
        return w + 4;
    };
    const QStringList full = pointTexts(false);
    const QStringList shortened = pointTexts(true);
    const bool haveShort = shortened != full;
    const double fullWidth = widest(full);
    const double shortWidth = haveShort ? widest(shortened) : fullWidth;
    // The point axis may take up to 40% of the chart's height for turned labels.
    const QMargins margins = chart()->margins();
    double title = 0;
    if (!chart()->title().isEmpty())
        title = QFontMetricsF(chart()->titleFont()).height() + 2 * kLabelPadding;
    const double acrossRoom =
        0.4 * (chart()->size().height() - margins.top() - margins.bottom() - title - 2 * kLabelPadding) -
        kLabelPadding - 2;

    struct Way {
        bool shortNames;
        bool turned;
    };
    // Every label as given first; then the short names, then turned, and only then fewer labels.
    const Way ways[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    const int first = std::min(m_labelStart, points - 1);
    int step = m_labelStep;
    Way chosen{haveShort && shortWidth < fullWidth, false};
    // The first label is never left out: a label wider than its room left of its point would run into the
    // value axis's lowest label, so the axis starts that many points' room further left. The room taken
    // narrows every point, which may ask for fewer labels: chosen again on the narrower points.
    double extra = 0;
    for (int pass = 0; pass < 3; ++pass) {
        const double unit = plotWidth / (points + extra);
        bool found = false;
        for (int k = 1; !found; ++k) {
            step = m_labelStep * k;
            for (const Way &way : ways) {
                if (way.shortNames && !haveShort)
                    continue;
                const double width = way.shortNames ? shortWidth : fullWidth;
                // Upright labels always get their line's height; turned ones need the room below the plot.
                const double along = way.turned ? lineHeight : width;
                if (along + kLabelGap <= unit * step && (!way.turned || width <= acrossRoom)) {
                    chosen = way;
                    found = true;
                    break;
                }
            }
            if (found || step >= points)
                break;
        }
        // Not found: even one label is wider than the plot; the shortest, once.
        const QStringList &texts = chosen.shortNames ? shortened : full;
        const double half = (chosen.turned ? lineHeight : metrics.horizontalAdvance(texts[first]) + 4) / 2 + 2;
        const double needed =
            half > (first + 0.5) * unit && plotWidth > half ? (half * points - (first + 0.5) * plotWidth) / (plotWidth - half) : 0;
        if (needed <= extra + 1e-6)
            break;
        extra = needed;
    }
    bool changed = false;
    const double axisStart = -0.5 - extra;
    if (std::abs(m_pointAxis->min() - axisStart) > 1e-9) {
        m_pointAxis->setRange(axisStart, points - 0.5);
        changed = true;
    }
    const double angle = chosen.turned ? -90 : 0;
    if (first != m_shown.pointStart || step != m_shown.pointStep || chosen.shortNames != m_shown.shortNames) {
        setPointAxisTexts(first, step, chosen.shortNames);
        changed = true;
    }
    if (m_pointAxis->labelsAngle() != angle) {
        m_pointAxis->setLabelsAngle(int(angle));
        changed = true;
    }
    m_shown.turned = chosen.turned;
    return changed;
}

void Chart::fitBarWidth()
{
    if (m_type != ChartType::Bar || seriesCount() != 1 || chart()->series().isEmpty() || !m_pointAxis)
        return;
    auto *bars = qobject_cast<QAbstractBarSeries *>(chart()->series().first());
    const double span = m_pointAxis->max() - m_pointAxis->min();
    if (!bars || span <= 0)
        return;
    const double unit = chart()->plotArea().width() / span;
    const double width = std::min(0.9, 0.7 + 1.0 / std::max(unit, 1.0));
    if (std::abs(bars->barWidth() - width) > 1e-6)
        bars->setBarWidth(width);
}

bool Chart::fitValueAxis(double plotHeight)
{
    QValueAxis *y = m_valueAxis;
    const double range = m_axisMax - m_axisMin;
    if (!y || range <= 0 || plotHeight <= 1)
        return false;
    const double base = m_axisInterval > 0 ? m_axisInterval : range / std::max(1, m_axisTicks - 1);
    const int gaps = int(std::floor(range / base + 1e-9));
    const double need = QFontMetricsF(y->labelsFont()).height() + kLabelPadding;
    // The fewest multiples of the step that set the labels apart; one that ends on the top value when
    // that costs little.
    int k = std::max(1, int(std::ceil(need * range / (plotHeight * base) - 1e-9)));
    if (k > 1)
        for (int d = k; d <= 2 * k && d <= gaps; ++d)
            if (gaps % d == 0) {
                k = d;
                break;
            }
    bool changed = false;
    if (k == 1 && m_axisInterval <= 0) {
        if (y->tickType() != QValueAxis::TicksFixed || y->tickCount() != m_axisTicks) {
            y->setTickType(QValueAxis::TicksFixed);
            y->setTickCount(m_axisTicks);
            changed = true;
        }
    } else if (y->tickType() != QValueAxis::TicksDynamic || y->tickInterval() != base * k ||
               y->tickAnchor() != m_axisMin) {
        y->setTickType(QValueAxis::TicksDynamic);
        y->setTickAnchor(m_axisMin);
        y->setTickInterval(base * k);
        changed = true;
    }
    m_shown.valueInterval = base * k;
    return changed;
}

QStringList Chart::pointAxisTexts() const
{
    QStringList texts;
    if (m_pointAxis)
        for (QString t : m_pointAxis->categoriesLabels())
            texts << t.remove(QChar(0x200B));
    return texts;
}

QStringList Chart::valueAxisTexts() const
{
    QStringList texts;
    const QValueAxis *y = m_valueAxis;
    if (!y)
        return texts;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    auto text = [&](double v) {
        QString t = english.toString(v, 'f', m_decimals);
        if (!m_thousands)
            t.remove(english.groupSeparator());
        return t == QLatin1String("-0") ? QStringLiteral("0") : t;
    };
    const double range = y->max() - y->min();
    if (y->tickType() == QValueAxis::TicksDynamic && y->tickInterval() > 0) {
        const double first = y->tickAnchor() + std::ceil((y->min() - y->tickAnchor()) / y->tickInterval() - 1e-9) *
                                                    y->tickInterval();
        for (int i = 0;; ++i) {
            const double v = first + i * y->tickInterval();
            if (v > y->max() + range * 1e-9)
                break;
            texts << text(v);
        }
    } else {
        for (int i = 0; i < y->tickCount(); ++i)
            texts << text(y->min() + range * i / std::max(1, y->tickCount() - 1));
    }
    return texts;
}

void Chart::clearDepth()
{
    for (QGraphicsItem *item : m_depth)
        delete item;
    m_depth.clear();
}

void Chart::drawDepth()
{
    clearDepth();
    if (!m_threeD || m_type != ChartType::Bar || !m_valueAxis || chart()->series().isEmpty())
        return;
    auto *bars = qobject_cast<QAbstractBarSeries *>(chart()->series().first());
    const QRectF plot = chart()->plotArea();
    if (!bars || plot.width() < 2 || plot.height() < 2 || pointCount() == 0)
        return;
    QChart *c = chart();
    auto at = [&](double x, double v) { return c->mapToPosition(QPointF(x, v), bars); };
    const double unit = at(1, 0).x() - at(0, 0).x();
    // One series: one bar in its slot; several: the group shares the series' bar width.
    const int sets = seriesCount();
    const double group = bars->barWidth();
    const double each = group / sets;
    const double depth = std::clamp(unit * each * 0.4, 2.0, 12.0);
    const double low = m_valueAxis->min(), high = m_valueAxis->max();
    const double base = std::clamp(0.0, low, high);

    // The axes drawn with the same depth: the back edges of the floor and the wall.
    QPen axisPen(m_colors.axisLine.isValid() ? m_colors.axisLine : QColor(Qt::darkGray));
    axisPen.setCosmetic(true);
    const QPointF backCorner(plot.left() + depth, plot.bottom() - depth);
    for (const QLineF &line : {QLineF(plot.bottomLeft(), backCorner),
                               QLineF(backCorner, QPointF(plot.left() + depth, plot.top() - depth)),
                               QLineF(backCorner, QPointF(plot.right() + depth, plot.bottom() - depth)),
                               QLineF(plot.bottomRight(), QPointF(plot.right() + depth, plot.bottom() - depth))}) {
        auto *item = new QGraphicsLineItem(line, c);
        item->setPen(axisPen);
        item->setZValue(kBackAxisZ);
        m_depth.push_back(item);
    }

    for (int s = 0; s < sets; ++s)
        for (int i = 0; i < pointCount(); ++i) {
            const double v = m_series[size_t(s)].values[size_t(i)];
            if (hiddenValue(v) || v == 0)
                continue;
            const double left = sets == 1 ? i - each / 2 : i - group / 2 + s * each;
            const QPointF top = at(left, std::clamp(v, low, high));
            const QPointF bottom = at(left + each, base);
            const double x1 = top.x(), x2 = bottom.x();
            const double yTop = std::min(top.y(), bottom.y()), yBottom = std::max(top.y(), bottom.y());
            const QColor fill = drawnColor(sets == 1 ? pointColor(0, i) : m_series[size_t(s)].colour);
            const QPolygonF topFace{QPointF(x1, yTop), QPointF(x1 + depth, yTop - depth),
                                    QPointF(x2 + depth, yTop - depth), QPointF(x2, yTop)};
            const QPolygonF sideFace{QPointF(x2, yTop), QPointF(x2 + depth, yTop - depth),
                                     QPointF(x2 + depth, yBottom - depth), QPointF(x2, yBottom)};
            for (const auto &[face, darker] : {std::pair{topFace, 0.2}, std::pair{sideFace, 0.4}}) {
                auto *item = new QGraphicsPolygonItem(face, c);
                item->setBrush(shade(fill, darker));
                item->setPen(Qt::NoPen);
                item->setZValue(kFaceZ);
                m_depth.push_back(item);
            }
        }
}

} // namespace vtx::platform
