/*
 * Shows one team's games for the coming seasons, one list per season starting at g_NextSeasonYear,
 * and marks seasons that still lack games. The constructor only builds the controls; Fill_Pane
 * gathers rows from the weekly datafile, can add open dates, sorts them and only then creates list
 * items. Each item carries its date serial as text and the plain opponent name as tag, and a
 * double-click reads both back to choose between an open-date message and the matchups window.
 * Column widths are worked out after a fill and again whenever the pane is shown or resized.
 */
#include "teamproperties/FutureSchedulesPane.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/QueryDef.h"
#include "platform/db/Recordset.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"

#include "teamproperties/frmTeamProperties.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace vtx::teamproperties {

using platform::ListItem;
using platform::db::DbError;
using platform::db::Recordset;
namespace c = core;

namespace {

using namespace frames::align;

// The first column has no width: it holds the date serial as the item's text, out of sight. The
// last width, 1650, is also handed to Column_Width_Fill when the Opponent column is fitted.
const frames::Columns kFuture = {
    {"", 0, L},
    {"Date", 730, L},
    {"", 370, C},
    {"Opponent", 1650, L},
};

// Doubles as a marker: the double-click handler compares the opponent column with this exact text,
// trailing spaces included, so both places must go on using the constant.
const QString kOpenText = QStringLiteral("[OPEN]") + QString(15, QLatin1Char(' '));
// Day 0 of the serial count, which makes 1 January 1900 serial 2 and 2 September 2023 serial
// 45171.
const QDate kSerialStart(1899, 12, 30);

// One list row before it becomes a list item. site is the vs/@ marker, while a named venue is
// appended to opponent. key stays empty for an open date, and itemTip is filled only for one.
struct FutureRow {
    int serial = kDateNotSet;
    QString date, dateTip, site, opponent, key, itemTip;
};

// Whether the query gives at least one row for the two teams.
bool anyMeeting(const platform::db::Database &db, const char *query, const char *teamParam, const char *opponentParam,
                const QString &team, const QString &opponent)
{
    // Opening the recordset and testing for its end is enough, as no field is read. A failing
    // query counts as no meeting, so the caller can still try its other query or fall through to
    // its message.
    try {
        platform::db::QueryDef q = db.queryDef(QString::fromLatin1(query));
        q.setParameter(QString::fromLatin1(teamParam), team);
        q.setParameter(QString::fromLatin1(opponentParam), opponent);
        return !q.openRecordset().eof();
    } catch (const DbError &) {
        return false;
    }
}

} // namespace

// An invalid date gives 0, because daysTo returns 0 for one, so callers check validity first.
int dateSerial(const QDate &date)
{
    return int(kSerialStart.daysTo(date));
}

// The inverse of dateSerial; the double-click handler uses it to turn an item's text back into a
// date.
QDate serialDate(int serial)
{
    return kSerialStart.addDays(serial);
}

// Builds one heading, mark and list per season, all hidden but the heading, then puts the grid in
// a scroll area above the footnote and button. No data is read here; texts, rows and the toolbar
// button come with Fill_Pane.
FutureSchedulesPane::FutureSchedulesPane(frmTeamProperties *window, QWidget *host)
    : ListPane(window, host, QStringLiteral("picPane7")), m_Window(window)
{
    auto *grid = new QGridLayout;
    for (int n = 0; n < kSeasons; ++n) {
        lblFutureSchedule[size_t(n)] = new platform::PlainLabel(this);
        lblFutureSchedule[size_t(n)]->setObjectName(QStringLiteral("lblFutureSchedule%1").arg(n));
        lblIncomplete[size_t(n)] = new platform::PlainLabel(this);
        lblIncomplete[size_t(n)]->setObjectName(QStringLiteral("lblIncomplete%1").arg(n));
        lblIncomplete[size_t(n)]->hide();
        // Clicks on the mark arrive through eventFilter, which finds the season by comparing label
        // pointers.
        lblIncomplete[size_t(n)]->installEventFilter(this);
        platform::ListView *list = addList(QStringLiteral("lsvFutureSchedule%1").arg(n), kFuture, 0, [] {},
                                           frames::TeamIcons::None, QStringLiteral("Flat"));
        lsvFutureSchedule[size_t(n)] = list;
        list->hide();
        m_AllDated[size_t(n)] = true;
        // n is captured by value, so each list's handler keeps its own season after the loop has
        // moved on.
        connect(list, &platform::ListView::dblClick, this, [this, n] { lsvFutureSchedule_DblClick(n); });
        auto *head = new QHBoxLayout;
        head->addWidget(lblFutureSchedule[size_t(n)]);
        head->addStretch(1);
        head->addWidget(lblIncomplete[size_t(n)]);
        auto *cell = new QVBoxLayout;
        cell->addLayout(head);
        cell->addWidget(list, 1);
        // A season with fewer games than the one beside it keeps its heading and list at the top of the
        // row, level with its neighbour's.
        cell->addStretch(1);
        // Two seasons a row: a game's site fits beside its opponent.
        grid->addLayout(cell, n / 2, n % 2);
    }
    tbrAddEditFS = new platform::ToolBar(this);
    tbrAddEditFS->setObjectName(QStringLiteral("tbrAddEditFS0"));
    tbrAddEditFS->keepButtonHeight(platform::ButtonStyle::Default, QStringLiteral("Add / Edit"));
    lblFutureNote = c::newFootnoteLabel(QStringLiteral("lblFutureNote"), this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblFutureNote, 1);
    bottom->addWidget(tbrAddEditFS);
    // Each list as tall as its season's games, the seasons scrolling down the tab when they need more room
    // than it has: no list hides a game behind its own scroll bars.
    auto *seasons = new QWidget;
    grid->setContentsMargins(0, 0, 0, 0);
    // The spare height goes to the row after the last season. With an even count such as 4, the
    // seasons fill rows 0 and 1 and row 2 is empty, so it stretches and the lists stay at the top.
    grid->setRowStretch(kSeasons / 2, 1);
    // Setting the layout moves the labels and lists, created with the pane as parent, under this
    // widget, so they scroll with it. The pane's signal connections and event filters stay in
    // force.
    seasons->setLayout(grid);
    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("scrFutureSchedules"));
    scroller->setFrameShape(QFrame::NoFrame);
    // Lets the inner widget follow the viewport's width. With the horizontal bar switched off,
    // columns have to fit that width, which fillColumnWidths sees to.
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the widget, which was created without a parent.
    scroller->setWidget(seasons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroller, 1);
    layout->addLayout(bottom);
    connect(tbrAddEditFS, &platform::ToolBar::buttonClick, this,
            [this](platform::ToolButton button) { ownButtonClick(button.key()); });
}

// Acts on the "addedit" key given to the button in Fill_Pane; any other key is ignored.
void FutureSchedulesPane::ownButtonClick(const QString &key)
{
    if (key == QLatin1String("addedit"))
        c::openInBrowser(c::Read_Datafile_Registry(QStringLiteral("TOLVARURL-FUTURE_SCHEDULES")));
}

// Puts the season's year into the address template: with g_NextSeasonYear at 2025, n = 2 opens the
// page for 2027.
void FutureSchedulesPane::lblIncomplete_Click(int n)
{
    c::openInBrowser(c::Read_Datafile_Registry(QStringLiteral("TOLVARURL-FUTURE_SCHEDULES_BY_YEAR"))
                         .replace(QLatin1String("[YEAR]"), QString::number(c::g_NextSeasonYear + n)));
}

// Turns a mouse release on a season's mark into its click. The event is not consumed: it goes on
// to ListPane's filter whether or not a label matched.
bool FutureSchedulesPane::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (event->type() == QEvent::MouseButtonRelease)
            for (int n = 0; n < kSeasons; ++n)
                if (watched == lblIncomplete[size_t(n)])
                    lblIncomplete_Click(n);
        return ListPane::eventFilter(watched, event);
    });
}

// Rebuilds the whole tab for the window's current team. The order matters: lists are emptied and
// hidden, the database rows gathered, open dates merged in, the rows sorted and added, and last
// the heights and widths set from the result.
void FutureSchedulesPane::Fill_Pane()
{
    const bool openDates =
        c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("FutureSchedulesOpenDatePlaceholders"))) ==
        1;
    // The button is added only while the toolbar is empty, so a second fill does not give a second
    // button.
    if (tbrAddEditFS->buttons().count() == 0)
        tbrAddEditFS->buttons()
            .add(QStringLiteral("addedit"), QStringLiteral("Add / Edit"))
            .setToolTipText(QStringLiteral("Submit Additions or Edits to Futures Schedules"));
    lblFutureNote->setText(c::Read_Datafile_Registry(QStringLiteral("FUTURE_SCHEDULES_FOOTNOTE")));
    const QString team = m_Window->TeamFullName;
    for (int n = 0; n < kSeasons; ++n) {
        c::Init_ListView(lsvFutureSchedule[size_t(n)]);
        c::Flatten_Column_Headers(lsvFutureSchedule[size_t(n)]);
        lsvFutureSchedule[size_t(n)]->listItems().clear();
        // Hidden until the years query names the season, so a season it does not return takes no
        // list space.
        lsvFutureSchedule[size_t(n)]->hide();
        lblFutureSchedule[size_t(n)]->setText(QStringLiteral(" %1").arg(c::g_NextSeasonYear + n));
    }
    // Maps a year to its list, or -1 when it is outside the seasons shown. With g_NextSeasonYear
    // at 2025, 2027 gives 2 and 2024 gives -1; a null year converts to 0 and so is dropped too.
    auto seasonIndex = [](const QVariant &year) {
        const int n = year.toInt() - c::g_NextSeasonYear;
        return n >= 0 && n < kSeasons ? n : -1;
    };

    // Rows wait here rather than going straight into the lists, so that open dates can be merged
    // and sorted among the games. dates holds only the days already taken by a dated game.
    std::array<std::vector<FutureRow>, kSeasons> rows;
    std::array<std::vector<QDate>, kSeasons> dates;
    // One try spans both queries: a failure in the first skips the second, and lists shown or rows
    // gathered before a failure are kept.
    try {
        platform::db::QueryDef years = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_FUTURE_SCHEDULE_YEARS_BY_TEAM"));
        years.setParameter(QStringLiteral("Teamer"), team);
        for (Recordset rs = years.openRecordset(); !rs.eof(); rs.moveNext())
            if (const int n = seasonIndex(rs.value(QStringLiteral("year"))); n >= 0)
                lsvFutureSchedule[size_t(n)]->show();

        platform::db::QueryDef games = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_FUTURE_SCHEDULES_BY_TEAM"));
        games.setParameter(QStringLiteral("Teamer"), team);
        for (Recordset rs = games.openRecordset(); !rs.eof(); rs.moveNext()) {
            const int n = seasonIndex(rs.value(QStringLiteral("year")));
            if (n < 0)
                continue;
            FutureRow row;
            const QString where = rs.value(QStringLiteral("Where")).toString().toUpper();
            // N and A get their markers; everything else, a home game or an empty field, gets a
            // blank.
            row.site = where == QLatin1String("N") ? QStringLiteral("vs")
                       : where == QLatin1String("A") ? QStringLiteral("@")
                                                     : QStringLiteral(" ");
            // Kept as the database spells it, before upper-casing and the venue suffix, because
            // school and matchup lookups use it later.
            row.key = rs.value(QStringLiteral("Opponent")).toString();
            // Upper case is applied before the venue is appended, so only the name changes: a home
            // game against Navy in Dublin reads "NAVY  [Dublin]".
            row.opponent = where == QLatin1String("H") && c::g_HomeGamesInUpperCase == 1 ? row.key.toUpper() : row.key;
            if (!rs.isNull(QStringLiteral("site")))
                row.opponent += QStringLiteral("  [") + rs.value(QStringLiteral("site")).toString() + QLatin1Char(']');
            const QDate date = rs.value(QStringLiteral("Date (ET)")).toDateTime().date();
            // A game counts as undated when its date is empty or equals the kDateNotSet serial.
            // Its row then keeps that default serial, which also decides where it sorts.
            if (date.isValid() && dateSerial(date) != kDateNotSet) {
                row.serial = dateSerial(date);
                row.date = QLocale::c().toString(date, QStringLiteral("MMM d"));
                row.dateTip = QLocale::c().toString(date, QStringLiteral("dddd"));
                dates[size_t(n)].push_back(date);
            } else {
                m_AllDated[size_t(n)] = false;
                row.date = QStringLiteral("[TBA]");
                row.dateTip = QStringLiteral("Game Date TBA");
            }
            rows[size_t(n)].push_back(row);
        }
    } catch (const DbError &) {
        // A schedule that cannot be read shows as none.
    }

    for (int n = 0; n < kSeasons; ++n) {
        platform::ListView *list = lsvFutureSchedule[size_t(n)];
        // The registry names count seasons from 1 while n counts from 0, so the first list reads
        // FUTUREYEARSTANDARDGAMECOUNT1.
        const int standard = c::settingNumber(
            c::Read_Datafile_Registry(QStringLiteral("FUTUREYEARSTANDARDGAMECOUNT%1").arg(n + 1)));
        // Counted before open dates join the rows, so placeholders never make a season look more
        // complete.
        const int games = int(rows[size_t(n)].size());
        QLabel *mark = lblIncomplete[size_t(n)];
        // A season with no games at all gets no shortfall mark. With 9 games against a standard of
        // 12 the mark reads "Incomplete  (-3)*".
        if (games > 0 && games < standard) {
            mark->setText(QStringLiteral("Incomplete  (-%1)*").arg(standard - games));
            mark->setToolTip(QStringLiteral("Missing %1 Games (Double-Click to Submit)").arg(standard - games));
            mark->show();
            if (openDates) {
                try {
                    platform::db::QueryDef q =
                        c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_STANDARD_OPEN_DATES_BY_YEAR"));
                    q.setParameter(QStringLiteral("whichyear"), c::g_NextSeasonYear + n);
                    for (Recordset rs = q.openRecordset(); !rs.eof(); rs.moveNext()) {
                        const QDate open = rs.value(QStringLiteral("Date (ET)")).toDateTime().date();
                        // Skips a standard date on which the team already has a game. The
                        // remaining dates are all added, so there can be more open rows than
                        // missing games.
                        if (!open.isValid() ||
                            std::find(dates[size_t(n)].begin(), dates[size_t(n)].end(), open) != dates[size_t(n)].end())
                            continue;
                        // key is left empty: there is no opponent to look up, and the
                        // favourite-team check passes the row over.
                        FutureRow row;
                        row.serial = dateSerial(open);
                        row.itemTip = QStringLiteral("Open Date");
                        row.date = QLocale::c().toString(open, QStringLiteral("MMM d"));
                        row.dateTip = QLocale::c().toString(open, QStringLiteral("dddd"));
                        row.site = QStringLiteral(" ");
                        row.opponent = kOpenText;
                        rows[size_t(n)].push_back(row);
                    }
                } catch (const DbError &) {
                }
            }
        } else if (!m_AllDated[size_t(n)]) {
            mark->setText(QString());
            mark->show();
        }

        // Stable, so rows with equal serials, such as several undated games, keep the order in
        // which the query gave them.
        std::stable_sort(rows[size_t(n)].begin(), rows[size_t(n)].end(),
                         [](const FutureRow &a, const FutureRow &b) { return a.serial < b.serial; });
        bool favoriteShown = false;
        for (const FutureRow &row : rows[size_t(n)]) {
            // The serial goes into the zero-width first column, from which the double-click reads
            // the date, year included; the visible date shows only month and day.
            ListItem item = list->listItems().add(QString(), QString::number(row.serial));
            // The opponent, for the double-click; an opponent met twice in a season keeps both rows.
            item.setTag(row.key);
            item.setToolTipText(row.itemTip);
            auto subs = item.listSubItems();
            subs.add(row.date, QString(), 0, row.dateTip);
            subs.add(row.site);
            subs.add(row.opponent);
            // Only the first game against the favourite team is highlighted, and the school lookup
            // stops once it is found. A favourite ID of 0 means none is chosen.
            if (!favoriteShown && c::g_FavoriteTeamID != 0 && !row.key.isEmpty() &&
                c::Get_School_ID(row.key) == c::g_FavoriteTeamID) {
                c::Highlight_Favorite_Team(item);
                favoriteShown = true;
            }
        }
        // List items count from 1, so this selects the top row.
        if (list->listItems().count() > 0)
            list->setSelectedItem(list->listItems().item(1));
    }
    // Needs the final row counts, so it follows the filling. An empty list is still given the
    // height of one row.
    for (platform::ListView *list : lsvFutureSchedule)
        list->setFixedHeight(frames::heightForRows(list, std::max(list->listItems().count(), 1)));
    // Must be set before the call below, which returns at once while it is false.
    m_Filled = true;
    fillColumnWidths();
}

// Fits the Opponent column, number 4 counting from 1, in every list. Resize and show events can
// arrive before the first fill, hence the early return.
void FutureSchedulesPane::fillColumnWidths()
{
    if (!m_Filled)
        return;
    for (int n = 0; n < kSeasons; ++n) {
        platform::ListView *list = lsvFutureSchedule[size_t(n)];
        c::Column_Width_Fill(this, list, 4, 18, kFuture.back().width);
        const int width = list->columnHeaders().item(4).width();
        // The column's tooltips are set again only when its width differs from the one remembered,
        // which spares that work on resizes that leave it unchanged.
        if (width != m_TipWidths[size_t(n)]) {
            c::Set_Column_ToolTips(this, list, 4);
            m_TipWidths[size_t(n)] = width;
        }
    }
}

void FutureSchedulesPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fillColumnWidths();
}

void FutureSchedulesPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fillColumnWidths();
}

// Answers in one of three ways: an open date explains itself, an opponent with a past or completed
// meeting opens the matchups window, and any other gets a message that none is known.
void FutureSchedulesPane::lsvFutureSchedule_DblClick(int n)
{
    const ListItem row = lsvFutureSchedule[size_t(n)]->selectedItem();
    if (row.isNull())
        return;
    const QString team = m_Window->TeamFullName;
    if (row.subItem(3) == kOpenText) {
        // The item's text is the serial stored by Fill_Pane, so the full date with its year can be
        // shown.
        const QDate date = serialDate(row.text().toInt());
        platform::MessageBox::show(
            QLocale::c().toString(date, QStringLiteral("dddd, MMMM d, yyyy")) +
                QStringLiteral(" has been marked as an 'Open Date' for ") + team +
                QStringLiteral(" because their opponent for this date, if any, is not currently known.") + c::g_CrLf2 +
                QStringLiteral("If you know the opponent for this date (or other dates marked as open), please take a "
                               "moment to share your knowledge with other ") +
                c::g_ProgramTitle +
                QStringLiteral(" users by submitting any additions or edits using the ") + c::g_Quote +
                QStringLiteral("Add / Edit") + c::g_Quote + QStringLiteral(" button at the bottom of the screen."),
            platform::MessageBox::Information);
        return;
    }
    const QString opponent = row.tag();
    // The two queries name their parameters differently, so the names are passed in. The current
    // season is asked only when the historic datafile gives no meeting.
    if (anyMeeting(c::g_HistoricDatafile, "GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT", "Team", "Opponent", team, opponent) ||
        anyMeeting(c::g_WeeklyDatafile, "GET_CURRENT_YEAR_COMPLETED_MATCHUPS", "Teamer", "opponenter", team, opponent)) {
        // Set before Show_Window, which receives only the window's name. The text is opponent,
        // then team, then two empty fields, as in "Navy|Army||".
        c::g_HistoricMatchupPair = opponent + QLatin1Char('|') + team + QStringLiteral("||");
        c::Show_Window(QStringLiteral("frmHistoricMatchups"));
        return;
    }
    platform::MessageBox::show(QStringLiteral("No known historic matchups exist between of ") + team +
                                   QStringLiteral(" and ") + opponent + QLatin1Char('.'),
                               platform::MessageBox::Information);
}

} // namespace vtx::teamproperties
