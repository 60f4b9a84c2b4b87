#include "teamproperties/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "teamproperties/HistoryPane.h"
#include "teamproperties/ScheduleResultsPane.h"
#include "teamproperties/frmTeamProperties.h"

namespace vtx::teamproperties {

void registerWindows()
{
    // The panes by their tabs; the window makes each when it is made.
    frames::registerPane(QStringLiteral("frmTeamProperties"), 0, [](frames::ListFrame *window, QWidget *host) {
        return new ScheduleResultsPane(static_cast<frmTeamProperties *>(window), host);
    });
    frames::registerPane(QStringLiteral("frmTeamProperties"), 4, [](frames::ListFrame *window, QWidget *host) {
        return new HistoryPane(static_cast<frmTeamProperties *>(window), host);
    });
    core::registerWindow(QStringLiteral("frmTeamProperties"), [] {
        auto *w = new frmTeamProperties;
        w->Form_Load();
        return static_cast<QWidget *>(w);
    });
}

} // namespace vtx::teamproperties
