/*
 * Lists the voters of one human poll and refills the list when the year changes. The poll is taken
 * from a global once, in the constructor, and fixes the columns and the list's width. The year
 * lives in c::g_PollstersYear, which must be updated before a fill because Fill_Poll_Voters reads
 * it and not m_Year. A fill chooses between a current-season and a historic query, rebuilds the
 * caption and, for Harris, opens or closes columns by year.
 */
#include "polls/frmPollsters.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/ListViews.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "frames/YearRange.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"
#include "polls/FieldTexts.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vtx::polls {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// The values index kPollNames and kWidthChange, so a poll added or moved here must be added or
// moved there too.
enum Poll { AP = 0, USAToday = 1, Harris = 2 };

// Sent as the Poll parameter of both voter queries, so these are lookup values and not just
// captions.
const char *const kPollNames[] = {"AP", "USA Today", "Harris"};

// The list's width as the AP window has it; the other polls are narrower or wider by their columns.
constexpr int kPollsterListWidth = 9105;
// In twips, so USA Today's list is 9105 - 4400 = 4705 wide and Harris's 10105.
constexpr int kWidthChange[] = {0, -4400, 1000};

frames::Columns voterColumns(int poll)
{
    switch (poll) {
    case USAToday:
        return {{"Name", 2100, L, "ASC", "FullName"}, {"School", 2000, L, "ASC", "Organization"}};
    case Harris:
        return {{"Name", 2100, L, "ASC", "FullName"},
                {core::Read_Datafile_Registry(QStringLiteral("HARRISAFFILIATIONDESCRIPTION")), 2000, L, "ASC", "Organization"},
                {"City", 1600, L, "ASC", "City"},
                {"State", 600, L, "ASC", "State"}};
    default:
        return {{"Name", 1800, L, "ASC", "FullName"},
                {"Organization", 3400, L, "ASC", "Organization"},
                {"Type", 1200, L, "ASC", "Type"},
                {"City", 1620, L, "ASC", "City"},
                {"State", 880, L, "ASC", "State"}};
    }
}


} // namespace

frmPollsters::frmPollsters() : ReferenceWindow(QStringLiteral("frmPollsters"))
{
    // The clamp keeps the ID a valid index into the three-entry tables: 7 becomes 2, Harris. It
    // must come before the columns and the width are chosen from it.
    m_PollID = std::clamp(c::g_PollstersPollID, 0, 2);
    lsvMain = addList(QStringLiteral("lsvMain"), voterColumns(m_PollID), 0, [this] { Fill_Poll_Voters(); });
    // A row is its voter, whichever year or poll lists him.
    setRowKeyFields(lsvMain,
                    {QStringLiteral("First Name"), QStringLiteral("Last Name"), QStringLiteral("Organization")});
    setTieBreaks(lsvMain, {{QStringLiteral("FullName"), frames::TieBreak::Direction::Asc}});
    lsvMain->setMinimumSize(platform::twipsToPixelsX(kPollsterListWidth + kWidthChange[m_PollID]),
                            platform::twipsToPixelsY(6600));
    body()->addWidget(lsvMain, 1);
}

// Only the USA Today title depends on the year: 1996 still gives CNN, 1997 to 2005 give ESPN, and
// 2006 onward names no partner.
QString frmPollsters::pollTitle(int pollId, int year)
{
    switch (pollId) {
    case USAToday:
        if (year > 2005)
            return QStringLiteral("USA Today Coaches' Poll");
        if (year >= 1997)
            return QStringLiteral("USA Today / ESPN Coaches' Poll");
        return QStringLiteral("USA Today / CNN Coaches' Poll");
    case Harris:
        return QStringLiteral("Harris Interactive Poll");
    default:
        return QStringLiteral("Associated Press Writers' Poll");
    }
}

void frmPollsters::Load_Window()
{
    // The earliest year is the datafile's, the latest always this season.
    setupYearPicker({frames::YearRangeRule::Latest::Season, QString(), c::g_SeasonYear,
                     QStringLiteral("POLLSTERDATAFIRSTYEAR")},
                    c::g_PollstersYear);
    // Copies back the year the picker settled on, since the fill reads the global.
    c::g_PollstersYear = m_Year;
}

bool frmPollsters::Form_QueryUnload()
{
    hide();
    platform::setMousePointer(platform::MousePointer::Hourglass);
    return true;
}

void frmPollsters::Year_Changed()
{
    c::g_PollstersYear = m_Year;
    Fill_Poll_Voters();
}

void frmPollsters::Fill_Poll_Voters()
{
    beginFill();
    const int year = c::g_PollstersYear;
    platform::ColumnHeaders headers = lsvMain->columnHeaders();

    // Harris: the year's data keys say which columns it has; none before 2005.
    int affiliation = 0;
    int location = 0;
    if (m_PollID == Harris) {
        if (year >= 2005) {
            affiliation = c::settingNumber(core::Read_Datafile_Registry(QStringLiteral("HARRISAFFILIATIONDATA_") +
                                                        QString::number(year)));
            location =
                c::settingNumber(core::Read_Datafile_Registry(QStringLiteral("HARRISLOCATIONDATA_") + QString::number(year)));
        }
        // Headers count from 1, so item(2) is sub-item 1, the affiliation. A width of 0 hides a
        // column while its sub-items are still written, and one flag rules City and State
        // together.
        headers.item(2).setWidth(affiliation != 0 ? 2000 : 0);
        headers.item(3).setWidth(location != 0 ? 1600 : 0);
        headers.item(4).setWidth(location != 0 ? 600 : 0);
    }

    const QString poll = QString::fromLatin1(kPollNames[m_PollID]);
    const bool thisSeason = year == c::g_SeasonYear;
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(
        thisSeason ? QStringLiteral("GET_POLL_VOTERS") : QStringLiteral("GET_HISTORIC_POLL_VOTERS"));
    q.setParameter(QStringLiteral("Poll"), poll);
    // The season's own query is given no year; only the historic one takes whichyear.
    if (!thisSeason)
        q.setParameter(QStringLiteral("whichyear"), year);

    m_Caption = QString::number(year) + QLatin1Char(' ') + pollTitle(m_PollID, year) + QStringLiteral(" Voters");
    platform::setWindowTitleText(this, m_Caption);

    fillList(
        lsvMain, q,
        [&](platform::db::Recordset &rs, platform::ListItem item) {
            item.setText(fieldText(rs, "First Name") + QLatin1Char(' ') + fieldText(rs, "Last Name"));
            item.setSubItem(1, fieldText(rs, "Organization"));
            // These indexes follow voterColumns: a column moved there must move here as well.
            switch (m_PollID) {
            case USAToday:
                // The favourite team's coach.
                markFirstFavorite(item, rs.value(QStringLiteral("ID")).toInt());
                break;
            case Harris:
                item.setSubItem(2, fieldText(rs, "City"));
                item.setSubItem(3, fieldText(rs, "State"));
                c::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(1));
                break;
            default:
                item.setSubItem(2, fieldText(rs, "Type"));
                item.setSubItem(3, fieldText(rs, "City"));
                item.setSubItem(4, fieldText(rs, "State"));
                break;
            }
        },
        QStringLiteral("[No Poll]"));

    // A year without affiliations stretches the Name column, so it goes back to its declared width
    // before the next stretch is chosen.
    if (m_PollID == Harris)
        headers.item(1).setWidth(2100);
    // Harris stretches Name unless the affiliation flag is 1; in the other cases column 2,
    // Organization or School, takes the spare width.
    stretchColumn(lsvMain, m_PollID == Harris && affiliation != 1 ? 1 : 2, 35);
    showSortArrow(lsvMain);
    if (txtYear)
        c::Select_All_Text(txtYear);
}

} // namespace vtx::polls
