#pragma once
// The totals line under a past-season leaders panel: one row of cells drawn under the panel's list
// at its columns' places and widths, with a negative total in red. A full list view for one row that
// is never chosen, sorted or scrolled would cost as much as the panel's own list.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace vtx::platform {
class ListView;
}

namespace vtx::schedules {

class LeaderTotals : public QWidget {
public:
    struct Cell {
        QString text;
        QColor color; // invalid: the line's own colour
    };

    LeaderTotals(platform::ListView *list, QWidget *parent);

    // The first cell under the list's first column, and so on.
    void setCells(std::vector<Cell> cells);
    void clear();
    bool isEmpty() const { return m_Cells.empty(); }
    // The first column's text, and the others' from 1, as a list row names them.
    QString text() const;
    QString subItem(int k) const;
    QColor foreColor(int k) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<platform::ListView> m_List;
    std::vector<Cell> m_Cells;
};

} // namespace vtx::schedules
