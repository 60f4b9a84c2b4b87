#pragma once
// What core borrows from the main window without including it. frmMain implements every service and
// installs itself while it exists; until then the stand-in below answers, as for a program without a
// main window. The interface has no defaults, so a service the main window lacks fails to compile.

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <optional>

class QMenu;
class QTreeWidget;

namespace vtx::core {

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;
    // Panels count from 1: panel 1 help and progress text, panel 2 the datafile date.
    virtual void setStatusPanelText(int panel, const QString &text) = 0;
    // The window's outer left, top, width and height in twips; nullopt without a window.
    virtual std::optional<QRect> placementTwips() const = 0;
    // Whether a toolbar button of the main toolbar is pressed; nullopt when there is no such button.
    virtual std::optional<bool> isToolbarButtonPressed(const QString &key) const = 0;
    // The tool tip of a button of the main toolbar; nothing when there is no such button.
    virtual void setToolbarButtonToolTip(const QString &key, const QString &text) = 0;
    // Saves the team list's column widths and order.
    virtual void Column_Widths_Save() = 0;
    virtual void hideMainWindow() = 0;
    // Refills the team list for the program date.
    virtual void Fill_Records(int sortOnly) = 0;
    // The program-date box: its one item, in red when the program date is not today.
    virtual void showProgramDate(const QString &text, bool otherThanToday) = 0;
    // The caption of the Tools menu's add-in item.
    virtual void setAddInMenuCaption(const QString &caption) = 0;

    // The status bar sbrStatus and the progress bar prgProgress that is drawn over its panel 1, in twips
    // of the window's inside.
    struct StatusBarMetrics {
        int statusBarTop = 0;
        int panel1Width = 0;
        int progressWidth = 0;
    };
    virtual std::optional<StatusBarMetrics> statusBarMetrics() const = 0;
    virtual void moveProgressBar(int leftTwips, int topTwips) = 0;
    virtual void setProgressBarVisible(bool visible) = 0;
    virtual void setProgressBarValue(int value) = 0;
    // The one-shot request timer timPopupFire (100 ms).
    virtual void setPopupTimerEnabled(bool enabled) = 0;
    // The reload timer timReloadTeamProperties (10 ms) that reopens Team Properties for
    // g_ReloadPropertiesTeamID.
    virtual void setReloadTimerEnabled(bool enabled) = 0;
    // An item of one of the window's menu arrays, such as ("mnuDataSubGlance", 5).
    virtual void setMenuItemEnabled(const QString &menuArray, int index, bool enabled) = 0;
    // The conference tree tvMain; nullptr while there is none.
    virtual QTreeWidget *conferenceTree() const = 0;
    // The caption of an item of one of the window's menu arrays, such as ("mnuViewConferenceSub", 3).
    virtual void setMenuItemCaption(const QString &menuArray, int index, const QString &caption) = 0;
    // The shared web-link sub-menus ("Tickets": the ticket sub-menus of the Team menu and the game popup;
    // "LocalMedia": the local and regional media sub-menu), item by item from 0.
    struct MenuItemState {
        QString caption;
        QString tag;
        bool visible = false;
    };
    virtual void setSharedMenuItems(const QString &menu, const QList<MenuItemState> &items) = 0;
    // The font of the team list lsvMain, which the spelling and thesaurus windows borrow.
    virtual std::optional<QFont> teamListFont() const = 0;
    // The shared popup menus other windows show as their own: "mnuPopup" (the game popup),
    // "mnuPopupSub(12)" (team web links), "mnuTeamSub(12)" (tickets), "mnuLocalMedia",
    // "mnuWeatherWebLinksPopup", "mnuStadiumMapTypesPopup", "mnuDataSubHallofFame"; nullptr for none.
    virtual QMenu *popupMenu(const QString &name) const = 0;
};

// Answers for a program without a main window: nothing is shown, nothing is known.
class MainWindowStandIn : public MainWindowServices {
public:
    void setStatusPanelText(int, const QString &) override {}
    std::optional<QRect> placementTwips() const override { return std::nullopt; }
    std::optional<bool> isToolbarButtonPressed(const QString &) const override { return std::nullopt; }
    void setToolbarButtonToolTip(const QString &, const QString &) override {}
    void Column_Widths_Save() override {}
    void hideMainWindow() override {}
    void Fill_Records(int) override {}
    void showProgramDate(const QString &, bool) override {}
    void setAddInMenuCaption(const QString &) override {}
    std::optional<StatusBarMetrics> statusBarMetrics() const override { return std::nullopt; }
    void moveProgressBar(int, int) override {}
    void setProgressBarVisible(bool) override {}
    void setProgressBarValue(int) override {}
    void setPopupTimerEnabled(bool) override {}
    void setReloadTimerEnabled(bool) override {}
    void setMenuItemEnabled(const QString &, int, bool) override {}
    QTreeWidget *conferenceTree() const override { return nullptr; }
    void setMenuItemCaption(const QString &, int, const QString &) override {}
    void setSharedMenuItems(const QString &, const QList<MenuItemState> &) override {}
    std::optional<QFont> teamListFont() const override { return std::nullopt; }
    QMenu *popupMenu(const QString &) const override { return nullptr; }
};

// The main window's services, or the stand-in when there is no main window.
MainWindowServices &mainWindow();
// frmMain installs itself when it is made and removes itself (nullptr) when it goes.
void setMainWindow(MainWindowServices *window);

} // namespace vtx::core
