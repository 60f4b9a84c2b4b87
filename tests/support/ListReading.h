#pragma once
// A list read back as a user sees it, and its column headers clicked as a user clicks them.

#include "platform/ui/ListView.h"

#include <QStringList>

namespace vtx::test {

// The cells of column k, top to bottom; column 0 is the items' own text.
inline QStringList columnTexts(platform::ListView *list, int k)
{
    QStringList out;
    for (const auto &item : list->listItems())
        out << (k == 0 ? item.text() : item.subItem(k));
    return out;
}

inline void clickColumnHeader(platform::ListView *list, int column)
{
    emit list->columnClick(list->columnHeaders().item(column));
}

} // namespace vtx::test
