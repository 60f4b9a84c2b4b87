/*
 * Hands the window registry a name and a factory for each window of the schedules area.
 * Registering builds nothing: a window is made when its factory is called, and each factory goes
 * through ListWindow::create with its own window type. The entries do not depend on one another,
 * so their order carries no meaning here.
 */
#include "schedules/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "schedules/frmTVSchedule.h"
#include "schedules/frmConferenceCompositeSchedule.h"
#include "schedules/frmSportsPage.h"
#include "schedules/frmThisWeeksGames.h"
#include "schedules/frmHistoricTeamStatsLeaders.h"
#include "schedules/frmStatMonsterIndividual.h"
#include "schedules/frmStatMonsterTeam.h"
#include "schedules/frmTeamStatsLeaders.h"
#include "schedules/frmCountdown.h"
#include "schedules/frmGraphics.h"
#include "schedules/frmStatMonsterDivision1ATrends.h"
#include "schedules/frmStatMonsterTeamHistoric.h"

namespace vtx::schedules {

void registerWindows()
{
    // The cast makes the lambda's return type QWidget * whatever the window's own type. Converting
    // to the base needs the full class, which is why every window's header is included above.
    core::registerWindow(QStringLiteral("frmThisWeeksGames"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmThisWeeksGames>()); });
    core::registerWindow(QStringLiteral("frmTVSchedule"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmTVSchedule>()); });
    core::registerWindow(QStringLiteral("frmStatMonsterTeam"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmStatMonsterTeam>()); });
    // The name is a plain string that the compiler does not compare with the class beside it.
    // Several names differ by a single word, such as this one and frmTeamStatsLeaders, so a mix-up
    // would compile and open the other window.
    core::registerWindow(QStringLiteral("frmHistoricTeamStatsLeaders"), [] {
        return static_cast<QWidget *>(frames::ListWindow::create<frmHistoricTeamStatsLeaders>());
    });
    core::registerWindow(QStringLiteral("frmTeamStatsLeaders"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmTeamStatsLeaders>()); });
    core::registerWindow(QStringLiteral("frmStatMonsterIndividual"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmStatMonsterIndividual>()); });
    core::registerWindow(QStringLiteral("frmConferenceCompositeSchedule"), [] {
        return static_cast<QWidget *>(frames::ListWindow::create<frmConferenceCompositeSchedule>());
    });
    core::registerWindow(QStringLiteral("frmSportsPage"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmSportsPage>()); });
    core::registerWindow(QStringLiteral("frmGraphics"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmGraphics>()); });
    core::registerWindow(QStringLiteral("frmStatMonsterTeamHistoric"), [] {
        return static_cast<QWidget *>(frames::ListWindow::create<frmStatMonsterTeamHistoric>());
    });
    core::registerWindow(QStringLiteral("frmStatMonsterDivision1ATrends"), [] {
        return static_cast<QWidget *>(frames::ListWindow::create<frmStatMonsterDivision1ATrends>());
    });
    // A further window needs both its header above and an entry like this one. The lambdas capture
    // nothing, so they stay valid after this function returns.
    core::registerWindow(QStringLiteral("frmCountdown"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmCountdown>()); });
}

} // namespace vtx::schedules
