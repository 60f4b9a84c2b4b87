#pragma once
// The behaviour every list window shares: the column-sort protocol with its sort state in the column
// tags, the sort arrow and the shaded band behind the sorted column, the stretched last column, tool tips
// for cut-off cells, the favourite-team highlight, bold rows, grid lines and flat headers.
//
// Calling order in a list window: the column click calls Column_Sort_Click; the window sorts its records
// by its own field for the sorted column and checkedSortDirection() of that column's tag, refills the
// list, then calls Column_Width_Fill, the tool-tip routines, Highlight_Favorite_Team and last
// Show_Sort_Arrow(list, sort index + 1).

#include "platform/ui/ListView.h"

class QWidget;

namespace vtx::platform {
class GridView;
}

namespace vtx::core {

// A header click: the sorted column clicked again flips its current direction, another column becomes
// the sorted one (sortIndex = its index - 1) in its default direction. Plays sound 1 for ascending,
// 2 for descending.
void Column_Sort_Click(platform::ColumnHeader header, int &sortIndex);

// sortedColumn counts from 1. Shades it (by the options and the list's tag) and shows its arrow.
void Show_Sort_Arrow(platform::ListView *list, int sortedColumn);
void Shade_Sort_Column(platform::ListView *list, int column);
// g_SortedColumnShade from the desktop's window colour.
void Compute_Shade_Color();

// Gives the column (from 1) all the width the other columns leave, less the scroll bar when the list
// holds more items than visibleRows. The nominal width (twips) does not change the result.
void Column_Width_Fill(QWidget *window, platform::ListView *list, int column, int visibleRows, int nominalWidth);
// A cell's tool tip becomes its text when the text, in the window's font, is cut off.
void Set_SubItem_ToolTip(QWidget *window, platform::ListView *list, platform::ListSubItem subItem);
// marginMode 0, 1, 2 leave 120, 360, 600 twips; any other mode none.
void Set_Item_ToolTip(QWidget *window, platform::ListView *list, platform::ListItem item, int marginMode);
void Set_Column_ToolTips(QWidget *window, platform::ListView *list, int column);

void Highlight_Favorite_Team(platform::ListItem item);
void Bold_ListItem(platform::ListItem item);

void Init_ListView(platform::ListView *list);
void Init_FlexGrid(platform::GridView *grid);
void Flatten_Column_Headers(platform::ListView *list);
bool Has_Vertical_Scrollbar(const QWidget *control);

} // namespace vtx::core
