/*
 * Fills five side-by-side lists with one season's rankings and lets the AP and Harris lists show
 * an earlier week where weekly data exists. A new year clears the chosen weeks, rebuilds the two
 * week pickers and then runs the five queries, in that order, because the queries take the week
 * from what the pickers hold. Choosing a week or sorting a list goes straight to the queries and
 * leaves the pickers alone. The sort of the clicked list is copied to the others before the
 * refill. Two first years, read at load, decide between weekly and final polls.
 */
#include "polls/frmHistoricPolls.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/Twips.h"
#include "polls/PollColumns.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace vtx::polls {

namespace c = vtx::core;

namespace {

// Parallel to the two label arrays and the widths below: one index picks the same poll in all of
// them. These strings go into the queries as the poll name, so they must match the stored names,
// unlike the labels, which are only shown.
const char *const kCodes[] = {"AP", "UPI", "USA Today", "TOLVAR", "Harris"};
const char *const kServices[] = {" Associated Press", " United Press International", " USA Today / ESPN",
                                 " Tolvar Software", " Harris Interactive*"};
const char *const kTenures[] = {" 1936 to Present", " 1950 to 1995", " 1982 to Present", " 1994 to Present",
                                " 2005 to Present"};
// The lists' widths (twips); the UPI and Harris lists trade 535 twips by the Harris weekly first year.
constexpr int kListWidth[] = {3040, 1865, 2000, 2000, 3040};
constexpr int kShift = 535;

// A failed registry read gives 0, which fillWeeks and Fill_Historic_Polls both take as "no weekly
// data", so the window still opens with final polls.
int registryNumber(const QString &key)
{
    try {
        return c::settingNumber(c::Read_Datafile_Registry(key));
    } catch (const platform::db::DbError &) {
        return 0;
    }
}

// Votes and points as whole numbers with thousands separators; no votes is 0, not a point spread's "Even".
QString votes(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral(" ");
    return value.toDouble() == 0.0 ? QStringLiteral("0") : c::Format_Point_Spread(value, false);
}

// Only text above 8 points is bold, so the 9 point service names are and the 6.75 point tenures
// are not. The disabled colour matters because Fill_Historic_Polls disables the banners of a poll
// without rows.
QLabel *banner(const QString &text, double points, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("QLabel { background: black; color: white; } QLabel:disabled { color: gray; }"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(points > 8);
    label->setFont(f);
    return label;
}

} // namespace

frmHistoricPolls::frmHistoricPolls() : ReferenceWindow(QStringLiteral("frmHistoricPolls"))
{
    m_IconID = 206;
    m_StandardToolbar = false;

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(platform::twipsToPixelsX(60));
    for (int k = 0; k < kPollCount; ++k) {
        const bool withVotes = k == PollAP || k == PollHarris;
        // The index is captured by value, so each list's handler keeps its own number after the
        // loop ends. The sort is shared before the refill so that the five queries run under the
        // new one.
        lsvMain[k] = addList(QStringLiteral("lsvMain%1").arg(k), pollColumns(withVotes, 1200), 1, [this, k] {
            sharePollSort(k);
            Fill_Historic_Polls();
        });
        // A row is its team, whichever year's ranking it shows.
        setRowKeyFields(lsvMain[k], {QStringLiteral("Team")});
        // Rows equal in the sorted column, such as teams with the same points, fall back to team
        // name and keep a stable order.
        setTieBreaks(lsvMain[k], {{QStringLiteral("Team"), frames::TieBreak::Direction::Asc}});
        lsvMain[k]->setFixedSize(platform::twipsToPixelsX(kListWidth[k]), platform::twipsToPixelsY(6200));
        lblService[k] = banner(QString::fromLatin1(kServices[k]), 9, this);
        lblTenure[k] = banner(QString::fromLatin1(kTenures[k]), 6.75, this);
        grid->addWidget(lblService[k], 1, k);
        grid->addWidget(lblTenure[k], 2, k);
        grid->addWidget(lsvMain[k], 3, k, Qt::AlignTop | Qt::AlignLeft);
    }
    cmdVoters = addVotersButtons(this, grid, 6.75, true, [this] { return m_Year; });
    body()->addLayout(grid);

    cboAPWeeklies = new QComboBox(this);
    cboAPWeeklies->setObjectName(QStringLiteral("cboAPWeeklies"));
    cboAPWeeklies->setToolTip(QStringLiteral("Select AP Poll Week"));
    lblAPWeeklies = new QLabel(QStringLiteral("&AP poll week:"), this);
    lblAPWeeklies->setBuddy(cboAPWeeklies);
    cboHarrisWeeklies = new QComboBox(this);
    cboHarrisWeeklies->setObjectName(QStringLiteral("cboHarrisWeeklies"));
    lblHarrisWeeklies = new QLabel(QStringLiteral("&Harris poll week:"), this);
    lblHarrisWeeklies->setBuddy(cboHarrisWeeklies);
    connectCombo(cboAPWeeklies, [this] { weekChosen(PollAP); });
    connectCombo(cboHarrisWeeklies, [this] { weekChosen(PollHarris); });
    topRow()->insertWidget(0, lblAPWeeklies);
    topRow()->insertWidget(1, cboAPWeeklies);
    topRow()->insertWidget(2, lblHarrisWeeklies);
    topRow()->insertWidget(3, cboHarrisWeeklies);

    cmdBCS = newBcsButton(this, [this] { return m_Year; });
    bottomRow()->insertWidget(1, cmdBCS);
}

void frmHistoricPolls::Load_Window()
{
    m_Caption += QStringLiteral("  (In Order of Year of Founding)");
    // Both first years must be set before the first fill, since a year left at 0 turns the
    // matching week picker off.
    m_APFirstYear = registryNumber(QStringLiteral("APWEEKLYPOLLDATAFIRSTYEAR"));
    m_HarrisFirstYear = registryNumber(QStringLiteral("HARRISWEEKLYPOLLDATAFIRSTYEAR"));
    setupYearPicker(1936, QStringLiteral("NEWYEARITERATEHISTORICPOLLS"), 9999);
    setFootnote(QStringLiteral("NOTE:  All polls represent each organization's final poll taken for the selected "
                               "season (except when a \"Poll Week\" drop-down control is used to look at a specific "
                               "week's poll).  *The final Harris Interactive Poll is taken before the bowls."));
}

void frmHistoricPolls::Fill_Lists()
{
    // Takes the year-change path, so a full refill also rebuilds the pickers and returns both to
    // their last entry. To keep a chosen week, call Fill_Historic_Polls instead.
    Year_Changed();
}

void frmHistoricPolls::Year_Changed()
{
    // Cleared first because fillWeeks returns early for a season without weekly data and would
    // otherwise leave the previous season's week in place.
    m_APWeek = 0;
    m_HarrisWeek = 0;
    Fill_Weekly_Poll_Combos();
    Fill_Historic_Polls();
}

void frmHistoricPolls::fillWeeks(QComboBox *combo, QLabel *label, int list, int firstYear, const QString &poll,
                                 int votesWidth)
{
    // Clearing, adding and selecting would otherwise be able to signal weekChosen and start a
    // refill from a half-built picker.
    const QSignalBlocker quiet(combo);
    combo->clear();
    platform::ColumnHeaders headers = lsvMain[list]->columnHeaders();
    // The 0 needs its own test, as no season's year is below it.
    if (m_Year < firstYear || firstYear == 0) {
        combo->addItem(QStringLiteral("Available ") + QString::number(firstYear) + QStringLiteral(" to Present"));
        combo->setCurrentIndex(0);
        combo->setEnabled(false);
        label->setEnabled(false);
        // The votes and points columns are hidden by width, not removed, so their numbers stay
        // valid for sorting and for the fill, which still writes them.
        headers.item(4).setWidth(0);
        headers.item(5).setWidth(0);
        return;
    }
    combo->setEnabled(true);
    label->setEnabled(true);
    headers.item(4).setWidth(votesWidth);
    headers.item(5).setWidth(670);
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_WEEKLY_POLL_BY_YEAR"));
        q.setParameter(QStringLiteral("yearer"), m_Year);
        q.setParameter(QStringLiteral("pollname"), poll);
        const QLocale english(QLocale::English);
        for (platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly); !rs.eof();
             rs.moveNext()) {
            // Week 3 on September 14 reads "P03:  Sep 14". The English locale keeps month names
            // independent of the system language.
            QString entry = QStringLiteral("P%1:  ").arg(rs.value(QStringLiteral("Week")).toInt(), 2, 10, QLatin1Char('0')) +
                            english.toString(rs.value(QStringLiteral("Date")).toDate(), QStringLiteral("MMM d"));
            if (rs.value(QStringLiteral("Preseason")).toBool())
                entry += QStringLiteral("  (Preseason)");
            if (rs.value(QStringLiteral("Final")).toBool())
                entry += QStringLiteral("  (Final)");
            // The week number travels as item data, because an entry's position need not equal its
            // week.
            combo->addItem(entry, rs.value(QStringLiteral("Week")));
        }
    } catch (const platform::db::DbError &) {
    }
    // Preselects the last row the query returned. With no entries the index is -1 and both week
    // members end up 0.
    combo->setCurrentIndex(combo->count() - 1);
    // The two members count differently: AP keeps the entry's position from 1, Harris the week
    // number itself. If 17 AP entries start at week 0, m_APWeek is 17 and the fill looks up item
    // 16, which is week 16.
    if (list == PollAP)
        m_APWeek = combo->count();
    else
        m_HarrisWeek = combo->currentData().toInt();
}

void frmHistoricPolls::Fill_Weekly_Poll_Combos()
{
    fillWeeks(cboAPWeeklies, lblAPWeeklies, PollAP, m_APFirstYear, QStringLiteral("AP"), 400);
    fillWeeks(cboHarrisWeeklies, lblHarrisWeeklies, PollHarris, m_HarrisFirstYear, QStringLiteral("Harris"), 510);
}

void frmHistoricPolls::weekChosen(int list)
{
    // Must keep the same two conventions as fillWeeks, since Fill_Historic_Polls decodes them.
    if (list == PollAP)
        m_APWeek = cboAPWeeklies->currentIndex() + 1;
    else
        m_HarrisWeek = cboHarrisWeeklies->currentData().toInt();
    Fill_Historic_Polls();
}

void frmHistoricPolls::sharePollSort(int from)
{
    // One sort state for the five lists, numbered as the AP list's columns; the hidden column reads as "#".
    int sorted = std::max(1, sortIndex(lsvMain[from]));
    // Read before the loop, which overwrites header tags. Sort indexes count from 0 and headers
    // from 1, hence the added 1.
    const QString tag = lsvMain[from]->columnHeaders().item(sortIndex(lsvMain[from]) + 1).tag();
    for (int k = 0; k < kPollCount; ++k) {
        platform::ColumnHeaders headers = lsvMain[k]->columnHeaders();
        // A sort by team, index 2, fits every list; votes, index 3, exists only in the AP and
        // Harris lists.
        if (sorted < headers.count()) {
            setSortIndex(lsvMain[k], sorted);
            headers.item(sorted + 1).setTag(tag);
        } else {
            // Lists without votes keep their ranking order (the query's own) while votes or points are the
            // sort; a click on one of their columns then starts that column afresh.
            setSortIndex(lsvMain[k], -1);
        }
    }
}

void frmHistoricPolls::Arrange_Poll_Lists()
{
    // The two widths always add up to 4905 twips, so the row of lists keeps its total width.
    // Before the Harris first year UPI gets 2400 and Harris 2505; from then on 1330 and 3575,
    // which is why the UPI banner switches to the short name.
    const int d = m_Year < m_HarrisFirstYear ? kShift : -kShift;
    lsvMain[PollUPI]->setFixedWidth(platform::twipsToPixelsX(kListWidth[PollUPI] + d));
    lsvMain[PollHarris]->setFixedWidth(platform::twipsToPixelsX(kListWidth[PollHarris] - d));
    lblService[PollUPI]->setText(d > 0 ? QStringLiteral(" United Press International") : QStringLiteral(" UPI"));
}

void frmHistoricPolls::Fill_Historic_Polls()
{
    Arrange_Poll_Lists();
    lblService[PollUSAToday]->setText(QLatin1Char(' ') + usaTodayName(m_Year));
    setPollButtonsYear(cmdBCS, cmdVoters, m_Year);

    for (int k = 0; k < kPollCount; ++k) {
        beginFill();
        const bool withVotes = k == PollAP || k == PollHarris;
        const int firstYear = k == PollAP ? m_APFirstYear : m_HarrisFirstYear;
        // Only AP and Harris can be weekly, and this must agree with the test in fillWeeks, or a
        // week would be read from a picker holding just its "Available" line.
        const bool weekly = withVotes && firstYear != 0 && m_Year >= firstYear;
        QString query = withVotes ? QStringLiteral("POLLS_QUERY_AP-HARRIS") : QStringLiteral("POLLS_QUERY_NON-AP-HARRIS");
        int week = 0;
        if (weekly) {
            query = QStringLiteral("POLLS_QUERY_AP-HARRIS_BY_WEEK");
            // The poll of the week the chosen entry shows, whatever number the season's first week has.
            QComboBox *combo = k == PollAP ? cboAPWeeklies : cboHarrisWeeklies;
            // Turns the AP position back into a week number; the Harris member already is one.
            week = k == PollAP ? combo->itemData(m_APWeek - 1).toInt() : m_HarrisWeek;
        }
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(query);
        q.setParameter(QStringLiteral("whichyear"), m_Year);
        q.setParameter(QStringLiteral("pollname"), QString::fromLatin1(kCodes[k]));
        if (weekly)
            q.setParameter(QStringLiteral("weeker"), week);
        fillList(lsvMain[k], q, [&](platform::db::Recordset &rs, platform::ListItem item) {
            // The first column stays blank, so ranking starts at subitem 1, which is header 2.
            item.setText(QStringLiteral(" "));
            item.setSubItem(1, rs.value(QStringLiteral("Ranking")).toString());
            item.setSubItem(2, rs.value(QStringLiteral("Team")).toString());
            if (withVotes) {
                item.setSubItem(3, votes(rs.value(QStringLiteral("First Place Votes"))));
                item.setSubItem(4, votes(rs.value(QStringLiteral("Points"))));
            }
            markFirstFavorite(item, rs.value(QStringLiteral("ID")).toInt());
        });
        const bool hasData = lsvMain[k]->listItems().count() > 0;
        // An empty list and its banners are grayed out, for example Harris before 2005, but the AP
        // list stays enabled even without rows.
        if (k != PollAP) {
            lsvMain[k]->setEnabled(hasData);
            lblService[k]->setEnabled(hasData);
            lblTenure[k]->setEnabled(hasData);
        }
        stretchColumn(lsvMain[k], 3, 25);
        showSortArrow(lsvMain[k]);
    }
    if (txtYear)
        c::Select_All_Text(txtYear);
}

} // namespace vtx::polls
