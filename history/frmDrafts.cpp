/*
 * Lists the picks of one draft year, a row for each pick, and refills the list when the year
 * changes. The constructor builds the list and the footnote row; Load_Window then reads the first
 * full year and sets up the year picker. Fill_Draft_Year reruns the query for m_Year and rebuilds
 * the caption and footnote with it, since both depend on the year. The two free functions do not
 * touch the window class, so other windows can call them too.
 */
#include "history/frmDrafts.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/ListViews.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "history/FieldTexts.h"
#include "history/FranchiseLink.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// "Drafting Team*" holds the longest franchise name ("Tampa Bay Buccaneers") whole.
const frames::Columns kDraftColumns = {
    {"Player", 2100, L, "ASC", "Full Name"},        {"Overall", 700, R, "ASC", "Overall Pick"},
    {"Round", 700, R, "ASC", "Overall Pick"},       {"Round Pick", 1050, R, "ASC", "Round Pick"},
    {"Position", 800, R, "ASC", "Positions"},       {"School", 2100, L, "ASC", "School"},
    {"Drafting Team*", 2000, L, "ASC", "Pro Team"}, {"Notes", 1900, L, "ASC", "Draft Note ID"},
};

} // namespace

// The star answers the one in the "Drafting Team*" heading. The trailing stretch keeps the link
// close beside it. The widgets belong to `window`, the row layout to `body`.
void addFranchiseFootnote(QWidget *window, QVBoxLayout *body)
{
    auto *row = new QHBoxLayout;
    auto *star = new QLabel(QStringLiteral("*"), window);
    star->setObjectName(QStringLiteral("lblFootnote1"));
    row->addWidget(star);
    row->addWidget(new FranchiseLink(window));
    row->addStretch(1);
    body->addLayout(row);
}

// When the read fails, the 0 makes Fill_Draft_Year treat the listed years as full, because none is
// below it. The window then loses its first-round note but still opens.
int firstFullDraftYear()
{
    try {
        return c::settingNumber(c::Read_Datafile_Registry(QStringLiteral("NFLDRAFTFIRSTYEARFULLRESULTS")));
    } catch (const platform::db::DbError &) {
        return 0;
    }
}

frmDrafts::frmDrafts() : ReferenceWindow(QStringLiteral("frmDrafts"))
{
    m_IconID = 206;
    m_PrintButtons = false;
    lsvMain = addList(QStringLiteral("lsvMain"), kDraftColumns, 1, [this] { Fill_Draft_Year(); });
    // A row is its player's pick in its year's draft.
    setRowKeyFields(lsvMain, {QStringLiteral("year"), QStringLiteral("Overall Pick"), QStringLiteral("Player First"),
                              QStringLiteral("Player Last")});
    // Rows that are equal in the sorted column, such as two players from one school, fall back to
    // pick order.
    setTieBreaks(lsvMain, {{QStringLiteral("Overall Pick"), frames::TieBreak::Direction::Asc}});
    const int width = frames::columnsTwips(kDraftColumns);
    // The minimum width follows the column table, so widening a column there widens the list as
    // well.
    lsvMain->setMinimumSize(platform::twipsToPixelsX(width + 400), platform::twipsToPixelsY(7000));
    body()->addWidget(lsvMain, 1);
    addFranchiseFootnote(this, body());
}

void frmDrafts::Load_Window()
{
    // Set before the year picker, so that it is in place when a fill compares the year with it.
    m_FirstFullYear = firstFullDraftYear();
    frames::WebLinkToolbar *link = addWebLinkToolbar(0, false, QStringLiteral("NFL\u00AE Draft WebLink"));
    // The home page is optional: a database error here leaves the link without an address and the
    // rest of the window still loads.
    try {
        link->setAddress(c::Read_Datafile_Registry(QStringLiteral("NFLDRAFTHOMEPAGE")));
    } catch (const platform::db::DbError &) {
    }
    setupYearPicker({frames::YearRangeRule::Latest::SeasonPlusOneOrSeason, QStringLiteral("NEWYEARITERATENFLDRAFTS"),
                     1936, QString()},
                    9999);
}

void frmDrafts::Fill_Draft_Year()
{
    // The draft window prints and exports nothing: its one toolbar is the web link.
    if (tbrExportCopy)
        tbrExportCopy->hide();
    const int year = m_Year;
    m_Caption = QLatin1String("Players Chosen in the ") + QString::number(year) + QStringLiteral(" NFL\u00AE Draft");
    platform::db::QueryDef q = c::g_HistoricDatafile.queryDef(QStringLiteral("DRAFTS_QUERY"));
    q.setParameter(QStringLiteral("whichyear"), year);
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        // The name is the row's own text, so sub-item 1 is the second column. The order must
        // follow kDraftColumns.
        item.setText(fieldText(rs, "Player First") + QLatin1Char(' ') + fieldText(rs, "Player Last"));
        item.setSubItem(1, fieldText(rs, "Overall Pick"));
        item.setSubItem(2, fieldText(rs, "Round"));
        item.setSubItem(3, fieldText(rs, "Round Pick"));
        item.setSubItem(4, fieldText(rs, "Positions"));
        item.setSubItem(5, fieldText(rs, "School"));
        item.setSubItem(6, fieldText(rs, "Pro Team"));
        // Note ID 3 shows as blank whatever its description holds. A null ID reads as 0 and so
        // shows its description.
        item.setSubItem(7, rs.value(QStringLiteral("Draft Note ID")).toInt() == 3
                               ? QString()
                               : fieldText(rs, "Draft Note Description"));
        // 0 stands for no favorite team. Testing for it also keeps a null team ID, which reads as
        // 0, from matching.
        if (c::g_FavoriteTeamID != 0 && rs.value(QStringLiteral("ID")).toInt() == c::g_FavoriteTeamID)
            c::Highlight_Favorite_Team(item);
    });
    // If the first full year were 1960, 1959 would get the "**" and 1960 would not.
    if (year < m_FirstFullYear) {
        m_Caption += QLatin1String("**");
        setFootnote(QStringLiteral("** Draft data from this year displays 1st Round picks only"));
    } else if (year == 2005) {
        setFootnote(QStringLiteral("In the 2005 draft, Denver was required to forfeit its pick (26th) in the 3rd Round.  "
                                   "Accordingly, all teams' picking lower in that round have had their ordinal pick "
                                   "numbers adjusted downward one slot."));
    } else {
        // Removes the note left by a year shown earlier.
        setFootnote(QString());
    }
    platform::setWindowTitleText(this, m_Caption);
    stretchColumn(lsvMain, 1, 35);
    showSortArrow(lsvMain);
    if (txtYear)
        c::Select_All_Text(txtYear);
}

} // namespace vtx::history
