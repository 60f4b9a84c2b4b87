#include "teamproperties/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "teamproperties/frmTeamProperties.h"

namespace vtx::teamproperties {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmTeamProperties"), [] {
        auto *w = new frmTeamProperties;
        w->Form_Load();
        return static_cast<QWidget *>(w);
    });
}

} // namespace vtx::teamproperties
