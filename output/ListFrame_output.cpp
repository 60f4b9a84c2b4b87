// The list windows reach printing and export only through here.

#include "output/ListFrame.h"

#include "output/Export.h"
#include "output/PrintJob.h"
#include "platform/ui/GridView.h"

#include <QChartView>

namespace vtx::output {

void ListFrame::exportObject(QWidget *object, int mode)
{
    if (auto *lsv = qobject_cast<platform::ListView *>(object))
        Export_ListView(lsv, mode, 0, documentTitle(), m_RawTitle);
    else if (auto *grid = qobject_cast<platform::GridView *>(object))
        Export_FlexGrid(grid, mode, 0, documentTitle(), 0);
    else if (auto *chart = qobject_cast<QChartView *>(object))
        Export_Graph(chart, mode);
}

void ListFrame::printObject(QWidget *object, int preview)
{
    if (object)
        Print_Object(object, documentTitle(), preview, 1, 1, 0, m_RawTitle);
}

} // namespace vtx::output
