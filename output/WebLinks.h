#pragma once
// Every web page the program opens: team, weather, ticket and local-media pages built from the datafile's
// addresses and its key/value table, stadium maps, and box scores in the browser or the document viewer.
// Only http, https and mailto addresses are ever handed to the desktop.

#include "core/MainWindowServices.h"

#include <QString>
#include <QDateTime>

class QWidget;

namespace vtx::output {

// Opens the address in the desktop's browser (mail program for mailto); no address opens the maker's
// home page. 1 when the desktop took it, 0 otherwise (a refused address says why).
int Launch_Browser(const QString &address = QString());
// Whether an address may be opened at all: http or https with a host and no user part, or mailto with
// no header but a subject and a text.
bool isOpenableAddress(const QString &address);
// Why an address may not be opened, in a sentence; empty when it may.
QString addressRefusal(const QString &address);
// The one way to a mailto address: the mail address, the subject and the text are encoded so that none
// can add headers or recipients.
QString mailtoAddress(const QString &mailAddress, const QString &subject = QString(), const QString &body = QString());

void Open_Team_WebLink(int teamId, int linkType = -1);
void Open_Weather_WebLink(int teamId, int linkType = -1);
// "http://" and the team's official football address; "NA" when there is none, or when it is a link of
// another scheme.
QString Get_Team_URL(const QString &schoolName);

// The addresses the two builders make, without opening them; empty when the source builds none.
QString teamWebLinkAddress(int teamId, int linkType);
QString weatherWebLinkAddress(int teamId, int linkType);
QString stadiumMapAddress(int teamId, int mapType);

// The short name the datafile gives a link source; empty when it has none.
QString webLinkShortName(const QString &linkType, int linkId);
// A toolbar button's tip, "&&" for each ampersand of the datafile's name: "<text>  (<short name of the link
// source>)", or the fallback without a text or a name. The team and weather setters below write theirs so.
QString webLinkToolTip(const QString &linkType, int linkId, const QString &text, const QString &fallback);
void Set_Team_WebLink_ToolTip(QWidget *button, const QString &text = QString());
void Set_Weather_WebLink_ToolTip(QWidget *button, const QString &text = QString());
void Set_Tickets_WebLink_ToolTip(QWidget *button, int teamId, const QString &text);
bool Is_WebLink_Type_Valid(const QString &linkType, int linkId);

void Open_Tickets_WebLink();

using WebMenuItem = core::MainWindowServices::MenuItemState;
// The ticket sub-menus' twelve items (0 "Official", 1 a separator, merchants from 2) for g_TicketsTeamID.
QList<WebMenuItem> ticketsMenuItems();
// The local and regional media sub-menus' thirteen items for a team.
QList<WebMenuItem> localMediaMenuItems(int teamId);
void Fill_Tickets_Menu();
void Fill_Local_Media_Menu(int teamId);

int Show_Stadium_Map(int teamId, int mapType);

void Show_Box_Score_Viewer();
void Show_Historic_Box_Score(const QString &team1, const QString &team2, const QDateTime &date, const QString &site,
                             const QString &titleSuffix);

// Hands Launch_Browser and Show_Box_Score_Viewer to core's openers (at program start).
void installWebLinks();
// Makes the desktop's opener the handler of web, mail and file addresses (at program start): an address
// it cannot open shows the browser's failure box, a file the file's.
void installDesktopOpener();
// Opens a file the program has just written whole (a calendar or address-book file) with the program the
// desktop keeps for it. A failure to open it is not reported: the file is right where the user saved it.
void Open_File_With_Desktop(const QString &path);

} // namespace vtx::output
