// The favourite team's next game in the notification area.
#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/NextGame.h"
#include "core/ProgramDate.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/frmMain.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "tray/frmSysTray.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace vtx::mainwindow {

namespace c = vtx::core;

namespace {

void showOptionsOnDisplayTab()
{
    // A one-based tab number: frmOptions turns 2 into tab index 1, Display. It is set before the
    // window is created because frmOptions::Form_Load reads it when sticky tabs are on.
    c::g_OptionsTab = 2;
    // The QPointer turns null if the dialog is destroyed while it is open; the delete below then
    // gets a null pointer and does nothing.
    QPointer<QWidget> window = c::createWindow(QStringLiteral("frmOptions"));
    if (auto *dialog = qobject_cast<QDialog *>(window.data()))
        platform::showModal(dialog);
    delete window.data();
}

} // namespace

void frmMain::Add_SystemTray_Icon()
{
    // Every fill of the team list comes here: an icon already shown is brought up to date in place
    // rather than removed and added again. Each step is skipped when it fails; the icon then keeps what
    // it had.
    enum { OpponentItem = 0, MatchupItem = 2, ChangeItem = 4 };
    // Taken before the object is created, since the menu step further down must still know whether
    // to add entries or just update them.
    const bool fresh = !m_frmSysTray;
    if (fresh) {
        m_frmSysTray = std::make_unique<tray::frmSysTray>(windowIcon(), c::programTitle());
        // The icon's commands run as the window's own handlers do: a datafile they cannot read is said and ends
        // the command, never the program.
        platform::connectHandler(m_frmSysTray.get(), &tray::frmSysTray::SysTrayDoubleClick, this,
                                 &frmMain::m_frmSysTray_SysTrayDoubleClick);
        platform::connectHandler(m_frmSysTray.get(), &tray::frmSysTray::SysTrayMouseUp, this,
                                 &frmMain::m_frmSysTray_SysTrayMouseUp);
        platform::connectHandler(m_frmSysTray.get(), &tray::frmSysTray::MenuClick, this,
                                 &frmMain::m_frmSysTray_MenuClick);
    }

    QString tip;
    // Zero stands for no opponent. If either lookup throws, it stays zero and the tray takes the
    // state without a next game.
    int opponent = 0;
    try {
        tip = c::Get_Next_Game_Text();
        opponent = c::Get_Next_Opponent_ID(c::g_FavoriteTeamID);
    } catch (const platform::db::DbError &) {
    }
    // Both tests must pass: a tip containing "Complete" gives false even with opponent 12, and
    // opponent 0 gives false whatever the tip says.
    const bool hasNextGame = !tip.contains(QLatin1String("Complete")) && opponent != 0;
    // Kept for the double-click handler, which acts on the state of the last fill.
    m_TrayHasNextGame = hasNextGame ? 1 : 0;
    if (fresh) {
        // Separators count as positions, so the commands land at 0, 2, 4, 5 and 7; the enum above
        // must follow any change of this order. Matchup is the default entry with a next game,
        // Change without one.
        m_frmSysTray->AddMenuItem(QStringLiteral("&Opponent Properties"), QStringLiteral("opponentproperties"), false,
                                  hasNextGame);
        m_frmSysTray->AddMenuItem(QStringLiteral("-"), QString(), false);
        m_frmSysTray->AddMenuItem(QStringLiteral("Head-to-Head &Matchup"), QStringLiteral("matchup"), hasNextGame,
                                  hasNextGame);
        m_frmSysTray->AddMenuItem(QStringLiteral("-"), QString(), false);
        m_frmSysTray->AddMenuItem(QStringLiteral("Change &Favorite Team"), QStringLiteral("change"), !hasNextGame);
        m_frmSysTray->AddMenuItem(QStringLiteral("Hide &Icon"), QStringLiteral("hide"), false);
        m_frmSysTray->AddMenuItem(QStringLiteral("-"), QString(), false);
        m_frmSysTray->AddMenuItem(QStringLiteral("E&xit"), QStringLiteral("exit"), false);
    } else {
        m_frmSysTray->EnableMenuItem(OpponentItem, hasNextGame);
        m_frmSysTray->EnableMenuItem(MatchupItem, hasNextGame);
        m_frmSysTray->setDefaultMenuIndex(hasNextGame ? MatchupItem : ChangeItem);
    }
    m_frmSysTray->setToolTip(tip);
    // Stays null if the icon number cannot be read, which selects the fallback below.
    QIcon icon;
    try {
        icon = c::mainImageLists().imlTeamIconsTaskBar.icon(c::Get_Icon_Number(opponent));
    } catch (const platform::db::DbError &) {
    }
    // Without the opponent's icon the program's own shows, as on a new icon.
    m_frmSysTray->setIconHandle(icon.isNull() ? windowIcon() : icon);
}

// Opens the matchup, or the options when there is no next game. With the whole program in the
// background there is no active window, so the test below lets the command through; it beeps when
// a modal window or another of the program's windows is active.
void frmMain::m_frmSysTray_SysTrayDoubleClick(int button)
{
    Q_UNUSED(button);
    // Another window of the program is open over the main window.
    if (QApplication::activeModalWidget() || (QApplication::activeWindow() && QApplication::activeWindow() != this)) {
        QApplication::beep();
        return;
    }
    if (m_TrayHasNextGame == 1) {
        // Show_Matchup takes no argument, so the pairing has to be set first.
        c::Set_Matchup_To_Next_Game(c::g_FavoriteTeamID);
        c::Show_Matchup();
    } else {
        showOptionsOnDisplayTab();
    }
}

void frmMain::m_frmSysTray_SysTrayMouseUp(int button)
{
    if (QApplication::activeModalWidget() || (QApplication::activeWindow() && QApplication::activeWindow() != this)) {
        QApplication::beep();
        return;
    }
    // Hiding the icon empties m_frmSysTray, hence the null test.
    if (button == 2 && m_frmSysTray)
        m_frmSysTray->ShowMenu();
}

// Chooses by key, not by position, so entries can move without a change here. Separators carry an
// empty key and match no branch.
void frmMain::m_frmSysTray_MenuClick(int index, const QString &key)
{
    Q_UNUSED(index);
    if (key == QLatin1String("opponentproperties")) {
        // The opponent is looked up again, not remembered from the last fill, and must be in the
        // global before the window opens.
        c::g_PropertiesTeamID = c::Get_Next_Opponent_ID(c::g_FavoriteTeamID);
        c::Show_Team_Properties();
    } else if (key == QLatin1String("matchup")) {
        c::Set_Matchup_To_Next_Game(c::g_FavoriteTeamID);
        c::Show_Matchup();
    } else if (key == QLatin1String("change")) {
        showOptionsOnDisplayTab();
    } else if (key == QLatin1String("hide")) {
        platform::MessageBox::show(
            QStringLiteral("Please note that you can restore this feature (which shows your favorite team's next "
                           "game in the desktop's system tray) by selecting Tools / Options from the the main screen "
                           "menu and selecting the Display tab."),
            platform::MessageBox::Information);
        c::g_TrayNextGame = 0;
        c::Write_Setting(QStringLiteral("Options"), QStringLiteral("FavoriteTeamsNextGameInSystemTray"), 0);
        // With the pointer empty, the next Add_SystemTray_Icon takes the fresh path and rebuilds
        // the menu and its connections.
        m_frmSysTray.reset();
    } else if (key == QLatin1String("exit")) {
        c::Exit_Program();
    }
}

// Copies captions, tags and visibility onto the actions of one menu. "Tickets" exists twice, in
// the team menu and in the popup, and both copies get the same items; an unknown menu name leaves
// the list empty and changes nothing.
void frmMain::setSharedMenuItems(const QString &menu, const QList<MenuItemState> &items)
{
    QStringList arrays;
    if (menu == QLatin1String("Tickets"))
        arrays = {QStringLiteral("mnuTeamTicketsSub"), QStringLiteral("mnuPopupTicketsSub")};
    else if (menu == QLatin1String("LocalMedia"))
        arrays = {QStringLiteral("mnuLocalMediaSub")};
    for (const QString &array : arrays) {
        // Stops at the first index without an action, so surplus items are dropped; actions beyond
        // the end of items keep their state.
        for (int i = 0; i < items.size(); ++i) {
            QAction *item = menuItem(array, i);
            if (!item)
                break;
            // The first two ticket items (the official page and a separator) keep their captions.
            if (!(menu == QLatin1String("Tickets") && i < 2)) {
                platform::setMenuEntryText(item, items.at(i).caption);
                item->setData(items.at(i).tag);
            }
            item->setVisible(items.at(i).visible);
        }
    }
}

} // namespace vtx::mainwindow
