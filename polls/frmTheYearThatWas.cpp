/*
 * Sums up one season on a single window: final polls side by side, bowls, conference champions and
 * awards, each filled by a query for m_Year. Fill_Year_Summary runs the four fills in turn; a sort
 * in the bowls or awards refills that list alone, while the poll lists share one sort and are
 * refilled together. Bowls and awards open in a default order that sorts on [Big 5] first and
 * lasts until a column is chosen, and champions keep a fixed order. An empty list is disabled
 * together with its label.
 */
#include "polls/frmTheYearThatWas.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/ListViews.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/Twips.h"
#include "polls/FieldTexts.h"
#include "polls/PollColumns.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::polls {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// The order is the poll index used throughout: kPollCaptions, lsvPolls and lblService follow it,
// and these codes are the pollname parameter.
const char *const kPollCodes[] = {"AP", "UPI", "USA TODAY", "TOLVAR", "Harris"};
// Read with fromUtf8 because of the superscript footnote marks. The USA Today entry is a starting
// text only: Fill_Season_Polls rewrites it for the year.
const char *const kPollCaptions[] = {"&Associated Press:\u00b9", "&United Press International:", "USA &Today / ESPN:",
                                     "Tolvar &Software:", "&Harris Interactive:\u00b9"};

const frames::Columns kBowlColumns = {
    {"Bowl", 2200, L, "ASC", "Historic Name"}, {"Winner", 2000, L, "ASC", "Winner"},
    {"Score", 600, R, "DESC", "Winner Score"}, {"Loser", 2000, L, "ASC", "Loser"},
    {"Score", 600, R, "ASC", "Loser Score"},   {"Notes", 2400, L, "ASC", "Notes"},
};
// No sort fields are given: Fill_Season_Champions relies on its own fixed order to join
// co-champions.
const frames::Columns kChampColumns = {{"Conference", 1600}, {"Champion(s)", 3200}};
const frames::Columns kAwardColumns = {
    {"Award", 1400, L, "ASC", "Award"},
    {"Player", 1960, L, "ASC", "Full Name"},
    {"School(s) or Role", 2600, L, "ASC", "School"},
};

constexpr int kNoColumn = -1; // no column chosen: the default order

QLabel *sectionLabel(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

frmTheYearThatWas::frmTheYearThatWas() : ReferenceWindow(QStringLiteral("frmTheYearThatWas"))
{
    m_IconID = 206;
    m_StandardToolbar = false;

    lblBanner = new QLabel(this);
    lblBanner->setObjectName(QStringLiteral("lblYear0"));
    lblBanner->setAutoFillBackground(true);
    lblBanner->setStyleSheet(QStringLiteral("QLabel { background: black; color: white; }"));
    QFont big(QStringLiteral("Arial"));
    big.setPointSizeF(26.25);
    big.setBold(true);
    lblBanner->setFont(big);
    body()->addWidget(lblBanner);

    auto *polls = new QGridLayout;
    for (int k = 0; k < kPollCount; ++k) {
        // Captures k by value, so each list's handler keeps its own index after the loop ends. The
        // sort is shared before the fill, because the fill reads all the poll lists again.
        lsvPolls[k] = addList(QStringLiteral("lsvPolls%1").arg(k), pollColumns(false, 1500), 1, [this, k] {
            sharePollSort(k);
            Fill_Season_Polls();
        });
        setTieBreaks(lsvPolls[k], {{QStringLiteral("Ranking"), frames::TieBreak::Direction::Asc}});
        // A row is its team, whichever year's ranking it shows.
        setRowKeyFields(lsvPolls[k], {QStringLiteral("Team")});
        lsvPolls[k]->setFixedSize(platform::twipsToPixelsX(2700), platform::twipsToPixelsY(2500));
        lblService[k] = sectionLabel(QString::fromUtf8(kPollCaptions[k]), this);
        lblService[k]->setBuddy(lsvPolls[k]);
        polls->addWidget(lblService[k], 1, k);
        polls->addWidget(lsvPolls[k], 2, k);
    }
    // The year is fetched through a callback, so the buttons can ask for the current year and not
    // the one at construction.
    cmdVoters = addVotersButtons(this, polls, 6, false, [this] { return m_Year; });
    body()->addLayout(polls);

    // Starts with no sort column, which makes openInOrder use the default order.
    lsvBowls = addList(QStringLiteral("lsvBowls"), kBowlColumns, kNoColumn, [this] { Fill_Season_Bowls(); });
    setTieBreaks(lsvBowls, {{QStringLiteral("Short Name"), frames::TieBreak::Direction::Asc}});
    lsvBowls->setFixedHeight(platform::twipsToPixelsY(1700));
    lblBowls = sectionLabel(QStringLiteral("Bo&wls:\u00b2"), this);
    lblBowls->setBuddy(lsvBowls);
    body()->addWidget(lblBowls);
    body()->addWidget(lsvBowls);

    lsvChamps = addList(QStringLiteral("lsvChamps"), kChampColumns, 0, nullptr, frames::TeamIcons::None,
                        QStringLiteral("Flat"));
    lsvAwards = addList(QStringLiteral("lsvAwards"), kAwardColumns, kNoColumn, [this] { Fill_Season_Awards(); });
    lsvChamps->setFixedSize(platform::twipsToPixelsX(5200), platform::twipsToPixelsY(1700));
    lsvAwards->setFixedSize(platform::twipsToPixelsX(6700), platform::twipsToPixelsY(1700));
    lblChamps = sectionLabel(QStringLiteral("Co&nference champions:\u00b2"), this);
    lblChamps->setBuddy(lsvChamps);
    lblAwards = sectionLabel(QStringLiteral("Awar&ds:\u00b2"), this);
    lblAwards->setBuddy(lsvAwards);
    auto *lower = new QGridLayout;
    lower->addWidget(lblChamps, 0, 0);
    lower->addWidget(lsvChamps, 1, 0);
    lower->addWidget(lblAwards, 0, 1);
    lower->addWidget(lsvAwards, 1, 1);
    body()->addLayout(lower);

    cmdBCS = newBcsButton(this, [this] { return m_Year; });
    bottomRow()->insertWidget(1, cmdBCS);
}

void frmTheYearThatWas::Load_Window()
{
    // Worked out with the same rule as the picker's, so the year used when none is remembered lies
    // within the picker's range; the two rules must be changed together.
    const int newest = frames::yearRange({frames::YearRangeRule::Latest::PreviousPlusOneOrPrevious,
                                          QStringLiteral("NEWYEARITERATETHEYEARTHATWAS"), 1896, QString()})
                           .latest;
    setupYearPicker({frames::YearRangeRule::Latest::PreviousPlusOneOrPrevious,
                     QStringLiteral("NEWYEARITERATETHEYEARTHATWAS"), 1896, QString()},
                    c::g_YearThatWasYear != 0 ? c::g_YearThatWasYear : newest);
    setFootnote(
        QStringLiteral("NOTES:  All polls represent each organization's final poll taken for the selected "
                       "season.  \u00b9 The final Harris Interactive Poll is taken before the bowls.  \u00b2 The "
                       "'Big 5' or 'Big 6' in each of these categories are listed first, in alphabetical "
                       "order."));
}

void frmTheYearThatWas::Clear_Module_Variables()
{
    // 0 stands for no remembered year, so the next Load_Window starts at the newest one.
    c::g_YearThatWasYear = 0;
}

void frmTheYearThatWas::Fill_Year_Summary()
{
    // Progress is shown only while m_Ready is not 1; a later refill leaves it alone. Each value is
    // set just before the next part is filled, from 40 for the polls to 85 for the awards.
    const bool loading = m_Ready != 1;
    if (loading)
        c::Show_Progress(40);
    Fill_Season_Polls();
    if (loading)
        c::Show_Progress(55);
    Fill_Season_Bowls();
    if (loading)
        c::Show_Progress(70);
    Fill_Season_Champions();
    if (loading)
        c::Show_Progress(85);
    Fill_Season_Awards();
    lblBanner->setText(QLatin1Char(' ') + QString::number(m_Year) + QStringLiteral(" College Football Summary"));
    platform::setWindowTitleText(this, caption());
}

// Gives all the poll lists the sort column of the one just used, with its header tag. Headers
// count from 1, so index 2 copies the tag of header 3. Index 0 is the blank column and is turned
// into 1, with the tag still read from the header that was chosen.
void frmTheYearThatWas::sharePollSort(int from)
{
    const int sorted = std::max(1, sortIndex(lsvPolls[from]));
    const QString tag = lsvPolls[from]->columnHeaders().item(sortIndex(lsvPolls[from]) + 1).tag();
    for (platform::ListView *list : lsvPolls) {
        setSortIndex(list, sorted);
        list->columnHeaders().item(sorted + 1).setTag(tag);
    }
}

// Opens a query for reading in the list's chosen order, or in defaultSort when no column is
// chosen. For the default, the order is set on a first recordset and the rows are read from a
// second one opened from it. Errors are left to the caller, whose try block must enclose the call.
platform::db::Recordset frmTheYearThatWas::openInOrder(platform::db::QueryDef &query, platform::ListView *list,
                                                       const QString &defaultSort)
{
    if (sortIndex(list) != kNoColumn)
        return openSorted(query, list);
    platform::db::Recordset rs = query.openRecordset(platform::db::RecordsetType::Dynaset);
    rs.setSort(defaultSort);
    return rs.openRecordset();
}

void frmTheYearThatWas::Fill_Season_Polls()
{
    setPollButtonsYear(cmdBCS, cmdVoters, m_Year);
    // mid(9) drops the nine characters of 'USA Today', whose replacement carries the shortcut
    // mark: a name of 'USA Today / ESPN' gives 'USA &Today / ESPN:'.
    lblService[PollUSAToday]->setText(QStringLiteral("USA &Today") + usaTodayName(m_Year).mid(9) + QLatin1Char(':'));

    for (int k = 0; k < kPollCount; ++k) {
        beginFill();
        // Only the query's name differs between the two groups; both take the same parameters and
        // are read through the same fields.
        const bool withVotes = k == PollAP || k == PollHarris;
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(
            withVotes ? QStringLiteral("POLLS_QUERY_AP-HARRIS") : QStringLiteral("POLLS_QUERY_NON-AP-HARRIS"));
        q.setParameter(QStringLiteral("whichyear"), m_Year);
        q.setParameter(QStringLiteral("pollname"), QString::fromLatin1(kPollCodes[k]));
        fillList(lsvPolls[k], q, [&](platform::db::Recordset &rs, platform::ListItem item) {
            item.setText(QStringLiteral(" "));
            item.setSubItem(1, fieldText(rs, QStringLiteral("Ranking")));
            item.setSubItem(2, fieldText(rs, QStringLiteral("Team")));
            markFirstFavorite(item, rs.value(QStringLiteral("ID")).toInt());
        });
        stretchColumn(lsvPolls[k], 3, 10);
        const bool hasData = lsvPolls[k]->listItems().count() > 0;
        lsvPolls[k]->setEnabled(hasData);
        lblService[k]->setEnabled(hasData);
        showSortArrow(lsvPolls[k]);
    }
    // Leaves the year selected so that typing replaces it.
    if (txtYear)
        c::Select_All_Text(txtYear);
}

void frmTheYearThatWas::Fill_Season_Bowls()
{
    beginFill();
    lsvBowls->listItems().clear();
    // A database error keeps the rows read so far; the steps after the block still run on them.
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("YEAR_THAT_WAS_BOWLS"));
        q.setParameter(QStringLiteral("year"), m_Year);
        platform::db::Recordset rs = openInOrder(q, lsvBowls, QStringLiteral("[Big 5], [Historic Name], [Short Name]"));
        for (; !rs.eof(); rs.moveNext()) {
            QString bowl = fieldText(rs, QStringLiteral("Historic Name"));
            // Done before ' Bowl' is removed, and only for display: 'Rose Bowl' shows as 'Rose',
            // while the key below keeps the full name.
            bowl.replace(QStringLiteral(" National Championship Game"), QStringLiteral(" Nat'l Championship"));
            bowl.remove(QStringLiteral(" Bowl"));
            // A row is its bowl's game of the year: another year's game of the bowl is another row.
            platform::ListItem item = lsvBowls->listItems().add(QString(), bowl);
            item.setKey(QString::number(m_Year) + QLatin1Char('|') + fieldText(rs, QStringLiteral("Historic Name")));
            item.setSubItem(1, fieldText(rs, QStringLiteral("winner")));
            item.setSubItem(2, fieldText(rs, QStringLiteral("Winner Score")));
            item.setSubItem(3, fieldText(rs, QStringLiteral("loser")));
            item.setSubItem(4, fieldText(rs, QStringLiteral("Loser Score")));
            const QString notes = fieldText(rs, QStringLiteral("Notes"));
            // A stored note of just Z is shown as blank.
            item.setSubItem(5, notes == QLatin1String("Z") ? QString() : notes);
            // One call has to cover two teams: the winner's ID is passed if it is the favourite,
            // otherwise the loser's, so a favourite on either side is found.
            const int winner = rs.value(QStringLiteral("WinnerID")).toInt();
            markFirstFavorite(item,
                              winner == c::g_FavoriteTeamID ? winner : rs.value(QStringLiteral("LoserID")).toInt());
        }
    } catch (const platform::db::DbError &) {
    }
    const bool hasData = lsvBowls->listItems().count() > 0;
    lsvBowls->setEnabled(hasData);
    lblBowls->setEnabled(hasData);
    stretchColumn(lsvBowls, 6, 6);
    // Sub-item 5 is the notes. The tooltips come after the stretch, when the column has its final
    // width.
    for (const platform::ListItem &item : lsvBowls->listItems())
        c::Set_SubItem_ToolTip(this, lsvBowls, item.listSubItems().item(5));
    // In the default order no column carries the sort, so no arrow is drawn.
    if (sortIndex(lsvBowls) != kNoColumn)
        showSortArrow(lsvBowls);
}

void frmTheYearThatWas::Fill_Season_Champions()
{
    beginFill();
    lsvChamps->listItems().clear();
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("YEAR_THAT_WAS_CHAMPS"));
        q.setParameter(QStringLiteral("year"), m_Year);
        platform::db::Recordset dynaset = q.openRecordset(platform::db::RecordsetType::Dynaset);
        // Records of one conference must come one after another, because co-champions are joined
        // only with the row just added.
        dynaset.setSort(QStringLiteral("[Big 5], [Medium Name], [Varsitex Full Name]"));
        platform::db::Recordset rs = dynaset.openRecordset();
        // Null until the first row is added, which the test in the loop relies on.
        platform::ListItem last;
        for (; !rs.eof(); rs.moveNext()) {
            QString conference = fieldText(rs, QStringLiteral("Medium Name"));
            // Replaced before the comparison below, so co-champions with a null conference name
            // still join in one row.
            if (rs.value(QStringLiteral("Medium Name")).isNull())
                conference = QStringLiteral("Southwest");
            const QString champion = fieldText(rs, QStringLiteral("Varsitex Full Name"));
            // Co-champions share their conference's row.
            if (!last.isNull() && last.text() == conference) {
                // For example, Michigan and Ohio State sharing a title read 'Michigan / Ohio
                // State', in the order of the sort.
                last.setSubItem(1, last.subItem(1) + QStringLiteral(" / ") + champion);
            } else {
                // A row is its conference's title of the year, whoever holds it.
                last = lsvChamps->listItems().add(QString(), conference);
                last.setKey(QString::number(m_Year) + QLatin1Char('|') + conference);
                last.setSubItem(1, champion);
            }
            // Called for each record and not just each new row, so a favourite that is the second
            // co-champion is tried too.
            markFirstFavorite(last, rs.value(QStringLiteral("ID")).toInt());
        }
    } catch (const platform::db::DbError &) {
    }
    const bool hasData = lsvChamps->listItems().count() > 0;
    lsvChamps->setEnabled(hasData);
    lblChamps->setEnabled(hasData);
    stretchColumn(lsvChamps, 2, 6);
    for (const platform::ListItem &item : lsvChamps->listItems())
        c::Set_SubItem_ToolTip(this, lsvChamps, item.listSubItems().item(1));
}

void frmTheYearThatWas::Fill_Season_Awards()
{
    lsvAwards->listItems().clear();
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("YEAR_THAT_WAS_AWARDS"));
        q.setParameter(QStringLiteral("year"), m_Year);
        platform::db::Recordset rs = openInOrder(q, lsvAwards, QStringLiteral("[Big 5], [Award]"));
        for (; !rs.eof(); rs.moveNext()) {
            const QString award = fieldText(rs, QStringLiteral("Award"));
            QString player = fieldText(rs, QStringLiteral("First")) + QLatin1Char(' ');
            // The test avoids a pair of empty quotes. With all parts present the text reads First
            // "Nickname" Last  (Co-Recipient).
            if (!fieldText(rs, QStringLiteral("Nickname")).isEmpty())
                player += c::g_Quote + fieldText(rs, QStringLiteral("Nickname")) + c::g_Quote + QLatin1Char(' ');
            player += fieldText(rs, QStringLiteral("Last"));
            if (rs.value(QStringLiteral("Tie")).toBool())
                player += QStringLiteral("  (Co-Recipient)");
            QString schools = fieldText(rs, QStringLiteral("School"));
            // The first school is in 'School', further ones in 'School 2' to 'School 7'; null ones
            // are skipped, even between two others.
            for (int s = 2; s <= 7; ++s)
                if (!rs.value(QStringLiteral("School %1").arg(s)).isNull())
                    schools += QStringLiteral(", ") + fieldText(rs, QStringLiteral("School %1").arg(s));
            // Only the displayed text changes; the key and tooltip keep the award's stored name.
            platform::ListItem item = lsvAwards->listItems().add(
                QString(), award.left(3) == QLatin1String("D A") ? QStringLiteral("D'Arvelle") : award);
            // A row is its winner of the award in the year.
            item.setKey(QString::number(m_Year) + QLatin1Char('|') + award + QLatin1Char('|') + player);
            item.setToolTipText(award);
            item.setSubItem(1, player);
            item.setSubItem(2, schools);
            // Every row of the favourite team, not only the first.
            for (int s = 1; s <= 7; ++s) {
                // The first ID has no number in its field name; the rest run from ID2 to ID7.
                const QVariant id = rs.value(s == 1 ? QStringLiteral("ID") : QStringLiteral("ID%1").arg(s));
                // Testing for 0 keeps an empty ID from matching when g_FavoriteTeamID is itself 0.
                if (!id.isNull() && id.toInt() != 0 && id.toInt() == c::g_FavoriteTeamID) {
                    markFavoriteTeam(item, id.toInt(), false);
                    break;
                }
            }
        }
    } catch (const platform::db::DbError &) {
    }
    const bool hasData = lsvAwards->listItems().count() > 0;
    lsvAwards->setEnabled(hasData);
    lblAwards->setEnabled(hasData);
    // A co-recipient's note widens the player column; the schools column takes what the list has left.
    lsvAwards->columnHeaders().item(2).setWidth(
        std::max(1960, platform::pixelsToTwipsX(frames::columnWidthForTexts(lsvAwards, 2))));
    stretchColumn(lsvAwards, 3, 6);
    for (const platform::ListItem &item : lsvAwards->listItems()) {
        c::Set_SubItem_ToolTip(this, lsvAwards, item.listSubItems().item(1));
        c::Set_SubItem_ToolTip(this, lsvAwards, item.listSubItems().item(2));
    }
    if (sortIndex(lsvAwards) != kNoColumn)
        showSortArrow(lsvAwards);
}

} // namespace vtx::polls
