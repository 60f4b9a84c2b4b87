#include "platform/ui/ListFill.h"

#include "platform/ui/ImageList.h"
#include "platform/ui/ListModel.h"
#include "platform/ui/ListView.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

namespace vtx::platform {

namespace {

const char *const kName = "listFill";

class ListFill : public QObject {
public:
    explicit ListFill(ListView *list) : QObject(list), m_List(list)
    {
        setObjectName(QLatin1String(kName));
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        // Rows that come or go may bring or take away the scroll bar the column makes room for.
        QAbstractItemModel *model = list->listModel();
        connect(model, &QAbstractItemModel::rowsInserted, this, &ListFill::fill);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ListFill::fill);
        connect(model, &QAbstractItemModel::modelReset, this, &ListFill::fill);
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
        // The room inside the frame and below the header, less the scroll bars the rows and columns
        // need: the view lays its own scroll bars out for a new size only after this.
        QSize room = m_List->maximumViewportSize();
        const int extent = m_List->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_List->verticalScrollBar());
        const int rows = m_List->listModel()->rowCount();
        const int rowsHeight = rows > 0 ? rows * m_List->sizeHintForRow(0) : 0;
        const Qt::ScrollBarPolicy across = m_List->horizontalScrollBarPolicy();
        if (across == Qt::ScrollBarAlwaysOn || (across == Qt::ScrollBarAsNeeded && others > room.width()))
            room.rheight() -= extent;
        const Qt::ScrollBarPolicy down = m_List->verticalScrollBarPolicy();
        const bool upright = down == Qt::ScrollBarAlwaysOn || (down == Qt::ScrollBarAsNeeded && rowsHeight > room.height());
        const int width = room.width() - (upright ? extent : 0) - others;
        if (width >= 0 && width != h->sectionSize(c))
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
        const int width = m_List->viewport()->width() - others;
        if (width >= 0 && width != h->sectionSize(c))
            h->resizeSection(c, width);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_List && event->type() == QEvent::Resize)
            fill();
        else if (watched == m_List->viewport() && event->type() == QEvent::Resize)
            fitViewport();
        return false;
    }

private:
    ListView *m_List;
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

} // namespace vtx::platform
