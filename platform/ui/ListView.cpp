#include "platform/ui/ListView.h"

#include "platform/ui/ElidedText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListCellDelegate.h"
#include "platform/ui/ListModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <algorithm>

namespace vtx::platform {

// ---------------------------------------------------------------------------------------------------------
// The header, with a picture beside the text (the sort arrow) on the side each column asks for

namespace {

class ListHeader : public QHeaderView {
public:
    explicit ListHeader(ListView *view) : QHeaderView(Qt::Horizontal, view), m_view(view) {}

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        QStyleOptionHeader opt;
        initStyleOptionForIndex(&opt, logicalIndex);
        opt.rect = rect;
        opt.icon = QIcon();
        if (m_view->headersFlat())
            opt.state &= ~(QStyle::State_Sunken | QStyle::State_MouseOver);
        painter->save();
        style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
        QStyleOptionHeader label = opt;
        label.rect = captionRect(opt, logicalIndex, painter);
        // A caption from the datafile longer than its column is cut short with "...", whole in the tool tip.
        label.text = elidedLine(fontMetrics(), label.text, label.rect.width());
        if (label.rect.width() > 0)
            style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
        // A list whose headers show no arrows (flat, or without their pictures) shows no mark either.
        if (logicalIndex + 1 == m_view->sortMarkColumn() && m_view->columnHeaderIcons() && !m_view->headersFlat() &&
            !showsPicture(logicalIndex))
            drawSortMark(painter, rect, label);
        painter->restore();
    }

    bool viewportEvent(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(event);
            const int logical = logicalIndexAt(help->pos());
            if (logical >= 0) {
                QStyleOptionHeader opt;
                initStyleOptionForIndex(&opt, logical);
                opt.rect = QRect(sectionViewportPosition(logical), 0, sectionSize(logical), height());
                if (fontMetrics().horizontalAdvance(opt.text) > captionRect(opt, logical).width()) {
                    QToolTip::showText(help->globalPos(), opt.text, viewport(), opt.rect);
                    return true;
                }
            }
        }
        return QHeaderView::viewportEvent(event);
    }

private:
    QPixmap picture(int logicalIndex) const
    {
        const ColumnHeader column = m_view->columnHeaders().item(logicalIndex + 1);
        const ImageList *images = m_view->columnHeaderIcons();
        return images && column.icon() > 0 ? images->picture(column.icon()) : QPixmap();
    }
    bool showsPicture(int logicalIndex) const { return !picture(logicalIndex).isNull(); }

    // The sorted column's way as a small triangle centred above its caption, clear of the caption's letters:
    // a column too narrow for the arrow beside its caption still shows which way it is sorted.
    void drawSortMark(QPainter *painter, const QRect &rect, const QStyleOptionHeader &label) const
    {
        const QFontMetrics fm = fontMetrics();
        // Where the caption's letters begin: its line centred in its room, and the letters' own top in it.
        const int lineTop = label.rect.top() + (label.rect.height() - fm.height()) / 2;
        const QRect ink = label.text.isEmpty() ? QRect() : fm.tightBoundingRect(label.text);
        const int inkTop = ink.isNull() ? label.rect.bottom() : lineTop + fm.ascent() + ink.top();
        const int height = std::clamp(inkTop - 1 - (rect.top() + 1), 2, std::max(3, fm.height() / 3));
        const qreal half = height - 0.5;
        const qreal centre = rect.left() + rect.width() / 2.0;
        const qreal top = rect.top() + 1;
        QPainterPath mark;
        if (m_view->sortMarkOrder() == Qt::AscendingOrder) {
            mark.moveTo(centre - half, top + height);
            mark.lineTo(centre + half, top + height);
            mark.lineTo(centre, top);
        } else {
            mark.moveTo(centre - half, top);
            mark.lineTo(centre + half, top);
            mark.lineTo(centre, top + height);
        }
        mark.closeSubpath();
        painter->setClipRect(rect);
        painter->setRenderHint(QPainter::Antialiasing);
        // Darker than the arrow pictures: the mark is smaller.
        QColor colour = palette().color(QPalette::ButtonText);
        colour.setAlphaF(0.7f);
        painter->fillPath(mark, colour);
    }

    // The room of a section's caption, beside its picture (drawn whole inside its own column at `painter`
    // where given; the caption takes the room that is left).
    QRect captionRect(const QStyleOptionHeader &opt, int logicalIndex, QPainter *painter = nullptr) const
    {
        QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this);
        const QRect rect = opt.rect;
        const ColumnHeader column = m_view->columnHeaders().item(logicalIndex + 1);
        const QPixmap pm = picture(logicalIndex);
        if (pm.isNull())
            return label;
        const QSize size = pm.deviceIndependentSize().toSize();
        const int y = label.top() + (label.height() - size.height()) / 2;
        constexpr int gap = 4;
        if (painter)
            painter->setClipRect(rect);
        if (column.iconOnRight()) {
            const int x = std::max(rect.left(), std::min(label.right(), rect.right()) - size.width() + 1);
            if (painter)
                painter->drawPixmap(x, y, pm);
            label.setRight(x - gap);
        } else {
            const int x = std::max(rect.left(), std::min(label.left(), rect.right() - size.width() + 1));
            if (painter)
                painter->drawPixmap(x, y, pm);
            label.setLeft(x + size.width() + gap);
        }
        return label;
    }

private:
    ListView *m_view;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The view

ListView::ListView(QWidget *parent) : QTreeView(parent), m_model(new ListModel(this))
{
    setHeader(new ListHeader(this));
    setItemDelegate(new ListCellDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting stays off as the view starts (the windows sort their own rows); switching it off again
    // would only make the header unclickable before it is made clickable below.
    QHeaderView *h = headerView();
    h->setStretchLastSection(false);
    h->setMinimumSectionSize(0);
    h->setSectionsMovable(false);
    h->setSectionsClickable(true);
    connect(h, &QHeaderView::sectionClicked, this, [this](int logical) {
        if (!m_headersFlat)
            runHandler(this, [&] { emit columnClick(ColumnHeader(this, logical)); });
    });
    // Made before the view meets the model, so heard before the selection's own handling of a removal:
    // the selection changes it reports while rows go are told once the rows have gone.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_removingRows = true; });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { m_removingRows = false; });
}

void ListView::attach() const
{
    if (m_attached)
        return;
    m_attached = true;
    auto *self = const_cast<ListView *>(this);
    self->QTreeView::setModel(m_model);
    for (int c = 0; c < m_model->columns(); ++c)
        headerView()->resizeSection(c, m_model->column(c).width);
    // Only a list that has met its model can have a row selected.
    connect(QTreeView::selectionModel(), &QItemSelectionModel::selectionChanged, self, [self] {
        if (!self->m_removingRows)
            self->noteSelectedItem();
    });
    connect(m_model, &QAbstractItemModel::rowsRemoved, self, [self] { self->noteSelectedItem(); });
}

void ListView::noteSelectedItem()
{
    const ListItem now = selectedItem();
    if (now == m_toldItem)
        return;
    m_toldItem = now;
    // Chosen by a click or a key (the view's own handling, before ours) as much as by the program.
    runHandler(this, [&] { emit selectedItemChanged(now); });
}

QHeaderView *ListView::header() const
{
    attach();
    return headerView();
}

QItemSelectionModel *ListView::selectionModel() const
{
    attach();
    return QTreeView::selectionModel();
}

QAbstractItemModel *ListView::model() const
{
    attach();
    return QTreeView::model();
}

void ListView::showEvent(QShowEvent *event)
{
    attach();
    QTreeView::showEvent(event);
}

ListView::~ListView()
{
    // The model and the selection go with the view's children: nothing is told of them.
    disconnect(m_model, nullptr, this, nullptr);
    if (m_attached)
        disconnect(QTreeView::selectionModel(), nullptr, this, nullptr);
}

ListItems ListView::listItems() const
{
    return ListItems(m_model);
}

ColumnHeaders ListView::columnHeaders()
{
    return ColumnHeaders(this);
}

ListItem ListView::selectedItem() const
{
    // A list that has not met its model has had no row chosen; asking does not make it meet it.
    if (!m_attached)
        return {};
    m_model->flush();
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? ListItem() : ListItem(m_model->rowAt(rows.first().row()));
}

void ListView::setSelectedItem(const ListItem &item)
{
    if (item.isNull() || item.listView() != this) {
        selectionModel()->clearSelection();
        return;
    }
    ListItem(item).setSelected(true);
}

ListItem ListView::hitTest(const QPoint &viewportPos) const
{
    m_model->flush();
    attach();
    const QModelIndex i = indexAt(viewportPos);
    return i.isValid() ? ListItem(m_model->rowAt(i.row())) : ListItem();
}

ImageList *ListView::smallIcons() const
{
    return m_model->smallIcons();
}

void ListView::setSmallIcons(ImageList *images)
{
    m_model->setSmallIcons(images);
    if (images && !images->imageSize().isEmpty())
        setIconSize(images->imageSize());
}

ImageList *ListView::columnHeaderIcons() const
{
    return m_headerIcons;
}

void ListView::setColumnHeaderIcons(ImageList *images)
{
    if (m_headerIcons == images)
        return;
    if (m_headerIcons)
        disconnect(m_headerIcons, nullptr, this, nullptr);
    m_headerIcons = images;
    if (images)
        connect(images, &ImageList::changed, headerView()->viewport(), qOverload<>(&QWidget::update));
    headerView()->viewport()->update();
}

void ListView::setGridLines(bool on)
{
    if (m_gridLines == on)
        return;
    m_gridLines = on;
    viewport()->update();
}

void ListView::setSelectionShown(bool shown)
{
    if (m_selectionShown == shown)
        return;
    m_selectionShown = shown;
    viewport()->update();
}

void ListView::setHeadersFlat(bool flat)
{
    m_headersFlat = flat;
    headerView()->setSectionsClickable(!flat);
    headerView()->setHighlightSections(false);
    headerView()->viewport()->update();
}

bool ListView::allowColumnReorder() const
{
    return headerView()->sectionsMovable();
}

void ListView::setAllowColumnReorder(bool allow)
{
    headerView()->setSectionsMovable(allow);
}

void ListView::setShadedColumn(int column, const QColor &colour)
{
    const int c = column >= 1 && column <= m_model->columns() && colour.isValid() ? column : 0;
    if (c == m_shadedColumn && colour == m_shadeColor)
        return;
    m_shadedColumn = c;
    m_shadeColor = c ? colour : QColor();
    viewport()->update();
}

void ListView::setSortMark(int column, Qt::SortOrder order)
{
    const int c = column >= 1 && column <= m_model->columns() ? column : 0;
    if (c == m_sortMarkColumn && (c == 0 || order == m_sortMarkOrder))
        return;
    m_sortMarkColumn = c;
    m_sortMarkOrder = order;
    headerView()->viewport()->update();
}

void ListView::sortItems(int column, Qt::SortOrder order)
{
    m_model->sort(column - 1, order);
}

void ListView::flush()
{
    m_model->flush();
}

void ListView::paintEvent(QPaintEvent *event)
{
    if (m_shadedColumn > 0 && !isColumnHidden(m_shadedColumn - 1)) {
        // The band runs the whole height, below the last row too, as a background would.
        QPainter p(viewport());
        const int x = header()->sectionViewportPosition(m_shadedColumn - 1);
        p.fillRect(QRect(x, 0, header()->sectionSize(m_shadedColumn - 1), viewport()->height()), m_shadeColor);
    }
    QTreeView::paintEvent(event);
}

void ListView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTreeView::drawRow(painter, option, index);
    if (!m_gridLines)
        return;
    painter->save();
    painter->setPen(palette().color(QPalette::Midlight).darker(108));
    const QRect r = option.rect;
    const QHeaderView *h = header();
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (h->isSectionHidden(logical) || h->sectionSize(logical) == 0)
            continue;
        const int x = h->sectionViewportPosition(logical) + h->sectionSize(logical) - 1;
        painter->drawLine(x, r.top(), x, r.bottom());
    }
    const int right = h->sectionViewportPosition(h->logicalIndex(h->count() - 1)) +
                      h->sectionSize(h->logicalIndex(h->count() - 1)) - 1;
    painter->drawLine(r.left(), r.bottom(), std::max(r.left(), right), r.bottom());
    painter->restore();
}

void ListView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        QTreeView::mousePressEvent(event);
        runHandler(this, [&] {
            emit mouseDown(event->button(), event->modifiers(), pos);
            if (indexAt(pos).isValid())
                emit itemClick(ListItem(m_model->rowAt(indexAt(pos).row())));
        });
        return;
    }
    // Other buttons leave the selection alone; windows hit-test for their popup menus.
    setFocus(Qt::MouseFocusReason);
    runHandler(this, [&] { emit mouseDown(event->button(), event->modifiers(), pos); });
}

void ListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    // A double-click is a row's action: with no row chosen (below the rows after Ctrl+click let it go) it
    // acts on nothing.
    if (event->button() == Qt::LeftButton && !selectedItem().isNull())
        runHandler(this, [&] { emit dblClick(); });
}

void ListView::keyPressEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        m_pressedKey = event->key();
    runHandler(this, [&] { emit keyDown(event->key(), event->modifiers()); });
    if (event->matches(QKeySequence::Copy)) {
        // The copy of a cell takes the chosen row's current cell, or its first shown cell where the current
        // one is not shown (a row the program chose stands in a hidden first column); with no row chosen there
        // is none to take (the current cell of a row let go or of a refilled list is not the user's choice).
        const ListItem chosen = selectedItem();
        if (!chosen.isNull()) {
            const QModelIndex current = currentIndex();
            int column = current.isValid() && current.row() == chosen.index() - 1 ? current.column() : -1;
            const auto shown = [this](int c) { return c >= 0 && !isColumnHidden(c) && header()->sectionSize(c) > 0; };
            for (int v = 0; !shown(column) && v < header()->count(); ++v)
                column = header()->logicalIndex(v);
            const QVariant text = model()->data(model()->index(chosen.index() - 1, column), Qt::DisplayRole);
            if (text.canConvert<QString>())
                QGuiApplication::clipboard()->setText(text.toString());
        }
        event->accept();
        return;
    }
    const QModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (after.isValid() && after.row() != before.row())
        runHandler(this, [&] { emit itemClick(ListItem(m_model->rowAt(after.row()))); });
}

void ListView::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat() && event->key() == m_pressedKey) {
        m_pressedKey = 0;
        runHandler(this, [&] { emit keyUp(event->key(), event->modifiers()); });
    }
    QTreeView::keyReleaseEvent(event);
}

void ListView::focusOutEvent(QFocusEvent *event)
{
    // A key pressed here and let go elsewhere (in a window its press opened) is not let go here later.
    m_pressedKey = 0;
    QTreeView::focusOutEvent(event);
}

QItemSelectionModel::SelectionFlags ListView::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags flags = QTreeView::selectionCommand(index, event);
    if (m_rowAlwaysChosen && (flags & QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return flags;
}

} // namespace vtx::platform
