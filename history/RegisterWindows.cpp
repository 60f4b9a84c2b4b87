#include "history/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "history/frmAllAmericans.h"
#include "history/frmAllTime.h"
#include "history/frmAwards.h"
#include "history/frmBowlLineup.h"
#include "history/frmBowls.h"
#include "history/frmChampions.h"
#include "history/frmCoaches.h"
#include "history/frmConferenceChamps.h"
#include "history/frmConferenceNationalChampions.h"
#include "history/frmConferenceVsConferences.h"
#include "history/frmConferences.h"
#include "history/frmDrafts.h"
#include "history/frmHallofFame.h"
#include "history/frmNFLHallofFame.h"
#include "history/frmStandings.h"
#include "history/frmKickwire.h"
#include "history/frmOfficialSignals.h"
#include "history/frmProbation.h"
#include "history/frmStadiums.h"
#include "history/frmStudentAthletes.h"
#include "history/frmTeamAwardWinners.h"
#include "history/frmTeamBowls.h"
#include "history/frmTeamCoaches.h"
#include "history/frmTeamCoachingStaff.h"
#include "history/frmTeamNFLDrafts.h"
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
    core::registerWindow(QStringLiteral("frmAwards"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmAwards>()); });
    core::registerWindow(QStringLiteral("frmTeamAwardWinners"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmTeamAwardWinners>()); });
    core::registerWindow(QStringLiteral("frmTeamCoaches"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmTeamCoaches>()); });
    core::registerWindow(QStringLiteral("frmTeamCoachingStaff"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmTeamCoachingStaff>()); });
    core::registerWindow(QStringLiteral("frmCoaches"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmCoaches>()); });
    core::registerWindow(QStringLiteral("frmDrafts"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmDrafts>()); });
    core::registerWindow(QStringLiteral("frmTeamNFLDrafts"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmTeamNFLDrafts>()); });
    core::registerWindow(QStringLiteral("frmHallofFame"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmHallofFame>()); });
    core::registerWindow(QStringLiteral("frmNFLHallofFame"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmNFLHallofFame>()); });
    core::registerWindow(QStringLiteral("frmStadiums"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmStadiums>()); });
    core::registerWindow(QStringLiteral("frmOfficialSignals"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmOfficialSignals>()); });
    core::registerWindow(QStringLiteral("frmKickwire"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmKickwire>()); });
    core::registerWindow(QStringLiteral("frmAllAmericans"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmAllAmericans>()); });
    core::registerWindow(QStringLiteral("frmStudentAthletes"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmStudentAthletes>()); });
    core::registerWindow(QStringLiteral("frmProbation"),
                         [] { return static_cast<QWidget *>(frames::ListWindow::create<frmProbation>()); });
}

} // namespace vtx::history
