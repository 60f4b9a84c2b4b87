#pragma once
// One-value look-ups on the open datafiles: each runs one stored query and gives a fixed empty result
// when the datafile has nothing. Nothing is cached. A look-up that cannot answer (a datafile that is not
// open, or, where noted, a missing row) throws platform::db::DbError; the caller skips that step.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace vtx::core {

// "Unknown Team" when there is no such team.
QString Get_School_Name(int teamId);
// 0 when there is no such school.
int Get_School_ID(const QString &schoolName);
QString Get_Nickname(int teamId);
// The team's index in the team icon strips; 120, the blank icon, for no team.
int Get_Icon_Number(int teamId);
// Get_Icon_Number of every team at once, by team id: a list of all teams reads them in one query.
// Teams missing from it have the blank icon.
QHash<int, int> Get_All_Icon_Numbers();
// The division id, or with collapsed -1 the conference id. Throws when the team has no row.
int Get_Conference_ID(int teamId, int collapsed);
// The full name (full -1) or medium name; without a row the fallback, made a "... Conference".
QString Get_Conference_Name(int conferenceId, int full, const QString &fallback);
QString Get_School_City_State(int teamId);
// The location of a game event; "" for no team. Throws when the team has no row.
QString Get_School_Location(int teamId);
// Team colours as 0x00BBGGRR; below 16 bits of colour from the 16-colour palette. Throw when the team
// has no row.
qint32 Get_Team_Color1(int teamId);
qint32 Get_Team_Color2(int teamId);
// The rank in the given poll (else the datafile's default poll) of the current poll week, formatted as
// "Suffix_Brace_2_Space_Lead", "Suffix_Brace_1_Space_Lead", "Prefix" or "Raw"; "" when unranked.
// A caller that asks for many teams at once may give the poll week it read itself.
QString Get_Team_Ranking(const QString &schoolName, const QString &format,
                         const std::optional<QString> &pollName = std::nullopt,
                         const std::optional<QString> &pollWeek = std::nullopt);

// The ranks of a whole list's teams: the poll week is read once, not once a row.
class PollRanks {
public:
    PollRanks() = default;
    // The ranks in a given poll's week instead of the ranking poll's current week.
    PollRanks(const QString &poll, const QString &week) : m_poll(poll), m_week(week), m_given(true) {}
    // Get_Team_Ranking of the school, failing as it does.
    QString of(const QString &schoolName, const QString &format);
    // The ranking suffix while the rankings option is on; "" when it is off or the datafile cannot say.
    QString shown(const QString &schoolName, const QString &format);

private:
    bool m_read = false;
    std::optional<QString> m_poll, m_week;
    std::optional<QHash<QString, QString>> m_places; // by school, "" where unplaced
    bool m_given = false;
};
// The next opponent from the program date on: 0 for one that is not a Division I-A team, the team's own
// id when no game is left.
int Get_Next_Opponent_ID(int teamId);
// The year of the two teams' first meeting, or of the latest when latest is not 0; 0 when they never met.
int Get_Matchup_Year(const QString &teamName, const QString &opponentName, int latest);
bool Has_Historic_Team_Stats(int teamId, int year);
// Whether the selected game (g_MatchupTeamID, g_MatchupGameDate) has a box score.
bool Has_Box_Score();
// The box score of a team's game, from the historic datafile and else the weekly one; "" when none.
QString Get_Box_Score(const QString &schoolName, const QDateTime &gameDate);
QString Get_Playing_Surface(int homeTeamId);
// The score of the selected completed game between the visiting (left) and home (right) team: -1 with
// the outputs set (winner 0 left, 1 right), or 0 with the outputs untouched.
int Get_Completed_Game_Score(int leftTeamId, int rightTeamId, int &leftScore, int &rightScore, int &overtime,
                             int &winner);

// Entry 0-15 of the 16-colour palette as 0x00BBGGRR.
qint32 paletteColor(int index);

} // namespace vtx::core
