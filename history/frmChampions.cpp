/*
 * Lists the champions of past seasons in one sortable table, with a key to the selectors under it.
 * The constructor builds the list and the key and hands the list Fill_National_Champions() as its
 * refill handler, which writes each record of a stored query into cells by column number. Those
 * numbers follow the order of kChampionColumns, so a column added or moved in one place must be
 * changed in the other. The last toolbar key is kept so that documentTitle() can tell an export or
 * a copy from other output.
 */
#include "history/frmChampions.h"

#include "core/ListViews.h"
#include "core/NumberFormat.h"
#include "core/globals.h"
#include "history/NationalChampions.h"
#include "platform/db/Database.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// The keys name the two champions' columns apart in printed and exported output.
const frames::Columns kChampionColumns = {
    {"", 0, L, "DESC", "Year"},
    {"Year", 970, R, "DESC", "Year"},
    {"Team", 3175, L, "ASC", "School 1", "Team1"},
    {"Method*", 1570, L, "ASC", "Method 1", "Method1"},
    {"W", 882, R, "DESC", "W1", "W1"},
    {"L", 688, R, "ASC", "L1", "L1"},
    {"T", 688, R, "DESC", "T1", "T1"},
    {"%", 1411, R, "DESC", "Percentage1", "%1"},
    {"Team", 3175, L, "ASC", "School 2", "Team2"},
    {"Method*", 1570, L, "ASC", "Method 2", "Method2"},
    {"W", 882, R, "DESC", "W2", "W2"},
    {"L", 688, R, "ASC", "L2", "L2"},
    {"T", 688, R, "DESC", "T2", "T2"},
    {"%", 1411, R, "DESC", "Percentage2", "%2"},
};

} // namespace

frmChampions::frmChampions() : ReferenceWindow(QStringLiteral("frmChampions"))
{
    m_IconID = 206;
    lsvMain = addList(QStringLiteral("lsvMain"), kChampionColumns, 1, [this] { Fill_National_Champions(); });
    // Rows with equal values in the sorted column, such as the same number of wins, are ordered by
    // season, newest first.
    setTieBreaks(lsvMain, {{QStringLiteral("Year"), frames::TieBreak::Direction::Desc}});
    // Both champions do not fit a screen's width side by side: the list scrolls across.
    lsvMain->setFixedSize(platform::twipsToPixelsX(14200), platform::twipsToPixelsY(6600));
    body()->addWidget(lsvMain);

    lblNoteLbl = new QLabel(QStringLiteral("* Key:"), this);
    // The first four legend lines go to the left label and the rest to the right one, which stays
    // blank if there are no more than four.
    const QStringList legend = selectorLegend(ChampionsView::AllSeasons);
    lblNote[0] = new QLabel(legend.mid(0, 4).join(QStringLiteral("\r\n")), this);
    lblNote[1] = new QLabel(legend.mid(4).join(QStringLiteral("\r\n")), this);
    auto *notes = new QHBoxLayout;
    notes->addWidget(lblNoteLbl, 0, Qt::AlignTop);
    notes->addWidget(lblNote[0], 0, Qt::AlignTop);
    notes->addSpacing(24);
    notes->addWidget(lblNote[1], 1, Qt::AlignTop);
    body()->addLayout(notes);
}

void frmChampions::Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key)
{
    Q_UNUSED(toolbar);
    // Kept for documentTitle(), which is not given the key. It holds until the next toolbar action
    // replaces it, and is empty before the first one.
    m_Action = key;
}

QString frmChampions::documentTitle() const
{
    // Exported and copied tables go without a title line.
    if (m_Action == QLatin1String("export") || m_Action == QLatin1String("copy"))
        return QString();
    return windowTitle();
}

void frmChampions::Fill_National_Champions()
{
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_NATIONAL_CHAMPS"));
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        auto pct = [&](const char *field) {
            return c::Format_Number(rs.value(QLatin1String(field)), QStringLiteral("#.000"));
        };
        // The row's own text sits in the zero-width first column, so the visible cells start at
        // sub-item 1, the year.
        item.setText(QStringLiteral(" "));
        item.setSubItem(1, rs.value(QStringLiteral("year")).toString());
        item.setSubItem(2, rs.value(QStringLiteral("School 1")).toString());
        item.setSubItem(3, rs.value(QStringLiteral("Method 1")).toString());
        // A blank after the first champion's figures keeps them apart from the second champion's team.
        item.setSubItem(4, rs.value(QStringLiteral("W1")).toString() + QLatin1Char(' '));
        item.setSubItem(5, rs.value(QStringLiteral("L1")).toString() + QLatin1Char(' '));
        item.setSubItem(6, rs.value(QStringLiteral("T1")).toString() + QLatin1Char(' '));
        item.setSubItem(7, pct("Percentage1") + QLatin1Char(' '));
        const QVariant second = rs.value(QStringLiteral("School 2"));
        // A season with one champion has either Null or "ZZ" as its second school. Both leave the
        // six cells of the second half, 8 to 13, blank.
        if (second.isNull() || second.toString() == QLatin1String("ZZ")) {
            for (int k = 8; k <= 13; ++k)
                item.setSubItem(k, QStringLiteral(" "));
        } else {
            item.setSubItem(8, second.toString());
            item.setSubItem(9, rs.value(QStringLiteral("Method 2")).toString());
            item.setSubItem(10, rs.value(QStringLiteral("W2")).toString());
            item.setSubItem(11, rs.value(QStringLiteral("L2")).toString());
            item.setSubItem(12, rs.value(QStringLiteral("T2")).toString());
            item.setSubItem(13, pct("Percentage2"));
        }
        // An ID of 0 means no favorite is set. The test for it matters because a Null ID2 also
        // reads as 0 and would otherwise highlight every season with a single champion.
        const int favorite = c::g_FavoriteTeamID;
        if (favorite != 0 && (rs.value(QStringLiteral("ID1")).toInt() == favorite ||
                              rs.value(QStringLiteral("ID2")).toInt() == favorite))
            c::Highlight_Favorite_Team(item);
    });
    stretchColumn(lsvMain, 2, 30);
}

} // namespace vtx::history
