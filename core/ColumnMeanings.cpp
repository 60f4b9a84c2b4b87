#include "core/ColumnMeanings.h"

#include "core/globals.h"
#include "platform/db/ColumnRanges.h"

#include <QString>

namespace vtx::core {

namespace {

enum class Meaning {
    Count,    // people, seats, games: never below 0
    PastYear, // the year a thing began: never after the season
};

struct ColumnMeaning {
    const char *table;
    const char *column;
    Meaning meaning;
};

// The datafiles' columns whose values can fall outside what they mean.
constexpr ColumnMeaning kColumnMeanings[] = {
    {"Stadiums", "Capacity", Meaning::Count},
    {"Stadiums", "Previous Season Average Attendance", Meaning::Count},
    {"Stadiums", "5-Year Average", Meaning::Count},
    {"Stadiums", "Built", Meaning::PastYear},
    {"Team Info", "First Year of Football", Meaning::PastYear},
    {"Conference Info", "Founded", Meaning::PastYear},
    {"Schools", "Founded", Meaning::PastYear},
    {"Schools", "Undergraduate Enrollment", Meaning::Count},
    {"Bowls", "Capacity", Meaning::Count},
    {"Bowl Games", "Attendance", Meaning::Count},
};

} // namespace

void Declare_Column_Meanings()
{
    for (const ColumnMeaning &c : kColumnMeanings) {
        platform::db::ValueRange range;
        if (c.meaning == Meaning::Count)
            range.low = 0;
        else if (g_SeasonYear > 0)
            range.high = g_SeasonYear;
        platform::db::setColumnRange(QLatin1String(c.table), QLatin1String(c.column), range);
    }
}

} // namespace vtx::core
