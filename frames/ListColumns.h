#pragma once
// A list's columns, described once: construction, sorting, tags, printing and export all read the one
// table. Every list of the program writes its columns this way:
//
//   using namespace frames::align;
//   const frames::Columns kColumns = {
//       {"Team", 3625, L, "ASC", "Varsitex Full Name"},  // caption, twips, alignment, first direction, sort field
//       {"W", 1147, R, "DESC", "All-Time Wins"},
//       {"Note", 1000},                                  // a column that does not sort
//   };
//
// The sort field is a field name of the list's query without brackets; the frame quotes it. A key, when
// given, names the column for code that looks it up; printing and export take a column's key for its
// header, so a column shown under its caption has none.

#include "platform/ui/ListView.h"

#include <QString>
#include <vector>

namespace vtx::frames {

struct ListColumn {
    QString caption;
    int width = 1440; // twips
    platform::ColumnAlignment alignment = platform::ColumnAlignment::Left;
    QString sortTag;   // the column's SortStateTag as first shown; "" reads as "ASC|ASC"
    QString sortField; // "" for a column that does not sort
    QString key;

    ListColumn() = default;
    // `direction` is the column's first direction, "ASC" or "DESC" (or a whole tag "DESC|ASC").
    ListColumn(QString caption, int width, platform::ColumnAlignment alignment = platform::ColumnAlignment::Left,
               const QString &direction = QString(), QString sortField = QString(), QString key = QString())
        : caption(std::move(caption)), width(width), alignment(alignment),
          sortTag(direction.isEmpty() || direction.contains(QLatin1Char('|')) ? direction
                                                                               : direction + QLatin1Char('|') + direction),
          sortField(std::move(sortField)), key(std::move(key))
    {
    }
};

using Columns = std::vector<ListColumn>;

// Short names for the alignments in column tables.
namespace align {
inline constexpr auto L = platform::ColumnAlignment::Left;
inline constexpr auto R = platform::ColumnAlignment::Right;
inline constexpr auto C = platform::ColumnAlignment::Center;
} // namespace align

// A further sort key after the sorted column's own. A tie-break may hold only while one column is the
// sorted one (onlyWhenSortedBy), or only while it is not (unlessSortedBy); both are 0-based indexes.
struct TieBreak {
    enum class Direction { Asc, Desc, Current, Opposite };
    QString field;
    Direction direction = Direction::Current;
    int onlyWhenSortedBy = -1;
    int unlessSortedBy = -1;
};

// "[Field] DIR, [Tie] DIR": the sorted column's field in `current` direction, then the tie-breaks that
// hold for that column. "" when the column does not sort.
QString sortClause(const Columns &columns, int sortIndex, const QString &current, const std::vector<TieBreak> &tieBreaks);

} // namespace vtx::frames
