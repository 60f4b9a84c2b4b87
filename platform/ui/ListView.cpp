#include "platform/ui/ListView.h"
#include "platform/ui/ListFill.h"

#include "platform/db/DateText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListCellDelegate.h"
#include "platform/ui/ListModel.h"
#include "platform/ui/SortKeys.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vtx::platform {

// ---------------------------------------------------------------------------------------------------------
// The model

ListModel::ListModel(ListView *view) : QAbstractTableModel(view), m_view(view)
{
    m_boldFont.setBold(true);
}

ListModel::~ListModel()
{
    // Handles that outlive the list keep their rows, detached.
    for (const RowPtr &row : m_rows)
        row->model = nullptr;
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_published;
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns();
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_published)
        return {};
    const ListRow &row = *m_rows[index.row()];
    const int c = index.column();
    const ListCell *cell = row.cellIf(c);
    switch (role) {
    case Qt::DisplayRole:
        return cell ? cell->text : QString();
    case Qt::ToolTipRole:
        return cell && cell->extra ? cell->extra->toolTip : QString();
    case Qt::ForegroundRole:
        if (cell && (cell->flags & ListCell::HasColour))
            return QColor::fromRgb(cell->colour);
        return {};
    case Qt::FontRole:
        if (cell && (cell->flags & ListCell::Bold))
            return m_boldFont; // only the weight is set, the rest comes from the list's font
        return {};
    case Qt::DecorationRole:
        if (cell && cell->icon > 0 && m_smallIcons)
            return m_smallIcons->picture(cell->icon);
        return {};
    case Qt::TextAlignmentRole: {
        // The first column always reads from the left, as in the list control the program was made for.
        const ColumnAlignment a = c > 0 && c < columns() ? m_columns[c].alignment : ColumnAlignment::Left;
        const Qt::Alignment h = a == ColumnAlignment::Right    ? Qt::AlignRight
                                : a == ColumnAlignment::Center ? Qt::AlignHCenter
                                                               : Qt::AlignLeft;
        return static_cast<int>(h | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns())
        return {};
    const Column &col = m_columns[section];
    if (role == Qt::DisplayRole)
        return col.text;
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment h = col.alignment == ColumnAlignment::Right    ? Qt::AlignRight
                                : col.alignment == ColumnAlignment::Center ? Qt::AlignHCenter
                                                                           : Qt::AlignLeft;
        return static_cast<int>(h | Qt::AlignVCenter);
    }
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

ListRow *ListModel::rowAt(int position) const
{
    return position >= 0 && position < count() ? m_rows[position].data() : nullptr;
}

ListRow *ListModel::find(const QString &key) const
{
    if (key.isEmpty())
        return nullptr;
    return m_keys.value(key.toCaseFolded(), nullptr);
}

void ListModel::queueFlush()
{
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    QMetaObject::invokeMethod(this, &ListModel::flush, Qt::QueuedConnection);
}

void ListModel::flush()
{
    m_flushQueued = false;
    const int n = count();
    if (m_published >= n)
        return;
    beginInsertRows({}, m_published, n - 1);
    m_published = n;
    endInsertRows();
}

void ListModel::renumber(int from)
{
    for (int i = from; i < count(); ++i)
        m_rows[i]->position = i;
}

ListRow *ListModel::insertRow(int position, const QString &key, const QString &text, int icon)
{
    QString folded;
    if (!key.isEmpty()) {
        folded = key.toCaseFolded();
        if (m_keys.contains(folded))
            return nullptr;
    }
    RowPtr row(new ListRow);
    row->model = this;
    row->key = key;
    row->cells.reserve(std::max(1, columns()));
    row->cells.emplace_back();
    row->cells[0].text = text;
    row->cells[0].icon = static_cast<qint16>(icon);
    if (!folded.isEmpty())
        m_keys.insert(folded, row.data());

    if (position < 0 || position >= count()) {
        row->position = count();
        m_rows.push_back(row);
        queueFlush();
    } else {
        flush();
        beginInsertRows({}, position, position);
        m_rows.insert(m_rows.begin() + position, row);
        renumber(position);
        ++m_published;
        endInsertRows();
    }
    return row.data();
}

bool ListModel::removeRowAt(int position)
{
    if (position < 0 || position >= count())
        return false;
    const bool shown = position < m_published;
    if (shown)
        beginRemoveRows({}, position, position);
    RowPtr row = m_rows[position];
    if (!row->key.isEmpty())
        m_keys.remove(row->key.toCaseFolded());
    row->model = nullptr;
    row->position = -1;
    m_rows.erase(m_rows.begin() + position);
    renumber(position);
    if (shown) {
        --m_published;
        endRemoveRows();
    }
    return true;
}

void ListModel::clearRows()
{
    // Rows removed, not a reset: a reset makes the header measure every caption again, and lists are
    // cleared before every fill.
    const bool shown = m_published > 0;
    if (shown)
        beginRemoveRows({}, 0, m_published - 1);
    for (const RowPtr &row : m_rows) {
        row->model = nullptr;
        row->position = -1;
    }
    m_rows.clear();
    m_keys.clear();
    m_published = 0;
    if (shown)
        endRemoveRows();
}

QModelIndex ListModel::indexOf(const ListRow *row, int column)
{
    if (!row || row->model != this)
        return {};
    flush();
    return index(row->position, column);
}

void ListModel::cellChanged(const ListRow *row, int column)
{
    if (row->position < m_published && column < columns()) {
        const QModelIndex i = index(row->position, column);
        emit dataChanged(i, i);
    }
}

void ListModel::rowChanged(const ListRow *row)
{
    if (row->position < m_published && columns() > 0)
        emit dataChanged(index(row->position, 0), index(row->position, columns() - 1));
}

int ListModel::columnOf(const QString &key) const
{
    for (int c = 0; c < columns(); ++c)
        if (!key.isEmpty() && m_columns[c].key.compare(key, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void ListModel::appendColumn(const Column &column)
{
    beginInsertColumns({}, columns(), columns());
    m_columns.push_back(column);
    endInsertColumns();
}

void ListModel::clearColumns()
{
    if (m_columns.empty())
        return;
    beginRemoveColumns({}, 0, columns() - 1);
    m_columns.clear();
    endRemoveColumns();
}

void ListModel::columnChanged(int c)
{
    emit headerDataChanged(Qt::Horizontal, c, c);
}

void ListModel::setSmallIcons(ImageList *images)
{
    if (m_smallIcons)
        disconnect(m_smallIcons, nullptr, this, nullptr);
    m_smallIcons = images;
    if (images)
        connect(images, &ImageList::changed, this, [this] {
            if (m_published > 0)
                emit dataChanged(index(0, 0), index(m_published - 1, std::max(0, columns() - 1)));
        });
    if (m_published > 0)
        emit dataChanged(index(0, 0), index(m_published - 1, std::max(0, columns() - 1)));
}

namespace {

SortKey makeKey(const ListCell *cell, SortType type)
{
    const bool own = cell && cell->extra && cell->extra->sortKey.isValid() && !cell->extra->sortKey.isNull();
    return makeSortKey(own ? cell->extra->sortKey : QVariant(), cell ? cell->text : QString(), type);
}

} // namespace

void ListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || count() < 2)
        return;
    flush();
    const SortType type = column < columns() ? m_columns[column].sortType : SortType::Text;
    std::vector<SortKey> keys(count());
    for (int i = 0; i < count(); ++i)
        keys[i] = makeKey(m_rows[i]->cellIf(column), type);
    std::vector<int> order_(count());
    for (int i = 0; i < count(); ++i)
        order_[i] = i;
    const bool descending = order == Qt::DescendingOrder;
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        return sortKeyLess(keys[a], keys[b], descending);
    });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<RowPtr> sorted;
    sorted.reserve(count());
    for (int i : order_)
        sorted.push_back(m_rows[i]);
    m_rows.swap(sorted);
    renumber(0);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &old : before) {
        const ListRow *row = sorted[old.row()].data(); // `sorted` now holds the old order
        after.append(index(row->position, old.column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---------------------------------------------------------------------------------------------------------
// Sub-items and items

namespace {
ListModel *modelOf(const ListRow *row)
{
    return row ? row->model : nullptr;
}

void changed(ListRow *row, int column)
{
    if (ListModel *m = modelOf(row))
        m->cellChanged(row, column);
}
} // namespace

ListSubItem::ListSubItem() = default;
ListSubItem::~ListSubItem() = default;
ListSubItem::ListSubItem(const ListSubItem &other) = default;
ListSubItem &ListSubItem::operator=(const ListSubItem &other) = default;
ListSubItem::ListSubItem(ListRow *row, int index) : m_row(row), m_index(index) {}

bool ListSubItem::isNull() const
{
    return !m_row || m_index < 1;
}

QString ListSubItem::text() const
{
    const ListCell *c = isNull() ? nullptr : m_row->cellIf(m_index);
    return c ? c->text : QString();
}

void ListSubItem::setText(const QString &text)
{
    if (isNull())
        return;
    ListCell &c = m_row->cell(m_index);
    c.text = text;
    c.flags |= ListCell::Set;
    changed(m_row.data(), m_index);
}

QString ListSubItem::toolTipText() const
{
    const ListCell *c = isNull() ? nullptr : m_row->cellIf(m_index);
    return c && c->extra ? c->extra->toolTip : QString();
}

void ListSubItem::setToolTipText(const QString &text)
{
    if (isNull())
        return;
    m_row->cell(m_index).ensureExtra().toolTip = text;
    changed(m_row.data(), m_index);
}

QColor ListSubItem::foreColor() const
{
    const ListCell *c = isNull() ? nullptr : m_row->cellIf(m_index);
    return c && (c->flags & ListCell::HasColour) ? QColor::fromRgb(c->colour) : QColor();
}

void ListSubItem::setForeColor(const QColor &colour)
{
    if (isNull())
        return;
    ListCell &c = m_row->cell(m_index);
    if (colour.isValid()) {
        c.colour = colour.rgb();
        c.flags |= ListCell::HasColour;
    } else {
        c.flags &= ~ListCell::HasColour;
    }
    changed(m_row.data(), m_index);
}

bool ListSubItem::bold() const
{
    const ListCell *c = isNull() ? nullptr : m_row->cellIf(m_index);
    return c && (c->flags & ListCell::Bold);
}

void ListSubItem::setBold(bool bold)
{
    if (isNull())
        return;
    ListCell &c = m_row->cell(m_index);
    c.flags = bold ? (c.flags | ListCell::Bold) : (c.flags & ~ListCell::Bold);
    changed(m_row.data(), m_index);
}

QString ListSubItem::key() const
{
    const ListCell *c = isNull() ? nullptr : m_row->cellIf(m_index);
    return c && c->extra ? c->extra->key : QString();
}

void ListSubItem::setKey(const QString &key)
{
    if (!isNull())
        m_row->cell(m_index).ensureExtra().key = key;
}

QString ListSubItem::tag() const
{
    const ListCell *c = isNull() ? nullptr : m_row->cellIf(m_index);
    return c && c->extra ? c->extra->tag : QString();
}

void ListSubItem::setTag(const QString &tag)
{
    if (!isNull())
        m_row->cell(m_index).ensureExtra().tag = tag;
}

int ListSubItem::reportIcon() const
{
    const ListCell *c = isNull() ? nullptr : m_row->cellIf(m_index);
    return c ? c->icon : 0;
}

void ListSubItem::setReportIcon(int index)
{
    if (isNull())
        return;
    m_row->cell(m_index).icon = static_cast<qint16>(index);
    changed(m_row.data(), m_index);
}

QVariant ListSubItem::sortKey() const
{
    const ListCell *c = isNull() ? nullptr : m_row->cellIf(m_index);
    return c && c->extra ? c->extra->sortKey : QVariant();
}

void ListSubItem::setSortKey(const QVariant &key)
{
    if (!isNull())
        m_row->cell(m_index).ensureExtra().sortKey = key;
}

ListSubItems::ListSubItems(ListRow *row) : m_row(row) {}
ListSubItems::~ListSubItems() = default;
ListSubItems::ListSubItems(const ListSubItems &other) = default;
ListSubItems &ListSubItems::operator=(const ListSubItems &other) = default;

int ListSubItems::count() const
{
    return m_row ? static_cast<int>(m_row->cells.size()) - 1 : 0;
}

ListSubItem ListSubItems::add(const QString &text, const QString &key, int reportIcon, const QString &toolTipText)
{
    return add(count() + 1, key, text, reportIcon, toolTipText);
}

ListSubItem ListSubItems::add(int k, const QString &key, const QString &text, int reportIcon,
                              const QString &toolTipText)
{
    if (!m_row || k < 1)
        return {};
    ListCell &c = m_row->cell(k);
    c.text = text;
    c.icon = static_cast<qint16>(reportIcon);
    c.flags |= ListCell::Set;
    if (!key.isEmpty() || !toolTipText.isEmpty()) {
        ListCellExtra &e = c.ensureExtra();
        e.key = key;
        e.toolTip = toolTipText;
    }
    changed(m_row.data(), k);
    return ListSubItem(m_row.data(), k);
}

ListSubItem ListSubItems::item(int k) const
{
    return m_row && k >= 1 && k <= count() ? ListSubItem(m_row.data(), k) : ListSubItem();
}

ListSubItem ListSubItems::item(const QString &key) const
{
    for (int k = 1; k <= count(); ++k) {
        const ListCell *c = m_row->cellIf(k);
        if (c && c->extra && !key.isEmpty() && c->extra->key.compare(key, Qt::CaseInsensitive) == 0)
            return ListSubItem(m_row.data(), k);
    }
    return {};
}

void ListSubItems::clear()
{
    if (!m_row || m_row->cells.size() < 2)
        return;
    m_row->cells.resize(1);
    if (ListModel *m = modelOf(m_row.data()))
        m->rowChanged(m_row.data());
}

ListItem::ListItem() = default;
ListItem::~ListItem() = default;
ListItem::ListItem(const ListItem &other) = default;
ListItem &ListItem::operator=(const ListItem &other) = default;
ListItem::ListItem(ListRow *row) : m_row(row) {}

bool ListItem::isNull() const
{
    return !m_row;
}

int ListItem::index() const
{
    return m_row && m_row->model ? m_row->position + 1 : 0;
}

ListView *ListItem::listView() const
{
    return m_row && m_row->model ? m_row->model->view() : nullptr;
}

QString ListItem::key() const
{
    return m_row ? m_row->key : QString();
}

QString ListItem::text() const
{
    return m_row ? m_row->cells[0].text : QString();
}

void ListItem::setText(const QString &text)
{
    if (!m_row)
        return;
    m_row->cells[0].text = text;
    changed(m_row.data(), 0);
}

QString ListItem::tag() const
{
    return m_row ? m_row->tag : QString();
}

void ListItem::setTag(const QString &tag)
{
    if (m_row)
        m_row->tag = tag;
}

QString ListItem::toolTipText() const
{
    return m_row && m_row->cells[0].extra ? m_row->cells[0].extra->toolTip : QString();
}

void ListItem::setToolTipText(const QString &text)
{
    if (!m_row)
        return;
    m_row->cells[0].ensureExtra().toolTip = text;
    changed(m_row.data(), 0);
}

QColor ListItem::foreColor() const
{
    return m_row && (m_row->cells[0].flags & ListCell::HasColour) ? QColor::fromRgb(m_row->cells[0].colour) : QColor();
}

void ListItem::setForeColor(const QColor &colour)
{
    if (!m_row)
        return;
    ListCell &c = m_row->cells[0];
    if (colour.isValid()) {
        c.colour = colour.rgb();
        c.flags |= ListCell::HasColour;
    } else {
        c.flags &= ~ListCell::HasColour;
    }
    changed(m_row.data(), 0);
}

bool ListItem::bold() const
{
    return m_row && (m_row->cells[0].flags & ListCell::Bold);
}

void ListItem::setBold(bool bold)
{
    if (!m_row)
        return;
    ListCell &c = m_row->cells[0];
    c.flags = bold ? (c.flags | ListCell::Bold) : (c.flags & ~ListCell::Bold);
    changed(m_row.data(), 0);
}

int ListItem::smallIcon() const
{
    return m_row ? m_row->cells[0].icon : 0;
}

void ListItem::setSmallIcon(int index)
{
    if (!m_row)
        return;
    m_row->cells[0].icon = static_cast<qint16>(index);
    changed(m_row.data(), 0);
}

bool ListItem::selected() const
{
    ListModel *m = modelOf(m_row.data());
    if (!m)
        return false;
    const QModelIndex i = m->indexOf(m_row.data());
    return m->view()->selectionModel()->isRowSelected(i.row(), {});
}

void ListItem::setSelected(bool selected)
{
    ListModel *m = modelOf(m_row.data());
    if (!m)
        return;
    const QModelIndex i = m->indexOf(m_row.data());
    QItemSelectionModel *sel = m->view()->selectionModel();
    if (selected)
        sel->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        sel->select(i, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

void ListItem::ensureVisible()
{
    if (ListModel *m = modelOf(m_row.data())) {
        m->view()->attach();
        m->view()->scrollTo(m->indexOf(m_row.data()));
    }
}

QString ListItem::subItem(int k) const
{
    const ListCell *c = m_row && k >= 1 ? m_row->cellIf(k) : nullptr;
    return c ? c->text : QString();
}

void ListItem::setSubItem(int k, const QString &text)
{
    if (!m_row || k < 1)
        return;
    ListCell &c = m_row->cell(k);
    c.text = text;
    c.flags |= ListCell::Set;
    changed(m_row.data(), k);
}

ListSubItems ListItem::listSubItems() const
{
    return ListSubItems(m_row.data());
}

ListItem ListItems::const_iterator::operator*() const
{
    return ListItem(m_model->rowAt(m_position));
}

int ListItems::count() const
{
    return m_model->count();
}

ListItem ListItems::add(const QString &key, const QString &text, int smallIcon)
{
    return ListItem(m_model->insertRow(-1, key, text, smallIcon));
}

ListItem ListItems::insert(int index, const QString &key, const QString &text, int smallIcon)
{
    return ListItem(m_model->insertRow(std::max(0, index - 1), key, text, smallIcon));
}

ListItem ListItems::item(int index) const
{
    return ListItem(m_model->rowAt(index - 1));
}

ListItem ListItems::item(const QString &key) const
{
    return ListItem(m_model->find(key));
}

bool ListItems::remove(int index)
{
    return m_model->removeRowAt(index - 1);
}

bool ListItems::remove(const QString &key)
{
    const ListRow *row = m_model->find(key);
    return row && m_model->removeRowAt(row->position);
}

void ListItems::clear()
{
    m_model->clearRows();
}

// ---------------------------------------------------------------------------------------------------------
// Column headers

bool ColumnHeader::isNull() const
{
    return !m_view || m_column < 0 || m_column >= m_view->listModel()->columns();
}

QString ColumnHeader::key() const
{
    return isNull() ? QString() : m_view->listModel()->column(m_column).key;
}

QString ColumnHeader::text() const
{
    return isNull() ? QString() : m_view->listModel()->column(m_column).text;
}

void ColumnHeader::setText(const QString &text)
{
    if (isNull())
        return;
    // Windows set their captions on every fill: an unchanged one must not make the header measure
    // all its sections again.
    QString &current = m_view->listModel()->editColumn(m_column).text;
    if (current == text)
        return;
    current = text;
    m_view->listModel()->columnChanged(m_column);
}

QString ColumnHeader::tag() const
{
    return isNull() ? QString() : m_view->listModel()->column(m_column).tag;
}

void ColumnHeader::setTag(const QString &tag)
{
    if (!isNull())
        m_view->listModel()->editColumn(m_column).tag = tag;
}

ColumnAlignment ColumnHeader::alignment() const
{
    return isNull() ? ColumnAlignment::Left : m_view->listModel()->column(m_column).alignment;
}

void ColumnHeader::setAlignment(ColumnAlignment alignment)
{
    if (isNull())
        return;
    m_view->listModel()->editColumn(m_column).alignment = alignment;
    m_view->listModel()->columnChanged(m_column);
    m_view->viewport()->update();
}

SortType ColumnHeader::sortType() const
{
    return isNull() ? SortType::Text : m_view->listModel()->column(m_column).sortType;
}

void ColumnHeader::setSortType(SortType type)
{
    if (!isNull())
        m_view->listModel()->editColumn(m_column).sortType = type;
}

int ColumnHeader::width() const
{
    if (isNull())
        return 0;
    const int pixels = m_view->m_attached ? m_view->headerView()->sectionSize(m_column)
                                          : m_view->listModel()->column(m_column).width;
    return pixelsToTwipsX(pixels);
}

void ColumnHeader::setWidth(int twips)
{
    if (isNull())
        return;
    const int pixels = std::max(0, twipsToPixelsX(twips));
    // A width the window sets itself ends the column's stretch: a column hidden at 0 stays hidden.
    if (fillColumn(m_view) == m_column + 1)
        setFillColumn(m_view, 0);
    m_view->listModel()->editColumn(m_column).width = pixels;
    if (m_view->m_attached)
        m_view->headerView()->resizeSection(m_column, pixels);
}

int ColumnHeader::left() const
{
    if (isNull())
        return 0;
    const QHeaderView *h = m_view->header();
    const int visual = h->visualIndex(m_column);
    int pixels = 0;
    for (int v = 0; v < visual; ++v) {
        const int logical = h->logicalIndex(v);
        if (!h->isSectionHidden(logical))
            pixels += h->sectionSize(logical);
    }
    return pixelsToTwipsX(pixels);
}

int ColumnHeader::position() const
{
    return isNull() ? 0 : m_view->header()->visualIndex(m_column) + 1;
}

void ColumnHeader::setPosition(int position)
{
    if (isNull())
        return;
    QHeaderView *h = m_view->header();
    const int to = std::clamp(position - 1, 0, h->count() - 1);
    h->moveSection(h->visualIndex(m_column), to);
}

int ColumnHeader::icon() const
{
    return isNull() ? 0 : m_view->listModel()->column(m_column).icon;
}

bool ColumnHeader::iconOnRight() const
{
    return isNull() ? true : m_view->listModel()->column(m_column).iconOnRight;
}

void ColumnHeader::setIcon(int index, bool onRight)
{
    if (isNull())
        return;
    ListModel::Column &c = m_view->listModel()->editColumn(m_column);
    if (c.icon == index && c.iconOnRight == onRight)
        return;
    c.icon = index;
    c.iconOnRight = onRight;
    m_view->headerView()->viewport()->update();
}

int ColumnHeaders::count() const
{
    return m_view->listModel()->columns();
}

ColumnHeader ColumnHeaders::add(const QString &key, const QString &text, int widthTwips, ColumnAlignment alignment)
{
    ListModel::Column c;
    c.key = key;
    c.text = text;
    c.alignment = alignment;
    m_view->listModel()->appendColumn(c);
    ColumnHeader header(m_view, count() - 1);
    header.setWidth(widthTwips);
    return header;
}

ColumnHeader ColumnHeaders::item(int index) const
{
    return index >= 1 && index <= count() ? ColumnHeader(m_view, index - 1) : ColumnHeader();
}

ColumnHeader ColumnHeaders::item(const QString &key) const
{
    const int c = m_view->listModel()->columnOf(key);
    return c >= 0 ? ColumnHeader(m_view, c) : ColumnHeader();
}

void ColumnHeaders::clear()
{
    setFillColumn(m_view, 0);
    m_view->listModel()->clearColumns();
}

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
        label.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this);
        const ColumnHeader column = m_view->columnHeaders().item(logicalIndex + 1);
        const ImageList *images = m_view->columnHeaderIcons();
        const QPixmap pm = images && column.icon() > 0 ? images->picture(column.icon()) : QPixmap();
        if (!pm.isNull()) {
            const QSize size = pm.deviceIndependentSize().toSize();
            const int y = label.rect.top() + (label.rect.height() - size.height()) / 2;
            constexpr int gap = 4;
            if (column.iconOnRight()) {
                painter->drawPixmap(label.rect.right() - size.width() + 1, y, pm);
                label.rect.setRight(label.rect.right() - size.width() - gap);
            } else {
                painter->drawPixmap(label.rect.left(), y, pm);
                label.rect.setLeft(label.rect.left() + size.width() + gap);
            }
        }
        style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
        painter->restore();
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

ListView::~ListView() = default;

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
    if (event->button() == Qt::LeftButton)
        runHandler(this, [&] { emit dblClick(); });
}

void ListView::keyPressEvent(QKeyEvent *event)
{
    runHandler(this, [&] { emit keyDown(event->key(), event->modifiers()); });
    const QModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (after.isValid() && after.row() != before.row())
        runHandler(this, [&] { emit itemClick(ListItem(m_model->rowAt(after.row()))); });
}

} // namespace vtx::platform
