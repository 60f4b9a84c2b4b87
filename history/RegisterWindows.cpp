#include "history/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "history/frmAllTime.h"
#include "history/frmBowlLineup.h"
#include "history/frmBowls.h"
#include "history/frmChampions.h"
#include "history/frmConferenceChamps.h"
#include "history/frmConferenceNationalChampions.h"
#include "history/frmConferenceVsConferences.h"
#include "history/frmConferences.h"
#include "history/frmStandings.h"
#include "history/frmTeamBowls.h"
#include "history/frmTeamNationalChampions.h"
#include "history/frmTeamVsConferences.h"

namespace vtx::history {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmAllTime"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmAllTime>()); });
    core::registerWindow(QStringLiteral("frmStandings"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmStandings>()); });
    core::registerWindow(QStringLiteral("frmConferenceChamps"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmConferenceChamps>()); });
    core::registerWindow(QStringLiteral("frmChampions"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmChampions>()); });
    core::registerWindow(QStringLiteral("frmConferenceNationalChampions"), [] {
        return static_cast<QWidget *>(frames::ListWindow::create<frmConferenceNationalChampions>());
    });
    core::registerWindow(QStringLiteral("frmTeamNationalChampions"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmTeamNationalChampions>()); });
    core::registerWindow(QStringLiteral("frmTeamVsConferences"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmTeamVsConferences>()); });
    core::registerWindow(QStringLiteral("frmConferenceVsConferences"), [] {
        return static_cast<QWidget *>(frames::ListWindow::create<frmConferenceVsConferences>());
    });
    core::registerWindow(QStringLiteral("frmConferences"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmConferences>()); });
    core::registerWindow(QStringLiteral("frmTeamBowls"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmTeamBowls>()); });
    core::registerWindow(QStringLiteral("frmBowlLineup"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmBowlLineup>()); });
    core::registerWindow(QStringLiteral("frmBowls"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmBowls>()); });
}

} // namespace vtx::history
