/*
 * Ties the Team Properties window and its nine tabs to the names and numbers by which they are
 * later asked for. Nothing is built when registerWindows runs: it stores small functions, each of
 * which makes one pane, or the window itself, on request. It therefore has to run before the
 * window is first asked for by name.
 */
#include "teamproperties/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "teamproperties/ContactsRadioPane.h"
#include "teamproperties/FutureSchedulesPane.h"
#include "teamproperties/HistoryPane.h"
#include "teamproperties/RosterPane.h"
#include "teamproperties/ScheduleResultsPane.h"
#include "teamproperties/SchoolInfoPane.h"
#include "teamproperties/StatisticsPane.h"
#include "teamproperties/TeamInfoPane.h"
#include "teamproperties/UserNotesPane.h"
#include "teamproperties/frmTeamProperties.h"

namespace vtx::teamproperties {

void registerWindows()
{
    // The panes by their tabs; the window makes each when its tab is first filled.
    frames::registerPane(QStringLiteral("frmTeamProperties"), 0, [](frames::ListFrame *window, QWidget *host) {
        // The frame arrives as the general ListFrame and the cast is unchecked. It holds because
        // these panes are registered under the same name as the function below that makes a
        // frmTeamProperties.
        return new ScheduleResultsPane(static_cast<frmTeamProperties *>(window), host);
    });
    frames::registerPane(QStringLiteral("frmTeamProperties"), 1, [](frames::ListFrame *window, QWidget *host) {
        return new TeamInfoPane(static_cast<frmTeamProperties *>(window), host);
    });
    // RosterPane tests TabFilled[2] in its own code, so this number cannot be changed here alone.
    frames::registerPane(QStringLiteral("frmTeamProperties"), 2, [](frames::ListFrame *window, QWidget *host) {
        return new RosterPane(static_cast<frmTeamProperties *>(window), host);
    });
    frames::registerPane(QStringLiteral("frmTeamProperties"), 3, [](frames::ListFrame *window, QWidget *host) {
        return new StatisticsPane(static_cast<frmTeamProperties *>(window), host);
    });
    // The number decides the tab, not the order of these calls.
    frames::registerPane(QStringLiteral("frmTeamProperties"), 7, [](frames::ListFrame *window, QWidget *host) {
        return new FutureSchedulesPane(static_cast<frmTeamProperties *>(window), host);
    });
    frames::registerPane(QStringLiteral("frmTeamProperties"), 5, [](frames::ListFrame *window, QWidget *host) {
        return new SchoolInfoPane(static_cast<frmTeamProperties *>(window), host);
    });
    frames::registerPane(QStringLiteral("frmTeamProperties"), 6, [](frames::ListFrame *window, QWidget *host) {
        return new ContactsRadioPane(static_cast<frmTeamProperties *>(window), host);
    });
    frames::registerPane(QStringLiteral("frmTeamProperties"), 4, [](frames::ListFrame *window, QWidget *host) {
        return new HistoryPane(static_cast<frmTeamProperties *>(window), host);
    });
    frames::registerPane(QStringLiteral("frmTeamProperties"), 8, [](frames::ListFrame *window, QWidget *host) {
        return new UserNotesPane(static_cast<frmTeamProperties *>(window), host);
    });
    core::registerWindow(QStringLiteral("frmTeamProperties"), [] {
        auto *w = new frmTeamProperties;
        // The window is loaded before it is handed back, so the caller receives it ready to show.
        w->Form_Load();
        return static_cast<QWidget *>(w);
    });
}

} // namespace vtx::teamproperties
