/*
 * Lists the games of a chosen period, from a single day to a 180-day season, and offers links,
 * export and a menu for the chosen game. The start date, the period box and the GamePlan option
 * decide what is shown, and their handlers lead to Fill_Games_List, which queries the weekly
 * datafile, formats the rows and stores each game's identity in its row's tag. The toolbar code
 * later works from that tag, through sideId and Set_WebLink_Buttons, and not from the visible
 * text. Handlers test m_Ready so that changes made while the window is being built start no
 * refill.
 */
#include "schedules/frmThisWeeksGames.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/GameCells.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "output/GameLinks.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "schedules/ScheduleReads.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

namespace vtx::schedules {

using platform::MousePointer;
using platform::setMousePointer;
using platform::db::DbError;
using platform::db::Recordset;
using platform::db::RecordsetType;
namespace c = core;

namespace {

using namespace frames::align;

// Column order is a contract: Fill_Games_List adds its cells by position, the tie breaks name
// columns by index from 0 (8 is Line*, 2 is Home Team), and the placeholder row fills cells 1 to
// 9. A column added or moved here must be followed in all of them. The last entry of a column is
// the datafile field it sorts by, which can differ from the text shown: Date sorts by the UTC
// moment, so games stay in true order whatever zone is displayed.
const frames::Columns kGameColumns = {
    {"Visiting Team", 1900, L, "ASC", "Opponent"},
    {"", 460, R, "ASC", "Where"},
    {"Home Team", 3100, L, "ASC", "Team"},
    {"Date", 730, R, "ASC", "Date & Time (UTC)"},
    {"Time", 1000, R, "ASC", "Time (ET)"},
    // Sorts by the GamePlan channel while that option is on, else by the network.
    {"TV", 2160, L, "ASC", "ESPN GP TV SORT"},
    {"Satellite Radio", 2010, L, "ASC", "RadioCombined"},
    {"Favorite", 1800, L, "ASC", "Favorite"},
    {"Line*", 600, R, "DESC", "AbsLine"},
    {"O/U*", 590, R, "DESC", "OverUnder"},
};

} // namespace

frmThisWeeksGames::frmThisWeeksGames(QWidget *parent) : ListWindow(QStringLiteral("frmThisWeeksGames"), parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    m_IconID = 202;
    m_Sizable = true;
    // Its documents carry the "(as of ...)" line under the title.
    m_RawTitle = 0;
    lsvMain = addList(
        QStringLiteral("lsvMain"), kGameColumns, 3, [this] { Fill_Games_List(); }, frames::TeamIcons::None,
        QStringLiteral("Landscape"));
    // Games of one line sort by the favourite; any order but the home team's ends with the visitors.
    setTieBreaks(lsvMain, {{QStringLiteral("Favorite"), frames::TieBreak::Direction::Asc, 8},
                           {QStringLiteral("Team"), frames::TieBreak::Direction::Asc, 2},
                           {QStringLiteral("Opponent"), frames::TieBreak::Direction::Asc, -1, 2}});
    setGameList(lsvMain);
    // After the frame's game step: the web-link buttons of the chosen row.
    followChosenRow(lsvMain, [this](const platform::ListItem &item) { Set_WebLink_Buttons(item); });
    // The right button, once the frame chose the row under it: the game menu, with the matchup and the box
    // score of that game alone.
    connect(lsvMain, &platform::ListView::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &pos) {
                // A right click below the last row hits no item; the menu would then act on a game
                // the user did not point at.
                if (button != Qt::RightButton || lsvMain->hitTest(pos).isNull())
                    return;
                // The click position is relative to the viewport, while a popup needs screen
                // coordinates.
                output::showGamePopup(lsvMain->viewport()->mapToGlobal(pos), {3, 7}, 3);
            });
}

// The length in days is the item data of the period box. Until Load_Window has built the box the
// answer is 7, the same as the Week entry chosen there.
int frmThisWeeksGames::periodDays() const
{
    return cboPeriod ? cboPeriod->currentData().toInt() : 7;
}

void frmThisWeeksGames::Load_Window()
{
    // As wide as a 1024-pixel screen allows: the radio column holds two stations, the home team its notes.
    resize(platform::twipsToPixelsX(15240 - c::g_Border2X), platform::twipsToPixelsY(8910 - c::g_Border2Y));
    // Sizes are in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so 14040 gives a
    // minimum width of 936 pixels, less the borders.
    setMinimumSize(platform::twipsToPixelsX(14040 - c::g_Border2X), platform::twipsToPixelsY(3020 - c::g_Border2Y));
    body()->addWidget(lsvMain, 1);

    // The bottom panel: period, start date with its time controller, the GamePlan choice and the footnote.
    picBaseline = new QWidget(this);
    picBaseline->setObjectName(QStringLiteral("picBaseline"));
    auto *grid = new QGridLayout(picBaseline);
    grid->setContentsMargins(0, 0, 0, 0);
    lblPeriodLbl = new QLabel(QStringLiteral("&View:"), picBaseline);
    cboPeriod = new QComboBox(picBaseline);
    cboPeriod->setObjectName(QStringLiteral("cboPeriod"));
    cboPeriod->setToolTip(QStringLiteral("Select Length of Period to View"));
    lblPeriodLbl->setBuddy(cboPeriod);
    lblStartDateLbl = new QLabel(QStringLiteral("Starting:"), picBaseline);

    // Two button strips come back: index 0 is placed before the date label and index 1 after it,
    // so the steps back and forward stand on either side of the date.
    tbrTimeController =
        addTimeController(picBaseline, {QStringLiteral("bmonth"), QStringLiteral("bweek"), QStringLiteral("bday")},
                          {QStringLiteral("fday"), QStringLiteral("fweek"), QStringLiteral("fmonth")});
    lblDate = new QLabel(picBaseline);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblDate->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblDate->setAlignment(Qt::AlignCenter);
    lblDate->setMinimumWidth(platform::twipsToPixelsX(1500));
    lblDate->setToolTip(QStringLiteral("Schedule Date  (Double-Click to Reset to Current Varsitex Date)"));
    // QLabel has no double-click signal, so eventFilter catches the event and calls
    // lblDate_DblClick.
    lblDate->installEventFilter(this);

    chkESPNGamePlanChannels = c::newGamePlanCheckBox(picBaseline);
    lblFootnote = c::newFootnoteLabel(QStringLiteral("lblFootnote"), picBaseline);

    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(lblPeriodLbl);
    dateRow->addWidget(cboPeriod);
    dateRow->addSpacing(12);
    dateRow->addWidget(lblStartDateLbl);
    dateRow->addWidget(tbrTimeController[0]);
    dateRow->addWidget(lblDate);
    dateRow->addWidget(tbrTimeController[1]);
    dateRow->addSpacing(12);
    dateRow->addWidget(chkESPNGamePlanChannels);
    dateRow->addStretch(1);
    grid->addLayout(dateRow, 0, 0);
    grid->addWidget(lblFootnote, 1, 0);
    body()->addWidget(picBaseline);
    barStatus = new QStatusBar(this);
    barStatus->setSizeGripEnabled(true);
    // The status bar goes into the window's outer layout, beneath body(). The cast is unchecked
    // and holds only while that layout is a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addWidget(barStatus);

    // The option is stored before the refill because Fill_Games_List reads c::g_GamePlanChannels
    // for both the sort field and the TV cells. Until m_Ready is 1 a toggle neither stores nor
    // refills.
    platform::connectHandler(chkESPNGamePlanChannels, &QCheckBox::toggled, this, [this](bool on) {
        if (m_Ready != 1)
            return;
        c::setGamePlanChannels(on);
        refillKeepingRows([this] { Fill_Games_List(); });
    });

    // The program's date, or the season's start when that is later.
    m_StartDate = c::g_VarsitexDate.date();
    // Text that does not fit the M/d/yyyy pattern gives an invalid QDate, which the test below
    // ignores, so the program's date stands.
    const QDate seasonStart =
        c::usEnglish().toDate(c::Read_Datafile_Registry(QStringLiteral("DATESEASONSTART")), QStringLiteral("M/d/yyyy"));
    // The season's start also steps in when the program's date is itself invalid.
    if (seasonStart.isValid() && (!m_StartDate.isValid() || seasonStart > m_StartDate))
        m_StartDate = seasonStart;

    // The day counts become the item data that periodDays returns. Month is 28 days, four whole
    // weeks, so it covers each weekday equally often.
    for (const auto &[label, days] : {std::pair{"Day", 1}, {"Week", 7}, {"Month", 28}, {"Season", 180}})
        cboPeriod->addItem(QString::fromLatin1(label), days);
    // Index 1 is Week. It is chosen before the signal is connected below, so this first choice
    // does not run cboPeriod_Click.
    cboPeriod->setCurrentIndex(1);
    // The drop-down list lives in a popup window of its own; watching that window lets eventFilter
    // play a sound when the list opens.
    cboPeriod->view()->window()->installEventFilter(this);
    platform::connectHandler(cboPeriod, &QComboBox::currentIndexChanged, this, [this] { cboPeriod_Click(); });
}

void frmThisWeeksGames::Add_Toolbar_Buttons(platform::ToolBar *toolbar)
{
    addToolbarSeparator(toolbar);
    addGameButtons(toolbar, QStringLiteral("matchup"), 34, false);
    addToolbarSeparator(toolbar);
    // Starts disabled, as do the web-link buttons below, because no game is chosen yet;
    // Set_WebLink_Buttons enables them when a row is.
    addToolbarButton(toolbar, QStringLiteral("vcalendar"), 55, QStringLiteral("Export and Open Game as vCalendar"))
        .setEnabled(false);
    addToolbarSeparator(toolbar);
    for (const auto &[key, tip] :
         {std::pair{"wwwvisiting", "Visiting Team WebLink"}, {"wwwhome", "Home Team WebLink"}}) {
        platform::ToolButton b =
            toolbar->buttons().add(QString::fromLatin1(key), QString(), platform::ButtonStyle::DropDown, 11);
        b.setToolTipText(QString::fromLatin1(tip));
        b.setEnabled(false);
    }
    // Lets eventFilter renew the web-link tooltips whenever the pointer enters the toolbar. It
    // looks up wwwvisiting and wwwhome without a null test, so both buttons must exist by then.
    toolbar->installEventFilter(this);
    // The arrow of a web-link button: the main window's team web-link menu for that side's team.
    connect(toolbar, &platform::ToolBar::buttonDropDown, this, [this, toolbar](platform::ToolButton button) {
        // The team goes into the global before the menu opens, since the popup call itself is
        // given nothing but a position. An id of -1 means no known game and leaves the global as
        // it was.
        const int id = sideId(button.key());
        if (id >= 0)
            c::g_WebLinksTeamID = id;
        // The menu opens at the button's lower left corner, or at the pointer when the toolbar has
        // no widget for the action.
        QWidget *w = toolbar->widgetForAction(button.action());
        output::showTeamWebLinksPopup(w ? w->mapToGlobal(w->rect().bottomLeft()) : QCursor::pos());
    });
    // The datafile decides whether the button exists at all: a value other than exactly "1", an
    // empty one included, leaves out both the button and its separator.
    if (c::Read_Datafile_Registry(QStringLiteral("ALLOWODDSBUTTON")) == QLatin1String("1")) {
        addToolbarSeparator(toolbar);
        addToolbarButton(toolbar, QStringLiteral("odds"), 80, QStringLiteral("Latest Las Vegas Lines Online"));
    }
    if (c::Read_Datafile_Registry(QStringLiteral("ALLOWINJURIESBUTTON")) == QLatin1String("1")) {
        addToolbarSeparator(toolbar);
        addToolbarButton(toolbar, QStringLiteral("injuries"), 79, QStringLiteral("Latest Injury Reports Online"));
    }
}

void frmThisWeeksGames::Fill_Lists()
{
    // A single day reads "of:", to follow the word Day in the period box; longer periods read
    // "Starting:".
    lblStartDateLbl->setText(periodDays() == 1 ? QStringLiteral("of:") : QStringLiteral("Starting:"));
    Fill_Games_List();
    // Fill_Games_List draws the arrow only once m_Ready is 1, so the fill made while the window
    // loads needs it drawn here.
    showSortArrow(lsvMain);
}

// The label follows the period in any case, while the sounds and the refill wait until m_Ready is
// 1. The period itself is not passed on: Fill_Games_List asks periodDays for it.
void frmThisWeeksGames::cboPeriod_Click()
{
    setMousePointer(MousePointer::Hourglass);
    if (m_Ready == 1)
        c::Play_Sound(13);
    lblStartDateLbl->setText(periodDays() == 1 ? QStringLiteral("of:") : QStringLiteral("Starting:"));
    if (m_Ready == 1) {
        c::Play_Sound(3);
        refillKeepingRows([this] { Fill_Games_List(); });
        c::Play_Sound(4);
    }
    setMousePointer(MousePointer::Default);
}

// Moves the start date and leaves the rows alone; the list shows the new period only after
// Time_Refill has run.
bool frmThisWeeksGames::Time_Step(const QString &key)
{
    c::Play_Sound(9);
    m_StartDate = c::stepStartDate(m_StartDate, key);
    return true;
}

void frmThisWeeksGames::Time_Refill()
{
    c::Play_Sound(3);
    Fill_Games_List();
    c::Play_Sound(4);
}

// Returns to the program's date itself, without the season-start minimum that Load_Window applies.
// Before the season the window therefore opens on the season's start, but a double-click goes to
// the earlier program date.
void frmThisWeeksGames::lblDate_DblClick()
{
    setMousePointer(MousePointer::Hourglass);
    m_StartDate = c::g_VarsitexDate.date();
    c::Play_Sound(3);
    refillKeepingRows([this] { Fill_Games_List(); });
    c::Play_Sound(4);
    setMousePointer(MousePointer::Default);
}

// Does nothing when the toolbar does not exist yet or has no button of that key, so the fill code
// can call it at any stage.
void frmThisWeeksGames::setButton(const char *key, bool enabled)
{
    platform::ToolButton b = tbrExportCopy ? tbrExportCopy->buttons().item(QLatin1String(key)) : platform::ToolButton();
    if (!b.isNull())
        b.setEnabled(enabled);
}

// Rebuilds the list from the start date, the period and the current sort order. The caption, date
// label and sort clause are settled first, then the rows are read, and last the footnote,
// selection and buttons are set by whether rows came. The list never ends empty: without games it
// holds one placeholder row and is disabled, so a row count above zero after this method does not
// prove that there are games.
void frmThisWeeksGames::Fill_Games_List()
{
    if (m_Ready == 1)
        setMousePointer(MousePointer::Hourglass);
    lsvMain->listItems().clear();
    // Paints the emptied list at once; the query below holds up the event loop, and the old rows
    // would otherwise stay on screen until it ends.
    lsvMain->repaint();

    const int days = periodDays();
    platform::setWindowTitleText(this, c::periodCaption(days, m_StartDate));
    const QString zone = c::Get_Time_Zone_Name(-1, -1, 0);
    const auto [from, to] = c::periodRangeUtc(m_StartDate, days);

    const QDate today = c::presentMoment().date();
    lblDate->setText(c::usEnglish().toString(m_StartDate, QStringLiteral("MMM d, yyyy")));
    QPalette pal = lblDate->palette();
    // Red marks a start date other than the present day. The normal colour is taken from the
    // window's palette, because the label's own still holds the red of an earlier fill.
    pal.setColor(QPalette::WindowText, m_StartDate != today ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    lblDate->setPalette(pal);

    QString clause = sortClause(lsvMain);
    // With GamePlan channels off, the TV column shows networks, so its order must use that field:
    // "[ESPN GP TV SORT] ASC" becomes "[TV] ASC". Clauses for other columns pass through
    // unchanged.
    if (c::g_GamePlanChannels != 1)
        clause.replace(QLatin1String("[ESPN GP TV SORT]"), QLatin1String("[TV]"));

    bool fcs = false;
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_THIS_WEEK'S_GAMES"));
        q.setParameter(QStringLiteral("DateRangeStart"), from);
        q.setParameter(QStringLiteral("DateRangeEnd"), to);
        q.setParameter(QStringLiteral("BottomID"), 0);
        q.setParameter(QStringLiteral("TopID"), 200);
        Recordset sorted = q.openRecordset(RecordsetType::Dynaset);
        // The order is set on the first recordset and the rows are read from the one opened from
        // it, so setSort has to come before that second opening.
        sorted.setSort(clause);
        Recordset rs = sorted.openRecordset();

        const QDate asOf = c::datafileDate();
        const QDate programDate = c::g_VarsitexDate.date();
        c::PollRanks ranks;
        for (; !rs.eof(); rs.moveNext()) {
            const c::Kickoff kickoff = c::Get_Kickoff(rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime(),
                                                      rs.value(QStringLiteral("Date & Time (ET)")).toDateTime());
            // The row's date text, weekday and ranking test all use this shown moment, so they
            // agree with each other even when the UTC date is already the next day.
            const QDateTime &d = kickoff.shown;
            // Rankings stand only beside games from the rankings' own date on.
            auto rank = [&](const QString &name) {
                // An invalid datafile date gives no rankings at all. The comparison is strict: a
                // game on that date shows its ranks, one a day earlier does not.
                return !asOf.isValid() || d.date() < asOf ? QString()
                                                          : ranks.shown(name, QStringLiteral("Suffix_Brace_2_Space_Lead"));
            };
            const QString team = fieldText(rs, "Team"), opponent = fieldText(rs, "Opponent"),
                          where = fieldText(rs, "Where");
            // A missing OpponentID marks a visitor outside the FBS. It puts the name in brackets,
            // adds the FCS sentence to the footnote and makes the id in the tag "0".
            const bool outsideFbs = rs.isNull(QStringLiteral("OpponentID"));
            // Once set it stays set, so a single such game anywhere in the list is enough for the
            // footnote.
            fcs = fcs || outsideFbs;

            QString visiting = outsideFbs ? QLatin1Char('[') + opponent + QLatin1Char(']') : opponent;
            visiting += rank(opponent);
            // Capitals apply only to a true home game, "H", and not to one on neutral ground, "N".
            // The ranking is looked up with the original team name, since the capitals are for
            // display.
            QString home = where == QLatin1String("H") && c::g_HomeGamesInUpperCase == 1 ? team.toUpper() : team;
            home += rank(team);
            if (!rs.isNull(QStringLiteral("site")))
                home += QStringLiteral("  [") + fieldText(rs, "site") + QLatin1Char(']');
            if (rs.value(QStringLiteral("Homecoming")).toBool())
                home += QStringLiteral("  [Homecoming]");

            // The visitor is the row's own text; the cells added from here on must follow the
            // order of kGameColumns, because nothing but their position ties them to a heading.
            platform::ListItem item = lsvMain->listItems().add(QString(), visiting);
            auto subs = item.listSubItems();
            subs.add(where == QLatin1String("H")   ? QStringLiteral("at")
                     : where == QLatin1String("N") ? QStringLiteral("vs")
                                                   : QString());
            platform::ListSubItem homeCell = subs.add(home);
            // The last argument is the cell's tooltip: the full weekday here, the time zone for
            // the kickoff, and longer descriptions for the cells after it.
            subs.add(c::gameDateText(d, programDate, today), QString(), 0,
                     c::usEnglish().toString(d.date(), QStringLiteral("dddd")));
            subs.add(c::kickoffTimeText(kickoff), QString(), 0, zone);
            const c::GameCell tv = c::weeklyTvCell(
                rs.value(QStringLiteral("TV")), rs.value(QStringLiteral("TV Full Name")),
                rs.value(QStringLiteral("ESPN GP TV ABBREVIATION")), rs.value(QStringLiteral("ESPN GP TV FULL NAME")),
                rs.value(QStringLiteral("ESPN GamePlan Channel")), c::g_GamePlanChannels);
            subs.add(tv.text, QString(), 0, tv.toolTip);
            const c::GameCell radio = c::weeklyRadioCell(
                fieldText(rs, "RadioCombined"), fieldText(rs, "HomeShortRadio"), fieldText(rs, "AwayShortRadio"),
                fieldText(rs, "Radio Full Name"), fieldText(rs, "Radio Away Full Name"), team, opponent);
            subs.add(radio.text, QString(), 0, radio.toolTip);
            const QString favorite = fieldText(rs, "Favorite");
            const c::GameCell fav = c::favoriteCell(favorite, rs.value(QStringLiteral("line")));
            subs.add(fav.text, QString(), 0, fav.toolTip);
            subs.add(c::lineText(favorite, rs.value(QStringLiteral("line"))));
            subs.add(c::overUnderText(rs.value(QStringLiteral("OverUnder"))));

            c::Set_Item_ToolTip(this, lsvMain, item, 0);
            c::Set_SubItem_ToolTip(this, lsvMain, homeCell);
            const QString opponentId = outsideFbs ? QStringLiteral("0") : fieldText(rs, "OpponentID");
            // The tag is what the rest of the window knows of the game: sideId and
            // Set_WebLink_Buttons take the teams from it, and the calendar export its event. It
            // has to be in place before the row is selected below.
            item.setTag(c::weeklyGameTag(fieldText(rs, "teamid"), opponentId,
                                         rs.value(QStringLiteral("Date & Time (ET)")).toDateTime(), opponent, where));
            if (c::isFavoriteGame(fieldText(rs, "teamid").toInt(), opponentId.toInt()))
                c::Highlight_Favorite_Team(item);
        }
    } catch (const DbError &) {
        // A failure midway drops the rows already read, so the user gets the "[No games]" row and
        // not a list that looks complete but is cut short.
        lsvMain->listItems().clear();
    }

    if (lsvMain->listItems().count() > 0) {
        for (const char *key : {"export", "copy", "print", "printpreview"})
            setButton(key, true);
        // Undoes the disabling left by an earlier fill that found no games.
        lsvMain->setEnabled(true);
        lblFootnote->setText(QStringLiteral("Dates and times are shown in ") + zone +
                             QStringLiteral(" and are, along with television coverage, subject to change.") +
                             (fcs ? QStringLiteral("  Division I FCS teams in [brackets].") : QString()) +
                             QStringLiteral("  * Vegas Line and Over/Under (O/U) figures presented herein are "
                                            "intended for entertainment purposes only and are subject to change."));
        // The game chosen before a refill where it is still listed, else the first: its game and buttons follow.
        const platform::ListItem kept = rowKept(lsvMain);
        // Rows count from 1, so item(1) is the first game.
        lsvMain->setSelectedItem(kept.isNull() ? lsvMain->listItems().item(1) : kept);
        // Column 3, counted from 1, is Home Team, and 3100 is its width in kGameColumns.
        // resizeEvent passes the same figures; change them together.
        c::Column_Width_Fill(this, lsvMain, 3, 25, 3100);
    } else {
        platform::ListItem none = lsvMain->listItems().add(QString(), QStringLiteral("[No games]"));
        // Nine cells complete the ten columns, the first being the row's own text. The bound must
        // follow kGameColumns.
        for (int k = 1; k <= 9; ++k)
            none.setSubItem(k, QStringLiteral(" "));
        for (const char *key : {"export", "copy", "print", "printpreview"})
            setButton(key, false);
        // The placeholder row has no tag and stands for no game, so nothing may stay selected for
        // the toolbar to act on.
        lsvMain->setSelectedItem(platform::ListItem());
        lsvMain->setEnabled(false);
    }
    if (m_Ready == 1)
        showSortArrow(lsvMain);
    setMousePointer(MousePointer::Default);
}

// Gives the team id of one side of the chosen game: the visitor for "wwwvisiting", the home team
// for any other key. -1 means that no row is chosen or its tag names no known game, whereas 0
// belongs to a side without a team id, such as a visitor outside the FBS.
int frmThisWeeksGames::sideId(const QString &key) const
{
    const platform::ListItem item = lsvMain->selectedItem();
    const c::GameSides sides = c::gameSides(item.isNull() ? QString() : item.tag());
    if (!sides.known)
        return -1;
    return key == QLatin1String("wwwvisiting") ? sides.visitingId : sides.homeId;
}

void frmThisWeeksGames::Set_WebLink_Buttons(const platform::ListItem &item)
{
    // No game chosen (let go with Ctrl+click): no team to link to, no game to export.
    if (item.isNull()) {
        for (const char *key : {"vcalendar", "wwwvisiting", "wwwhome"})
            setButton(key, false);
        return;
    }
    setButton("vcalendar", true);
    const c::GameSides sides = c::gameSides(item.tag());
    if (!sides.known)
        return;
    // A side with id 0 has no team to link to, so its button is off while the other side's may be
    // on.
    setButton("wwwvisiting", sides.visitingId != 0);
    setButton("wwwhome", sides.homeId != 0);
}

void frmThisWeeksGames::ownButtonClick(const QString &key)
{
    if (key == QLatin1String("vcalendar")) {
        const platform::ListItem item = lsvMain->selectedItem();
        if (!item.isNull())
            output::exportOneGame(output::tagCalendarGame(item.tag()));
    } else if (key == QLatin1String("wwwvisiting") || key == QLatin1String("wwwhome")) {
        const int id = sideId(key);
        // Stricter than the drop-down handler: both -1, no known game, and 0, no team id, are
        // turned away before the global is touched.
        if (id > 0) {
            c::g_WebLinksTeamID = id;
            output::openTeamWebLink(id);
        }
    } else if (key == QLatin1String("odds")) {
        // The address is read at the moment of the click, so it comes from the datafile then in
        // use.
        output::openWebAddress(c::Read_Datafile_Registry(QStringLiteral("ODDSURL")));
    } else if (key == QLatin1String("injuries")) {
        output::openWebAddress(c::Read_Datafile_Registry(QStringLiteral("INJURIESURL")));
    }
}

// Only the double-click on the date is consumed. Entering the toolbar updates the tooltips and
// still goes on to the base filter, and the period list's Show event returns false so that the
// list opens as usual.
bool frmThisWeeksGames::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (watched == tbrExportCopy && event->type() == QEvent::Enter) {
            // The web-link buttons name the current link source.
            tbrExportCopy->buttons()
                .item(QStringLiteral("wwwvisiting"))
                .setToolTipText(output::teamWebLinkToolTip(QStringLiteral("Visiting Team WebLink")));
            tbrExportCopy->buttons()
                .item(QStringLiteral("wwwhome"))
                .setToolTipText(output::teamWebLinkToolTip(QStringLiteral("Home Team WebLink")));
        }
        if (watched == lblDate && event->type() == QEvent::MouseButtonDblClick) {
            lblDate_DblClick();
            return true;
        }
        // The null test comes first because the toolbar's events pass through here too, and the
        // period box exists only once Load_Window has built it.
        if (cboPeriod && watched == cboPeriod->view()->window() && event->type() == QEvent::Show) {
            c::Play_Sound(12);
            return false;
        }
        return ListWindow::eventFilter(watched, event);
    });
}

void frmThisWeeksGames::resizeEvent(QResizeEvent *event)
{
    ListWindow::resizeEvent(event);
    // A resize can arrive before the list exists or has been filled; there is then nothing to fit,
    // and Fill_Games_List sets the width itself when games come in.
    if (lsvMain && lsvMain->listItems().count() > 0) {
        c::Column_Width_Fill(this, lsvMain, 3, 25, 3100);
        if (m_Ready == 1)
            showSortArrow(lsvMain);
    }
}

} // namespace vtx::schedules
