#include "history/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "history/frmAllTime.h"

namespace vtx::history {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmAllTime"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmAllTime>()); });
}

} // namespace vtx::history
