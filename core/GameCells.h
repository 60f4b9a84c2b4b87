#pragma once
// The texts, tool tips and icons of game-list cells: sites, results, television, satellite radio, lines,
// dates, periods and TV weeks. Pure functions over the values of one game row, so that the schedule
// windows and Team Properties show a game alike and the rules are tested without a window.

#include "core/GameTime.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

namespace vtx::core {

// A cell's text, its tool tip and an icon of the team icon list (0 for none).
struct GameCell {
    QString text;
    QString toolTip;
    int icon = 0;
};

// Network and radio icon ids of the datafile sit this far into the team icon list.
constexpr int kBroadcastIconOffset = 120;
// Report icons of the team icon list.
constexpr int kNightGameIcon = 438;
constexpr int kBoxScoreIcon = 439;

// The icon numbers of the four split satellite-radio icons (datafile keys SPLITRADIOICONID_...).
struct SplitRadioIcons {
    int siriusX2 = 0; // "SS"
    int siriusXm = 0; // "SX"
    int xmX2 = 0;     // "XX"
    int xmSirius = 0; // "XS"
};
// Reads the four keys from the weekly datafile; a missing key counts 0.
SplitRadioIcons readSplitRadioIcons();

// g_DatafileDate ("mmmm d, yyyy") as a date; invalid when it reads as none.
QDate datafileDate();

// A stored Eastern kick-off as the tags and parameters carry it: "9/1/2007 3:30 PM".
QString easternTimeText(const QDateTime &et);

// The selected game of a list from its row's GameRowTag: the matchup variables, or 0, 0 and "" when the
// first or second field is empty.
void takeSelectedGame(const QString &gameRowTag);
// The information message for a game without two Division I FBS teams.
void showMatchupsOnlyForFbsMessage();

// ---- Team Properties' schedule ------------------------------------------------------------------------

// "vs. " / "at " before the opponent, capitals for a home game when asked, the rank suffix, the site and
// the homecoming mark.
QString scheduleOpponentText(const QString &where, const QString &opponent, bool homeInCapitals,
                             const QString &rankSuffix, const QVariant &site, bool homecoming);
// The opponent's schedule marks a site with "v. " and "@ " and homecoming with "[HC]".
QString opponentScheduleText(const QString &where, const QString &opponent, bool homeInCapitals,
                             const QString &rankSuffix, const QVariant &site, bool homecoming);
// A score as a datafile holds it, as a whole number: a whole number exactly, a fraction by its whole part,
// a value past 64 bits as the nearest end, and what is no number (a text, NaN) as 0.
qint64 scoreOf(const QVariant &score);
// How far apart two scores are, whole, whatever their size: "3".
QString scoreMarginText(qint64 a, qint64 b);
// The result of a game: a blank with "TBD" while not played, else "W (2ot)" with "Won by 3 in Double
// Overtime". Scores are datafile fields (Null not played).
GameCell resultCell(const QVariant &we, const QVariant &they, int overtimes);
// " in Overtime" ... " in Quintuple Overtime"; "" for 0 or more than five.
QString overtimeWords(int overtimes);
// The TV cell of a team's schedule: an icon and the network (or GamePlan channel) name.
GameCell scheduleTvCell(const QVariant &tv, const QVariant &tvFullName, const QVariant &tvIconId,
                        const QVariant &gpFullName, const QVariant &gpIconId, const QVariant &gpChannel,
                        int gamePlanChannels);
// The satellite-radio cell of a team's schedule: the team's own service, the opponent's, or both.
GameCell scheduleRadioCell(const QString &radioFullName, const QVariant &radioIconId, const QString &radioAwayFullName,
                           const QVariant &radioAwayIconId, const QString &radioTwoHead, const QString &teamName,
                           const QString &opponent, const SplitRadioIcons &icons);
// "S 13" and "S   6": the month's first letter and the day, lined up.
QString compactDate(const QDate &date);
// "Saturday  (7:00 PM)" or "Saturday  (Game Time TBA)".
QString weekdayAndTime(const Kickoff &kickoff);

// ---- This week's games ----------------------------------------------------------------------------------

// The TV column: the network's code (or GamePlan abbreviation), " " when not televised.
GameCell weeklyTvCell(const QVariant &tv, const QVariant &tvFullName, const QVariant &gpAbbreviation,
                      const QVariant &gpFullName, const QVariant &gpChannel, int gamePlanChannels);
// The satellite-radio column: the channels, "000" read as "TBA".
GameCell weeklyRadioCell(const QString &radioCombined, const QString &homeShort, const QString &awayShort,
                         const QString &radioFullName, const QString &radioAwayFullName, const QString &team,
                         const QString &opponent);
// "Favorite", "Line*" and "O/U*".
GameCell favoriteCell(const QString &favorite, const QVariant &line);
QString lineText(const QString &favorite, const QVariant &line);
QString overUnderText(const QVariant &overUnder);
// "m/d", or "Today" for a game on the computer's today while the program date is today.
QString gameDateText(const QDateTime &shown, const QDate &programDate, const QDate &today);

// Periods of the games window, in days.
enum class Period { Day = 1, Week = 7, Month = 28, Season = 180 };
// "Division I FBS Schedule for Saturday, September 1, 2007" and the like.
QString periodCaption(int periodDays, const QDate &start);
// The UTC range of a period: 5:00 AM of the start day to 4:59 AM of the day `periodDays` later, taken in
// the zone times are shown in.
std::pair<QDateTime, QDateTime> periodRangeUtc(const QDate &start, int periodDays);
// The start date moved by a time-controller button ("bmonth" ... "fmonth"); another key leaves it.
QDate stepStartDate(const QDate &start, const QString &key);

// ---- TV and radio listings -------------------------------------------------------------------------------

struct TvWeek {
    int id = 0;
    QString description;
    QDateTime startUtc; // "TV Listings Day Range Start (UTC)"
    QDateTime endUtc;   // "TV Listings Day Range end (UTC)", exclusive
};
// "Week 3  (September 11 to September 17)": the last day shown is the day before the stored end.
QString tvWeekEntry(const TvWeek &week);
// The list index of the week to open at: the last week once the clock reaches 5:00 AM of the day after
// the season's end (on the user's clock), else the week whose range holds the current UTC moment, else
// the first.
int currentTvWeekIndex(const std::vector<TvWeek> &weeks, const QDateTime &nowUtc, const QDateTime &nowWall,
                       const QDate &seasonEnd);
// The satellite-radio cell of the TV listings: the home service, or both with the split icon.
GameCell listingsRadioCell(const QString &radioCombined, const QString &awayShort, const QVariant &radioIconId,
                           const QString &radioFullName, const QString &radioAwayFullName, const QString &radioTwoHead,
                           const QString &team, const QString &opponent, const SplitRadioIcons &icons);
// The TV cell of the TV listings: the network's icon and name.
GameCell listingsTvCell(const QVariant &tv, const QVariant &tvFullName, const QVariant &tvIconId,
                        const QVariant &gpFullName, const QVariant &gpIconId, const QVariant &gpChannel,
                        int gamePlanChannels);

// ---- Games and series --------------------------------------------------------------------------------------

// The two sides of a game row for its web links: {visiting id, home id}, or nullopt-like {-1, -1} for a
// site code that gives none. Tag fields 1 (team), 2 (opponent) and 5 (site code).
struct GameSides {
    bool known = false;
    int visitingId = 0;
    int homeId = 0;
};
GameSides gameSides(const QString &gameRowTag);
// The tag of a weekly game row: team id|opponent id|Eastern kick-off|opponent|site code.
QString weeklyGameTag(const QString &teamId, const QString &opponentId, const QDateTime &et, const QString &opponent,
                      const QString &where);
// Either side is the favourite team (none while g_FavoriteTeamID is 0).
bool isFavoriteGame(int teamId, int opponentId);

// The series heading of two teams: three lines, "[None]" when they never met.
QString seriesHeading(const QString &team, int wins, int losses, int ties, int firstYear);
// (W + T / 2) / (W + L + T + 0.00001) as "#.000" (".694").
QString winningPercentage(int wins, int losses, int ties);
// A fraction as "#.000": ".694", "1.000".
QString thousandthsText(double fraction);

// An address from the datafile, opened only when it is http or https (the scheme added when missing).
// Empty when the address is not one.
QString checkedWebAddress(const QString &address);

} // namespace vtx::core
