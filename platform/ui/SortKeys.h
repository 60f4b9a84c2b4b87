#pragma once
// Typed sort keys, shared by the list and the grid: a cell sorts by its own key when it has one, else by
// its text read as the column's type (numbers as numbers, dates as dates). Cells without a key sort last
// in both directions.

#include <QString>
#include <QVariant>

namespace vtx::platform {

enum class SortType;

struct SortKey {
    double number = 0; // NaN: compare the text
    QString text;
    bool missing = false;
};

SortKey makeSortKey(const QVariant &ownKey, const QString &text, SortType type);
// Whether a sorts before b; equal keys are not less, so a stable sort keeps their order.
bool sortKeyLess(const SortKey &a, const SortKey &b, bool descending);

} // namespace vtx::platform
