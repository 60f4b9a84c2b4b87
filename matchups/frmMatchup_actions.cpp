// The matchup's team, weather and ticket pages, the stadium map and the game as a calendar event. They go
// through the output library's web-link and calendar routines.

#include "matchups/frmMatchup.h"

#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/ToolBar.h"

#include "output/VCalendar.h"
#include "output/WebLinks.h"

#include <QLabel>
#include <QLocale>

namespace vtx::matchups {

namespace c = vtx::core;

void frmMatchup::linkClick(int index)
{
    const int id = tbrURL[index]->tag().toInt();
    if (index == 0) {
        output::Open_Weather_WebLink(c::g_WeatherTeamID);
    } else if (index <= 2) {
        c::g_WebLinksTeamID = id;
        output::Open_Team_WebLink(id);
    } else {
        c::g_TicketsTeamID = id;
        output::Open_Tickets_WebLink();
    }
}

void frmMatchup::mapClick()
{
    output::Show_Stadium_Map(m_ColumnId[1],
                             c::Read_Setting(QStringLiteral("Options"), QStringLiteral("StadiumMapType")).toInt());
}

void frmMatchup::calendarClick()
{
    QList<output::GameEvent> events(1);
    try {
        output::Build_Game_Event(events[0], c::Get_School_Name(c::g_MatchupTeamID),
                                 c::Get_School_Name(c::g_MatchupOpponentID), c::g_MatchupGameDate);
    } catch (const platform::db::DbError &) {
        return;
    }
    const QLocale english(QLocale::English);
    const QDateTime when = english.toDateTime(c::g_MatchupGameDate, QStringLiteral("M/d/yyyy h:mm AP"));
    const QString fileName = lblSchoolNames->text().replace(QLatin1String(" at "), QLatin1String(" @ ")).trimmed() +
                             QLatin1String("  (") + english.toString(when.date(), QStringLiteral("MMMM d, yyyy")) +
                             QLatin1Char(')');
    output::Export_VCalendar(events, -1, fileName);
}

} // namespace vtx::matchups
