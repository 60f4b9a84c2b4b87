/*
 * Gives core a factory for each poll and ranking window under the name by which it is asked for,
 * so code elsewhere can open one without including its header. No window is built here; that
 * happens when a factory is called. registerWindows() therefore has to run before any of these
 * windows is requested.
 */
#include "polls/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "polls/frmBCS.h"
#include "polls/frmCurrentPolls.h"
#include "polls/frmPollsters.h"
#include "polls/frmAcademicallyAdjustedPoll.h"
#include "polls/frmHistoricPolls.h"
#include "polls/frmRatings.h"
#include "polls/frmTeamPolls.h"
#include "polls/frmTheYearThatWas.h"

namespace vtx::polls {

void registerWindows()
{
    // The string must match what callers pass, such as the voters buttons' Show_Window call, so a
    // rename has to be made on both sides. The cast gives the lambdas one return type, whichever
    // window they create.
    core::registerWindow(QStringLiteral("frmPollsters"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmPollsters>()); });
    core::registerWindow(QStringLiteral("frmBCS"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmBCS>()); });
    core::registerWindow(QStringLiteral("frmCurrentPolls"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmCurrentPolls>()); });
    core::registerWindow(QStringLiteral("frmHistoricPolls"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmHistoricPolls>()); });
    core::registerWindow(QStringLiteral("frmTeamPolls"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmTeamPolls>()); });
    core::registerWindow(QStringLiteral("frmTheYearThatWas"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmTheYearThatWas>()); });
    core::registerWindow(QStringLiteral("frmRatings"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmRatings>()); });
    core::registerWindow(QStringLiteral("frmAcademicallyAdjustedPoll"), [] {
        return static_cast<QWidget *>(frames::ListWindow::create<frmAcademicallyAdjustedPoll>());
    });
}

} // namespace vtx::polls
