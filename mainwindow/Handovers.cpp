#include "mainwindow/Handovers.h"

#include "output/Export.h"

namespace vtx::mainwindow {

// Printing, export, the datafile import and the web-link routines come with their own libraries' work;
// until then these commands leave everything as it is.
void printTeamList(platform::ListView *, const QString &, int) {}
void importWeeklyDatafile() {}
void openTeamWebLink(int, int) {}
void openTicketsWebLink(int, int) {}
void openWeatherWebLink(int, int) {}
void showStadiumMap(int, int) {}
void fillLocalMediaMenu(QMenu *, int) {}
void fillTicketsMenu(QMenu *, int) {}

void exportTeamList(platform::ListView *list, int mode, const QString &title)
{
    output::Export_ListView(list, mode, 0, title, 0);
}

} // namespace vtx::mainwindow
