/*
 * Fills a small fixed-size list with one team's returning statistical leaders, read from the
 * weekly datafile through a stored query. The team is taken from the global
 * core::g_ReturningLeadersTeamID, once for the caption and again on each fill, so it must be set
 * before the window loads and stay the same while it is open, or rows and title would name
 * different teams. The list's own callback and the Fill_Lists hook both end in Fill_Leaders, which
 * empties the list and reads it anew.
 */
#include "schedules/frmTeamStatsLeaders.h"

#include "core/Datafiles.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/StatusBar.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

namespace vtx::schedules {

namespace db = platform::db;
using platform::ColumnAlignment;
using platform::twipsToPixelsX;
using platform::twipsToPixelsY;

frmTeamStatsLeaders::frmTeamStatsLeaders() : ListWindow(QStringLiteral("frmTeamStatsLeaders"))
{
    m_IconID = 203;
    m_RawTitle = -1;
    // Printing and export head the columns with their captions.
    using namespace frames::align;
    lsvMain = addList(QStringLiteral("lsvMain"),
                      {{"Statistic", 1340, L, "ASC", "Statistic Name"},
                       {"Player", 1740, L, "ASC", "PlayerFullName"},
                       {"Value", 3000, L, "ASC", "Value"}},
                      3, [this] { Fill_Leaders(); });
    lsvMain->setFixedSize(twipsToPixelsX(6135), twipsToPixelsY(2840));
    // The layout holds the window at its size hint, so the user cannot resize it and the fixed
    // list size above decides its width.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    lblFootnote = new QLabel(this);
    lblFootnote->setWordWrap(true);
    QFont small = lblFootnote->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblFootnote->setFont(small);
    body()->addWidget(lsvMain);
    body()->addWidget(lblFootnote);
}

void frmTeamStatsLeaders::Load_Window()
{
    QString school;
    // A failed lookup leaves the school name empty and the window still opens, with a caption that
    // lacks the team.
    try {
        school = core::Get_School_Name(core::g_ReturningLeadersTeamID);
    } catch (const db::DbError &) {
    }
    m_Caption = school + QLatin1String(" Returning Statistical Leaders for ") + QString::number(core::g_SeasonYear);
    core::Show_Progress(20);
    QString asOf;
    try {
        asOf = core::Read_Datafile_Registry(QStringLiteral("TEAMSTATSRETURNINGLEADERSASOF"));
    } catch (const db::DbError &) {
    }
    lblFootnote->setText(QStringLiteral("Each player's returning status was determined as of ") + asOf +
                         QStringLiteral(", and is thus subject to change."));
}

void frmTeamStatsLeaders::Add_Toolbar_Buttons(platform::ToolBar *toolbar)
{
    Q_UNUSED(toolbar);
    core::Show_Progress(40);
}

void frmTeamStatsLeaders::Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key)
{
    Q_UNUSED(toolbar);
    Q_UNUSED(key);
    m_RawTitle = -1; // the caption is the title, used as it is
}

void frmTeamStatsLeaders::Fill_Leaders()
{
    lsvMain->listItems().clear();
    // An earlier fill without rows leaves the list disabled, so it is enabled again before
    // reading.
    lsvMain->setEnabled(true);
    try {
        db::QueryDef q = core::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TEAM_RETURNING_STATS_LEADERS"));
        q.setParameter(QStringLiteral("IDer"), core::g_ReturningLeadersTeamID);
        db::Recordset dynaset = q.openRecordset(db::RecordsetType::Dynaset);
        // No rows: one placeholder line goes in a disabled list. The arrow call counts columns
        // from 1, so 4 lies past the three real ones.
        if (dynaset.eof()) {
            lsvMain->listItems().add(QString(), QStringLiteral("Data NA"));
            lsvMain->setEnabled(false);
            core::Show_Sort_Arrow(lsvMain, 4);
            return;
        }
        // Counts from 0, while Show_Sort_Arrow below counts from 1. Index 2 sorts by Value and
        // marks column 3; index 3 fails the test, gives the order by [Stat ID] and passes 4, as
        // the empty list does.
        const int sorted = sortIndex(lsvMain);
        // The first order is the datafile's order of statistics, without a direction.
        dynaset.setSort(sorted >= 0 && sorted < 3 ? sortClause(lsvMain) + QStringLiteral(", [Statistic Name]")
                                                  : QStringLiteral("[Stat ID], [Statistic Name]"));
        db::Recordset rs = dynaset.openRecordset();
        for (; !rs.eof(); rs.moveNext()) {
            platform::ListItem item =
                lsvMain->listItems().add(QString(), rs.value(QStringLiteral("Statistic Name")).toString());
            const QString first = rs.value(QStringLiteral("Player First")).toString();
            QString player = first + QLatin1Char(' ') + rs.value(QStringLiteral("Player Last")).toString();
            // A shared lead is recognised just by the first-name field ending in "Players",
            // matched with case.
            if (first.endsWith(QLatin1String("Players")))
                player += QLatin1String(" (Tie)");
            item.listSubItems().add(player);
            item.listSubItems().add(rs.value(QStringLiteral("Value")).toString());
        }
    } catch (const db::DbError &) {
        // A failed step is skipped; the list keeps what was read.
    }
    core::Show_Sort_Arrow(lsvMain, sortIndex(lsvMain) + 1);
}

} // namespace vtx::schedules
