/*
 * Fills a window that shows, for one chosen team statistic, the leading team of each season as a
 * sortable list and a chart. The base class CategoryHistoryWindow supplies the controls and
 * drawChart, and this class overrides the hooks that read the categories, name the last year and
 * fill one category. One query feeds both views: the list in the user's sort order, the chart by
 * year. Record seasons are noted while the list is read and must be complete before the chart is
 * drawn from them.
 */
#include "schedules/frmStatMonsterTeamHistoric.h"

#include "core/Datafiles.h"
#include "core/ListViews.h"
#include "core/StatusBar.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/Chart.h"

#include <QComboBox>
#include <QLabel>

namespace vtx::schedules {

namespace db = platform::db;

namespace {

using namespace frames::align;
// The first column has no caption and no width, so the cells filled below are numbered from 1,
// Year, to 4, Note. Its sort goes by year, newest first.
const frames::Columns kHistoricColumns = {
    {"", 0, L, "DESC|DESC", "Year"},        {"Year", 620, R, "DESC", "Year"}, {"Team", 2000, L, "ASC", "Team"},
    {"Average", 800, R, "DESC", "Average"}, {"Note", 1190, L, "ASC", "Note"},
};

// Compared with the text in the category box, so it has to match the datafile's category name
// exactly.
const QString kTurnoverMargin = QStringLiteral("Turnover Margin");

} // namespace

frmStatMonsterTeamHistoric::frmStatMonsterTeamHistoric()
    : CategoryHistoryWindow(QStringLiteral("frmStatMonsterTeamHistoric"),
                            QStringLiteral("Statistical Category Champions"), kHistoricColumns, 8730)
{
    // Seasons with equal averages, or the same team, are listed from the earliest on.
    setTieBreaks(lsvMain, {{QStringLiteral("Year"), frames::TieBreak::Direction::Asc}});
    // A row is its season's leader in the chosen statistic: a team leads several in a season.
    setRowKeyFields(lsvMain, {QStringLiteral("year"), QStringLiteral("Team")},
                    [this] { return cboCategory->currentText(); });
    lblFootnote[0]->setText(QStringLiteral("Record year(s) shown in red bar on graph (except where value is 0) and "
                                           "in boldface font in list.  Right-click on any bar in graph for "
                                           "associated year and value."));
}

// Answers with the current season once the datafile's registry entry is non-zero, else with the
// previous one. A failed read leaves iterate at 0 and so also gives the previous season.
QString frmStatMonsterTeamHistoric::lastYear() const
{
    int iterate = 0;
    try {
        iterate = core::Read_Datafile_Registry(QStringLiteral("NEWYEARITERATETEAMSTATSCHAMPS")).toInt();
    } catch (const db::DbError &) {
    }
    return QString::number(iterate != 0 ? core::g_SeasonYear : core::g_PreviousSeasonYear);
}

// Adds the categories in the order the query returns them. After a failure the box keeps those
// already added, and the progress still moves on.
void frmStatMonsterTeamHistoric::Read_Categories()
{
    try {
        db::Recordset rs = core::g_WeeklyDatafile.openRecordset(QStringLiteral("GET_HISTORIC_TEAM_STATS_CATEGORIES"),
                                                                db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            cboCategory->addItem(rs.value(QStringLiteral("Category")).toString());
    } catch (const db::DbError &) {
    }
    core::Show_Progress(80);
}

// Refills the list for the chosen category and, unless m_ChartFlag is set, redraws the chart. The
// statistic decides the first season and the number of decimals, which both views share.
void frmStatMonsterTeamHistoric::Fill_Category_Champions()
{
    const QString category = cboCategory->currentText();
    const bool turnovers = category == kTurnoverMargin;
    const int firstYear = turnovers ? 1992 : 1937;
    const int decimals = turnovers ? 2 : 1;
    lsvMain->listItems().clear();
    // Slots of the previous category are cleared first, or its record bars would stay marked.
    m_RecordSlots = {};
    int slotsUsed = 0;
    int recordTextLength = 0;
    bool footnote = false;
    try {
        db::QueryDef q = core::g_WeeklyDatafile.queryDef(QStringLiteral("FEED_THE_MONSTER:_TEAM_HISTORIC"));
        q.setParameter(QStringLiteral("Category"), category);
        db::Recordset rows = openSorted(q, lsvMain);
        for (; !rows.eof(); rows.moveNext()) {
            const int year = rows.value(QStringLiteral("year")).toInt();
            const QString team = rows.value(QStringLiteral("Team")).toString();
            const QVariant average = rows.value(QStringLiteral("Average"));
            // A season without a leader, given as team "-", or without a value shows a dash.
            // Otherwise 1.727 reads 1.73 for turnover margin, and 412.34 reads 412.3 for another
            // statistic.
            const QString averageText = team == QLatin1String("-") || average.isNull()
                                            ? QStringLiteral("-")
                                            : QString::number(average.toDouble(), 'f', decimals);
            const bool record = rows.value(QStringLiteral("Record")).toBool();
            if (record) {
                // A slot is the bar's position counted from 1: for turnover margin 1995 gives 1995
                // - 1992 + 1 = 4, for the others 1937 gives 1. This holds as long as the query
                // returns one row per season from firstYear on. Records beyond the array's size
                // get no slot but are still set in bold.
                if (slotsUsed < int(m_RecordSlots.size()))
                    m_RecordSlots[size_t(slotsUsed++)] = year - firstYear + 1;
                recordTextLength = int(averageText.size());
            }
            QString note;
            if (rows.value(QStringLiteral("Note")).toBool()) {
                const bool tie = year == 2003 && rows.value(QStringLiteral("ID")).toInt() == 4;
                note = tie ? QStringLiteral("Tie") : QStringLiteral("*");
                footnote = !tie;
            }
            platform::ListItem item = lsvMain->listItems().add(QString(), QString());
            // Built from the year, the team and the category named in the constructor, so a row
            // can be told apart whatever the sort.
            item.setKey(recordKey(lsvMain, rows));
            item.setSubItem(1, QString::number(year));
            item.setSubItem(2, team);
            item.setSubItem(3, averageText);
            item.setSubItem(4, note);
            markFavoriteTeam(item, rows.value(QStringLiteral("teamid")).toInt(), false);
            if (record)
                core::Bold_ListItem(item);
        }

        // The chart does not depend on the list's order, so it can be left alone when the flag is
        // set. The query still holds its Category parameter and is simply opened again, by year.
        if (!m_ChartFlag) {
            db::Recordset byYear = q.openRecordset(db::RecordsetType::Dynaset);
            byYear.setSort(QStringLiteral("[Year] ASC"));
            db::Recordset chartRows = byYear.openRecordset();
            QStringList labels;
            QList<double> values;
            for (; !chartRows.eof(); chartRows.moveNext()) {
                labels << chartRows.value(QStringLiteral("year")).toString();
                const QVariant v = chartRows.value(QStringLiteral("Average"));
                // A season without a value still takes a place. Dropping it would shift the later
                // bars away from their labels and from the record slots.
                values << (v.isNull() ? platform::Chart::HiddenValue : v.toDouble());
            }
            QString second;
            if (footnote) {
                second = QStringLiteral("* ");
                if (category == QLatin1String("Punting"))
                    second += QStringLiteral("Beginning in 1975, teams were ranked on net punting average instead of "
                                             "gross punting average (the 1971 Utah team holds the pre-1975 record).");
                else if (category == QLatin1String("Passing Defense"))
                    second += QStringLiteral("Beginning in 1990, teams were ranked on pass-efficiency defense "
                                             "instead of per-game yardage allowed (the 1938 Penn State team holds "
                                             "the pre-1990 record).");
            }
            // Set even when empty, which removes the note of the category shown before.
            lblFootnote[1]->setText(second);
            cfxChart->setAutoScale(true);
            cfxChart->setValueDecimals(decimals);
            drawChart(labels, values, recordTextLength);
        }
    } catch (const db::DbError &) {
        // A failed step is skipped; the list keeps what was read.
    }
    // Outside the try block, so the widths and the sort arrow are also right for a list that was
    // cut short.
    core::Column_Width_Fill(this, lsvMain, 3, 20, 0);
    showSortArrow(lsvMain);
}

} // namespace vtx::schedules
