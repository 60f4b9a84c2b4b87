#pragma once
// The bare work of a window case in bench_windows: the case's stored queries run through the SQLite library
// into plain models, shown in plain list views in a plain dialog, with a plain rich-text box for each rich
// field and a plain bar chart where the window draws one; or, for a cloned case, shown in plain widgets of
// the window's own kinds and places.

#include "bench/WidgetClone.h"
#include "core/Datafiles.h"
#include "core/StoredQueries.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/rtf/Rtf.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace vtx::bench {

// One stored query as a window runs it; `each` names a query run once per row of this one, with the
// row's field as its one parameter (the per-row look-ups of a fill).
struct BareQuery {
    const char *catalogue; // "weekly" or "historic"
    const char *name;
    std::vector<std::pair<const char *, QVariant>> params;
    const char *each = nullptr;
    const char *eachField = nullptr;
    const char *eachParam = nullptr;
};

struct WindowCase {
    const char *window;
    const char *sample;
    std::function<void()> setUp;
    std::vector<BareQuery> queries;
    // A window that shows several lists at once is set against as many plain lists; query i fills
    // list i (the last list takes the rest).
    int lists = 1;
    // Fields of the last query's first row that the window shows as rich text: the bare window shows
    // each in a plain rich-text box as well.
    std::vector<const char *> richFields = {};
    // A window that draws a bar chart of one field of one of its queries, a bar per row: the bare window
    // shows a plain bar chart of the same values beside its list.
    const char *chartQuery = nullptr;
    const char *chartField = nullptr;
    // Puts back what setUp changed for this case alone, so later cases open with the program's options.
    std::function<void()> tearDown = {};
    // The chart's values lie across the chart query's one row (a season's value in a field named by its
    // year), then its chartField, as the attendance chart reads them.
    bool chartAcross = false;
    // A window of many kinds of widgets (captioned labels in group boxes, tabs, buttons, tool bars) is set
    // against a bare window of the same kinds, texts, fonts and places (WidgetClone.h), made from the
    // window's own widget lines, with the queries' models in its lists, rather than a plain list per query.
    // Its rich-text boxes are cloned as plain widgets; its chart is a plain chart view, drawn as the plain bar
    // chart where the case names its chart query. Query i fills the clone's list i, as `lists` says.
    bool cloned = false;
};

// A window's widget lines and the pictures they show, for a cloned case's bare window.
struct WidgetLines {
    QStringList lines;
    std::vector<QPixmap> pictures;
};

// The case as a cloned one.
inline WindowCase cloned(WindowCase w)
{
    w.cloned = true;
    return w;
}

inline sqlite3 *handleOf(const char *catalogue)
{
    return qstrcmp(catalogue, "historic") == 0 ? core::g_HistoricDatafile.handle() : core::g_WeeklyDatafile.handle();
}

inline QByteArray sqlOf(const char *catalogue, const char *name)
{
    return core::queryCatalog(QLatin1String(catalogue)).find(QLatin1String(name)).value_or(QString()).toUtf8();
}

inline void bind(sqlite3_stmt *st, const char *param, const QVariant &value)
{
    const int i = sqlite3_bind_parameter_index(st, (QByteArray(":") + param).constData());
    if (value.typeId() == QMetaType::Int)
        sqlite3_bind_int(st, i, value.toInt());
    else
        sqlite3_bind_text(st, i, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

// Runs the query and appends its rows to the model as texts, the way a list or combo holds them; the
// named fields of the first row go to `firstRow` as well.
inline void bareRun(const BareQuery &q, QStandardItemModel &model, const std::vector<const char *> &fields = {},
             std::vector<QByteArray> *firstRow = nullptr, const char *valueField = nullptr,
             QList<qreal> *values = nullptr, bool across = false)
{
    sqlite3 *db = handleOf(q.catalogue);
    sqlite3_stmt *st = nullptr, *each = nullptr;
    sqlite3_prepare_v2(db, sqlOf(q.catalogue, q.name).constData(), -1, &st, nullptr);
    if (q.each)
        sqlite3_prepare_v2(db, sqlOf(q.catalogue, q.each).constData(), -1, &each, nullptr);
    // The per-row query takes the same named values as well (a date range, a moment).
    for (const auto &[name, value] : q.params) {
        bind(st, name, value);
        if (each)
            bind(each, name, value);
    }
    int eachColumn = -1;
    for (int i = 0; q.each && i < sqlite3_column_count(st); ++i)
        if (qstrcmp(sqlite3_column_name(st, i), q.eachField) == 0)
            eachColumn = i;
    int valueColumn = -1;
    for (int i = 0; values && valueField && i < sqlite3_column_count(st); ++i)
        if (qstrcmp(sqlite3_column_name(st, i), valueField) == 0)
            valueColumn = i;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; across && values && i < sqlite3_column_count(st); ++i)
            if (QByteArray(sqlite3_column_name(st, i)).toInt() > 0)
                values->append(sqlite3_column_double(st, i));
        if (valueColumn >= 0)
            values->append(sqlite3_column_double(st, valueColumn));
        // In the order the case names them: a cloned window's rich-text boxes take them in that order.
        const bool first = firstRow && firstRow->empty();
        for (const char *f : fields)
            for (int i = 0; first && i < sqlite3_column_count(st); ++i)
                if (qstrcmp(sqlite3_column_name(st, i), f) == 0)
                    firstRow->emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
        QList<QStandardItem *> row;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            row << new QStandardItem(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i))));
        if (each && eachColumn >= 0) {
            const int at =
                q.eachParam ? sqlite3_bind_parameter_index(each, (QByteArray(":") + q.eachParam).constData()) : 1;
            sqlite3_bind_value(each, at, sqlite3_column_value(st, eachColumn));
            if (sqlite3_step(each) == SQLITE_ROW)
                row << new QStandardItem(QString::number(sqlite3_column_int(each, 0)));
            sqlite3_reset(each);
        }
        model.appendRow(row);
    }
    sqlite3_finalize(each);
    sqlite3_finalize(st);
}

// A plain bar chart of the values, with the axes the window shows: values, and a label on every fifth bar.
inline QChart *bareChart(const QList<qreal> &chartValues)
{
    auto *bars = new QBarSet(QString());
    bars->append(chartValues);
    auto *series = new QBarSeries;
    series->append(bars);
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    auto *values = new QValueAxis;
    auto *points = new QCategoryAxis;
    points->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    points->setRange(-0.5, chartValues.size() - 0.5);
    for (qsizetype i = 0; i < chartValues.size(); i += 5)
        points->append(QString::number(i + 1), qreal(i));
    chart->addAxis(points, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(points);
    series->attachAxis(values);
    return chart;
}

// The bare window: the rows in a model, shown in a plain list view in a plain dialog (a model and a
// view for each query where the window shows a list for each), and a plain bar chart where the window
// draws one. A cloned window's rich-text boxes show the rich fields in turn, and its chart view the chart.
inline void showBare(const WindowCase &w, const WidgetLines *clone = nullptr)
{
    const size_t lists = size_t(std::max(w.lists, 1));
    std::vector<std::unique_ptr<QStandardItemModel>> models;
    for (size_t i = 0; i < lists; ++i)
        models.push_back(std::make_unique<QStandardItemModel>());
    std::vector<QByteArray> rich;
    QList<qreal> chartValues;
    bool charted = false;
    for (size_t i = 0; i < w.queries.size(); ++i) {
        const bool chartRows = !charted && w.chartQuery && qstrcmp(w.queries[i].name, w.chartQuery) == 0;
        charted = charted || chartRows;
        bareRun(w.queries[i], *models[std::min(i, lists - 1)], w.richFields,
                i + 1 == w.queries.size() ? &rich : nullptr, w.chartField, chartRows ? &chartValues : nullptr,
                w.chartAcross);
    }
    QDialog dialog;
    if (clone && !clone->lines.isEmpty()) {
        std::vector<QTreeView *> views;
        std::vector<QChartView *> charts;
        makeWidgets(clone->lines, dialog, views, clone->pictures, &rich, &charts);
        for (size_t i = 0; i < views.size() && i < models.size(); ++i)
            views[i]->setModel(models[i].get());
        if (charted && !charts.empty())
            charts.front()->setChart(bareChart(chartValues));
        dialog.show();
        QApplication::processEvents();
        return;
    }
    auto *layout = new QVBoxLayout(&dialog);
    for (auto &model : models) {
        auto *view = new QTreeView(&dialog);
        view->setModel(model.get());
        layout->addWidget(view);
    }
    for (const QByteArray &text : rich) {
        auto *box = new QTextEdit(&dialog);
        box->setReadOnly(true);
        platform::rtf::readRtf(text, box->document());
        layout->addWidget(box);
    }
    if (charted)
        layout->addWidget(new QChartView(bareChart(chartValues), &dialog));
    dialog.show();
    QApplication::processEvents();
}
} // namespace vtx::bench
