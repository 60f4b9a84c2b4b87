#pragma once
// The main window: the toolbar strip, the conference list with its Quick Links panel, the team list and
// the status bar. Its load routine opens the datafiles, reads the settings, builds the frame and shows
// the start-up alerts; closing it ends the program through Exit_Program.

#include "core/MainWindowServices.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QVector>
#include <array>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QStatusBar;
class QTreeWidget;
class QTimer;
class QTreeWidgetItem;

namespace vtx::platform {
class ElidedLabel;
class ListItem;
class ListView;
class ToolBar;
} // namespace vtx::platform

namespace vtx::tray {
class frmSysTray;
}

namespace vtx::mainwindow {

class frmMain : public QMainWindow, public core::MainWindowServices {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    void Form_Load();

    // What core borrows from the main window.
    void setStatusPanelText(int panel, const QString &text) override;
    std::optional<QRect> placementTwips() const override;
    std::optional<bool> isToolbarButtonPressed(const QString &key) const override;
    void setToolbarButtonToolTip(const QString &key, const QString &text) override;
    void Column_Widths_Save() override;
    void hideMainWindow() override;
    void showProgramDate(const QString &text, bool otherThanToday) override;
    void setAddInMenuCaption(const QString &caption) override;
    std::optional<StatusBarMetrics> statusBarMetrics() const override;
    void moveProgressBar(int leftTwips, int topTwips) override;
    void setProgressBarVisible(bool visible) override;
    void setProgressBarValue(int value) override;
    std::optional<QFont> teamListFont() const override;
    void setPopupTimerEnabled(bool enabled) override;
    void setReloadTimerEnabled(bool enabled) override;
    void setMenuItemEnabled(const QString &menuArray, int index, bool enabled) override;
    QMenu *popupMenu(const QString &name) const override;

    // Menus (frmMain_menus.cpp). Items are kept per menu array under their given names, such as
    // "mnuTeamSub" or "mnuDataSubGlancePollsSub"; a separator holds its index too.
    QAction *menuItem(const QString &menuArray, int index) const;
    QMenu *menu(const QString &name) const { return m_menus.value(name); }
    void Fill_Team_WebLinks_Menus();
    void Fill_Weather_WebLinks_Menu();
    void Fill_Web_Menus();
    void Set_Data_Driven_Menus();
    void mnuTeam_Click();
    void mnuPopup_Click();
    void timPopupFire_Timer();
    void timReloadTeamProperties_Timer();
    // The Week menu's four commands by sub-menu ("polls", "monster", "news", "thisweek") and item.
    void weekCommand(const QString &kind, int index);
    // The tooltip of a drop-down toolbar button from its remembered Week-menu choice.
    void Set_Week_ToolTip(const QString &kind);
    // The team list's title for print and export: the conference's medium name and " Standings".
    QString printTitle() const;
    QTimer *timPopupFire = nullptr;
    QTimer *timReloadTeamProperties = nullptr;

    // Toolbar and Quick Links (frmMain_toolbar.cpp).
    void Build_Main_Toolbar();
    void tbrToolbar_ButtonClick(const QString &key);
    void tbrToolbar_ButtonDropDown(const QString &key);
    void lblQuickLinks_Click(int index);
    void picXClose_Click();
    std::array<QLabel *, 16> lblQuickLinks{};
    QLabel *lblQuickLinksHeader = nullptr;
    QLabel *lblQuickLinksFootnote = nullptr;
    // The popup a Quick Link or toolbar arrow showed last, for tests: the menu and its bold item.
    QMenu *lastPopup = nullptr;
    QAction *lastPopupDefault = nullptr;

    // Program date (frmMain_date.cpp).
    void Apply_Date_Move();
    // Moves the program date by a time-controller key ("bmonth" ... "fmonth").
    void tbrTimeController_ButtonClick(const QString &key);
    void mnuEditVarsitexDateSub_Click(int index);
    void moveProgramDate(int days, int months);
    void timDayTurnover_Timer();
    void systemTimeChanged();
    void Show_Calendar();
    QComboBox *cboVarsitexDate = nullptr;
    std::array<platform::ToolBar *, 2> tbrTimeController{};
    QTimer *timDayTurnover = nullptr;
    QPointer<QWidget> calendar;

    QString statusPanelText(int panel) const;
    // The options dialog shows or hides the datafile date of panel 2.
    void setStatusPanelVisible(int panel, bool visible);

    // Frame and layout.
    void Size_Main_Form();
    void Restore_Column_Layout();
    void Fit_Last_Column();
    void Apply_Default_Size();
    void Column_Widths_Reset();
    void Apply_Toolbar_View();
    void Apply_Status_Bar_View();
    void Apply_Conference_List_View(int toggle = 0);
    void Confirm_Close_Conference_List();
    void Set_Splitter_Cursor(int on);
    // The View menu's items 0 to 4: toolbar, status bar, conference list, Quick Links, countdown.
    void mnuViewSub_Click(int index);
    // A drag of the splitter to x twips in the work area, as the mouse would with its left button held.
    void dragSplitterTo(int xTwips);

    // The frame's measures in twips as the layout last set them.
    struct LayoutTwips {
        int listLeft = 2045;
        int listWidth = 0;
        int listHeight = 0;
        int frameWidth = 2000;
        int frameHeight = 5020;
        int treeHeight = 4580;
        int quickLinksTop = 0;
        int xCloseLeft = 1600;
        bool xCloseVisible = true;
    };
    const LayoutTwips &layoutTwips() const { return m_layout; }
    // The window's outer width and height in twips, as the layout arithmetic counts them.
    int outerWidthTwips() const;
    int leastOuterWidthTwips() const;
    int outerHeightTwips() const;
    // The conference list's width in twips that shows every conference and division name whole.
    int fittedConferenceListWidth() const;

    // Start-up alerts and system events.
    void Show_Display_Recommendations();
    void displayChanged();
    void workAreaChanged();
    void systemColorsChanged();

    // The favourite team's next game in the notification area.
    void Add_SystemTray_Icon();
    void m_frmSysTray_SysTrayDoubleClick(int button);
    void m_frmSysTray_SysTrayMouseUp(int button);
    void m_frmSysTray_MenuClick(int index, const QString &key);
    tray::frmSysTray *systemTrayIcon() const { return m_frmSysTray.get(); }
    void setSharedMenuItems(const QString &menu, const QList<MenuItemState> &items) override;
    std::unique_ptr<tray::frmSysTray> m_frmSysTray;
    int m_TrayHasNextGame = 0;

    // Conference tree and team list
    void Fill_Records(int sortOnly) override;
    void Fill_Conference_Tree();
    QTreeWidget *conferenceTree() const override { return tvMain; }
    void setMenuItemCaption(const QString &menuArray, int index, const QString &caption) override;
    // Connects the tree, the team list and their menus; done once, on the first fill of the tree.
    void Init_Conference_Tree_And_Team_List();
    void Refresh_Date_Box();
    void Enable_Opponent_Buttons(int opponentId);
    // The opponent and matchup commands (toolbar buttons and Team menu items) by the selected row's next
    // game: off with no row selected.
    void Enable_Team_Commands();
    void Enable_National_Rank_Commands();
    void Select_Tree_Conference();
    void Fill_Conference_Menu();
    void Apply_Conference_Menu_Rule();
    void tvMain_NodeClick();
    void tvMain_MouseDown(Qt::MouseButton button, const QPoint &viewportPos);
    void tvMain_Collapse(QTreeWidgetItem *node);
    void tvMain_Expand(QTreeWidgetItem *node);
    void tvMain_GotFocus();
    void tvMain_LostFocus();
    void lblTreeView_DblClick();
    void lblTreeView_MouseMove();
    void lblTreeView_MouseDown(Qt::MouseButton button);
    void mnuViewConferenceSub_Click(int index);
    void mnuViewConferenceViewSub_Click(int index);
    // The one step that follows the team list's chosen row, whatever made it so: the current team, its
    // next game as the matchup, the commands that act on them and, with the list in focus, the status line.
    void teamRowChosen(const platform::ListItem &item);
    // A double-click at x pixels of the list's viewport.
    void lsvMain_DblClick(int viewportX);
    void lsvMain_KeyDown(int key);
    void lsvMain_MouseDown(Qt::MouseButton button, const QPoint &viewportPos);
    void lsvMain_ColumnClick(int column);
    void lsvMain_GotFocus();
    void lsvMain_LostFocus();
    void mnuViewArrangeTeamsSub_Click(int index);
    void mnuViewStatisticsModeSub_Click(int index);
    // The team list's part of the View menu's open event.
    void mnuView_OpenTeamList();
    QMenu *mnuViewConference = nullptr;
    std::array<QAction *, 31> mnuViewConferenceSub{};
    QMenu *mnuViewConferenceView = nullptr;
    std::array<QAction *, 4> mnuViewConferenceViewSub{};
    QMenu *mnuConference = nullptr;
    std::array<QAction *, 12> mnuConferenceSub{};
    QMenu *mnuViewArrangeTeams = nullptr;
    std::array<QAction *, 14> mnuViewArrangeTeamsSub{};
    QMenu *mnuViewStatisticsMode = nullptr;
    std::array<QAction *, 6> mnuViewStatisticsModeSub{};
    int m_IDBottom = 10; // the id range of the last fill
    bool m_teamListWired = false;

    // Controls of the frame.
    QWidget *picToolbar;
    QWidget *picToolbarCont;
    platform::ToolBar *tbrToolbar;
    QWidget *picTimeController;
    QWidget *picMainBack;
    QFrame *fraTreeView;
    QLabel *lblTreeView;
    QTreeWidget *tvMain;
    QWidget *picXCloseCont;
    platform::ToolBar *tbrXClose;
    QWidget *picQuickLinks;
    QWidget *picXClose;
    platform::ListView *lsvMain;
    QStatusBar *sbrStatus;
    QProgressBar *prgProgress;
    QMenu *mnuView;
    std::array<QAction *, 5> mnuViewSub{};
    QString addInCaption;

    int m_LoadComplete = 0;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A menu entry's status text in the quick-help panel, cut short there with "..." and whole in its tool tip.
    bool event(QEvent *event) override;

private:
    void buildFrame();
    void buildTeamListColumns();
    void buildMenus();
    void buildDateControls();
    void buildQuickLinks();
    void showPopup(QMenu *popup, QAction *defaultItem, const QPoint &globalPos);
    void onMenuItem(const QString &menuArray, int index);
    QMenu *addMenuArray(QWidget *owner, const QString &array, const QString &title, const QStringList &captions);
    // A request of the main window: its chosen team taken again, then the window opened.
    void serveRequest(int code);
    // The window of a request code, for the game and team as they stand.
    void openRequested(int code);
    void hoverQuickLink(int index);
    bool quickLinksEvent(QObject *watched, QEvent *event);
    bool dateBoxEvent(QObject *watched, QEvent *event);
    QHash<QString, QVector<QAction *>> m_menuArrays;
    QHash<QString, QMenu *> m_menus;
    bool m_servingRequest = false;
    bool m_servingReload = false;
    void readDateAndWebLinkTypes();
    void readMainSettings();
    void placeWindow();
    void showStartupAlerts();
    void showCountdownAtStart();
    void showNewerDatafileAlert();
    void showNewVersionAlert();
    void showTipOfTheDay();
    void setCountdownShown(bool shown);
    int listLeftTwips() const;
    // The least width of the team list's last column, in twips: its caption whole.
    int leastLastColumnWidth() const;

    platform::ElidedLabel *m_panel1;
    std::optional<QString> m_panel1BeforeTip; // the panel's text while a menu entry's status text shows
    QLabel *m_panel2;
    QWidget *m_countdown = nullptr;
    bool m_splitterCursor = false;
    LayoutTwips m_layout;
    void applyLayout();
};

} // namespace vtx::mainwindow
