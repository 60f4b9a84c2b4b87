#include "frames/ChartPane.h"

#include "output/Export.h"
#include "output/PrintJob.h"
#include "platform/ui/Chart.h"

namespace vtx::frames {

bool chartToolbarAction(platform::Chart *chart, const QString &key, const QString &title, int rawTitle)
{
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

} // namespace vtx::frames
