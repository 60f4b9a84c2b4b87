#pragma once
// A team's next game: the one search that the team list, the tray and every other window naming a next game
// go through, so that all of them name the same game for the same program date.

#include "platform/db/QueryDef.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace vtx::core {

// The moment next games are searched from: the start (5:00 AM) of the program date's schedule day, in the
// zone times are shown in. A game earlier that day is still that day's game; one of the evening before is
// not a next game any more.
QDateTime nextGameFromUtc();

struct NextGame {
    bool found = false;
    QDateTime utc, et;        // the kick-off, as stored
    QString opponent;         // "Varsitex Full Name", or the abbreviated name of a team outside Division I-A
    QString scheduleOpponent; // the schedule's own name of the opponent, by which its games are found
    int opponentId = 0;       // 0 for a team outside Division I-A
    QString where;            // "H", "A", "N"
    QVariant site;            // Null: no site named
    bool homecoming = false;
    QVariant conferenceId; // the opponent's
};

// Many teams' next games from one moment, on one prepared query. Throws platform::db::DbError when the weekly
// datafile cannot be read.
class NextGameSearch {
public:
    explicit NextGameSearch(const QDateTime &fromUtc = nextGameFromUtc());
    // `school`: the team as the schedule names it (its "Team", the name Get_School_Name gives).
    NextGame find(const QString &school);

private:
    platform::db::QueryDef m_query;
};

// One team's next game from the program date. Reading it changes nothing.
NextGame Find_Next_Game(int teamId);

// How a next game's day is named against the program date: "Today" when the program date is today and the
// game is on it, its weekday within the coming six days while the program date is not far ahead of today,
// otherwise its date.
enum class GameDayName { Today, Weekday, Date };
GameDayName nextGameDayName(const QDate &shownDay);

// The head-to-head matchup set to the team's next game: g_MatchupTeamID, g_MatchupOpponentID and
// g_MatchupGameDate, or 0, 0 and "" when it has none.
void Set_Matchup_To_Next_Game(int teamId);

} // namespace vtx::core
