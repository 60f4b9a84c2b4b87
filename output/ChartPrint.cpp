/*
 * Prints a graph widget and gives charts the colours of the application's palette. Print_Chart
 * shows the print dialog and reports failures, while printChart opens no dialog or message itself:
 * it runs the page loop, calls drawChart for each copy and hands a failure back as false with a
 * text. drawChart picks one of three ways of drawing by the widget's class. The two
 * Set_Chart_Colors overloads use the same palette roles for a QChart and for a platform::Chart.
 */
#include "output/ChartPrint.h"

#include "core/globals.h"
#include "platform/ui/Chart.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QApplication>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsView>
#include <QLegend>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QXYSeries>

namespace vtx::output {

using platform::MessageBox;

namespace {

// Lets an error exit be a single return statement, whether or not the caller wants the text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// The graph drawn as large as the page allows, keeping its proportions.
void drawChart(QWidget *chart, QPainter &painter)
{
    // The smaller of the two ratios decides: a 400 x 300 graph on a 4800 x 6600 page becomes 4800
    // x 3600. It sits at the top left of the page, not in the middle.
    const QRect page = painter.viewport();
    QSize size = chart->size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    const QRect target(page.topLeft(), size);
    // The picture is asked for at the ratio of target to widget, 4800 / 400 = 12 in that case, and
    // at no less than 1 when the page is narrower than the widget.
    if (auto *own = qobject_cast<platform::Chart *>(chart)) {
        // Drawn at the printer's resolution, not the screen's.
        painter.drawImage(target, own->picture(std::max(1.0, double(target.width()) / chart->width())));
        return;
    }
    if (auto *view = qobject_cast<QGraphicsView *>(chart)) {
        // A chart view draws its scene again at the printer's resolution.
        view->render(&painter, target, view->viewport()->rect());
        return;
    }
    // Any other widget is rendered through a scaled painter. save and restore keep the shift and
    // scale away from the next copy, which is drawn with the same painter.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(double(target.width()) / chart->width(), double(target.height()) / chart->height());
    chart->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

} // namespace

bool printChart(QWidget *chart, QPrinter &printer, QString *error)
{
    // A zero width or height has to stop here, since drawChart divides by both.
    if (!chart || chart->width() <= 0 || chart->height() <= 0)
        return fail(error, QStringLiteral("There is no graph to print."));
    // Copies the printer makes itself are left to it.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(error, QStringLiteral("The printer could not be opened."));
    // begin() has already opened the first page, so newPage() comes only before later copies:
    // three copies need two calls.
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0 && !printer.newPage()) {
            painter.end();
            return fail(error, QStringLiteral("The printer did not take a new page."));
        }
        drawChart(chart, painter);
    }
    // The state is read after end(), because a job can still fail while its last page is handed
    // over.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return fail(error, QStringLiteral("The printer did not finish the document."));
    return true;
}

void Print_Chart(QWidget *chart)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, platform::dialogOwner());
    // printChart knows no selection and no page range; the copy count is the one choice it reads
    // itself.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (platform::showModal(&dialog) != QDialog::Accepted)
        return;

    QString error;
    if (!printChart(chart, printer, &error))
        MessageBox::show(QLatin1String("Unable to print graph at this time.") + core::g_CrLf2 +
                             QLatin1String("ERROR = ") + error + core::g_CrLf2 +
                             QLatin1String("Please check your printer connections and settings and try again."),
                         MessageBox::Exclamation);
    platform::setMousePointer(platform::MousePointer::Default);
}

void Set_Chart_Colors(QChart *chart)
{
    if (!chart)
        return;
    const QPalette palette = QApplication::palette();
    const QColor window = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor buttonFace = palette.color(QPalette::Button);
    const QColor windowText = palette.color(QPalette::WindowText);

    chart->setBackgroundBrush(window);
    chart->setPlotAreaBackgroundBrush(window);
    // Qt leaves the plot area's background hidden by default, so the brush set above would not
    // show without this.
    chart->setPlotAreaBackgroundVisible(true);
    chart->setTitleBrush(windowText);

    // Only the first series changes colour. Bars take their colour from a bar set, so the first
    // set gets it and a series without sets is passed over. A series of another class, such as a
    // pie, keeps its own colours.
    const auto series = chart->series();
    if (!series.isEmpty()) {
        QAbstractSeries *first = series.first();
        if (auto *xy = qobject_cast<QXYSeries *>(first))
            xy->setColor(highlight);
        else if (auto *area = qobject_cast<QAreaSeries *>(first))
            area->setColor(highlight);
        else if (auto *bars = qobject_cast<QAbstractBarSeries *>(first); bars && !bars->barSets().isEmpty())
            bars->barSets().first()->setColor(highlight);
    }

    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLinePenColor(buttonFace);
        axis->setGridLineColor(buttonFace);
        axis->setLabelsColor(windowText);
        axis->setTitleBrush(windowText);
    }

    if (QLegend *legend = chart->legend()) {
        legend->setBrush(window);
        legend->setLabelColor(windowText);
    }
}

void Set_Chart_Colors(platform::Chart *chart)
{
    if (!chart)
        return;
    const QPalette palette = QApplication::palette();
    chart->setColors({palette.color(QPalette::Base), palette.color(QPalette::WindowText),
                      palette.color(QPalette::Button)});
    // Index 0 matches the first series of the QChart version. The colours are set before the test
    // below, so that a refresh already draws with them.
    chart->setSeriesColor(0, palette.color(QPalette::Highlight));
    // A chart with nothing drawn and no points yet is drawn in these colours by its fill: drawing it empty
    // first would only be thrown away.
    if (chart->pointCount() > 0 || !chart->chart()->series().isEmpty())
        chart->refresh();
}

} // namespace vtx::output
