#include "matchups/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "matchups/frmMatchup.h"

namespace vtx::matchups {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmMatchup"), [] {
        auto *w = new frmMatchup;
        w->Form_Load();
        return static_cast<QWidget *>(w);
    });
}

} // namespace vtx::matchups
