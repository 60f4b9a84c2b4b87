// Every window of the team, schedule and statistics windows opened for a sample team or conference on
// the sample datafiles, offscreen: the time to a filled, shown window against the bare work of the same
// queries through the SQLite library, a bare model fill of the rows they give and that model shown in a
// plain list view in a plain dialog. One line per window.
// Target: within 2x for every window, 1.4x for the median. Times vary with the machine's load; the
// instruction counts of callgrind_windows.sh do not.
//
// Then Conference > vs. Conferences' queries as first written, and the first openings from the main
// window (FirstOpenings.h), each run in a process of its own.
//
// Each window has a case in windows(): the registered name, the sample it opens for, the module
// variables its opener sets, and its queries with their parameters.

#include "bench/BestOf.h"
#include "bench/FirstOpenings.h"
#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/StoredQueries.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/ProgramFont.h"
#include "schedules/RegisterWindows.h"
#include "history/NationalChampions.h"
#include "history/RegisterWindows.h"
#include "mainwindow/RegisterWindows.h"
#include "matchups/RegisterWindows.h"
#include "polls/RegisterWindows.h"
#include "teamproperties/RegisterWindows.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QTreeView>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <vector>

using namespace vtx;

namespace {

// One stored query as a window runs it; `each` names a query run once per row of this one, with the
// row's field as its one parameter (the per-row look-ups of a fill).
struct BareQuery {
    const char *catalogue; // "weekly" or "historic"
    const char *name;
    std::vector<std::pair<const char *, QVariant>> params;
    const char *each = nullptr;
    const char *eachField = nullptr;
    const char *eachParam = nullptr;
};

struct WindowCase {
    const char *window;
    const char *sample;
    std::function<void()> setUp;
    std::vector<BareQuery> queries;
    // A window that shows several lists at once is set against as many plain lists; query i fills
    // list i (the last list takes the rest).
    int lists = 1;
    // Fields of the last query's first row that the window shows as rich text: the bare window shows
    // each in a plain rich-text box as well.
    std::vector<const char *> richFields = {};
    // A window that draws a bar chart of one field of one of its queries, a bar per row: the bare window
    // shows a plain bar chart of the same values beside its list.
    const char *chartQuery = nullptr;
    const char *chartField = nullptr;
    // Puts back what setUp changed for this case alone, so later cases open with the program's options.
    std::function<void()> tearDown = {};
};

// Team Properties for West Virginia opening at one tab (the sticky-tab option), on demand.
void openAtTab(int tab)
{
    core::g_PropertiesTeamID = 768;
    core::g_CurrentTeamID = 768;
    core::g_LoadTabsOnDemand = 1;
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("StickyTabs"), QStringLiteral("1"));
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("TeamPropertiesTab"), QString::number(tab));
}

// The window's own queries before a tab's.
std::vector<BareQuery> withWindowQueries(std::vector<BareQuery> tab)
{
    std::vector<BareQuery> all = {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWBOXSCORES"}}},
                                  {"weekly", "GET_ALL_TEAMS", {}, "GET_ICON_NUMBER_FROM_ID", "ID", "teamid"},
                                  {"weekly", "GET_TEAM_MAIN_NICKNAME", {{"teamid", 768}}},
                                  {"weekly", "GET_TEAM'S_NAME_AND_COLORS", {{"ID", 768}}}};
    all.insert(all.end(), tab.begin(), tab.end());
    return all;
}

// The composite schedule's work: the season's weeks, then each week's game of every team of the range.
std::vector<BareQuery> compositeScheduleQueries(int bottom, int top)
{
    std::vector<BareQuery> out{{"weekly", "GET_CURRENT_SEASON_STANDARD_GAME_DATES", {}},
                               {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BOWLWEEKNUMBER"}}}};
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(core::g_WeeklyDatafile.handle(),
                       "SELECT datetime(\"Date & Time (UTC)\", \"Day Range Start\" || ' minutes'), "
                       "datetime(\"Date & Time (UTC)\", \"Day Range End\" || ' minutes') FROM \"Standard Game Dates\"",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        out.push_back({"weekly",
                       "GET_CONFERENCE_TEAM_NAMES",
                       {{"IDbottomer", bottom},
                        {"IDTopper", top},
                        {"DateLBound", QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)))},
                        {"DateUBound", QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)))}},
                       "GET_TEAM'S_SCHEDULE_BETWEEN_TWO_DATES",
                       "ID",
                       "ID"});
    sqlite3_finalize(st);
    return out;
}

const std::vector<WindowCase> &windows()
{
    static const std::vector<WindowCase> cases = {
        {"frmTeamProperties",
         "West Virginia, on demand",
         [] {
             core::g_PropertiesTeamID = 768;
             core::g_CurrentTeamID = 768;
             core::g_LoadTabsOnDemand = 1;
         },
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWBOXSCORES"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWTEAMCHANGEONTEAMPROPERTIESSCREEN"}}},
          {"weekly", "GET_ALL_TEAMS", {}, "GET_ICON_NUMBER_FROM_ID", "ID", "teamid"},
          {"weekly", "GET_TEAM_MAIN_NICKNAME", {{"teamid", 768}}},
          {"weekly", "GET_TEAM'S_NAME_AND_COLORS", {{"ID", 768}}},
          {"weekly", "GET_ICON_NUMBER_FROM_ID", {{"teamid", 768}}},
          // The Schedule and Results tab, the start tab: the season, the next opponent's season and the series.
          {"weekly", "GET_TEAM'S_SCHEDULE", {{"ID", 768}}, "GET_ICON_NUMBER_FROM_ID", "OpponentID", "teamid"},
          {"weekly", "GET_TEAM'S_SCHEDULE", {{"ID", 164}}},
          {"historic", "GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT_WITH_DATE",
           {{"Team", "West Virginia"}, {"Opponent", "Connecticut"}}}}},
        {"frmTeamProperties", "West Virginia, Team Info tab", [] { openAtTab(2); },
         withWindowQueries({{"weekly", "GET_TEAM_INFO", {{"ID", 768}}},
                            {"weekly", "GET_All-TIME_RECORDS_TEAM", {{"ID", 768}}},
                            {"weekly", "GET_FIFTH_PLUS_YEAR_PLAYERS", {{"IDer", 768}}},
                            {"weekly", "GET_ROSTER", {{"ID", 768}}},
                            {"weekly", "GET_COORDINATORS_OF_ONE_SCHOOL", {{"IDer", 768}, {"typer", 0}}},
                            {"weekly", "GET_COORDINATORS_OF_ONE_SCHOOL", {{"IDer", 768}, {"typer", 1}}},
                            {"weekly", "GET_COORDINATORS_OF_ONE_SCHOOL", {{"IDer", 768}, {"typer", 2}}},
                            {"weekly", "GET_STADIUM_URL", {{"ID", 768}}},
                            {"weekly", "GET_STADIUM_DATA", {{"ID", 768}}},
                            {"weekly", "GET_RECORDS_INFO", {{"ID", 768}, {"year", 2006}}},
                            {"weekly", "GET_TEAM_LAST_YEAR_POLL_FINISH_AP",
                             {{"yearer", 2006}, {"WhichTeam", "West Virginia"}, {"WhichPoll", "AP"}}},
                            {"weekly", "GET_TEAM_LAST_YEAR_RATINGS_FINISH",
                             {{"year", 2006}, {"WhichTeam", "West Virginia"}, {"WhichSystem", "TOLVAR"}}},
                            {"weekly", "GET_TEAM_BOWL_BY_YEAR", {{"WhichTeam", "West Virginia"}, {"whichyear", 2006}}}})},
        {"frmTeamProperties", "West Virginia, Roster tab", [] { openAtTab(3); },
         withWindowQueries({{"weekly", "GET_ROSTER", {{"ID", 768}}},
                            {"weekly", "GET_MODAL_PLAYER_HOME_STATE", {{"ID", 768}}}}),
         2}, // the roster and the ranked players
        {"frmTeamProperties", "West Virginia, Statistics tab", [] { openAtTab(4); },
         // Every statistic the datafile's tables name: twelve ranks and ten comparisons.
         withWindowQueries({{"weekly", "RANK_STATS_SCORING_OFFENSE", {{"ID", 768}}},
                            {"weekly", "RANK_STATS_TOTAL_OFFENSE", {{"ID", 768}}},
                            {"weekly", "RANK_STATS_RUSHING_OFFENSE", {{"ID", 768}}},
                            {"weekly", "RANK_STATS_PASSING_OFFENSE", {{"ID", 768}}},
                            {"weekly", "RANK_STATS_TURNOVER_MARGIN", {{"ID", 768}}},
                            {"weekly", "RANK_STATS_SCORING_DEFENSE", {{"ID", 768}}},
                            {"weekly", "RANK_STATS_TOTAL_DEFENSE", {{"ID", 768}}},
                            {"weekly", "RANK_STATS_RUSHING_DEFENSE", {{"ID", 768}}},
                            {"weekly", "RANK_STATS_PASS_EFFICIENCY_DEFENSE", {{"ID", 768}}},
                            {"weekly", "RANK_STATS_NET_PUNTING", {{"ID", 768}}},
                            {"weekly", "RANK_STATS_PUNT_RETURNS", {{"ID", 768}}},
                            {"weekly", "RANK_STATS_KICKOFF_RETURNS", {{"ID", 768}}},
                            {"weekly", "OTHER_STATS_POINTS_PER_GAME", {{"ID", 768}}},
                            {"weekly", "OTHER_STATS_YARDS_PER_GAME", {{"ID", 768}}},
                            {"weekly", "OTHER_STATS_RUSHING_YARDS_PER_GAME", {{"ID", 768}}},
                            {"weekly", "OTHER_STATS_PASSING_YARDS_PER_GAME", {{"ID", 768}}},
                            {"weekly", "OTHER_STATS_YARDS_PER_PLAY", {{"ID", 768}}},
                            {"weekly", "OTHER_STATS_YARDS_PER_RUSH", {{"ID", 768}}},
                            {"weekly", "OTHER_STATS_YARDS_PER_PASS", {{"ID", 768}}},
                            {"weekly", "OTHER_STATS_COMPLETION_PERCENTAGE", {{"ID", 768}}},
                            {"weekly", "OTHER_STATS_TURNOVERS_PER_GAME", {{"ID", 768}}},
                            {"weekly", "OTHER_STATS_POINTS_PER_TOUCHDOWN_DRIVE", {{"ID", 768}}}}),
         3}, // offensive and defensive ranks, and the comparison with opponents
        {"frmTeamProperties", "West Virginia, Future Schedules tab", [] { openAtTab(8); },
         withWindowQueries({{"weekly", "GET_FUTURE_SCHEDULE_YEARS_BY_TEAM", {{"Teamer", "West Virginia"}}},
                            {"weekly", "GET_FUTURE_SCHEDULES_BY_TEAM", {{"Teamer", "West Virginia"}}}}),
         10}, // one list for each of the ten seasons
        {"frmThisWeeksGames",
         "7 days from November 10, 2007",
         [] { core::setPresentMoment(core::g_VarsitexDate); },
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "DATESEASONSTART"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWODDSBUTTON"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWINJURIESBUTTON"}}},
          {"weekly", "GET_THIS_WEEK'S_GAMES",
           {{"DateRangeStart", "2007-11-10 10:00:00"}, {"DateRangeEnd", "2007-11-17 09:59:00"}, {"BottomID", 0},
            {"TopID", 200}}}}},
        {"frmTVSchedule",
         "the week of November 10, 2007",
         [] { core::setPresentMoment(core::g_VarsitexDate); },
         {{"weekly", "GET_CURRENT_SEASON_STANDARD_GAME_DATES", {}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "DATESEASONEND"}}},
          {"weekly", "GET_TV_GAMES_DATE_RANGE_BY_WEEK_ID", {{"IDer", 11}}},
          {"weekly", "GET_THIS_WEEK'S_GAMES",
           {{"DateRangeStart", "2007-11-06 10:00:00"}, {"DateRangeEnd", "2007-11-13 10:00:00"}, {"BottomID", 0},
            {"TopID", 200}}}}},
        {"frmStatMonsterTeam",
         "all 119 teams, this season",
         [] { core::g_StatMonsterHistoric = 0; core::g_ShowTeamRankings = 0; },
         {{"weekly", "FEED_THE_MONSTER:_TEAM", {{"LowerConfID", 0}, {"UpperConfID", 200}}}},
         1,
         {},
         nullptr,
         nullptr,
         [] { core::g_ShowTeamRankings = 1; }},
        {"frmStatMonsterTeam",
         "all teams, 2006 final",
         [] { core::g_StatMonsterHistoric = 1; },
         {{"historic", "FEED_THE_MONSTER:_TEAM", {{"year", 2006}, {"LowerConfID", 0}, {"UpperConfID", 200}}}}},
        {"frmStatMonsterIndividual",
         "rushing leaders, this season",
         [] { core::g_StatMonsterHistoric = 0; },
         {{"weekly", "NCAA:_GET_INDIVIDUAL_STATISTICS_CATEGORIES", {}},
          {"weekly", "BUILD_INDIVIDUAL_STAT_MONSTER", {{"ID", 1}}},
          {"weekly", "FEED_THE_MONSTER:_INDIVIDUAL", {{"ID", 1}}},
          {"weekly", "NCAA:_INDIVIDUAL_RUSHING_LEADERS", {}}}},
        {"frmHistoricTeamStatsLeaders",
         "West Virginia, 2004",
         [] {
             core::g_HistoricStatsLeadersTeamID = 768;
             core::g_HistoricStatsLeadersYear = 2004;
         },
         {{"historic", "GET_HISTORIC_TEAM_STATS_PASSING", {{"whichyear", 2004}, {"teamid", 768}}},
          {"historic", "GET_HISTORIC_TEAM_STATS_RUSHING", {{"whichyear", 2004}, {"teamid", 768}}},
          {"historic", "GET_HISTORIC_TEAM_STATS_RECEIVING", {{"whichyear", 2004}, {"teamid", 768}}},
          {"historic", "GET_HISTORIC_TEAM_STATS_TOUCHDOWNS", {{"whichyear", 2004}, {"teamid", 768}}},
          {"historic", "GET_HISTORIC_TEAM_STATS_KICKING", {{"whichyear", 2004}, {"teamid", 768}}}},
         5},
        {"frmTeamStatsLeaders",
         "West Virginia",
         [] { core::g_ReturningLeadersTeamID = 768; },
         {{"weekly", "GET_TEAM_RETURNING_STATS_LEADERS", {{"IDer", 768}}}}},
        {"frmMatchup",
         "North Carolina at Florida State",
         [] {
             core::g_HypotheticalMatchup = 0;
             core::g_MatchupTeamID = 234;
             core::g_MatchupOpponentID = 457;
             core::g_MatchupGameDate = QStringLiteral("11/16/2007 7:30 PM");
         },
         {{"weekly", "MATCHUP_GET_RECORDS", {{"teamid", 234}}},
          {"weekly", "MATCHUP_GET_RECORDS", {{"teamid", 457}}},
          {"weekly",
           "MATCHUP_GET_GAME_DETAILS_WITH_DATE_(ET)",
           {{"team1", "Florida State"}, {"team2", "North Carolina"}, {"dater", "11/16/2007 7:30 PM"}}},
          {"weekly", "GET_GAME_BOX_SCORE", {{"Teamer", "Florida State"}, {"dater", "11/16/2007 7:30 PM"}}},
          {"weekly", "GET_WEATHER_URLS", {{"ID", 234}}},
          {"weekly", "GET_VELLACAST_URL_AND_TEAM_LINE_CODE", {{"ID", 457}}},
          {"weekly", "GET_VELLACAST_URL_AND_TEAM_LINE_CODE", {{"ID", 234}}},
          {"weekly", "MATCHUP_GET_COMMON_OPPONENTS", {{"hometeam", "Florida State"}, {"roadteam", "North Carolina"}}},
          {"weekly",
           "MATCHUP_GET_FAVORITE_AND_ODDS",
           {{"dater", "2007-11-17 00:30:00"}, {"Teamer", "Florida State"}, {"opponenter", "North Carolina"}}},
          {"historic", "GET_HISTORIC_FAVORITE_AND_UNDERDOG_RECORDS_20-Year", {{"Teamer", "North Carolina"}}},
          {"historic", "GET_HISTORIC_FAVORITE_AND_UNDERDOG_RECORDS_20-Year", {{"Teamer", "Florida State"}}},
          {"historic", "GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT", {{"Team", "North Carolina"}, {"Opponent", "Florida State"}}},
          {"weekly", "GET_COMPLETED_GAME_SCORE_BY_TEAM", {{"Teamer", "Florida State"}, {"dater", "11/16/2007 7:30 PM"}}},
          {"weekly", "GET_ICON_NUMBER_FROM_ID", {{"teamid", 234}}},
          {"weekly", "GET_ICON_NUMBER_FROM_ID", {{"teamid", 457}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWODDSBUTTON"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWINJURIESBUTTON"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWMAPS"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "VELLACASTURLPREFIX"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "VELLACASTURLSUFFIX"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "TEAMLINEPHONENUMBER"}}}}},
        {"frmHistoricMatchups",
         "Mississippi State vs. Georgia Tech",
         [] { core::g_HistoricMatchupPair = QStringLiteral("Georgia Tech|Mississippi State||"); },
         {{"weekly", "GET_ALL_TEAMS", {}},
          {"weekly", "GET_ABBREV_NAME_FROM_NAME", {{"teamname", "Mississippi State"}}},
          {"historic", "GET_TEAMS_HISTORIC_OPPONENTS", {{"Team", "Mississippi State"}}},
          {"weekly", "GET_TEAMS_HISTORIC_OPPONENTS", {{"Teamer", "Mississippi State"}}},
          {"weekly", "GET_ABBREV_NAME_FROM_NAME", {{"teamname", "Georgia Tech"}}},
          {"historic", "GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT", {{"Team", "Mississippi State"}, {"Opponent", "Georgia Tech"}}},
          {"weekly", "GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT", {{"Team", "Mississippi State"}, {"Opponent", "Georgia Tech"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWBOXSCORES"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "NEWYEARITERATEHISTORICMATCHUPS"}}}}},
        {"frmMoreStats",
         "North Carolina and Florida State",
         [] {
             core::g_LeftColumnTeamID = 457;
             core::g_RightColumnTeamID = 234;
         },
         {{"weekly", "GET_TEAM'S_NAME_AND_COLORS", {{"ID", 457}}},
          {"weekly", "GET_TEAM'S_NAME_AND_COLORS", {{"ID", 234}}},
          {"weekly", "OTHER_STATS_POINTS_PER_GAME", {{"ID", 457}}},
          {"weekly", "OTHER_STATS_YARDS_PER_GAME", {{"ID", 457}}},
          {"weekly", "OTHER_STATS_RUSHING_YARDS_PER_GAME", {{"ID", 457}}},
          {"weekly", "OTHER_STATS_PASSING_YARDS_PER_GAME", {{"ID", 457}}},
          {"weekly", "OTHER_STATS_YARDS_PER_PLAY", {{"ID", 457}}},
          {"weekly", "OTHER_STATS_YARDS_PER_RUSH", {{"ID", 457}}},
          {"weekly", "OTHER_STATS_YARDS_PER_PASS", {{"ID", 457}}},
          {"weekly", "OTHER_STATS_COMPLETION_PERCENTAGE", {{"ID", 457}}},
          {"weekly", "OTHER_STATS_TURNOVERS_PER_GAME", {{"ID", 457}}},
          {"weekly", "OTHER_STATS_POINTS_PER_TOUCHDOWN_DRIVE", {{"ID", 457}}},
          {"weekly", "OTHER_STATS_POINTS_PER_GAME", {{"ID", 234}}},
          {"weekly", "OTHER_STATS_YARDS_PER_GAME", {{"ID", 234}}},
          {"weekly", "OTHER_STATS_RUSHING_YARDS_PER_GAME", {{"ID", 234}}},
          {"weekly", "OTHER_STATS_PASSING_YARDS_PER_GAME", {{"ID", 234}}},
          {"weekly", "OTHER_STATS_YARDS_PER_PLAY", {{"ID", 234}}},
          {"weekly", "OTHER_STATS_YARDS_PER_RUSH", {{"ID", 234}}},
          {"weekly", "OTHER_STATS_YARDS_PER_PASS", {{"ID", 234}}},
          {"weekly", "OTHER_STATS_COMPLETION_PERCENTAGE", {{"ID", 234}}},
          {"weekly", "OTHER_STATS_TURNOVERS_PER_GAME", {{"ID", 234}}},
          {"weekly", "OTHER_STATS_POINTS_PER_TOUCHDOWN_DRIVE", {{"ID", 234}}},
          {"weekly", "GET_COMPARATIVE_STATS_SIGN", {{"ID", 1}}},
          {"weekly", "GET_COMPARATIVE_STATS_SIGN", {{"ID", 2}}},
          {"weekly", "GET_COMPARATIVE_STATS_SIGN", {{"ID", 3}}},
          {"weekly", "GET_COMPARATIVE_STATS_SIGN", {{"ID", 4}}},
          {"weekly", "GET_COMPARATIVE_STATS_SIGN", {{"ID", 5}}},
          {"weekly", "GET_COMPARATIVE_STATS_SIGN", {{"ID", 6}}},
          {"weekly", "GET_COMPARATIVE_STATS_SIGN", {{"ID", 7}}},
          {"weekly", "GET_COMPARATIVE_STATS_SIGN", {{"ID", 8}}},
          {"weekly", "GET_COMPARATIVE_STATS_SIGN", {{"ID", 9}}},
          {"weekly", "GET_COMPARATIVE_STATS_SIGN", {{"ID", 10}}}},
         3},
        {"frmHypotheticalMatchup",
         "North Carolina",
         [] { core::g_CurrentTeamID = 457; },
         {{"weekly", "GET_ALL_TEAMS", {}},
          {"weekly", "IS_MATCHUP_SCHEDULED", {{"team1", "North Carolina"}, {"team2", ""}, {"operator", "A"}}}}},
        {"frmStadiums",
         "every team, the first chosen",
         [] {},
         {{"weekly", "GET_STADIUMS", {{"LowerConfID", 10}, {"UpperConfID", 200}}},
          {"weekly", "GET_STADIUM_URL", {{"ID", 721}}},
          {"weekly", "GET_STADIUM_NAMESAKE_AND_DERIVATION", {{"ID", 721}}},
          {"weekly", "GET_TEAM'S_NAME_AND_COLORS", {{"ID", 721}}},
          {"weekly", "GET_HISTORIC_TEAM_ATTENDANCE", {{"IDer", 721}}},
          {"historic", "GET_TEAMS_HOME_GAMES_BY_YEAR", {{"IDer", 721}, {"yearer", 2006}}}}},
        {"frmOfficialSignals",
         "the first signal",
         [] {},
         {{"weekly", "GET_OFFICIAL SIGNAL_DESCRIPTIONS", {}},
          {"weekly", "GET_OFFICIAL_SIGNAL_OTHER_USES", {{"Desc", "Touchdown"}, {"ID", 1}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "OFFICIAL_SIGNALS_SOURCE"}}}}},
        {"frmKickwire",
         "the newest issue",
         [] {},
         {{"weekly", "GET_SCOOP", {{"dater", "2007-11-12 00:00:00"}}}},
         1,
         {"Headline", "MainStory", "Scores", "Games"}},
        {"frmAllTime",
         "all conferences",
         [] { core::g_CurrentConferenceID = 0; },
         {{"weekly", "GET_CONFS_FOR_COMBO", {}},
          {"weekly", "GET_ALL-TIME_RECORDS_ALL", {{"LowerConfID", 10}, {"UpperConfID", 200}}}}},
        {"frmStandings",
         "ACC from its Atlantic division, latest season",
         [] { core::g_CurrentConferenceID = 11; },
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "NEWYEARITERATECONFERENCESTANDINGS"}}},
          {"weekly", "GET_CONFS_FOR_COMBO", {}},
          {"weekly", "GET_HISTORIC_CONFERENCE_STANDINGS", {{"year", 2006}, {"IDBottom", 10}, {"IDTop", 19}}},
          {"weekly", "GET_CONFERENCE_NAME_FROM_CONFERENCEID", {{"ConfID", 10}}}}},
        {"frmPollsters",
         "AP voters, 2006",
         [] {
             core::g_PollstersPollID = 0;
             core::g_PollstersYear = 2006;
         },
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "POLLSTERDATAFIRSTYEAR"}}},
          {"weekly", "GET_HISTORIC_POLL_VOTERS", {{"Poll", "AP"}, {"whichyear", 2006}}}}},
        {"frmBCS",
         "latest week",
         [] { core::g_BCSYear = 0; },
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSDETAILSURL"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSCOMPONENTDESCRIPTION_FENWICKRAMSDELL"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSCOMPONENTDESCRIPTION_QUILLBY"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSCOMPONENTDESCRIPTION_PRENTISS"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSCOMPONENTDESCRIPTION_KETTER"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSCOMPONENTDESCRIPTION_TREADWAY"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSCOMPONENTDESCRIPTION_HOLLINS"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSCOMPONENTDESCRIPTION_NYT"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSCOMPONENTDESCRIPTION_ASHGROVE"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSCOMPONENTDESCRIPTION_MORROW"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSCOMPONENTDESCRIPTION_ELWOOD"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSQWDESCRIPTIONHEADER"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSQWDESCRIPTION"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "DATEBCSRANKINGSLAST"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSQWCOLUMNHEADERBABEL"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "BCSQWTEXTFORMAT"}}},
          {"weekly", "GET_BCS_COMPLETED_WEEKS_LIST", {}},
          {"weekly", "GET_BCS_DATA", {{"weeknum", 5}}}}},
        {"frmCurrentPolls",
         "AP poll, current week",
         [] {},
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "CURRENT_POLL_WEEK_NUMBER"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "POLLNAMEWRITERS"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "APPOLLURL"}}},
          {"weekly", "GET_CURRENT_POLLS", {{"pollname", "AP"}, {"weeker", 10}}},
          {"weekly", "GET_CURRENT_POLLS", {{"pollname", "AP"}, {"weeker", 11}}, "MAIN_FILL_SCHEDULES", "ID", "WhichTeam"},
          {"weekly", "GET_CURRENT_POLLS", {{"pollname", "AP"}, {"weeker", 11}}, "GET_ID_FROM_SCHOOL_NAME", "ID",
           "teamname"}}},
        {"frmConferenceCompositeSchedule", "Big East", [] { core::g_CurrentConferenceID = 40; },
         compositeScheduleQueries(40, 49)},
        {"frmSportsPage",
         "November 10, 2007",
         [] { core::setPresentMoment(core::g_VarsitexDate); },
         {{"weekly", "GET_CONFERENCES_TREEVIEW", {}},
          {"weekly", "GET_SPORTS_PAGE_RECORDS", {{"BottomID", 10}, {"TopID", 200}, {"VarsitexDate", "2007-11-10 10:00:00"}},
           "MAIN_FILL_SCHEDULES", "Team", "WhichTeam"},
          {"weekly", "GET_SPORTS_PAGE_RECORDS", {{"BottomID", 10}, {"TopID", 200}, {"VarsitexDate", "2007-11-10 10:00:00"}},
           "GET_LAST_RESULT", "Team", "WhichTeam"}},
         10},
        {"frmTeamProperties", "West Virginia, Contacts tab", [] { openAtTab(7); },
         withWindowQueries({{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWTEAMCHANGEONTEAMPROPERTIESSCREEN"}}},
                            {"weekly", "GET_ICON_NUMBER_FROM_ID", {{"teamid", 768}}},
                            {"weekly", "GET_SCHOOL_INFO", {{"teamid", 768}}},
                            {"weekly", "GET_TEAM_URLS", {{"ID", 768}}},
                            {"weekly", "GET_SCHOOL_URL", {{"teamid", 768}}},
                            {"weekly", "GET_SID_INFO", {{"teamid", 768}}},
                            {"weekly", "GET_AD_INFO", {{"teamid", 768}}},
                            {"weekly", "GET_PRESIDENT_INFO", {{"teamid", 768}}},
                            {"weekly", "GET_TICKET_OFFICE_INFO", {{"teamid", 768}}},
                            {"weekly", "GET_RADIO_INFO", {{"ID", 768}}},
                            {"weekly", "GET_VELLACAST_URL_AND_TEAM_LINE_CODE", {{"ID", 768}}},
                            {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "WIKIPEDIAURLPREFIX"}}},
                            {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWEMAILTOAD"}}},
                            {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWCALLTOPRESIDENT"}}}})},
        {"frmTeamProperties", "West Virginia, School Info tab", [] { openAtTab(6); },
         withWindowQueries({{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWTEAMCHANGEONTEAMPROPERTIESSCREEN"}}},
                            {"weekly", "GET_ICON_NUMBER_FROM_ID", {{"teamid", 768}}},
                            {"weekly", "GET_SCHOOL_INFO", {{"teamid", 768}}},
                            {"weekly", "GET_SCHOOL_URL", {{"teamid", 768}}},
                            {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB"}}},
                            {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "WIKIPEDIAURLPREFIX"}}},
                            {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWNCAAGRADRATES"}}}})},
        {"frmTeamProperties", "West Virginia, History tab", [] { openAtTab(5); },
         withWindowQueries({{"weekly", "GET_ICON_NUMBER_FROM_ID", {{"teamid", 768}}},
                            // The History tab: the 2006 season, the chart of every season and the history buttons' look-ups.
                            {"historic", "GET_TEAMS_FIRST_AVAILABLE_RESULTS_YEAR", {{"teamname", "West Virginia"}}},
                            {"weekly", "GET_HISTORIC_TEAM_CONFERENCE_BY_YEAR", {{"Teamer", "West Virginia"}, {"whichyear", 2006}}},
                            {"weekly", "GET_HISTORIC_TEAM_ATTENDANCE", {{"IDer", 768}}},
                            {"weekly", "GET_HISTORIC_COACHES_BY_YEAR", {{"ID", 768}, {"year", 2006}}},
                            {"historic", "GET_HISTORIC_YEAR_RESULTS_BY_YEAR", {{"Team", "West Virginia"}, {"year", 2006}}},
                            {"weekly", "GET_HISTORIC_YEAR_POLLS_AP-HARRIS",
                             {{"Teamer", "West Virginia"}, {"yearer", 2006}, {"pollname", "AP"}}},
                            {"weekly", "GET_HISTORIC_YEAR_POLLS_NON-AP-HARRIS", {{"Teamer", "West Virginia"}, {"yearer", 2006}}},
                            {"weekly", "GET_HISTORIC_WINNING_PERCENTAGES", {{"Team", "West Virginia"}}},
                            {"weekly", "TEAM_HISTORIC_CHAMPIONSHIPS", {{"WhichTeam", "West Virginia"}}},
                            {"weekly", "TEAM_HISTORIC_POLLS", {{"WhichTeam", "West Virginia"}}},
                            {"weekly", "TEAM_HISTORIC_BOWLS", {{"WhichTeam", "West Virginia"}}},
                            {"weekly", "GET_HALL_OF_FAME_ONE_TEAM", {{"Team", "West Virginia"}}},
                            {"weekly", "GET_NFL_HALL_OF_FAME_ONE_TEAM", {{"Team", "West Virginia"}}},
                            {"weekly", "TEAM_AWARD_WINNERS", {{"teamname", "West Virginia"}}},
                            {"weekly", "GET_TALBROOK_RUNNERUPS_BY_TEAM", {{"Team", "West Virginia"}}},
                            {"weekly", "GET_ALL-AMERICANS_CONSENSUS_BY_TEAM", {{"WhichTeam", "West Virginia"}}},
                            {"weekly", "GET_ALL-AMERICANS_ACADEMIC_BY_TEAM", {{"WhichTeam", "West Virginia"}}},
                            {"historic", "TEAM_NFL_DRAFTEES_YES_NO", {{"WhichTeam", "West Virginia"}}},
                            {"weekly", "GET_ALL_COACHES_OF_ONE_SCHOOL",
                             {{"Alma_Materer", "West Virginia"}, {"LowerConfID", 10}, {"UpperConfID", 200}}}}),
         1,
         {},
         "GET_HISTORIC_WINNING_PERCENTAGES",
         "Percentage"},
        {"frmTeamProperties", "West Virginia, User Notes tab", [] { openAtTab(9); },
         withWindowQueries({{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWTEAMCHANGEONTEAMPROPERTIESSCREEN"}}},
                            {"weekly", "GET_ICON_NUMBER_FROM_ID", {{"teamid", 768}}},
                            // The User Notes tab: the dictionary's name, the dictionary and the thesaurus.
                            {"weekly", "GET_DICTIONARY_OR_THESAURUS_INFO_BY_ID", {{"IDer", 1}}},
                            {"weekly", "GET_DICTIONARY_OR_THESAURUS_INFO_BY_ID", {{"IDer", 1}}},
                            {"weekly", "GET_DICTIONARY_OR_THESAURUS_INFO_BY_ID", {{"IDer", 100}}}})},
        {"frmConferenceChamps",
         "ACC",
         [] { core::g_CurrentConferenceID = 10; },
         {{"weekly", "GET_CONFS_FOR_COMBO", {}},
          {"weekly", "GET_HISTORIC_CONFERENCE_CHAMPS", {{"ID", 10}}},
          {"weekly", "GET_CONFERENCE_NAME_FROM_CONFERENCEID", {{"ConfID", 10}}}}},
        {"frmChampions", "every season", [] {}, {{"weekly", "GET_HISTORIC_NATIONAL_CHAMPS", {}}}},
        {"frmConferenceNationalChampions",
         "Big 12",
         [] { history::g_NationalChampsConferenceID = 30; },
         {{"weekly", "GET_CONFERENCE_NAME_FROM_CONFERENCEID", {{"ConfID", 30}}},
          {"weekly", "CONFERENCE_NATIONAL_CHAMPS", {{"IDBottom", 30}, {"IDTop", 39}}}}},
        {"frmTeamNationalChampions",
         "Texas",
         [] { core::g_FilterTeamName = QStringLiteral("Texas"); },
         {{"weekly", "TEAM_HISTORIC_CHAMPIONSHIPS_TEAM", {{"teamname", QStringLiteral("Texas")}}}}},
        {"frmTeamVsConferences",
         "West Virginia",
         [] { core::g_VsConferencesTeamID = 768; },
         {{"weekly", "GET_SCHOOL_NAME_FROM_ID", {{"ID", 768}}},
          {"historic", "GET_TEAM_VS_CONFERENCE", {{"teamid", 768}, {"ConfID", 10}}},
          {"historic", "GET_TEAM_VS_CONFERENCE", {{"teamid", 768}, {"ConfID", 20}}},
          {"historic", "GET_TEAM_VS_CONFERENCE", {{"teamid", 768}, {"ConfID", 30}}},
          {"historic", "GET_TEAM_VS_CONFERENCE", {{"teamid", 768}, {"ConfID", 40}}},
          {"historic", "GET_TEAM_VS_CONFERENCE", {{"teamid", 768}, {"ConfID", 50}}},
          {"historic", "GET_TEAM_VS_CONFERENCE", {{"teamid", 768}, {"ConfID", 60}}},
          {"historic", "GET_TEAM_VS_CONFERENCE", {{"teamid", 768}, {"ConfID", 70}}},
          {"historic", "GET_TEAM_VS_CONFERENCE", {{"teamid", 768}, {"ConfID", 80}}},
          {"historic", "GET_TEAM_VS_CONFERENCE", {{"teamid", 768}, {"ConfID", 90}}},
          {"historic", "GET_TEAM_VS_CONFERENCE", {{"teamid", 768}, {"ConfID", 100}}},
          {"historic", "GET_TEAM_VS_CONFERENCE", {{"teamid", 768}, {"ConfID", 110}}},
          {"historic", "GET_TEAM_VS_CONFERENCE", {{"teamid", 768}, {"ConfID", 120}}},
          {"weekly", "GET_ALL-TIME_RECORDS_TEAM", {{"ID", 768}}}}},
        {"frmConferenceVsConferences",
         "Big East, over the whole history",
         [] { core::g_CurrentConferenceID = 40; },
         {{"weekly", "GET_CONFERENCE_NAME_FROM_CONFERENCEID", {{"ConfID", 40}}},
          {"historic", "GET_CONF_V_CONF_RECORDS", {{"ConfID_Source", 40}, {"ConfID_Target", 10}}},
          {"historic", "GET_CONF_V_CONF_LAST_MATCHUP", {{"ConfID1", 40}, {"ConfID2", 10}}},
          {"historic", "GET_CONF_V_CONF_RECORDS", {{"ConfID_Source", 40}, {"ConfID_Target", 20}}},
          {"historic", "GET_CONF_V_CONF_LAST_MATCHUP", {{"ConfID1", 40}, {"ConfID2", 20}}},
          {"historic", "GET_CONF_V_CONF_RECORDS", {{"ConfID_Source", 40}, {"ConfID_Target", 30}}},
          {"historic", "GET_CONF_V_CONF_LAST_MATCHUP", {{"ConfID1", 40}, {"ConfID2", 30}}},
          {"historic", "GET_CONF_V_CONF_RECORDS", {{"ConfID_Source", 40}, {"ConfID_Target", 50}}},
          {"historic", "GET_CONF_V_CONF_LAST_MATCHUP", {{"ConfID1", 40}, {"ConfID2", 50}}},
          {"historic", "GET_CONF_V_CONF_RECORDS", {{"ConfID_Source", 40}, {"ConfID_Target", 60}}},
          {"historic", "GET_CONF_V_CONF_LAST_MATCHUP", {{"ConfID1", 40}, {"ConfID2", 60}}},
          {"historic", "GET_CONF_V_CONF_RECORDS", {{"ConfID_Source", 40}, {"ConfID_Target", 70}}},
          {"historic", "GET_CONF_V_CONF_LAST_MATCHUP", {{"ConfID1", 40}, {"ConfID2", 70}}},
          {"historic", "GET_CONF_V_CONF_RECORDS", {{"ConfID_Source", 40}, {"ConfID_Target", 80}}},
          {"historic", "GET_CONF_V_CONF_LAST_MATCHUP", {{"ConfID1", 40}, {"ConfID2", 80}}},
          {"historic", "GET_CONF_V_CONF_RECORDS", {{"ConfID_Source", 40}, {"ConfID_Target", 90}}},
          {"historic", "GET_CONF_V_CONF_LAST_MATCHUP", {{"ConfID1", 40}, {"ConfID2", 90}}},
          {"historic", "GET_CONF_V_CONF_RECORDS", {{"ConfID_Source", 40}, {"ConfID_Target", 100}}},
          {"historic", "GET_CONF_V_CONF_LAST_MATCHUP", {{"ConfID1", 40}, {"ConfID2", 100}}},
          {"historic", "GET_CONF_V_CONF_RECORDS", {{"ConfID_Source", 40}, {"ConfID_Target", 110}}},
          {"historic", "GET_CONF_V_CONF_LAST_MATCHUP", {{"ConfID1", 40}, {"ConfID2", 110}}},
          {"historic", "GET_CONF_V_CONF_RECORDS", {{"ConfID_Source", 40}, {"ConfID_Target", 120}}},
          {"historic", "GET_CONF_V_CONF_LAST_MATCHUP", {{"ConfID1", 40}, {"ConfID2", 120}}}}},
        {"frmConferences",
         "Big 12",
         [] { core::g_CurrentConferenceID = 30; },
         {{"weekly", "GET_CONFS_FOR_COMBO", {}},
          {"weekly", "GET_CONFERENCE_BOWL_TIE_INS", {{"ConfID", 30}}},
          {"weekly", "CONFERENCE_INFO_QUERY", {{"ConferenceID", 30}}},
          {"weekly", "CONFERENCE_NATIONAL_CHAMPS", {{"IDBottom", 30}, {"IDTop", 39}}},
          {"weekly", "CONFERENCE_CURRENT_MEMBERS", {{"IDBottom", 30}, {"IDTop", 39}}}}},
        {"frmBowls",
         "the Rose Bowl",
         [] {
             core::g_SelectedBowlID = 26;
             core::g_BowlsDefunctMode = 0;
         },
         {{"weekly", "BOWLS_COMBO_QUERY", {{"Active", -1}}},
          {"weekly", "BOWL_QUERY", {{"BowlIDNumber", 26}}},
          {"weekly", "BOWL_QUERY", {{"BowlIDNumber", 26}}}}},
        {"frmBowlLineup", "2007-08", [] {}, {{"weekly", "GET_BOWL_LINEUP", {}}}},
        {"frmTeamBowls",
         "Texas",
         [] { core::g_FilterTeamName = QStringLiteral("Texas"); },
         {{"weekly", "TEAM_HISTORIC_BOWLS", {{"WhichTeam", QStringLiteral("Texas")}}}}},
        {"frmAwards",
         "the top player award, 2006 vote",
         [] {
             core::g_SelectedAwardID = 1;
             core::g_SelectedAwardYear = 2006;
         },
         {{"weekly", "AWARD_QUERY", {{"AwardName", "Talbrook"}}},
          {"weekly", "GET_TALBROOK_VOTING_BY_YEAR", {{"year", 2006}}}}},
        {"frmTeamAwardWinners",
         "West Virginia",
         [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); },
         {{"weekly", "TEAM_AWARD_WINNERS", {{"teamname", "West Virginia"}}},
          {"weekly", "GET_TALBROOK_RUNNERUPS_BY_TEAM", {{"Team", "West Virginia"}}}}},
        {"frmHallofFame",
         "all members",
         [] { core::g_HOFFromTeam = 0; },
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWHALLOFFAMEEXPORT"}}},
          {"weekly", "GET_HALL_OF_FAME_ALL", {}}}},
        {"frmNFLHallofFame",
         "all members",
         [] { core::g_NFLHOFFromTeam = 0; },
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWNFLHALLOFFAMEEXPORT"}}},
          {"weekly", "GET_NFL_HALL_OF_FAME_ALL", {}}}},
        {"frmCoaches",
         "head coaches",
         [] { core::g_CoachesAlumniMode = 0; },
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "AFCAURL"}}},
          {"weekly", "GET_HEAD_COACHES", {{"LowerConfID", 10}, {"UpperConfID", 200}}}}},
        {"frmTeamCoaches",
         "West Virginia",
         [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); },
         {{"weekly", "GET_ID_FROM_SCHOOL_NAME", {{"teamname", "West Virginia"}}},
          {"weekly", "GET_HISTORIC_COACHES_BY_TEAM", {{"ID", 768}}},
          {"weekly", "GET_TEAM_UNIQUE_COACHES", {{"WhichTeam", "West Virginia"}}}}},
        {"frmTeamCoachingStaff",
         "West Virginia",
         [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); },
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWDIALASSISTANTCOACHES"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWDIALHEADCOACH"}}},
          {"weekly", "GET_ASSISTANT_COACHES", {{"Teamer", "West Virginia"}}}}},
        {"frmDrafts",
         "the 2007 draft",
         [] {},
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "NFLDRAFTFIRSTYEARFULLRESULTS"}}},
          {"historic", "DRAFTS_QUERY", {{"whichyear", 2007}}}}},
        {"frmTeamNFLDrafts",
         "Oklahoma, latest year",
         [] { core::g_FilterTeamName = QStringLiteral("Oklahoma"); },
         {{"weekly", "GET_ID_FROM_SCHOOL_NAME", {{"teamname", "Oklahoma"}}},
          {"historic", "GET_TEAM_NFL_DRAFTEES_BY_YEAR", {{"ID", 522}, {"TopYear", 2007}, {"BottomYear", 2007}}}}},
        {"frmGraphics",
         "Big East overall wins",
         [] {
             core::g_CurrentConferenceID = 40;
             core::g_StatisticsMode = 1;
             core::g_SortMethod = 0;
             core::g_StatsPerGame = 0;
         },
         {{"weekly", "GET_RECORDS", {{"IDBottom", 40}, {"IDTop", 49}}}},
         1,
         {},
         "GET_RECORDS",
         "OW"},
        {"frmStatMonsterTeamHistoric",
         "scoring offense",
         [] {},
         {{"weekly", "GET_HISTORIC_TEAM_STATS_CATEGORIES", {}},
          {"weekly", "FEED_THE_MONSTER:_TEAM_HISTORIC", {{"Category", "Scoring Offense"}}}},
         1,
         {},
         "FEED_THE_MONSTER:_TEAM_HISTORIC",
         "Average"},
        {"frmStatMonsterDivision1ATrends",
         "points per game",
         [] {},
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "LATESTYEARAVAILABLESTATISTICALCATEGORYTRENDS"}}},
          {"weekly", "GET_HISTORIC_STATISTICS_TRENDS", {{"ID", 1}}}},
         1,
         {},
         "GET_HISTORIC_STATISTICS_TRENDS",
         "Value"},
        {"frmCountdown",
         "West Virginia against Pittsburgh",
         [] {
             core::Write_Setting(QStringLiteral("Options"), QStringLiteral("CountdownTeam1ID"), 768);
             core::Write_Setting(QStringLiteral("Options"), QStringLiteral("CountdownTeam2Name"),
                                 QStringLiteral("Pittsburgh"));
         },
         {{"weekly", "GET_KICKOFF_COUNTDOWN_DATA_CURRENT_YEAR", {{"Team1ID", 768}, {"Team2Name", "Pittsburgh"}}},
          {"weekly", "GET_TEAM'S_NAME_AND_COLORS", {{"ID", 545}}},
          {"weekly", "GET_TEAM'S_NAME_AND_COLORS", {{"ID", 768}}}}},
        {"frmHistoricPolls",
         "2006, the final weeks",
         [] {},
         {{"weekly", "POLLS_QUERY_AP-HARRIS_BY_WEEK", {{"whichyear", 2006}, {"weeker", 15}, {"pollname", "AP"}}},
          {"weekly", "POLLS_QUERY_NON-AP-HARRIS", {{"whichyear", 2006}, {"pollname", "UPI"}}},
          {"weekly", "POLLS_QUERY_NON-AP-HARRIS", {{"whichyear", 2006}, {"pollname", "USA Today"}}},
          {"weekly", "POLLS_QUERY_NON-AP-HARRIS", {{"whichyear", 2006}, {"pollname", "TOLVAR"}}},
          {"weekly", "POLLS_QUERY_AP-HARRIS_BY_WEEK", {{"whichyear", 2006}, {"weeker", 15}, {"pollname", "Harris"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "APWEEKLYPOLLDATAFIRSTYEAR"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "HARRISWEEKLYPOLLDATAFIRSTYEAR"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "NEWYEARITERATEHISTORICPOLLS"}}},
          {"weekly", "GET_WEEKLY_POLL_BY_YEAR", {{"yearer", 2006}, {"pollname", "AP"}}},
          {"weekly", "GET_WEEKLY_POLL_BY_YEAR", {{"yearer", 2006}, {"pollname", "Harris"}}}},
         5},
        {"frmTeamPolls",
         "West Virginia, AP",
         [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); },
         {{"weekly", "TEAM_HISTORIC_POLLS_WITH_POLL_NAME_PARAMETER_AP-HARRIS",
           {{"WhichTeam", "West Virginia"}, {"pollname", "AP"}}}}},
        {"frmTheYearThatWas",
         "the newest season",
         [] { core::g_YearThatWasYear = 0; },
         {{"weekly", "POLLS_QUERY_AP-HARRIS", {{"whichyear", 2006}, {"pollname", "AP"}}},
          {"weekly", "POLLS_QUERY_NON-AP-HARRIS", {{"whichyear", 2006}, {"pollname", "UPI"}}},
          {"weekly", "POLLS_QUERY_NON-AP-HARRIS", {{"whichyear", 2006}, {"pollname", "USA TODAY"}}},
          {"weekly", "POLLS_QUERY_NON-AP-HARRIS", {{"whichyear", 2006}, {"pollname", "TOLVAR"}}},
          {"weekly", "POLLS_QUERY_AP-HARRIS", {{"whichyear", 2006}, {"pollname", "Harris"}}},
          {"weekly", "YEAR_THAT_WAS_BOWLS", {{"year", 2006}}},
          {"weekly", "YEAR_THAT_WAS_CHAMPS", {{"year", 2006}}},
          {"weekly", "YEAR_THAT_WAS_AWARDS", {{"year", 2006}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "NEWYEARITERATETHEYEARTHATWAS"}}}},
         8},
        {"frmRatings",
         "Tolvar, latest season",
         [] {},
         {{"weekly", "GET_HISTORIC_RATINGS", {{"whichyear", 2006}, {"WhichSystem", "Tolvar"}}},
          {"weekly", "GET_HISTORIC_RATINGS_INFO", {}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "NEWYEARITERATETEAMRATINGS"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "TolvarSYSTEMURL"}}},
          {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "TolvarSYSTEMCOPYRIGHT"}}}}},
        {"frmAcademicallyAdjustedPoll",
         "every team",
         [] {},
         {{"weekly", "GET_ACADEMICALLY_ADJUSTED_RANKINGS", {{"LowerID", 10}, {"UpperID", 200}}}}},
        {"frmAllAmericans",
         "consensus, 2006",
         [] {
             core::g_FilterTeamName.clear();
             core::g_AllAmericansType = 0;
         },
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWACCESSTOALLAMERICANDATA"}}},
          {"weekly", "GET_ALL-AMERICANS_CONSENSUS_BY_YEAR", {{"TopYear", 2006}, {"BottomYear", 2006}}}}},
        {"frmStudentAthletes",
         "every school",
         [] {},
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWNCAAGRADRATES"}}},
          {"weekly", "GET_STUDENT_ATHLETES", {{"lowerbound", 10}, {"UpperBound", 200}}}}},
        {"frmProbation",
         "cases in force, November 2007",
         [] { core::setPresentMoment(QDateTime(QDate(2007, 11, 10), QTime(10, 0), Qt::UTC)); },
         {{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "NCAAPROBATIONURL"}}},
          {"weekly", "GET_TEAMS_ON_PROBATION", {{"dater", "2007-11-10 10:00:00"}}}}},
    };
    return cases;
}

sqlite3 *handleOf(const char *catalogue)
{
    return qstrcmp(catalogue, "historic") == 0 ? core::g_HistoricDatafile.handle() : core::g_WeeklyDatafile.handle();
}

QByteArray sqlOf(const char *catalogue, const char *name)
{
    return core::queryCatalog(QLatin1String(catalogue)).find(QLatin1String(name)).value_or(QString()).toUtf8();
}

void bind(sqlite3_stmt *st, const char *param, const QVariant &value)
{
    const int i = sqlite3_bind_parameter_index(st, (QByteArray(":") + param).constData());
    if (value.typeId() == QMetaType::Int)
        sqlite3_bind_int(st, i, value.toInt());
    else
        sqlite3_bind_text(st, i, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

// Runs the query and appends its rows to the model as texts, the way a list or combo holds them; the
// named fields of the first row go to `firstRow` as well.
void bareRun(const BareQuery &q, QStandardItemModel &model, const std::vector<const char *> &fields = {},
             std::vector<QByteArray> *firstRow = nullptr, const char *valueField = nullptr,
             QList<qreal> *values = nullptr)
{
    sqlite3 *db = handleOf(q.catalogue);
    sqlite3_stmt *st = nullptr, *each = nullptr;
    sqlite3_prepare_v2(db, sqlOf(q.catalogue, q.name).constData(), -1, &st, nullptr);
    if (q.each)
        sqlite3_prepare_v2(db, sqlOf(q.catalogue, q.each).constData(), -1, &each, nullptr);
    // The per-row query takes the same named values as well (a date range, a moment).
    for (const auto &[name, value] : q.params) {
        bind(st, name, value);
        if (each)
            bind(each, name, value);
    }
    int eachColumn = -1;
    for (int i = 0; q.each && i < sqlite3_column_count(st); ++i)
        if (qstrcmp(sqlite3_column_name(st, i), q.eachField) == 0)
            eachColumn = i;
    int valueColumn = -1;
    for (int i = 0; values && valueField && i < sqlite3_column_count(st); ++i)
        if (qstrcmp(sqlite3_column_name(st, i), valueField) == 0)
            valueColumn = i;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (valueColumn >= 0)
            values->append(sqlite3_column_double(st, valueColumn));
        const bool first = firstRow && firstRow->empty();
        for (int i = 0; first && i < sqlite3_column_count(st); ++i)
            for (const char *f : fields)
                if (qstrcmp(sqlite3_column_name(st, i), f) == 0)
                    firstRow->emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
        QList<QStandardItem *> row;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            row << new QStandardItem(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i))));
        if (each && eachColumn >= 0) {
            const int at =
                q.eachParam ? sqlite3_bind_parameter_index(each, (QByteArray(":") + q.eachParam).constData()) : 1;
            sqlite3_bind_value(each, at, sqlite3_column_value(st, eachColumn));
            if (sqlite3_step(each) == SQLITE_ROW)
                row << new QStandardItem(QString::number(sqlite3_column_int(each, 0)));
            sqlite3_reset(each);
        }
        model.appendRow(row);
    }
    sqlite3_finalize(each);
    sqlite3_finalize(st);
}

// The window made, filled, shown and closed. The case's set-up (the options a user chose before, the
// opener's module variables) comes before and is not timed: writing settings is not opening a window.
void showWindow(const WindowCase &w)
{
    if (QWidget *window = core::createWindow(QLatin1String(w.window))) {
        window->show();
        QApplication::processEvents();
        delete window;
    }
    if (w.tearDown)
        w.tearDown();
}

// The bare window: the rows in a model, shown in a plain list view in a plain dialog (a model and a
// view for each query where the window shows a list for each), and a plain bar chart where the window
// draws one.
void showBare(const WindowCase &w)
{
    const size_t lists = size_t(std::max(w.lists, 1));
    std::vector<std::unique_ptr<QStandardItemModel>> models;
    for (size_t i = 0; i < lists; ++i)
        models.push_back(std::make_unique<QStandardItemModel>());
    std::vector<QByteArray> rich;
    QList<qreal> chartValues;
    bool charted = false;
    for (size_t i = 0; i < w.queries.size(); ++i) {
        const bool chartRows = !charted && w.chartQuery && qstrcmp(w.queries[i].name, w.chartQuery) == 0;
        charted = charted || chartRows;
        bareRun(w.queries[i], *models[std::min(i, lists - 1)], w.richFields,
                i + 1 == w.queries.size() ? &rich : nullptr, w.chartField, chartRows ? &chartValues : nullptr);
    }
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    for (auto &model : models) {
        auto *view = new QTreeView(&dialog);
        view->setModel(model.get());
        layout->addWidget(view);
    }
    for (const QByteArray &text : rich) {
        auto *box = new QTextEdit(&dialog);
        box->setReadOnly(true);
        platform::rtf::readRtf(text, box->document());
        layout->addWidget(box);
    }
    if (charted) {
        auto *bars = new QBarSet(QString());
        bars->append(chartValues);
        auto *series = new QBarSeries;
        series->append(bars);
        auto *chart = new QChart;
        chart->addSeries(series);
        chart->legend()->hide();
        // The axes the window shows: values, and a label on every fifth bar.
        auto *values = new QValueAxis;
        auto *points = new QCategoryAxis;
        points->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        points->setRange(-0.5, chartValues.size() - 0.5);
        for (qsizetype i = 0; i < chartValues.size(); i += 5)
            points->append(QString::number(i + 1), qreal(i));
        chart->addAxis(points, Qt::AlignBottom);
        chart->addAxis(values, Qt::AlignLeft);
        series->attachAxis(points);
        series->attachAxis(values);
        layout->addWidget(new QChartView(chart, &dialog));
    }
    dialog.show();
    QApplication::processEvents();
}

// The first openings from the main window: its bare window runs the same queries into its lists.
const std::vector<bench::FirstOpening> &firstOpenings()
{
    auto bareQueries = [](std::vector<BareQuery> queries) {
        return [queries](std::vector<std::unique_ptr<QStandardItemModel>> &models) {
            models.push_back(std::make_unique<QStandardItemModel>());
            for (const BareQuery &q : queries)
                bareRun(q, *models.back());
        };
    };
    static const std::vector<bench::FirstOpening> openings = {
        {"frmTeamProperties",
         "first, team list double-click",
         [](mainwindow::frmMain &main) {
             core::g_LoadTabsOnDemand = 1;
             bench::doubleClickTeam(main, 768);
         },
         bareQueries(windows().front().queries),
         {}},
        {"frmOptions",
         "first, from the menu",
         [](mainwindow::frmMain &) { core::Show_Window(QStringLiteral("frmOptions")); },
         bareQueries({{"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWMAPS"}}},
                      {"weekly", "GET_CUSTOM_CONFERENCES", {}},
                      {"weekly", "GET_WEBLINKS_BY_TYPE_ACTIVE_ONLY", {{"typer", "TEAM"}}},
                      {"weekly", "GET_WEBLINKS_BY_TYPE_ACTIVE_ONLY", {{"typer", "WEATHER"}}},
                      {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "ALLOWINTERNALWEBBROWSER"}}},
                      {"weekly", "GET_WEBLINKS_BY_TYPE", {{"typer", "NEWS"}}},
                      {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "TOLVARURL"}}},
                      {"weekly", "READ_TOLVAR_REGISTRY", {{"keyfield", "TEAMPOLLRANKINGPOLLDISPLAYNAME"}}},
                      {"weekly", "GET_DICTIONARY_OR_THESAURUS_LIST", {{"typer", "Dictionary"}}},
                      {"weekly", "GET_DICTIONARY_OR_THESAURUS_LIST", {{"typer", "Thesaurus"}}},
                      {"weekly", "GET_ALL_TEAMS", {}}}),
         {}},
    };
    return openings;
}

// Conference > vs. Conferences as its queries were first written: each conference pair scanned every
// historic result of the first conference's teams (1.1-1.2 s for the window). The same 22 queries bare,
// for the window's row above.
double scanRecordsAgainstConferences(int conference)
{
    static const char *const scans[] = {
        R"(SELECT r."Team Score", r."Opponent Score" FROM "Team Lookup" AS t
JOIN "Historic Results" AS r ON r."Team ID" = t."ID" JOIN "Team Lookup" AS o ON o."ID" = r."Opponent ID"
WHERE t."Conference Collapsed ID" = ?1 AND o."Conference Collapsed ID" = ?2
  AND r."Team Score" IS NOT NULL AND r."Opponent Score" IS NOT NULL)",
        R"(SELECT r."Team", r."Team Score", r."Opponent", r."Opponent Score", r."year", r."Date",
       r."Postseason Name ID", r."Postseason Name" FROM "Team Lookup" AS t
JOIN "Historic Results" AS r ON r."Team ID" = t."ID" JOIN "Team Lookup" AS o ON o."ID" = r."Opponent ID"
WHERE t."Conference Collapsed ID" = ?1 AND o."Conference Collapsed ID" = ?2
  AND r."Team Score" IS NOT NULL AND r."Opponent Score" IS NOT NULL
ORDER BY r."year" DESC, r."Date" DESC, r."Game" DESC LIMIT 1)"};
    return vtx::bench::bestOf(3, [&] {
        for (int target = 10; target <= 120; target += 10) {
            if (target == conference)
                continue;
            for (const char *sql : scans) {
                sqlite3_stmt *st = nullptr;
                sqlite3_prepare_v2(core::g_HistoricDatafile.handle(), sql, -1, &st, nullptr);
                sqlite3_bind_int(st, 1, conference);
                sqlite3_bind_int(st, 2, target);
                while (sqlite3_step(st) == SQLITE_ROW)
                    sqlite3_column_int(st, 0);
                sqlite3_finalize(st);
            }
        }
    });
}

// The runs that callgrind counts, by these names.
[[gnu::noinline]] void measuredWindow(const WindowCase &w)
{
    showWindow(w);
}

[[gnu::noinline]] void measuredBare(const WindowCase &w)
{
    showBare(w);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::applyProgramFont();
    QTemporaryDir dir, settings;
    platform::Registry::setStoreFolder(settings.path());
    const QString built = QCoreApplication::applicationDirPath() + QLatin1String("/../bin");
    QDir().mkpath(dir.path() + QLatin1String("/Data"));
    QDir().mkpath(dir.path() + QLatin1String("/System"));
    for (const char *name : {"Data/vtxmain.sdf", "Data/zezidudu.sdf", "Data/vtxnote.sdf", "System/datafile.conf"})
        QFile::copy(built + QLatin1Char('/') + QLatin1String(name),
                    dir.path() + QLatin1Char('/') + QLatin1String(name));
    core::setProgramFolder(dir.path());
    core::g_DataPath = dir.path() + QLatin1String("/Data");
    core::g_SeasonYear = 2007;
    core::g_PreviousSeasonYear = 2006;
    core::g_NextSeasonYear = 2008;
    core::g_VarsitexDate = QDateTime(QDate(2007, 11, 10), QTime(10, 0), Qt::UTC);
    const QStringList args = QCoreApplication::arguments();
    const bool first = args.size() >= 5 && args.at(1) == QLatin1String("--first");
    if (first) {
        // A first opening starts the main window as the program does, with every picture of the program.
        for (const QString &name : QDir(built + QLatin1String("/System")).entryList(QDir::Files))
            QFile::copy(built + QLatin1String("/System/") + name, dir.path() + QLatin1String("/System/") + name);
        core::Write_Setting(QStringLiteral("Paths"), QStringLiteral("DataPath"), core::g_DataPath);
    } else {
        core::Open_Datafiles();
    }
    teamproperties::registerWindows();
    schedules::registerWindows();
    history::registerWindows();
    matchups::registerWindows();
    polls::registerWindows();
    mainwindow::registerWindows();
    if (first)
        return bench::runFirstOpening(firstOpenings().at(size_t(args.at(2).toInt())), args.at(3), args.at(4));

    if (args.size() >= 3 && args.at(1) == QLatin1String("--once")) {
        // One window case, once warm, for an instruction count under callgrind (see callgrind_windows.sh).
        const WindowCase &w = windows().at(size_t(args.at(2).toInt()));
        w.setUp();
        showWindow(w);
        showBare(w);
        w.setUp();
        measuredWindow(w);
        measuredBare(w);
        std::printf("%s\t%s\n", w.window, w.sample);
        return 0;
    }
    if (args.size() >= 5 && args.at(1) == QLatin1String("--repeat")) {
        // One window case or its bare window, again and again, for a profile of one side (perf record).
        const WindowCase &w = windows().at(size_t(args.at(2).toInt()));
        const bool bare = args.at(3) == QLatin1String("bare");
        for (int i = args.at(4).toInt(); i > 0; --i) {
            w.setUp();
            bare ? showBare(w) : showWindow(w);
        }
        return 0;
    }
    if (args.size() >= 2 && args.at(1) == QLatin1String("--count")) {
        std::printf("%zu\n", windows().size());
        return 0;
    }

    // "--only frmGraphics frmStadiums ..." measures those windows alone.
    const QStringList only = args.size() >= 3 && args.at(1) == QLatin1String("--only") ? args.mid(2) : QStringList();
    std::printf("%-34s %-28s %10s %10s %7s\n", "window", "for", "shown ms", "bare ms", "ratio");
    std::vector<double> ratios;
    for (const WindowCase &w : windows()) {
        if (!core::isWindowRegistered(QLatin1String(w.window)))
            continue;
        if (!only.isEmpty() && !only.contains(QLatin1String(w.window)))
            continue;
        const double shown = vtx::bench::bestOf(5, [&] { w.setUp(); }, [&] { showWindow(w); });
        const double bare = vtx::bench::bestOf(5, [&] { showBare(w); });
        ratios.push_back(shown / std::max(bare, 1e-6));
        std::printf("%-34s %-28s %10.2f %10.2f %7.2f%s\n", w.window, w.sample, shown, bare,
                    shown / std::max(bare, 1e-6), shown / std::max(bare, 1e-6) <= 2.0 ? "" : "  (target <= 2)");
    }
    std::sort(ratios.begin(), ratios.end());
    if (!ratios.empty())
        std::printf("median ratio %.2f (target <= 1.4), highest %.2f\n",
                    (ratios[(ratios.size() - 1) / 2] + ratios[ratios.size() / 2]) / 2, ratios.back());
    std::printf("%-34s %-28s %10.2f %10s %7s  (the window's queries before their index; window target < 150 ms)\n",
                "frmConferenceVsConferences", "Big East, whole-history scan", scanRecordsAgainstConferences(40), "",
                "");
    bench::reportFirstOpenings(firstOpenings(), 5);
    return 0;
}
