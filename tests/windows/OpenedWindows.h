/*
 * Pairs the windows to be opened with closures that put the application's global state in place
 * first. openedWindows takes the names from the registry and looks each one up in setUps, or
 * builds the closures from teamPropertiesAt where a window is wanted on several tabs. Building the
 * list runs no closure, so the globals change only when a caller invokes setUp, which has to
 * happen before the window reads them. The closures write to shared variables and put nothing
 * back, so values set for one window remain for the next unless its own closure overwrites them.
 */
#pragma once
// Every registered window as its opener leaves the module variables for a sample team, conference or
// year, and Team Properties once on each of its tabs.

#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "history/NationalChampions.h"

#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace vtx::test {

// A window as its opener leaves the module variables for a sample team, conference or year.
struct OpenedWindow {
    // The registry name, which is not unique in the list: the Team Properties entries share it and
    // differ only in `what`.
    QString window;
    // Empty except for Team Properties, where it runs from "tab 1" to "tab 9".
    QString what;
    // openedWindows always fills this, with a closure that does nothing where a window needs no
    // values, so its entries can be called without a test for an empty function.
    std::function<void()> setUp;
};

// The tab travels as text through the settings, not through a global: teamPropertiesAt(3) stores
// "3" and leaves both team variables at 768.
inline void teamPropertiesAt(int tab)
{
    core::g_PropertiesTeamID = 768;
    core::g_CurrentTeamID = 768;
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("StickyTabs"), QStringLiteral("1"));
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("TeamPropertiesTab"), QString::number(tab));
}

// Windows that need more than the start-up's values; every other registered window opens as it is.
inline const std::map<QString, std::function<void()>> &setUps()
{
    // Built on the first call and constant from then on, so references and iterators into it stay
    // valid. Keys must match the registry's names exactly, case included: a misspelt key raises no
    // error, its window just gets the closure that does nothing. Of two entries with the same key
    // the first is kept.
    static const std::map<QString, std::function<void()>> s = {
        {"frmStatMonsterTeam", [] { core::g_StatMonsterHistoric = 0; }},
        {"frmStatMonsterIndividual", [] { core::g_StatMonsterHistoric = 0; }},
        {"frmHistoricTeamStatsLeaders",
         [] {
             core::g_HistoricStatsLeadersTeamID = 768;
             core::g_HistoricStatsLeadersYear = 2004;
         }},
        {"frmTeamStatsLeaders", [] { core::g_ReturningLeadersTeamID = 768; }},
        {"frmMatchup",
         [] {
             core::g_HypotheticalMatchup = 0;
             core::g_MatchupTeamID = 234;
             core::g_MatchupOpponentID = 457;
             core::g_MatchupGameDate = QStringLiteral("11/17/2007 3:30 PM");
         }},
        {"frmAllTime", [] { core::g_CurrentConferenceID = 0; }},
        {"frmHistoricMatchups", [] { core::g_HistoricMatchupPair = QStringLiteral("Georgia Tech|Mississippi State||"); }},
        {"frmMoreStats",
         [] {
             core::g_LeftColumnTeamID = 457;
             core::g_RightColumnTeamID = 234;
         }},
        {"frmHypotheticalMatchup", [] { core::g_CurrentTeamID = 457; }},
        {"frmStandings", [] { core::g_CurrentConferenceID = 11; }},
        {"frmPollsters",
         [] {
             core::g_PollstersPollID = 0;
             core::g_PollstersYear = 2006;
         }},
        {"frmBCS", [] { core::g_BCSYear = 0; }},
        {"frmConferenceCompositeSchedule", [] { core::g_CurrentConferenceID = 40; }},
        {"frmConferenceChamps", [] { core::g_CurrentConferenceID = 10; }},
        {"frmConferenceNationalChampions", [] { history::g_NationalChampsConferenceID = 30; }},
        {"frmTeamNationalChampions", [] { core::g_FilterTeamName = QStringLiteral("Texas"); }},
        {"frmTeamVsConferences", [] { core::g_VsConferencesTeamID = 768; }},
        {"frmConferenceVsConferences", [] { core::g_CurrentConferenceID = 40; }},
        {"frmConferences", [] { core::g_CurrentConferenceID = 31; }},
        {"frmBowls",
         [] {
             core::g_SelectedBowlID = 26;
             core::g_BowlsDefunctMode = 0;
         }},
        {"frmTeamBowls", [] { core::g_FilterTeamName = QStringLiteral("Texas"); }},
        {"frmBoxScore", [] { core::g_ViewerDocKind = 2; }},
        {"frmAwards",
         [] {
             core::g_SelectedAwardID = 1;
             core::g_SelectedAwardYear = 2006;
         }},
        {"frmTeamAwardWinners", [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); }},
        {"frmHallofFame", [] { core::g_HOFFromTeam = 0; }},
        {"frmNFLHallofFame", [] { core::g_NFLHOFFromTeam = 0; }},
        {"frmCoaches", [] { core::g_CoachesAlumniMode = 0; }},
        {"frmTeamCoaches", [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); }},
        {"frmTeamCoachingStaff", [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); }},
        {"frmTeamNFLDrafts", [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); }},
        {"frmGraphics", [] { core::g_CurrentConferenceID = 40; }},
        {"frmTeamPolls", [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); }},
        {"frmTheYearThatWas", [] { core::g_YearThatWasYear = 0; }},
        {"frmAllAmericans",
         [] {
             // Other entries leave a team's name here, so clearing it keeps this window's state
             // the same whichever closures ran before.
             core::g_FilterTeamName.clear();
             core::g_AllAmericansType = 0;
         }},
    };
    return s;
}

// Every registered window but the main window and the ones that read no datafile table of their own,
// and Team Properties once on each of its nine tabs.
inline std::vector<OpenedWindow> openedWindows()
{
    std::vector<OpenedWindow> all;
    QStringList names = core::registeredWindows();
    // Sorting makes the run independent of registration order. That matters because leftovers
    // carry over: frmConferenceChamps sets the conference to 10, then
    // frmConferenceCompositeSchedule changes it to 40.
    names.sort();
    for (const QString &name : std::as_const(names)) {
        if (name == QLatin1String("frmMain"))
            continue;
        // Handled ahead of the lookup because setUps has no entry for this window.
        if (name == QLatin1String("frmTeamProperties")) {
            // Tabs count from 1. Each closure captures its tab by value, since it runs after the
            // loop variable is gone.
            for (int tab = 1; tab <= 9; ++tab)
                all.push_back({name, QStringLiteral("tab %1").arg(tab), [tab] { teamPropertiesAt(tab); }});
            continue;
        }
        const auto it = setUps().find(name);
        // The closure is copied out of the map, so each entry owns its own.
        all.push_back({name, QString(), it == setUps().end() ? std::function<void()>([] {}) : it->second});
    }
    // With 40 distinct names registered, the main window and Team Properties among them, this
    // holds 38 + 9 = 47 entries.
    return all;
}

} // namespace vtx::test
