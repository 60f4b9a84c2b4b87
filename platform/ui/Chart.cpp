#include "platform/ui/Chart.h"

#include "platform/ui/HandlerGuard.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QBarSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vtx::platform {

namespace {

bool hidden(double v)
{
    return !std::isfinite(v) || v >= Chart::HiddenValue;
}

QString numberText(double v)
{
    return QString::number(v, 'g', 15);
}

// The colours a pie takes for points without their own.
QColor sliceColour(int point)
{
    return QColor(QColor::fromHsv((point * 47) % 360, 150, 220).rgb()); // as a picture holds it
}

// A text the chart draws (title, point labels, series names): no chart shows more than a screen's width of
// it, and the chart library cuts a longer one by trying every shorter length of it, so a stored text of
// thousands of characters is cut here first. The chart's data keeps the whole text.
QString shownText(const QString &text)
{
    constexpr int kLongest = 200;
    return text.size() <= kLongest ? text : text.left(kLongest - 1) + QChar(0x2026);
}

} // namespace

Chart::Chart(QWidget *parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setVisible(false);
    chart()->setBackgroundRoundness(0);
    // Numbers with the thousands separator of the program's English texts when asked for.
    chart()->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_series.resize(1);
    m_series[0].colour = QColor(0, 0, 255);
    // The 3-D faces follow the bars wherever the chart lays them out.
    connect(chart(), &QChart::plotAreaChanged, this, [this] {
        if (!m_fitting)
            drawDepth();
    });
}

void Chart::setType(ChartType type)
{
    m_type = type;
}

void Chart::setTitle(const QString &title)
{
    m_title = title;
    chart()->setTitle(shownText(title));
}

void Chart::setSeriesCount(int count)
{
    m_series.resize(std::max(1, count));
    for (Series &s : m_series) {
        s.values.resize(m_labels.size(), HiddenValue);
        s.pointColours.resize(m_labels.size());
        if (!s.colour.isValid())
            s.colour = QColor(0, 0, 255);
    }
}

void Chart::setPointCount(int count)
{
    count = std::max(0, count);
    // A new count opens a new table, as the windows fill a chart from scratch.
    m_labels = QStringList();
    m_labels.resize(count);
    m_shortLabels = QStringList();
    m_shortLabels.resize(count);
    for (Series &s : m_series) {
        s.values.assign(count, HiddenValue);
        s.pointColours.assign(count, QColor());
    }
}

bool Chart::validPoint(int series, int point) const
{
    return series >= 0 && series < seriesCount() && point >= 0 && point < pointCount();
}

double Chart::value(int series, int point) const
{
    return validPoint(series, point) ? m_series[series].values[point] : HiddenValue;
}

void Chart::setValue(int series, int point, double value)
{
    if (validPoint(series, point))
        m_series[series].values[point] = value;
}

bool Chart::isHidden(int series, int point) const
{
    return hidden(value(series, point));
}

QString Chart::label(int point) const
{
    return m_labels.value(point);
}

void Chart::setLabel(int point, const QString &label)
{
    if (point >= 0 && point < pointCount())
        m_labels[point] = label;
}

QString Chart::shortLabel(int point) const
{
    return m_shortLabels.value(point);
}

void Chart::setShortLabel(int point, const QString &label)
{
    if (point >= 0 && point < pointCount())
        m_shortLabels[point] = label;
}

QString Chart::seriesName(int series) const
{
    return series >= 0 && series < seriesCount() ? m_series[series].name : QString();
}

void Chart::setSeriesName(int series, const QString &name)
{
    if (series >= 0 && series < seriesCount())
        m_series[series].name = name;
}

QColor Chart::seriesColor(int series) const
{
    return series >= 0 && series < seriesCount() ? m_series[series].colour : QColor();
}

void Chart::setSeriesColor(int series, const QColor &colour)
{
    if (series >= 0 && series < seriesCount() && colour.isValid())
        m_series[series].colour = colour;
}

QColor Chart::pointColor(int series, int point) const
{
    if (!validPoint(series, point))
        return {};
    const QColor own = m_series[series].pointColours[point];
    if (own.isValid())
        return own;
    return m_type == ChartType::Pie ? sliceColour(point) : m_series[series].colour;
}

void Chart::setPointColor(int series, int point, const QColor &colour)
{
    if (validPoint(series, point))
        m_series[series].pointColours[point] = colour;
}

void Chart::clearPointColors()
{
    for (Series &s : m_series)
        std::fill(s.pointColours.begin(), s.pointColours.end(), QColor());
}

void Chart::setColors(const Colors &colors)
{
    m_colors = colors;
    applyColors();
}

void Chart::setAutoScale(bool on)
{
    m_autoScale = on;
}

void Chart::setValueRange(double min, double max)
{
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    m_autoScale = false;
}

void Chart::setValueStep(double step)
{
    m_step = std::max(0.0, step);
}

void Chart::setValueDecimals(int decimals)
{
    m_decimals = std::clamp(decimals, 0, 6);
}

void Chart::setThousandsSeparator(bool on)
{
    m_thousands = on;
}

void Chart::setLabelStart(int first)
{
    m_labelStart = std::max(0, first);
}

void Chart::setLabelStep(int step)
{
    m_labelStep = std::max(1, step);
}

void Chart::addConstantLine(double value, const QColor &colour, int widthPixels)
{
    m_lines.push_back({value, colour, std::max(1, widthPixels)});
}

void Chart::clearConstantLines()
{
    m_lines.clear();
}

void Chart::setLegendVisible(bool on)
{
    m_legend = on;
    chart()->legend()->setVisible(on);
}

void Chart::setPointGrid(bool on)
{
    m_pointGrid = on;
    for (QAbstractAxis *axis : chart()->axes(Qt::Horizontal))
        axis->setGridLineVisible(on);
}

void Chart::setValueGrid(bool on)
{
    m_valueGrid = on;
    for (QAbstractAxis *axis : chart()->axes(Qt::Vertical))
        axis->setGridLineVisible(on);
}

void Chart::setMargins(int left, int right, int top, int bottom)
{
    chart()->setMargins(QMargins(left, top, right, bottom));
}

void Chart::refresh()
{
    QChart *c = chart();
    clearDepth();
    c->removeAllSeries();
    const QList<QAbstractAxis *> axes = c->axes();
    for (QAbstractAxis *axis : axes) {
        // A removed axis leaves its labels and lines in the scene until the event loop deletes them: hidden
        // now, so that a picture taken before then shows only the new axes.
        axis->setLabelsVisible(false);
        axis->setGridLineVisible(false);
        axis->setMinorGridLineVisible(false);
        axis->setLineVisible(false);
        axis->setShadesVisible(false);
        axis->setVisible(false);
        c->removeAxis(axis); // a removed axis is ours to delete
    }
    qDeleteAll(axes);
    m_pointAxis = nullptr;
    m_valueAxis = nullptr;
    m_hoverSeries = m_hoverPoint = -1;
    switch (m_type) {
    case ChartType::Bar:
        buildBars();
        break;
    case ChartType::Line:
        buildLines();
        break;
    case ChartType::Pie:
        buildPie();
        break;
    }
    c->legend()->setVisible(m_legend);
    applyColors();
    // A chart not shown yet is fitted when it gets its size (or when its picture is taken).
    if (isVisible())
        fitAxes();
}

void Chart::buildBars()
{
    QList<QAbstractSeries *> attached;
    if (seriesCount() == 1) {
        const Series &s = m_series[0];
        QList<qreal> values;
        values.reserve(pointCount());
        for (int i = 0; i < pointCount(); ++i)
            values << (hidden(s.values[i]) ? 0 : s.values[i]);
        // The bars' colours in order of first use; two at most make one set, the second colour as the
        // set's selected bars, so that every bar is drawn once.
        std::vector<QRgb> colours(static_cast<size_t>(pointCount()));
        QList<QRgb> used;
        for (int i = 0; i < pointCount(); ++i) {
            colours[size_t(i)] = drawnColor(pointColor(0, i)).rgba();
            if (!used.contains(colours[size_t(i)]))
                used << colours[size_t(i)];
        }
        auto *bars = new QStackedBarSeries;
        if (used.size() <= 2) {
            const QColor first = used.isEmpty() ? drawnColor(s.colour) : QColor::fromRgba(used[0]);
            auto *set = new QBarSet(shownText(s.name));
            set->setColor(first);
            // No outline: a set has one, and the selected bars would wear the other colour's.
            set->setPen(Qt::NoPen);
            set->append(values);
            if (used.size() == 2) {
                set->setSelectedColor(QColor::fromRgba(used[1]));
                QList<int> marked;
                for (int i = 0; i < pointCount(); ++i)
                    if (colours[size_t(i)] == used[1])
                        marked << i;
                set->selectBars(marked);
            }
            bars->append(set);
        } else {
            // One set per colour, each holding only its own points, so that every bar has its own colour.
            for (QRgb rgba : used) {
                const QColor colour = QColor::fromRgba(rgba);
                auto *set = new QBarSet(shownText(s.name));
                set->setColor(colour);
                set->setPen(Qt::NoPen);
                QList<qreal> own(values.size(), 0);
                for (int i = 0; i < pointCount(); ++i)
                    if (colours[size_t(i)] == rgba)
                        own[i] = values[i];
                set->append(own);
                bars->append(set);
            }
        }
        bars->setBarWidth(0.7);
        connectHandler(bars, &QAbstractBarSeries::doubleClicked, this, [this](int index, QBarSet *set) {
            if (set && index >= 0 && index < set->count() && set->at(index) != 0)
                emit pointDoubleClicked(0, index);
        });
        connect(bars, &QAbstractBarSeries::hovered, this, [this](bool on, int index, QBarSet *set) {
            pointHovered(on && set && set->at(index) != 0, 0, index);
        });
        chart()->addSeries(bars);
        // One legend entry for the one series.
        const auto markers = chart()->legend()->markers(bars);
        for (int i = 1; i < markers.size(); ++i)
            markers[i]->setVisible(false);
        attached << bars;
    } else {
        auto *bars = new QBarSeries;
        for (int s = 0; s < seriesCount(); ++s) {
            auto *set = new QBarSet(shownText(m_series[s].name));
            set->setColor(drawnColor(m_series[s].colour));
            for (double v : m_series[s].values)
                set->append(hidden(v) ? 0 : v);
            bars->append(set);
        }
        connectHandler(bars, &QAbstractBarSeries::doubleClicked, this, [this, bars](int index, QBarSet *set) {
            const int s = static_cast<int>(bars->barSets().indexOf(set));
            if (!isHidden(s, index))
                emit pointDoubleClicked(s, index);
        });
        connect(bars, &QAbstractBarSeries::hovered, this, [this, bars](bool on, int index, QBarSet *set) {
            pointHovered(on, static_cast<int>(bars->barSets().indexOf(set)), index);
        });
        chart()->addSeries(bars);
        attached << bars;
    }
    buildAxes(attached);
}

void Chart::buildLines()
{
    QList<QAbstractSeries *> attached;
    for (int s = 0; s < seriesCount(); ++s) {
        auto *line = new QLineSeries;
        line->setName(shownText(m_series[s].name));
        line->setColor(drawnColor(m_series[s].colour));
        int shown = 0; // points in the line so far
        bool ownColours = false;
        for (int i = 0; i < pointCount(); ++i) {
            if (hidden(m_series[s].values[i]))
                continue;
            line->append(i, m_series[s].values[i]);
            ++shown;
            if (m_series[s].pointColours[i].isValid()) {
                line->setPointConfiguration(shown - 1, QXYSeries::PointConfiguration::Color,
                                            drawnColor(m_series[s].pointColours[i]));
                ownColours = true;
            }
        }
        line->setPointsVisible(ownColours);
        if (ownColours)
            line->setMarkerSize(9);
        connectHandler(line, &QXYSeries::doubleClicked, this, [this, s](const QPointF &p) {
            const int point = static_cast<int>(std::lround(p.x()));
            if (!isHidden(s, point))
                emit pointDoubleClicked(s, point);
        });
        connect(line, &QXYSeries::hovered, this, [this, s](const QPointF &p, bool on) {
            pointHovered(on, s, static_cast<int>(std::lround(p.x())));
        });
        chart()->addSeries(line);
        attached << line;
    }
    buildAxes(attached);
}

void Chart::buildPie()
{
    auto *pie = new QPieSeries;
    const Series &s = m_series[0];
    pie->setName(shownText(s.name));
    for (int i = 0; i < pointCount(); ++i) {
        auto *slice = pie->append(shownText(m_labels[i]), hidden(s.values[i]) ? 0 : s.values[i]);
        slice->setColor(drawnColor(pointColor(0, i)));
        slice->setProperty("point", i);
    }
    connectHandler(pie, &QPieSeries::doubleClicked, this, [this](QPieSlice *slice) {
        const int point = slice->property("point").toInt();
        if (!isHidden(0, point))
            emit pointDoubleClicked(0, point);
    });
    connect(pie, &QPieSeries::hovered, this,
            [this](QPieSlice *slice, bool on) { pointHovered(on, 0, slice->property("point").toInt()); });
    chart()->addSeries(pie);
}

void Chart::buildAxes(QList<QAbstractSeries *> attached)
{
    // The point axis: a label on the value of every labelled point.
    auto *x = new QCategoryAxis;
    m_pointAxis = x;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setRange(-0.5, std::max(0, pointCount() - 1) + 0.5);
    // Labels are never cut short; fitAxes() makes them fit.
    x->setTruncateLabels(false);
    m_shown = AxisLabels();
    setPointAxisTexts(m_labelStart, m_labelStep, false);
    x->setGridLineVisible(m_pointGrid);

    auto *y = new QValueAxis;
    m_valueAxis = y;
    y->setTruncateLabels(false);
    double low = m_min, high = m_max;
    if (m_autoScale) {
        low = 0;
        high = 0;
        for (const Series &s : m_series)
            for (double v : s.values)
                if (!hidden(v)) {
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
        for (const ConstantLine &l : m_lines) {
            low = std::min(low, l.value);
            high = std::max(high, l.value);
        }
        if (high <= low)
            high = low + 1;
    }
    y->setRange(low, high);
    if (m_autoScale)
        y->applyNiceNumbers();
    if (m_step > 0) {
        y->setTickType(QValueAxis::TicksDynamic);
        y->setTickAnchor(y->min());
        y->setTickInterval(m_step);
    }
    m_axisMin = y->min();
    m_axisMax = y->max();
    m_axisInterval = m_step;
    m_axisTicks = y->tickCount();
    m_shown.valueInterval = m_step > 0 ? m_step : (m_axisMax - m_axisMin) / std::max(1, m_axisTicks - 1);
    y->setLabelFormat(QStringLiteral("%.%1f").arg(m_decimals));
    chart()->setLocalizeNumbers(m_thousands);
    y->setGridLineVisible(m_valueGrid);

    const QFont font = m_ownLabelFont ? m_labelFont : this->font();
    x->setLabelsFont(font);
    y->setLabelsFont(font);
    chart()->addAxis(x, Qt::AlignBottom);
    chart()->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries *series : attached) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    for (const ConstantLine &l : m_lines) {
        auto *line = new QLineSeries;
        // Across the whole plot, also where the point axis starts left of the first point.
        line->append(-0.5 - std::max(1, pointCount()), l.value);
        line->append(std::max(0, pointCount() - 1) + 0.5, l.value);
        line->setPen(QPen(l.colour, l.width));
        chart()->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
        for (QLegendMarker *marker : chart()->legend()->markers(line))
            marker->setVisible(false);
    }
}

void Chart::applyColors()
{
    QChart *c = chart();
    if (m_colors.background.isValid()) {
        c->setBackgroundBrush(m_colors.background);
        c->setPlotAreaBackgroundBrush(m_colors.background);
        c->setPlotAreaBackgroundVisible(true);
        c->legend()->setBrush(m_colors.background);
    }
    if (m_colors.text.isValid()) {
        c->setTitleBrush(m_colors.text);
        c->legend()->setLabelColor(m_colors.text);
    }
    for (QAbstractAxis *axis : c->axes()) {
        if (m_colors.axisLine.isValid()) {
            axis->setLinePenColor(m_colors.axisLine);
            axis->setGridLineColor(m_colors.axisLine);
        }
        if (m_colors.text.isValid()) {
            axis->setLabelsColor(m_colors.text);
            axis->setTitleBrush(m_colors.text);
        }
    }
}

void Chart::pointHovered(bool on, int series, int point)
{
    m_hoverSeries = on ? series : -1;
    m_hoverPoint = on ? point : -1;
}

void Chart::mousePressEvent(QMouseEvent *event)
{
    // A right-click on a point tells its label and value when the button comes up: a tip shown while the
    // button is down closes as it is let go.
    if (event->button() == Qt::RightButton && validPoint(m_hoverSeries, m_hoverPoint) &&
        !isHidden(m_hoverSeries, m_hoverPoint)) {
        m_pressedSeries = m_hoverSeries;
        m_pressedPoint = m_hoverPoint;
        event->accept();
        return;
    }
    m_pressedSeries = m_pressedPoint = -1;
    QChartView::mousePressEvent(event);
}

void Chart::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton || m_pressedPoint < 0) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    const int series = m_pressedSeries, point = m_pressedPoint;
    m_pressedSeries = m_pressedPoint = -1;
    event->accept();
    if (!validPoint(series, point) || isHidden(series, point))
        return;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString number = english.toString(value(series, point), 'f', m_decimals);
    if (!m_thousands)
        number.remove(english.groupSeparator());
    // The value stays until the mouse moves off the point (or leaves the chart), not for a few seconds.
    const QPoint at = viewport()->mapFromGlobal(event->globalPosition().toPoint());
    QToolTip::showText(event->globalPosition().toPoint(), label(point) + QLatin1String(":  ") + number, viewport(),
                       toldPlace(point, at), std::numeric_limits<int>::max());
}

QRect Chart::toldPlace(int point, const QPoint &at) const
{
    const QRect square(at - QPoint(6, 6), QSize(13, 13));
    if (m_type != ChartType::Bar || chart()->series().isEmpty())
        return square;
    // The bar's slot from its value to the axis.
    QAbstractSeries *series = chart()->series().first();
    const double top = m_autoScale || value(0, point) <= m_max ? std::max(0.0, value(0, point)) : m_max;
    const QPointF a = chart()->mapToPosition(QPointF(point - 0.5, top), series);
    const QPointF b = chart()->mapToPosition(QPointF(point + 0.5, std::min(0.0, value(0, point))), series);
    const QRect inView = mapFromScene(chart()->mapToScene(QRectF(a, b).normalized())).boundingRect();
    const QRect place = inView.united(square);
    return place;
}

QString Chart::dataText() const
{
    QStringList head{QString()};
    for (int s = 0; s < seriesCount(); ++s)
        head << (m_series[s].name.isEmpty() && seriesCount() == 1 ? m_title : m_series[s].name);
    QStringList lines{head.join(QLatin1Char('\t'))};
    for (int i = 0; i < pointCount(); ++i) {
        QStringList row{m_labels[i]};
        for (const Series &s : m_series)
            row << (hidden(s.values[i]) ? QString() : numberText(s.values[i]));
        lines << row.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

QImage Chart::picture(double scale) const
{
    auto *self = const_cast<Chart *>(this);
    const QSize size = self->size().isEmpty() ? QSize(640, 480) : self->size();
    // A chart that was never shown has not laid itself out yet.
    self->chart()->resize(size);
    self->fitAxes();
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(m_colors.background.isValid() ? m_colors.background : QColor(Qt::white));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    self->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())),
                          QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace vtx::platform
