#include "teamproperties/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "teamproperties/ContactsRadioPane.h"
#include "teamproperties/ScheduleResultsPane.h"
#include "teamproperties/SchoolInfoPane.h"
#include "teamproperties/frmTeamProperties.h"

namespace vtx::teamproperties {

void registerWindows()
{
    // The panes by their tabs; the window makes each when it is made.
    frames::registerPane(QStringLiteral("frmTeamProperties"), 0, [](frames::ListFrame *window, QWidget *host) {
        return new ScheduleResultsPane(static_cast<frmTeamProperties *>(window), host);
    });
    frames::registerPane(QStringLiteral("frmTeamProperties"), 5, [](frames::ListFrame *window, QWidget *host) {
        return new SchoolInfoPane(static_cast<frmTeamProperties *>(window), host);
    });
    frames::registerPane(QStringLiteral("frmTeamProperties"), 6, [](frames::ListFrame *window, QWidget *host) {
        return new ContactsRadioPane(static_cast<frmTeamProperties *>(window), host);
    });
    core::registerWindow(QStringLiteral("frmTeamProperties"), [] {
        auto *w = new frmTeamProperties;
        w->Form_Load();
        return static_cast<QWidget *>(w);
    });
}

} // namespace vtx::teamproperties
