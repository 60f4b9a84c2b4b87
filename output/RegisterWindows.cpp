#include "output/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "output/frmBoxScore.h"

namespace vtx::output {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmBoxScore"), [] {
        auto *w = new frmBoxScore;
        w->Form_Load();
        return static_cast<QWidget *>(w);
    });
}

} // namespace vtx::output
