#pragma once
// What the game lists hand on for calendar files and web pages. Addresses taken from the datafile are
// opened only as web pages.

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QPoint;

namespace vtx::output {

// One game of a list for a calendar file: the two school names as the datafile spells them and the
// Eastern kick-off as the game row's tag carries it ("9/1/2007 3:30 PM").
struct CalendarGame {
    QString team1;
    QString team2;
    QString easternTime;
};

// Whether the datafile has that game (a calendar event can be built for it).
bool calendarGameFound(const CalendarGame &game);
// Writes the games as one calendar file and, with openAfter, opens it; fileName "" asks for one.
void exportGameCalendar(const QList<CalendarGame> &games, bool openAfter, const QString &fileName);
// The game of a game row's tag: the school of its first team id, its second team and its Eastern kick-off.
CalendarGame tagCalendarGame(const QString &tag);
// Writes the one game as a calendar file and opens it; a beep and a message saying why when the datafile
// does not have it.
void exportOneGame(const CalendarGame &game);

// A toolbar button's tip, "&&" for each ampersand of the datafile's name: "<text>  (<short name of the default
// team web-link source>)"; "Team WebLink" without a text or a name.
QString teamWebLinkToolTip(const QString &text);

// The team's page of the default web-link source.
void openTeamWebLink(int teamId);

// Opens an address in the desktop's browser when it is an http or https address (a stored address
// without a scheme is a web address); any other address is refused with a message. False when
// nothing was opened.
bool openWebAddress(const QString &address);
// Replaces how openWebAddress hands an accepted address to the desktop (tests).
void setWebAddressOpener(std::function<bool(const QString &)> opener);

// The main window's game popup (mnuPopup) shown over another window's game row: only the items of `offered` (by
// index) show, with a separator between two groups of them, so that an item the window does not name (one
// acting on the main window's team) is never offered there. The box score item is on for a game with a box
// score; `defaultIndex` is the default item; `prepare` may change items first. Every item is as it was
// afterwards. False when there is no main window to borrow it from.
bool showGamePopup(const QPoint &globalPos, const QList<int> &offered, int defaultIndex,
                   const std::function<void(const QList<QAction *> &items)> &prepare = {});
// The main window's team web-link menu (the popup's item 12) at a point, the current link source as its
// default item.
bool showTeamWebLinksPopup(const QPoint &globalPos);

} // namespace vtx::output
