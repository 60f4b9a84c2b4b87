#include "history/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "history/frmAllTime.h"

namespace vtx::history {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmAllTime"),
                         [] { return static_cast<QWidget *>(output::ListWindow::create<frmAllTime>()); });
}

} // namespace vtx::history
