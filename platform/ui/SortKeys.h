#pragma once
// Typed sort keys, shared by the list and the grid: a cell sorts by its own key when it has one, else by
// its text read as the column's type (numbers as numbers, dates as dates). Cells without a key of the
// column's kind (blanks, "NaN" and other texts in a number or date column) sort last in both directions.

#include <QString>
#include <QVariant>

namespace vtx::platform {

enum class SortType;

struct SortKey {
    enum class Kind { Number, Text, Missing };
    Kind kind = Kind::Missing;
    double number = 0; // never NaN
    QString text;
};

SortKey makeSortKey(const QVariant &ownKey, const QString &text, SortType type);
// Whether a sorts before b: numbers before texts (each in the direction asked), missing keys last. Equal
// keys are not less, so a stable sort keeps their order.
bool sortKeyLess(const SortKey &a, const SortKey &b, bool descending);

} // namespace vtx::platform
