#include "polls/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "polls/frmBCS.h"
#include "polls/frmCurrentPolls.h"
#include "polls/frmPollsters.h"

namespace vtx::polls {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmPollsters"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmPollsters>()); });
    core::registerWindow(QStringLiteral("frmBCS"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmBCS>()); });
    core::registerWindow(QStringLiteral("frmCurrentPolls"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmCurrentPolls>()); });
}

} // namespace vtx::polls
