// The frame's layout: the work area's arithmetic in twips, the view toggles, the splitter and the saved
// column layout.
#include "mainwindow/frmMain.h"

#include "core/Controls.h"
#include "core/ListViews.h"
#include "core/Placement.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/WindowPieces.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListFill.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLayout>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <functional>

namespace vtx::mainwindow {

using core::Read_Setting;
using core::settingNumber;
using core::Write_Setting;
using platform::MessageBox;

namespace {

// Keeps the main window's parts in proportion. Sizes are worked out in twips in m_layout and
// turned into pixels by applyLayout. Size_Main_Form is the full pass: it corrects the window's
// size, derives the list, tree and frame measures, applies them and then fits the last column. The
// view toggles write their setting and run that pass once g_MainLoaded is 1, while a splitter
// drag, fed by eventFilter, changes the frame and list widths and goes straight to applyLayout.
// Column widths, column positions and the conference list's width are saved and restored under one
// settings section, and a reset rebuilds them from the design widths.
const QString kColumns = QStringLiteral("Columns");
constexpr int kDefaultConferenceListWidth = 2095;

// One pixel in whole twips, rounded so that it can be added to the integer sums: at 96 dots per
// inch it is 1440 / 96 = 15.
int pixelX() { return static_cast<int>(std::lround(platform::twipsPerPixelX())); }

// The width a box of controls asks for at the desktop's text size: its layout's, else the width it has.
int laidOutWidth(const QWidget *box) { return box->layout() ? box->layout()->sizeHint().width() : box->width(); }

// Twips for columns 1 to 13, so column i is found at index i - 1. They add up to 9575; column 14
// has no entry because it takes the room that is left.
constexpr int kDesignWidths[13] = {2700, 450, 390, 670, 470, 390, 670, 570, 580, 670, 670, 645, 700};

} // namespace

// The sums below work on outer sizes, while resizeWindowTwips is handed sizes without borders and
// caption. What this method and outerHeightTwips add must therefore match what is subtracted
// before each resize, or the window would creep with every pass.
int frmMain::outerWidthTwips() const { return platform::windowWidthTwips(this) + core::g_Border2X; }

int frmMain::outerHeightTwips() const
{
    return platform::windowHeightTwips(this) + core::g_Border2Y + core::g_CaptionHeight;
}

// With the conference list hidden the team list starts at 0, but m_layout.frameWidth keeps its
// value, so showing the list again brings back the width it had.
int frmMain::listLeftTwips() const
{
    return core::g_ShowConferenceList == 1 ? m_layout.frameWidth + core::g_BorderX + pixelX() : 0;
}

// Reads m_layout and changes none of it, so callers must bring the fields up to date first. The
// toolbar is the exception: its widths are measured here in pixels and are not kept in m_layout.
void frmMain::applyLayout()
{
    using platform::twipsToPixelsX;
    using platform::twipsToPixelsY;
    const LayoutTwips &l = m_layout;
    fraTreeView->setGeometry(0, twipsToPixelsY(-90), twipsToPixelsX(l.frameWidth), twipsToPixelsY(l.frameHeight));
    // The tree ends within its frame, whichever way its edges round to pixels at the desktop's text size.
    const int treeTop = twipsToPixelsY(440);
    // The frame is 437 twips taller than the tree while the tree starts at 440, so the frame's
    // height decides the end. With a tree height of 0 the remainder can round below zero, which
    // the outer max turns into an empty tree.
    tvMain->setGeometry(0, treeTop, twipsToPixelsX(l.frameWidth),
                        std::max(0, std::min(twipsToPixelsY(l.treeHeight), fraTreeView->height() - treeTop)));
    picXCloseCont->move(twipsToPixelsX(l.xCloseLeft), picXCloseCont->y());
    picXCloseCont->setVisible(l.xCloseVisible);
    picQuickLinks->setGeometry(0, twipsToPixelsY(l.quickLinksTop), twipsToPixelsX(l.frameWidth), twipsToPixelsY(2000));
    picXClose->move(twipsToPixelsX(l.xCloseLeft), picXClose->y());
    picXClose->setVisible(l.xCloseVisible);
    lsvMain->setGeometry(twipsToPixelsX(l.listLeft), 0, twipsToPixelsX(l.listWidth), twipsToPixelsY(l.listHeight));

    // The toolbar takes the room its buttons need in our fonts and pictures, or what the date controls leave
    // of a narrower window, where the buttons past it go to its overflow menu; the date controls follow it.
    picToolbarCont->resize(std::max(0, width() - picToolbarCont->x()), picToolbarCont->height());
    const int timeWidth = laidOutWidth(picTimeController);
    // The 8 pixels are the gap of 4 before the date controls and 4 after them. In a container 1000
    // pixels wide with date controls of 260, the toolbar gets at most 732, even if its buttons ask
    // for 900.
    const int barWidth = std::min(tbrToolbar->sizeHint().width(), std::max(0, picToolbarCont->width() - timeWidth - 8));
    tbrToolbar->resize(barWidth, tbrToolbar->height());
    picToolbarCont->raise();
    picTimeController->setGeometry(tbrToolbar->x() + barWidth + 4, picTimeController->y(), timeWidth,
                                   picTimeController->height());
}

// Walks the whole tree for the widest row, then adds the frame, a scroll bar and 12 spare pixels.
// An empty tree gives the floor of 2000 twips. The upper bound is itself held at 2000 or more,
// because std::clamp needs its bounds in order on a very narrow work area.
int frmMain::fittedConferenceListWidth() const
{
    // Every conference and division name whole, as they fit at 8 points.
    const QFontMetrics metrics(tvMain->font());
    int widest = 0;
    // A std::function held by reference, since the lambda has to call itself for the child items.
    std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *item, int depth) {
        const QList<QSize> sizes = item->icon(0).availableSizes();
        // No icon takes no room; an icon that lists no sizes counts as 16 pixels; both kinds of
        // icon get 8 more for spacing.
        const int icon = item->icon(0).isNull() ? 0 : (sizes.isEmpty() ? 16 : sizes.first().width()) + 8;
        // Top-level rows are indented once too, hence depth + 1. With an indentation of 20, a
        // 16-pixel icon and a name of 100 pixels, a row at depth 1 needs 40 + 24 + 100 = 164.
        widest = std::max(widest, (depth + 1) * tvMain->indentation() + icon + metrics.horizontalAdvance(item->text(0)));
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tvMain->topLevelItemCount(); ++i)
        walk(tvMain->topLevelItem(i), 0);
    const int pixels = widest + 2 * tvMain->frameWidth() + tvMain->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
    // A name of any length takes at most a third of the work area: the team list and the list's close
    // button stay in the window, and the name is cut short in the list.
    return std::clamp(platform::pixelsToTwipsX(pixels), 2000, std::max(2000, core::Get_Work_Area_Width() / 3));
}

// The limit Size_Main_Form snaps back to. It adds the borders at the end because it is compared
// with an outer width; with the toolbar hidden the date controls make no demand and 2000 twips is
// enough.
int frmMain::leastOuterWidthTwips() const
{
    if (core::g_ShowToolbar == 0)
        return 2000;
    // The date controls whole after the toolbar's overflow button, at the desktop's text size.
    const int timeWidth = laidOutWidth(picTimeController);
    const int pixels =
        picToolbarCont->x() + tbrToolbar->x() + tbrToolbar->minimumSizeHint().width() + 4 + timeWidth + 8;
    return std::max(2000, platform::pixelsToTwipsX(pixels) + core::g_Border2X);
}

// The order matters: the window's size is corrected first, the list's height and left edge come
// from it, the tree and list width from those, and the last column from the list width. A
// minimized window is left alone, as its size says nothing about the layout.
void frmMain::Size_Main_Form()
{
    if (isMinimized())
        return;
    // A window smaller than 2000 twips either way, or narrower than its date controls need, snaps back, with
    // a beep for each.
    int w = outerWidthTwips();
    int h = outerHeightTwips();
    if (const int least = leastOuterWidthTwips(); w < least) {
        QApplication::beep();
        w = least;
    }
    if (h < 2000) {
        QApplication::beep();
        h = 2000;
    }
    // Resizes only when a limit was broken. The rest goes on with w and h, the corrected sizes,
    // and does not read the window again.
    if (w != outerWidthTwips() || h != outerHeightTwips())
        platform::resizeWindowTwips(this, w - core::g_Border2X, h - core::g_Border2Y - core::g_CaptionHeight);

    const int c = core::g_CaptionHeight + core::g_MenuHeight;
    const int statusHeight = platform::pixelsToTwipsY(sbrStatus->height());
    const int toolbarHeight = platform::pixelsToTwipsY(picToolbarCont->height());
    const bool toolbar = core::g_ShowToolbar != 0;
    const bool status = core::g_ShowStatusBar != 0;
    // Takes off the bars that are shown and an allowance that differs by case. With h 9000,
    // borders 120, caption and menu 600, toolbar 600 and status bar 300, both bars shown leave
    // 9000 - 600 - 120 - 600 - 300 - 143 = 7237.
    int listHeight;
    if (!toolbar && !status)
        listHeight = h - core::g_Border2Y - c - 60;
    else if (!toolbar)
        listHeight = h - core::g_Border2Y - c - statusHeight - 53;
    else if (!status)
        listHeight = h - toolbarHeight - core::g_Border2Y - c - 150;
    else
        listHeight = h - toolbarHeight - core::g_Border2Y - c - statusHeight - 143;
    m_layout.listHeight = std::max(0, listHeight);

    // 2347 is the 2000 twips of the Quick Links panel plus 347 above the tree. Below that height
    // the tree is given up, also when Quick Links are off, so the subtraction cannot go negative.
    if (m_layout.listHeight < 2347)
        m_layout.treeHeight = 0;
    else
        m_layout.treeHeight = m_layout.listHeight - (core::g_ShowQuickLinks == 1 ? 2347 : 347);
    // Makes the frame, which starts at -90, end where the next part begins. For a list height of
    // 5000 with Quick Links the tree gets 2653 and the frame 3090, ending at 3000, which is also
    // quickLinksTop. Without them the tree gets 4653 and the frame ends at 5000.
    m_layout.frameHeight = m_layout.treeHeight + 437;
    m_layout.quickLinksTop = m_layout.listHeight - 2000;

    m_layout.listLeft = listLeftTwips();
    // Needs listLeft from the line before. The max keeps a window narrower than the conference
    // list from giving a negative width.
    m_layout.listWidth = std::max(0, w - 7 - m_layout.listLeft - core::g_Border2X - 4 * pixelX());
    applyLayout();
    Fit_Last_Column();
}

// Uses m_layout.listWidth, so it must run after that has been computed. A list that has no column
// 14 yet is left as it is.
void frmMain::Fit_Last_Column()
{
    platform::ColumnHeader last = lsvMain->columnHeaders().item(14);
    if (last.isNull())
        return;
    const int s = core::Has_Vertical_Scrollbar(lsvMain) ? core::g_VScrollWidth : 0;
    // What is left to the right of the column's left edge, less a scroll bar if one shows. For a
    // list of 12000, a scroll bar of 255, a left edge at 9575 and 15 twips to the pixel this is
    // 2095, and the column is set to 2090.
    const int w = m_layout.listWidth - s - last.left() - 5 * pixelX();
    // A list too narrow for the column keeps its caption whole and scrolls sideways to it.
    last.setWidth(std::max(w - 5, leastLastColumnWidth()));
}

int frmMain::leastLastColumnWidth() const
{
    return platform::pixelsToTwipsX(platform::leastFillWidth(lsvMain, 14));
}

// Sets the size and not the place; callers that want the window centred do so afterwards, when the
// size is final. The size is capped at 14910 by 10650 twips outside, or the work area if that is
// smaller.
void frmMain::Apply_Default_Size()
{
    if (isMinimized())
        return;
    // A maximized window must go back to normal first, or the size set below would not be the one
    // it shows.
    if (isMaximized())
        showNormal();
    const int w = std::min(core::Get_Work_Area_Width(), 14910);
    const int h = std::min(core::Get_Work_Area_Height(), 10650);
    platform::resizeWindowTwips(this, w - core::g_Border2X, h - core::g_Border2Y - core::g_CaptionHeight);
}

// The conference tree must be filled before this runs, because two of the three width cases below
// measure its names.
void frmMain::Restore_Column_Layout()
{
    platform::ColumnHeaders headers = lsvMain->columnHeaders();
    // The smaller of the two counts, so that settings saved with more columns than the list has do
    // not reach past its end. Columns beyond the saved number keep their widths.
    const int number = std::min(settingNumber(Read_Setting(kColumns, QStringLiteral("Number"))), headers.count());
    for (int i = 1; i <= number; ++i) {
        const int width = settingNumber(Read_Setting(kColumns, QStringLiteral("Col%1Width").arg(i)));
        headers.item(i).setWidth(width < 0 ? 1 : width);
    }
    // Positions after all widths, and from the first place on, so that each move lands where it was saved.
    QList<std::pair<int, int>> positions;
    for (int i = 1; i <= number; ++i)
        positions.append({settingNumber(Read_Setting(kColumns, QStringLiteral("Col%1Position").arg(i))), i});
    // Sorted by position, with the column number settling ties. If columns 1, 2 and 3 were saved
    // at 3, 1 and 2, the moves are column 2 to 1, column 3 to 2, column 1 to 3. Taken in column
    // order, a later move could push an earlier one off its place.
    std::sort(positions.begin(), positions.end());
    for (const auto &[position, i] : positions)
        if (position >= 1 && position <= headers.count())
            headers.item(i).setPosition(position);

    const int frameWidth = settingNumber(Read_Setting(kColumns, QStringLiteral("ConferenceListWidth")));
    // Exactly 2095 counts as never changed by the user and may grow. Another value from 0 up is
    // taken as saved, and a negative one is replaced by the measured width.
    if (frameWidth == kDefaultConferenceListWidth) {
        // The first-run width was measured for an 8-point font; ours is larger, so it grows to fit the names.
        m_layout.frameWidth = std::max(frameWidth, fittedConferenceListWidth());
        m_layout.xCloseLeft = m_layout.frameWidth - 370;
    } else if (frameWidth >= 0) {
        m_layout.frameWidth = frameWidth;
        m_layout.xCloseLeft = frameWidth - 370;
    } else {
        m_layout.frameWidth = fittedConferenceListWidth();
        m_layout.xCloseLeft = m_layout.frameWidth - 370;
    }
    // The list's width is not set here; Size_Main_Form works it out later in the load, once the
    // window has its size.
    m_layout.listLeft = listLeftTwips();
    applyLayout();
}

// Keys go by column number, not by place on the screen, so a moved column keeps its own width.
// Restore_Column_Layout reads the same keys, and the two must change together.
void frmMain::Column_Widths_Save()
{
    platform::ColumnHeaders headers = lsvMain->columnHeaders();
    Write_Setting(kColumns, QStringLiteral("Number"), headers.count());
    for (int i = 1; i <= headers.count(); ++i) {
        Write_Setting(kColumns, QStringLiteral("Col%1Width").arg(i), headers.item(i).width());
        Write_Setting(kColumns, QStringLiteral("Col%1Position").arg(i), headers.item(i).position());
    }
    Write_Setting(kColumns, QStringLiteral("ConferenceListWidth"), m_layout.frameWidth);
}

void frmMain::Column_Widths_Reset()
{
    Apply_Default_Size();
    core::Center_In_Work_Area(this);
    // The frame's width is set before Size_Main_Form, which derives the list's width from it; the
    // last column below depends on that in turn.
    m_layout.frameWidth = std::max(kDefaultConferenceListWidth, fittedConferenceListWidth());
    m_layout.xCloseLeft = m_layout.frameWidth - 370;
    m_layout.xCloseVisible = true;
    Size_Main_Form();

    lsvMain->setVisible(false);
    platform::ColumnHeaders headers = lsvMain->columnHeaders();
    int sum = 0;
    for (int i = 1; i <= 13; ++i) {
        headers.item(i).setWidth(kDesignWidths[i - 1]);
        sum += kDesignWidths[i - 1];
    }
    // The 13 design widths sum to 9575, so a list of 12000 twips leaves 12000 - 9575 - 70 = 2355
    // for the last column, unless its least width is greater.
    headers.item(14).setWidth(std::max(m_layout.listWidth - sum - 70, leastLastColumnWidth()));
    for (int i = 1; i <= headers.count(); ++i)
        headers.item(i).setPosition(i);
    lsvMain->setVisible(true);
    Column_Widths_Save();
}

void frmMain::Apply_Toolbar_View()
{
    mnuViewSub[0]->setChecked(core::g_ShowToolbar != 0);
    picToolbar->setVisible(core::g_ShowToolbar != 0);
    Write_Setting(kOptions, QStringLiteral("Toolbar"), core::g_ShowToolbar);
    // While the window is still loading, Form_Load runs Size_Main_Form itself after the settings
    // are in, so a pass here would work on half-read values.
    if (core::g_MainLoaded == 1)
        Size_Main_Form();
}

void frmMain::Apply_Status_Bar_View()
{
    mnuViewSub[1]->setChecked(core::g_ShowStatusBar != 0);
    sbrStatus->setVisible(core::g_ShowStatusBar != 0);
    Write_Setting(kOptions, QStringLiteral("StatusBar"), core::g_ShowStatusBar);
    if (core::g_MainLoaded == 1)
        Size_Main_Form();
}

// A toggle of -1 flips the flag first; another value applies the flag as it stands.
void frmMain::Apply_Conference_List_View(int toggle)
{
    if (toggle == -1)
        core::g_ShowConferenceList = core::g_ShowConferenceList == 0 ? 1 : 0;
    mnuViewSub[2]->setChecked(core::g_ShowConferenceList != 0);
    if (core::g_ShowConferenceList == 0) {
        fraTreeView->hide();
        picQuickLinks->hide();
        // The Quick Links panel sits below the tree and goes with it, so its menu item is disabled
        // while the list is closed. Its own flag is kept and decides whether the panel returns.
        mnuViewSub[3]->setEnabled(false);
    } else {
        fraTreeView->show();
        picQuickLinks->setVisible(core::g_ShowQuickLinks == 1);
        mnuViewSub[3]->setEnabled(true);
    }
    m_layout.listLeft = listLeftTwips();
    applyLayout();
    Write_Setting(kOptions, QStringLiteral("TreeView"), core::g_ShowConferenceList);
    if (core::g_MainLoaded == 1)
        Size_Main_Form();
}

void frmMain::Confirm_Close_Conference_List()
{
    const auto answer = MessageBox::show(
        QLatin1String("CAUTION:  When the Conference List is closed, the only way you can change the current "
                      "conference is by selecting View / Conference from the main menu.") +
            core::g_CrLf2 + QLatin1String("Are you sure you want to close the Conference List?"),
        MessageBox::Question, MessageBox::YesNo);
    if (answer != MessageBox::Yes)
        return;
    Apply_Conference_List_View(-1);
    MessageBox::show(QStringLiteral("Please note that you can open the Conference List again at any time by "
                                    "selecting View / Conference List from the main menu."),
                     MessageBox::Information);
}

// Takes -1 for on and other values for off. eventFilter calls this on each mouse move it sees, so
// the remembered state saves setting the same cursor again and keeps unsetCursor from running when
// the splitter cursor was not on.
void frmMain::Set_Splitter_Cursor(int on)
{
    const bool splitter = on == -1;
    if (splitter == m_splitterCursor)
        return;
    m_splitterCursor = splitter;
    if (splitter)
        setCursor(Qt::SplitHCursor);
    else
        unsetCursor();
}

// The one place that keeps the toolbar's clock button, the menu item and the window itself in
// step. The window is created when first wanted.
void frmMain::setCountdownShown(bool shown)
{
    platform::ToolButton clock = tbrToolbar->buttons().item(QStringLiteral("clock"));
    if (!clock.isNull())
        clock.setPressed(shown);
    mnuViewSub[4]->setChecked(shown);
    if (shown) {
        if (!m_countdown) {
            m_countdown = core::createWindow(QStringLiteral("frmCountdown"));
            if (m_countdown) {
                // Closing destroys the window, and the destroyed handler clears m_countdown.
                // Without that, the next call would use a dangling pointer instead of creating a
                // new window.
                m_countdown->setAttribute(Qt::WA_DeleteOnClose);
                // The countdown closed by its own button or close box releases the button and the item.
                connect(m_countdown, &QObject::destroyed, this, [this] {
                    m_countdown = nullptr;
                    platform::ToolButton clock = tbrToolbar->buttons().item(QStringLiteral("clock"));
                    if (!clock.isNull())
                        clock.setPressed(false);
                    mnuViewSub[4]->setChecked(false);
                });
            }
        }
        if (m_countdown)
            m_countdown->show();
    } else if (m_countdown) {
        m_countdown->close();
    }
}

void frmMain::mnuViewSub_Click(int index)
{
    switch (index) {
    case 0:
        core::g_ShowToolbar = core::g_ShowToolbar == 0 ? 1 : 0;
        Apply_Toolbar_View();
        break;
    case 1:
        core::g_ShowStatusBar = core::g_ShowStatusBar == 0 ? 1 : 0;
        Apply_Status_Bar_View();
        break;
    case 2:
        // The item's own check mark follows the flag, not the click.
        mnuViewSub[2]->setChecked(core::g_ShowConferenceList != 0);
        // Closing the list asks first, opening it does not. On a No the check mark set back above
        // is already right.
        if (core::g_ShowConferenceList == 1)
            Confirm_Close_Conference_List();
        else
            Apply_Conference_List_View(-1);
        break;
    case 3:
        core::g_ShowQuickLinks = core::g_ShowQuickLinks != 1 ? 1 : 0;
        mnuViewSub[3]->setChecked(core::g_ShowQuickLinks == 1);
        picQuickLinks->setVisible(core::g_ShowQuickLinks == 1);
        Write_Setting(kOptions, QStringLiteral("QuickLinks"), core::g_ShowQuickLinks);
        // The tree's height depends on this flag, 2347 or 347 twips less than the list, so the
        // whole layout is worked out again.
        Size_Main_Form();
        break;
    case 4:
        if (core::g_CountdownAtStartup != 0) {
            core::g_CountdownAtStartup = 0;
            setCountdownShown(false);
        } else {
            core::g_CountdownAtStartup = 1;
            setCountdownShown(true);
        }
        break;
    default:
        break;
    }
}

// Keeps the splitter at least two border pairs from the left and three and a half from the right.
// The inner max keeps the bounds in order for std::clamp in a very narrow window.
void frmMain::dragSplitterTo(int xTwips)
{
    const int w = outerWidthTwips();
    const int x = std::clamp(xTwips, 2 * core::g_Border2X,
                             std::max(2 * core::g_Border2X, static_cast<int>(w - 3.5 * core::g_Border2X)));
    // Puts the middle of the gap under the pointer. With a border of 60 and 15 twips to the pixel,
    // x 3000 gives 3000 - 37 + 15 = 2978 for the frame and 2978 + 75 = 3053 for the list's left
    // edge.
    const int l = std::max(0, x - (core::g_BorderX + pixelX()) / 2 + pixelX());
    m_layout.frameWidth = l;
    // A frame under 1415 twips hides the close button, whose last position is then left as it was.
    m_layout.xCloseVisible = l >= 1415;
    if (m_layout.xCloseVisible)
        m_layout.xCloseLeft = l - 360;
    m_layout.listLeft = m_layout.frameWidth + core::g_BorderX + pixelX();
    m_layout.listWidth = std::max(0, w - m_layout.listLeft - core::g_Border2X - 4 * pixelX());
    applyLayout();
}

// The Quick Links and the date box come first and can consume an event. The steps after them only
// watch, and pass the event on to QMainWindow.
bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (quickLinksEvent(watched, event) || dateBoxEvent(watched, event))
            return true;
        if (watched == picToolbar && event->type() == QEvent::Resize)
            for (QFrame *line :
                 picToolbar->findChildren<QFrame *>(QStringLiteral("linToolbar"), Qt::FindDirectChildrenOnly))
                line->resize(picToolbar->width(), line->height());
        if (event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (watched == picMainBack) {
                core::Set_Hand_Cursor(this, 0);
                const int y = platform::pixelsToTwipsY(mouse->position().toPoint().y());
                // The strip at the very top and the one at the bottom border are not part of the
                // splitter, so they show the normal cursor and start no drag.
                if (y <= 0 || y >= m_layout.listHeight - core::g_BorderY) {
                    Set_Splitter_Cursor(0);
                } else {
                    Set_Splitter_Cursor(-1);
                    // Qt keeps sending moves to the widget where the button went down, so a drag
                    // goes on over the tree and the list. The held button is read from buttons(),
                    // because button() is empty for a move.
                    if (mouse->buttons() & Qt::LeftButton)
                        dragSplitterTo(platform::pixelsToTwipsX(mouse->position().toPoint().x()));
                }
            } else {
                Set_Splitter_Cursor(0);
                if (watched == fraTreeView || watched == tvMain || watched == lsvMain)
                    core::Set_Hand_Cursor(this, 0);
            }
        }
        return QMainWindow::eventFilter(watched, event);
    });
}

} // namespace vtx::mainwindow
