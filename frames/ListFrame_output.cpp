// The windows and panes on the frame reach printing and export only through here.

#include "frames/ListFrame.h"

#include "frames/ChartPane.h"
#include "frames/RichTextPane.h"

#include "output/Export.h"
#include "output/PrintJob.h"
#include "platform/ui/Chart.h"
#include "platform/ui/GridView.h"

#include <QChartView>
#include <QTextEdit>

namespace vtx::frames {

// The first type that matches decides, and a null or unlisted widget does nothing. The owner
// supplies the titles, so it must not be null for any type but a bare QChartView.
void ListFrame::exportObject(QWidget *object, int mode, const ToolbarOwner *owner)
{
    // A QTextEdit is exported in mode 1 alone; with any other mode it falls through to the chart
    // tests. A chart reads mode 1 as export and every other mode as copy, while the remaining
    // types receive the mode unchanged.
    if (auto *lsv = qobject_cast<platform::ListView *>(object))
        output::Export_ListView(lsv, mode, 0, owner->documentTitle(), owner->rawTitle());
    else if (auto *grid = qobject_cast<platform::GridView *>(object))
        output::Export_FlexGrid(grid, mode, 0, owner->documentTitle(), 0);
    else if (auto *pane = qobject_cast<RichTextPane *>(object))
        pane->exportTo(mode, owner->documentTitle());
    else if (auto *rich = qobject_cast<QTextEdit *>(object); rich && mode == 1)
        output::Export_RTF(rich, QStringLiteral("Export"), owner->documentTitle());
    else if (auto *chart = qobject_cast<platform::Chart *>(object))
        chartToolbarAction(chart, mode == 1 ? QStringLiteral("export") : QStringLiteral("copy"), owner->documentTitle(),
                           owner->rawTitle());
    else if (auto *view = qobject_cast<QChartView *>(object))
        output::Export_Graph(view, mode);
}

// Only rich text panes and charts print in their own way; every other widget goes to Print_Object,
// and null prints nothing.
void ListFrame::printObject(QWidget *object, int preview, const ToolbarOwner *owner)
{
    // For a chart, preview 0 prints and any other value opens the preview; the other branches pass
    // the number on.
    if (auto *pane = qobject_cast<RichTextPane *>(object))
        pane->print(preview, owner->documentTitle(), owner->rawTitle());
    else if (auto *chart = qobject_cast<platform::Chart *>(object))
        chartToolbarAction(chart, preview == 0 ? QStringLiteral("print") : QStringLiteral("printpreview"),
                           owner->documentTitle(), owner->rawTitle());
    else if (object)
        output::Print_Object(object, owner->documentTitle(), preview, 1, 1, 0, owner->rawTitle());
}

} // namespace vtx::frames
