#pragma once
// The table model behind every ListView: rows held as shared records so that item handles outlive a
// clear, cells stored compactly (text inline, the rarer tool tip, key, tag and sort key apart).

#include "platform/ui/ListView.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QSharedData>
#include <memory>
#include <vector>

namespace vtx::platform {

struct ListCellExtra {
    QString toolTip;
    QString key;
    QString tag;
    QVariant sortKey;
};

struct ListCell {
    enum Flag : quint8 { HasColour = 1, Bold = 2, Set = 4 };
    QString text;
    std::unique_ptr<ListCellExtra> extra;
    QRgb colour = 0;
    qint16 icon = 0;
    quint8 flags = 0;

    ListCellExtra &ensureExtra()
    {
        if (!extra)
            extra = std::make_unique<ListCellExtra>();
        return *extra;
    }
};

struct ListRow : QSharedData {
    ListModel *model = nullptr; // null once the row left its list
    int position = -1;
    QString key;
    QString tag;
    std::vector<ListCell> cells; // cells[0] is the item's own text; never empty

    ListCell &cell(int column)
    {
        if (column >= static_cast<int>(cells.size()))
            cells.resize(column + 1);
        return cells[column];
    }
    const ListCell *cellIf(int column) const
    {
        return column >= 0 && column < static_cast<int>(cells.size()) ? &cells[column] : nullptr;
    }
};

class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using RowPtr = QExplicitlySharedDataPointer<ListRow>;

    struct Column {
        QString key;
        QString text;
        QString tag;
        ColumnAlignment alignment = ColumnAlignment::Left;
        SortType sortType = SortType::Text;
        int icon = 0;
        bool iconOnRight = true;
        int width = 0; // pixels, until the view shows the column
    };

    explicit ListModel(ListView *view);
    ~ListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order) override;

    ListView *view() const { return m_view; }

    // Rows, including those not yet shown.
    int count() const { return static_cast<int>(m_rows.size()); }
    ListRow *rowAt(int position) const;
    ListRow *find(const QString &key) const;
    // position -1 appends; nullptr when the key is taken.
    ListRow *insertRow(int position, const QString &key, const QString &text, int icon);
    // false when another row has the key.
    bool setKey(ListRow *row, const QString &key);
    bool removeRowAt(int position);
    void clearRows();
    void flush();
    QModelIndex indexOf(const ListRow *row, int column = 0);

    void cellChanged(const ListRow *row, int column);
    void rowChanged(const ListRow *row);

    int columns() const { return static_cast<int>(m_columns.size()); }
    const Column &column(int c) const { return m_columns[c]; }
    Column &editColumn(int c) { return m_columns[c]; }
    int columnOf(const QString &key) const;
    void appendColumn(const Column &column);
    void clearColumns();
    void columnChanged(int c);

    void setSmallIcons(ImageList *images);
    ImageList *smallIcons() const { return m_smallIcons; }

private:
    void queueFlush();
    void renumber(int from);

    ListView *m_view;
    std::vector<RowPtr> m_rows;
    int m_published = 0;
    bool m_flushQueued = false;
    QHash<QString, ListRow *> m_keys; // folded key
    std::vector<Column> m_columns;
    QPointer<ImageList> m_smallIcons;
    QFont m_boldFont;
};

} // namespace vtx::platform
