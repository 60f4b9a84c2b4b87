#include "schedules/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "schedules/frmTVSchedule.h"
#include "schedules/frmThisWeeksGames.h"

namespace vtx::schedules {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmThisWeeksGames"),
                         [] { return static_cast<QWidget *>(output::ListWindow::create<frmThisWeeksGames>()); });
    core::registerWindow(QStringLiteral("frmTVSchedule"),
                         [] { return static_cast<QWidget *>(output::ListWindow::create<frmTVSchedule>()); });
}

} // namespace vtx::schedules
