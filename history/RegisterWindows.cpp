#include "history/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "history/frmAllTime.h"
#include "history/frmStandings.h"
#include "history/frmStadiums.h"
#include "history/frmOfficialSignals.h"
#include "history/frmKickwire.h"

namespace vtx::history {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmAllTime"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmAllTime>()); });
    core::registerWindow(QStringLiteral("frmStandings"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmStandings>()); });
    core::registerWindow(QStringLiteral("frmStadiums"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmStadiums>()); });
    core::registerWindow(QStringLiteral("frmOfficialSignals"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmOfficialSignals>()); });
    core::registerWindow(QStringLiteral("frmKickwire"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmKickwire>()); });
}

} // namespace vtx::history
