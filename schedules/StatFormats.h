#pragma once
// Number formats, cell texts and titles of the statistics windows, without widgets: the team and
// individual Stat Monsters and the team leaders of past seasons.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace vtx::schedules {

// A fixed number format of the statistics lists ("0.0", "0.00", "#.000", "#,##0").
QString formatNumber(double value, const QString &format);

// A cell text read the way the lists decide on red: blanks ignored, the leading number; 0 when none.
double cellValue(const QString &text);
inline bool readsBelowZero(const QString &text)
{
    return cellValue(text) < 0;
}

// The turnover margin in values mode: "+1.25", "- 0.50" (minus and a blank), and "0.00" for a margin that
// shows as zero without a plus.
QString turnoverMarginText(double margin);

// The team Stat Monster's columns: caption, key (the long heading), value field (empty for the team
// column, whose field is "Varsitex Full Name") and default direction in values mode.
struct TeamStatColumn {
    const char *caption;
    const char *key;
    const char *field;
    bool lowerIsBetter; // defence: ascending in both display modes
    int widthTwips;
};
const std::vector<TeamStatColumn> &teamStatColumns();
// The tag a column takes at load in the display mode (0 values, 1 ranks).
QString teamColumnDefaultTag(int column, int displayMode);
// The recordset sort of the team monster: the sorted column's field with the mode's suffix, then the name.
QString teamMonsterSort(int sortColumn, int displayMode, const QString &direction);

struct TeamMonsterTitles {
    QString caption, exportTitle, printTitle;
};
// historicYear 0 for current mode; rows is the number of teams read.
TeamMonsterTitles teamMonsterTitles(int historicYear, const QString &statsDate, int displayMode, int rows,
                                    const QString &columnKey, const QString &columnCaption, const QString &direction);
// bowlsPlayed: whether this season's statistics can hold a bowl game yet (current mode only).
QString teamMonsterFootnote(int historicYear, int seasonYear, bool bowlsPlayed = true);
// Which games this season's statistics include: the bowls once one was played.
QString seasonStatisticsNote(int seasonYear, bool bowlsPlayed);
// The note for this season's statistics as of their date (g_StatsDate): both Stat Monsters state it.
// A games table that cannot be read is skipped: the note is then that of the season after its bowls.
QString currentStatisticsNote();

// The individual Stat Monster.
// Widths in twips of the "Pos", "Cl" and "G" columns for a season, category and the suppress key.
struct PersonalColumnWidths {
    int pos, cl, games;
};
PersonalColumnWidths personalColumnWidths(int year, bool suppressed, int categoryId);
// A statistic column's width from its stored text: 0 before 2000 when the text ends in ".0".
int statisticColumnWidth(const QString &storedWidth, int year);
// "SR" as "Sr".
QString classText(const QString &stored);
// A statistic field's cell: " " for Null, else by its declared type.
QString statisticText(const QVariant &value, platform::db::FieldType type, const QString &fieldName);
// The sort of the leaders recordset for a sort column: fixed fields for the first seven columns, the
// field at that position of the result (quoted as a sort name) for a statistic. Empty when the position
// holds no field whose name can be quoted.
QString individualSortField(int sortColumn, const QStringList &resultFields, bool historic);

// The team leaders of a past season.
QString leaderName(const QString &first, const QString &last);
// Dividing the sum by its count plus a hair, as the lists do, so no attempts gives 0.0.
QString leaderRatio(double numerator, double denominator, double scale);
QString historicLeadersCaption(int year, const QString &school);
QString historicLeadersDataNote(int year);

} // namespace vtx::schedules
