#pragma once
// The chart: a QChartView that keeps its own table of values (series by points, a label per point, a
// colour per point) and draws it as bars, lines or a pie. The windows set the values, labels and colours,
// then refresh() draws them, as a chart is opened, filled and closed. Points are counted from 0.
//
//   chart->setPointCount(rows);
//   chart->setValue(0, i, percentage); chart->setLabel(i, year);
//   chart->setValueRange(0, 1); chart->setValueStep(0.2);
//   chart->refresh();
//   connect(chart, &Chart::pointDoubleClicked, ...);

#include <QChartView>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QAbstractAxis;
class QCategoryAxis;
class QGraphicsItem;
class QValueAxis;

namespace vtx::platform {

// True when a colour is hard to tell from the background it stands on.
bool tooCloseTo(const QColor &colour, const QColor &background);
// The colour a bar, line or slice is drawn in: its own, or a darker shade of it (a lighter one on a dark
// background) when its own is too close to the background.
QColor visibleOn(const QColor &colour, const QColor &background);

enum class ChartType { Bar, Line, Pie };

class Chart : public QChartView {
    Q_OBJECT
public:
    // A value that draws nothing: no bar, no line point, no slice.
    static constexpr double HiddenValue = 1e308;

    // The chart's own colours; the series colour is per series (setSeriesColor).
    struct Colors {
        QColor background;
        QColor text;
        QColor axisLine;
    };

    explicit Chart(QWidget *parent = nullptr);

    ChartType type() const { return m_type; }
    void setType(ChartType type);
    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // The table of values. New points are hidden until given a value.
    int seriesCount() const { return static_cast<int>(m_series.size()); }
    void setSeriesCount(int count);
    int pointCount() const { return static_cast<int>(m_labels.size()); }
    void setPointCount(int count);
    double value(int series, int point) const;
    void setValue(int series, int point, double value);
    bool isHidden(int series, int point) const;
    QString label(int point) const;
    void setLabel(int point, const QString &label);
    // A shorter name for a point (a team's short name), shown when the full labels do not fit.
    QString shortLabel(int point) const;
    void setShortLabel(int point, const QString &label);
    QString seriesName(int series) const;
    void setSeriesName(int series, const QString &name);

    // Colours: a point without its own colour takes its series' colour.
    QColor seriesColor(int series) const;
    void setSeriesColor(int series, const QColor &colour);
    QColor pointColor(int series, int point) const;
    void setPointColor(int series, int point, const QColor &colour);
    void clearPointColors();
    Colors colors() const { return m_colors; }
    void setColors(const Colors &colors);

    // The value axis: automatic scaling from the values, or a fixed range; a step of 0 lets the chart
    // choose the ticks.
    bool autoScale() const { return m_autoScale; }
    void setAutoScale(bool on);
    double valueMin() const { return m_min; }
    double valueMax() const { return m_max; }
    void setValueRange(double min, double max); // turns automatic scaling off
    double valueStep() const { return m_step; }
    void setValueStep(double step);
    int valueDecimals() const { return m_decimals; }
    void setValueDecimals(int decimals);
    bool thousandsSeparator() const { return m_thousands; }
    void setThousandsSeparator(bool on);
    // The point axis labels every step-th point from `first` on (counting from 0).
    int labelStart() const { return m_labelStart; }
    int labelStep() const { return m_labelStep; }
    void setLabelStart(int first);
    void setLabelStep(int step);
    // Horizontal lines across the chart at a value (an even record at 0.5).
    void addConstantLine(double value, const QColor &colour, int widthPixels);
    void clearConstantLines();

    bool legendVisible() const { return m_legend; }
    void setLegendVisible(bool on);
    bool pointGrid() const { return m_pointGrid; }
    void setPointGrid(bool on);
    bool valueGrid() const { return m_valueGrid; }
    void setValueGrid(bool on);
    // Bars with a top and a side face and the axes drawn with depth.
    bool threeD() const { return m_threeD; }
    void setThreeD(bool on);
    // Pixels around the plot.
    void setMargins(int left, int right, int top, int bottom);
    // The axis labels' font; the chart's own font until set.
    void setLabelFont(const QFont &font);

    // How the axes show their labels at the chart's size. No label is ever cut short: the point axis
    // turns its labels or shows the short names, and both axes label fewer points or values (a multiple
    // of their step) when the labels do not fit side by side.
    struct AxisLabels {
        int pointStart = 0;      // the first labelled point: labelStart(); the axis starts further left of
                                 // it when its label needs the room
        int pointStep = 1;       // every pointStep-th point from there is labelled
        bool shortNames = false; // the short names in place of the full labels
        bool turned = false;     // the point labels read upwards
        double valueInterval = 0; // between two value labels
    };
    AxisLabels axisLabels() const { return m_shown; }
    // The texts the two axes are given, in axis order.
    QStringList pointAxisTexts() const;
    QStringList valueAxisTexts() const;

    // Draws the table as it stands.
    void refresh();

    // The data as tab-delimited rows: a head row with the series names, then one row per point with its
    // label and values (a hidden value is empty). Lines end with CR LF.
    QString dataText() const;
    // The chart drawn at its size times scale, for export, the clipboard and the printer.
    QImage picture(double scale = 1) const;

signals:
    // A double-click on a bar, a line point or a slice; nothing for a click beside them.
    void pointDoubleClicked(int series, int point);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Series {
        QString name;
        QColor colour;
        std::vector<double> values;
        std::vector<QColor> pointColours;
    };
    struct ConstantLine {
        double value;
        QColor colour;
        int width;
    };

    bool validPoint(int series, int point) const;
    void buildBars();
    void buildLines();
    void buildPie();
    void buildAxes(QList<QAbstractSeries *> attached);
    void applyColors();
    void pointHovered(bool on, int series, int point);
    // Where a point's value stays told after a right-click: its bar's place, or a little square around
    // the click; in the viewport's coordinates.
    QRect toldPlace(int point, const QPoint &at) const;
    QColor background() const;
    QColor drawnColor(const QColor &colour) const;
    // Chooses the axis labels for the chart's present size and lays it out; laidOut when the chart was
    // just laid out at that size with its present labels.
    void fitAxes(bool laidOut = false);
    void layOut();
    // True when they changed the labels.
    bool fitPointAxis(double plotWidth);
    bool fitValueAxis(double plotHeight);
    // Bars are drawn without an outline: a thin bar gets the pixel an outline gave it.
    void fitBarWidth();
    void setPointAxisTexts(int first, int step, bool shortNames);
    QStringList pointTexts(bool shortNames) const;
    // The faces and the offset axes of the 3-D look, drawn over the laid-out chart.
    void drawDepth();
    void clearDepth();

    ChartType m_type = ChartType::Bar;
    QString m_title;
    std::vector<Series> m_series;
    QStringList m_labels;
    QStringList m_shortLabels;
    Colors m_colors;
    QFont m_labelFont;
    bool m_ownLabelFont = false;
    bool m_autoScale = true;
    double m_min = 0;
    double m_max = 1;
    double m_step = 0;
    int m_decimals = 0;
    bool m_thousands = false;
    int m_labelStart = 0;
    int m_labelStep = 1;
    std::vector<ConstantLine> m_lines;
    bool m_legend = false;
    bool m_pointGrid = true;
    bool m_valueGrid = true;
    bool m_threeD = false;
    int m_hoverSeries = -1;
    int m_hoverPoint = -1;
    // The point a right button went down on, told when the button comes up.
    int m_pressedSeries = -1;
    int m_pressedPoint = -1;
    QCategoryAxis *m_pointAxis = nullptr;
    QValueAxis *m_valueAxis = nullptr;
    // The value axis as built, before fitting: range, and the tick interval (0: its tick count).
    double m_axisMin = 0;
    double m_axisMax = 1;
    double m_axisInterval = 0;
    int m_axisTicks = 5;
    AxisLabels m_shown;
    bool m_fitting = false;
    std::vector<QGraphicsItem *> m_depth;
};

} // namespace vtx::platform
