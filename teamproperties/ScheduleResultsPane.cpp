/*
 * Shows a team's season schedule and, for the game chosen in it, the opponent's own schedule and
 * the past meetings of the two teams. Fill_Pane copies the team from the window and runs
 * Fill_Schedule, which picks a game, stores it through showGame and then fills the two side lists
 * from it. Later choices arrive at gameChosen and take the same path, so showGame must run before
 * either side fill. Row keys and tags hold fields parted by "|", which the side lists, the
 * calendar exports and the history window read back. The game buttons, popup and web links work
 * through the shared g_Matchup and g_WebLinks globals instead.
 */
#include "teamproperties/ScheduleResultsPane.h"

#include "core/Controls.h"
#include "core/DocumentViewer.h"
#include "core/Format.h"
#include "core/GameCells.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/NextGame.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "output/Capture.h"
#include "output/Export.h"
#include "output/GameLinks.h"
#include "output/PrintJob.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include "teamproperties/PaneReads.h"
#include "teamproperties/frmTeamProperties.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace vtx::teamproperties {

using platform::ListItem;
using platform::MousePointer;
using platform::setMousePointer;
using platform::db::DbError;
using platform::db::Recordset;
using platform::db::RecordsetType;
namespace c = core;

namespace {

// The room the window leaves a pane: its width as the window opens, which the window keeps whichever tab
// is shown (within the work area, frame included), less the margins of each layout round the pane.
int roomForPane(const QWidget *pane)
{
    // Without a usable work area there is nothing to measure against, so the room is given as Qt's
    // largest widget size and keepShowing finds no excess to take back.
    const auto area = platform::workArea();
    if (!area || area->width() <= 0)
        return QWIDGETSIZE_MAX;
    const QWidget *window = pane->window();
    const QMargins frame = platform::windowFrameMargins(window);
    // Adds up the left and right layout margins of each ancestor up to and including the window.
    // With a window 1200 wide, a work area of 1280, frame sides of 8 each and margins totalling
    // 22, the result is min(1200, 1264) - 22 = 1178 pixels.
    int edges = 0;
    for (const QWidget *w = pane->parentWidget(); w; w = w->parentWidget()) {
        if (const QLayout *layout = w->layout())
            edges += layout->contentsMargins().left() + layout->contentsMargins().right();
        if (w == window)
            break;
    }
    return std::min(window->width(), area->width() - frame.left() - frame.right()) - edges;
}

// The opponent's schedule and the series lists widen, never narrow, to show their stretched column whole
// (a long name in bold, "1st Meeting"): the side they share only grows as games are chosen. The pane stays
// within the window's width, so that the window keeps one width whichever tab it opens on: past that the
// widest list gives up room first and cuts its names short.
void keepShowing(QWidget *pane, platform::ListView *list, int column)
{
    // The minimum width is raised here and never lowered, so a short name after a long one leaves
    // the list as it was. The loop below is the step that may lower it, and then for whichever
    // list is widest, not necessarily this one.
    list->setMinimumWidth(std::max(list->minimumWidth(), frames::widthShowingColumn(list, column)));
    const int room = roomForPane(pane);
    // Gathers the lists found under the pane, since they share its width: room taken by one may
    // have to be given up by another. The number of lists also bounds the loop, so three lists get
    // at most six rounds.
    const QList<platform::ListView *> lists = pane->findChildren<platform::ListView *>();
    // Lists side by side: narrowing one may leave its neighbour as wide, so each round measures again.
    for (qsizetype round = 0; round < 2 * lists.size(); ++round) {
        // The nested layouts measured afresh.
        pane->layout()->invalidate();
        // The layout has to be activated after it is invalidated, because the minimum size read
        // next must reflect the minimum widths set in the previous round.
        pane->layout()->activate();
        const int excess = pane->layout()->minimumSize().width() - room;
        if (excess <= 0)
            return;
        // Picks by minimum width, not by the width on screen, since the minimum widths are what
        // push the pane past its room.
        platform::ListView *widest =
            *std::max_element(lists.begin(), lists.end(),
                              [](const QWidget *a, const QWidget *b) { return a->minimumWidth() < b->minimumWidth(); });
        // The list's own size hint is the floor. Once the widest list is down to it the loop gives
        // up, even if the pane is still too wide, as narrowing it further would gain nothing.
        const int least = widest->minimumSizeHint().width();
        if (widest->minimumWidth() <= least)
            return;
        // Takes the whole excess from the widest list, but not below its floor. With a minimum of
        // 500, an excess of 40 and a floor of 200 it becomes 460; with an excess of 400 it stops
        // at 200 and the next round looks for the rest elsewhere.
        widest->setMinimumWidth(std::max(least, widest->minimumWidth() - excess));
    }
}

using namespace frames::align;

// The order here is a contract with Fill_Schedule, which adds its sub-items one after another in
// this order. Columns are counted from 1 when addressed through columnHeaders(), so 7 is the date
// and 12 the column headed with the team's abbreviation. A column moved or added here needs the
// same change in the fill and in those numbers.
const frames::Columns kSchedule = {
    {"Opponent", 1821, L, "ASC", "Opponent", "2700_Opponent_Widen"},
    {"W", 400, R, "DESC", "OW"},
    {"L", 400, R, "ASC", "OL"},
    {"%", 680, R, "DESC", "O%"},
    {"Rating", 645, R, "DESC", "Rating", "760Widen"},
    {"D/N", 520, L, "ASC", "Night Game", "1100Widen"},
    {"Date", 1160, L, "ASC", "Date & Time (UTC)"}, // room for the opponent column's icon and name
    {"Time", 900, R, "ASC", "Time (ET)"},
    {"TV", 520, L, "ASC", "TV Full Name", "2000Widen"},
    {"SR*", 520, L, "ASC", "RadioCombined", "1500Widen"},
    {"Result", 820, C, "DESC", "Result"},
    {"", 675, R, "DESC", "We"}, // the team's abbreviation, set at every fill
    {"OPP", 675, R, "ASC", "They"},
};

// The first column has no heading and no width, so the date is sub-item 1 and the opponent
// sub-item 2. As header numbers start at 1, the same opponent column is number 3 in the width
// calls.
const frames::Columns kOpponentSchedule = {
    {"", 0, L, "ASC", "Date & Time (UTC)"},
    {"Date", 610, R, "ASC", "Date & Time (UTC)"},
    {"Opponent", 1785, L, "ASC", "Opponent"},
};

// The last column, without a heading, holds the box-score icon, and its tag holds the box score
// itself. Fill_Historic_Matchups sets its width to 0 when there are no meetings and back to 240
// when there are.
const frames::Columns kHistoric = {
    // 835 twips for the year and room for the team icon beside it.
    {"Year", 1075, L, "DESC", "Year"},
    {"R", 370, C, "DESC", "Result"},
    {"Score", 700, R, "DESC", "Result"},
    {"", 240, L, "DESC", "Year"},
};

// Gives "?" for a Null field, so that an unknown win or loss count is not mistaken for a zero.
QString fieldOrQuestion(const Recordset &rs, const char *field)
{
    return rs.isNull(QLatin1String(field)) ? QStringLiteral("?") : fieldText(rs, field);
}

// Creates the named window, lets the caller prepare it, shows it modally and deletes it. The fill
// runs after creation and before showing, so it can set a title or load a document into the
// finished window.
void showWindowModally(const QString &name, const std::function<void(QWidget *)> &fill = {})
{
    // A guarded pointer, because the window may be destroyed while its modal loop runs. The
    // pointer is then null and the delete at the end does nothing. A window that is no dialog is
    // deleted at once without being shown.
    QPointer<QWidget> window = c::createWindow(name);
    auto *dialog = qobject_cast<QDialog *>(window.data());
    if (!dialog) {
        delete window.data();
        return;
    }
    if (fill)
        fill(window);
    platform::showModal(dialog);
    delete window.data();
}

const char *const kHintBoxScore =
    "Double-click for Box Score (completed games) or Head-to-Head Matchup (non-completed games), or right-click for "
    "more options like Opponent WebLinks.   * SR = Satellite Radio services (subscription-based).";
const char *const kHintMatchup =
    "Double-click for Head-to-Head Matchup, or right-click for more options like Box Score (completed games) and "
    "Opponent WebLinks.   * SR = Satellite Radio services (subscription-based).";

} // namespace

// Builds the lists, toolbar, headings and check boxes, lays them out and connects them. No data is
// read here: the team is not known to the pane until Fill_Pane copies it from the window.
ScheduleResultsPane::ScheduleResultsPane(frmTeamProperties *window, QWidget *host)
    : ListPane(window, host, QStringLiteral("picPane0")), m_Window(window)
{
    // The list gets Fill_Schedule as its refill, so a click on a heading runs the query again in
    // the new order instead of moving the rows about.
    lsvMain = addList(QStringLiteral("lsvMain"), kSchedule, 6, sortRefill(&ScheduleResultsPane::Fill_Schedule),
                      frames::TeamIcons::None, QStringLiteral("Landscape"));
    // Rows equal in the sorted column, such as two opponents with the same number of wins, fall
    // back to the order of their kick-offs.
    setTieBreaks(lsvMain, {{QStringLiteral("Date & Time (UTC)"), frames::TieBreak::Direction::Asc}});
    tbrScheduleToolbar = addStandardToolbar();
    tbrScheduleToolbar->setObjectName(QStringLiteral("tbrScheduleToolbar"));
    addToolbarSeparator(tbrScheduleToolbar);
    addToolbarButton(tbrScheduleToolbar, QStringLiteral("grid"), 90, QStringLiteral("Conference Composite Schedule"));
    addToolbarSeparator(tbrScheduleToolbar);
    addWallpaperButton(tbrScheduleToolbar);
    addToolbarSeparator(tbrScheduleToolbar);
    addGameButtons(tbrScheduleToolbar, QStringLiteral("head-to-head"), 34, false);
    addToolbarSeparator(tbrScheduleToolbar);
    addToolbarButton(tbrScheduleToolbar, QStringLiteral("vcalendar"), 55,
                     QStringLiteral("Export and Open Single Game as vCalendar"));
    addToolbarButton(tbrScheduleToolbar, QStringLiteral("vcalendars"), 56,
                     QStringLiteral("Export Entire Schedule as vCalendar"));
    addToolbarSeparator(tbrScheduleToolbar);
    tbrScheduleToolbar->buttons()
        .add(QStringLiteral("www"), QString(), platform::ButtonStyle::DropDown, 11)
        .setToolTipText(QStringLiteral("Team WebLink"));

    // The opponent's and the series' headings name schools of any length: cut short beside the lists, whole
    // in their tool tips.
    lblOpponentScheduleLbl = new platform::PlainLabel(this);
    lblOpponentScheduleLbl->setObjectName(QStringLiteral("lblOpponentScheduleLbl"));
    lblOpponentScheduleLbl->setFont(QFont(QStringLiteral("Arial")));
    lblOpponentScheduleLbl->setAutoFillBackground(true);
    picOpponentIcon = new QLabel(this);
    picOpponentIcon->setObjectName(QStringLiteral("picOpponentIcon"));
    picOpponentIcon->setFixedSize(36, 36);
    lsvOpponentSchedule = addList(QStringLiteral("lsvOpponentSchedule"), kOpponentSchedule, 1,
                                  sortRefill(&ScheduleResultsPane::Fill_Opponent_Schedule), frames::TeamIcons::None,
                                  QStringLiteral("Flat"));
    setTieBreaks(lsvOpponentSchedule, {{QStringLiteral("Date & Time (UTC)"), frames::TieBreak::Direction::Asc}});

    lblHistoricMatchupsLbl = new platform::PlainLabel(this);
    lblHistoricMatchupsLbl->setObjectName(QStringLiteral("lblHistoricMatchupsLbl"));
    lblHistoricMatchupsLbl->setFont(QFont(QStringLiteral("Arial")));
    lblHistoricMatchupsLbl->setToolTip(QStringLiteral("Double-Click to View More Details of Historic Matchups"));
    lsvHistoricMatchups = addList(QStringLiteral("lsvHistoricMatchups"), kHistoric, 0,
                                  sortRefill(&ScheduleResultsPane::Fill_Historic_Matchups), frames::TeamIcons::None,
                                  QStringLiteral("Flat"));
    // Meetings equal in the sorted column are listed newest first, to match the descending order
    // of the year column.
    setTieBreaks(lsvHistoricMatchups, {{QStringLiteral("Date"), frames::TieBreak::Direction::Desc}});
    cmdVoters = new QPushButton(QStringLiteral("&Details..."), this);
    cmdVoters->setObjectName(QStringLiteral("cmdVoters"));
    cmdVoters->setToolTip(QStringLiteral("View More Details of Historic Matchups"));

    chkDoubleClickAction = new QCheckBox(
        QStringLiteral("Double-clicking a completed game shows &Box Score instead of Head-to-Head Matchup"), this);
    chkDoubleClickAction->setObjectName(QStringLiteral("chkDoubleClickAction"));
    chkDoubleClickAction->setToolTip(QStringLiteral(
        "NOTE: Even with This Setting Enabled, a Head-to-Head Matchup for a Completed Game Can Still Be Viewed by "
        "Right-Clicking the Game or by Using the Appropriate Toolbar Button to the Right"));
    chkESPNGamePlanChannels = c::newGamePlanCheckBox(this);
    lblScheduleFootnote = c::newFootnoteLabel(QStringLiteral("lblScheduleFootnote"), this);

    auto *grid = new QGridLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(tbrScheduleToolbar);
    left->addWidget(lsvMain, 1);
    auto *checks = new QHBoxLayout;
    checks->addWidget(chkDoubleClickAction);
    checks->addWidget(chkESPNGamePlanChannels);
    checks->addStretch(1);
    left->addLayout(checks);
    left->addWidget(lblScheduleFootnote);
    auto *right = new QVBoxLayout;
    auto *heading = new QHBoxLayout;
    heading->addWidget(picOpponentIcon);
    heading->addWidget(lblOpponentScheduleLbl, 1);
    // The headings take the width of the lists under them, whatever the chosen game's opponent: the window
    // keeps its size from game to game.
    for (QLabel *label : {lblOpponentScheduleLbl, lblHistoricMatchupsLbl})
        label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    right->addLayout(heading);
    right->addWidget(lsvOpponentSchedule, 3);
    right->addWidget(lblHistoricMatchupsLbl);
    right->addWidget(lsvHistoricMatchups, 2);
    right->addWidget(cmdVoters, 0, Qt::AlignRight);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);

    // The chosen game is the selected one: the frame's game buttons, the opponent's web link, and (when the
    // user chooses another game) the opponent's schedule and the series.
    setGameList(lsvMain, frames::OpensHeadToHead::No);
    // gameChosen is called for choices made by the fill as well as by the user. Fill_Schedule sets
    // m_Filling so that its own choice does not fill the side lists a second time.
    followChosenRow(lsvMain, [this](const ListItem &item) { gameChosen(item); });
    // The popup opens for a right click on a row; on the empty part of the list hitTest gives a
    // null item and nothing happens. The position is relative to the viewport and has to be mapped
    // to the screen.
    connect(lsvMain, &platform::ListView::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &pos) {
                if (button == Qt::RightButton && !lsvMain->hitTest(pos).isNull())
                    showGamePopup(lsvMain->viewport()->mapToGlobal(pos));
            });
    connect(lsvMain, &platform::ListView::dblClick, this, [this] { lsvMain_DblClick(); });
    connect(lsvMain, &platform::ListView::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            lsvMain_Enter();
    });
    // A click on a game replaces the footnote with the hint that suits the check box at that
    // moment. The general footnote about times and night games comes back with the next
    // Fill_Schedule.
    connect(lsvMain, &platform::ListView::itemClick, this, [this](platform::ListItem) {
        lblScheduleFootnote->setText(
            QString::fromLatin1(chkDoubleClickAction->isChecked() ? kHintBoxScore : kHintMatchup));
    });
    connect(lsvHistoricMatchups, &platform::ListView::dblClick, this, [this] { lsvHistoricMatchups_DblClick(); });
    platform::connectHandler(cmdVoters, &QPushButton::clicked, this, [this] { showHistoricMatchups(); });
    // The sound waits for m_Filled, so the first Fill_Pane can set the stored choice without one.
    platform::connectHandler(chkDoubleClickAction, &QCheckBox::toggled, this, [this] {
        if (m_Filled)
            c::Play_Sound(6);
    });
    // During the first fill the box is set from the global, so nothing needs to be written back
    // and Fill_Schedule is about to run anyway. Later toggles store the choice first and then
    // refill, because the TV cells are built from g_GamePlanChannels.
    platform::connectHandler(chkESPNGamePlanChannels, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_Filled)
            return;
        c::setGamePlanChannels(on);
        refillKeepingRows([this] { Fill_Schedule(); });
    });
    // The drop-down shows the opponent's links, so the shared team id is set before the popup is
    // built. If the toolbar has no widget for the button, the popup opens at the mouse pointer
    // instead.
    connect(tbrScheduleToolbar, &platform::ToolBar::buttonDropDown, this, [this](platform::ToolButton button) {
        c::g_WebLinksTeamID = c::g_MatchupOpponentID;
        QWidget *w = tbrScheduleToolbar->widgetForAction(button.action());
        output::showTeamWebLinksPopup(w ? w->mapToGlobal(w->rect().bottomLeft()) : QCursor::pos());
    });
    lsvMain->installEventFilter(this);
    lblOpponentScheduleLbl->installEventFilter(this);
    picOpponentIcon->installEventFilter(this);
    lblHistoricMatchupsLbl->installEventFilter(this);
    tbrScheduleToolbar->installEventFilter(this);
    // A second connection on the same signal keeps the window's copy of the choice in step. As
    // toggled is emitted when the state changes, this also runs when setChecked in Fill_Pane
    // alters the box.
    platform::connectHandler(chkDoubleClickAction, &QCheckBox::toggled, window,
                             [window](bool on) { window->m_DoubleClickAction = on ? 1 : 0; });
    // The pane announces which opponent was double-clicked and leaves the opening to the window;
    // eventFilter emits the signal.
    connect(this, &ScheduleResultsPane::opponentDoubleClicked, window,
            [window](int opponentId) { window->Open_Opponent(opponentId); });
}

// Wraps a fill method as a callback for addList. One wrapper serves the three lists because the
// method comes in as a member pointer. The hourglass is shown once the window's tabs are ready.
std::function<void()> ScheduleResultsPane::sortRefill(void (ScheduleResultsPane::*fill)())
{
    return [this, fill] {
        if (ready())
            setMousePointer(MousePointer::Hourglass);
        (this->*fill)();
        setMousePointer(MousePointer::Default);
    };
}

// True once the window has marked its tabs ready. Until then the refills and gameChosen show no
// hourglass, and gameChosen plays no sounds.
bool ScheduleResultsPane::ready() const
{
    return m_Window->TabsReady == 1;
}

QString ScheduleResultsPane::documentTitle() const
{
    return m_Team.TeamFullName + QStringLiteral(" Schedule & Results") + QStringLiteral("  (") + m_Team.TeamRecordText +
           QLatin1Char(')');
}

// Copies the team from the window, sets the icons and check boxes, and fills the lists. The copy
// comes first because the fills and the document title read m_Team and not the window.
void ScheduleResultsPane::Fill_Pane()
{
    m_Team.TeamID = m_Window->TeamID;
    m_Team.TeamFullName = m_Window->TeamFullName;
    m_Team.TeamRecordText = m_Window->TeamRecordText;
    m_Team.AllowBoxScores = m_Window->AllowBoxScores;
    c::Set_ImageList(lsvMain, &c::mainImageLists().imlTeamIcons, 0);
    // The conference id is kept as the button's tag, where ownButtonClick reads it when the
    // composite schedule is opened. A failed read leaves the tag as it was and the rest of the
    // pane is still filled.
    try {
        tbrScheduleToolbar->buttons()
            .item(QStringLiteral("grid"))
            .setTag(QString::number(c::Get_Conference_ID(c::g_PropertiesTeamID, -1)));
    } catch (const DbError &) {
    }
    chkDoubleClickAction->setChecked(
        c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("DoubleClickAction"))) == 1);
    chkESPNGamePlanChannels->setChecked(c::g_GamePlanChannels == 1);
    // Header 2 is the date column, which is given 550 twips with the special display font and 610
    // without it.
    lsvOpponentSchedule->columnHeaders().item(2).setWidth(c::g_UseSpecialDisplayFont == 1 ? 550 : 610);
    c::Set_ImageList(lsvOpponentSchedule, &c::mainImageLists().imlTeamIcons, 0);
    c::Set_ImageList(lsvHistoricMatchups, &c::mainImageLists().imlTeamIconsSmall, 0);
    Fill_Schedule();
    // Set after the first fill on purpose: before this the check box handlers stay quiet, and
    // fillColumnWidths leaves the columns alone when the pane is resized or shown.
    m_Filled = true;
}

// Reads the team's games in the list's sort order, adds a row for each, chooses one, fits the
// columns and then fills the two side lists for the chosen game. It is also the refill after a
// sort and after the GamePlan box is toggled.
void ScheduleResultsPane::Fill_Schedule()
{
    // The fill shows the opponent's schedule and the series of the game it chooses, once, at its end.
    const QScopedValueRollback filling(m_Filling, true);
    // The zone's name is read once and used twice: as the tool tip of each time cell and in the
    // footnote.
    const QString zone = c::Get_Time_Zone_Name(-1, -1, 0);
    lsvMain->listItems().clear();
    const c::SplitRadioIcons icons = c::readSplitRadioIcons();
    ListItem first, upcoming;
    QDateTime upcomingUtc;
    const QDateTime nextFrom = c::nextGameFromUtc();
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TEAM'S_SCHEDULE"));
        q.setParameter(QStringLiteral("ID"), m_Team.TeamID);
        Recordset rs = openSorted(q, lsvMain);
        // The heading of column 12 comes from the first row. With no games it keeps its previous
        // text.
        if (!rs.eof())
            lsvMain->columnHeaders().item(12).setText(fieldText(rs, "Abbreviated Name"));
        c::PollRanks ranks;
        for (; !rs.eof(); rs.moveNext()) {
            const c::Kickoff kickoff = c::Get_Kickoff(rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime(),
                                                      rs.value(QStringLiteral("Date & Time (ET)")).toDateTime());
            const QDateTime &d = kickoff.shown;
            const QString opponent = fieldText(rs, "Opponent"), where = fieldText(rs, "Where");
            // A Null OpponentID marks an opponent without a team record. Such a game keeps icon
            // 120 and gets 0 as opponent id in its tag, which later closes the matchup and
            // opponent links for it.
            const bool fbs = !rs.isNull(QStringLiteral("OpponentID"));
            const QString rank = ranks.shown(opponent, QStringLiteral("Suffix_Brace_2_Space_Lead"));
            const QString main = c::scheduleOpponentText(where, opponent, c::g_HomeGamesInUpperCase == 1, rank,
                                                         rs.value(QStringLiteral("site")),
                                                         rs.value(QStringLiteral("Homecoming")).toBool());
            int icon = 120;
            if (fbs) {
                // Caught here and not by the outer handler, so that a failed icon lookup costs
                // this row its icon and does not end the whole fill.
                try {
                    icon = m_Window->iconNumber(rs.value(QStringLiteral("OpponentID")).toInt());
                } catch (const DbError &) {
                }
            }
            const QString et = c::easternTimeText(rs.value(QStringLiteral("Date & Time (ET)")).toDateTime());
            // The key is team|opponent|Eastern time, in that order: showGame and both calendar
            // exports read fields 1, 2 and 3 from it. It holds no rank or TV text, so a game can
            // be found again after those change.
            ListItem item = lsvMain->listItems().add(
                fieldText(rs, "Varsitex Full Name") + QLatin1Char('|') + opponent + QLatin1Char('|') + et, main, icon);
            // If the list returns no item, the game is passed over before any sub-item, tag or
            // choice is made from it.
            if (item.isNull())
                continue;
            auto subs = item.listSubItems();
            platform::ListSubItem w = subs.add(fieldOrQuestion(rs, "OW"));
            // The game's description has no column of its own. It rides on the tag of the W cell
            // and is joined to the row's tool tip once the column widths are known.
            w.setTag(fieldText(rs, "Description"));
            subs.add(fieldOrQuestion(rs, "OL"));
            subs.add(rs.isNull(QStringLiteral("O%")) ? QStringLiteral("?")
                                                     : c::thousandthsText(rs.value(QStringLiteral("O%")).toDouble()));
            // One decimal is shown, so 91.37 becomes "91.4". A missing rating reads "NA" where the
            // record columns show "?".
            subs.add(rs.isNull(QStringLiteral("Rating"))
                         ? QStringLiteral("NA")
                         : QString::number(rs.value(QStringLiteral("Rating")).toDouble(), 'f', 1));
            // A kick-off still to be announced is taken as a day game, as the footnote says, whatever the flag.
            const bool night = rs.value(QStringLiteral("Night Game")).toBool() && !kickoff.tba;
            subs.add(QString(), QString(), night ? c::kNightGameIcon : 0,
                     night ? QStringLiteral("Night Game") : QString());
            // The cell gives month and day and the tool tip the weekday: a game shown on October
            // 4, 2025 reads "October 4" with "Saturday" behind it. Both come from the kick-off as
            // shown, not from the Eastern time used in the key.
            subs.add(c::usEnglish().toString(d.date(), QStringLiteral("MMMM d")), QString(), 0,
                     c::usEnglish().toString(d.date(), QStringLiteral("dddd")));
            subs.add(c::kickoffTimeText(kickoff), QString(), 0, zone);
            const c::GameCell tv = c::scheduleTvCell(
                rs.value(QStringLiteral("TV")), rs.value(QStringLiteral("TV Full Name")),
                rs.value(QStringLiteral("TV Icon ID")), rs.value(QStringLiteral("ESPN GP TV FULL NAME")),
                rs.value(QStringLiteral("ESPN GP TV ICON ID")), rs.value(QStringLiteral("ESPN GamePlan Channel")),
                c::g_GamePlanChannels);
            subs.add(QString(), QString(), tv.icon, tv.toolTip);
            const c::GameCell radio = c::scheduleRadioCell(
                fieldText(rs, "Radio Full Name"), rs.value(QStringLiteral("Radio Icon ID")),
                fieldText(rs, "Radio Away Full Name"), rs.value(QStringLiteral("Radio Away Icon ID")),
                fieldText(rs, "RadioTwoHead"), fieldText(rs, "Varsitex Full Name"), opponent, icons);
            subs.add(QString(), QString(), radio.icon, radio.toolTip);
            const c::GameCell result = c::resultCell(rs.value(QStringLiteral("we")), rs.value(QStringLiteral("they")),
                                                     rs.value(QStringLiteral("ot")).toInt());
            subs.add(result.text, QString(), 0, result.toolTip);
            // Both scores must be present for a game to count as played. With one of them Null
            // both cells show a blank, so a half-entered score does not appear.
            const bool played = !rs.isNull(QStringLiteral("we")) && !rs.isNull(QStringLiteral("they"));
            subs.add(played ? fieldText(rs, "we") : QStringLiteral(" "));
            subs.add(played ? fieldText(rs, "they") : QStringLiteral(" "));

            // The tag is team id|opponent id|Eastern time. It carries ids where the key carries
            // names, and showGame takes the opponent's id from field 2.
            item.setTag(QString::number(c::g_PropertiesTeamID) + QLatin1Char('|') +
                        (fbs ? fieldText(rs, "OpponentID") : QStringLiteral("0")) + QLatin1Char('|') + et);
            if (fbs && rs.value(QStringLiteral("OpponentID")).toInt() == c::g_FavoriteTeamID)
                c::Highlight_Favorite_Team(item);
            // The team's next game (as the team list and the tray name it), else the first row.
            if (first.isNull())
                first = item;
            const QDateTime kickoffUtc = rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime();
            // Rows come in the list's sort order, not by date, so the earliest kick-off from
            // nextFrom on has to be searched for. With nextFrom on October 3 and kick-offs in the
            // order October 18, 4 and 11, the 18th is taken, then replaced by the 4th, and the
            // 11th is passed over. Of two equal kick-offs the first listed stays.
            if (kickoffUtc >= nextFrom && (upcoming.isNull() || kickoffUtc < upcomingUtc)) {
                upcoming = item;
                upcomingUtc = kickoffUtc;
            }
        }
    } catch (const DbError &) {
    }
    // A sort or a refill keeps the game chosen where it is still listed; a fresh list starts at the next one.
    ListItem selected = rowKept(lsvMain);
    // With neither a kept row nor a coming game, as after the season's last one, the first row is
    // chosen. It stays null when the list is empty, and showGame then clears the shown game.
    if (selected.isNull())
        selected = upcoming.isNull() ? first : upcoming;
    if (!selected.isNull()) {
        lsvMain->setSelectedItem(selected);
        selected.ensureVisible();
    }

    // The date column as wide as its longest date in its own font (the favourite's rows are bold); the
    // opponent column takes the rest, the list widening to show an away game's rank and homecoming marks.
    platform::ColumnHeader date = lsvMain->columnHeaders().item(7);
    // The date column is settled first because the opponent column is given what is left. It does
    // not go below the 1160 twips of its definition; widths are measured in pixels and set in
    // twips.
    date.setWidth(std::max(1160, platform::pixelsToTwipsX(frames::columnWidthForTexts(lsvMain, 7))));
    c::Column_Width_Fill(this, lsvMain, 1, 14, 1821);
    keepShowing(this, lsvMain, 1);
    // 600 twips are 40 pixels at 96 dots per inch, taken off the column before a name counts as
    // fitting. In a column 140 pixels wide, a text wider than 100 gets a tool tip.
    const int margin = platform::twipsToPixelsX(600);
    const QFontMetrics metrics(lsvMain->font());
    const int width = platform::twipsToPixelsX(lsvMain->columnHeaders().item(1).width());
    for (ListItem item : lsvMain->listItems()) {
        // The tip has up to two parts: the whole name if it is cut, and the description if there
        // is one, with two spaces between them. This loop must follow the width steps above, since
        // it tests against the final width of the column.
        QString tip = metrics.horizontalAdvance(item.text()) > width - margin ? item.text() : QString();
        const QString description = item.listSubItems().item(1).tag();
        if (!description.isEmpty())
            tip = tip.isEmpty() ? description : tip + QStringLiteral("  ") + description;
        item.setToolTipText(tip);
    }

    QString footnote = QStringLiteral("Dates and times are shown in ") + zone +
                       QStringLiteral(" and are, along with television coverage, subject to change.");
    if (c::g_HomeGamesInUpperCase == 1)
        footnote += QStringLiteral("  Home games are shown in CAPITAL letters.");
    footnote += QStringLiteral(
        "  Night games are defined as those starting after 5:00 PM local (game site) time for standard home or away "
        "games, and 5:00 PM Eastern Time for neutral site games (TBAs are assumed to be day games).   * SR = "
        "Satellite Radio services (subscription-based).");
    lblScheduleFootnote->setText(footnote);

    // The side lists read the m_Shown fields, so the chosen game is stored before they are filled.
    // gameChosen did not do this for the choice above, as m_Filling was set.
    showGame(lsvMain->selectedItem());
    Fill_Opponent_Schedule();
    Fill_Historic_Matchups();
    showSortArrow(lsvMain);
}

// Called whenever a row of the main list is chosen. The buttons are brought up to date in every
// case; the side lists are filled when the row is another game and no fill is under way.
void ScheduleResultsPane::gameChosen(const ListItem &item)
{
    // After the frame's game step: the web link is the opponent's; the calendar is the chosen game's.
    tbrScheduleToolbar->buttons()
        .item(QStringLiteral("www"))
        .setEnabled(c::g_MatchupTeamID != 0 && c::g_MatchupOpponentID != 0);
    tbrScheduleToolbar->buttons().item(QStringLiteral("vcalendar")).setEnabled(!item.isNull());
    // A new click on the game already shown stops here, so its side lists keep their sort order
    // and are not read again.
    if (m_Filling || item.isNull() || item == m_ShownGame)
        return;
    // Must come before the two fills below, which take the opponent, its id and the kick-off from
    // the stored fields.
    showGame(item);
    // Another game: the series starts again at the newest meeting.
    resetSort(lsvHistoricMatchups, 0);
    // Sounds and hourglass are held back while the window is still opening. The test is repeated
    // after the fills to put the pointer back.
    if (ready()) {
        setMousePointer(MousePointer::Hourglass);
        c::Play_Sound(3);
    }
    Fill_Opponent_Schedule();
    Fill_Historic_Matchups();
    if (ready()) {
        c::Play_Sound(4);
        setMousePointer(MousePointer::Default);
    }
}

// Stores the game the side lists belong to. For a row with key "Alpha|Beta|time" and tag
// "12|34|time" the team is Alpha, the opponent Beta and the opponent's id 34. A null item empties
// the texts and sets the id to 0, which showHistoricMatchups and the heading's double-click take
// as no game.
void ScheduleResultsPane::showGame(const ListItem &item)
{
    m_ShownGame = item;
    m_ShownOpponent = item.isNull() ? QString() : c::Get_Tag_Field(item.key(), 2);
    m_ShownKickOff = item.isNull() ? QString() : c::Get_Tag_Field(item.key(), 3);
    m_ShownTeam = item.isNull() ? QString() : c::Get_Tag_Field(item.key(), 1);
    m_ShownOpponentID = item.isNull() ? 0 : c::Get_Tag_Field(item.tag(), 2).toInt();
}

// Fills the heading, icon and schedule of the opponent stored by showGame. Each database step has
// its own handler, so missing colours or a missing icon do not keep the schedule from being
// listed.
void ScheduleResultsPane::Fill_Opponent_Schedule()
{
    lblOpponentScheduleLbl->setText(QStringLiteral(" ") + platform::oneLine(m_ShownOpponent) + QLatin1Char('\n') +
                                    QStringLiteral("  %1 Schedule").arg(c::g_SeasonYear));
    try {
        // The colours are applied together after both have been read. If either read fails, the
        // heading keeps the pair it had and does not mix two teams' colours.
        QPalette pal = lblOpponentScheduleLbl->palette();
        pal.setColor(QPalette::WindowText, platform::colorFromValue(c::Get_Team_Color1(m_ShownOpponentID)));
        pal.setColor(QPalette::Window, platform::colorFromValue(c::Get_Team_Color2(m_ShownOpponentID)));
        lblOpponentScheduleLbl->setPalette(pal);
    } catch (const DbError &) {
    }
    // Cleared before the lookup, so that a failure leaves the place empty and not with the
    // previous opponent's icon.
    picOpponentIcon->clear();
    try {
        picOpponentIcon->setPixmap(c::mainImageLists().imlTeamIcons.picture(m_Window->iconNumber(m_ShownOpponentID)));
    } catch (const DbError &) {
    }

    lsvOpponentSchedule->listItems().clear();
    const QString selectedEt = m_ShownKickOff;
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TEAM'S_SCHEDULE"));
        q.setParameter(QStringLiteral("ID"), m_ShownOpponentID);
        Recordset rs = openSorted(q, lsvOpponentSchedule);
        // The loop below does not run in this case, so the placeholder is the whole list. Its
        // blank text and sub-item keep the message in the opponent column.
        if (rs.eof()) {
            // Not a Division I FBS team: its schedule is not in the datafile.
            ListItem none = lsvOpponentSchedule->listItems().add(QString(), QStringLiteral(" "));
            none.setSubItem(1, QStringLiteral(" "));
            none.setSubItem(2, QStringLiteral("FCS Schedules NA"));
        }
        c::PollRanks ranks;
        for (; !rs.eof(); rs.moveNext()) {
            const c::Kickoff kickoff = c::Get_Kickoff(rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime(),
                                                      rs.value(QStringLiteral("Date & Time (ET)")).toDateTime());
            const QDateTime &d = kickoff.shown;
            const QString opponent = fieldText(rs, "Opponent");
            const QString rank = ranks.shown(opponent, QStringLiteral("Suffix_Brace_2_Space_Lead"));
            ListItem item = lsvOpponentSchedule->listItems().add(QString(), QStringLiteral(" "));
            // A row is its game, whichever channel or rank it shows.
            item.setKey(opponent + QLatin1Char('|') +
                        c::easternTimeText(rs.value(QStringLiteral("Date & Time (ET)")).toDateTime()));
            auto subs = item.listSubItems();
            subs.add(c::compactDate(d.date()), QString(), 0, c::weekdayAndTime(kickoff));
            platform::ListSubItem name = subs.add(c::opponentScheduleText(
                fieldText(rs, "Where"), opponent, c::g_HomeGamesInUpperCase == 1, rank,
                rs.value(QStringLiteral("site")), rs.value(QStringLiteral("Homecoming")).toBool()));
            // The chosen game stands in this list under the other team's name, so opponents cannot
            // be compared. Both lists build the same Eastern time text for a game, and a team's
            // kick-off time finds the row to set in bold.
            if (c::easternTimeText(rs.value(QStringLiteral("Date & Time (ET)")).toDateTime()) == selectedEt)
                c::Bold_ListItem(item);
            if (!rs.isNull(QStringLiteral("OpponentID")) &&
                rs.value(QStringLiteral("OpponentID")).toInt() == c::g_FavoriteTeamID)
                c::Highlight_Favorite_Team(item);
            c::Set_SubItem_ToolTip(this, lsvOpponentSchedule, name);
        }
    } catch (const DbError &) {
    }
    // The column is filled first, then the list is widened if its longest name still does not fit.
    // Both calls name column 3, the opponent.
    c::Column_Width_Fill(this, lsvOpponentSchedule, 3, 14, 1785);
    keepShowing(this, lsvOpponentSchedule, 3);
    showSortArrow(lsvOpponentSchedule);
}

// Lists the meetings of the team and the shown opponent, counting wins, losses and ties on the way
// for the heading. With no rows it shows a single "1st Meeting" row and turns off the details
// button.
void ScheduleResultsPane::Fill_Historic_Matchups()
{
    const QString opponent = m_ShownOpponent;
    QString team;
    // The historic datafile is asked by school name and not by id, so the team's name has to be
    // looked up first. The opponent's name comes from the key of the chosen row.
    try {
        team = c::Get_School_Name(m_Team.TeamID);
    } catch (const DbError &) {
    }
    lsvHistoricMatchups->listItems().clear();
    int wins = 0, losses = 0, ties = 0;
    int firstYear = 0; // of the series: its rows are every meeting, so no second query is needed
    try {
        platform::db::QueryDef q =
            c::g_HistoricDatafile.queryDef(QStringLiteral("GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT_WITH_DATE"));
        q.setParameter(QStringLiteral("Team"), team);
        q.setParameter(QStringLiteral("Opponent"), opponent);
        Recordset rs = openSorted(q, lsvHistoricMatchups);
        // Both icons are looked up once before the loop, since they are the same for every
        // meeting. Whatever cannot be read keeps icon 120.
        int teamIcon = 120, opponentIcon = 120;
        try {
            teamIcon = m_Window->iconNumber(m_Team.TeamID);
            opponentIcon = m_Window->iconNumber(m_ShownOpponentID);
        } catch (const DbError &) {
        }
        for (; !rs.eof(); rs.moveNext()) {
            const int result = rs.value(QStringLiteral("Result")).toInt();
            // Keeps the lowest year, whatever the sort order; 0 means none has been seen yet. The
            // years 1998, 1987 and 2004 give 1998, 1987 and 1987.
            if (!rs.isNull(QStringLiteral("year"))) {
                const int year = rs.value(QStringLiteral("year")).toInt();
                firstYear = firstYear == 0 ? year : std::min(firstYear, year);
            }
            ListItem item = lsvHistoricMatchups->listItems().add(QString(), fieldText(rs, "year") + QLatin1Char(' '));
            // A row is its meeting of the pair: the pair is part of it, a meeting of old without its date
            // being told from another opponent's of the same year by it alone.
            item.setKey(team + QLatin1Char('|') + opponent + QLatin1Char('|') + fieldText(rs, "year") +
                        QLatin1Char('|') + fieldText(rs, "Date") + QLatin1Char('|') + QString::number(result));
            if (!rs.isNull(QStringLiteral("Date")))
                item.setToolTipText(c::usEnglish().toString(rs.value(QStringLiteral("Date")).toDate(),
                                                            QStringLiteral("dddd, MMMM d, yyyy")));
            QString letter, tip;
            // Result is the margin from the team's side, and the winner's icon stands beside the
            // year. 7 gives "W" and "Won by 7"; -3 gives "L" and "Lost by 3", the sign being
            // turned for the text; 0 gives "T" and no icon.
            if (result > 0) {
                item.setSmallIcon(teamIcon);
                letter = QStringLiteral("W");
                tip = team + QStringLiteral(" Won by ") + QString::number(result);
                ++wins;
            } else if (result < 0) {
                item.setSmallIcon(opponentIcon);
                letter = QStringLiteral("L");
                tip = team + QStringLiteral(" Lost by ") + QString::number(-result);
                ++losses;
            } else {
                letter = QStringLiteral("T");
                tip = team + QStringLiteral(" and ") + opponent + QStringLiteral(" Tied");
                ++ties;
            }
            auto subs = item.listSubItems();
            subs.add(letter, QString(), 0, tip);
            subs.add(fieldText(rs, "Team Score") + QLatin1Char('-') + fieldText(rs, "Opponent Score"));
            platform::ListSubItem box = subs.add(QString());
            // The box score is put together from two fields and kept as the tag of the last cell,
            // where lsvHistoricMatchups_DblClick looks for it. An empty tag there means that there
            // is nothing to open.
            if (m_Team.AllowBoxScores == 1) {
                const QString boxScore = fieldText(rs, "BX1") + fieldText(rs, "BX2");
                if (boxScore.isEmpty()) {
                    box.setToolTipText(QStringLiteral("No Box Score Available at This Time"));
                } else {
                    box.setTag(boxScore);
                    box.setReportIcon(c::kBoxScoreIcon);
                    box.setToolTipText(QStringLiteral("Box Score Available (Double-Click to View)"));
                }
            }
            if (m_ShownOpponentID != 0 && m_ShownOpponentID == c::g_FavoriteTeamID)
                c::Highlight_Favorite_Team(item);
        }
    } catch (const DbError &) {
    }
    // Each row read raises one of the three counters, so a sum of 0 means that the list is still
    // empty.
    if (wins + losses + ties == 0) {
        ListItem none = lsvHistoricMatchups->listItems().add(QString(), QStringLiteral(" "));
        none.setSubItem(1, QStringLiteral(" "));
        none.setSubItem(2, QStringLiteral("1st Meeting"));
        none.setSubItem(3, QStringLiteral(" "));
        // A width of 0 hides the box-score column, leaving its room to the score column, which has
        // to show "1st Meeting". The other branch must set 240 again, since the next opponent may
        // have meetings.
        lsvHistoricMatchups->columnHeaders().item(4).setWidth(0);
        cmdVoters->setEnabled(false);
        lblHistoricMatchupsLbl->setText(c::seriesHeading(team, 0, 0, 0, 0));
    } else {
        lsvHistoricMatchups->columnHeaders().item(4).setWidth(240);
        cmdVoters->setEnabled(true);
        // Reached when there are meetings but none of the rows gave a year. If this lookup fails
        // as well, the heading is built with 0.
        if (firstYear == 0) {
            try {
                firstYear = c::Get_Matchup_Year(team, opponent, 0);
            } catch (const DbError &) {
            }
        }
        lblHistoricMatchupsLbl->setText(c::seriesHeading(team, wins, losses, ties, firstYear));
    }
    c::Column_Width_Fill(this, lsvHistoricMatchups, 3, 10, 700);
    keepShowing(this, lsvHistoricMatchups, 3);
    showSortArrow(lsvHistoricMatchups);
}

// True when the check box asks for box scores and the chosen game's date is not after the
// datafile's. With a datafile of 10/4/2025 a game at 10/4/2025 3:30 PM counts as completed and one
// on 10/5/2025 does not. Times of day are ignored, and a date that cannot be read gives false,
// which leads to the matchup.
bool ScheduleResultsPane::completedGameWithBoxScoreChoice() const
{
    if (!chkDoubleClickAction->isChecked())
        return false;
    const QDateTime when = c::usEnglish().toDateTime(c::g_MatchupGameDate, QStringLiteral("M/d/yyyy h:mm AP"));
    const QDate asOf = c::datafileDate();
    return when.isValid() && asOf.isValid() && when.date() <= asOf;
}

void ScheduleResultsPane::lsvMain_DblClick()
{
    if (lsvMain->selectedItem().isNull())
        return;
    // The row is taken as the chosen game before anything is decided, because the test below reads
    // the shared g_MatchupGameDate and not the row itself.
    selectGameRow(lsvMain);
    if (completedGameWithBoxScoreChoice())
        c::Show_Box_Score();
    else
        lsvMain_Enter();
}

// Opens the head-to-head matchup, which needs an id for both teams. A game whose opponent has id 0
// brings a message instead. lsvMain_DblClick ends here too when no box score is wanted.
void ScheduleResultsPane::lsvMain_Enter()
{
    if (lsvMain->selectedItem().isNull())
        return;
    selectGameRow(lsvMain);
    if (c::g_MatchupTeamID != 0 && c::g_MatchupOpponentID != 0)
        c::Show_Matchup();
    else
        c::showMatchupsOnlyForFbsMessage();
}

void ScheduleResultsPane::tbrScheduleToolbar_ButtonClick(const QString &key)
{
    frame()->toolbarButtonClick(tbrScheduleToolbar, key);
}

void ScheduleResultsPane::captureWallpaper(QWidget *target)
{
    output::Capture_Wallpaper(target, 0, -1);
}

// Handles the buttons that belong to this pane: the composite schedule, the opponent's web link
// and the two calendar exports. Any other key falls through without effect.
void ScheduleResultsPane::ownButtonClick(const QString &key)
{
    if (key == QLatin1String("grid")) {
        // The composite schedule window takes its conference from a global. The value is lent for
        // as long as the modal window is open and then put back, so the rest of the program keeps
        // its current conference.
        const int kept = c::g_CurrentConferenceID;
        c::g_CurrentConferenceID = tbrScheduleToolbar->buttons().item(QStringLiteral("grid")).tag().toInt();
        showWindowModally(QStringLiteral("frmConferenceCompositeSchedule"));
        c::g_CurrentConferenceID = kept;
        return;
    }
    if (key == QLatin1String("www")) {
        c::g_WebLinksTeamID = c::g_MatchupOpponentID;
        output::openTeamWebLink(c::g_MatchupOpponentID);
        return;
    }
    const ListItem item = lsvMain->selectedItem();
    if (key == QLatin1String("vcalendar")) {
        if (item.isNull())
            return;
        // The key's three fields, team, opponent and Eastern time, are what identifies a game to
        // the export.
        output::exportOneGame(
            {c::Get_Tag_Field(item.key(), 1), c::Get_Tag_Field(item.key(), 2), c::Get_Tag_Field(item.key(), 3)});
    } else if (key == QLatin1String("vcalendars")) {
        QList<output::CalendarGame> games;
        setMousePointer(MousePointer::Hourglass);
        // Every game is checked before anything is exported, so a failure leaves no partial
        // calendar. The early return has to put the pointer back itself.
        for (const ListItem &row : lsvMain->listItems()) {
            const output::CalendarGame game{c::Get_Tag_Field(row.key(), 1), c::Get_Tag_Field(row.key(), 2),
                                            c::Get_Tag_Field(row.key(), 3)};
            // One game not found stops the whole file.
            if (!output::calendarGameFound(game)) {
                setMousePointer(MousePointer::Default);
                QApplication::beep();
                return;
            }
            games << game;
        }
        setMousePointer(MousePointer::Default);
        output::exportGameCalendar(
            games, false, m_Team.TeamFullName + QStringLiteral(" %1 Schedule  (Multiple Events)").arg(c::g_SeasonYear));
    }
}

// Opens the box score of the selected meeting from the tag set by Fill_Historic_Matchups. Where
// box scores are not allowed it returns silently; a meeting without one, or the "1st Meeting" row,
// gives a beep.
void ScheduleResultsPane::lsvHistoricMatchups_DblClick()
{
    if (m_Team.AllowBoxScores == 0)
        return;
    const ListItem item = lsvHistoricMatchups->selectedItem();
    const QString box = item.isNull() ? QString() : item.listSubItems().item(3).tag();
    if (box.isEmpty()) {
        QApplication::beep();
        return;
    }
    if (box.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        box.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        output::openWebAddress(box);
        return;
    }
    // Both globals are set before the window is created inside showWindowModally, so they are in
    // place from its construction on.
    c::g_ViewerDocKind = 2;
    c::g_ViewerIconID = 203;
    // Capturing by reference is sound here because the fill runs inside this call, while box still
    // exists. The document is handed over if the created window is a DocumentViewer.
    showWindowModally(QStringLiteral("frmBoxScore"), [&](QWidget *w) {
        w->setWindowTitle(QStringLiteral("Box Score"));
        if (auto *viewer = dynamic_cast<c::DocumentViewer *>(w))
            viewer->setDocumentRTF(box);
    });
}

void ScheduleResultsPane::showHistoricMatchups()
{
    // The series shown: that of the game whose opponent the pane shows.
    if (m_ShownOpponent.isEmpty())
        return;
    // The pair is passed with the opponent first and the team second, followed by two empty
    // fields: Alpha's series with Beta is "Beta|Alpha||".
    c::g_HistoricMatchupPair = m_ShownOpponent + QLatin1Char('|') + m_ShownTeam + QStringLiteral("||");
    showWindowModally(QStringLiteral("frmHistoricMatchups"));
}

// Prepares the shared popup for the chosen game: settles whether a box score can be opened, points
// the link and ticket menus at the opponent, and picks the default item by the same test as a
// double-click.
void ScheduleResultsPane::showGamePopup(const QPoint &globalPos)
{
    bool boxScore = false;
    try {
        // If the lookup fails the answer stays false and the box-score button is turned off.
        boxScore = c::Has_Box_Score();
    } catch (const DbError &) {
    }
    tbrScheduleToolbar->buttons().item(QStringLiteral("boxscore")).setEnabled(boxScore);
    c::g_WebLinksTeamID = c::g_MatchupOpponentID;
    // The ticket team is changed for the popup and restored below, so that tickets asked for
    // elsewhere still concern the team they did before.
    const int keptTickets = c::g_TicketsTeamID;
    c::g_TicketsTeamID = c::g_MatchupOpponentID;
    const bool opponent = c::g_MatchupOpponentID != 0;
    // The popup puts its items back as they were when it closes.
    output::showGamePopup(globalPos, {3, 7, 12, 13}, completedGameWithBoxScoreChoice() ? 7 : 3,
                          [&](const QList<QAction *> &items) {
                              // The web-link and ticket sub-menus speak of the opponent here.
                              for (QAction *item : items) {
                                  // Items are found by their text, with the "&" of the access key
                                  // in its place. A change to that wording in the popup must be
                                  // repeated here, or the items keep their general names and stay
                                  // enabled for an opponent without an id.
                                  if (item->text().contains(QLatin1String("&WebLinks"))) {
                                      item->setText(QStringLiteral("Opponent &WebLinks"));
                                      item->setEnabled(opponent);
                                  } else if (item->text().contains(QLatin1String("Tic&kets"))) {
                                      item->setText(QStringLiteral("Opponent Tic&kets WebLinks"));
                                      item->setEnabled(opponent);
                                  }
                              }
                          });
    c::g_TicketsTeamID = keptTickets;
}

// Fits the stretched columns to the lists' present widths without reading any data. Before the
// first fill there is nothing to fit, and layout events that come earlier are ignored.
void ScheduleResultsPane::fillColumnWidths()
{
    if (!m_Filled)
        return;
    c::Column_Width_Fill(this, lsvMain, 1, 14, 1821);
    c::Column_Width_Fill(this, lsvOpponentSchedule, 3, 14, 1785);
    // The score column takes the rest with or without the box-score column: "1st Meeting" needs it.
    c::Column_Width_Fill(this, lsvHistoricMatchups, 3, 10, 700);
}

void ScheduleResultsPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fillColumnWidths();
}

// The columns are fitted again on showing, as well as on each resize, so they suit the lists when
// the user comes to the tab.
void ScheduleResultsPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fillColumnWidths();
}

// Handles the toolbar's tool tip and the double-clicks on the headings, which are plain labels and
// an icon without a click signal of their own. Handled double-clicks return true and go no
// further; other events pass on to QWidget.
bool ScheduleResultsPane::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (watched == tbrScheduleToolbar && event->type() == QEvent::Enter) {
            // The tip is set as the mouse enters the toolbar, so it speaks of the opponent chosen
            // at that time. The event is not consumed, and the toolbar still gets it.
            tbrScheduleToolbar->buttons()
                .item(QStringLiteral("www"))
                .setToolTipText(output::teamWebLinkToolTip(QStringLiteral("Opponent WebLink")));
        } else if ((watched == lblOpponentScheduleLbl || watched == picOpponentIcon) &&
                   event->type() == QEvent::MouseButtonDblClick) {
            // The team the heading shows; before any game is shown it shows none.
            if (m_ShownOpponent.isEmpty())
                QApplication::beep();
            else
                emit opponentDoubleClicked(m_ShownOpponentID);
            return true;
        } else if (watched == lblHistoricMatchupsLbl && event->type() == QEvent::MouseButtonDblClick) {
            showHistoricMatchups();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    });
}

} // namespace vtx::teamproperties
