#pragma once
// Reading a chart as its reader does: the axis labels it shows, whole or cut, and whether each bar stands
// out from the background.

#include "platform/ui/Chart.h"

#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QTextDocument>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vtx::test {

struct ShownLabel {
    QString text;
    QRectF rect; // the text's own room in the scene, without the item's margins
};

// The axis labels shown on the chart as it was last laid out.
inline QList<ShownLabel> shownAxisLabels(platform::Chart *chart)
{
    QList<ShownLabel> shown;
    for (QGraphicsItem *item : chart->scene()->items()) {
        auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
        // An axis keeps its labels in a group of their own; the title and the legend do not.
        if (!text || !text->isVisible() || !text->parentItem() ||
            text->parentItem()->type() != QGraphicsItemGroup::Type)
            continue;
        QString plain = text->toPlainText();
        plain.remove(QChar(0x200B));
        const double m = text->document()->documentMargin();
        if (!plain.isEmpty())
            shown.push_back({plain, text->mapRectToScene(text->boundingRect().adjusted(m, m, -m, -m))});
    }
    return shown;
}

// Empty when the chart, drawn at its size, shows every label its axes are given, each whole, once and
// apart from the others; else what a reader would miss.
inline std::string axisLabelFaults(platform::Chart *chart)
{
    (void)chart->picture(); // laid out at its size, as it is shown, printed and exported
    const QList<ShownLabel> shown = shownAxisLabels(chart);
    QStringList faults;
    QStringList texts;
    for (const ShownLabel &l : shown) {
        texts << l.text;
        if (l.text.contains(QLatin1String("...")) || l.text.contains(QChar(0x2026)))
            faults << QStringLiteral("cut \"%1\"").arg(l.text);
    }
    for (const QString &given : chart->pointAxisTexts() + chart->valueAxisTexts())
        if (!texts.removeOne(given))
            faults << QStringLiteral("not shown \"%1\"").arg(given);
    for (const QString &extra : texts)
        faults << QStringLiteral("unexpected \"%1\"").arg(extra);
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i].rect.adjusted(1, 1, -1, -1).intersects(shown[j].rect.adjusted(1, 1, -1, -1)))
                faults << QStringLiteral("\"%1\" over \"%2\"").arg(shown[i].text, shown[j].text);
    return faults.join(QStringLiteral("; ")).toStdString();
}

// The points of the first series whose bar, drawn at the chart's size, has the background's colour in
// its middle (a bar of no value draws nothing and is not counted).
inline std::vector<int> barsLikeBackground(platform::Chart *chart, const QColor &background)
{
    const QImage picture = chart->picture();
    std::vector<int> unseen;
    auto *y = qobject_cast<QValueAxis *>(chart->chart()->axes(Qt::Vertical).value(0));
    if (!y || chart->chart()->series().isEmpty())
        return unseen;
    for (int i = 0; i < chart->pointCount(); ++i) {
        if (chart->isHidden(0, i) || chart->value(0, i) == 0)
            continue;
        const double top = std::clamp(chart->value(0, i), y->min(), y->max());
        const double bottom = std::clamp(0.0, y->min(), y->max());
        const QPointF inChart =
            chart->chart()->mapToPosition(QPointF(i, (top + bottom) / 2), chart->chart()->series().first());
        const QColor pixel = picture.pixelColor(chart->chart()->mapToScene(inChart).toPoint());
        const int apart = std::max({std::abs(pixel.red() - background.red()),
                                    std::abs(pixel.green() - background.green()),
                                    std::abs(pixel.blue() - background.blue())});
        if (apart < 32)
            unseen.push_back(i);
    }
    return unseen;
}

} // namespace vtx::test
