// The conference tree tvMain, its label, the View menu's conference entries and the Conference menu; and
// the wiring of the tree and the team list to their events.

#include "mainwindow/frmMain.h"

#include "core/Conferences.h"
#include "core/ListTags.h"
#include "core/Lookups.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>
#include <functional>

namespace vtx::mainwindow {

using platform::db::DbError;
using platform::db::Recordset;
using platform::db::RecordsetType;
namespace c = core;

namespace {

// Hands the events of one widget to the window's handlers of that control (through the guard, as its
// signals are), while the window is whole: its controls report on (a focus leaving a list as it goes)
// while the window is destroyed, when the part destroyed first is no main window any more and its
// meta-object says so.
class EventRelay : public QObject {
public:
    // The relay is a child of the widget it watches, so it lives exactly as long as that widget
    // and callers of new need not keep or delete it.
    EventRelay(QObject *target, frmMain *window, std::function<bool(QEvent *)> handler)
        : QObject(target), m_window(window), m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The type is asked anew at each event, so a window that is already partly destroyed fails
        // the cast and its handlers are not run on it.
        auto *window = qobject_cast<frmMain *>(m_window.data());
        // Stays false when the window is gone or the handler ends without a result, and the widget
        // then handles the event as usual.
        bool handled = false;
        if (window)
            platform::runHandler(window, [&] { handled = m_handler(event); });
        return handled;
    }

private:
    QPointer<QObject> m_window;
    std::function<bool(QEvent *)> m_handler;
};


// Fills the caller's array, which must have room for count actions. A separator takes a slot of
// its own, so array positions match the item numbers used by the click handlers. Slots beyond the
// end of captions get a blank entry: the View menu's conference list passes 2 captions for 31
// slots, and slots 2 to 30 wait for Fill_Conference_Menu.
QMenu *makeMenu(QWidget *parent, const QString &title, QAction **actions, int count, const QStringList &captions)
{
    auto *menu = new QMenu(title, parent);
    for (int i = 0; i < count; ++i) {
        const QString caption = i < captions.size() ? captions[i] : QString();
        if (caption == QLatin1String("-"))
            actions[i] = menu->addSeparator();
        else
            actions[i] = menu->addAction(caption);
    }
    return menu;
}

} // namespace

void frmMain::Init_Conference_Tree_And_Team_List()
{
    // Both Fill_Conference_Tree and Fill_Conference_Menu call this, and the first call does the
    // work. A second pass would connect each signal twice and build a second set of menus. With
    // the tree or list still absent the flag stays unset, so a later call can do the wiring.
    if (m_teamListWired || !tvMain || !lsvMain)
        return;
    m_teamListWired = true;

    // However the chosen row changes (a click or a key, a press slid to another row, the fill's choice, a
    // click into empty space that clears it), the current team and the commands that act on it follow it.
    connect(lsvMain, &platform::ListView::selectedItemChanged, this,
            [this](const platform::ListItem &item) { teamRowChosen(item); });
    // The click's place is taken from the cursor and turned into viewport pixels, the measure
    // lsvMain_DblClick expects.
    connect(lsvMain, &platform::ListView::dblClick, this,
            [this] { lsvMain_DblClick(lsvMain->viewport()->mapFromGlobal(QCursor::pos()).x()); });
    connect(lsvMain, &platform::ListView::keyDown, this, [this](int key, Qt::KeyboardModifiers) { lsvMain_KeyDown(key); });
    connect(lsvMain, &platform::ListView::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &pos) { lsvMain_MouseDown(button, pos); });
    connect(lsvMain, &platform::ListView::columnClick, this,
            [this](platform::ColumnHeader header) { lsvMain_ColumnClick(header.index()); });
    // Focus changes are only observed: returning false lets the list go on with its own focus
    // handling.
    new EventRelay(lsvMain, this, [this](QEvent *event) {
        if (event->type() == QEvent::FocusIn)
            lsvMain_GotFocus();
        else if (event->type() == QEvent::FocusOut)
            lsvMain_LostFocus();
        return false;
    });

    // The current item becomes null when the tree is emptied, and then there is no conference to
    // select.
    platform::connectHandler(tvMain, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (current)
            tvMain_NodeClick();
    });
    platform::connectHandler(tvMain, &QTreeWidget::itemCollapsed, this,
                             [this](QTreeWidgetItem *node) { tvMain_Collapse(node); });
    platform::connectHandler(tvMain, &QTreeWidget::itemExpanded, this,
                             [this](QTreeWidgetItem *node) { tvMain_Expand(node); });
    // Item views receive mouse presses on their viewport, not on the tree itself. A right press is
    // swallowed after tvMain_MouseDown, which has already moved the current item, so the tree does
    // not process the same press again; other buttons pass through.
    new EventRelay(tvMain->viewport(), this, [this](QEvent *event) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton) {
                tvMain_MouseDown(mouse->button(), mouse->position().toPoint());
                return true;
            }
        }
        return false;
    });
    // Focus events arrive at the tree rather than at its viewport, hence this second relay.
    new EventRelay(tvMain, this, [this](QEvent *event) {
        if (event->type() == QEvent::FocusIn)
            tvMain_GotFocus();
        else if (event->type() == QEvent::FocusOut)
            tvMain_LostFocus();
        return false;
    });
    if (lblTreeView) {
        // Without tracking, Qt reports moves only while a button is held, and the tool tip would
        // not follow a plain hover.
        lblTreeView->setMouseTracking(true);
        new EventRelay(lblTreeView, this, [this](QEvent *event) {
            switch (event->type()) {
            case QEvent::MouseButtonDblClick: lblTreeView_DblClick(); break;
            case QEvent::MouseMove: lblTreeView_MouseMove(); break;
            case QEvent::MouseButtonPress: lblTreeView_MouseDown(static_cast<QMouseEvent *>(event)->button()); break;
            default: break;
            }
            return false;
        });
    }

    // The conference entries of the View menu, its view submenu and the Conference menu.
    QStringList viewCaptions{QStringLiteral("&View"), QStringLiteral("-")};
    mnuViewConference = makeMenu(this, QStringLiteral("&Conference"), mnuViewConferenceSub.data(), 31, viewCaptions);
    mnuViewConferenceView = makeMenu(this, QStringLiteral("&View"), mnuViewConferenceViewSub.data(), 4,
                                     {QStringLiteral("&Collapsed"), QStringLiteral("&Expanded"), QStringLiteral("-"),
                                      QStringLiteral("C&lose")});
    // The same view menu serves twice: as the submenu of slot 0 here and as the popup of a
    // right-click on the tree's label.
    mnuViewConferenceSub[0]->setMenu(mnuViewConferenceView);
    for (int i = 0; i < 4; ++i) {
        if (i < 2)
            mnuViewConferenceViewSub[i]->setCheckable(true);
        platform::connectHandler(mnuViewConferenceViewSub[i], &QAction::triggered, this,
                                 [this, i] { mnuViewConferenceViewSub_Click(i); });
    }
    // Conference slots stay hidden until Fill_Conference_Menu gives them an id and a caption.
    for (int i = 2; i < 31; ++i) {
        mnuViewConferenceSub[i]->setCheckable(true);
        mnuViewConferenceSub[i]->setVisible(false);
        platform::connectHandler(mnuViewConferenceSub[i], &QAction::triggered, this,
                                 [this, i] { mnuViewConferenceSub_Click(i); });
    }
    mnuConference = makeMenu(this, QStringLiteral("&Conference"), mnuConferenceSub.data(), 12,
                             {QStringLiteral("&Information"), QStringLiteral("-"), QStringLiteral("Composite &Schedule"),
                              QStringLiteral("-"), QStringLiteral("&Graphical Standings && Stats"), QStringLiteral("-"),
                              QStringLiteral("Historic &Champions"), QStringLiteral("&Historic Standings"),
                              QStringLiteral("&All-Time Team Records"), QStringLiteral("-"),
                              QStringLiteral("vs. Current &Team"), QStringLiteral("vs. C&onferences")});
    // The rule is applied at each opening because the current conference may have changed since
    // the menu was last shown.
    platform::connectHandler(mnuConference, &QMenu::aboutToShow, this, [this] { Apply_Conference_Menu_Rule(); });

    QStringList arrange;
    // The position in this list is the index passed to mnuViewArrangeTeamsSub_Click. The four
    // blank captions hold slots 7 to 10, which keeps "by &Rating" at 11; removing them would shift
    // the last three commands.
    for (const char *name : {"by &Team", "by Conference &Wins", "by Conference &Losses", "by Conference Winning &%",
                             "by &Overall Wins", "by Overall L&osses", "by Overall Winning %", "", "", "", "",
                             "by &Rating", "by &Date of Next Game", "by &Next Opponent"})
        arrange << QString::fromUtf8(name);
    mnuViewArrangeTeams = makeMenu(this, QStringLiteral("Arrange &Teams"), mnuViewArrangeTeamsSub.data(), 14, arrange);
    for (int i = 0; i < 14; ++i) {
        mnuViewArrangeTeamsSub[i]->setCheckable(true);
        platform::connectHandler(mnuViewArrangeTeamsSub[i], &QAction::triggered, this,
                                 [this, i] { mnuViewArrangeTeamsSub_Click(i); });
    }
    mnuViewStatisticsMode = makeMenu(this, QStringLiteral("&Statistics Mode"), mnuViewStatisticsModeSub.data(), 6,
                                     {QStringLiteral("&Conference Statistics"), QStringLiteral("&Overall Statistics"),
                                      QStringLiteral("-"), QStringLiteral("&Per-Game Basis"), QStringLiteral("-"),
                                      QStringLiteral("&National Rankings")});
    // Items 2 and 4 are separators and need neither a check mark nor a handler.
    for (int i : {0, 1, 3, 5}) {
        mnuViewStatisticsModeSub[i]->setCheckable(true);
        platform::connectHandler(mnuViewStatisticsModeSub[i], &QAction::triggered, this,
                                 [this, i] { mnuViewStatisticsModeSub_Click(i); });
    }
}

void frmMain::Fill_Conference_Tree()
{
    Init_Conference_Tree_And_Team_List();
    // Rebuilding the tree changes its current item and may open or close nodes. With signals on,
    // that would reach tvMain_NodeClick, which can switch the conference and refill the team list
    // in the middle of the rebuild.
    const QSignalBlocker quiet(tvMain);
    c::Fill_Conference_Tree(tvMain);
}

// Only the conference entries of the View menu can be renamed here. Another array name, an index
// outside 0 to 30 or a slot not yet built is ignored without an error.
void frmMain::setMenuItemCaption(const QString &menuArray, int index, const QString &caption)
{
    if (menuArray.compare(QLatin1String("mnuViewConferenceSub"), Qt::CaseInsensitive) == 0 && index >= 0 &&
        index < int(mnuViewConferenceSub.size()) && mnuViewConferenceSub[index])
        platform::setMenuEntryText(mnuViewConferenceSub[index], caption);
}

// Takes the conference id from the key of the tree's current node. Choosing the conference already
// shown only repaints the toolbar, so the team list is not filled again.
void frmMain::Select_Tree_Conference()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    const int id = c::keyId(c::nodeKey(tvMain->currentItem()));
    if (id == c::g_CurrentConferenceID) {
        if (tbrToolbar)
            tbrToolbar->update();
    } else {
        // Set before Fill_Records, whose argument names no conference.
        c::g_CurrentConferenceID = id;
        c::Play_Sound(3, 0);
        Fill_Records(0);
        c::Play_Sound(4, 0);
    }
    platform::setMousePointer(platform::MousePointer::Default);
}

void frmMain::tvMain_NodeClick() { Select_Tree_Conference(); }

void frmMain::tvMain_MouseDown(Qt::MouseButton button, const QPoint &viewportPos)
{
    if (button != Qt::RightButton)
        return;
    QTreeWidgetItem *node = tvMain->itemAt(viewportPos);
    // A right-click below the last node has no conference to act on, so it beeps and opens no
    // menu.
    if (!node) {
        QApplication::beep();
        return;
    }
    {
        // Moving the current item would otherwise run Select_Tree_Conference through
        // tvMain_NodeClick. The direct call below does that once, and also when the node was
        // current already and no signal would come.
        const QSignalBlocker quiet(tvMain);
        tvMain->setCurrentItem(node);
    }
    // Must precede the menu rule, which reads g_CurrentConferenceID to decide what the clicked
    // conference allows.
    Select_Tree_Conference();
    Apply_Conference_Menu_Rule();
    mnuConference->popup(tvMain->viewport()->mapToGlobal(viewportPos));
}

// The first top-level node is reopened at once, so the conferences under it cannot be folded away.
// The expand signal this raises does no harm, since tvMain_Expand exempts that node.
void frmMain::tvMain_Collapse(QTreeWidgetItem *node)
{
    if (node && node == tvMain->topLevelItem(0))
        node->setExpanded(true);
}

// In collapsed mode each node other than the first top-level one is shut again as soon as it
// opens. The collapse signal that follows is ignored by tvMain_Collapse, so the two handlers do
// not chase each other.
void frmMain::tvMain_Expand(QTreeWidgetItem *node)
{
    if (c::g_ConferencesCollapsed != 0 && node && node != tvMain->topLevelItem(0))
        node->setExpanded(false);
}

void frmMain::tvMain_GotFocus()
{
    QString full;
    // A failed name lookup leaves the name empty, and the hint and division legend are still
    // shown.
    try {
        full = c::Get_Conference_Name(c::g_CurrentConferenceID, -1, QString());
    } catch (const DbError &) {
    }
    c::Show_Status_Text(full + QStringLiteral(";  right-click conference name for more info") +
                        c::divisionLegend(c::g_CurrentConferenceID));
}

void frmMain::tvMain_LostFocus() { c::Show_Status_Text(QStringLiteral("Ready")); }

void frmMain::lblTreeView_DblClick()
{
    // A value of 1 becomes 0 and any other value becomes 1; Refresh_Conferences then has to run
    // for the change to show.
    c::g_ConferencesCollapsed = c::g_ConferencesCollapsed == 1 ? 0 : 1;
    c::Refresh_Conferences();
}

void frmMain::lblTreeView_MouseMove()
{
    Set_Splitter_Cursor(0);
    // Chosen at each move because the mode can also change through the view menu while the label
    // stays in place.
    lblTreeView->setToolTip(c::g_ConferencesCollapsed == 1 ? QStringLiteral("Double-Click to Expand Conferences")
                                                            : QStringLiteral("Double-Click to Collapse Conferences"));
}

void frmMain::lblTreeView_MouseDown(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    // Called first so that the check marks and visibility set below have the last word for this
    // popup.
    mnuView_OpenTeamList();
    mnuViewConferenceViewSub[0]->setChecked(c::g_ConferencesCollapsed != 0);
    mnuViewConferenceViewSub[1]->setChecked(c::g_ConferencesCollapsed == 0);
    mnuViewConferenceViewSub[2]->setVisible(true);
    mnuViewConferenceViewSub[3]->setVisible(true);
    mnuViewConferenceView->popup(QCursor::pos());
}

void frmMain::mnuViewConferenceViewSub_Click(int index)
{
    // Index 2 is the separator and has no action. Index 0 stores 1 for collapsed, index 1 stores 0
    // for expanded.
    if (index == 0 || index == 1) {
        c::g_ConferencesCollapsed = index == 0 ? 1 : 0;
        c::Refresh_Conferences();
    } else if (index == 3) {
        Confirm_Close_Conference_List();
    }
}

void frmMain::mnuViewConferenceSub_Click(int index)
{
    if (index < 2 || index >= int(mnuViewConferenceSub.size()))
        return;
    platform::setMousePointer(platform::MousePointer::Hourglass);
    // The data is the "id|icon" pair written by Fill_Conference_Menu; "12|23" selects conference
    // 12, and the second part is not used here.
    const QStringList fields = c::Split_No_Empty(mnuViewConferenceSub[index]->data().toString(), QStringLiteral("|"));
    const int id = fields.isEmpty() ? 0 : fields.first().toInt();
    if (id != c::g_CurrentConferenceID) {
        c::g_CurrentConferenceID = id;
        c::Play_Sound(3, 0);
        Fill_Records(0);
    }
    // Unlike in Select_Tree_Conference, this sound plays even when the chosen conference was
    // already the current one.
    c::Play_Sound(4, 0);
    platform::setMousePointer(platform::MousePointer::Default);
}

// Fills slots from 2 upward with the rows of the query that fits the collapsed or expanded mode.
// There is room for 29 conferences, and further rows are left out. slot ends one past the last
// filled entry: 12 rows leave it at 14, and slots 14 to 30 are then hidden.
void frmMain::Fill_Conference_Menu()
{
    Init_Conference_Tree_And_Team_List();
    int slot = 2;
    try {
        Recordset rs = c::g_WeeklyDatafile.openRecordset(
            c::g_ConferencesCollapsed != 0 ? QStringLiteral("GET_CONFS_COLLAPSED") : QStringLiteral("GET_CONFS_EXPANDED"),
            RecordsetType::Dynaset);
        for (; !rs.eof() && slot < int(mnuViewConferenceSub.size()); rs.moveNext(), ++slot) {
            QAction *entry = mnuViewConferenceSub[slot];
            const int id = rs.value(QStringLiteral("ID")).toInt();
            const bool division = rs.value(QStringLiteral("Collapsible")).toBool();
            entry->setVisible(true);
            entry->setEnabled(true);
            // An id of 12 with icon number 5 is stored as "12|23".
            entry->setData(QString::number(id) + QLatin1Char('|') +
                           QString::number(rs.value(QStringLiteral("Icon Number")).toInt() + 18));
            // Division rows are indented by seven spaces so that they read as belonging to the
            // conference above them.
            platform::setMenuEntryText(entry, division ? QStringLiteral("       ") +
                                                             rs.value(QStringLiteral("TreeView Name")).toString()
                                                       : rs.value(QStringLiteral("Medium Name")).toString());
            entry->setChecked(id == c::g_CurrentConferenceID);
        }
    } catch (const DbError &) {
        // The entries read so far stay; the rest are hidden below.
    }
    // An earlier, longer fill may have used these slots, so their caption and id are cleared as
    // well as hidden.
    for (int i = slot; i < int(mnuViewConferenceSub.size()); ++i) {
        mnuViewConferenceSub[i]->setText(QString());
        mnuViewConferenceSub[i]->setData(QVariant());
        mnuViewConferenceSub[i]->setVisible(false);
    }
    // slot above 3 means that entry 3 was filled in this run. Its caption is replaced by the text
    // of the tree's first conference, so the tree has to be filled before this menu; with an empty
    // tree the caption from the query stays.
    if (slot > 3 && tvMain->topLevelItem(0) && tvMain->topLevelItem(0)->childCount() > 0)
        platform::setMenuEntryText(mnuViewConferenceSub[3], tvMain->topLevelItem(0)->child(0)->text(0));
}

// Enables the Conference menu by the current id. Ids 10 to 119 allow everything; 120 loses items 0
// and 6; id 1 keeps only item 4; other ids keep items 4 and 8. Indexes 1, 3, 5 and 9 are
// separators and are not touched.
void frmMain::Apply_Conference_Menu_Rule()
{
    const int conf = c::g_CurrentConferenceID;
    const bool real = conf >= 10 && conf <= 119;
    const bool none = conf == 120;
    auto set = [this](int index, bool on) { mnuConferenceSub[index]->setEnabled(on); };
    set(0, real);
    set(2, real || none);
    set(4, true);
    set(6, real);
    set(7, real || none);
    set(8, conf != 1);
    set(10, real || none);
    set(11, real || none);
}

} // namespace vtx::mainwindow
