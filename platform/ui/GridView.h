#pragma once
// The grid: a QTableView over our own grid model. Rows and columns are counted from 0 and the first
// fixedRows rows and fixedCols columns are fixed cells (headers drawn in the button face) that stay where
// they are while the others scroll under them. Every cell holds a text, a hidden data value, colours, bold,
// a font size, a picture and alignments; rows and columns carry their own data and sizes in twips. A text
// wider or taller than its cell is cut short with "..." and shows whole in the cell's tool tip.

#include <QColor>
#include <QPicture>
#include <QPixmap>
#include <QString>
#include <QTableView>
#include <QVariant>

namespace vtx::platform {

class GridModel;
enum class SortType;

enum class GridLineStyle { None = 0, Flat = 1, Inset = 2, Raised = 3 };

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    QString textMatrix(int row, int col) const;
    // The text as the cell draws it in its room: whole, or cut short with "..." (its whole then in the tool
    // tip).
    QString shownText(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    QVariant cellData(int row, int col) const;
    void setCellData(int row, int col, const QVariant &data);
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor &colour);
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor &colour);
    bool cellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    // Points; 0 keeps the grid's font size.
    double cellFontSize(int row, int col) const;
    void setCellFontSize(int row, int col, double points);
    // A picture behind the cell's text: with text over it, it is drawn pale and as tall as the cell, so that
    // the text and the picture both read, the picture alike on every shading.
    QPixmap cellPicture(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap &picture, Qt::Alignment alignment = Qt::AlignCenter);
    // The lines a cell's text takes in a column `columnPixels` wide in `font`, wrapped as the grid draws it;
    // 0 when a word is wider than the column's room and would be cut.
    static int textLines(const QFont &font, const QString &text, int columnPixels);
    Qt::Alignment cellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);

    QVariant rowData(int row) const;
    void setRowData(int row, const QVariant &data);
    QVariant colData(int col) const;
    void setColData(int col, const QVariant &data);
    Qt::Alignment colAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    // Sizes in twips.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);

    GridLineStyle gridLines() const { return m_gridLines; }
    void setGridLines(GridLineStyle style);
    GridLineStyle gridLinesFixed() const { return m_gridLinesFixed; }
    void setGridLinesFixed(GridLineStyle style);
    QColor backColorAlternate() const { return m_alternate; }
    void setBackColorAlternate(const QColor &colour);

    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    // The current cell; -1 when there is none.
    int row() const;
    int col() const;
    void setCurrentCell(int row, int col);
    // The cell under the mouse at its last move; -1 outside the cells.
    int mouseRow() const { return m_mouseRow; }
    int mouseCol() const { return m_mouseCol; }

    // Texts, data and formats of every cell; the shape stays.
    void clear();
    // How a column's texts sort: as text (the default), numbers or dates.
    SortType colSortType(int col) const;
    void setColSortType(int col, SortType type);
    // Sorts the rows below the fixed rows by one column's typed keys, either way; equal rows keep their
    // order, empty cells go last. Every cell (text, data, colours, fonts, pictures), the row's data and its
    // height move with the row, and the current cell stays on its row.
    void sortRows(int col, Qt::SortOrder order);

    GridModel *gridModel() const { return m_model; }

    // The cells of rows `firstRow` to `lastRow` drawn as the grid draws them, each in its place in the whole
    // grid whatever part of it the view shows and wherever it is scrolled, with no scroll bar and no cell drawn
    // as chosen: for printing. The text stays text, drawn at the resolution of whatever the picture is drawn
    // on. Its bounding rectangle is the rows'.
    QPicture rowsPicture(int firstRow, int lastRow) const;

    // Fixed cells stand where they are; a point over them finds them, whatever the scroll.
    QModelIndex indexAt(const QPoint &point) const override;
    QRect visualRect(const QModelIndex &index) const override;
    // A cell is scrolled into the room the fixed cells leave.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

signals:
    // clear() emptied every cell: an earlier sort no longer stands.
    void cleared();
    void currentCellChanged(int row, int col);
    void fixedCellClick(int row, int col);
    void dblClick();
    // A key let go whose press the grid had: Return that closed a dialog on its press and is let go once
    // the grid has the focus again is no key of the grid's.
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    friend class GridDelegate;
    // The width of the fixed columns and the height of the fixed rows, in pixels.
    int fixedWidth() const;
    int fixedHeight() const;
    GridModel *m_model;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    GridLineStyle m_gridLines = GridLineStyle::Flat;
    GridLineStyle m_gridLinesFixed = GridLineStyle::Inset;
    QColor m_alternate;
    QString m_tag;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    // The key last pressed in the grid and not yet let go.
    int m_pressedKey = 0;
};

} // namespace vtx::platform
