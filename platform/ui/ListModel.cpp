/*
 * Keeps a list's rows and columns and presents them to Qt's view classes as a flat table. Appended
 * rows go into m_rows at once but stay unannounced until flush() raises m_published, so a long
 * fill costs the view one insertion instead of one per row. Calls that need the view to know all
 * rows, such as indexOf(), sort() and an insertion in the middle, flush first. m_keys looks rows
 * up by case-folded key, and each row carries its own position, which renumber() corrects after
 * rows move.
 */
#include "platform/ui/ListModel.h"

#include "platform/ui/DatafileText.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/SortKeys.h"

#include <algorithm>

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
    // Reports the announced rows, not count(): the view must not see a row before its
    // beginInsertRows(). A valid parent is a row, and rows have no children.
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
        // An icon number of 0 or below means the cell has no picture.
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
    // A caption from a datafile keeps the header one line high.
    if (role == Qt::DisplayRole)
        return oneLine(col.text);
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
    // Rows without a key are not entered in m_keys, so an empty key finds nothing rather than the
    // first keyless row.
    if (key.isEmpty())
        return nullptr;
    return m_keys.value(key.toCaseFolded(), nullptr);
}

void ListModel::queueFlush()
{
    // One posted flush per turn of the event loop: a fill that publishes between rows (a row selected or
    // made visible as it goes) leaves the posted one waiting for the rows after it, instead of posting
    // again for each row.
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before flush(), so that a row appended by code reacting to the insertion can
            // post a flush of its own.
            m_flushQueued = false;
            flush();
        },
        Qt::QueuedConnection);
}

void ListModel::flush()
{
    const int n = count();
    if (m_published >= n)
        return;
    // With 3 rows announced out of 10, this announces rows 3 to 9. m_published may change only
    // between the begin and end calls, because rowCount() returns it.
    beginInsertRows({}, m_published, n - 1);
    m_published = n;
    endInsertRows();
}

// Restores the rule that a row's position equals its index in m_rows. Callers pass the first index
// that moved, since the rows before it are still right.
void ListModel::renumber(int from)
{
    for (int i = from; i < count(); ++i)
        m_rows[i]->position = i;
}

ListRow *ListModel::insertRow(int position, const QString &key, const QString &text, int icon)
{
    QString folded;
    // The key is checked before anything is created, so a refused duplicate leaves the model
    // untouched. Keys that differ only in case, such as "Total" and "TOTAL", count as the same.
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

    // Any position outside the present rows appends, not just -1. The row can be used straight
    // away through its pointer, but the view hears of it at the next flush.
    if (position < 0 || position >= count()) {
        row->position = count();
        m_rows.push_back(row);
        queueFlush();
    } else {
        // Waiting rows are announced first. With 5 rows of which 3 are announced, an insertion at
        // 4 would otherwise name a place beyond the view's last row.
        flush();
        beginInsertRows({}, position, position);
        m_rows.insert(m_rows.begin() + position, row);
        renumber(position);
        ++m_published;
        endInsertRows();
    }
    return row.data();
}

bool ListModel::setKey(ListRow *row, const QString &key)
{
    const QString folded = key.toCaseFolded();
    // Finding the row itself under the folded key is no clash, so a key can change from "abc" to
    // "ABC". A refusal returns before the old key is dropped.
    if (!key.isEmpty())
        if (const ListRow *other = m_keys.value(folded, nullptr); other && other != row)
            return false;
    if (!row->key.isEmpty())
        m_keys.remove(row->key.toCaseFolded());
    row->key = key;
    if (!key.isEmpty())
        m_keys.insert(folded, row);
    return true;
}

bool ListModel::removeRowAt(int position)
{
    if (position < 0 || position >= count())
        return false;
    // A row still waiting for its flush leaves without signals, since the view never counted it.
    const bool shown = position < m_published;
    if (shown)
        beginRemoveRows({}, position, position);
    // This reference keeps the row alive through the erase. The key goes too, because m_keys holds
    // plain pointers that would dangle once the last handle lets go.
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
    // Only announced rows are reported as removed. A flush already posted stays queued and will
    // publish whatever rows have been added by the time it runs.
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
    // Turns away rows that were removed or belong to another list, since their position means
    // nothing here.
    if (!row || row->model != this)
        return {};
    // index() gives an invalid index for a row at or beyond rowCount(), so a waiting row has to be
    // announced first.
    flush();
    return index(row->position, column);
}

void ListModel::cellChanged(const ListRow *row, int column)
{
    // A waiting row needs no signal: the view reads its cells when it is announced.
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
    // The new column's index is the old column count, so this must be worked out before
    // push_back().
    beginInsertColumns({}, columns(), columns());
    m_columns.push_back(column);
    endInsertColumns();
}

void ListModel::clearColumns()
{
    // Without columns the range below would run from 0 to -1. The rows' cells are left as they are
    // when columns go.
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
    // Stops the former image list from repainting this model when it changes.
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
    // A cell's own sort key wins over its text only if it holds a value. A row too short to have
    // the cell sorts as empty text.
    const bool own = cell && cell->extra && cell->extra->sortKey.isValid() && !cell->extra->sortKey.isNull();
    return makeSortKey(own ? cell->extra->sortKey : QVariant(), cell ? cell->text : QString(), type);
}

} // namespace

void ListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || count() < 2)
        return;
    // Sorting mixes all rows, while m_published counts rows from the front, so none may still be
    // waiting.
    flush();
    const SortType type = column < columns() ? m_columns[column].sortType : SortType::Text;
    // Keys are built once per row, so the comparisons need not build them again.
    std::vector<SortKey> keys(count());
    for (int i = 0; i < count(); ++i)
        keys[i] = makeKey(m_rows[i]->cellIf(column), type);
    std::vector<int> order_(count());
    for (int i = 0; i < count(); ++i)
        order_[i] = i;
    const bool descending = order == Qt::DescendingOrder;
    // Sorts old positions, not rows: the keys b, c, a in ascending order give 2, 0, 1. Being
    // stable, it leaves rows that compare equal in their present order, so an earlier sort by
    // another column survives within them.
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        return sortKeyLess(keys[a], keys[b], descending);
    });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after the signal above, because views and selections may create persistent indexes in
    // answer to it.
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
    // Moves the selection and current cell along with their rows. In the example above, an index
    // on old row 0 now points to row 1.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace vtx::platform
