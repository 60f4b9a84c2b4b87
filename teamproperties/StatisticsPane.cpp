/*
 * Fills two lists of a team's ranked statistics with their average ranks, and a third that sets
 * the team against its opponents. A refill starts in Fill_Pane, which empties the lists, runs
 * Fill_Ranks, writes the footnotes and then runs Fill_Comparison. Both fills walk a driving table
 * in the weekly datafile whose rows name a query to run for the team's ID, so the lines come from
 * data rather than code. An export goes another way: Before_Toolbar_Action notes which toolbar was
 * used, and documentTitle later builds its heading from that index and the average already on
 * screen.
 */
#include "teamproperties/StatisticsPane.h"

#include "core/ListViews.h"
#include "core/NumberFormat.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/QueryDef.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WrappedLabel.h"

#include "teamproperties/frmTeamProperties.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace vtx::teamproperties {

using platform::ListItem;
using platform::db::DbError;
using platform::db::Recordset;
namespace c = core;

namespace {

using namespace frames::align;

// Fill_Ranks adds its cells by position, so this order must stay in step with it: label, value,
// suffix, rank.
const frames::Columns kStats = {
    {"Category", 4130, L},
    {"Value", 800, R},
    {"Units", 1500, L},
    {"Rank*", 800, R},
};

// Fill_Comparison adds the team's value, the opponents' value and the differential in this order.
const frames::Columns kOtherStats = {
    {"Statistic", 2730, L},
    {"", 1200, R}, // the team's abbreviation, set at the fill
    {"Opponents", 1200, R},
    {"Differential**", 1400, R},
};

const QColor kRed(255, 0, 0);

// g_StatsDate ("mmmm d, yyyy") as m/d/yyyy.
QString statsDate()
{
    // The C locale reads English month names whatever the user's language. A text that does not
    // fit the pattern is shown as it stands.
    const QDate d = QLocale::c().toDate(c::g_StatsDate, QStringLiteral("MMMM d, yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("M/d/yyyy")) : c::g_StatsDate;
}

// A comparison value as shown: "Indefinite" from 10000 up, else "0.0".
QString comparisonText(double value)
{
    return value >= 10000 ? QStringLiteral("Indefinite") : c::Format_Number(value, QStringLiteral("0.0"));
}

} // namespace

// The signs come from the statistic's own row, so a statistic where less is better can give a
// minus to a positive difference. With "+" for positive, 3.5 against 2.0 gives "+1.5"; with "-"
// for positive it gives "-1.5", which counts as negative.
Differential statisticDifferential(double team, double opponents, const QString &signIfPos, const QString &signIfNeg)
{
    // The same limit as in comparisonText: a value shown as "Indefinite" has no difference worth
    // printing.
    if (team >= 10000 || opponents >= 10000)
        return {QStringLiteral("NA"), false};
    // Single precision, as the values are stored.
    const float diff = float(team) - float(opponents);
    // The sign stays empty while the difference is under half of the last digit shown, so 0.03
    // prints as a plain "0.0" and not as "+0.0".
    QString sign;
    if (diff <= -0.05f)
        sign = signIfNeg;
    else if (diff >= 0.05f)
        sign = signIfPos;
    const QString text = sign + c::Format_Number(std::abs(double(diff)), QStringLiteral("0.0"));
    // Whether it is negative is read back from the finished text, because the row's sign decides
    // it and not the arithmetic. A sign that makes the text no number counts as not negative.
    bool ok = false;
    const double shown = text.toDouble(&ok);
    return {text, ok && shown < 0};
}

// Ranks of 12, 0 and 25 give 37 / 2 = "18.5": the 0 adds to neither the sum nor the count.
QString averageRank(const std::vector<int> &ranks)
{
    int sum = 0, count = 0;
    for (int r : ranks)
        if (r > 0) {
            sum += r;
            ++count;
        }
    return count == 0 ? QStringLiteral("NA") : c::Format_Number(double(sum) / count, QStringLiteral("0.0"));
}

// The index i ties a list, its toolbar and its heading together: 0 is offense, 1 is defense.
// Toolbar 2 belongs to the comparison, and exportTarget, Before_Toolbar_Action and documentTitle
// rely on this numbering.
StatisticsPane::StatisticsPane(frmTeamProperties *window, QWidget *host)
    : ListPane(window, host, QStringLiteral("picPane3")), m_Window(window)
{
    auto *fraRanks = new QGroupBox(QStringLiteral("Category rankings"), this);
    fraRanks->setObjectName(QStringLiteral("fra3D22"));
    auto *ranks = new QGridLayout(fraRanks);
    const char *const captions[] = {" &Offense", " &Defense"};
    for (int i = 0; i < 2; ++i) {
        lsvStats[size_t(i)] =
            addList(QStringLiteral("lsvStats%1").arg(i), kStats, 0, [] {}, frames::TeamIcons::None, QStringLiteral("Flat"));
        tbrStatsComparison[size_t(i)] = addStandardToolbar();
        tbrStatsComparison[size_t(i)]->setObjectName(QStringLiteral("tbrStatsComparison%1").arg(i));
        auto *category = new platform::PlainLabel(QString::fromLatin1(captions[i]), fraRanks);
        category->setObjectName(QStringLiteral("lblCategory%1").arg(i));
        category->setBuddy(lsvStats[size_t(i)]);
        auto *head = new QHBoxLayout;
        head->addWidget(category, 1);
        head->addWidget(tbrStatsComparison[size_t(i)]);
        // Each side takes two grid rows, heading above list: rows 0 and 1 for offense, 2 and 3 for
        // defense. The averages and the footnote follow in rows 4 and 5.
        ranks->addLayout(head, i * 2, 0, 1, 2);
        ranks->addWidget(lsvStats[size_t(i)], i * 2 + 1, 0, 1, 2);
    }
    const char *const averages[] = {"Average offensive rank:", "Average defensive rank:", "Average combined rank:"};
    auto *avg = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        lblAvgRank[size_t(i)] = new platform::PlainLabel(fraRanks);
        lblAvgRank[size_t(i)]->setObjectName(QStringLiteral("lblAvgRank%1").arg(i));
        avg->addWidget(new platform::PlainLabel(QString::fromLatin1(averages[i]), fraRanks));
        avg->addWidget(lblAvgRank[size_t(i)]);
        avg->addSpacing(4); // the three averages on one line beside the full-width comparison
    }
    avg->addStretch(1);
    ranks->addLayout(avg, 4, 0, 1, 2);
    // The footnotes name the team and the datafile's date: a word of any length wraps or is cut short.
    lblFootnote = new platform::WrappedLabel(fraRanks);
    lblFootnote->setObjectName(QStringLiteral("lblFootnote"));
    ranks->addWidget(lblFootnote, 5, 0, 1, 2);

    auto *fraOther = new QGroupBox(QStringLiteral("&Comparison with year-to-date opponents"), this);
    fraOther->setObjectName(QStringLiteral("fra3D23"));
    lsvOtherStats =
        addList(QStringLiteral("lsvOtherStats"), kOtherStats, 0, [] {}, frames::TeamIcons::None, QStringLiteral("Flat"));
    tbrStatsComparison[2] = addStandardToolbar();
    tbrStatsComparison[2]->setObjectName(QStringLiteral("tbrStatsComparison2"));
    lblSignFootnote = new platform::WrappedLabel(fraOther);
    lblSignFootnote->setObjectName(QStringLiteral("lblSignFootnote"));
    auto *other = new QVBoxLayout(fraOther);
    other->addWidget(tbrStatsComparison[2], 0, Qt::AlignRight);
    other->addWidget(lsvOtherStats, 1);
    other->addWidget(lblSignFootnote);

    // The comparison as wide as its columns, so the differentials stay in view; it holds a dozen statistics
    // at most, so no vertical scroll bar takes room beside them. The rankings take the rest of the width.
    lsvOtherStats->setMinimumWidth(frames::widthForColumns(lsvOtherStats, false));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(fraRanks, 3);
    layout->addWidget(fraOther, 2);
}

// A toolbar that is neither the second nor the third falls through to the offensive list.
QWidget *StatisticsPane::exportTarget(platform::ToolBar *toolbar) const
{
    if (toolbar == tbrStatsComparison[2])
        return lsvOtherStats;
    return toolbar == tbrStatsComparison[1] ? lsvStats[1] : lsvStats[0];
}

// documentTitle is given no toolbar, so the index is kept here for it. A toolbar not among the
// three leaves the earlier index in place.
void StatisticsPane::Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &)
{
    for (int i = 0; i < 3; ++i)
        if (toolbar == tbrStatsComparison[size_t(i)])
            m_ToolbarIndex = i;
}

// The average is taken from the label and not worked out again, so the title agrees with the
// screen as Fill_Ranks last left it. The line feed puts it on a second line.
QString StatisticsPane::documentTitle() const
{
    if (m_ToolbarIndex == 2)
        return QStringLiteral("Statistical Comparison of ") + m_Window->TeamFullName +
               QStringLiteral("\nwith Year-to-Date Opponents");
    return m_Window->TeamFullName +
           (m_ToolbarIndex == 0 ? QStringLiteral(" Offensive Statistical Rankings")
                                : QStringLiteral(" Defensive Statistical Rankings")) +
           QStringLiteral("\n[Average Rank = ") + lblAvgRank[size_t(m_ToolbarIndex)]->text() + QLatin1Char(']');
}

void StatisticsPane::Fill_Pane()
{
    // Both fills append, so without this clearing a second fill would show the statistics twice.
    for (platform::ListView *list : {lsvStats[0], lsvStats[1], lsvOtherStats}) {
        c::Flatten_Column_Headers(list);
        list->listItems().clear();
    }
    bool statsMissing = false;
    Fill_Ranks(&statsMissing);
    const QString date = statsDate();
    const int teams = m_Window->teamCount();
    lblFootnote->setText(QStringLiteral("* Rankings are out of %1 teams in NCAA Division I FBS Football.  All statistics "
                                        "are current as of %2.")
                             .arg(teams)
                             .arg(date));
    // The team's name is joined in rather than passed through arg(), so a percent sign in it could
    // not be taken for a place marker.
    lblSignFootnote->setText(
        QStringLiteral("** A positive (+) differential means that ") + m_Window->TeamFullName +
        QStringLiteral(" is better than its opponents on average for the given statistic while a negative (-) "
                       "differential (shown in red) means it is worse.  Please note that numbers may not add or "
                       "subtract exactly due to rounding.  All statistics are current as of ") +
        date + QLatin1Char('.'));
    // Headers count from 1 here: item 2 is the column that kOtherStats leaves without a caption.
    lsvOtherStats->columnHeaders().item(2).setText(m_Window->TeamAbbreviation);
    Fill_Comparison();
    // Asked after both fills, so the lists and footnotes are complete before the message appears,
    // and it appears once however many ranks were 0.
    if (statsMissing)
        platform::MessageBox::show(
            QString::number(c::g_SeasonYear) +
                QStringLiteral(" data will be available beginning with the first WEEKLY STATISTICS DATAFILE.  In the "
                               "meantime you can view last season's year-end Team Stats by selecting Data / Historic "
                               "Statistics from the main menu."),
            platform::MessageBox::Information, platform::MessageBox::Ok, c::g_ProgramTitle);
}

namespace {

// A driving table's rows read-only in their table's order: no look-up of the table's kind and key first.
Recordset drivingRows(const QString &fields, const QString &table)
{
    // The field list must arrive already quoted, while the table name is quoted here. Forward-only
    // is enough because the callers step through with moveNext and never go back.
    return c::g_WeeklyDatafile.openSql(QStringLiteral("SELECT %1 FROM %2 ORDER BY \"ID\"")
                                           .arg(fields, platform::db::quoteIdentifier(table)),
                                       {}, platform::db::RecordsetType::ForwardOnly);
}

} // namespace

// Each row of the driving table is tried on its own, so a failing query costs one line and the
// rest still appear. If the table itself cannot be read, the averages are made from the ranks
// gathered so far, or read "NA" without any.
void StatisticsPane::Fill_Ranks(bool *statsMissing)
{
    std::array<std::vector<int>, 2> ranks;
    try {
        Recordset table = drivingRows(QStringLiteral("\"Query Name\", \"Offense\", \"Category Label\", "
                                                     "\"Value Field Name\", \"Category Suffix\""),
                                      QStringLiteral("Rank Statistics Queries"));
        for (; !table.eof(); table.moveNext()) {
            const QString label = table.value(QStringLiteral("Category Label")).toString();
            const int side = table.value(QStringLiteral("Offense")).toBool() ? 0 : 1;
            try {
                // The query name is looked up in the program's own catalogue only.
                platform::db::QueryDef q =
                    c::g_WeeklyDatafile.queryDef(table.value(QStringLiteral("Query Name")).toString());
                q.setParameter(QStringLiteral("ID"), m_Window->TeamID);
                Recordset rs = q.openRecordset();
                // A team without a record in this query gets no line, and no rank goes into the
                // averages.
                if (rs.eof())
                    continue;
                // Value and rank are both read before the line is added, so a DbError from either
                // leaves no half-filled line behind.
                const QVariant value = rs.value(table.value(QStringLiteral("Value Field Name")).toString());
                const int rank = rs.value(QStringLiteral("Rank")).toInt();
                ListItem item = lsvStats[size_t(side)]->listItems().add(QString(), label);
                auto subs = item.listSubItems();
                QString valueText = c::Format_Number(value, QStringLiteral("0.0"));
                // A positive margin needs its plus added; a negative one already carries its
                // minus.
                if (label == QLatin1String("Turnover Margin") && value.toDouble() > 0)
                    valueText.prepend(QLatin1Char('+'));
                auto valueCell = subs.add(valueText);
                if (value.toDouble() < 0)
                    valueCell.setForeColor(kRed);
                subs.add(table.value(QStringLiteral("Category Suffix")).toString());
                subs.add(QString::number(rank));
                ranks[size_t(side)].push_back(rank);
                // A rank of 0, which a null also becomes, is listed as 0 and left out by
                // averageRank, and it makes Fill_Pane show its message.
                if (rank == 0)
                    *statsMissing = true;
            } catch (const DbError &) {
                // A statistic whose query is not the program's own, or cannot be read, is left out.
            }
        }
    } catch (const DbError &) {
    }
    // The combined figure averages the ranks themselves, not the two averages. Offense 10 and 20
    // with defense 60 gives 90 / 3 = 30.0, where the mean of 15.0 and 60.0 would be 37.5.
    std::vector<int> both = ranks[0];
    both.insert(both.end(), ranks[1].begin(), ranks[1].end());
    lblAvgRank[0]->setText(averageRank(ranks[0]));
    lblAvgRank[1]->setText(averageRank(ranks[1]));
    lblAvgRank[2]->setText(averageRank(both));
}

// Works like Fill_Ranks, but reads the query's first two fields by position: the team's value,
// then its opponents'. The query's column order therefore matters and its column names do not.
void StatisticsPane::Fill_Comparison()
{
    try {
        Recordset table = drivingRows(QStringLiteral("\"Query Name\", \"Category Label\", \"Sign If Pos\", "
                                                     "\"Sign If Neg\""),
                                      QStringLiteral("Other Statistics Queries"));
        for (; !table.eof(); table.moveNext()) {
            try {
                platform::db::QueryDef q =
                    c::g_WeeklyDatafile.queryDef(table.value(QStringLiteral("Query Name")).toString());
                q.setParameter(QStringLiteral("ID"), m_Window->TeamID);
                Recordset rs = q.openRecordset();
                if (rs.eof() || rs.fieldCount() < 2)
                    continue;
                // Going through float gives the cells the same single precision that
                // statisticDifferential subtracts in.
                const double a = double(rs.value(0).toFloat()), b = double(rs.value(1).toFloat());
                ListItem item =
                    lsvOtherStats->listItems().add(QString(), table.value(QStringLiteral("Category Label")).toString());
                auto subs = item.listSubItems();
                for (double v : {a, b}) {
                    auto s = subs.add(comparisonText(v));
                    if (v < 0)
                        s.setForeColor(kRed);
                }
                const Differential d =
                    statisticDifferential(a, b, table.value(QStringLiteral("Sign If Pos")).toString(),
                                          table.value(QStringLiteral("Sign If Neg")).toString());
                auto s = subs.add(d.text);
                // Red follows the sign the row chose, so it marks a worse result, as the footnote
                // says, and not simply a smaller number.
                if (d.negative)
                    s.setForeColor(kRed);
            } catch (const DbError &) {
            }
        }
    } catch (const DbError &) {
    }
}

} // namespace vtx::teamproperties
