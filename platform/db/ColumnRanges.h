#pragma once
// The values a table's column can hold by what it means, beyond what its field's width holds: a count is
// never below 0, say. The program declares them once for the columns of its datafiles' tables; a value
// read outside its column's range reads as missing (Null), as a value too wide for its field does, in
// every query that reads the column (by its own name or another).

#include <QString>
#include <QVariant>
#include <limits>

namespace vtx::platform::db {

struct ValueRange {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
};

// Declares or changes the range of a column (names compared without regard to case). A change holds for
// recordsets opened after it and those open already.
void setColumnRange(const QString &table, const QString &column, ValueRange range);
// Forgets every declared range.
void clearColumnRanges();

// Inside the engine: the slot of a column's range, -1 when none is declared; and whether a value read
// from a column of that slot lies in its range (Null and text always do).
int columnRangeSlot(const QString &table, const QString &column);
bool withinColumnRange(int slot, const QVariant &value);
bool columnRangesDeclared();

} // namespace vtx::platform::db
