#include "schedules/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "schedules/frmStatMonsterTeam.h"

namespace vtx::schedules {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmStatMonsterTeam"),
                         [] { return static_cast<QWidget *>(output::ListWindow::create<frmStatMonsterTeam>()); });
}

} // namespace vtx::schedules
