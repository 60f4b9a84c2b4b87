#include "mainwindow/Handovers.h"

#include "core/DatafileImport.h"
#include "core/globals.h"
#include "output/Export.h"
#include "output/PrintJob.h"
#include "output/WebLinks.h"
#include "platform/ui/ListView.h"

namespace vtx::mainwindow {

void printTeamList(platform::ListView *list, const QString &title, int preview)
{
    output::Print_Object(list, title, preview);
}

void importWeeklyDatafile()
{
    core::Import_Datafile(1);
}

void openTeamWebLink(int teamId, int linkType)
{
    output::Open_Team_WebLink(teamId, linkType);
}

void openTicketsWebLink(int teamId, int linkType)
{
    core::g_TicketsTeamID = teamId;
    core::g_TicketsWebLinksType = linkType;
    output::Open_Tickets_WebLink();
}

void openWeatherWebLink(int teamId, int linkType)
{
    output::Open_Weather_WebLink(teamId, linkType);
}

void showStadiumMap(int teamId, int mapType)
{
    output::Show_Stadium_Map(teamId, mapType);
}

// Both fill the main window's shared sub-menus, whichever of them is about to show.
void fillLocalMediaMenu(QMenu *, int teamId)
{
    output::Fill_Local_Media_Menu(teamId);
}

void fillTicketsMenu(QMenu *, int teamId)
{
    core::g_TicketsTeamID = teamId;
    output::Fill_Tickets_Menu();
}

void exportTeamList(platform::ListView *list, int mode, const QString &title)
{
    output::Export_ListView(list, mode, 0, title, 0);
}

} // namespace vtx::mainwindow
