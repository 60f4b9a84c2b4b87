// The deferred openers: the Week menu's remembered commands, the request timer timPopupFire that opens a
// window after the menu that asked for it has closed, the reload timer timReloadTeamProperties, and the
// opening rules of the Team menu and the game popup.

#include "mainwindow/frmMain.h"

#include "core/Conferences.h"
#include "core/ListTags.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "mainwindow/Handovers.h"
#include "platform/db/Database.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace vtx::mainwindow {

namespace c = core;
using platform::db::DbError;
using platform::db::Recordset;
using platform::db::RecordsetType;

namespace {

// Kinds of the Week menu's four remembered choices: the setting, the toolbar button and its tooltip.
struct WeekKind {
    const char *kind;
    const char *setting;
    const char *button;
    const char *toolTip;
    QStringList names; // by item index
};

// Finds the row of the kind table that names its setting, button and tooltip. The table is static,
// so the returned reference stays valid, and the scan takes the first row whose kind matches.
const WeekKind &weekKind(const QString &kind)
{
    static const WeekKind kinds[] = {
        {"polls",
         "DefaultPollsType",
         "polls",
         "This Week's Polls && Rankings (",
         {QStringLiteral("Standard"), QStringLiteral("BCS"), QStringLiteral("Academic"), QString(),
          QStringLiteral("Historic")}},
        {"monster",
         "DefaultStatsType",
         "monster",
         "This Week's Stat Monster (",
         {QStringLiteral("Team"), QStringLiteral("Individual")}},
        {"news",
         "DefaultNewsType",
         "news",
         "This Week's News (",
         {QStringLiteral("Kickwire"), QStringLiteral("Sports Page"), QString(), QStringLiteral("Headlines")}},
        {"thisweek",
         "DefaultScheduleType",
         "thisweek",
         "This Week's Schedule (",
         {QStringLiteral("General"), QStringLiteral("TV && Radio")}},
    };
    for (const WeekKind &k : kinds)
        if (kind == QLatin1String(k.kind))
            return k;
    // An unknown kind gets the polls row, so callers always have a valid reference and need no
    // check.
    return kinds[0];
}

// Reads the remembered choice afresh at each call, so a value just written by weekCommand is seen.
// The number is not range-checked here; Set_Week_ToolTip does that before it indexes the names.
int rememberedIndex(const WeekKind &k)
{
    return c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QLatin1String(k.setting)));
}

} // namespace

// Handles a choice from the Week menu: it stores the index under the kind's setting, refreshes the
// tooltip, and either opens a window directly or leaves a code in g_PopupRequest and starts the
// timer that serves it. An index outside the kind's range returns before anything is stored, and
// an unknown kind does nothing.
void frmMain::weekCommand(const QString &kind, int index)
{
    const auto request = [this](int code) { c::g_PopupRequest = code; };
    const auto remember = [](const char *setting, int value) {
        c::Write_Setting(QStringLiteral("Options"), QLatin1String(setting), QString::number(value));
    };
    if (kind == QLatin1String("polls")) {
        // Historic polls are opened directly and have no request code, which is why index 4 is
        // handled before the lookup of three codes below.
        if (index == 4) {
            c::Show_Window(QStringLiteral("frmHistoricPolls"));
            remember("DefaultPollsType", 4);
            Set_Week_ToolTip(kind);
            return;
        }
        // The codes are not in menu order: index 0 gives 17 (frmCurrentPolls), 1 gives 15 (frmBCS)
        // and 2 gives 16 (frmAcademicallyAdjustedPoll).
        const int codes[] = {17, 15, 16};
        if (index < 0 || index > 2)
            return;
        request(codes[index]);
        remember("DefaultPollsType", index);
        Set_Week_ToolTip(kind);
        setPopupTimerEnabled(true);
    } else if (kind == QLatin1String("monster")) {
        if (index < 0 || index > 1)
            return;
        // The historic and the current command open the same two windows, so this flag has to be
        // cleared here or a former historic choice would still stand.
        c::g_StatMonsterHistoric = 0;
        request(index == 0 ? 32 : 64);
        remember("DefaultStatsType", index);
        Set_Week_ToolTip(kind);
        setPopupTimerEnabled(true);
    } else if (kind == QLatin1String("monsterhistoric")) {
        if (index < 0 || index > 1)
            return;
        // Set before Show_Window, so that the window finds the flag in place when it opens.
        c::g_StatMonsterHistoric = 1;
        remember("DefaultStatsType", index);
        c::Show_Window(index == 0 ? QStringLiteral("frmStatMonsterTeam") : QStringLiteral("frmStatMonsterIndividual"));
        // There is no table row for "monsterhistoric"; it shares the setting and the button of
        // "monster", so that kind is passed.
        Set_Week_ToolTip(QStringLiteral("monster"));
    } else if (kind == QLatin1String("news")) {
        // Index 2 is a gap in the news choices, matched by the empty name at that place in the
        // table.
        if (index != 0 && index != 1 && index != 3)
            return;
        remember("DefaultNewsType", index);
        if (index == 3) {
            // The dormant headlines command: the address of the chosen news source, or of the first.
            const auto headlines = [](int id) -> QString {
                auto q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_DEFAULT_NEWS_HEADLINES_URL"));
                q.setParameter(QStringLiteral("IDer"), id);
                Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
                return rs.eof() ? QString() : rs.value(QStringLiteral("url")).toString();
            };
            try {
                QString url = headlines(c::g_NewsWebLinkType);
                // A null address means that the source has no row or no url. Source 0 is then used
                // instead and stored as the new default, so the next call starts from it.
                if (url.isNull()) {
                    c::g_NewsWebLinkType = 0;
                    c::Write_Setting(QStringLiteral("Internet"), QStringLiteral("DefaultNewsWebLinkType"),
                                     QStringLiteral("0"));
                    url = headlines(0);
                }
                // Reached when the reads above did not throw; after a DbError the address from
                // before stays in g_HeadlinesURL.
                c::g_HeadlinesURL = url;
            } catch (const DbError &) {
            }
            request(512);
        } else {
            request(index == 0 ? 128 : 256);
        }
        Set_Week_ToolTip(kind);
        setPopupTimerEnabled(true);
    } else if (kind == QLatin1String("thisweek")) {
        if (index < 0 || index > 1)
            return;
        request(index == 0 ? 1024 : 2048);
        remember("DefaultScheduleType", index);
        Set_Week_ToolTip(kind);
        setPopupTimerEnabled(true);
    }
}

// Rebuilds the button's tooltip from the stored setting, not from an argument, so the setting has
// to be written first. With kind "news" and a stored 3 the text is "This Week's News (Headlines)".
void frmMain::Set_Week_ToolTip(const QString &kind)
{
    const WeekKind &k = weekKind(kind);
    const int index = rememberedIndex(k);
    // A stored number outside the list gives an empty name, and the tooltip then ends in "()".
    const QString name = index >= 0 && index < k.names.size() ? k.names[index] : QString();
    platform::ToolButton button = tbrToolbar->buttons().item(QLatin1String(k.button));
    if (!button.isNull())
        button.setToolTipText(QLatin1String(k.toolTip) + name + QLatin1Char(')'));
}

void frmMain::setPopupTimerEnabled(bool enabled)
{
    // A call made before the timer exists is ignored.
    if (!timPopupFire)
        return;
    if (enabled)
        timPopupFire->start();
    else
        timPopupFire->stop();
}

void frmMain::setReloadTimerEnabled(bool enabled)
{
    if (!timReloadTeamProperties)
        return;
    if (enabled)
        timReloadTeamProperties->start();
    else
        timReloadTeamProperties->stop();
}

void frmMain::timPopupFire_Timer()
{
    // A modal window opened here runs its own event loop, in which this timer may tick again.
    if (m_servingRequest)
        return;
    m_servingRequest = true;
    serveRequest(c::g_PopupRequest);
    // Stopping the timer is what ends a request: g_PopupRequest keeps its code, so a further tick
    // would serve it again.
    timPopupFire->stop();
    m_servingRequest = false;
}

void frmMain::serveRequest(int code)
{
    // The main window's requests act on its team list's chosen team as it stands now, whatever team and game
    // another window chose since.
    teamRowChosen(lsvMain->selectedItem());
    // This must follow teamRowChosen, because codes 0, 1 and 10 read the team and opponent ids
    // that it has just set.
    openRequested(code);
}

// Maps a request code to its window. weekCommand posts 15 to 17 and the powers of two from 32 to
// 2048; the lower codes work on the chosen team or its game. An unlisted code does nothing.
void frmMain::openRequested(int code)
{
    const auto open = [](const char *name) { c::Show_Window(QLatin1String(name)); };
    switch (code) {
    case 0:
        c::g_PropertiesTeamID = c::g_CurrentTeamID;
        c::Show_Team_Properties();
        break;
    case 1:
        c::g_PropertiesTeamID = c::g_NextOpponentID;
        c::Show_Team_Properties();
        break;
    case 3:
        c::Show_Matchup();
        break;
    case 5:
        open("frmHypotheticalMatchup");
        break;
    case 7:
        c::Show_Box_Score();
        break;
    case 9:
        open("frmHistoricMatchups");
        break;
    case 10:
        c::g_VsConferencesTeamID = c::g_CurrentTeamID;
        open("frmTeamVsConferences");
        break;
    case 15:
        open("frmBCS");
        break;
    case 16:
        open("frmAcademicallyAdjustedPoll");
        break;
    case 17:
        open("frmCurrentPolls");
        break;
    case 32:
        open("frmStatMonsterTeam");
        break;
    case 64:
        open("frmStatMonsterIndividual");
        break;
    case 128:
        open("frmKickwire");
        break;
    case 256:
        open("frmSportsPage");
        break;
    // The headlines have no window of their own: their page opens in the browser.
    case 512:
        c::openInBrowser(c::g_HeadlinesURL);
        break;
    case 1024:
        open("frmThisWeeksGames");
        break;
    case 2048:
        open("frmTVSchedule");
        break;
    default:
        break;
    }
}

void frmMain::timReloadTeamProperties_Timer()
{
    // The timer stays on, so that a reload asked for inside the reopened window is served next.
    if (m_servingReload)
        return;
    m_servingReload = true;
    // Both ids point at the reload team just for the length of the Show_Team_Properties call and
    // are then put back, so the main window's own choice survives.
    const int properties = c::g_PropertiesTeamID;
    const int current = c::g_CurrentTeamID;
    c::g_PropertiesTeamID = c::g_ReloadPropertiesTeamID;
    c::g_CurrentTeamID = c::g_ReloadPropertiesTeamID;
    c::Show_Team_Properties();
    c::g_PropertiesTeamID = properties;
    c::g_CurrentTeamID = current;
    m_servingReload = false;
}

void frmMain::mnuTeam_Click()
{
    // The row is taken again first, because the enabled states and both submenus below are built
    // from the ids this call sets.
    teamRowChosen(lsvMain->selectedItem());
    menuItem(QStringLiteral("mnuTeamSub"), 1)->setEnabled(c::g_MatchupOpponentID != 0);
    menuItem(QStringLiteral("mnuTeamSub"), 3)->setEnabled(c::g_MatchupOpponentID != 0);
    fillLocalMediaMenu(menu(QStringLiteral("mnuLocalMedia")), c::g_WebLinksTeamID);
    fillTicketsMenu(menu(QStringLiteral("mnuTeamTickets")), c::g_TicketsTeamID);
}

void frmMain::mnuPopup_Click()
{
    // Unlike mnuTeam_Click this does not take the list's row again; it relies on the ids set
    // before the popup opens, as lsvMain_MouseDown does through teamRowChosen.
    menuItem(QStringLiteral("mnuPopupSub"), 1)->setEnabled(c::g_NextOpponentID != 0);
    menuItem(QStringLiteral("mnuPopupSub"), 3)->setEnabled(c::g_MatchupTeamID != 0 && c::g_MatchupOpponentID != 0);
    fillTicketsMenu(menu(QStringLiteral("mnuPopupTickets")), c::g_TicketsTeamID);
}

} // namespace vtx::mainwindow
