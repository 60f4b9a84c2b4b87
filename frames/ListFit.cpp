#include "frames/ListFit.h"

#include "platform/ui/ListView.h"
#include "platform/ui/ScreenMetrics.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace vtx::frames {

int columnsTwips(const Columns &columns)
{
    int twips = 0;
    for (const ListColumn &column : columns)
        twips += column.width;
    return twips;
}

int widthForColumns(const platform::ListView *list, bool withScrollBar)
{
    const QHeaderView *header = list->header();
    int width = 2 * list->frameWidth();
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            width += header->sectionSize(c);
    if (withScrollBar)
        width += platform::verticalScrollBarWidthPixels();
    return width;
}

int heightForRows(const platform::ListView *list, int rows)
{
    const QHeaderView *header = list->header();
    const int row = list->model() && list->model()->rowCount() > 0
                        ? list->sizeHintForRow(0)
                        : std::max(list->fontMetrics().height(), list->iconSize().height()) + 2;
    int height = 2 * list->frameWidth() + (header->isHidden() ? 0 : header->sizeHint().height()) + rows * row;
    if (widthForColumns(list, false) > std::max(list->width(), list->minimumWidth()))
        height += list->horizontalScrollBar()->sizeHint().height();
    return height;
}

} // namespace vtx::frames
