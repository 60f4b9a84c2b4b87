/*
 * Maps toolbar keys to export and print calls on a chart, and builds a toolbar that offers
 * printing and four display switches. The two print buttons call chartToolbarAction, so they share
 * its print arguments with callers that pass the keys themselves. The switches write to the chart
 * directly and then refresh it. The handlers keep the plain chart pointer, so the chart has to
 * stay alive as long as the bar can be clicked.
 */
#include "frames/ChartPane.h"

#include "output/Export.h"
#include "output/PrintJob.h"
#include "platform/ui/Chart.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QToolBar>

namespace vtx::frames {

bool chartToolbarAction(platform::Chart *chart, const QString &key, const QString &title, int rawTitle)
{
    // A null chart gives the same answer as an unknown key, so the caller can try another target
    // for it.
    if (!chart)
        return false;
    if (key == QLatin1String("export"))
        output::Export_Graph(chart, 1);
    else if (key == QLatin1String("copy"))
        output::Export_Graph(chart, 2);
    else if (key == QLatin1String("print"))
        output::Print_Object(chart, title, 0, 1, 1, 0, rawTitle);
    else if (key == QLatin1String("printpreview"))
        output::Print_Object(chart, title, -1, 1, 1, 0, rawTitle);
    else
        return false;
    return true;
}

QToolBar *addChartCommands(platform::Chart *chart, std::function<QString()> title, QWidget *parent)
{
    // The chart must not be null here: its present state is read while the switches are built.
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("tbrChart"));
    auto command = [&](const QString &text, const QString &tip, std::function<void()> act) {
        QAction *a = bar->addAction(text);
        a->setToolTip(tip);
        platform::connectHandler(a, &QAction::triggered, bar, std::move(act));
        return a;
    };
    auto toggle = [&](const QString &text, const QString &tip, bool on, std::function<void(bool)> set) {
        QAction *a = bar->addAction(text);
        a->setToolTip(tip);
        a->setCheckable(true);
        // The state is set before the handler is connected, so building the bar neither writes to
        // the chart nor redraws it.
        a->setChecked(on);
        // The chart and the setter are captured by value, because the handler runs after this
        // function and its locals are gone.
        platform::connectHandler(a, &QAction::toggled, bar, [chart, set = std::move(set)](bool checked) {
            set(checked);
            chart->refresh();
        });
        return a;
    };
    toggle(QStringLiteral("3D"), QStringLiteral("3D"), chart->threeD(), [chart](bool on) { chart->setThreeD(on); })
        ->setObjectName(QStringLiteral("3D"));
    command(QStringLiteral("Print"), QStringLiteral("Print"), [chart, title] {
        chartToolbarAction(chart, QStringLiteral("print"), title(), -1);
    })->setObjectName(QStringLiteral("Print"));
    command(QStringLiteral("Page"), QStringLiteral("Page Setup"), [chart, title] {
        chartToolbarAction(chart, QStringLiteral("printpreview"), title(), -1);
    })->setObjectName(QStringLiteral("Page Setup"));
    toggle(QStringLiteral("|||"), QStringLiteral("Vertical Gridlines"), chart->pointGrid(),
           [chart](bool on) { chart->setPointGrid(on); })
        ->setObjectName(QStringLiteral("Vertical Gridlines"));
    toggle(QStringLiteral("\u2261"), QStringLiteral("Horizontal Gridlines"), chart->valueGrid(),
           [chart](bool on) { chart->setValueGrid(on); })
        ->setObjectName(QStringLiteral("Horizontal Gridlines"));
    toggle(QStringLiteral("Legend"), QStringLiteral("Legend"), chart->legendVisible(),
           [chart](bool on) { chart->setLegendVisible(on); })
        ->setObjectName(QStringLiteral("Legend"));
    return bar;
}

} // namespace vtx::frames
