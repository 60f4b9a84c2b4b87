#include "platform/ui/ListFill.h"

#include "platform/ui/ImageList.h"
#include "platform/ui/ListModel.h"
#include "platform/ui/ListView.h"

#include <QEvent>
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
        // Rows that come or go may bring or take away the scroll bar the column makes room for.
        QAbstractItemModel *model = list->listModel();
        connect(model, &QAbstractItemModel::rowsInserted, this, &ListFill::fill);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ListFill::fill);
        connect(model, &QAbstractItemModel::modelReset, this, &ListFill::fill);
        // A longer caption needs more room.
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ListFill::fill);
    }

    int column = 0;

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
        const int width = std::max(room.width() - (upright() ? extent : 0) - others, least);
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
        const int width = std::max(m_List->viewport()->width() - othersWidth(h, c), leastFillWidth(m_List, column));
        if (width != h->sectionSize(c))
            h->resizeSection(c, width);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The list's events come on while it is destroyed (its children leave it), when it is a list no
        // more: the viewport is the one it had when the stretch began, and it is asked for nothing else.
        if (event->type() != QEvent::Resize)
            return false;
        if (watched == m_List)
            fill();
        else if (watched == m_Viewport)
            fitViewport();
        return false;
    }

private:
    ListView *m_List;
    QWidget *m_Viewport;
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
    f->fill();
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
