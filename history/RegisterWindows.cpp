#include "history/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "history/frmAllTime.h"
#include "history/frmStandings.h"

namespace vtx::history {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmAllTime"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmAllTime>()); });
    core::registerWindow(QStringLiteral("frmStandings"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmStandings>()); });
}

} // namespace vtx::history
