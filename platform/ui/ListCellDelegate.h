#pragma once
// How a ListView draws its cells: straight from the rows, one text run per cell, measured from a table
// of character widths when the text is plain ASCII. The style's own item drawing lays every text out
// three times (size, elision, drawing), which made painting most of a list window's cost.

#include <QStyledItemDelegate>

#include <array>

namespace vtx::platform {

class ListView;

class ListCellDelegate : public QStyledItemDelegate {
public:
    explicit ListCellDelegate(ListView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The style's size for the cell, its text measured only as far as a cell as wide as the work area could
    // show it: a row's height is asked of the first row's cells, which may hold thousands of characters.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A cell drawn cut short with "..." shows its whole text in its tool tip, above the cell's own tip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The room a cell's text has: the cell less a margin each side.
    static int textMargin(const QWidget *view);

private:
    // Widths of the printable ASCII characters and the line metrics of one font.
    struct Metrics {
        QFont font;
        std::array<int, 128> widths{};
        int ascent = 0;
        int height = 0;
    };
    const Metrics &metricsOf(const QFont &font, bool bold) const;
    static int textWidth(const Metrics &m, const QString &text);
    // The room a cell's text has, its picture drawn at `drawPicture`'s painter when given.
    QRect textRoom(const QStyleOptionViewItem &option, int icon, QPainter *drawPicture = nullptr) const;
    // Whether the text is wider than its room; `width` gets its width where it was measured.
    bool wider(const Metrics &m, const QString &text, int room, int *width) const;

    ListView *m_view;
    mutable Metrics m_regular;
    mutable Metrics m_bold;
};

} // namespace vtx::platform
