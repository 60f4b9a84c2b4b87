#pragma once
// The routines of other libraries that the main window's commands hand over to. Each is one call away
// from its library's routine; where that routine is not in the program yet, the command does nothing.

#include <QString>

class QMenu;

namespace vtx::platform {
class ListView;
}

namespace vtx::mainwindow {

// The team list printed at once (preview 0) or shown in the print preview (-1).
void printTeamList(platform::ListView *list, const QString &title, int preview);
// The team list exported to a file (mode 1) or to the clipboard (mode 2).
void exportTeamList(platform::ListView *list, int mode, const QString &title);
// A newly published weekly datafile imported.
void importWeeklyDatafile();

// Web links of a team, its tickets and the game site's weather; the stadium map of a team.
void openTeamWebLink(int teamId, int linkType);
void openTicketsWebLink(int teamId, int linkType);
void openWeatherWebLink(int teamId, int linkType);
void showStadiumMap(int teamId, int mapType);
// The local-media and ticket sub-menus filled for a team.
void fillLocalMediaMenu(QMenu *menu, int teamId);
void fillTicketsMenu(QMenu *menu, int teamId);

} // namespace vtx::mainwindow
