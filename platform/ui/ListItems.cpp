/*
 * Lets windows read and write a list's rows, cells and columns through small handles that keep no
 * copy of the text. An item or sub-item handle holds a row and works on its cells: cell 0 is the
 * item's own, the sub-items start at 1. A write lands in the row first, and a change that can show
 * is then reported to the row's ListModel, if it has one. Column handles hold the view and a
 * column counted from 0, though callers count from 1. A null handle reads as empty or default
 * values and ignores writes.
 */
#include "platform/ui/ListView.h"

#include "platform/ui/ImageList.h"
#include "platform/ui/ListFill.h"
#include "platform/ui/ListModel.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <algorithm>

namespace vtx::platform {

// ---------------------------------------------------------------------------------------------------------
// Sub-items and items

namespace {
// Null both for no row and for a row that belongs to no model, so callers need only one test.
ListModel *modelOf(const ListRow *row)
{
    return row ? row->model : nullptr;
}

// Called after the cell is written, since the model may have it read again at once. A row outside
// a model keeps the new value and nobody is told.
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

// Index 0 counts as null too: that cell is the item's own text, reached through ListItem.
bool ListSubItem::isNull() const
{
    return !m_row || m_index < 1;
}

QString ListSubItem::text() const
{
    // Reading goes through cellIf(), which may find no cell, and that reads as empty text. The
    // setters use cell(), which has to yield one even past the row's last.
    const ListCell *c = isNull() ? nullptr : m_row->cellIf(m_index);
    return c ? c->text : QString();
}

void ListSubItem::setText(const QString &text)
{
    if (isNull())
        return;
    ListCell &c = m_row->cell(m_index);
    c.text = text;
    // Set marks a cell whose text was written, even with an empty text. Colour, bold and icon
    // changes leave the flag alone.
    c.flags |= ListCell::Set;
    changed(m_row.data(), m_index);
}

QString ListSubItem::toolTipText() const
{
    // Tool tip, key, tag and sort key sit in an extra part that a cell may lack; without it they
    // read as empty.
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
    // Without the HasColour flag the stored number means nothing, and an invalid QColor says that
    // no colour was set. Transparency is not kept: a half transparent red comes back as opaque
    // red.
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
        // An invalid colour only drops the flag; the old number stays in the cell but is no longer
        // read.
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
    // The model is not told, as a key is not drawn. Nor is it checked against the row's other
    // keys: ListSubItems::item() returns the first match.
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
    // Icons are kept in 16 bits, so an index has to stay within -32768 to 32767.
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
    // Setting a sort key reports nothing to the model, so this call by itself does not move the
    // row.
    if (!isNull())
        m_row->cell(m_index).ensureExtra().sortKey = key;
}

ListSubItems::ListSubItems(ListRow *row) : m_row(row) {}
ListSubItems::~ListSubItems() = default;
ListSubItems::ListSubItems(const ListSubItems &other) = default;
ListSubItems &ListSubItems::operator=(const ListSubItems &other) = default;

int ListSubItems::count() const
{
    // The item's own cell is not counted: a row of 3 cells has 2 sub-items.
    return m_row ? static_cast<int>(m_row->cells.size()) - 1 : 0;
}

ListSubItem ListSubItems::add(const QString &text, const QString &key, int reportIcon, const QString &toolTipText)
{
    // The two overloads take key and text in opposite order, so they are swapped here. With 2
    // sub-items the new one gets index 3.
    return add(count() + 1, key, text, reportIcon, toolTipText);
}

ListSubItem ListSubItems::add(int k, const QString &key, const QString &text, int reportIcon,
                              const QString &toolTipText)
{
    if (!m_row || k < 1)
        return {};
    // A k already in use is written over; the sub-items after it do not move up.
    ListCell &c = m_row->cell(k);
    c.text = text;
    c.icon = static_cast<qint16>(reportIcon);
    c.flags |= ListCell::Set;
    // Most cells have neither key nor tip, so the extra part is made only when one of them is
    // given.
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
    // Searches from the first sub-item and ignores case. An empty key finds nothing, rather than
    // the first sub-item without a key.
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
    // Cell 0 must stay: ListItem reads cells[0] without asking whether it exists. One rowChanged()
    // then covers all the cells dropped.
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
    // Positions count from 0 and indexes from 1, so the first row gives 1. The 0 is left for a row
    // that is in no model.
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

bool ListItem::setKey(const QString &key)
{
    if (!m_row)
        return false;
    // A row outside a model has no other rows to agree with and takes any key. Within one, the
    // model sets the key and its answer tells the caller whether it was taken.
    if (!m_row->model) {
        m_row->key = key;
        return true;
    }
    return m_row->model->setKey(m_row.data(), key);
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
    // The tag is the caller's own data and is not drawn, so no change is reported.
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
    // Asks about the whole row, so the answer is no while just some of its cells are selected.
    return m->view()->selectionModel()->isRowSelected(i.row(), {});
}

void ListItem::setSelected(bool selected)
{
    ListModel *m = modelOf(m_row.data());
    if (!m)
        return;
    const QModelIndex i = m->indexOf(m_row.data());
    QItemSelectionModel *sel = m->view()->selectionModel();
    // Selecting replaces whatever was selected and makes the row the current one. Deselecting
    // takes out this row alone and leaves the current index where it is.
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
    // k of 0 gives an empty text, not the item's own.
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
    // The row is looked up by position at each use, so adding or removing rows inside a loop
    // changes which items it meets.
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
    // Indexes 0 and 1 both insert at position 0, and 3 at position 2. Without the lower bound,
    // index 0 would pass -1, the value add() uses.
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
    // A key that is not found gives false before the position is read.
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
    // Checked against the model's present columns on each call, so a handle kept after the columns
    // were cleared turns null. Once new ones are added, it means whichever column has its number.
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
    // Repaints the area of the cells, which is a different widget from the header's viewport that
    // setIcon() updates.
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
    // Once attached, the header's section holds the width in force, including one a stretch gave
    // it. Before that there is only the width kept in the model.
    const int pixels = m_view->m_attached ? m_view->headerView()->sectionSize(m_column)
                                          : m_view->listModel()->column(m_column).width;
    return pixelsToTwipsX(pixels);
}

void ColumnHeader::setWidth(int twips)
{
    if (isNull())
        return;
    // Twips are 1440 to the inch: at 96 pixels an inch, 1500 twips make 100 pixels. Negative
    // widths become 0.
    const int pixels = std::max(0, twipsToPixelsX(twips));
    // A width the window sets itself ends the column's stretch: a column hidden at 0 stays hidden.
    if (fillColumn(m_view) == m_column + 1)
        setFillColumn(m_view, 0);
    // The width is stored even before the view is attached, as width() reads it from there until
    // then. The stretch has to be ended by now, or its next fill would undo the new size.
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
    // Adds up the sections shown before this one in visual order, which may differ from the
    // model's. With 100, a hidden 50 and 80 pixels before it, the column starts at 180. Sideways
    // scrolling is not counted.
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
    // Positions past either end go to the nearest one: with 5 columns, position 9 becomes visual
    // index 4.
    const int to = std::clamp(position - 1, 0, h->count() - 1);
    // Only the visual order changes; m_column is the logical number, so this handle still means
    // the same column.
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
    // Setting the same icon again costs no repaint of the header.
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
    // The handle is made after the column is appended: before that it would be null and setWidth()
    // would do nothing. The new column is the last, so its number is count() - 1.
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
    // The stretch ends first, so that no ListFill is left holding the number of a column that is
    // gone.
    setFillColumn(m_view, 0);
    m_view->listModel()->clearColumns();
}

} // namespace vtx::platform
