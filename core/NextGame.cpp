/*
 * Binds a start moment and a school to the stored query MAIN_FILL_SCHEDULES and turns its first
 * row into a NextGame. The matchup globals are filled from that same search. The default start
 * comes from g_VarsitexDate, so the program date must be set before searching.
 */
#include "core/NextGame.h"

#include "core/GameCells.h"
#include "core/GameTime.h"
#include "core/Lookups.h"
#include "core/globals.h"
#include "platform/db/Database.h"

namespace vtx::core {

QDateTime nextGameFromUtc()
{
    return scheduleDayStartUtc(g_VarsitexDate.date());
}

NextGameSearch::NextGameSearch(const QDateTime &fromUtc)
    : m_query(g_WeeklyDatafile.queryDef(QStringLiteral("MAIN_FILL_SCHEDULES")))
{
    // Bound once for the object's life; find() changes only the team, so one search can serve many
    // schools.
    m_query.setParameter(QStringLiteral("VarsitexDate"), fromUtc);
}

NextGame NextGameSearch::find(const QString &school)
{
    m_query.setParameter(QStringLiteral("WhichTeam"), school);
    // The games come in kick-off order: the first is the next one, and no further row is read.
    const platform::db::Recordset rs = m_query.openRecordset(platform::db::RecordsetType::ForwardOnly);
    NextGame game;
    if (rs.eof())
        return game;
    game.found = true;
    game.utc = rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime();
    game.et = rs.value(QStringLiteral("Date & Time (ET)")).toDateTime();
    // An opponent missing from the team table is not a Division I-A team.
    const bool listed = !rs.isNull(QStringLiteral("Varsitex Full Name"));
    game.opponent =
        rs.value(listed ? QStringLiteral("Varsitex Full Name") : QStringLiteral("Abbreviated Opponent")).toString();
    game.scheduleOpponent = rs.value(QStringLiteral("Opponent")).toString();
    // 0 marks an unlisted opponent, whose row has no team ID to read.
    game.opponentId = listed ? rs.value(QStringLiteral("ID")).toInt() : 0;
    game.where = rs.value(QStringLiteral("Where")).toString();
    game.site = rs.value(QStringLiteral("site"));
    game.homecoming = rs.value(QStringLiteral("Homecoming")).toBool();
    game.conferenceId = rs.value(QStringLiteral("Conference ID"));
    return game;
}

NextGame Find_Next_Game(int teamId)
{
    return NextGameSearch().find(Get_School_Name(teamId));
}

GameDayName nextGameDayName(const QDate &shownDay)
{
    const QDate programDate = g_VarsitexDate.date();
    const QDate today = presentMoment().date();
    if (programDate == today && shownDay == programDate)
        return GameDayName::Today;
    // Seven days in a row have distinct weekday names: from program date October 1, October 7 can
    // still be a weekday, but October 8 gets its date.
    if (shownDay > programDate.addDays(6))
        return GameDayName::Date;
    // With today October 1, a program date of October 6 still gives a weekday and October 7 gives
    // the date.
    return programDate < today.addDays(6) ? GameDayName::Weekday : GameDayName::Date;
}

void Set_Matchup_To_Next_Game(int teamId)
{
    const NextGame game = Find_Next_Game(teamId);
    // A found game against an unlisted opponent keeps the team ID with opponent ID 0, so only a
    // zero team ID means no game.
    g_MatchupTeamID = game.found ? teamId : 0;
    g_MatchupOpponentID = game.opponentId;
    g_MatchupGameDate = game.found ? easternTimeText(game.et) : QString();
}

} // namespace vtx::core
