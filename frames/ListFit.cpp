#include "frames/ListFit.h"

#include "platform/ui/ImageList.h"
#include "platform/ui/ListCellDelegate.h"
#include "platform/ui/ListModel.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScreenMetrics.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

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

int columnWidthForTexts(const platform::ListView *list, int column)
{
    const QHeaderView *header = list->header();
    const int c = column - 1;
    // Reading changes nothing the user sees; rows added since the last paint are counted too.
    auto *view = const_cast<platform::ListView *>(list);
    view->listModel()->flush();
    const platform::ColumnHeader caption = view->columnHeaders().item(column);
    int width = QFontMetrics(header->font()).horizontalAdvance(caption.text()) +
                2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    if (caption.icon() > 0 && list->columnHeaderIcons())
        width += list->columnHeaderIcons()->imageSize().width() + 4;
    const QAbstractItemModel *model = list->model();
    const int margin = platform::ListCellDelegate::textMargin(list);
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex i = model->index(r, c);
        const QString text = i.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QFont font = list->font();
        if (const QVariant f = i.data(Qt::FontRole); f.isValid())
            font = f.value<QFont>().resolve(list->font());
        int cell = QFontMetrics(font).horizontalAdvance(text) + 2 * margin;
        if (!i.data(Qt::DecorationRole).isNull())
            cell += list->iconSize().width() + margin;
        width = std::max(width, cell);
    }
    // A text of thousands of characters in a datafile is cut short in its cell: no column is made wider
    // than half the work area for it.
    if (const auto area = platform::workArea(); area && area->width() > 0)
        width = std::min(width, area->width() / 2);
    return width;
}

int widthShowingColumn(const platform::ListView *list, int column)
{
    const int width =
        widthForColumns(list) - list->header()->sectionSize(column - 1) + columnWidthForTexts(list, column);
    // The window round the list, its frame and margins, stays on the work area: past that the column's texts are
    // cut short.
    if (const auto area = platform::workArea(); area && area->width() > 0)
        return std::min(width, area->width() - 80);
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
