#pragma once
// The list view in report view that almost every window shows: a QTreeView over one table model, with
// the item API the windows are written against. Items, sub-items and column headers are 1-based, keyed
// and tagged; each cell has its own text, tool tip, fore colour and bold; the header shows pictures (the
// sort arrow), the list can draw grid lines and a shaded band behind one column, and sort itself by typed
// keys (numbers as numbers, dates as dates).
//
// Items added after a clear are shown together once control returns to the event loop (or at once when
// the list is asked for selection, scrolling or sorting), so that a fill of many rows costs one update.

#include <QColor>
#include <QExplicitlySharedDataPointer>
#include <QPointer>
#include <QString>
#include <QTreeView>
#include <QVariant>

namespace vtx::platform {

class ImageList;
class ListModel;
class ListView;
struct ListRow;

enum class ColumnAlignment { Left = 0, Right = 1, Center = 2 };

// How the list's own sort reads a column's texts; a cell's own sort key takes precedence.
enum class SortType { Text, Number, Date };

class ListSubItem {
public:
    ListSubItem();
    ~ListSubItem();
    ListSubItem(const ListSubItem &other);
    ListSubItem &operator=(const ListSubItem &other);

    bool isNull() const;
    // The sub-item number: sub-item k stands in column k + 1.
    int index() const { return m_index; }

    QString text() const;
    void setText(const QString &text);
    QString toolTipText() const;
    void setToolTipText(const QString &text);
    // Invalid when the cell uses the list's text colour.
    QColor foreColor() const;
    void setForeColor(const QColor &colour);
    bool bold() const;
    void setBold(bool bold);
    QString key() const;
    void setKey(const QString &key);
    QString tag() const;
    void setTag(const QString &tag);
    // An index in the list's small-icon image list; 0 for none.
    int reportIcon() const;
    void setReportIcon(int index);
    // A number, date or text that the list's own sort uses in place of the cell's text.
    QVariant sortKey() const;
    void setSortKey(const QVariant &key);

private:
    friend class ListItem;
    friend class ListSubItems;
    ListSubItem(ListRow *row, int index);
    QExplicitlySharedDataPointer<ListRow> m_row;
    int m_index = 0;
};

class ListSubItems {
public:
    ~ListSubItems();
    ListSubItems(const ListSubItems &other);
    ListSubItems &operator=(const ListSubItems &other);

    // The number of sub-items added so far.
    int count() const;
    // Adds the next sub-item.
    ListSubItem add(const QString &text = {}, const QString &key = {}, int reportIcon = 0,
                    const QString &toolTipText = {});
    // Sets sub-item k (from 1), making any sub-items before it.
    ListSubItem add(int k, const QString &key, const QString &text, int reportIcon = 0,
                    const QString &toolTipText = {});
    // A null sub-item when k is not between 1 and count().
    ListSubItem item(int k) const;
    ListSubItem operator[](int k) const { return item(k); }
    ListSubItem item(const QString &key) const;
    void clear();

private:
    friend class ListItem;
    explicit ListSubItems(ListRow *row);
    QExplicitlySharedDataPointer<ListRow> m_row;
};

// A row of the list. The handle stays safe after the row is removed: it then belongs to no list.
class ListItem {
public:
    ListItem();
    ~ListItem();
    ListItem(const ListItem &other);
    ListItem &operator=(const ListItem &other);
    bool operator==(const ListItem &other) const { return m_row == other.m_row; }
    bool operator!=(const ListItem &other) const { return m_row != other.m_row; }

    bool isNull() const;
    explicit operator bool() const { return !isNull(); }
    // The position in the list from 1; 0 once the row is removed.
    int index() const;
    ListView *listView() const;

    QString key() const;
    // False, and the key left as it was, when another row of the list has it (keys compare without case).
    bool setKey(const QString &key);
    QString text() const;
    void setText(const QString &text);
    QString tag() const;
    void setTag(const QString &tag);
    QString toolTipText() const;
    void setToolTipText(const QString &text);
    QColor foreColor() const;
    void setForeColor(const QColor &colour);
    bool bold() const;
    void setBold(bool bold);
    int smallIcon() const;
    void setSmallIcon(int index);

    bool selected() const;
    void setSelected(bool selected);
    void ensureVisible();

    // The text of sub-item k (from 1); "" when it was never set.
    QString subItem(int k) const;
    void setSubItem(int k, const QString &text);
    ListSubItems listSubItems() const;

private:
    friend class ListItems;
    friend class ListView;
    explicit ListItem(ListRow *row);
    QExplicitlySharedDataPointer<ListRow> m_row;
};

class ListItems {
public:
    int count() const;
    // Adds a row at the end; a null item when the key is already taken (keys compare without case).
    ListItem add(const QString &key = {}, const QString &text = {}, int smallIcon = 0);
    // Inserts a row at position index (from 1; past the end appends).
    ListItem insert(int index, const QString &key = {}, const QString &text = {}, int smallIcon = 0);
    // A null item when there is no such row.
    ListItem item(int index) const;
    ListItem operator[](int index) const { return item(index); }
    ListItem item(const QString &key) const;
    bool remove(int index);
    bool remove(const QString &key);
    void clear();

    class const_iterator {
    public:
        const_iterator(const ListModel *model, int position) : m_model(model), m_position(position) {}
        ListItem operator*() const;
        const_iterator &operator++()
        {
            ++m_position;
            return *this;
        }
        bool operator!=(const const_iterator &other) const { return m_position != other.m_position; }

    private:
        const ListModel *m_model;
        int m_position;
    };
    const_iterator begin() const { return {m_model, 0}; }
    const_iterator end() const { return {m_model, count()}; }

private:
    friend class ListView;
    explicit ListItems(ListModel *model) : m_model(model) {}
    ListModel *m_model;
};

class ColumnHeader {
public:
    ColumnHeader() = default;
    bool isNull() const;
    // From 1, in the order the columns were added (sub-item index + 1).
    int index() const { return m_column + 1; }
    ListView *listView() const { return m_view; }

    QString key() const;
    QString text() const;
    void setText(const QString &text);
    QString tag() const;
    void setTag(const QString &tag);
    ColumnAlignment alignment() const;
    void setAlignment(ColumnAlignment alignment);
    SortType sortType() const;
    void setSortType(SortType type);
    // Width and left edge in twips; the left edge counts the columns shown before this one.
    int width() const;
    void setWidth(int twips);
    int left() const;
    // The place among the shown columns, from 1.
    int position() const;
    void setPosition(int position);
    // A picture of the header image list (from 1; 0 for none), right or left of the text.
    int icon() const;
    bool iconOnRight() const;
    void setIcon(int index, bool onRight);

private:
    friend class ColumnHeaders;
    friend class ListView;
    ColumnHeader(ListView *view, int column) : m_view(view), m_column(column) {}
    QPointer<ListView> m_view;
    int m_column = -1;
};

class ColumnHeaders {
public:
    int count() const;
    ColumnHeader add(const QString &key, const QString &text, int widthTwips = 1440,
                     ColumnAlignment alignment = ColumnAlignment::Left);
    ColumnHeader item(int index) const;
    ColumnHeader operator[](int index) const { return item(index); }
    ColumnHeader item(const QString &key) const;
    void clear();

private:
    friend class ListView;
    explicit ColumnHeaders(ListView *view) : m_view(view) {}
    ListView *m_view;
};

class ListView : public QTreeView {
    Q_OBJECT
    Q_PROPERTY(vtx::platform::ImageList *imageList READ smallIcons WRITE setSmallIcons)
public:
    explicit ListView(QWidget *parent = nullptr);
    ~ListView() override;

    ListItems listItems() const;
    ColumnHeaders columnHeaders();

    // The list's own tag; "Flat" and "No Column Color" are read by the shared list routines.
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    ListItem selectedItem() const;
    void setSelectedItem(const ListItem &item);
    // A list whose rows stand for what its window shows (the current team) keeps a row chosen: Ctrl+click and
    // Ctrl+Space on the chosen row do not let it go, as they do in other lists.
    bool rowAlwaysChosen() const { return m_rowAlwaysChosen; }
    void setRowAlwaysChosen(bool always) { m_rowAlwaysChosen = always; }
    // Whether the chosen row is drawn highlighted. A window of several lists whose tools act on one of them
    // shows that one's row alone; the others keep theirs unseen until they are the one again.
    bool selectionShown() const { return m_selectionShown; }
    void setSelectionShown(bool shown);
    // The row at a point of the list's viewport; null where there is none.
    ListItem hitTest(const QPoint &viewportPos) const;

    ImageList *smallIcons() const;
    void setSmallIcons(ImageList *images);
    ImageList *columnHeaderIcons() const;
    void setColumnHeaderIcons(ImageList *images);

    bool gridLines() const { return m_gridLines; }
    void setGridLines(bool on);
    // Flat headers neither look nor act like buttons.
    bool headersFlat() const { return m_headersFlat; }
    void setHeadersFlat(bool flat);
    bool allowColumnReorder() const;
    void setAllowColumnReorder(bool allow);

    // The band behind one column (from 1); 0 for none.
    int shadedColumn() const { return m_shadedColumn; }
    QColor shadeColor() const { return m_shadeColor; }
    void setShadedColumn(int column, const QColor &colour);
    void clearShade() { setShadedColumn(0, QColor()); }

    // The column the rows stand sorted by (from 1; 0 for none) and which way. Where the header shows no
    // picture for that column (no room for one beside its caption), it marks the way with a small triangle
    // above the caption, pointing up for ascending.
    int sortMarkColumn() const { return m_sortMarkColumn; }
    Qt::SortOrder sortMarkOrder() const { return m_sortMarkOrder; }
    void setSortMark(int column, Qt::SortOrder order);

    // Sorts the rows by a column (from 1) through its sort type or the cells' own sort keys; rows with
    // an empty or unreadable key come last either way. The order of equal rows is kept.
    void sortItems(int column, Qt::SortOrder order);

    // Shows rows still waiting for the event loop now.
    void flush();

    ListModel *listModel() const { return m_model; }

    // The view meets its model only when it is first shown or asked for its header, selection or model:
    // a list that is never shown does not pay for the view's half of the set-up.
    QHeaderView *header() const;
    QItemSelectionModel *selectionModel() const;
    QAbstractItemModel *model() const;

signals:
    void columnClick(vtx::platform::ColumnHeader header);
    // A row chosen by the user, with the mouse or the keyboard.
    void itemClick(vtx::platform::ListItem item);
    // The selected row is another one, whatever made it so: the user, the program, or a clear or removal
    // that took it away (a null item then). Raised once the list's rows stand as they are.
    void selectedItemChanged(vtx::platform::ListItem item);
    // A double-click while a row is chosen.
    void dblClick();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &viewportPos);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    // A key let go whose press the list had: Return that closed a dialog on its press and is let go once
    // the list has the focus again is no key of the list's.
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    friend class ColumnHeader;
    friend class ListItem;
    void attach() const;
    // Raises selectedItemChanged when the selected row is not the one last told.
    void noteSelectedItem();
    // The header widget whether or not the view has met its model yet.
    QHeaderView *headerView() const { return QTreeView::header(); }
    ListModel *m_model;
    mutable bool m_attached = false;
    QString m_tag;
    QPointer<ImageList> m_headerIcons;
    bool m_gridLines = false;
    bool m_headersFlat = false;
    int m_shadedColumn = 0;
    QColor m_shadeColor;
    int m_sortMarkColumn = 0;
    Qt::SortOrder m_sortMarkOrder = Qt::AscendingOrder;
    // The selected row as last told, and whether rows are being removed (the selection is then in flux).
    ListItem m_toldItem;
    bool m_removingRows = false;
    bool m_rowAlwaysChosen = false;
    bool m_selectionShown = true;
    // The key last pressed in the list and not yet let go.
    int m_pressedKey = 0;
};

} // namespace vtx::platform
