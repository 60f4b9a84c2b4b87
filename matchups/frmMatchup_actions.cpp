// The matchup's stadium map, the game as a calendar event and the game the box score shows. They go
// through the output library's web-link and calendar routines; the link toolbars open their own pages.

#include "matchups/frmMatchup.h"

#include "core/Format.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/ToolBar.h"

#include "output/SaveDialog.h"
#include "output/VCalendar.h"
#include "output/WebLinks.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QToolButton>

namespace vtx::matchups {

namespace c = vtx::core;

namespace {

int mapType()
{
    return c::Read_Setting(QStringLiteral("Options"), QStringLiteral("StadiumMapType")).toInt();
}

} // namespace

void frmMatchup::restoreGame()
{
    // A window opened from this one (the historic games' box scores) may have chosen another game.
    c::g_MatchupTeamID = m_Team1;
    c::g_MatchupOpponentID = m_Team2;
    c::g_MatchupGameDate = m_GameDate;
}

void frmMatchup::mapClick()
{
    output::Show_Stadium_Map(m_ColumnId[1], mapType());
}

void frmMatchup::mapDropDown(const platform::ToolButton &button)
{
    QMenu *menu = c::mainWindow().popupMenu(QStringLiteral("mnuStadiumMapTypesPopup"));
    if (!menu)
        return;
    menu->setProperty("Tag", QString::number(m_ColumnId[1]));
    QWidget *w = button.action() ? tbrInjuries->widgetForAction(button.action()) : nullptr;
    const QPoint at = w ? w->mapToGlobal(w->rect().bottomLeft()) : tbrInjuries->mapToGlobal(QPoint(0, 0));
    menu->setDefaultAction(menu->actions().value(mapType()));
    menu->exec(at);
    menu->setDefaultAction(nullptr);
}

void frmMatchup::refreshMapToolTip()
{
    platform::ToolButton map = tbrInjuries->buttons().item(QStringLiteral("map"));
    if (map.isNull())
        return;
    if (!map.enabled()) {
        map.setToolTipText(QStringLiteral("Maps Currently Unavailable for Neutral Site Stadia"));
        return;
    }
    static const char *const kTypes[] = {"Road", "Satellite", "Hybrid"};
    const int type = mapType();
    const QString typeName = QLatin1String(kTypes[type >= 0 && type < 3 ? type : 0]);
    map.setToolTipText(QLatin1String("Map of ") + c::Escape_Ampersands(m_RightTeamName) +
                       QLatin1String(" Stadium Area  (") + typeName + QLatin1Char(')'));
}

QString frmMatchup::calendarFileName() const
{
    // The plain names, not the banner: its ranks and doubled ampersands are no part of a file name.
    const QLocale english(QLocale::English);
    const QDateTime when = english.toDateTime(m_GameDate, QStringLiteral("M/d/yyyy h:mm AP"));
    const QString site = m_SiteWord == QLatin1String("at") ? QStringLiteral("@") : m_SiteWord;
    QString name = m_LeftTeamName + QLatin1Char(' ') + site + QLatin1Char(' ') + m_RightTeamName;
    if (when.isValid())
        name += QLatin1String("  (") + english.toString(when.date(), QStringLiteral("MMMM d, yyyy")) +
                QLatin1Char(')');
    return output::cleanFileName(name);
}

void frmMatchup::calendarClick()
{
    restoreGame();
    QList<output::GameEvent> events(1);
    try {
        output::Build_Game_Event(events[0], c::Get_School_Name(m_Team1), c::Get_School_Name(m_Team2), m_GameDate);
    } catch (const platform::db::DbError &) {
        return;
    }
    output::Export_VCalendar(events, -1, calendarFileName());
}

} // namespace vtx::matchups
