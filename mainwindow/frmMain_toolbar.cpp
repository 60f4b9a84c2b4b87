// The main toolbar, short cuts into the menus, and the Quick Links panel under the conference list.

#include "mainwindow/frmMain.h"

#include "core/Conferences.h"
#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/ImageLists.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "mainwindow/Handovers.h"
#include "mainwindow/WindowPieces.h"
#include "output/Capture.h"
#include "output/OutsidePrograms.h"
#include "output/PrintJob.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolButton>

namespace vtx::mainwindow {

namespace c = core;
using platform::ButtonStyle;

namespace {

// One row of kToolbar. Build_Main_Toolbar copies the fields into a button, and the key is what
// later ties a click or an opened arrow to its command.
struct ToolbarButton {
    // The click and drop-down handlers compare this text exactly, so a renamed key must be changed
    // in both of them and in the lookups of Build_Main_Toolbar.
    const char *key; // null: a separator
    ButtonStyle style;
    int image;
    // Null leaves the tip unset in the table loop. The print, add-in and four week buttons get
    // theirs afterwards, because their text depends on settings.
    const char *toolTip;
    bool hidden;
};

// The order here is the order on the toolbar. Separators have neither key nor tip and use image 0.
// The four Arrange Teams buttons are created but hidden; their keys still have a branch in
// tbrToolbar_ButtonClick.
const ToolbarButton kToolbar[] = {
    {"import", ButtonStyle::Default, 1, "Import Datafile", false},
    {"export", ButtonStyle::Default, 2, "Export", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"print", ButtonStyle::Default, 4, nullptr, false},
    {"printpreview", ButtonStyle::Default, 45, "Print Preview", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"exit", ButtonStyle::Default, 18, "Exit", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"copy", ButtonStyle::Default, 6, "Copy", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"clock", ButtonStyle::Check, 58, "View Kickoff Countdown", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"name", ButtonStyle::Check, 8, "Arrange Teams by Name", true},
    {"conference", ButtonStyle::Check, 8, "Arrange Teams by Conference Record", true},
    {"overall", ButtonStyle::Check, 9, "Arrange Teams by Overall Record", true},
    {"rating", ButtonStyle::Check, 10, "Arrange Teams by Rating", true},
    {"conferencestats", ButtonStyle::ButtonGroup, 39, "Show Conference Statistics", false},
    {"overallstats", ButtonStyle::ButtonGroup, 40, "Show Overall Statistics", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"per-game", ButtonStyle::Check, 41, "Show Statistics on a Per-Game Basis", false},
    {"nationalrank", ButtonStyle::Check, 42, "Show Teams' Statistical National Rankings", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"polls", ButtonStyle::DropDown, 43, nullptr, false},
    {"monster", ButtonStyle::DropDown, 15, nullptr, false},
    {"news", ButtonStyle::DropDown, 14, nullptr, false},
    {"thisweek", ButtonStyle::DropDown, 13, nullptr, false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"grid", ButtonStyle::Default, 90, "Conference Composite Schedule", false},
    {"graphs", ButtonStyle::Default, 16, "Conference Graphical Standings && Stats", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"team-properties", ButtonStyle::Default, 3, "Team Properties", false},
    {"opponent-properties", ButtonStyle::Default, 59, "Opponent Properties", false},
    {"head-to-head", ButtonStyle::Default, 36, "Head-to-Head Matchup", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"hypothetical", ButtonStyle::Default, 86, "Hypothetical Matchups", false},
    {"vsteams", ButtonStyle::Default, 87, "Results vs. Teams", false},
    {"vsconferences", ButtonStyle::Default, 88, "Records vs. Conferences", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"www", ButtonStyle::DropDown, 11, "Team WebLink", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"download", ButtonStyle::Default, 53, "Datafile Update on the Web", false},
    {"add-in", ButtonStyle::Default, 12, nullptr, false},
    {"wallpaper", ButtonStyle::Default, 37, "Capture Screen as Wallpaper", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
    {"options", ButtonStyle::Default, 85, "Program Options", false},
    {nullptr, ButtonStyle::Separator, 0, nullptr, false},
};

// Caption and tip of one link. What the link does is decided by its position in kQuickLinks, not
// by anything stored here.
struct QuickLink {
    const char *caption;
    const char *toolTip;
};

// The position in this table is the index used everywhere else: buildQuickLinks places entries 0
// to 7 in the left column and 8 to 15 in the right, and lblQuickLinks_Click switches on the same
// number. Moving an entry therefore means moving its case too, and the loops over the links are
// written for exactly 16.
const QuickLink kQuickLinks[16] = {
    {"Conference...", "View Detailed Information and History on Current Conference  (Popup)"},
    {"Team...", "View Detailed Information on Current Team or Its Next Opponent  (Popup)"},
    {"Rankings...", "View Current and Historic Polls & Rankings  (Popup)"},
    {"Stats...", "View Current and Historic Team and Player Statistics  (Popup)"},
    {"Column", "Read Our Weekly College Football Column - Kickwire"},
    {"Sports Page", "View a Unique 3-Way Layout of Results, Standings, and Upcoming Games"},
    {"Schedule", "View Detailed Listing of This Week's Games"},
    {"TV & Radio", "View Detailed Listings of This Week's Games Broadcast on TV and Radio"},
    {"Graphs", "View Interactive Graphs of Current Conference's Standings & Stats"},
    {"Bowls...", "View Detailed Bowl Information, History, and Results  (Popup)"},
    {"Coaches", "View Detailed Head Coach and Coordinator Information"},
    {"Stadiums", "View Detailed Stadium Information and Attendance History"},
    {"Awards", "View Detailed Player and Coaching Awards Information and History"},
    {"MISC...", "All-Americans, Halls of Fame, NFL Drafts, Student-Athletes, and MUCH MORE...  (Popup)"},
    {"WebLinks...", "Quick Access to the Top College Football Websites  (Popup)"},
    {"Customize", "Choose Your Favorite Team, Time Zone, Display and Other Program Options"},
};

} // namespace

// Can be called again to refresh the bar: the buttons are cleared and rebuilt from kToolbar, while
// the signal connections are made only the first time.
void frmMain::Build_Main_Toolbar()
{
    platform::ToolButtons buttons = tbrToolbar->buttons();
    // Without this a second call would append another full set of buttons with the same keys.
    buttons.clear();
    for (const ToolbarButton &b : kToolbar) {
        platform::ToolButton button = buttons.add(b.key ? QLatin1String(b.key) : QString(), {}, b.style, b.image);
        if (b.toolTip)
            button.setToolTipText(QLatin1String(b.toolTip));
        if (b.hidden)
            button.setVisible(false);
    }
    // These lookups go by key, so they have to come after the loop that adds the buttons.
    buttons.item(QStringLiteral("print"))
        .setToolTipText(output::printToolTip(QStringLiteral("Print"),
                                             c::Read_Setting(QStringLiteral("Printing"), QStringLiteral("DeviceName"))));
    // The name comes from a setting and may contain an ampersand, which is escaped so that it
    // shows as a character.
    buttons.item(QStringLiteral("add-in"))
        .setToolTipText(QStringLiteral("Add-In: ") +
                        c::Escape_Ampersands(c::Read_Setting(QStringLiteral("Add-In"), QStringLiteral("CurrentName"))));
    for (const char *kind : {"polls", "monster", "news", "thisweek"})
        Set_Week_ToolTip(QLatin1String(kind));

    // The connections belong to the toolbar and outlive the clearing of its buttons. Connecting
    // again on a rebuild would run the handlers twice for one click, so a property on the toolbar
    // records that it has been done.
    if (!tbrToolbar->property("wired").toBool()) {
        tbrToolbar->setProperty("wired", true);
        connect(tbrToolbar, &platform::ToolBar::buttonClick, this,
                [this](platform::ToolButton button) { tbrToolbar_ButtonClick(button.key()); });
        connect(tbrToolbar, &platform::ToolBar::buttonDropDown, this,
                [this](platform::ToolButton button) { tbrToolbar_ButtonDropDown(button.key()); });
    }

    // The Quick Links close glyph: the close picture, its black in the window text colour.
    if (auto *glyph = qobject_cast<QLabel *>(picXClose)) {
        QPixmap picture = c::mainImageLists().imlXClose.picture(1);
        // With no picture in the list the label keeps what it shows. The text colour is read at
        // this moment, so a later palette change reaches the glyph only when this method runs
        // again.
        if (!picture.isNull()) {
            c::Recolor_Black_Pixels(picture, palette().color(QPalette::WindowText));
            glyph->setPixmap(picture);
        }
    }
}

// Runs the command for a button's key through one if-chain. Many branches hand over to the
// matching menu handler, so button and menu item share one path. A key without a branch does
// nothing beyond the common steps at the start.
void frmMain::tbrToolbar_ButtonClick(const QString &key)
{
    c::Play_Sound(9);
    QString title;
    // Only the export, copy and print branches use the title. If the lookup fails, the name stays
    // empty and the command still runs, with a title of just " Standings".
    try {
        title = c::Get_Conference_Name(c::g_CurrentConferenceID, -1, QString());
    } catch (const platform::db::DbError &) {
    }
    title += QStringLiteral(" Standings");
    // Disabled until the command is done, so that a second click cannot start another one in the
    // middle of it.
    tbrToolbar->setEnabled(false);
    // The buttons act on the team list's chosen team as it stands now.
    teamRowChosen(lsvMain->selectedItem());

    // The common tail of the three statistics switches. The caller sets the hourglass and the mode
    // global first; this reloads the list and puts the normal pointer back.
    const auto refill = [this] {
        c::Play_Sound(3);
        Fill_Records(-1);
        c::Play_Sound(4);
        platform::setMousePointer(platform::MousePointer::Default);
    };
    // Reads the button's state after the click has already changed it, so the globals below follow
    // the button instead of being toggled separately.
    const auto pressed = [this](const char *k) { return tbrToolbar->buttons().item(QLatin1String(k)).pressed(); };
    // Gives the item number last kept under Options. tbrToolbar_ButtonDropDown reads the same
    // settings to choose the bold menu item.
    const auto remembered = [](const char *setting) {
        return c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QLatin1String(setting)));
    };

    try {
        if (key == QLatin1String("import")) {
            importWeeklyDatafile();
        } else if (key == QLatin1String("export")) {
            // Export and copy share one routine; the second argument tells them apart, 1 for
            // export and 2 for copy.
            exportTeamList(lsvMain, 1, title);
        } else if (key == QLatin1String("print")) {
            // The last argument separates printing from preview: 0 here, -1 for the preview
            // button.
            printTeamList(lsvMain, title, 0);
        } else if (key == QLatin1String("printpreview")) {
            printTeamList(lsvMain, title, -1);
        } else if (key == QLatin1String("exit")) {
            // A close can be refused by the window's close event, in which case the toolbar is
            // enabled again below as after any other command.
            close();
        } else if (key == QLatin1String("copy")) {
            exportTeamList(lsvMain, 2, title);
        } else if (key == QLatin1String("name") || key == QLatin1String("conference") ||
                   key == QLatin1String("overall") || key == QLatin1String("rating")) {
            // These are item numbers of the Arrange Teams menu, not positions on the toolbar:
            // "overall", for example, becomes item 6.
            const int item = key == QLatin1String("name")         ? 0
                             : key == QLatin1String("conference") ? 3
                             : key == QLatin1String("overall")    ? 6
                                                                  : 11;
            mnuViewArrangeTeamsSub_Click(item);
        } else if (key == QLatin1String("clock")) {
            mnuViewSub_Click(4);
        } else if (key == QLatin1String("conferencestats") || key == QLatin1String("overallstats")) {
            // Until the main window counts as loaded, the mode is left alone and nothing is
            // refilled. The rank commands are still brought up to date below.
            if (c::g_MainLoaded == 1) {
                platform::setMousePointer(platform::MousePointer::Hourglass);
                // Must be set before refill(), which reloads the list under the new mode.
                c::g_StatisticsMode = key == QLatin1String("overallstats") ? 1 : 0;
                refill();
            }
            Enable_National_Rank_Commands();
        } else if (key == QLatin1String("per-game")) {
            if (c::g_MainLoaded == 1) {
                platform::setMousePointer(platform::MousePointer::Hourglass);
                c::g_StatsPerGame = pressed("per-game") ? 1 : 0;
                refill();
            }
            Enable_National_Rank_Commands();
        } else if (key == QLatin1String("nationalrank")) {
            if (c::g_MainLoaded == 1) {
                platform::setMousePointer(platform::MousePointer::Hourglass);
                c::g_NationalRank = pressed("nationalrank") ? 1 : 0;
                // The sort tags of columns 8 and 10 are inverted both when the button goes down
                // and when it comes up, and before the refill, so the reloaded list meets tags
                // that match the new mode.
                auto headers = lsvMain->columnHeaders();
                for (int col : {8, 10})
                    headers.item(col).setTag(c::Invert_Sort_Tag(headers.item(col).tag()));
                refill();
            }
        } else if (key == QLatin1String("team-properties")) {
            // Both properties buttons open the same window; this global says whose team it shows,
            // so it has to be set before the call.
            c::g_PropertiesTeamID = c::g_CurrentTeamID;
            c::Show_Team_Properties();
        } else if (key == QLatin1String("opponent-properties")) {
            c::g_PropertiesTeamID = c::g_NextOpponentID;
            c::Show_Team_Properties();
        } else if (key == QLatin1String("head-to-head")) {
            c::Show_Matchup();
        } else if (key == QLatin1String("hypothetical")) {
            // Items 5, 9 and 10 of the Team menu carry out these three buttons, so renumbering
            // that menu affects them.
            onMenuItem(QStringLiteral("mnuTeamSub"), 5);
        } else if (key == QLatin1String("vsteams")) {
            onMenuItem(QStringLiteral("mnuTeamSub"), 9);
        } else if (key == QLatin1String("vsconferences")) {
            onMenuItem(QStringLiteral("mnuTeamSub"), 10);
        } else if (key == QLatin1String("polls")) {
            // A click on the face of a week button runs the remembered choice directly, without a
            // menu. The arrow beside it goes to tbrToolbar_ButtonDropDown instead.
            weekCommand(key, remembered("DefaultPollsType"));
        } else if (key == QLatin1String("monster")) {
            weekCommand(key, remembered("DefaultStatsType"));
        } else if (key == QLatin1String("news")) {
            weekCommand(key, remembered("DefaultNewsType"));
        } else if (key == QLatin1String("thisweek")) {
            weekCommand(key, remembered("DefaultScheduleType"));
        } else if (key == QLatin1String("grid")) {
            c::Show_Window(QStringLiteral("frmConferenceCompositeSchedule"));
        } else if (key == QLatin1String("graphs")) {
            c::Show_Window(QStringLiteral("frmGraphics"));
        } else if (key == QLatin1String("download")) {
            c::openInBrowser(c::Read_Datafile_Registry(QStringLiteral("TOLVARURL-DOWNLOAD_DATAFILE")));
        } else if (key == QLatin1String("www")) {
            openTeamWebLink(c::g_CurrentTeamID, c::g_TeamWebLinksType);
        } else if (key == QLatin1String("add-in")) {
            output::Run_AddIn();
        } else if (key == QLatin1String("wallpaper")) {
            output::Capture_Wallpaper(lsvMain, 0, -1);
        } else if (key == QLatin1String("options")) {
            c::Show_Window(QStringLiteral("frmOptions"));
        }
    } catch (const platform::db::DbError &) {
        // The called routines say what went wrong themselves; the toolbar must come back in any case.
    }
    // Reached after a normal return and after a caught database error alike.
    tbrToolbar->setEnabled(true);
}

// Opens the menu for a drop-down button just below it, with the item that a plain click would run
// shown as the default.
void frmMain::tbrToolbar_ButtonDropDown(const QString &key)
{
    const platform::ToolButton button = tbrToolbar->buttons().item(key);
    // The fallback position is the toolbar's lower left corner, used when the button or its widget
    // can't be found.
    QPoint at = tbrToolbar->mapToGlobal(QPoint(0, tbrToolbar->height()));
    // Button indexes count from 1 and the action list from 0, so button 3 is actions().at(2). This
    // relies on every button, separators included, having one action.
    if (!button.isNull() && button.index() > 0 && button.index() <= tbrToolbar->actions().size()) {
        if (QWidget *w = tbrToolbar->widgetForAction(tbrToolbar->actions().at(button.index() - 1)))
            at = w->mapToGlobal(QPoint(0, w->height() + platform::twipsToPixelsY(30)));
    }

    // Done before the menus are filled, so that the team globals read below belong to the row
    // selected now.
    teamRowChosen(lsvMain->selectedItem());
    if (key == QLatin1String("www")) {
        fillLocalMediaMenu(menu(QStringLiteral("mnuLocalMedia")), c::g_WebLinksTeamID);
        QMenu *links = menu(QStringLiteral("mnuPopupWebLinks"));
        // The first two items of this array are not link types, so type 0 is item 2 and type 1 is
        // item 3.
        showPopup(links, menuItem(QStringLiteral("mnuPopupWebLinksSub"), c::g_TeamWebLinksType + 2), at);
        return;
    }
    // Ties each week button to its menu, the item array within it and the setting holding the
    // remembered item number. A key that is not in the table opens nothing.
    const struct {
        const char *key;
        const char *menuName;
        const char *array;
        const char *setting;
    } weeks[] = {{"polls", "mnuDataSubGlancePolls", "mnuDataSubGlancePollsSub", "DefaultPollsType"},
                 {"monster", "mnuDataSubGlanceStats", "mnuDataSubGlanceStatsSub", "DefaultStatsType"},
                 {"news", "mnuDataSubGlanceNews", "mnuDataSubGlanceNewsSub", "DefaultNewsType"},
                 {"thisweek", "mnuDataSubGlanceSchedules", "mnuDataSubGlanceSchedulesSub", "DefaultScheduleType"}};
    for (const auto &w : weeks) {
        if (key != QLatin1String(w.key))
            continue;
        // The same setting that a click passes to weekCommand, which keeps the bold item and the
        // button's own action in step.
        const int index = c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QLatin1String(w.setting)));
        showPopup(menu(QLatin1String(w.menuName)), menuItem(QLatin1String(w.array), index), at);
    }
}

// Shows a menu at a screen position. A null menu is ignored, and a null defaultItem means that no
// item is bold, as the Quick Links ask for.
void frmMain::showPopup(QMenu *popup, QAction *defaultItem, const QPoint &globalPos)
{
    if (!popup)
        return;
    popup->setDefaultAction(defaultItem);
    // Recorded before the menu opens and not reset here when it closes, so both keep naming the
    // latest popup.
    lastPopup = popup;
    lastPopupDefault = defaultItem;
    // The default item is bold for this showing only; the next caller names its own.
    connect(
        popup, &QMenu::aboutToHide, this, [popup] { popup->setDefaultAction(nullptr); }, Qt::SingleShotConnection);
    // Returns at once while the menu is still open. Anything to be undone afterwards must
    // therefore hang on aboutToHide, and callers connect their own clean-up before calling here.
    popup->popup(globalPos);
}

// Creates the labels as children of picQuickLinks, which owns them, and routes their events
// through this window's event filter. Positions are in twips and converted to pixels.
void frmMain::buildQuickLinks()
{
    using platform::twipsToPixelsX;
    using platform::twipsToPixelsY;
    // The panel paints the Window colour below only when it fills its own background.
    picQuickLinks->setAutoFillBackground(true);
    QPalette back = picQuickLinks->palette();
    back.setColor(QPalette::Window, palette().color(QPalette::Base));
    picQuickLinks->setPalette(back);
    // Without tracking, move events arrive only while a button is held, and the hover colours
    // would not follow the pointer. The labels need it for the same reason.
    picQuickLinks->setMouseTracking(true);
    picQuickLinks->installEventFilter(this);

    lblQuickLinksHeader = new QLabel(QStringLiteral("Quick Links:"), picQuickLinks);
    lblQuickLinksHeader->setObjectName(QStringLiteral("lblQuickLinksHeader"));
    QFont bold = lblQuickLinksHeader->font();
    bold.setBold(true);
    lblQuickLinksHeader->setFont(bold);
    lblQuickLinksHeader->setToolTip(
        QStringLiteral("Click a Link Below for Tons of Great Current and Historic College Football Data"));
    lblQuickLinksHeader->move(twipsToPixelsX(90), twipsToPixelsY(50));

    QFont small = font();
    // One and a half points below the window font, but never under 6.75: a 9 point font gives 7.5,
    // while 8 would give 6.5 and is raised to 6.75.
    small.setPointSizeF(std::max(6.75, small.pointSizeF() - 1.5));
    small.setUnderline(true);
    for (int i = 0; i < 16; ++i) {
        auto *label = new QLabel(QString::fromUtf8(kQuickLinks[i].caption), picQuickLinks);
        label->setObjectName(QStringLiteral("lblQuickLinks(%1)").arg(i));
        label->setFont(small);
        label->setToolTip(QString::fromUtf8(kQuickLinks[i].toolTip));
        label->setMouseTracking(true);
        // Tab can reach the link, but a mouse click does not give it the focus.
        // lblQuickLinks_Click uses the focus to recognise a link followed by keyboard.
        label->setFocusPolicy(Qt::TabFocus);
        label->installEventFilter(this);
        // Two columns of eight rows, 180 twips apart. Link 11, for example, goes to the right
        // column in row 3, at y = 270 + 540 = 810. The last row is at 1530, which leaves room for
        // the footnote at 1740.
        label->move(twipsToPixelsX(i < 8 ? 90 : 1120), twipsToPixelsY(270 + 180 * (i % 8)));
        paintLink(label, c::g_LinkColor);
        lblQuickLinks[i] = label;
    }
    lblQuickLinksFootnote = new QLabel(QStringLiteral("See menus for more data"), picQuickLinks);
    lblQuickLinksFootnote->setObjectName(QStringLiteral("lblQuickLinksFootnote"));
    QFont note = small;
    note.setUnderline(false);
    lblQuickLinksFootnote->setFont(note);
    lblQuickLinksFootnote->setToolTip(
        QStringLiteral("See Menus at Top of Screen for More Great College Football Data"));
    lblQuickLinksFootnote->move(twipsToPixelsX(90), twipsToPixelsY(1740));
    // These two are not links, but they cover part of the panel. Their move events are needed so
    // that the hover colour is cleared when the pointer passes from a link onto them.
    for (QWidget *w : {static_cast<QWidget *>(lblQuickLinksHeader), static_cast<QWidget *>(lblQuickLinksFootnote)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    picXClose->setToolTip(QStringLiteral("Close Quick Links"));
    picXClose->setMouseTracking(true);
    picXClose->installEventFilter(this);
}

// Paints the link at index in the hover colour and all others in the normal one; -1 clears every
// link. Repainting all 16 means that no record of the previously lit link is needed.
void frmMain::hoverQuickLink(int index)
{
    // Only the hand is set here. Putting the normal cursor back is left to the caller, as
    // quickLinksEvent does before passing -1.
    if (index >= 0)
        c::Set_Hand_Cursor(this, 1);
    for (int i = 0; i < 16; ++i)
        paintLink(lblQuickLinks[i], i == index ? c::g_LinkHoverColor : c::g_LinkColor);
}

// Follows a link, by mouse or keyboard; the cases are positions in kQuickLinks. Some open a
// window, others a popup at the point worked out first.
void frmMain::lblQuickLinks_Click(int index)
{
    // Under the link when the keyboard followed it, else where the mouse clicked.
    QPoint at = QCursor::pos();
    // Focus alone is not enough, since a link can keep the focus while the mouse clicks on it.
    // Only when the pointer is also outside the label does the menu go to the label's lower edge.
    if (index >= 0 && index < 16 && lblQuickLinks[index]->hasFocus() &&
        !lblQuickLinks[index]->rect().contains(lblQuickLinks[index]->mapFromGlobal(at)))
        at = lblQuickLinks[index]->mapToGlobal(QPoint(0, lblQuickLinks[index]->height()));
    switch (index) {
    case 0:
        Apply_Conference_Menu_Rule();
        showPopup(mnuConference, nullptr, at);
        break;
    case 1: {
        // Brings the team globals in line with the selected row before the menu items below are
        // set from them.
        teamRowChosen(lsvMain->selectedItem());
        // Zero stands for no opponent, so items 1 and 3 are disabled then. This is set afresh at
        // each opening and not undone afterwards.
        menuItem(QStringLiteral("mnuPopupSub"), 1)->setEnabled(c::g_MatchupOpponentID != 0);
        menuItem(QStringLiteral("mnuPopupSub"), 3)->setEnabled(c::g_MatchupOpponentID != 0);
        fillLocalMediaMenu(menu(QStringLiteral("mnuLocalMedia")), c::g_WebLinksTeamID);
        QAction *separator = menuItem(QStringLiteral("mnuPopupSub"), 6);
        QAction *boxScore = menuItem(QStringLiteral("mnuPopupSub"), 7);
        // Hidden for this showing only, since the menu object is not built anew for each popup.
        // The connection below shows both again when it closes.
        separator->setVisible(false);
        boxScore->setVisible(false);
        QMenu *popup = menu(QStringLiteral("mnuPopup"));
        // Connected before the menu opens, and single-shot, so repeated openings do not pile up
        // handlers.
        connect(
            popup, &QMenu::aboutToHide, this,
            [separator, boxScore] {
                separator->setVisible(true);
                boxScore->setVisible(true);
            },
            Qt::SingleShotConnection);
        showPopup(popup, nullptr, at);
        break;
    }
    case 2:
        showPopup(menu(QStringLiteral("mnuDataSubGlancePolls")), nullptr, at);
        break;
    case 3:
        showPopup(menu(QStringLiteral("mnuDataSubGlanceStats")), nullptr, at);
        break;
    case 4:
        c::Show_Window(QStringLiteral("frmKickwire"));
        break;
    case 5:
        c::Show_Window(QStringLiteral("frmSportsPage"));
        break;
    case 6:
        // Links 6 and 7 run items 0 and 1 of the same week command as the toolbar, with a fixed
        // item instead of the remembered one.
        weekCommand(QStringLiteral("thisweek"), 0);
        break;
    case 7:
        weekCommand(QStringLiteral("thisweek"), 1);
        break;
    case 8:
        c::Show_Window(QStringLiteral("frmGraphics"));
        break;
    case 9:
        showPopup(menu(QStringLiteral("mnuDataSubBowls")), nullptr, at);
        break;
    case 10:
        // Set before the window opens, so that it does not start in a mode left over from an
        // earlier use.
        c::g_CoachesAlumniMode = 0;
        c::Show_Window(QStringLiteral("frmCoaches"));
        break;
    case 11:
        c::Show_Window(QStringLiteral("frmStadiums"));
        break;
    case 12:
        c::Show_Window(QStringLiteral("frmAwards"));
        break;
    case 13: {
        QList<QAction *> shortened;
        // The Data menu is shown here in a shortened form, without these five items.
        for (int i : {0, 1, 2, 3, 5})
            shortened << menuItem(QStringLiteral("mnuDataSub"), i);
        for (QAction *item : shortened)
            item->setVisible(false);
        QMenu *data = menu(QStringLiteral("mnuData"));
        // The list is captured by value because the menu closes long after this function has
        // returned.
        connect(
            data, &QMenu::aboutToHide, this,
            [shortened] {
                for (QAction *item : shortened)
                    item->setVisible(true);
            },
            Qt::SingleShotConnection);
        Apply_Conference_Menu_Rule();
        showPopup(data, nullptr, at);
        break;
    }
    case 14:
        showPopup(menu(QStringLiteral("mnuWeb")), nullptr, at);
        break;
    case 15:
        c::Show_Window(QStringLiteral("frmOptions"));
        break;
    default:
        // An index outside 0 to 15 leaves here, before the repainting below.
        return;
    }
    // A menu or window now has the user's attention, and no further move over the panel may come
    // to clear the hover colour, so it is reset here.
    if (index >= 0 && index < 16)
        paintLink(lblQuickLinks[index], c::g_LinkColor);
}

// Event filter for the status bar and the Quick Links. True means that the event is used up; false
// lets it go on to the widget. The status bar is tested first, so it works even before the links
// exist.
bool frmMain::quickLinksEvent(QObject *watched, QEvent *event)
{
    // A double-click on the datafile date offers the newer datafile on the web.
    if (watched == static_cast<QObject *>(sbrStatus) && event->type() == QEvent::MouseButtonDblClick) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // The click position is relative to the status bar, and so is the panel's geometry as its
        // child. A double-click elsewhere on the bar passes through.
        if (m_panel2->isVisible() && m_panel2->geometry().contains(at)) {
            try {
                c::openInBrowser(c::Read_Datafile_Registry(QStringLiteral("TOLVARURL-DOWNLOAD_DATAFILE")));
            } catch (const platform::db::DbError &) {
            }
            // The double-click counts as handled even when the address could not be read from the
            // database.
            return true;
        }
        return false;
    }
    // The header is the first label buildQuickLinks creates. While it is null there are no links
    // to compare with or paint.
    if (!lblQuickLinksHeader)
        return false;
    // The links take the keyboard too: Tab reaches them, Enter or Space follows one.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress) {
        for (int i = 0; i < 16; ++i) {
            if (watched != lblQuickLinks[i])
                continue;
            if (event->type() == QEvent::FocusIn) {
                // The same painting as in hoverQuickLink, but without the hand cursor, since the
                // pointer may be somewhere else.
                for (int j = 0; j < 16; ++j)
                    paintLink(lblQuickLinks[j], j == i ? c::g_LinkHoverColor : c::g_LinkColor);
                // Left unconsumed, so that the label still receives its focus event.
                return false;
            }
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Other keys fall through to the false below, which keeps Tab moving from link to
            // link.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                lblQuickLinks_Click(i);
                return true;
            }
        }
        return false;
    }
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress)
        return false;
    // Only the left button follows a link. A press with another button is treated like a move and
    // merely lights the link.
    const bool press =
        event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    for (int i = 0; i < 16; ++i) {
        if (watched != lblQuickLinks[i])
            continue;
        if (press)
            lblQuickLinks_Click(i);
        else
            hoverQuickLink(i);
        // A left press is used up, while moves and other presses still reach the label.
        return press;
    }
    if (watched == picQuickLinks || watched == lblQuickLinksHeader || watched == lblQuickLinksFootnote ||
        watched == picXClose) {
        // The pointer is on the panel but not on a link, so the hand goes, the splitter cursor is
        // reset, and the last lit link returns to its normal colour.
        c::Set_Hand_Cursor(this, 0);
        Set_Splitter_Cursor(0);
        hoverQuickLink(-1);
        if (press && watched == picXClose) {
            picXClose_Click();
            return true;
        }
    }
    return false;
}

// Goes through item 3 of the View menu, the same path as the menu command, and only then shows the
// message on how to bring the panel back.
void frmMain::picXClose_Click()
{
    mnuViewSub_Click(3);
    platform::MessageBox::show(QStringLiteral("Please note that you can open the Quick Links bar again at any time by "
                                              "selecting View / Quick Links from the main menu."),
                               platform::MessageBox::Information);
}

} // namespace vtx::mainwindow
