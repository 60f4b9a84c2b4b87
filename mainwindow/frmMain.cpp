/*
 * Builds the main window's frame and gives the rest of the program access to its toolbar, status
 * panels, progress bar and team list. Order counts in the constructor: buildFrame creates the
 * widgets first, the later steps work on that frame, and setMainWindow announces the window only
 * at the end; the destructor withdraws it. Positions are given in twips and converted to pixels on
 * the way to Qt, and resizing hands the layout to Size_Main_Form. Menu and toolbar hints borrow
 * the first status panel and give its text back.
 */
#include "mainwindow/frmMain.h"
#include "mainwindow/TeamColumns.h"
#include "tray/frmSysTray.h"

#include "core/Controls.h"
#include "core/Startup.h"
#include "core/globals.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vtx::mainwindow {

using platform::twipsToPixelsX;
using platform::twipsToPixelsY;

namespace {

// The parent owns the widget, so callers need not delete it.
QWidget *makeBox(QWidget *parent, const char *name)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A twip is 1/1440 inch, so at 96 dots per inch 15 of them make a pixel: a box of 330 by 260 twips
// becomes 22 by 17 pixels.
void placeTwips(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(core::g_ProgramTitle);
    buildFrame();
    resize(twipsToPixelsX(14985), twipsToPixelsY(9705));
    // Only the screen that is primary at this moment is watched; without one, the connections are
    // skipped.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        connect(screen, &QScreen::geometryChanged, this, &frmMain::displayChanged);
        connect(screen, &QScreen::availableGeometryChanged, this, &frmMain::workAreaChanged);
    }
    Init_Conference_Tree_And_Team_List();
    buildMenus();
    Build_Main_Toolbar();
    buildDateControls();
    buildQuickLinks();
    core::setMainWindow(this);
}

frmMain::~frmMain()
{
    // The team list goes with the window's children, after this part of it: its row changes go unheard.
    if (lsvMain)
        disconnect(lsvMain, nullptr, this, nullptr);
    core::setMainWindow(nullptr);
}

void frmMain::buildFrame()
{
    // The View menu's toggles; the menu bar is put together in buildMenus.
    mnuView = new QMenu(QStringLiteral("&View"), this);
    mnuView->setObjectName(QStringLiteral("mnuView"));
    // A caption's place here is also its index in mnuViewSub and the number given to
    // mnuViewSub_Click, so reordering the list means changing that handler too. Conference List,
    // for example, is 2.
    const char *captions[] = {"&Toolbar", "&Status Bar", "Conference &List", "&Quick Links", "&Kickoff Countdown"};
    for (int i = 0; i < 5; ++i) {
        QAction *item = mnuView->addAction(QLatin1String(captions[i]));
        item->setObjectName(QStringLiteral("mnuViewSub%1").arg(i));
        item->setCheckable(true);
        // The handler sets the check mark itself, as the flags say.
        platform::connectHandler(item, &QAction::triggered, this, [this, i] { mnuViewSub_Click(i); });
        mnuViewSub[i] = item;
    }

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    picToolbar = makeBox(central, "picToolbar");
    picToolbar->setFixedHeight(twipsToPixelsY(450));
    picToolbarCont = makeBox(picToolbar, "picToolbarCont");
    placeTwips(picToolbarCont, 5, 35, 14975, 360);
    tbrToolbar = new platform::ToolBar(picToolbarCont);
    tbrToolbar->setObjectName(QStringLiteral("tbrToolbar"));
    // Tight buttons, so that the whole row fits beside the date controls in a 16-pixel row.
    tbrToolbar->setShownIconSize(QSize(16, 16));
    tbrToolbar->setStyleSheet(
        QStringLiteral("QToolButton { padding: 0px; margin: 0px; } QToolBar::separator { width: 5px; }"));
    tbrToolbar->layout()->setSpacing(0);
    placeTwips(tbrToolbar, -7, 15, 12305, 330);
    picTimeController = makeBox(picToolbarCont, "picTimeController");
    // The toolbar ends at -7 + 12305 = 12298 twips, so the date controls, starting at 12310, sit
    // just past it without overlap.
    placeTwips(picTimeController, 12310, 20, 2540, 330);
    // Two etched edges, each a sunken line with a raised one right below it. At 15 twips a pixel
    // they fall on rows 0 and 1 at the top and 26 and 27 at the bottom.
    for (int y : {0, 20, 390, 405}) {
        auto *line = new QFrame(picToolbar);
        line->setObjectName(QStringLiteral("linToolbar"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(y == 0 || y == 390 ? QFrame::Sunken : QFrame::Raised);
        // As wide as the toolbar's box, which it follows when resized.
        line->setGeometry(0, twipsToPixelsY(y), picToolbar->width(), 1);
    }
    column->addWidget(picToolbar);

    picMainBack = makeBox(central, "picMainBack");
    picMainBack->setMouseTracking(true);
    picMainBack->installEventFilter(this);
    // The stretch of 1 gives this area the height that the fixed toolbar band leaves over.
    column->addWidget(picMainBack, 1);

    fraTreeView = new QFrame(picMainBack);
    fraTreeView->setObjectName(QStringLiteral("fraTreeView"));
    placeTwips(fraTreeView, 0, -90, 2000, 5020);
    lblTreeView = new QLabel(QStringLiteral("Conferences"), fraTreeView);
    lblTreeView->setObjectName(QStringLiteral("lblTreeView"));
    lblTreeView->move(twipsToPixelsX(120), twipsToPixelsY(180));
    tvMain = new QTreeWidget(fraTreeView);
    tvMain->setObjectName(QStringLiteral("tvMain"));
    tvMain->setHeaderHidden(true);
    // 440 + 4580 = 5020, the height of the frame, so the tree reaches its bottom edge. A change to
    // one of these numbers needs the others changed as well.
    placeTwips(tvMain, 0, 440, 2000, 4580);
    picXCloseCont = makeBox(fraTreeView, "picXCloseCont");
    placeTwips(picXCloseCont, 1600, 145, 330, 260);
    tbrXClose = new platform::ToolBar(picXCloseCont);
    tbrXClose->setObjectName(QStringLiteral("tbrXClose"));
    // The close glyph's button whole within its 22 by 17 pixel box.
    tbrXClose->setContentsMargins(0, 0, 0, 0);
    tbrXClose->setStyleSheet(
        QStringLiteral("QToolBar { spacing: 0px; padding: 0px; } QToolButton { padding: 0px; margin: 0px; }"));
    tbrXClose->buttons()
        .add(QStringLiteral("close"), {}, platform::ButtonStyle::Default, 1)
        .setToolTipText(QStringLiteral("Close Conference List"));
    connect(tbrXClose, &platform::ToolBar::buttonClick, this, [this] { Confirm_Close_Conference_List(); });

    picQuickLinks = makeBox(picMainBack, "picQuickLinks");
    placeTwips(picQuickLinks, 0, 0, 2000, 2000);
    picXClose = new QLabel(picQuickLinks);
    picXClose->setObjectName(QStringLiteral("picXClose"));
    placeTwips(picXClose, 1600, 60, 195, 195);

    lsvMain = new platform::ListView(picMainBack);
    lsvMain->setObjectName(QStringLiteral("lsvMain"));
    // The tree's frame is 2000 twips wide, so 45 twips, three pixels at 96 dots per inch, of
    // picMainBack stay bare between tree and list.
    lsvMain->move(twipsToPixelsX(2045), 0);
    lsvMain->header()->setStretchLastSection(false);
    // The selected row is the current team the window's commands act on: one is always chosen.
    lsvMain->setRowAlwaysChosen(true);
    buildTeamListColumns();

    // Pointer resets over the parts of the frame that are no splitter.
    for (QWidget *w : {picXCloseCont, picToolbarCont, static_cast<QWidget *>(tbrToolbar),
                       static_cast<QWidget *>(tbrXClose), picToolbar, picTimeController}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // With tracking on, the event filter sees pointer moves over these widgets even when no button
    // is held.
    for (QWidget *w :
         {static_cast<QWidget *>(fraTreeView), static_cast<QWidget *>(tvMain), static_cast<QWidget *>(lsvMain)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    setCentralWidget(central);

    sbrStatus = new QStatusBar(this);
    sbrStatus->setObjectName(QStringLiteral("sbrStatus"));
    sbrStatus->setFixedHeight(twipsToPixelsY(270));
    sbrStatus->setSizeGripEnabled(false);
    // A status message may name a team of any length: cut short in the panel, whole in its tool tip.
    m_panel1 = new platform::ElidedLabel(sbrStatus);
    m_panel1->setFullText(QStringLiteral("Ready"));
    m_panel1->setOwnToolTip(QStringLiteral("Quick Help / Status Message"));
    m_panel2 = new QLabel(sbrStatus);
    m_panel2->setToolTip(QStringLiteral("Date of Weekly Statistics Datafile in Use"));
    // The date keeps a margin from the window's right edge, as the quick help keeps one from the left.
    m_panel2->setContentsMargins(4, 0, 8, 0);
    // The stretch gives the message panel the spare width, while the permanent widget keeps the
    // date at the right end.
    sbrStatus->addWidget(m_panel1, 1);
    sbrStatus->addPermanentWidget(m_panel2);
    sbrStatus->installEventFilter(this);
    setStatusBar(sbrStatus);

    // A child of the window, not of the status bar, so it is placed in window coordinates and has
    // to be raised to show above the bar.
    prgProgress = new QProgressBar(this);
    prgProgress->setObjectName(QStringLiteral("prgProgress"));
    prgProgress->setToolTip(QStringLiteral("Screen Load Progress Indicator"));
    prgProgress->setTextVisible(false);
    prgProgress->setRange(0, 100);
    prgProgress->hide();
}

// The table's order gives the starting order. Users may then drag columns about, so a column's
// place on screen need not match its place in kTeamColumns.
void frmMain::buildTeamListColumns()
{
    platform::ColumnHeaders headers = lsvMain->columnHeaders();
    for (const TeamColumn &c : kTeamColumns)
        headers.add(QLatin1String(c.key), QLatin1String(c.caption), c.width, c.align).setTag(QLatin1String(c.tag));
    lsvMain->setAllowColumnReorder(true);
}

// Dropping the saved text matters when a hint is showing: otherwise the end of that hint would put
// the older message back over this one. Panel numbers other than 1 and 2 are ignored.
void frmMain::setStatusPanelText(int panel, const QString &text)
{
    if (panel == 1) {
        m_panel1BeforeTip.reset();
        m_panel1->setFullText(text);
    } else if (panel == 2) {
        m_panel2->setText(text);
    }
}

// Hints are handled here and not passed on, so QMainWindow does not show them as a temporary
// message. The first hint saves the panel's text and later ones leave that copy alone: from Ready,
// through hints A and B, an empty hint brings back Ready, not A.
bool frmMain::event(QEvent *event)
{
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    // The status bar's own message has no "..." where it is cut: the panel shows it.
    const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
    if (!tip.isEmpty()) {
        if (!m_panel1BeforeTip)
            m_panel1BeforeTip = m_panel1->fullText();
        m_panel1->setFullText(tip);
    } else if (m_panel1BeforeTip) {
        m_panel1->setFullText(*m_panel1BeforeTip);
        m_panel1BeforeTip.reset();
    }
    return true;
}

QString frmMain::statusPanelText(int panel) const
{
    return panel == 1 ? m_panel1->fullText() : panel == 2 ? m_panel2->text() : QString();
}

void frmMain::setStatusPanelVisible(int panel, bool visible)
{
    if (panel == 1)
        m_panel1->setVisible(visible);
    else if (panel == 2)
        m_panel2->setVisible(visible);
}

// The QRect carries left, top, width and height in twips, so it must not be handed to Qt as a
// pixel geometry.
std::optional<QRect> frmMain::placementTwips() const
{
    return QRect(platform::windowLeftTwips(this), platform::windowTopTwips(this), platform::windowWidthTwips(this),
                 platform::windowHeightTwips(this));
}

// An empty result means that no button has this key, which differs from false for a button that is
// not pressed.
std::optional<bool> frmMain::isToolbarButtonPressed(const QString &key) const
{
    const platform::ToolButton button = tbrToolbar->buttons().item(key);
    if (button.isNull())
        return std::nullopt;
    return button.pressed();
}

void frmMain::setToolbarButtonToolTip(const QString &key, const QString &text)
{
    platform::ToolButton button = tbrToolbar->buttons().item(key);
    if (!button.isNull())
        button.setToolTipText(text);
}

void frmMain::hideMainWindow()
{
    hide();
}

// The top is measured within the window, the same coordinates in which moveProgressBar places the
// bar, so a caller can work out a position from these numbers.
std::optional<core::MainWindowServices::StatusBarMetrics> frmMain::statusBarMetrics() const
{
    StatusBarMetrics m;
    m.statusBarTop = platform::pixelsToTwipsY(sbrStatus->geometry().top());
    m.panel1Width = platform::pixelsToTwipsX(m_panel1->width());
    m.progressWidth = platform::pixelsToTwipsX(prgProgress->width());
    return m;
}

// The caller decides only the position. The size is taken afresh from the status bar: half the
// message panel's width, and 4 pixels less than the bar's height.
void frmMain::moveProgressBar(int leftTwips, int topTwips)
{
    prgProgress->move(twipsToPixelsX(leftTwips), twipsToPixelsY(topTwips));
    prgProgress->resize(m_panel1->width() / 2, sbrStatus->height() - 4);
}

// Raised at each showing, because the status bar is a sibling and could otherwise cover it.
void frmMain::setProgressBarVisible(bool visible)
{
    prgProgress->setVisible(visible);
    if (visible)
        prgProgress->raise();
}

// The range is 0 to 100; QProgressBar ignores a value outside it and keeps the one it had.
void frmMain::setProgressBarValue(int value)
{
    prgProgress->setValue(value);
}

std::optional<QFont> frmMain::teamListFont() const
{
    return lsvMain->font();
}

// Refusing the event keeps Qt from closing the window itself, so what happens next rests with
// Exit_Program.
void frmMain::closeEvent(QCloseEvent *event)
{
    // Closing by any means ends the program.
    event->ignore();
    core::Exit_Program();
}

// A resize that arrives while the window is hidden and still loading does no layout.
void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Also once shown while it still loads: held to the work area as it is shown, it lays its parts out on
    // the size it got.
    if (m_LoadComplete == 1 || isVisible())
        Size_Main_Form();
}

// Covers a new palette for this window as well as one for the whole application. The base class
// goes first, so the window has dealt with the change before its colours are refreshed.
void frmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        systemColorsChanged();
}

} // namespace vtx::mainwindow
