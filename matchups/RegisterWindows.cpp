/*
 * Fills the window registry with one factory per window, so that other code can open a window by
 * its name without knowing its class. Nothing is built until a factory runs.
 */
#include "matchups/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "matchups/frmHistoricMatchups.h"
#include "matchups/frmHypotheticalMatchup.h"
#include "matchups/frmMatchup.h"
#include "matchups/frmMoreStats.h"

namespace vtx::matchups {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmMatchup"), [] {
        auto *w = new frmMatchup;
        // This window is loaded explicitly after construction, while the other three are made
        // through ListWindow::create.
        w->Form_Load();
        return static_cast<QWidget *>(w);
    });
    core::registerWindow(QStringLiteral("frmHistoricMatchups"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmHistoricMatchups>()); });
    core::registerWindow(QStringLiteral("frmMoreStats"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmMoreStats>()); });
    core::registerWindow(QStringLiteral("frmHypotheticalMatchup"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmHypotheticalMatchup>()); });
}

} // namespace vtx::matchups
