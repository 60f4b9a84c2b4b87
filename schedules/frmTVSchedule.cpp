/*
 * Shows the televised games of one week with their matchup, time, TV and radio coverage.
 * Load_Window builds the controls, and fillWeeks loads the weeks and selects the current one
 * before the change handlers are connected. Fill_TV_Listings turns the chosen week into a date
 * range, queries the games in it and adds a row for each game not yet listed. A new week, a new
 * sort or the GamePlan option leads back to that method, which reads the box, the sort and the
 * option afresh.
 */
#include "schedules/frmTVSchedule.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/GameCells.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/Placement.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "output/GameLinks.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "schedules/ScheduleReads.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <QVBoxLayout>

namespace vtx::schedules {

using platform::db::DbError;
using platform::db::Recordset;
using platform::db::RecordsetType;
namespace c = core;

namespace {

using namespace frames::align;

// The fifth value is the field a column sorts by, which can differ from what it shows: Date and
// Time both sort by the full UTC moment, so times of different days do not mix.
const frames::Columns kListingColumns = {
    {"", 0, L, "ASC", "Date & Time (UTC)"},
    {"Date", 700, R, "ASC", "Date & Time (UTC)"},
    {"Matchup", 3000, L, "ASC", "Opponent", "4000Widen"},
    {"Time", 1000, R, "ASC", "Date & Time (UTC)"},
    // Sorts by the GamePlan channel while that option is on, else by the network.
    {"TV", 520, L, "ASC", "ESPN GP TV SORT", "3500Widen"},
    {"SR*", 520, L, "ASC", "RadioCombined", "5000Widen"},
};

} // namespace

frmTVSchedule::frmTVSchedule(QWidget *parent) : ListWindow(QStringLiteral("frmTVSchedule"), parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_IconID = 202;
    m_RawTitle = -1;
    lsvMain = addList(
        QStringLiteral("lsvMain"), kListingColumns, 1, [this] { Fill_TV_Listings(); }, frames::TeamIcons::None,
        QStringLiteral("Landscape"));
    // Games with equal sort values go by kickoff and then by team, which gives simultaneous games
    // a fixed order.
    setTieBreaks(lsvMain, {{QStringLiteral("Date & Time (UTC)"), frames::TieBreak::Direction::Asc},
                           {QStringLiteral("Team"), frames::TieBreak::Direction::Asc}});
    // Enter has no meaning of its own in these listings: it does not open the game.
    setGameList(lsvMain, frames::OpensHeadToHead::OnDoubleClick);
    // Once the frame chose the row under it, the right button shows the game menu with the matchup and the box
    // score of that game alone.
    connect(
        lsvMain, &platform::ListView::mouseDown, this,
        [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &pos) {
            // A right press on the empty space below the rows names no game, so no menu opens.
            if (button != Qt::RightButton || lsvMain->hitTest(pos).isNull())
                return;
            output::showGamePopup(lsvMain->viewport()->mapToGlobal(pos), {3, 7}, 3);
        });
}

QString frmTVSchedule::caption() const
{
    return QStringLiteral("College Football TV & Radio Listings, ") + c::g_SeasonLabel;
}

void frmTVSchedule::Load_Window()
{
    // The sizes are those of the whole window in twips, so the border is taken off before the
    // conversion to pixels.
    resize(platform::twipsToPixelsX(7575 - c::g_Border2X), platform::twipsToPixelsY(9345 - c::g_Border2Y));
    body()->addWidget(lsvMain, 1);
    lblFootnote = c::newFootnoteLabel(QStringLiteral("lblFootnote"), this);
    body()->addWidget(lblFootnote);
    lblFootnote->setText(QStringLiteral("Dates and times are shown in ") + c::Get_Time_Zone_Name(-1, -1, 0) +
                         QStringLiteral(" and are, along with television coverage, subject to change.") +
                         QLatin1Char('\n') + QStringLiteral("* SR = Satellite Radio services (subscription-based)."));

    lblWeek = new QLabel(QStringLiteral("&Week:"), this);
    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    cboWeek->setToolTip(QStringLiteral("Select Week"));
    cboWeek->setMinimumWidth(platform::twipsToPixelsX(3500));
    cboWeek->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblWeek->setBuddy(cboWeek);
    chkESPNGamePlanChannels = c::newGamePlanCheckBox(this);
    // Inserted at positions 0 to 2, ahead of whatever the bottom row already holds.
    bottomRow()->insertWidget(0, lblWeek);
    bottomRow()->insertWidget(1, cboWeek);
    bottomRow()->insertWidget(2, chkESPNGamePlanChannels);

    platform::connectHandler(chkESPNGamePlanChannels, &QCheckBox::toggled, this, [this](bool on) {
        if (m_Ready != 1)
            return;
        // The option is set before the refill, because Fill_TV_Listings uses it for the sort field
        // and for the TV cell.
        c::setGamePlanChannels(on);
        refillKeepingRows([this] { Fill_TV_Listings(); });
    });
    c::Set_ImageList(lsvMain, &c::mainImageLists().imlTeamIcons, 0);
    // Runs before the index handler is connected, so adding the weeks and selecting one neither
    // sounds nor fills the list.
    fillWeeks();
    // Opening the week list sounds as choosing a week does.
    cboWeek->view()->window()->installEventFilter(this);
    platform::connectHandler(cboWeek, &QComboBox::currentIndexChanged, this, [this] {
        if (m_Ready != 1)
            return;
        c::Play_Sound(13);
        refillKeepingRows([this] { Fill_TV_Listings(); });
    });
}

// Loads the season's weeks into the box and selects the current one. The vector and the box are
// filled in step, so an index into one is valid for the other.
void frmTVSchedule::fillWeeks()
{
    try {
        std::vector<c::TvWeek> weeks;
        Recordset rs = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_CURRENT_SEASON_STANDARD_GAME_DATES"))
                           .openRecordset(RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext()) {
            c::TvWeek w;
            w.id = rs.value(QStringLiteral("ID")).toInt();
            w.description = fieldText(rs, "Description");
            w.startUtc = rs.value(QStringLiteral("TV Listings Day Range Start (UTC)")).toDateTime();
            w.endUtc = rs.value(QStringLiteral("TV Listings Day Range end (UTC)")).toDateTime();
            weeks.push_back(w);
            cboWeek->addItem(c::tvWeekEntry(w));
        }
        // The registry date is text in American order, such as 1/4/2005, and is read with a fixed
        // locale so that the user's regional settings cannot swap day and month.
        const QDate seasonEnd = c::usEnglish().toDate(c::Read_Datafile_Registry(QStringLiteral("DATESEASONEND")),
                                                      QStringLiteral("M/d/yyyy"));
        // The stored ranges are UTC: they are compared with the UTC moment, not the local clock.
        const int current = c::currentTvWeekIndex(weeks, c::presentInstant(), c::presentMoment(), seasonEnd);
        // A negative index means no week was found. The box then stays on its first entry, which
        // Qt selects when an item is added to an empty box.
        if (current >= 0)
            cboWeek->setCurrentIndex(current);
    } catch (const DbError &) {
    }
}

void frmTVSchedule::Add_Toolbar_Buttons(platform::ToolBar *toolbar)
{
    addToolbarSeparator(toolbar);
    addToolbarButton(toolbar, QStringLiteral("matchup"), 36, QStringLiteral("Head-to-Head Matchup")).setEnabled(false);
}

// Rebuilds the listings for the chosen week in two queries: the first gives the week's date range,
// the second the games within it. The window title is set first, so it follows the box even when
// no games can be read.
void frmTVSchedule::Fill_TV_Listings()
{
    platform::setWindowTitleText(this,
                                 QStringLiteral("College Football TV & Radio Listings, ") + cboWeek->currentText());
    setWindowIcon(c::Load_Res_Icon(202));
    const QString zone = c::Get_Time_Zone_Name(-1, -1, 0);
    lsvMain->listItems().clear();
    // Without a chosen week, for instance after fillWeeks failed, the list stays empty.
    if (cboWeek->currentIndex() < 0)
        return;
    try {
        platform::db::QueryDef range =
            c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TV_GAMES_DATE_RANGE_BY_WEEK_ID"));
        // The week's id is taken from its position, the first entry being 1. This relies on the
        // season query returning the weeks in id order, from 1 and without gaps.
        range.setParameter(QStringLiteral("IDer"), cboWeek->currentIndex() + 1);
        Recordset week = range.openRecordset(RecordsetType::ForwardOnly);
        if (week.eof())
            return;
        platform::db::QueryDef games = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_THIS_WEEK'S_GAMES"));
        // Both bounds are handed on as stored, in UTC. Only the text of the rows is converted to
        // the zone shown.
        games.setParameter(QStringLiteral("DateRangeStart"),
                           week.value(QStringLiteral("TV Listings Day Range Start (UTC)")));
        games.setParameter(QStringLiteral("DateRangeEnd"),
                           week.value(QStringLiteral("TV Listings Day Range end (UTC)")));
        games.setParameter(QStringLiteral("BottomID"), 0);
        games.setParameter(QStringLiteral("TopID"), 200);
        Recordset sorted = games.openRecordset(RecordsetType::Dynaset);
        QString clause = sortClause(lsvMain);
        // With the option off, a sort on the TV column is turned from the GamePlan field to the
        // network: [ESPN GP TV SORT] becomes [TV]. A sort on another column does not contain the
        // name and stays as it is.
        if (c::g_GamePlanChannels != 1)
            clause.replace(QLatin1String("[ESPN GP TV SORT]"), QLatin1String("[TV]"));
        // As with any sort set this way, it applies to the recordset opened from this one, not to
        // the rows of this one.
        sorted.setSort(clause);
        Recordset rs = sorted.openRecordset();

        // The icons and the datafile's date are the same for the whole list, so they are read
        // once, ahead of the loop.
        const c::SplitRadioIcons icons = c::readSplitRadioIcons();
        const QDate asOf = c::datafileDate();
        QSet<QString> listed;
        c::PollRanks ranks;
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant tv = rs.value(QStringLiteral("TV"));
            // Rows with no TV value, or with the value Z, are left out even if they carry radio
            // coverage.
            if (tv.isNull() || tv.toString() == QLatin1String("Z"))
                continue;
            const c::Kickoff kickoff = c::Get_Kickoff(rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime());
            const QDateTime &d = kickoff.shown;
            // The year is part of this text, which serves only to recognise duplicates; the cell
            // itself shows month and day.
            const QString dateText = c::usEnglish().toString(d.date(), QStringLiteral("M/d/yyyy"));
            const QString timeText = c::kickoffTimeText(kickoff);
            const QString team = fieldText(rs, "Team"), opponent = fieldText(rs, "Opponent");
            // A game returned once from each side is listed once.
            if (listed.contains(dateText + team + opponent + timeText) ||
                listed.contains(dateText + opponent + team + timeText))
                continue;
            // One order is stored and both are tested above: after A against B is listed, B
            // against A on the same date and time is skipped. The side the sort returns first is
            // therefore the one shown.
            listed.insert(dateText + team + opponent + timeText);

            // Rankings stand only beside games from the rankings' own date on.
            auto rank = [&](const QString &name) {
                // The date compared is the one shown to the user. With rankings dated 10/12, a
                // game on 10/11 gets none and one on 10/12 does. Without a valid datafile date no
                // team gets a ranking.
                return !asOf.isValid() || d.date() < asOf ? QString()
                                                          : ranks.shown(name, QStringLiteral("Suffix_Brace_1_Space_Lead"));
            };
            const QString where = fieldText(rs, "Where");
            // Opponent comes first and Team last, joined by "vs." when Where is N and by "at" for
            // any other value. The site follows in square brackets if the row has one.
            QString matchupText = opponent + rank(opponent) +
                                  (where == QLatin1String("N") ? QStringLiteral("  vs.  ") : QStringLiteral("  at  ")) +
                                  team + rank(team);
            if (!rs.isNull(QStringLiteral("site")))
                matchupText += QStringLiteral("  [") + fieldText(rs, "site") + QLatin1Char(']');

            platform::ListItem item = lsvMain->listItems().add(QString(), QStringLiteral(" "));
            // Cells are added in the order of kListingColumns, so a change to the columns has to
            // be made here as well.
            auto subs = item.listSubItems();
            // The cell shows 10/12, its tooltip the weekday, both in American English whatever the
            // system's language.
            subs.add(c::usEnglish().toString(d.date(), QStringLiteral("M/d")), QString(), 0,
                     c::usEnglish().toString(d.date(), QStringLiteral("dddd")));
            platform::ListSubItem matchupCell = subs.add(matchupText);
            subs.add(timeText, QString(), 0, zone);
            // The option is passed along so that the cell can show either the network or the
            // GamePlan channel. The cell carries an icon and a tooltip but no text.
            const c::GameCell tvCell = c::listingsTvCell(
                tv, rs.value(QStringLiteral("TV Full Name")), rs.value(QStringLiteral("TV Icon ID")),
                rs.value(QStringLiteral("ESPN GP TV FULL NAME")), rs.value(QStringLiteral("ESPN GP TV ICON ID")),
                rs.value(QStringLiteral("ESPN GamePlan Channel")), c::g_GamePlanChannels);
            subs.add(QString(), QString(), tvCell.icon, tvCell.toolTip);
            const c::GameCell radio = c::listingsRadioCell(
                fieldText(rs, "RadioCombined"), fieldText(rs, "AwayShortRadio"),
                rs.value(QStringLiteral("Radio Icon ID")), fieldText(rs, "Radio Full Name"),
                fieldText(rs, "Radio Away Full Name"), fieldText(rs, "RadioTwoHead"), team, opponent, icons);
            subs.add(radio.text, QString(), radio.icon, radio.toolTip);
            c::Set_SubItem_ToolTip(this, lsvMain, matchupCell);

            // A missing opponent id becomes an empty string, which counts as 0 in the favorite
            // test below.
            const QString opponentId =
                rs.isNull(QStringLiteral("OpponentID")) ? QString() : fieldText(rs, "OpponentID");
            // The tag identifies the game by both ids, its Eastern date and time, the opponent and
            // the place. It takes the Eastern field, not the converted time in the row, so it is
            // the same in every time zone.
            item.setTag(c::weeklyGameTag(fieldText(rs, "teamid"), opponentId,
                                         rs.value(QStringLiteral("Date & Time (ET)")).toDateTime(), opponent, where));
            if (c::isFavoriteGame(fieldText(rs, "teamid").toInt(), opponentId.toInt()))
                c::Highlight_Favorite_Team(item);
        }
    } catch (const DbError &) {
    }
    // Also reached after a database error, so a partly filled list is still laid out.
    c::Column_Width_Fill(this, lsvMain, 3, 14, 3000);
    showSortArrow(lsvMain);
}

// Plays the sound when the week box's drop-down window appears. Each event, this one included,
// goes on to the base class, so nothing is swallowed. The null test covers events that arrive
// before Load_Window has made the box.
bool frmTVSchedule::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (cboWeek && watched == cboWeek->view()->window() && event->type() == QEvent::Show) {
            c::Play_Sound(13);
        }
        return ListWindow::eventFilter(watched, event);
    });
}

void frmTVSchedule::keyPressEvent(QKeyEvent *event)
{
    // Esc closes without the button's sound.
    if (event->key() == Qt::Key_Escape) {
        // Ends the dialog directly and returns, so the base class does not see the key.
        done(Rejected);
        return;
    }
    ListWindow::keyPressEvent(event);
}

void frmTVSchedule::resizeEvent(QResizeEvent *event)
{
    // The base class lays out the window first, so the columns are fitted to the list's new width.
    // lsvMain is still null if a resize arrives before the constructor has added the list.
    ListWindow::resizeEvent(event);
    // The matchup column takes what the window's width leaves.
    if (lsvMain)
        c::Column_Width_Fill(this, lsvMain, 3, 14, 3000);
}

} // namespace vtx::schedules
