#pragma once
// What the game lists hand on for calendar files and web pages. Calendar files and the team web-link
// menus are written by routines still to come; until they are in, these entries say so to the user.
// Addresses taken from the datafile are opened only as web pages.

#include <QList>
#include <QString>

#include <functional>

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

// The team's page of the default web-link source.
void openTeamWebLink(int teamId);

// Opens an address in the desktop's browser when it is an http or https address (a stored address
// without a scheme is a web address); any other address is refused with a message. False when
// nothing was opened.
bool openWebAddress(const QString &address);
// Replaces how openWebAddress hands an accepted address to the desktop (tests).
void setWebAddressOpener(std::function<bool(const QString &)> opener);

} // namespace vtx::output
