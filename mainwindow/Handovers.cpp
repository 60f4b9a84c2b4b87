#include "mainwindow/Handovers.h"

namespace vtx::mainwindow {

// Printing, export, the datafile import and the web-link routines come with their own libraries' work;
// until then these commands leave everything as it is.
void printTeamList(platform::ListView *, const QString &, int) {}
void exportTeamList(platform::ListView *, int, const QString &) {}
void importWeeklyDatafile() {}
void openTeamWebLink(int, int) {}
void openTicketsWebLink(int, int) {}
void openWeatherWebLink(int, int) {}
void showStadiumMap(int, int) {}
void fillLocalMediaMenu(QMenu *, int) {}
void fillTicketsMenu(QMenu *, int) {}

} // namespace vtx::mainwindow
