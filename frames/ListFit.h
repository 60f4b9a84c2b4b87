#pragma once
// The room a list needs to show what it holds: all its columns across, and its header and a number of rows
// down. Windows size their lists by these so that no column hides behind a scroll bar and no row under one.

#include "frames/ListColumns.h"

namespace vtx::platform {
class ListView;
}

namespace vtx::frames {

// The width that shows all the list's shown columns without a horizontal scroll bar: their widths, its
// frame and, when its rows may scroll, a vertical scroll bar.
int widthForColumns(const platform::ListView *list, bool withScrollBar = true);

// The twips a column table's columns take side by side.
int columnsTwips(const Columns &columns);

// The width of the list's (1-based) column that shows its caption and every cell whole, in their own
// fonts, beside a cell's icon.
int columnWidthForTexts(const platform::ListView *list, int column);

// The list width at which its (1-based) stretched column shows its caption and every cell whole, the other
// columns keeping their widths and a vertical scroll bar counted.
int widthShowingColumn(const platform::ListView *list, int column);

// The height that shows the list's header and `rows` rows whole, with room for a horizontal scroll bar
// when its columns are wider than the list.
int heightForRows(const platform::ListView *list, int rows);

} // namespace vtx::frames
