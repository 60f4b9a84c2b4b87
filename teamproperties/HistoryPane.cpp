/*
 * Shows one past season of the window's team: its games in a regular-season and a bowl list, with
 * coach, records, scoring averages, poll places, conference and attendance beside them. Fill_Pane
 * reads the settings, lets Year_Setup fix the shown year, then has Fill_Season load that year. A
 * year change runs Year_Setup and Fill_Season again, while a click on a column heading runs
 * Fill_Season alone. m_ShownYear links these steps, so Year_Setup has to come first. Fill_Season
 * also leaves tags on cells and on the bowl label, which the click handlers later read to open a
 * box score or the bowl window.
 */
#include "teamproperties/HistoryPane.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameCells.h"
#include "core/ImageLists.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/NumberFormat.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "output/WebLinks.h"
#include "platform/db/Database.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"
#include "teamproperties/HistoryCells.h"
#include "teamproperties/PaneReads.h"
#include "teamproperties/frmTeamProperties.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace vtx::teamproperties {

namespace c = core;
namespace db = platform::db;
using platform::ListItem;
using platform::MousePointer;
using platform::setMousePointer;

namespace {

using namespace frames::align;

// Both result lists: the regular season and the bowl or playoff games. Widths of the date, site, box-score,
// line and over/under columns are set for each season.
frames::Columns resultColumns(bool bowl)
{
    // The order of these ten columns is fixed: the kCol constants below and the sub-item numbers
    // in Fill_Season count on it. The smaller bowl widths are starting values, since fitColumns
    // copies the widths of one list to the other.
    return {
        {"", 0, L, "ASC", "Game"},
        {"D/#", 610, R, "ASC", "Game"},
        {"", 390, C, "ASC", "Where"},
        {"Opponent", 2000, L, "ASC", "Opponent"},
        {"Result", bowl ? 820 : 920, C, "DESC", "Result"},
        {"", bowl ? 650 : 750, R, "DESC", "Team Score"},
        {"OPP", bowl ? 545 : 650, R, "ASC", "Opponent Score"},
        {"", 180, C, "ASC", "Game"},
        {"Line\u00B9", 700, R, "ASC", "Line"},
        {"O/U\u00B2", 600, R, "DESC", "OverUnder"},
    };
}

// Column numbers start at 1, and column 1 is the row's own text. A sub-item's number is therefore
// one less than its column's: the box-score cell, column 8, is sub-item 7, hence the "- 1"
// wherever these constants address a cell.
constexpr int kColDate = 2, kColSite = 3, kColOpponent = 4, kColBox = 8, kColLine = 9, kColOverUnder = 10;
constexpr int kBoxScoreIcon = 34; // the box-score picture of the toolbar pictures
// Rows each list shows without a scroll bar; fitColumns uses them to decide which list sets the
// widths.
constexpr int kVisibleRegular = 13, kVisibleBowl = 3;

// Reads a numeric setting and stays at 0 when the read fails, so an unreadable setting acts like
// one that is switched off.
int keyNumber(const char *key)
{
    int n = 0;
    skipFailedRead([&] { n = c::settingNumber(c::Read_Datafile_Registry(QLatin1String(key))); });
    return n;
}

QColor linkColour()
{
    return platform::colorFromValue(c::g_LinkColor);
}

void setLabelColour(QLabel *label, const QColor &colour)
{
    // An invalid colour puts the label back to the window-text colour. A disabled label keeps the
    // desktop's greyed colour: the colour is the enabled label's only.
    QPalette p = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::WindowText,
                   colour.isValid() ? colour : QApplication::palette().color(group, QPalette::WindowText));
    p.setColor(QPalette::Disabled, QPalette::WindowText,
               QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    label->setPalette(p);
}

// A label measured once per text, whose datafile text (a coach's name, a conference's) is cut short with its
// whole in the tool tip where it is longer than its room.
QLabel *newLabel(const QString &name, const QString &caption, QWidget *parent)
{
    auto *label = new platform::PlainLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void applyCell(platform::ListSubItem sub, const HistoryCell &cell)
{
    sub.setText(cell.text);
    sub.setToolTipText(cell.toolTip);
    sub.setBold(cell.bold);
    // A plain cell sets no colour at all, so it keeps whatever colour the row already gives it.
    switch (cell.colour) {
    case HistoryCell::Colour::Green:
        sub.setForeColor(QColor(0, 128, 0));
        break;
    case HistoryCell::Colour::Red:
        sub.setForeColor(Qt::red);
        break;
    case HistoryCell::Colour::Link:
        sub.setForeColor(linkColour());
        break;
    case HistoryCell::Colour::Plain:
        break;
    }
}

QString recordText(int w, int l, int t)
{
    return QString::number(w) + QStringLiteral(" - ") + QString::number(l) + QStringLiteral(" - ") + QString::number(t);
}

// A tie counts as half a win: 8-3-1 gives 8.5 / 12, shown as (.708). The tiny addend keeps a
// record of 0-0-0 from dividing by zero, giving 0, and is too small to change three decimals.
QString pctgText(int w, int l, int t)
{
    return QLatin1Char('(') + c::Format_Number((w + t / 2.0) / (w + l + t + 0.00001), QStringLiteral("#.000")) +
           QLatin1Char(')');
}

} // namespace

// The lists are created before buildControls, which attaches labels, event filters and
// double-click handlers to them. Each list gets a sort handler that knows its own index, and both
// break ties by game number, ascending.
HistoryPane::HistoryPane(frmTeamProperties *window, QWidget *host)
    : ListPane(window, host, QStringLiteral("picPane4")), m_Window(window)
{
    for (int i = 0; i < 2; ++i) {
        lsvResults[size_t(i)] = addList(QStringLiteral("lsvResults%1").arg(i), resultColumns(i == 1), 1, sortBoth(i));
        setTieBreaks(lsvResults[size_t(i)], {{QStringLiteral("Game"), frames::TieBreak::Direction::Asc}});
    }
    buildControls();
}

// Tells whether the window has finished setting up its tabs; the pane uses it only to decide on
// showing the hourglass.
bool HistoryPane::ready() const
{
    return m_Window->TabsReady == 1;
}

// Builds the handler for a click on a column heading. One query fills both lists and Fill_Season
// takes its order from list 0, so a click in the bowl list must first carry its sort column over
// to list 0; a click in list 0 likewise updates the bowl list, keeping the two alike.
std::function<void()> HistoryPane::sortBoth(int clicked)
{
    return [this, clicked] {
        platform::ListView *from = lsvResults[size_t(clicked)];
        platform::ListView *to = lsvResults[size_t(1 - clicked)];
        const int index = sortIndex(from);
        resetSort(to, index);
        // sortIndex counts from 0 and the headers from 1, hence the + 1. The tag is copied after
        // resetSort so that the clicked heading's value is the one that stays.
        to->columnHeaders().item(index + 1).setTag(from->columnHeaders().item(index + 1).tag());
        if (ready())
            setMousePointer(MousePointer::Hourglass);
        Fill_Season();
        setMousePointer(MousePointer::Default);
    };
}

// Creates the widgets once, without any season data. The label arrays follow fixed orders that
// Fill_Season relies on: records are overall, home, away, neutral, and polls are AP, UPI, USA,
// Tolvar.
void HistoryPane::buildControls()
{
    lblSeason[0] = new QLabel(QStringLiteral("&Regular season:"), this);
    lblSeason[0]->setObjectName(QStringLiteral("lblSeason0"));
    // The bowl's name from the datafile, a link: cut short above its list, whole in the tool tip.
    lblSeason[1] = new platform::PlainLabel(QStringLiteral("&Bowl:"), this);
    lblSeason[1]->setObjectName(QStringLiteral("lblSeason1"));
    // A label has no click signal, so the link is driven from eventFilter. Mouse tracking is
    // needed because a widget otherwise gets move events only while a button is held.
    lblSeason[1]->installEventFilter(this);
    lblSeason[1]->setMouseTracking(true);
    for (int i = 0; i < 2; ++i) {
        lblSeason[size_t(i)]->setTextFormat(Qt::PlainText);
        lblSeason[size_t(i)]->setBuddy(lsvResults[size_t(i)]);
        // The filter sits on the viewport, which receives the list's mouse events. Moves there
        // tell eventFilter that the pointer has left the bowl link.
        lsvResults[size_t(i)]->viewport()->installEventFilter(this);
        lsvResults[size_t(i)]->viewport()->setMouseTracking(true);
        connect(lsvResults[size_t(i)], &platform::ListView::dblClick, this, [this, i] { lsvResults_DblClick(i); });
    }
    for (int i = 0; i < 3; ++i) {
        lblResultsFootnote[size_t(i)] = c::newFootnoteLabel(QStringLiteral("lblResultsFootnote%1").arg(i), this);
        lblResultsFootnote[size_t(i)]->setWordWrap(true);
    }
    platform::keepLines(lblResultsFootnote[0], 1); // the season's site legend, from the fill
    lblResultsFootnote[1]->setText(
        QStringLiteral("      = Box score available (most games 1995 and later);  double-click opponent to view."));
    lblResultsFootnote[2]->setText(QStringLiteral(
        "\u00B9 Favorites are marked in green;  underdogs in red.   ATS wins are bolded.   NL = No line.   \u00B2 "
        "Overs are bolded.   NOU = No O/U"));
    // The picture is a child of the footnote and stands in the space left by its leading blanks.
    // As a child it also disappears when Fill_Pane hides that footnote.
    auto *picBoxScoreLegend = new QLabel(lblResultsFootnote[1]);
    picBoxScoreLegend->setObjectName(QStringLiteral("picBoxScoreLegend"));
    const QPixmap boxScore = c::mainImageLists().imlToolbarIcons.picture(kBoxScoreIcon);
    // No taller than the footnote's line, which it stands at the start of.
    const int legendSide = std::min(12, lblResultsFootnote[1]->fontMetrics().height());
    if (!boxScore.isNull())
        picBoxScoreLegend->setPixmap(
            boxScore.scaled(legendSide, legendSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picBoxScoreLegend->move(0, 0);

    auto *fraYear = new QGroupBox(QStringLiteral("&Historic year:"), this);
    fraYear->setObjectName(QStringLiteral("fra3D24"));
    auto *yearRow = new QHBoxLayout(fraYear);
    yearRow->setObjectName(QStringLiteral("picYear"));
    {
        // The year picker, a frameless box, comes with the fill: its row keeps the picker's height from the start.
        QLineEdit picker(fraYear);
        picker.setFrame(false);
        yearRow->addStrut(picker.sizeHint().height());
    }

    fraCoach = new QGroupBox(QStringLiteral("Coach"), this);
    fraCoach->setObjectName(QStringLiteral("fra3D11"));
    lblCoach = newLabel(QStringLiteral("lblCoach"), QString(), fraCoach);
    (new QVBoxLayout(fraCoach))->addWidget(lblCoach);

    fraRecords = new QGroupBox(QStringLiteral("Records"), this);
    fraRecords->setObjectName(QStringLiteral("fra3D20"));
    auto *records = new QGridLayout(fraRecords);
    const char *const recordCaptions[] = {"Overall:", "Home:", "Away:", "Neutral:"};
    for (int i = 0; i < 4; ++i) {
        lblRecordLbl[size_t(i)] =
            newLabel(QStringLiteral("lblRecordLbl%1").arg(i), QLatin1String(recordCaptions[i]), fraRecords);
        lblRecord[size_t(i)] = newLabel(QStringLiteral("lblRecord%1").arg(i), QString(), fraRecords);
        lblPctg[size_t(i)] = newLabel(QStringLiteral("lblPctg%1").arg(i), QString(), fraRecords);
        records->addWidget(lblRecordLbl[size_t(i)], i, 0);
        records->addWidget(lblRecord[size_t(i)], i, 1);
        records->addWidget(lblPctg[size_t(i)], i, 2);
    }

    auto *fraStats = new QGroupBox(QStringLiteral("Statistics"), this);
    fraStats->setObjectName(QStringLiteral("fra3D15"));
    auto *stats = new QGridLayout(fraStats);
    lblPFPG = newLabel(QStringLiteral("lblPFPG"), QString(), fraStats);
    lblPAPG = newLabel(QStringLiteral("lblPAPG"), QString(), fraStats);
    lblMarginPG = newLabel(QStringLiteral("lblMarginPG"), QString(), fraStats);
    const char *const statCaptions[] = {"PF/G:", "PA/G:", "Margin:"};
    QLabel *statValues[] = {lblPFPG, lblPAPG, lblMarginPG};
    for (int i = 0; i < 3; ++i) {
        lblStatLbl[size_t(i)] =
            newLabel(QStringLiteral("lblStatLbl%1").arg(i), QLatin1String(statCaptions[i]), fraStats);
        stats->addWidget(lblStatLbl[size_t(i)], i, 0);
        stats->addWidget(statValues[i], i, 1, Qt::AlignRight);
    }

    fraPolls = new QGroupBox(QStringLiteral("Poll finishes"), this);
    fraPolls->setObjectName(QStringLiteral("fra3D4"));
    auto *polls = new QGridLayout(fraPolls);
    const char *const pollCaptions[] = {"AP:", "UPI:", "USA:", "Tolvar:"};
    for (int i = 0; i < 4; ++i) {
        lblPollLbl[size_t(i)] =
            newLabel(QStringLiteral("lblPollLbl%1").arg(i), QLatin1String(pollCaptions[i]), fraPolls);
        lblPoll[size_t(i)] = newLabel(QStringLiteral("lblPoll%1").arg(i), QString(), fraPolls);
        // Two polls to a row, each a caption and a value: number 3 lands in row 1, with its
        // caption in column 2 and its value in column 3.
        polls->addWidget(lblPollLbl[size_t(i)], i / 2, (i % 2) * 2);
        polls->addWidget(lblPoll[size_t(i)], i / 2, (i % 2) * 2 + 1);
    }

    // Two lines, a longer name cut short there, whole in the tool tip.
    auto *conference = new platform::WrappedLabel(this);
    conference->setObjectName(QStringLiteral("lblYearConferenceName0"));
    conference->setMostLines(2);
    platform::keepLines(conference, 2);
    lblYearConferenceName = conference;
    lblYearAttendance = newLabel(QStringLiteral("lblYearAttendance"), QString(), this);
    cmdYearSummary = new QPushButton(QStringLiteral("Year &Summary..."), this);
    cmdYearSummary->setObjectName(QStringLiteral("cmdYearSummary"));
    cmdHistoricStats = new QPushButton(QStringLiteral("Team &Offensive Statistics..."), this);
    cmdHistoricStats->setObjectName(QStringLiteral("cmdHistoricStats1"));
    platform::connectHandler(cmdYearSummary, &QPushButton::clicked, this, [this] { cmdYearSummary_Click(); });
    platform::connectHandler(cmdHistoricStats, &QPushButton::clicked, this, [this] { cmdHistoricStats_Click(); });

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    auto *left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(lblSeason[0]);
    left->addWidget(lsvResults[0], 3);
    // A season's regular-season games show whole, up to the 13 that fit without a scroll bar.
    lsvResults[0]->setMinimumHeight(lsvResults[0]->fontMetrics().height() * (kVisibleRegular + 2) + 6);
    left->addWidget(lblSeason[1]);
    left->addWidget(lsvResults[1]);
    // The bowl list shows a few games; the chart below takes the rest.
    lsvResults[1]->setFixedHeight(frames::heightForRows(lsvResults[1], kVisibleBowl));
    for (QLabel *f : lblResultsFootnote)
        left->addWidget(f);
    auto *right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(fraYear);
    right->addWidget(fraCoach);
    right->addWidget(fraRecords);
    right->addWidget(fraStats);
    right->addWidget(fraPolls);
    right->addWidget(lblYearConferenceName);
    right->addWidget(lblYearAttendance);
    right->addWidget(cmdYearSummary);
    right->addWidget(cmdHistoricStats);
    right->addStretch(1);
    grid->addLayout(left, 0, 0);
    // The right-hand column spans both grid rows, which leaves the second row under the lists
    // free.
    grid->addLayout(right, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    buildChartAndToolbar(this);
    // Kept because the year picker is added to this row only when Year_Setup first finds results.
    m_yearRow = yearRow;
}

// Runs the first load of the tab: settings, list order, year, chart, season. Year_Setup has to
// precede Fill_Season because it sets m_ShownYear, and for a team without results Fill_Season is
// skipped so that the "No data available" row stays.
void HistoryPane::Fill_Pane()
{
    // The site legend, kept in its tag for seasons that have site data.
    m_SiteLegend = QStringLiteral("@ = Away     vs = Neutral site     [HC] = Homecoming");
    // Fill_Season swaps this text for a notice in seasons without site data and puts it back from
    // m_SiteLegend afterwards, so the capitals note has to be part of the stored string.
    if (c::g_HomeGamesInUpperCase == 1)
        m_SiteLegend = QStringLiteral("Home games in CAPITAL letters.     ") + m_SiteLegend;
    lblResultsFootnote[0]->setText(m_SiteLegend);

    m_EarliestYearSummary = keyNumber("EARLIESTYEARSUMMARY");
    m_AllowLines = keyNumber("ALLOWLINES");
    m_AllowOverUnders = keyNumber("ALLOWOVERUNDERS");
    for (platform::ListView *list : lsvResults) {
        // Both lists start on the same sort column, index 1, which is the date or game-number
        // column.
        resetSort(list, 1);
        c::Set_ImageList(list, &c::mainImageLists().imlToolbarIcons, 0);
    }
    if (m_Window->AllowBoxScores != 1)
        lblResultsFootnote[1]->hide();
    if (m_AllowLines == 0)
        lblResultsFootnote[2]->hide();

    m_HasResults = Year_Setup();
    Fill_Chart();
    if (m_HasResults)
        Fill_Season();
    // Set only after the loading is done. Until then Year_Changed returns at once and resizeEvent
    // leaves the columns alone, so neither can work on a half-filled pane.
    m_Filled = true;
    Fill_Misc_Toolbar();
}

// Settles which year is shown and updates what depends on the year but not on the games: the two
// buttons, conference and attendance. Returns false, after showNoHistory, when the team has no
// first results year. The picker is created on the first successful call and reused later.
bool HistoryPane::Year_Setup()
{
    // The picker normally ends at the previous season. A nonzero setting adds one more year: with
    // a previous season of 2020 it ends at 2021.
    m_NewestYear = c::g_PreviousSeasonYear + (keyNumber("NEWYEARITERATEHISTORYTAB") != 0 ? 1 : 0);
    bool found = false;
    skipFailedRead([&] {
        db::QueryDef q = c::g_HistoricDatafile.queryDef(QStringLiteral("GET_TEAMS_FIRST_AVAILABLE_RESULTS_YEAR"));
        q.setParameter(QStringLiteral("teamname"), m_Window->TeamFullName);
        db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
        // A row with a null year counts as no history, just like no row at all.
        if (!rs.eof() && !rs.isNull(QStringLiteral("First Available Year"))) {
            m_FirstYear = rs.value(QStringLiteral("First Available Year")).toInt();
            found = true;
        }
    });
    if (!found) {
        showNoHistory();
        return false;
    }
    if (!frame()->txtYear) {
        // The browser starts at the newest season; the frame's picker runs the year changes from here on.
        QWidget *picker = setupYearPicker(m_FirstYear, QStringLiteral("NEWYEARITERATEHISTORYTAB"), m_NewestYear);
        m_yearRow->addWidget(picker);
        m_yearRow->addStretch(1);
        frame()->lblYear->hide();
    }
    // Read after the picker exists, so the first call gets the picker's starting year and later
    // calls the year the user has chosen.
    m_ShownYear = frame()->currentYear();

    // A failed lookup leaves this false, which disables the statistics button for the year.
    const bool stats = [&] {
        bool has = false;
        skipFailedRead([&] { has = c::Has_Historic_Team_Stats(m_Window->TeamID, m_ShownYear); });
        return has;
    }();
    cmdHistoricStats->setEnabled(stats);
    cmdHistoricStats->setToolTip(stats ? QStringLiteral("View ") + QString::number(m_ShownYear) +
                                             QStringLiteral(" Team Offensive Statistics")
                                       : QString());
    // The season review of the shown year, from the first season that has one.
    if (m_ShownYear < m_EarliestYearSummary) {
        cmdYearSummary->setEnabled(false);
        cmdYearSummary->setToolTip(QString());
        c::g_YearThatWasYear = 0;
    } else {
        cmdYearSummary->setEnabled(true);
        cmdYearSummary->setToolTip(QStringLiteral("View Summary of ") + QString::number(m_ShownYear) +
                                   QStringLiteral(" College Football Season"));
        c::g_YearThatWasYear = m_ShownYear;
    }

    QString conference;
    skipFailedRead([&] {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_TEAM_CONFERENCE_BY_YEAR"));
        q.setParameter(QStringLiteral("Teamer"), m_Window->TeamFullName);
        q.setParameter(QStringLiteral("whichyear"), m_ShownYear);
        db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
        if (!rs.eof())
            conference = fieldText(rs, "Conference");
    });
    // The label shows text as it is: no access keys to escape.
    lblYearConferenceName->setText(conference.isEmpty() ? QStringLiteral("\nConference:  NA")
                                                        : QStringLiteral("Conference:  ") + conference);

    QVariant attendance;
    skipFailedRead([&] {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_TEAM_ATTENDANCE"));
        q.setParameter(QStringLiteral("IDer"), m_Window->TeamID);
        db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
        if (rs.eof())
            return;
        // Attendance is stored with a column per year, so the column name is worked out here: 2010
        // reads column "2010", while the newest year reads the previous-season column. If no value
        // is found, attendance stays null and the label shows NA, greyed.
        const QString column = m_ShownYear == m_NewestYear ? QStringLiteral("Previous Season Average Attendance")
                                                           : QString::number(m_ShownYear);
        attendance = rs.value(column);
    });
    const bool hasAttendance = !attendance.isNull() && attendance.toString() != QLatin1String("");
    lblYearAttendance->setText(
        QStringLiteral("Average home attendance:  ") +
        (hasAttendance ? c::Format_Number(attendance, QStringLiteral("#,##0")) : QStringLiteral("NA")));
    lblYearAttendance->setEnabled(hasAttendance);
    return true;
}

// Puts the pane in its state for a team without results: both lists disabled, one placeholder row
// in the first, and captions and buttons greyed.
void HistoryPane::showNoHistory()
{
    for (platform::ListView *list : lsvResults) {
        list->listItems().clear();
        list->setEnabled(false);
    }
    ListItem item = lsvResults[0]->listItems().add(QString(), QStringLiteral(" "));
    // Fills sub-items 1 to 9 with blanks so that each column has a cell, then the message replaces
    // the blank in the Opponent column.
    for (int k = 1; k < kColOverUnder; ++k)
        item.setSubItem(k, QStringLiteral(" "));
    item.setSubItem(kColOpponent - 1, QStringLiteral("No data available"));
    for (QLabel *l : lblSeason)
        l->setEnabled(false);
    for (QLabel *l : lblStatLbl)
        l->setEnabled(false);
    for (QLabel *l : lblPollLbl)
        l->setEnabled(false);
    lblTrend->setEnabled(false);
    cmdHistoricStats->setEnabled(false);
    cmdYearSummary->setEnabled(false);
}

// Reacts to a new year from the picker or the chart. Calls before the first fill are ignored, and
// the hourglass is left out when the change comes from the chart. The chart is not refilled;
// Fill_Season only recolours its bars.
void HistoryPane::Year_Changed()
{
    if (!m_Filled)
        return;
    if (ready() && !m_ChartChangingYear)
        setMousePointer(MousePointer::Hourglass);
    Year_Setup();
    Fill_Season();
    setMousePointer(MousePointer::Default);
}

// Loads the season in m_ShownYear, and also serves a re-sort of the same year. Coaches come first,
// then a single pass over the games adds the rows and adds up points and records. After that the
// labels, polls and column widths follow from what the pass found. Failed reads are skipped, so
// each section has to cope with the starting values of its variables.
void HistoryPane::Fill_Season()
{
    const int year = m_ShownYear;
    QList<SeasonCoach> coaches;
    skipFailedRead([&] {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_COACHES_BY_YEAR"));
        q.setParameter(QStringLiteral("ID"), m_Window->TeamID);
        q.setParameter(QStringLiteral("year"), year);
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        // A sort order applies to a recordset opened from this one, not to the open one, hence the
        // second openRecordset. coachLines depends on this order, since it judges the season by
        // its first row.
        rs.setSort(QStringLiteral("[Notes] DESC, [Last] ASC, [First] ASC"));
        rs = rs.openRecordset();
        for (; !rs.eof(); rs.moveNext())
            coaches << SeasonCoach{fieldText(rs, "First"), fieldText(rs, "Middle/Nickname"), fieldText(rs, "Last"),
                                   fieldText(rs, "Notes")};
    });
    const CoachLines coach = coachLines(coaches);
    fraCoach->setTitle(coach.caption);
    QStringList coachLines = coach.lines;
    for (QString &line : coachLines)
        line = platform::oneLine(line);
    lblCoach->setText(coachLines.join(QLatin1Char('\n')));
    // The font is taken from a record label, not from lblCoach itself, so the small font used for
    // four or more coaches does not carry over to the next season.
    QFont coachFont = lblRecord[0]->font();
    if (coach.lines.size() >= 4)
        coachFont = QFont(QStringLiteral("Small Fonts"), 7);
    lblCoach->setFont(coachFont);
    lblCoach->setEnabled(true);

    for (platform::ListView *list : lsvResults)
        list->listItems().clear();
    // Each record holds wins, losses and ties at 0, 1 and 2.
    std::array<int, 3> overall{}, home{}, away{}, neutral{};
    double pointsFor = 0, pointsAgainst = 0;
    int games = 0;
    // siteData turns true at the first away or neutral game. Home games alone do not set it, so a
    // season with no other site letters is shown as one without site data.
    bool siteData = false, neutralGames = false, bowlLabelSet = false;
    // The bowl label: plain, or a link (bold, underlined, in the link colour) to the bowl its tag names.
    const auto setBowlLabel = [this](const QString &text, const QString &tag, const QString &toolTip, bool link) {
        lblSeason[1]->setText(text);
        lblSeason[1]->setProperty("Tag", tag);
        lblSeason[1]->setToolTip(toolTip);
        QFont f = lblSeason[1]->font();
        f.setBold(link);
        f.setUnderline(link);
        lblSeason[1]->setFont(f);
        setLabelColour(lblSeason[1], link ? linkColour() : QColor());
    };
    QString emptyOpponent;
    bool emptySeason = false;
    const bool boxScores = m_Window->AllowBoxScores == 1;
    skipFailedRead([&] {
        db::QueryDef q = c::g_HistoricDatafile.queryDef(QStringLiteral("GET_HISTORIC_YEAR_RESULTS_BY_YEAR"));
        q.setParameter(QStringLiteral("Team"), m_Window->TeamFullName);
        q.setParameter(QStringLiteral("year"), year);
        db::Recordset rs = openSorted(q, lsvResults[0]);
        // The first row decides for the whole season whether column 2 shows dates or game numbers.
        const bool datesKnown = !rs.eof() && !rs.isNull(QStringLiteral("Date"));
        // Skipped when the same year is filled again, as after a sort, so the heading and width of
        // the date column stay as they are.
        if (year != m_LastFilledYear) {
            const bool special = c::g_UseSpecialDisplayFont == 1;
            lsvResults[0]->columnHeaders().item(kColDate).setText(datesKnown ? QStringLiteral("Date")
                                                                             : QStringLiteral("#"));
            for (platform::ListView *list : lsvResults)
                list->columnHeaders().item(kColDate).setWidth(datesKnown ? (special ? 550 : 610)
                                                                         : (special ? 390 : 400));
        }
        for (platform::ListView *list : lsvResults) {
            // A width of 0 hides a column: box scores show from 1995, lines from 1985 and
            // over/unders from 2005, each only if its setting allows it. The cells are still added
            // below, so the sub-item numbers never shift.
            list->columnHeaders().item(kColBox).setWidth(year > 1994 && boxScores ? 180 : 0);
            list->columnHeaders().item(kColLine).setWidth(year > 1984 && m_AllowLines == 1 ? 700 : 0);
            list->columnHeaders().item(kColOverUnder).setWidth(year > 2004 && m_AllowOverUnders == 1 ? 600 : 0);
        }
        lsvResults[0]->columnHeaders().item(6).setText(m_Window->TeamAbbreviation);
        // The polls must start empty: further down, only an empty label takes a ranking, and one
        // still empty at the end gets "--". Without this, the last season's places would remain.
        for (QLabel *l : lblPoll)
            l->clear();
        const QString first = rs.eof() ? QString() : fieldText(rs, "Opponent");
        // A season without games is either no row at all or a single marker row in place of an
        // opponent. The return leaves only this lambda; the empty-season branch below builds the
        // display.
        if (rs.eof() || first.isEmpty() || first == QLatin1String("[No Team]") ||
            first == QLatin1String("[No Records]")) {
            emptySeason = true;
            emptyOpponent = first;
            return;
        }
        // Undoes the disabling left behind by an empty season shown earlier.
        for (platform::ListView *list : lsvResults)
            list->setEnabled(true);
        lblSeason[0]->setEnabled(true);
        for (; !rs.eof(); rs.moveNext()) {
            const bool post = rs.value(QStringLiteral("Postseason")).toBool();
            platform::ListView *list = lsvResults[post ? 1 : 0];
            const qint64 us = c::scoreOf(rs.value(QStringLiteral("Team Score")));
            const qint64 them = c::scoreOf(rs.value(QStringLiteral("Opponent Score")));
            pointsFor += double(us);
            pointsAgainst += double(them);
            ++games;
            ListItem item = list->listItems().add(QString(), QStringLiteral(" "));
            // A row is its game of its season.
            item.setKey(QString::number(year) + QLatin1Char('|') + fieldText(rs, "Game"));
            // Sub-items are added in rising order from 1 to 9, each one less than its column
            // number.
            auto subs = item.listSubItems();
            const QDateTime date = rs.value(QStringLiteral("Date")).toDateTime();
            if (datesKnown) {
                subs.add(1, QString(), compactDate(date.date()));
                subs.item(1).setToolTipText(
                    QLocale(QLocale::English).toString(date.date(), QStringLiteral("dddd, MMMM d, yyyy")));
            } else {
                subs.add(1, QString(), fieldText(rs, "Game"));
                subs.item(1).setToolTipText(QStringLiteral("Game #") + fieldText(rs, "Game"));
            }
            const QString where = fieldText(rs, "Where").toUpper();
            QString siteMark, siteTip;
            if (where == QLatin1String("H")) {
                siteMark = QStringLiteral(" ");
                siteTip = QStringLiteral("Hosted");
            } else if (where == QLatin1String("W")) {
                siteMark = QStringLiteral("@");
                siteTip = QStringLiteral("Visited");
                siteData = true;
            } else if (where == QLatin1String("Z")) {
                siteMark = QStringLiteral("vs");
                siteTip = QStringLiteral("Met at Neutral Site");
                siteData = true;
            }
            subs.add(2, QString(), siteMark);
            subs.item(2).setToolTipText(siteTip);
            // The site letter is kept as the cell's tag because the box-score call needs it and
            // the cell shows only a mark.
            subs.item(2).setTag(where);

            QString opponent = fieldText(rs, "Opponent");
            if (where == QLatin1String("H") && c::g_HomeGamesInUpperCase == 1)
                opponent = opponent.toUpper();
            QString bracket;
            const QString postName = fieldText(rs, "Postseason Name");
            // A regular-season game with a postseason name carries it in brackets after the
            // opponent. Bowl rows leave it out, as the label above their list gives the name. The
            // bracket text is also kept as the cell's tag, for the box-score heading in
            // lsvResults_DblClick.
            if (!post && !postName.isEmpty())
                bracket = QStringLiteral("  [") + postName + QLatin1Char(']');
            if (rs.value(QStringLiteral("Homecoming")).toBool())
                bracket += QStringLiteral("  [HC]");
            subs.add(3, QString(), opponent + bracket);
            subs.item(3).setTag(bracket);
            subs.item(3).setToolTipText(opponent + bracket);

            // The outcome comes from resultCell, so the totals count a tie decided by its
            // postseason id the same way as the letter in the list.
            int outcome = 0;
            applyCell(subs.add(4, QString(), QString()),
                      resultCell(us, them, rs.value(QStringLiteral("ot")),
                                 rs.value(QStringLiteral("Postseason Name ID")), &outcome));
            // An unknown site letter gives no site record. Such a game counts in the overall
            // record only, so home, away and neutral may add up to less than overall.
            std::array<int, 3> *bySite = where == QLatin1String("H")   ? &home
                                         : where == QLatin1String("W") ? &away
                                         : where == QLatin1String("Z") ? &neutral
                                                                       : nullptr;
            // Maps the outcome to a record slot: 1 to 0 for a win, -1 to 1 for a loss, 0 to 2 for
            // a tie.
            const int slot = outcome > 0 ? 0 : outcome < 0 ? 1 : 2;
            ++overall[size_t(slot)];
            if (bySite)
                ++(*bySite)[size_t(slot)];
            if (where == QLatin1String("Z"))
                neutralGames = true;
            subs.add(5, QString(), QString::number(us));
            subs.add(6, QString(), QString::number(them));

            platform::ListSubItem box = subs.add(7, QString(), QStringLiteral(" "));
            if (boxScores) {
                const bool h = !rs.isNull(QStringLiteral("Box Score H")) && !fieldText(rs, "Box Score H").isEmpty();
                const bool w = !rs.isNull(QStringLiteral("Box Score W")) && !fieldText(rs, "Box Score W").isEmpty();
                if (!h && !w) {
                    box.setToolTipText(QStringLiteral("No Box Score Available at This Time"));
                } else {
                    box.setReportIcon(kBoxScoreIcon);
                    box.setToolTipText(QStringLiteral("Box Score Available (Double-Click to View)"));
                    // The tag holds two team names and the kick-off, joined by bars, for
                    // lsvResults_DblClick to split. The shown team comes first when the H field is
                    // filled, otherwise the opponent does. The name is read again because
                    // `opponent` may have been put in capitals.
                    const QString opp = fieldText(rs, "Opponent");
                    box.setTag((h ? m_Window->TeamFullName : opp) + QLatin1Char('|') +
                               (h ? opp : m_Window->TeamFullName) + QLatin1Char('|') +
                               date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
                }
            }
            // A favourite id of 0 means none is chosen, so it must not match a row whose ID is 0.
            // The highlight comes before sub-items 8 and 9 are added, so their colours are applied
            // after it.
            if (!rs.isNull(QStringLiteral("ID")) && rs.value(QStringLiteral("ID")).toInt() == c::g_FavoriteTeamID &&
                c::g_FavoriteTeamID != 0)
                c::Highlight_Favorite_Team(item);
            // The blank in the other branch keeps the over/under cell at sub-item 9.
            if (m_AllowLines == 1)
                applyCell(subs.add(8, QString(), QString()),
                          lineCell(rs.value(QStringLiteral("line")), us, them, year));
            else
                subs.add(8, QString(), QStringLiteral(" "));
            if (m_AllowOverUnders == 1)
                applyCell(subs.add(9, QString(), QString()),
                          overUnderCell(rs.value(QStringLiteral("OverUnder")), us, them, year));
            else
                subs.add(9, QString(), QStringLiteral(" "));

            // The bowl label follows the bowl rows up to the first that names a bowl.
            if (post && !bowlLabelSet) {
                // A postseason row without a bowl id gives a plain label with tag "X" and leaves
                // bowlLabelSet false, so a later row with an id can still replace it with a link.
                if (rs.isNull(QStringLiteral("Bowl ID"))) {
                    setBowlLabel(c::Escape_Ampersands(platform::oneLine(postName)) + QLatin1Char(':'),
                                 QStringLiteral("X"), QString(), false);
                } else {
                    const int bowlId = rs.value(QStringLiteral("Bowl ID")).toInt();
                    QString name;
                    // The lookup has its own guard, so a failure here only falls back to the
                    // postseason name instead of ending the loop over the games.
                    skipFailedRead([&] {
                        db::QueryDef b = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_BOWL_NAME_BY_YEAR"));
                        b.setParameter(QStringLiteral("whichyear"), year);
                        b.setParameter(QStringLiteral("IDer"), bowlId);
                        db::Recordset br = b.openRecordset(db::RecordsetType::ForwardOnly);
                        if (!br.eof())
                            name = fieldText(br, "Historic Name");
                    });
                    if (name.isEmpty())
                        name = postName;
                    // The name's ampersands are escaped because the label would read them as
                    // access keys. The tag carries the bowl id for lblSeason_Click.
                    setBowlLabel(c::Escape_Ampersands(platform::oneLine(name)) + QLatin1Char(':'),
                                 QString::number(bowlId),
                                 QStringLiteral("View More Details on Bowl and Historic Results"), true);
                    bowlLabelSet = true;
                }
            }
        }
    });

    const auto plainBowlLabel = [&] {
        setBowlLabel(QStringLiteral("&Bowl or NCAA Playoffs:"), QStringLiteral("X"), QString(), false);
    };

    // This branch shows the season's marker text as the only row and replaces the numbers with
    // dashes or NA.
    if (emptySeason) {
        for (QLabel *l : {lblSeason[1], lblPFPG, lblPAPG, lblMarginPG, lblRecord[0], lblPctg[0]})
            l->setEnabled(false);
        ListItem item = lsvResults[0]->listItems().add(QString(), QStringLiteral(" "));
        for (int k = 1; k < kColOverUnder; ++k)
            item.setSubItem(k, QStringLiteral(" "));
        item.setSubItem(kColOpponent - 1, emptySeasonText(emptyOpponent, m_Window->TeamID, year));
        // A marker such as "[No Team]" means there was no season, so coach and conference are
        // greyed too. A blank opponent only means that the results are lacking, and both stay
        // enabled.
        const bool noSeason = !emptyOpponent.isEmpty();
        lblCoach->setEnabled(!noSeason);
        if (noSeason) {
            lblYearConferenceName->setText(QStringLiteral("\nConference:  NA"));
            lblYearConferenceName->setEnabled(false);
        } else {
            lblYearConferenceName->setEnabled(true);
        }
        lblPFPG->setText(QStringLiteral("--"));
        lblPAPG->setText(QStringLiteral("--"));
        lblMarginPG->setText(QStringLiteral("--"));
        lblRecord[0]->setText(QStringLiteral("-    -   "));
        lblPctg[0]->setText(QStringLiteral("(NA)"));
        for (int i = 1; i < 4; ++i) {
            lblRecord[size_t(i)]->clear();
            lblPctg[size_t(i)]->clear();
        }
        plainBowlLabel();
        lsvResults[1]->setEnabled(false);
        siteData = true; // the legend stays as it is
    } else {
        lblYearConferenceName->setEnabled(true);
        for (QLabel *l : {lblPFPG, lblPAPG, lblMarginPG, lblRecord[0], lblPctg[0]})
            l->setEnabled(true);
        // Without bowl rows the loop never touched the bowl label, so it may still show the
        // previous season's link and has to be reset here.
        if (lsvResults[1]->listItems().count() == 0) {
            plainBowlLabel();
            lsvResults[1]->setEnabled(false);
            lblSeason[1]->setEnabled(false);
        } else {
            lsvResults[1]->setEnabled(true);
            lblSeason[1]->setEnabled(true);
        }
        // Averages cover regular and bowl games together: 300 points for and 240 against in 12
        // games give 25.0, 20.0 and a margin of +5.0. With no games counted, as after a failed
        // read, they are 0 rather than a division by zero.
        const double pf = games ? double(pointsFor) / games : 0, pa = games ? double(pointsAgainst) / games : 0;
        lblPFPG->setText(c::Format_Number(pf, QStringLiteral("0.0")));
        lblPAPG->setText(c::Format_Number(pa, QStringLiteral("0.0")));
        const double margin = pf - pa;
        // Only the plus sign is added here, since a negative number brings its own minus.
        lblMarginPG->setText((margin > 0 ? QStringLiteral("+") : QString()) +
                             c::Format_Number(margin, QStringLiteral("0.0")));
        setLabelColour(lblMarginPG, margin < 0 ? QColor(Qt::red) : QColor());
        lblRecord[0]->setText(recordText(overall[0], overall[1], overall[2]));
        lblPctg[0]->setText(pctgText(overall[0], overall[1], overall[2]));
        const std::array<int, 3> *bySite[] = {&home, &away, &neutral};
        for (int i = 1; i < 4; ++i) {
            const auto &r = *bySite[i - 1];
            // Home and away records need site data; the neutral one also needs at least one
            // neutral game. Otherwise caption and values are greyed or blank.
            const bool shown = siteData && (i < 3 || neutralGames);
            lblRecordLbl[size_t(i)]->setEnabled(shown);
            lblRecord[size_t(i)]->setText(shown ? recordText(r[0], r[1], r[2]) : QString());
            lblPctg[size_t(i)]->setText(shown ? pctgText(r[0], r[1], r[2]) : QString());
        }
        // The asterisk points to the footnote that explains the missing site data.
        fraRecords->setTitle(siteData ? QStringLiteral("Records") : QStringLiteral("Records*"));

        // Final poll places of the season.
        skipFailedRead([&] {
            db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_YEAR_POLLS_AP-HARRIS"));
            q.setParameter(QStringLiteral("Teamer"), m_Window->TeamFullName);
            q.setParameter(QStringLiteral("yearer"), year);
            q.setParameter(QStringLiteral("pollname"), QStringLiteral("AP"));
            db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
            if (!rs.eof())
                lblPoll[0]->setText(fieldText(rs, "Ranking"));
        });
        // Read apart from the AP query, so a failure in one leaves the other's rankings in place.
        skipFailedRead([&] {
            db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_YEAR_POLLS_NON-AP-HARRIS"));
            q.setParameter(QStringLiteral("Teamer"), m_Window->TeamFullName);
            q.setParameter(QStringLiteral("yearer"), year);
            db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
            for (; !rs.eof(); rs.moveNext()) {
                const QString poll = fieldText(rs, "Poll");
                // Matches the poll's name to its label whatever the case; a poll that is not
                // listed gets -1 and is passed over.
                const int slot = poll.compare(QLatin1String("UPI"), Qt::CaseInsensitive) == 0         ? 1
                                 : poll.compare(QLatin1String("USA Today"), Qt::CaseInsensitive) == 0 ? 2
                                 : poll.compare(QLatin1String("Tolvar"), Qt::CaseInsensitive) == 0    ? 3
                                                                                                      : -1;
                // The first ranking found for a poll stays; further rows for the same poll are
                // ignored.
                if (slot > 0 && lblPoll[size_t(slot)]->text().isEmpty())
                    lblPoll[size_t(slot)]->setText(fieldText(rs, "Ranking"));
            }
        });
    }
    lblResultsFootnote[0]->setText(
        siteData ? m_SiteLegend
                 : QStringLiteral("* Game site data (e.g., Home, Away, or Neutral Field) not available for this year"));
    // emptySeason is tested as well because that branch forces siteData to true just to keep the
    // legend.
    for (platform::ListView *list : lsvResults)
        list->columnHeaders().item(kColSite).setWidth(siteData && !emptySeason ? 390 : 0);

    // Poll availability by season.
    const bool played = !emptySeason;
    // In label order: AP from 1936, UPI from 1950 to 1995, USA from 1982, Tolvar from 1994. In
    // 1996, for example, the UPI pair is hidden and the other three show.
    const bool shownPolls[] = {year > 1935, year >= 1950 && year <= 1995, year > 1981, year > 1993};
    for (int i = 0; i < 4; ++i) {
        lblPollLbl[size_t(i)]->setVisible(shownPolls[i]);
        lblPoll[size_t(i)]->setVisible(shownPolls[i]);
        lblPollLbl[size_t(i)]->setEnabled(shownPolls[i] && played);
        lblPoll[size_t(i)]->setEnabled(shownPolls[i] && played);
        // "NA" stands for a season that was not played or has no data; "--" for a played season
        // without a ranking in that poll.
        if (!played)
            lblPoll[size_t(i)]->setText(QStringLiteral("NA"));
        else if (lblPoll[size_t(i)]->text().isEmpty())
            lblPoll[size_t(i)]->setText(QStringLiteral("--"));
    }
    fraPolls->setEnabled(year > 1935);

    // Comes after the rows and all the width changes above, because the Opponent column is given
    // the space they leave.
    fitColumns();
    for (platform::ListView *list : lsvResults)
        showSortArrow(list);
    if (frame()->txtYear)
        c::Select_All_Text(frame()->txtYear);
    Color_Chart_Bars();
    // Recorded last, so the year check near the top compares with the season of the last completed
    // fill.
    m_LastFilledYear = year;
}

// Gives both lists the same column widths so that their columns line up. The widths are worked out
// on one list, the source, and copied to the other.
void HistoryPane::fitColumns()
{
    // The opponent column takes what the other columns leave; a scroll bar is allowed for beyond the rows
    // each list shows.
    const int counts[] = {lsvResults[0]->listItems().count(), lsvResults[1]->listItems().count()};
    platform::ListView *source = nullptr, *target = nullptr;
    // The source should be a list that needs a scroll bar, if there is one. With 12 regular and 4
    // bowl games the bowl list is the source, as 4 exceeds its 3 rows; with 14 and 4 it is the
    // regular list; when neither overflows, also the regular list.
    if (counts[0] > kVisibleRegular || counts[1] <= kVisibleBowl) {
        source = lsvResults[0];
        target = lsvResults[1];
    } else {
        source = lsvResults[1];
        target = lsvResults[0];
    }
    const int visible = source == lsvResults[0] ? kVisibleRegular : kVisibleBowl;
    // A season with box scores widens their column to its picture, in whichever list the games are; the
    // bowl list's rows grow with the picture, and it keeps its few rows whole.
    if (source->columnHeaders().item(kColBox).width() > 0) {
        int box = 0;
        // Both lists are measured, though only the source is set, because the copy at the end
        // passes the width on. The result is in pixels and header widths are in twips, hence the
        // conversion.
        for (platform::ListView *list : lsvResults)
            box = std::max(box, frames::columnWidthForTexts(list, kColBox));
        source->columnHeaders().item(kColBox).setWidth(std::max(180, platform::pixelsToTwipsX(box)));
    }
    lsvResults[1]->setFixedHeight(frames::heightForRows(lsvResults[1], kVisibleBowl));
    // Runs after the box-score column has its final width; earlier, the Opponent column would take
    // space that column still needs.
    c::Column_Width_Fill(this, source, kColOpponent, visible, 0);
    for (int k = 1; k <= kColOverUnder; ++k)
        target->columnHeaders().item(k).setWidth(source->columnHeaders().item(k).width());
}

// Before the first fill the widths for the season are not set yet, so there is nothing to refit.
void HistoryPane::resizeEvent(QResizeEvent *event)
{
    ListPane::resizeEvent(event);
    if (m_Filled)
        fitColumns();
}

// Makes the bowl label behave like a link. A move over the label shows the hover colour and the
// hand; a move over either list takes them back. Each event is still passed on to the base class.
bool HistoryPane::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        // A tag of "X" or no tag means the label is plain text, so the hover look must not appear.
        const bool link = lblSeason[1]->property("Tag").toString() != QLatin1String("X") &&
                          !lblSeason[1]->property("Tag").toString().isEmpty();
        if (watched == lblSeason[1]) {
            if (event->type() == QEvent::MouseMove && link) {
                c::Set_Hand_Cursor(lblSeason[1], 1);
                setLabelColour(lblSeason[1], platform::colorFromValue(c::g_LinkHoverColor));
            } else if (event->type() == QEvent::MouseButtonRelease) {
                // No link check is needed here, since lblSeason_Click itself ignores a plain
                // label.
                lblSeason_Click();
            }
        } else if (event->type() == QEvent::MouseMove && link &&
                   (watched == lsvResults[0]->viewport() || watched == lsvResults[1]->viewport())) {
            c::Set_Hand_Cursor(lblSeason[1], 0);
            setLabelColour(lblSeason[1], linkColour());
        }
        return ListPane::eventFilter(watched, event);
    });
}

// Opens the box score of the selected game from the tags that Fill_Season stored in its row.
void HistoryPane::lsvResults_DblClick(int index)
{
    if (m_Window->AllowBoxScores != 1)
        return;
    platform::ListView *list = lsvResults[size_t(index)];
    const ListItem item = list->selectedItem();
    if (item.isNull())
        return;
    const QString tag = item.listSubItems().item(kColBox - 1).tag();
    // An empty tag means that the game has no box score, or that the row is a placeholder, which
    // never gets a tag.
    if (tag.isEmpty()) {
        QApplication::beep();
        return;
    }
    const QStringList parts = tag.split(QLatin1Char('|'));
    if (parts.size() < 3)
        return;
    // The format must stay the same as the one Fill_Season writes into the tag; otherwise the date
    // comes back invalid.
    const QDateTime date = QDateTime::fromString(parts[2], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QString site, suffix;
    // Regular games take site and bracket text from their cells. Bowl games are passed as neutral,
    // and their bracket is rebuilt from the label: "Some Bowl:" becomes "  [Some Bowl]".
    if (index == 0) {
        site = item.listSubItems().item(kColSite - 1).tag();
        suffix = item.listSubItems().item(kColOpponent - 1).tag();
    } else {
        QString bowl = c::Strip_Ampersand(lblSeason[1]->text());
        bowl.remove(QLatin1Char(':'));
        site = QStringLiteral("Z");
        suffix = QStringLiteral("  [") + bowl + QLatin1Char(']');
    }
    skipFailedRead([&] { output::Show_Historic_Box_Score(parts[0], parts[1], date, site, suffix); });
}

void HistoryPane::lblSeason_Click()
{
    const QString tag = lblSeason[1]->property("Tag").toString();
    if (tag.isEmpty() || tag == QLatin1String("X"))
        return;
    // Ids from 100 upwards open the defunct bowls: 100 gives mode 1, 99 gives mode 0. Both globals
    // are set before the window opens.
    c::g_SelectedBowlID = tag.toInt();
    // The bowls window reads its mode as 1 (defunct) or 0 (current).
    c::g_BowlsDefunctMode = c::g_SelectedBowlID >= 100 ? 1 : 0;
    c::Show_Window(QStringLiteral("frmBowls"));
}

void HistoryPane::cmdYearSummary_Click()
{
    // No year is passed here; Year_Setup has already stored it in c::g_YearThatWasYear.
    c::Show_Window(QStringLiteral("frmTheYearThatWas"));
}

void HistoryPane::cmdHistoricStats_Click()
{
    c::Play_Sound(9, 0);
    // Team and year are handed over through globals, so they have to be set before the window is
    // shown.
    c::g_HistoricStatsLeadersTeamID = m_Window->TeamID;
    c::g_HistoricStatsLeadersYear = m_ShownYear;
    c::Show_Window(QStringLiteral("frmHistoricTeamStatsLeaders"));
}

} // namespace vtx::teamproperties
