// The menu bar and the shared popup menus other windows borrow; a choice acts at once or, for the windows
// that open after their menu has closed, through the request timer (frmMain_requests.cpp).

#include "mainwindow/frmMain.h"

#include "core/Conferences.h"
#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/ListTags.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/StatusBar.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/DatafileValues.h"
#include "mainwindow/Handovers.h"
#include "output/Capture.h"
#include "output/OutsidePrograms.h"
#include "output/SafeLinks.h"
#include "output/WebLinks.h"
#include "platform/db/Database.h"
#include "platform/db/DateText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <utility>

namespace vtx::mainwindow {

namespace c = core;
using platform::db::DbError;
using platform::db::Recordset;
using platform::db::RecordsetType;

namespace {

// The request codes of the Team menu and of the game popup, by item index.
bool isTeamRequest(int index)
{
    // These are the positions in kTeamItems that stand for a command. Positions 2, 4, 6, 8 and 11
    // are separators, and 12 and 13 only open sub-menus, so they give false and nothing is
    // requested for them. If the captions in kTeamItems are moved, these numbers must move with
    // them.
    return index == 0 || index == 1 || index == 3 || index == 5 || index == 7 || index == 9 || index == 10;
}

// Position in this list is the item's identity: isTeamRequest, onMenuItem and the sub-menu hookups
// at 12 and 13 rely on it, and separators count. The box score at 7 is bracketed, so addMenuArray
// creates it hidden but it still keeps its number.
const QStringList kTeamItems = {QStringLiteral("Team P&roperties\tCtrl+T"),
                                QStringLiteral("&Opponent Properties\tCtrl+O"),
                                QStringLiteral("-"),
                                QStringLiteral("Head-to-Head &Matchup\tCtrl+M"),
                                QStringLiteral("-"),
                                QStringLiteral("&Hypothetical Matchups"),
                                QStringLiteral("-"),
                                QStringLiteral("[&Box Score]"),
                                QStringLiteral("-"),
                                QStringLiteral("Results vs. &Teams"),
                                QStringLiteral("Records vs. &Conferences"),
                                QStringLiteral("-"),
                                QStringLiteral("Team &WebLinks"),
                                QStringLiteral("Team Tic&kets WebLinks")};

} // namespace

// Builds one menu from a caption list with a small notation: "-" makes a separator, square
// brackets make a hidden item, and text after a tab is the shortcut. The result is recorded twice,
// the menu in m_menus and its actions in m_menuArrays, so that menuItem and popupMenu can find
// them by name later. The returned menu belongs to owner and is not yet on the menu bar.
QMenu *frmMain::addMenuArray(QWidget *owner, const QString &array, const QString &title, const QStringList &captions)
{
    auto *m = new QMenu(title, owner);
    QString menuName = array;
    // The menu is filed under the array name without its "Sub" ending, so "mnuFileSub" yields the
    // menu "mnuFile". A name with "Sub" elsewhere, such as "mnuDataSubGlance", is left whole.
    if (menuName.endsWith(QLatin1String("Sub")))
        menuName.chop(3);
    m->setObjectName(menuName);
    m_menus.insert(menuName, m);
    // Items are appended to whatever the array already holds, so building the same array twice
    // would put the second set at higher indexes than the handlers expect.
    QVector<QAction *> &items = m_menuArrays[array];
    for (int i = 0; i < captions.size(); ++i) {
        QString caption = captions[i];
        QAction *item;
        if (caption == QLatin1String("-")) {
            // The separator goes into the array like a normal item. Leaving it out would shift the
            // index of the items below it away from the cases in onMenuItem.
            item = m->addSeparator();
        } else {
            // The brackets come off before the caption is split at the tab. "[&Box Score]" has 12
            // characters, so mid(1, 10) leaves "&Box Score" and the action is made invisible.
            const bool hidden = caption.startsWith(QLatin1Char('[')) && caption.endsWith(QLatin1Char(']'));
            if (hidden)
                caption = caption.mid(1, caption.size() - 2);
            // For "&Copy\tCtrl+C" the tab is at 5: the shortcut becomes the text from 6 on,
            // "Ctrl+C", and the caption is cut to its first 5 characters, "&Copy". Without a tab,
            // indexOf gives -1 and the caption stays as it is.
            const int tab = caption.indexOf(QLatin1Char('\t'));
            // Shortcuts belong to the menu bar's items only; a popup copy would make them ambiguous.
            const QString shortcut = tab >= 0 ? caption.mid(tab + 1) : QString();
            if (tab >= 0)
                caption.truncate(tab);
            item = m->addAction(caption);
            if (!shortcut.isEmpty())
                item->setShortcut(QKeySequence(shortcut));
            item->setVisible(!hidden);
            // The array name and index are captured by value because the handler runs long after
            // this loop and its arguments are gone. Separators get no handler.
            platform::connectHandler(item, &QAction::triggered, this, [this, array, i] { onMenuItem(array, i); });
        }
        // The object name has the form "mnuPopupSub(12)", the same form in which popupMenu accepts
        // a request for an item's sub-menu.
        item->setObjectName(QStringLiteral("%1(%2)").arg(array).arg(i));
        items.push_back(item);
    }
    return m;
}

// An unknown array or an index out of range gives nullptr instead of failing, so callers that take
// names or indexes from elsewhere can test the result. The lookup uses constFind, which does not
// add an empty array for an unknown name.
QAction *frmMain::menuItem(const QString &menuArray, int index) const
{
    const auto it = m_menuArrays.constFind(menuArray);
    if (it == m_menuArrays.constEnd() || index < 0 || index >= it->size())
        return nullptr;
    return it->at(index);
}

// A name or index that menuItem does not find is ignored, so a caller gets no sign that nothing
// was changed.
void frmMain::setMenuItemEnabled(const QString &menuArray, int index, bool enabled)
{
    if (QAction *item = menuItem(menuArray, index))
        item->setEnabled(enabled);
}

// Gives other windows a menu by name. Two of the names are those of items, and for these the
// sub-menu hanging from the item is returned; the rest are names of menus. Any name outside this
// list gives nullptr, even if m_menus holds a menu under it.
QMenu *frmMain::popupMenu(const QString &name) const
{
    if (name == QLatin1String("mnuPopupSub(12)"))
        return m_menus.value(QStringLiteral("mnuPopupWebLinks"));
    if (name == QLatin1String("mnuTeamSub(13)"))
        return m_menus.value(QStringLiteral("mnuTeamTickets"));
    if (name == QLatin1String("mnuLocalMedia") || name == QLatin1String("mnuPopup") ||
        name == QLatin1String("mnuWeatherWebLinksPopup") || name == QLatin1String("mnuStadiumMapTypesPopup") ||
        name == QLatin1String("mnuDataSubHallofFame"))
        return m_menus.value(name);
    return nullptr;
}

// Creates the menus, hangs sub-menus on their parent items and makes the two timers. The order of
// the addMenu calls on the bar is the order the user sees. Since addMenuArray appends to its
// arrays, this is meant to run once for the window.
void frmMain::buildMenus()
{
    QMenuBar *bar = menuBar();
    // Both the parent array and the child menu must have been built before this is called. If the
    // parent item is not found, the child is silently left unattached.
    const auto sub = [this](const QString &array, int index, QMenu *child) {
        if (QAction *item = menuItem(array, index))
            item->setMenu(child);
    };

    // The indexes handled in onMenuItem are 0, 2, 5, 6 and 8. The hidden page setup item holds
    // position 4, so removing it would turn Print into 4 and break the cases after it.
    bar->addMenu(addMenuArray(this, QStringLiteral("mnuFileSub"), QStringLiteral("&File"),
                              {QStringLiteral("&Import Datafile...\tCtrl+I"), QStringLiteral("-"),
                               QStringLiteral("&Export...\tCtrl+S"), QStringLiteral("-"),
                               QStringLiteral("[Page Set&up...]"), QStringLiteral("&Print\tCtrl+P"),
                               QStringLiteral("Print Pre&view..."), QStringLiteral("-"), QStringLiteral("E&xit")}));

    bar->addMenu(
        addMenuArray(this, QStringLiteral("mnuEditSub"), QStringLiteral("&Edit"),
                     {QStringLiteral("&Copy\tCtrl+C"), QStringLiteral("-"), QStringLiteral("Varsitex &Date")}));
    addMenuArray(this, QStringLiteral("mnuEditVarsitexDateSub"), QStringLiteral("Varsitex &Date"),
                 {QStringLiteral("&Forward"), QStringLiteral("&Backward"), QStringLiteral("-"),
                  QStringLiteral("&Today"), QStringLiteral("&Season Start Date"), QStringLiteral("&Custom Date...")});
    // Forward and Backward share these captions, so index 0, 1 and 2 mean day, week and month in
    // both. onMenuItem tells the direction from the array name alone.
    const QStringList steps{QStringLiteral("a &Day"), QStringLiteral("a &Week"), QStringLiteral("a &Month")};
    addMenuArray(this, QStringLiteral("mnuEditVarsitexDateForwardSub"), QStringLiteral("&Forward"), steps);
    addMenuArray(this, QStringLiteral("mnuEditVarsitexDateBackwardSub"), QStringLiteral("&Backward"), steps);
    // The children are looked up by menu name, without "Sub", while the parents are addressed by
    // array name, with it. Items 0 and 1 of the date menu become the openers of the step menus
    // built just above.
    sub(QStringLiteral("mnuEditSub"), 2, menu(QStringLiteral("mnuEditVarsitexDate")));
    sub(QStringLiteral("mnuEditVarsitexDateSub"), 0, menu(QStringLiteral("mnuEditVarsitexDateForward")));
    sub(QStringLiteral("mnuEditVarsitexDateSub"), 1, menu(QStringLiteral("mnuEditVarsitexDateBackward")));

    // The View menu: its toggles were made with the frame; its sub-menus with the tree and the list.
    menuBar()->addMenu(mnuView);
    mnuView->addSeparator();
    // A sub-menu's title is the text its parent shows for it, so it is set here for menus that
    // were created elsewhere without going through addMenuArray.
    mnuViewConference->setTitle(QStringLiteral("&Conference"));
    mnuView->addMenu(mnuViewConference);
    mnuView->addSeparator();
    mnuViewArrangeTeams->setTitle(QStringLiteral("&Arrange Teams"));
    mnuView->addMenu(mnuViewArrangeTeams);
    mnuViewStatisticsMode->setTitle(QStringLiteral("Statistics &Mode"));
    mnuView->addMenu(mnuViewStatisticsMode);
    // aboutToShow is emitted before the menu appears, so what the handler changes is already
    // visible when the user sees the items.
    platform::connectHandler(mnuView, &QMenu::aboutToShow, this, [this] { mnuView_OpenTeamList(); });

    bar->addMenu(
        addMenuArray(this, QStringLiteral("mnuDataSubGlance"), QStringLiteral("&Week"),
                     {QStringLiteral("&Polls && Rankings"), QStringLiteral("&Stat Monster"), QStringLiteral("&News"),
                      QStringLiteral("Sche&dules"), QStringLiteral("-"), QStringLiteral("Varsitex No&tes...")}));
    // "mnuDataSubGlance" does not end in "Sub", so addMenuArray filed the menu under that full
    // name. This second key lets the same menu be found as "mnuDataGlance" as well.
    m_menus.insert(QStringLiteral("mnuDataGlance"), menu(QStringLiteral("mnuDataSubGlance")));
    addMenuArray(this, QStringLiteral("mnuDataSubGlancePollsSub"), QStringLiteral("&Polls && Rankings"),
                 {QStringLiteral("&Standard Polls"), QStringLiteral("&BCS (Bowl Championship Series) Rankings"),
                  QStringLiteral("&Academically Adjusted Rankings"), QStringLiteral("-"),
                  QStringLiteral("&Historic Polls")});
    addMenuArray(this, QStringLiteral("mnuDataSubGlanceStatsSub"), QStringLiteral("&Stat Monster"),
                 {QStringLiteral("&Team Stats"), QStringLiteral("&Individual Stats"), QStringLiteral("-"),
                  QStringLiteral("&Historic Stats")});
    addMenuArray(this, QStringLiteral("mnuDataSubGlanceStatsHistoricSub"), QStringLiteral("&Historic Stats"),
                 {QStringLiteral("&Team"), QStringLiteral("&Individual")});
    addMenuArray(this, QStringLiteral("mnuDataSubGlanceNewsSub"), QStringLiteral("&News"),
                 {QStringLiteral("&Kickwire"), QStringLiteral("Sports &Page"), QStringLiteral("-"),
                  QStringLiteral("&Headlines")});
    addMenuArray(this, QStringLiteral("mnuDataSubGlanceSchedulesSub"), QStringLiteral("Sche&dules"),
                 {QStringLiteral("This &Week's Games"), QStringLiteral("&TV && Radio Listings")});
    // From here the Week items 0 to 3 turn into sub-menu openers, and the historic statistics menu
    // hangs one level deeper, from item 3 of the statistics menu. The choices inside arrive in
    // onMenuItem under the names of the child arrays.
    sub(QStringLiteral("mnuDataSubGlance"), 0, menu(QStringLiteral("mnuDataSubGlancePolls")));
    sub(QStringLiteral("mnuDataSubGlance"), 1, menu(QStringLiteral("mnuDataSubGlanceStats")));
    sub(QStringLiteral("mnuDataSubGlanceStatsSub"), 3, menu(QStringLiteral("mnuDataSubGlanceStatsHistoric")));
    sub(QStringLiteral("mnuDataSubGlance"), 2, menu(QStringLiteral("mnuDataSubGlanceNews")));
    sub(QStringLiteral("mnuDataSubGlance"), 3, menu(QStringLiteral("mnuDataSubGlanceSchedules")));

    // The Conference menu was made with the tree; its items open the conference windows.
    bar->addMenu(mnuConference);
    m_menus.insert(QStringLiteral("mnuConference"), mnuConference);
    {
        // The actions already exist, so they are entered in m_menuArrays by hand to make menuItem
        // work for this menu too. Separators are entered as well, which keeps the array index
        // equal to the index in mnuConferenceSub. Clearing first avoids double entries.
        QVector<QAction *> &items = m_menuArrays[QStringLiteral("mnuConferenceSub")];
        items.clear();
        for (int i = 0; i < int(mnuConferenceSub.size()); ++i) {
            items.push_back(mnuConferenceSub[i]);
            mnuConferenceSub[i]->setObjectName(QStringLiteral("mnuConferenceSub(%1)").arg(i));
            if (!mnuConferenceSub[i]->isSeparator())
                platform::connectHandler(mnuConferenceSub[i], &QAction::triggered, this,
                                         [this, i] { onMenuItem(QStringLiteral("mnuConferenceSub"), i); });
        }
    }

    // The Team menu and its twin, the game popup, which other windows show as their own.
    for (const QString &name : {QStringLiteral("mnuTeam"), QStringLiteral("mnuPopup")}) {
        // The first pass builds "mnuTeamSub" and its link menus, the second the same set under
        // "mnuPopup". Both have identical item indexes, which is why onMenuItem can test them with
        // the same isTeamRequest.
        addMenuArray(this, name + QStringLiteral("Sub"), QStringLiteral("&Team"), kTeamItems);
        // The popup's shortcuts would clash with the menu bar's.
        if (name == QLatin1String("mnuPopup")) {
            for (QAction *item : m_menuArrays[name + QStringLiteral("Sub")])
                item->setShortcut(QKeySequence());
            // The windows that borrow the popup hide the box score where there is none.
            menuItem(QStringLiteral("mnuPopupSub"), 7)->setVisible(true);
        }
        // Item 0 will open the media list and item 1 is a separator, which leaves 2 to 24, 23
        // blank slots, for links. onMenuItem subtracts 2 from the index to get the link type.
        QStringList links{QStringLiteral("&Local && Regional Media"), QStringLiteral("-")};
        for (int i = 2; i <= 24; ++i)
            links << QString();
        addMenuArray(this, name + QStringLiteral("WebLinksSub"), QStringLiteral("Team &WebLinks"), links);
        // Twelve items in all: the official link at 0, a separator and ten blank slots. The blanks
        // are hidden below, so they do not show as empty rows until something makes them visible.
        QStringList tickets{QStringLiteral("Official"), QStringLiteral("-")};
        for (int i = 2; i <= 11; ++i)
            tickets << QString();
        addMenuArray(this, name + QStringLiteral("TicketsSub"), QStringLiteral("Team Tic&kets WebLinks"), tickets);
        for (int i = 2; i <= 11; ++i)
            menuItem(name + QStringLiteral("TicketsSub"), i)->setVisible(false);
        // This must come after both link menus of this pass have been built, since their menus are
        // looked up by name here.
        sub(name + QStringLiteral("Sub"), 12, menu(name + QStringLiteral("WebLinks")));
        sub(name + QStringLiteral("Sub"), 13, menu(name + QStringLiteral("Tickets")));
    }
    // Only the Team menu goes on the bar. Its twin stays off it and is reached through popupMenu
    // under the name "mnuPopup".
    bar->addMenu(menu(QStringLiteral("mnuTeam")));
    {
        QStringList media;
        for (int i = 0; i < 13; ++i)
            media << QString();
        addMenuArray(this, QStringLiteral("mnuLocalMediaSub"), QStringLiteral("&Local && Regional Media"), media);
        for (QAction *item : m_menuArrays[QStringLiteral("mnuLocalMediaSub")])
            item->setVisible(false);
        // One media list serves both web-link menus, filled for the team they show.
        sub(QStringLiteral("mnuTeamWebLinksSub"), 0, menu(QStringLiteral("mnuLocalMedia")));
        sub(QStringLiteral("mnuPopupWebLinksSub"), 0, menu(QStringLiteral("mnuLocalMedia")));
    }
    // Both handlers run just before their menu is shown, the last moment at which its items can be
    // adjusted to the current team or game.
    platform::connectHandler(menu(QStringLiteral("mnuTeam")), &QMenu::aboutToShow, this, [this] { mnuTeam_Click(); });
    platform::connectHandler(menu(QStringLiteral("mnuPopup")), &QMenu::aboutToShow, this, [this] { mnuPopup_Click(); });

    // The order matches the cases under "mnuDataSub" in onMenuItem. Items 0, 4, 6, 15 and 20 have
    // no case there because they open sub-menus whose choices arrive under their own array names.
    bar->addMenu(addMenuArray(this, QStringLiteral("mnuDataSub"), QStringLiteral("&Data"),
                              {QStringLiteral("&Bowls"),
                               QStringLiteral("&Coaches"),
                               QStringLiteral("&Stadiums"),
                               QStringLiteral("-"),
                               QStringLiteral("All-America&ns"),
                               QStringLiteral("A&wards"),
                               QStringLiteral("Hall of Fa&me"),
                               QString::fromUtf8("NF&L\u00AE Drafts"),
                               QStringLiteral("-"),
                               QStringLiteral("Na&tional Champions"),
                               QStringLiteral("Team &Ratings Systems"),
                               QStringLiteral("&All-Time Team Records"),
                               QStringLiteral("-"),
                               QStringLiteral("Stu&dent-Athletes"),
                               QStringLiteral("-"),
                               QStringLiteral("Pollst&ers"),
                               QStringLiteral("&Officials' Signals"),
                               QStringLiteral("R&ule Changes for "),
                               QStringLiteral("Teams on NCAA Probat&ion"),
                               QStringLiteral("-"),
                               QStringLiteral("&Historic Stats"),
                               QStringLiteral("Historic &Polls"),
                               QStringLiteral("&Year-by-Year Summaries")}));
    addMenuArray(this, QStringLiteral("mnuDataSubBowlsSub"), QStringLiteral("&Bowls"),
                 {QStringLiteral(" &Lineup"), QStringLiteral("-"), QStringLiteral("&Current Bowls"),
                  QStringLiteral("&Defunct Bowls")});
    addMenuArray(this, QStringLiteral("mnuDataSubAllAmericansSub"), QStringLiteral("All-America&ns"),
                 {QStringLiteral("&Consensus"), QStringLiteral("&Academic")});
    addMenuArray(this, QStringLiteral("mnuDataSubHallofFameSub"), QStringLiteral("Hall of Fa&me"),
                 {QStringLiteral("&College Football"), QStringLiteral("&Pro Football")});
    m_menus.insert(QStringLiteral("mnuDataSubHallofFame"), menu(QStringLiteral("mnuDataSubHallofFame")));
    addMenuArray(this, QStringLiteral("mnuDataSubPollstersSub"), QStringLiteral("Pollst&ers"),
                 {QStringLiteral("&"), QStringLiteral("&"), QStringLiteral("&")});
    addMenuArray(this, QStringLiteral("mnuDataSubHistoricStatsSub"), QStringLiteral("&Historic Stats"),
                 {QStringLiteral("Historic &Stat Monster"), QStringLiteral("Statistical Category &Champs"),
                  QStringLiteral("Statistical Category &Trends")});
    addMenuArray(this, QStringLiteral("mnuDataSubHistoricStatMonsterSub"), QStringLiteral("Historic &Stat Monster"),
                 {QStringLiteral("&Team"), QStringLiteral("&Individual")});
    // These hookups need the arrays above to exist. The last one nests the Stat Monster menu in
    // item 0 of the historic statistics menu, so that item has no case of its own in onMenuItem.
    sub(QStringLiteral("mnuDataSub"), 0, menu(QStringLiteral("mnuDataSubBowls")));
    sub(QStringLiteral("mnuDataSub"), 4, menu(QStringLiteral("mnuDataSubAllAmericans")));
    sub(QStringLiteral("mnuDataSub"), 6, menu(QStringLiteral("mnuDataSubHallofFame")));
    sub(QStringLiteral("mnuDataSub"), 15, menu(QStringLiteral("mnuDataSubPollsters")));
    sub(QStringLiteral("mnuDataSub"), 20, menu(QStringLiteral("mnuDataSubHistoricStats")));
    sub(QStringLiteral("mnuDataSubHistoricStatsSub"), 0, menu(QStringLiteral("mnuDataSubHistoricStatMonster")));
    // The Data menu's drop-down applies the Conference menu's rule, as the tree's popup does.
    platform::connectHandler(menu(QStringLiteral("mnuData")), &QMenu::aboutToShow, this,
                             [this] { Apply_Conference_Menu_Rule(); });

    // Web, RSS and Podcasts: filled from the datafile at start-up; hidden unless the datafile allows them.
    const struct {
        const char *array;
        const char *title;
        // The count fixes how many actions are created for each menu. For a higher index menuItem
        // returns nullptr, so code that fills these menus has to stop there: 45, 15 and 10.
        int count;
    } webMenus[] = {{"mnuWebSub", "We&b", 45}, {"mnuRSSSub", "&RSS", 15}, {"mnuPodcastSub", "&Podcasts", 10}};
    for (const auto &w : webMenus) {
        QStringList blanks;
        for (int i = 0; i < w.count; ++i)
            blanks << QString();
        QMenu *m = addMenuArray(this, QLatin1String(w.array), QLatin1String(w.title), blanks);
        // The slots start without text, so they are hidden to keep blank rows out of the menu.
        for (QAction *item : m_menuArrays[QLatin1String(w.array)])
            item->setVisible(false);
        bar->addMenu(m);
    }

    bar->addMenu(addMenuArray(this, QStringLiteral("mnuToolsSub"), QStringLiteral("&Tools"),
                              {QStringLiteral("Current Team &WebLink\tCtrl+L"),
                               QStringLiteral("&Datafile Update on the Web\tCtrl+U"), QStringLiteral("-"),
                               QStringLiteral("&Add-In: \tCtrl+A"), QStringLiteral("-"), QStringLiteral("Wall&paper"),
                               QStringLiteral("-"), QStringLiteral("&Options...")}));
    addMenuArray(this, QStringLiteral("mnuToolsSubWallpaperSub"), QStringLiteral("Wall&paper"),
                 {QStringLiteral("&Capture Screen as Wallpaper\tCtrl+Q"), QStringLiteral("Clear &Wallpaper")});
    sub(QStringLiteral("mnuToolsSub"), 5, menu(QStringLiteral("mnuToolsSubWallpaper")));

    // Paired separators, at 1 and 2 and at 8 and 9, look like one because QMenu collapses
    // neighbouring separators by default. Both still count, so dropping one would shift the cases
    // for feedback, tips and the rest in onMenuItem.
    bar->addMenu(addMenuArray(this, QStringLiteral("mnuHelpSub"), QStringLiteral("&Help"),
                              {QStringLiteral("Tolvar Software on the &Web"), QStringLiteral("-"), QStringLiteral("-"),
                               QStringLiteral("Send Us &Feedback via E-Mail"), QStringLiteral("-"),
                               QStringLiteral("&Tip of the Day..."), QStringLiteral("What's &New in "),
                               QStringLiteral("Ratings System &Description"), QStringLiteral("-"), QStringLiteral("-"),
                               QStringLiteral("&About ")}));
    // Item 4 is hidden and has no case in onMenuItem, but it keeps the home page at index 6.
    addMenuArray(this, QStringLiteral("mnuHelpSubWebSub"), QStringLiteral("Tolvar Software on the &Web"),
                 {QStringLiteral("&Best Unauthorized Sites"), QStringLiteral("-"),
                  QStringLiteral("&Program and Datafile Updates"), QStringLiteral("&Feedback"),
                  QStringLiteral("[Private &E-Mailing List]"), QStringLiteral("-"),
                  QStringLiteral("Tolvar Software &Home Page")});
    sub(QStringLiteral("mnuHelpSub"), 0, menu(QStringLiteral("mnuHelpSubWeb")));

    // Hidden popups of their own, borrowed by the game and team windows.
    QStringList weather;
    for (int i = 0; i < 12; ++i)
        weather << QString();
    // The title is empty because neither this menu nor the next is attached to a parent here;
    // popupMenu hands both out by their names without "Sub".
    addMenuArray(this, QStringLiteral("mnuWeatherWebLinksPopupSub"), QString(), weather);
    // The position is passed to showStadiumMap and saved as the StadiumMapType setting, so
    // changing the order would also change the meaning of settings already stored.
    addMenuArray(this, QStringLiteral("mnuStadiumMapTypesPopupSub"), QString(),
                 {QStringLiteral("&Road"), QStringLiteral("&Satellite"), QStringLiteral("&Hybrid")});

    // Neither timer is started here. Intervals are in milliseconds, and a QTimer repeats by
    // default, so once started it keeps firing until it is stopped.
    timPopupFire = new QTimer(this);
    timPopupFire->setObjectName(QStringLiteral("timPopupFire"));
    timPopupFire->setInterval(100);
    platform::connectHandler(timPopupFire, &QTimer::timeout, this, &frmMain::timPopupFire_Timer);
    timReloadTeamProperties = new QTimer(this);
    timReloadTeamProperties->setObjectName(QStringLiteral("timReloadTeamProperties"));
    timReloadTeamProperties->setInterval(10);
    platform::connectHandler(timReloadTeamProperties, &QTimer::timeout, this, &frmMain::timReloadTeamProperties_Timer);
}

QString frmMain::printTitle() const
{
    return c::g_CurrentConferenceName + QStringLiteral(" Standings");
}

// The common end point for the items built by addMenuArray and for the Conference menu. The array
// name picks the branch and the index, counted with separators, picks the action; a pair with no
// case does nothing. Globals that a window depends on are set before it is opened.
void frmMain::onMenuItem(const QString &array, int index)
{
    const auto open = [](const char *name) { c::Show_Window(QLatin1String(name)); };
    const auto is = [&array](const char *name) { return array == QLatin1String(name); };
    // The code is stored before the timer starts, so the timer's handler finds it in place. There
    // is a single g_PopupRequest, so a second choice made before the first is taken up replaces
    // it.
    const auto request = [this](int code) {
        c::g_PopupRequest = code;
        setPopupTimerEnabled(true);
    };
    // The flag is -1 when the team properties window is the active one and 0 otherwise. Both
    // globals are set whichever hall is opened, so neither keeps a value from an earlier call.
    // They have to be set before open.
    const auto hallOfFame = [&](const char *window) {
        QWidget *active = QApplication::activeWindow();
        const int mode = active && active->objectName() == QLatin1String("frmTeamProperties") ? -1 : 0;
        c::g_HOFFromTeam = mode;
        c::g_NFLHOFFromTeam = mode;
        open(window);
    };
    // The window's own menus act on its team list's chosen team as it stands now; a popup another window
    // borrowed acts on what that window chose.
    QWidget *active = QApplication::activeWindow();
    // No active window counts as the main window's own menu, since activeWindow returns null when
    // the application does not have the focus.
    const bool own = !active || active == this;
    if (own)
        teamRowChosen(lsvMain->selectedItem());

    if (is("mnuFileSub")) {
        switch (index) {
        case 0:
            importWeeklyDatafile();
            break;
        case 2:
            // The second argument separates the two uses of this function: 1 here for a file
            // export, 2 for the Copy command of the Edit menu.
            exportTeamList(lsvMain, 1, printTitle());
            break;
        case 5:
            // Printing and preview share one function and differ in the last argument, 0 here and
            // -1 for the preview.
            printTeamList(lsvMain, printTitle(), 0);
            break;
        case 6:
            printTeamList(lsvMain, printTitle(), -1);
            break;
        case 8:
            // close() sends the window a close event, so any handling of that event still runs,
            // which ending the application directly could bypass.
            close();
            break;
        default:
            break;
        }
    } else if (is("mnuEditSub")) {
        if (index == 0)
            exportTeamList(lsvMain, 2, printTitle());
    } else if (is("mnuEditVarsitexDateSub")) {
        mnuEditVarsitexDateSub_Click(index);
    } else if (is("mnuEditVarsitexDateForwardSub") || is("mnuEditVarsitexDateBackwardSub")) {
        const int sign = is("mnuEditVarsitexDateForwardSub") ? 1 : -1;
        // Days and months are passed separately because a month has no fixed number of days.
        // Backward with "a Week" gives -7 days and 0 months; Forward with "a Month" gives 0 days
        // and 1 month.
        moveProgramDate(index == 0 ? sign : index == 1 ? 7 * sign : 0, index == 2 ? sign : 0);
    } else if (is("mnuDataSubGlancePollsSub")) {
        weekCommand(QStringLiteral("polls"), index);
    } else if (is("mnuDataSubGlanceStatsSub")) {
        weekCommand(QStringLiteral("monster"), index);
    } else if (is("mnuDataSubGlanceStatsHistoricSub") || is("mnuDataSubHistoricStatMonsterSub")) {
        // The Week and Data menus each have a Team and Individual pair for historic statistics.
        // Both put Team at 0 and Individual at 1, so one command serves them.
        weekCommand(QStringLiteral("monsterhistoric"), index);
    } else if (is("mnuDataSubGlanceNewsSub")) {
        weekCommand(QStringLiteral("news"), index);
    } else if (is("mnuDataSubGlanceSchedulesSub")) {
        weekCommand(QStringLiteral("thisweek"), index);
    } else if (is("mnuDataSubGlance")) {
        // Items 0 to 3 open sub-menus and 4 is a separator, which leaves the notes as the one
        // direct command.
        if (index == 5)
            c::Show_Notes();
    } else if (is("mnuConferenceSub")) {
        // The Conference menu's windows by item index; "vs. Current Team" shows the current team.
        static const std::pair<int, const char *> windows[] = {
            {0, "frmConferences"},        {2, "frmConferenceCompositeSchedule"},
            {4, "frmGraphics"},           {6, "frmConferenceChamps"},
            {7, "frmStandings"},          {8, "frmAllTime"},
            {10, "frmTeamVsConferences"}, {11, "frmConferenceVsConferences"}};
        for (const auto &[item, window] : windows) {
            if (item != index)
                continue;
            // Set before the window opens, because this window shows a chosen team and the same
            // global is also filled from the game popup with another one.
            if (item == 10)
                c::g_VsConferencesTeamID = c::g_CurrentTeamID;
            open(window);
        }
    } else if (is("mnuTeamSub")) {
        if (isTeamRequest(index))
            request(index);
    } else if (is("mnuPopupSub")) {
        // When the popup is shown over the main window it behaves like the Team menu and goes
        // through the request timer. The return keeps the direct handling below for borrowed
        // popups.
        if (own) {
            if (isTeamRequest(index))
                request(index);
            return;
        }
        // Borrowed by another window: the item acts at once, over that window, on its game.
        switch (index) {
        case 3:
        case 5:
        case 7:
        case 9:
            // Here the request timer is bypassed. Items 0 and 1, which the main window does
            // accept, have no case in this switch and do nothing when the popup is borrowed.
            openRequested(index);
            break;
        case 10:
            // The team comes from g_NextOpponentID here, not from g_CurrentTeamID as in the
            // Conference menu, because the popup belongs to a game chosen in another window.
            c::g_VsConferencesTeamID = c::g_NextOpponentID;
            open("frmTeamVsConferences");
            break;
        default:
            break;
        }
    } else if (is("mnuTeamWebLinksSub") || is("mnuPopupWebLinksSub")) {
        // Item 0 only opens the media list and 1 is a separator. Without this check they would
        // produce link types -2 and -1.
        if (index < 2)
            return;
        // Item 5, for example, becomes type 3. The type stays in the global, so the Tools menu's
        // team link later opens the same kind of link for the current team.
        c::g_TeamWebLinksType = index - 2;
        openTeamWebLink(c::g_WebLinksTeamID, c::g_TeamWebLinksType);
        tbrToolbar->buttons().item(QStringLiteral("www")).setToolTipText(QStringLiteral("Team WebLink"));
    } else if (is("mnuLocalMediaSub")) {
        // The address travels with the action as its data, set when the menu is filled, so the
        // visible caption is not needed to find the link.
        if (QAction *item = menuItem(array, index))
            c::openInBrowser(item->data().toString());
    } else if (is("mnuTeamTicketsSub") || is("mnuPopupTicketsSub")) {
        // Unlike the team web links, the index is used unchanged: the official link at 0 is itself
        // a ticket type, and the item at 4 is type 4.
        c::g_TicketsWebLinksType = index;
        openTicketsWebLink(c::g_TicketsTeamID, c::g_TicketsWebLinksType);
    } else if (is("mnuDataSub")) {
        switch (index) {
        case 1:
            c::g_CoachesAlumniMode = 0;
            open("frmCoaches");
            break;
        case 2:
            open("frmStadiums");
            break;
        case 5:
            open("frmAwards");
            break;
        case 7:
            open("frmDrafts");
            break;
        case 9:
            open("frmChampions");
            break;
        case 10:
            open("frmRatings");
            break;
        case 11: {
            // All conferences while the window is open; the current conference afterwards.
            const int current = c::g_CurrentConferenceID;
            c::g_CurrentConferenceID = 0;
            open("frmAllTime");
            c::g_CurrentConferenceID = current;
            break;
        }
        case 13:
            open("frmStudentAthletes");
            break;
        case 16:
            open("frmOfficialSignals");
            break;
        case 17:
            // The season year is put into the heading when the item is chosen, so a season of 2005
            // gives "NCAA Football Rule Changes for the 2005 Season".
            c::Show_Datafile_Document(QStringLiteral("NCAA Football Rule Changes for the ") +
                                          QString::number(c::g_SeasonYear) + QStringLiteral(" Season"),
                                      QStringLiteral("RULECHANGES"), 100);
            break;
        case 18:
            open("frmProbation");
            break;
        case 21:
            open("frmHistoricPolls");
            break;
        case 22:
            open("frmTheYearThatWas");
            break;
        default:
            break;
        }
    } else if (is("mnuDataSubBowlsSub")) {
        if (index == 0) {
            open("frmBowlLineup");
        } else if (index >= 2) {
            // Subtracting 2 skips the lineup and the separator: current bowls at 2 give mode 0,
            // defunct bowls at 3 give mode 1.
            c::g_BowlsDefunctMode = index - 2;
            open("frmBowls");
        }
    } else if (is("mnuDataSubAllAmericansSub")) {
        // The team filter is a global that outlives a window, so it is emptied to keep a name set
        // earlier from narrowing the list opened from the menu.
        c::g_FilterTeamName.clear();
        c::g_AllAmericansType = index;
        open("frmAllAmericans");
    } else if (is("mnuDataSubHallofFameSub")) {
        hallOfFame(index == 0 ? "frmHallofFame" : "frmNFLHallofFame");
    } else if (is("mnuDataSubPollstersSub")) {
        // The position of the item, 0 to 2, is used directly as the poll's ID, so the three items
        // must stay in the order of those IDs.
        c::g_PollstersPollID = index;
        c::g_PollstersYear = c::g_SeasonYear;
        open("frmPollsters");
    } else if (is("mnuDataSubHistoricStatsSub")) {
        if (index == 1)
            open("frmStatMonsterTeamHistoric");
        else if (index == 2)
            open("frmStatMonsterDivision1ATrends");
    } else if (is("mnuWebSub") || is("mnuRSSSub") || is("mnuPodcastSub")) {
        if (QAction *item = menuItem(array, index))
            c::openInBrowser(item->data().toString());
    } else if (is("mnuToolsSub")) {
        switch (index) {
        case 0:
            // Uses the link type last chosen in a web-link menu, but for the current team, which
            // may not be the team that menu was showing.
            openTeamWebLink(c::g_CurrentTeamID, c::g_TeamWebLinksType);
            break;
        case 1:
            // The address is read from the datafile at the moment of the choice, as for most of
            // the Help links below, so it can change with the data without a new program.
            c::openInBrowser(datafileValue("TOLVARURL-DOWNLOAD_DATAFILE"));
            break;
        case 3:
            output::Run_AddIn();
            break;
        case 7:
            open("frmOptions");
            break;
        default:
            break;
        }
    } else if (is("mnuToolsSubWallpaperSub")) {
        if (index == 0)
            output::Capture_Wallpaper(lsvMain, 0, -1);
        else
            output::Clear_Wallpaper();
    } else if (is("mnuHelpSubWebSub")) {
        switch (index) {
        case 0:
            c::openInBrowser(datafileValue("TOLVARURL-LINKS"));
            break;
        case 2:
            c::openInBrowser(datafileValue("TOLVARURL-DOWNLOAD"));
            break;
        case 3:
            c::openInBrowser(datafileValue("TOLVARURL-FEEDBACK"));
            break;
        case 6:
            c::openInBrowser(output::joinLink(QStringLiteral("http://"), datafileValue("TOLVARURL")));
            break;
        default:
            break;
        }
    } else if (is("mnuHelpSub")) {
        switch (index) {
        case 3:
            // A mail address goes through the same call as a web page: the mailto link carries the
            // recipient from the datafile and a text made of the program title and " Feedback".
            c::openInBrowser(
                output::mailtoAddress(datafileValue("FEEDBACKEMAIL"), c::g_ProgramTitle + QStringLiteral(" Feedback")));
            break;
        case 5: {
            // createWindow can return null, in which case there is nothing to show. The welcome
            // label is looked up by object name and is skipped if the window has none, so renaming
            // it would silently lose the title.
            QWidget *tip = c::createWindow(QStringLiteral("frmTipoftheDay"));
            if (!tip)
                break;
            if (auto *welcome = tip->findChild<QLabel *>(QStringLiteral("lblWelcome")))
                welcome->setText(c::programTitle() + QStringLiteral(" Tip of the Day"));
            if (auto *dialog = qobject_cast<QDialog *>(tip)) {
                // A dialog is run modally and deleted here once showModal returns, so it must not
                // delete itself. Any other kind of widget is merely shown and not deleted by this
                // code.
                platform::showModal(dialog);
                delete dialog;
            } else {
                tip->show();
            }
            break;
        }
        case 6:
            c::Show_Whats_New();
            break;
        case 7:
            c::Show_Ratings_Description();
            break;
        case 10:
            open("frmAbout");
            break;
        default:
            break;
        }
    } else if (is("mnuWeatherWebLinksPopupSub")) {
        c::g_WeatherWebLinksType = index;
        openWeatherWebLink(c::g_WeatherTeamID, index);
    } else if (is("mnuStadiumMapTypesPopupSub")) {
        QMenu *maps = menu(QStringLiteral("mnuStadiumMapTypesPopup"));
        // The map is for the ID held as text in the menu's "Tag" property, which must be set
        // before the menu is shown. A missing or non-numeric value becomes 0 through toInt.
        showStadiumMap(maps->property("Tag").toString().toInt(), index);
        // The chosen map type is written to the settings after the map call, as the item's index:
        // 0 road, 1 satellite, 2 hybrid.
        c::Write_Setting(QStringLiteral("Options"), QStringLiteral("StadiumMapType"), QString::number(index));
    }
}

} // namespace vtx::mainwindow
