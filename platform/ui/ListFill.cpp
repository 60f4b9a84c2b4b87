#include "platform/ui/ListFill.h"

#include "platform/ui/DatafileText.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListCellDelegate.h"
#include "platform/ui/ListModel.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScreenMetrics.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace vtx::platform {

namespace {

const char *const kName = "listFill";

class ListFill : public QObject {
public:
    explicit ListFill(ListView *list) : QObject(list), m_List(list), m_Viewport(list->viewport())
    {
        setObjectName(QLatin1String(kName));
        list->installEventFilter(this);
        m_Viewport->installEventFilter(this);
        // Rows that come or go may bring or take away the scroll bar the column makes room for, and their
        // cells may want more room or less.
        QAbstractItemModel *model = list->listModel();
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            if (m_widest >= 0)
                m_widest = std::max(m_widest, widestCell(first, last));
            fill();
        });
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ListFill::remeasure);
        connect(model, &QAbstractItemModel::modelReset, this, &ListFill::remeasure);
        // A cell written again may want more room; one that wants less leaves the column as it is.
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    const int c = column - 1;
                    if (m_widest < 0 || c < topLeft.column() || c > bottomRight.column())
                        return;
                    if (const int widest = widestCell(topLeft.row(), bottomRight.row()); widest > m_widest) {
                        m_widest = widest;
                        fill();
                    }
                });
        // A longer caption needs more room.
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ListFill::fill);
    }

    int column = 0;

    // The cells are measured again, for another column, font or rows.
    void remeasure()
    {
        m_widest = -1;
        fill();
    }

    // The least width in `room` beside the other columns: the caption's; where the others leave less than
    // that, the list scrolls sideways anyway, and the column keeps its cells whole too.
    int leastWidth(int room, int others)
    {
        const int caption = leastFillWidth(m_List, column);
        if (others + caption <= room)
            return caption;
        if (m_widest < 0)
            m_widest = widestCell(0, m_List->listModel()->rowCount() - 1);
        return std::max(caption, m_widest);
    }

    // The shown columns' widths but the stretched one's.
    static int othersWidth(const QHeaderView *h, int stretched)
    {
        int others = 0;
        for (int i = 0; i < h->count(); ++i)
            if (i != stretched && !h->isSectionHidden(i))
                others += h->sectionSize(i);
        return others;
    }

    void fill()
    {
        QHeaderView *h = m_List->header();
        const int c = column - 1;
        if (c < 0 || c >= h->count())
            return;
        const int others = othersWidth(h, c);
        const int least = leastFillWidth(m_List, column);
        // The room inside the frame and below the header, less the scroll bars the rows and columns
        // need: the view lays its own scroll bars out for a new size only after this.
        QSize room = m_List->maximumViewportSize();
        const int extent =
            m_List->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_List->verticalScrollBar());
        const int rows = m_List->listModel()->rowCount();
        const int rowsHeight = rows > 0 ? rows * m_List->sizeHintForRow(0) : 0;
        const Qt::ScrollBarPolicy down = m_List->verticalScrollBarPolicy();
        const auto upright = [&] {
            return down == Qt::ScrollBarAlwaysOn || (down == Qt::ScrollBarAsNeeded && rowsHeight > room.height());
        };
        const Qt::ScrollBarPolicy across = m_List->horizontalScrollBarPolicy();
        if (across == Qt::ScrollBarAlwaysOn ||
            (across == Qt::ScrollBarAsNeeded && others + least > room.width() - (upright() ? extent : 0)))
            room.rheight() -= extent;
        const int wide = room.width() - (upright() ? extent : 0);
        const int width = std::max(wide - others, leastWidth(wide, others));
        if (width != h->sectionSize(c))
            h->resizeSection(c, width);
    }

    // The view has laid its scroll bars out: the viewport's own width is the room, when the other columns
    // leave any.
    void fitViewport()
    {
        QHeaderView *h = m_List->header();
        const int c = column - 1;
        if (c < 0 || c >= h->count())
            return;
        const int others = othersWidth(h, c);
        const int room = m_List->viewport()->width();
        const int width = std::max(room - others, leastWidth(room, others));
        if (width != h->sectionSize(c))
            h->resizeSection(c, width);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The list's events come on while it is destroyed (its children leave it), when it is a list no
        // more: the viewport is the one it had when the stretch began, and it is asked for nothing else.
        if (watched == m_List && event->type() == QEvent::FontChange) {
            remeasure();
            return false;
        }
        if (event->type() != QEvent::Resize)
            return false;
        if (watched == m_List)
            fill();
        else if (watched == m_Viewport)
            fitViewport();
        return false;
    }

private:
    // The room the widest of the rows' cells in the column needs, its text drawn whole; a text no screen
    // could show whole counts as wide as the screen.
    int widestCell(int first, int last) const
    {
        const QAbstractItemModel *model = m_List->listModel();
        const int c = column - 1;
        if (c < 0 || c >= model->columnCount())
            return 0;
        const auto area = workArea();
        const int screen = area && area->width() > 0 ? area->width() : 1024;
        const int margin = ListCellDelegate::textMargin(m_List);
        const QFontMetrics plain(m_List->font());
        int widest = 0;
        for (int r = std::max(0, first); r <= last; ++r) {
            const QModelIndex at = model->index(r, c);
            QString text = at.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            if (text.size() > screen)
                text.truncate(screen);
            text = oneLine(text);
            const QVariant font = at.data(Qt::FontRole);
            int width = font.isValid()
                            ? QFontMetrics(font.value<QFont>().resolve(m_List->font())).horizontalAdvance(text)
                            : plain.horizontalAdvance(text);
            width += 2 * margin;
            if (!at.data(Qt::DecorationRole).isNull())
                width += m_List->iconSize().width() + margin;
            widest = std::max(widest, std::min(width, screen));
        }
        return widest;
    }

    ListView *m_List;
    QWidget *m_Viewport;
    int m_widest = -1; // -1 until measured
};

ListFill *fillOf(const ListView *list)
{
    // Found by name: the stretch is the list's only child of that name.
    return static_cast<ListFill *>(list->findChild<QObject *>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
}

} // namespace

void setFillColumn(ListView *list, int column)
{
    ListFill *f = fillOf(list);
    if (column <= 0) {
        delete f;
        return;
    }
    if (!f)
        f = new ListFill(list);
    f->column = column;
    f->remeasure();
}

int fillColumn(const ListView *list)
{
    const ListFill *f = fillOf(list);
    return f ? f->column : 0;
}

int leastFillWidth(ListView *list, int column)
{
    const QHeaderView *h = list->header();
    if (column < 1 || column > h->count())
        return 0;
    int least = h->sectionSizeHint(column - 1);
    // The sort arrow the header draws beside the caption takes its room too.
    const ImageList *images = list->columnHeaderIcons();
    const int icon = list->columnHeaders().item(column).icon();
    if (images && icon > 0) {
        const QPixmap arrow = images->picture(icon);
        if (!arrow.isNull())
            least += arrow.deviceIndependentSize().toSize().width() + 4;
    }
    return least;
}

} // namespace vtx::platform
