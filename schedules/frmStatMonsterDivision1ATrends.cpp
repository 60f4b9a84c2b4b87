/*
 * Shows one statistic's value for every season as a list and a chart, on top of the shared
 * CategoryHistoryWindow. The constructor sets up the list and footnotes, and Read_Categories fills
 * the combo box whose item data is the statistic's ID. Category_Chosen puts the statistic's name
 * over the value column, and Fill_Category_Trends then reads the rows, possibly adding a star to
 * that caption. The fill stores the record seasons in m_RecordSlots before it calls drawChart, and
 * leaves the chart alone while m_ChartFlag is set.
 */
#include "schedules/frmStatMonsterDivision1ATrends.h"

#include "core/Datafiles.h"
#include "core/ListViews.h"
#include "core/StatusBar.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"

#include <QComboBox>
#include <QLabel>

namespace vtx::schedules {

namespace db = platform::db;

namespace {

using namespace frames::align;
// The first column has no width and holds the item's own empty text, so the visible cells are sub
// items 1 and 2. The value caption starts empty because no category is chosen yet.
frames::Columns columns(const QString &valueCaption)
{
    return {{"", 0, L, "DESC|DESC", "Year"}, {"Year", 620, R, "DESC", "Year"}, {valueCaption, 3900, R, "DESC", "Value"}};
}

// Season that counts as slot 1 in m_RecordSlots; slot 0 means no record year.
constexpr int kFirstYear = 1937;

} // namespace

TrendFormat trendFormat(int decimalPlaces)
{
    // With 3 places a stored 0.456 is listed as 45.6, and with 2 places 3.14159 is listed as 3.14.
    // Only the list uses this factor; the chart plots the stored values.
    switch (decimalPlaces) {
    case 2: return {2, 1};
    case 3: return {1, 100};
    default: return {1, 1};
    }
}

frmStatMonsterDivision1ATrends::frmStatMonsterDivision1ATrends()
    : CategoryHistoryWindow(QStringLiteral("frmStatMonsterDivision1ATrends"),
                            QStringLiteral("Statistical Category Trends"), columns(QString()), 9210)
{
    // Seasons with equal values are listed newest first.
    setTieBreaks(lsvMain, {{QStringLiteral("Year"), frames::TieBreak::Direction::Desc}});
    // A row is its season's figure of the chosen statistic.
    setRowKeyFields(lsvMain, {QStringLiteral("year")}, [this] { return cboCategory->currentData().toString(); });
    lblFootnote[0]->setText(QStringLiteral("Per game statistics are per team.  Record year shown in red bar on graph "
                                           "and in boldface font in list.  Right-click on any bar in graph for "
                                           "associated year and value."));
    // The category's notes from the datafile take their room and no more, the list below the chart keeping its
    // rows: as many lines as the room holds, cut short there with "...", whole in the tool tip.
    const int room = platform::twipsToPixelsY(1000) / 2;
    lblFootnote[1]->setMinimumHeight(room);
    lblFootnote[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The cast is unchecked, so the base class must have made this label a WrappedLabel.
    auto *notes = static_cast<platform::WrappedLabel *>(lblFootnote[1]);
    notes->setMostLines(notes->linesWithin(room));
}

QString frmStatMonsterDivision1ATrends::lastYear() const
{
    try {
        return core::Read_Datafile_Registry(QStringLiteral("LATESTYEARAVAILABLESTATISTICALCATEGORYTRENDS"));
    } catch (const db::DbError &) {
        // A failed read yields a null string instead of letting the exception reach the caller.
        return QString();
    }
}

void frmStatMonsterDivision1ATrends::Read_Categories()
{
    try {
        db::Recordset rs = core::g_WeeklyDatafile.openRecordset(QStringLiteral("Historic Statistics Trends Info"),
                                                                db::RecordsetType::Table);
        // Rows not flagged for display are left out. If reading fails part way, the categories
        // already added stay in the box.
        for (; !rs.eof(); rs.moveNext())
            if (rs.value(QStringLiteral("Display")).toBool())
                cboCategory->addItem(rs.value(QStringLiteral("Statistic")).toString(),
                                     rs.value(QStringLiteral("ID")).toInt());
    } catch (const db::DbError &) {
    }
}

void frmStatMonsterDivision1ATrends::Category_Chosen()
{
    // Headers count from 1, so item 3 is the value column. Setting the plain name also drops a
    // star left by the previous category's notes.
    lsvMain->columnHeaders().item(3).setText(cboCategory->currentText());
}

void frmStatMonsterDivision1ATrends::Fill_Category_Trends()
{
    lsvMain->listItems().clear();
    // Reset before the query, so an empty or failed read cannot leave the previous category's
    // record seasons behind.
    m_RecordSlots = {};
    try {
        db::QueryDef q = core::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_STATISTICS_TRENDS"));
        q.setParameter(QStringLiteral("ID"), cboCategory->currentData().toInt());
        db::Recordset rows = openSorted(q, lsvMain);
        if (rows.eof()) {
            lblFootnote[1]->clear();
            if (!m_ChartFlag)
                drawChart({}, {}, 0);
            showSortArrow(lsvMain);
            return;
        }
        // Decimal places, record years, record value and notes belong to the whole category, so
        // they are taken from the first row before the loop moves on.
        const int places = rows.value(QStringLiteral("Decimal Places")).toInt();
        const TrendFormat format = trendFormat(places);
        const QVariant year1 = rows.value(QStringLiteral("Record Year 1"));
        const QVariant year2 = rows.value(QStringLiteral("Record Year 2"));
        // A record in 1937 gives slot 1 and one in 1950 gives 1950 - 1937 + 1 = 14.
        m_RecordSlots[0] = year1.isNull() ? 0 : year1.toInt() - kFirstYear + 1;
        m_RecordSlots[1] = year2.isNull() ? 0 : year2.toInt() - kFirstYear + 1;
        const int recordTextLength = int(rows.value(QStringLiteral("Record Value")).toString().size());
        const QVariant notes = rows.value(QStringLiteral("Notes"));
        if (notes.isNull()) {
            lblFootnote[1]->clear();
        } else {
            lblFootnote[1]->setText(QStringLiteral("* NOTES:   ") + notes.toString());
            platform::ColumnHeader header = lsvMain->columnHeaders().item(3);
            // Filling again without a new category finds the star already there, so the test keeps
            // it from doubling.
            if (!header.text().endsWith(QLatin1Char('*')))
                header.setText(header.text() + QLatin1Char('*'));
        }
        for (; !rows.eof(); rows.moveNext()) {
            const QVariant year = rows.value(QStringLiteral("year"));
            const QVariant value = rows.value(QStringLiteral("Value"));
            platform::ListItem item = lsvMain->listItems().add(QString(), QString());
            item.setKey(recordKey(lsvMain, rows));
            item.setSubItem(1, year.toString());
            item.setSubItem(2, value.isNull() ? QStringLiteral("-")
                                              : QString::number(value.toDouble() * format.factor, 'f', format.decimals));
            // The null tests come first because a null year would otherwise convert to 0.
            if ((!year1.isNull() && year.toInt() == year1.toInt()) || (!year2.isNull() && year.toInt() == year2.toInt()))
                core::Bold_ListItem(item);
        }

        if (!m_ChartFlag) {
            // The chart reads the query a second time, sorted by year, so its bars run from oldest
            // to newest however the list is sorted.
            db::Recordset byYear = q.openRecordset(db::RecordsetType::Dynaset);
            byYear.setSort(QStringLiteral("[Year] ASC"));
            db::Recordset chartRows = byYear.openRecordset();
            const QString type = chartRows.eof() ? QString() : chartRows.value(QStringLiteral("Type")).toString();
            // Percentages are stored as fractions, so their axis is fixed at 0 to 1.
            if (type.compare(QLatin1String("Percentage"), Qt::CaseInsensitive) == 0)
                cfxChart->setValueRange(0, 1);
            else
                cfxChart->setAutoScale(type.compare(QLatin1String("Single"), Qt::CaseInsensitive) == 0);
            cfxChart->setValueDecimals(places >= 1 && places <= 3 ? places : 1);
            QStringList labels;
            QList<double> values;
            for (; !chartRows.eof(); chartRows.moveNext()) {
                labels << chartRows.value(QStringLiteral("year")).toString();
                const QVariant v = chartRows.value(QStringLiteral("Value"));
                // A season without a value still adds an entry, which keeps labels and values the
                // same length.
                values << (v.isNull() ? platform::Chart::HiddenValue : double(v.toFloat()));
            }
            drawChart(labels, values, recordTextLength);
        }
    } catch (const db::DbError &) {
        // A failed step is skipped; the list keeps what was read.
    }
    core::Column_Width_Fill(this, lsvMain, 3, 20, 0);
    showSortArrow(lsvMain);
}

} // namespace vtx::schedules
