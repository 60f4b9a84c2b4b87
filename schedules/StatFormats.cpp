/*
 * Holds the widget-free text rules of the statistics lists: how numbers, classes and names are
 * shown, which field and direction a column sorts by, how wide it is, and how titles and notes
 * read. One static column table drives the team functions, which index it by column number, so its
 * order matters to them. Apart from that table the functions keep no state; currentStatisticsNote
 * also reads core's globals and the weekly datafile.
 */
#include "schedules/StatFormats.h"

#include "core/Datafiles.h"
#include "core/ListTags.h"
#include "core/globals.h"
#include "core/NumberFormat.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace vtx::schedules {

QString formatNumber(double value, const QString &format)
{
    return core::Format_Number(value, format);
}

double cellValue(const QString &text)
{
    // Blanks go first so that the "- 0.50" of turnoverMarginText parses as -0.5.
    QString t = text;
    t.remove(QLatin1Char(' '));
    // The scan takes an optional sign, digits and one decimal part and stops at the first other
    // character: "-3.5x" reads as -3.5.
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    while (i < t.size() && t[i].isDigit())
        ++i;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && t[i].isDigit())
            ++i;
    }
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    // A prefix that is empty or a bare sign does not convert and counts as 0.
    return ok ? v : 0.0;
}

QString turnoverMarginText(double margin)
{
    // A margin of zero or less takes the "- " prefix. One that rounds to nothing, such as -0.004,
    // becomes "- 0.00", which the next line replaces; 0.004 keeps its plus and gives "+0.00".
    const QString text = (margin > 0 ? QStringLiteral("+") : QStringLiteral("- ")) +
                         formatNumber(std::fabs(margin), QStringLiteral("0.00"));
    return text == QLatin1String("- 0.00") ? QStringLiteral("0.00") : text;
}

const std::vector<TeamStatColumn> &teamStatColumns()
{
    // The team column's field is empty because teamMonsterSort names that field itself. Captions
    // repeat ("Pts/G" is column 1 and column 7), so tell columns apart by index or key.
    static const std::vector<TeamStatColumn> columns = {
        {"Team", "Team Name", "", true, 1800},
        {"Pts/G", "Offensive Points Per Game", "OPtsPG", false, 620},
        {"TY/G", "Offensive Total Yards Per Game", "OYPG", false, 700},
        {"RY/G", "Offensive Rushing Yards Per Game", "ORushYdsPG", false, 700},
        {"PY/G", "Offensive Passing Yards Per Game", "OPassYdsPG", false, 700},
        {"NPunt", "Net Punting Average Yardage", "NetPunt", false, 650},
        {"KR", "Kickoff Return Average Yardage", "KOR", false, 570},
        {"Pts/G", "Defensive Points Per Game", "DPtsPG", true, 620},
        {"TY/G", "Defensive Total Yards Per Game", "DYPG", true, 700},
        {"RY/G", "Defensive Rushing Yards Per Game", "DRushYdsPG", true, 700},
        {"PED", "Pass Efficiency Defense Rating", "DPassPts", true, 700},
        {"PR", "Punt Return Average Yardage", "PR", false, 570},
        {"TM/G", "Turnover Margin Per Game", "TO", false, 700},
    };
    return columns;
}

QString teamColumnDefaultTag(int column, int displayMode)
{
    const auto &cols = teamStatColumns();
    // The range tests come before the table access, so an index outside the table gives ascending.
    // Ranks ascend because rank 1 is the best; the team column ascends in both modes.
    const bool ascending =
        column < 0 || column >= int(cols.size()) || cols[size_t(column)].lowerIsBetter || displayMode == 1;
    return ascending ? QStringLiteral("ASC|ASC") : QStringLiteral("DESC|DESC");
}

QString teamMonsterSort(int sortColumn, int displayMode, const QString &direction)
{
    const auto &cols = teamStatColumns();
    // Text other than exactly "DESC" sorts ascending, so the caller's string never enters the sort
    // itself.
    const QString dir = direction == QLatin1String("DESC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
    QString field = QStringLiteral("Varsitex Full Name");
    // Column 7 in mode 1 with "ASC" gives "[DPtsPGRank] ASC, [Varsitex Full Name] ASC"; in mode 0
    // the field is [DPtsPG]. The name at the end settles ties.
    if (sortColumn > 0 && sortColumn < int(cols.size()))
        field = QString::fromLatin1(cols[size_t(sortColumn)].field) +
                (displayMode == 1 ? QStringLiteral("Rank") : QString());
    return QStringLiteral("[%1] %2, [Varsitex Full Name] ASC").arg(field, dir);
}

TeamMonsterTitles teamMonsterTitles(int historicYear, const QString &statsDate, int displayMode, int rows,
                                    const QString &columnKey, const QString &columnCaption, const QString &direction)
{
    // The season leads a past year's titles; this season's titles start with the window's name itself.
    const QString f = historicYear ? QString::number(historicYear) + QLatin1String(" Final ") : QString();
    // Exactly one of f and a is filled: a past season has its year in front, the current one its
    // date behind.
    const QString a = historicYear ? QString() : QStringLiteral(" (as of ") + statsDate + QLatin1Char(')');
    const QString s =
        displayMode == 0 ? QStringLiteral("Statistics") : QStringLiteral("Statistical Rankings [out of %1]").arg(rows);
    const QString dir = core::Sort_Order_Name(direction);
    TeamMonsterTitles t;
    // The window caption names the column by columnKey; the export and print titles use
    // columnCaption and also say whether values or ranks are listed.
    t.caption = f + QLatin1String("Team Stat Monster") + a + QLatin1String(" - Sorted By ") + columnKey +
                QLatin1String(" (") + dir + QLatin1Char(')');
    t.exportTitle = f + QLatin1String("Team ") + s + a + QLatin1String(" - Sorted By ") + columnCaption +
                    QLatin1String(" (") + dir + QLatin1Char(')');
    t.printTitle = f + QLatin1String("Team ") + s + a + QLatin1Char('\n') + QLatin1String("Sorted By ") +
                   columnCaption + QLatin1String(" (") + dir + QLatin1Char(')');
    return t;
}

QString teamMonsterFootnote(int historicYear, int seasonYear, bool bowlsPlayed)
{
    if (!historicYear)
        return seasonStatisticsNote(seasonYear, bowlsPlayed);
    QString note = QStringLiteral("All statistics for seasons prior to 2002 are for the regular season only.");
    if (historicYear == 1995)
        note += QLatin1String("  *University of the Pacific dropped its football program following the 1995 season.");
    return note;
}

QString seasonStatisticsNote(int seasonYear, bool bowlsPlayed)
{
    return QString::number(seasonYear) + QLatin1String(bowlsPlayed ? " statistics include postseason (bowl) games."
                                                                   : " statistics are for the regular season only.");
}

QString currentStatisticsNote()
{
    // A statistics date or a games table that cannot be read leaves the season's own note: after the bowls.
    // A failed read is skipped, so that the fill goes on; the window's frame says it.
    bool bowlsPlayed = true;
    // Parsed as English whatever the computer's locale, in the form "November 4, 2001".
    const QDate stats = QLocale(QLocale::English).toDate(core::g_StatsDate, QStringLiteral("MMMM d, yyyy"));
    if (stats.isValid()) {
        try {
            auto q = core::g_WeeklyDatafile.queryDef(QStringLiteral("SEE_IF_BOWL_GAMES_PLAYED"));
            // The statistics' day ends at midnight Eastern, 5:00 AM UTC.
            q.setParameter(QStringLiteral("Date"), QDateTime(stats.addDays(1), QTime(5, 0), Qt::UTC));
            // One row is enough to say that a bowl was played, so nothing is read from it.
            bowlsPlayed = !q.openRecordset(platform::db::RecordsetType::ForwardOnly).eof();
        } catch (const platform::db::DbError &) {
        }
    }
    return seasonStatisticsNote(core::g_SeasonYear, bowlsPlayed);
}

PersonalColumnWidths personalColumnWidths(int year, bool suppressed, int categoryId)
{
    if (year < 2000 || suppressed)
        return {0, 0, 0};
    // These categories lose the position column alone; class and games keep their 420 twips.
    const bool noPosition = categoryId == 2 || categoryId == 5 || categoryId == 7;
    return {noPosition ? 0 : 520, 420, 420};
}

int statisticColumnWidth(const QString &storedWidth, int year)
{
    const QString w = storedWidth.trimmed();
    // A stored "600.0" hides the column for 1999 but gives 600 twips for 2000.
    if (year < 2000 && w.endsWith(QLatin1String(".0")))
        return 0;
    // Text without a leading number and negative widths end at 0; a fraction is cut, so "850.7"
    // gives 850.
    return static_cast<int>(std::max(0.0, cellValue(w)));
}

QString classText(const QString &stored)
{
    if (stored.isEmpty())
        return stored;
    return stored.left(1).toUpper() + stored.mid(1).toLower();
}

QString statisticText(const QVariant &value, platform::db::FieldType type, const QString &fieldName)
{
    using platform::db::FieldType;
    if (value.isNull())
        return QStringLiteral(" ");
    const double v = value.toDouble();
    switch (type) {
    // Two Currency fields, matched without regard to case, show one decimal; the others show two.
    case FieldType::Currency:
        if (fieldName.compare(QLatin1String("RATING POINTS"), Qt::CaseInsensitive) == 0 ||
            fieldName.compare(QLatin1String("YDSPG"), Qt::CaseInsensitive) == 0)
            return formatNumber(v, QStringLiteral("0.0"));
        return formatNumber(v, QStringLiteral("0.00"));
    case FieldType::Single:
        return formatNumber(v, QStringLiteral("#.000"));
    // Types not named above show as whole numbers; a value that does not convert to a number
    // counts as 0.
    default:
        return formatNumber(v, QStringLiteral("#,##0"));
    }
}

QString individualSortField(int sortColumn, const QStringList &resultFields, bool historic)
{
    // These entries match columns 0 to 6, so the list and the bound of 7 below must change
    // together.
    static const char *const fixed[] = {"Rank", "Rank", "Full Name", "Varsitex Full Name", "POS", "CL", "GM"};
    QString name;
    if (sortColumn >= 0 && sortColumn < 7) {
        name = QString::fromLatin1(fixed[sortColumn]);
    } else {
        // Column 7 takes the result's field 7 for the current season and field 8 for a past one.
        const int position = sortColumn + (historic ? 1 : 0);
        if (position < 0 || position >= resultFields.size())
            return QString();
        name = resultFields.at(position);
    }
    // A sort name is bracketed; a field whose name holds a bracket cannot be named that way.
    if (name.isEmpty() || name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']')))
        return QString();
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString leaderName(const QString &first, const QString &last)
{
    QString name = first + QLatin1Char(' ') + last;
    // Replaced after joining, so a first name "Team" with the last name "X" also becomes "[Team]".
    return name.replace(QLatin1String("Team X"), QLatin1String("[Team]"));
}

QString leaderRatio(double numerator, double denominator, double scale)
{
    // With no attempts this is 0 / 0.0001 = 0. With real counts the hair is lost in rounding: 120
    // over 20 gives 5.99997, shown as 6.0.
    return formatNumber(numerator / (denominator + 0.0001) * scale, QStringLiteral("0.0"));
}

QString historicLeadersCaption(int year, const QString &school)
{
    // historicLeadersDataNote tests the same year for its closing sentence, so change both
    // together.
    return QString::number(year) + QLatin1Char(' ') + school + QLatin1String(" Offensive Statistics") +
           (year == 1996 ? QLatin1String("  (Regular Season Only)") : QLatin1String("  (Including Bowl Games)"));
}

QString historicLeadersDataNote(int year)
{
    return QStringLiteral("NOTES:  Choose data tools type from five stats categories at left.") +
           QString(38, QLatin1Char(' ')) +
           QLatin1String("Players marked in boldface were nationally ranked in the Top ") +
           QString::number(year > 2000 ? 100 : 50) +
           QLatin1String(" in the given statistical category (national ranking shown in paren- theses).") +
           QLatin1String("\n\n") +
           (year == 1996 ? QStringLiteral("1996 stats are for regular season only.")
                         : QString::number(year) + QLatin1String(" stats include postseason (bowl) games."));
}

} // namespace vtx::schedules
