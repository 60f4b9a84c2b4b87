#include "platform/ui/GridView.h"

#include "platform/ui/Colors.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/SortKeys.h"
#include "platform/ui/Twips.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace vtx::platform {

namespace {

struct GridCell {
    QString text;
    QVariant data;
    QColor fore;
    QColor back;
    bool bold = false;
    double fontSize = 0;
    QPixmap picture;
    Qt::Alignment pictureAlignment = Qt::AlignCenter;
    Qt::Alignment alignment; // empty: the column's alignment
};

// A cell's text stands this many pixels in from the column's sides and from the row's top and bottom.
constexpr int kTextMarginX = 3;
constexpr int kTextMarginY = 1;
// How far a picture with text over it is paled towards white.
constexpr double kPaleMarkWhite = 0.6;

QRect textRoom(const QRect &cell)
{
    return cell.adjusted(kTextMarginX, kTextMarginY, -kTextMarginX, -kTextMarginY);
}

// A cell's text as it is drawn in `room`: wrapped at its blanks and line breaks; a line wider than the room,
// and the last line the room holds of a text with more, cut short with "...". `cut` tells whether it was.
QString fittedText(const QFont &font, const QString &text, const QRect &room, int flags, bool *cut)
{
    *cut = false;
    const QFontMetrics metrics(font);
    if (text.isEmpty() || room.width() <= 0)
        return text;
    const QRect needs = metrics.boundingRect(room, flags, text);
    if (needs.width() <= room.width() && needs.height() <= room.height())
        return text;
    *cut = true;
    const int most = std::max(1, room.height() / std::max(1, metrics.lineSpacing()));
    // No more of a paragraph is laid out than its shown lines can hold, a pixel a character at the least.
    const qsizetype reach = qsizetype(most) * room.width() + 1;
    QStringList lines;
    std::vector<bool> endsShort; // a line whose paragraph goes on past it, unshown
    for (QString paragraph : text.split(QLatin1Char('\n'))) {
        if (int(lines.size()) >= most) {
            endsShort.back() = true;
            break;
        }
        if (paragraph.endsWith(QLatin1Char('\r')))
            paragraph.chop(1);
        const bool shortened = paragraph.size() > reach;
        if (shortened)
            paragraph.truncate(reach);
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        bool first = true;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.width());
            if (int(lines.size()) >= most) {
                endsShort.back() = true;
                break;
            }
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            endsShort.push_back(false);
            first = false;
        }
        layout.endLayout();
        if (first) { // an empty paragraph
            lines << QString();
            endsShort.push_back(false);
        }
        if (shortened)
            endsShort.back() = true;
    }
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (endsShort[size_t(i)] || metrics.horizontalAdvance(lines[i]) > room.width())
            lines[i] = metrics.elidedText(endsShort[size_t(i)] ? lines[i] + QChar(0x2026) : lines[i], Qt::ElideRight,
                                          room.width());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(QObject *parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_cells.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_cols; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const GridCell *c = cellIf(index.row(), index.column());
        if (!c)
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return c->text;
        case Qt::UserRole:
            return c->data;
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void resize(int rows, int cols)
    {
        rows = std::max(0, rows);
        cols = std::max(0, cols);
        if (rows == rowCount() && cols == m_cols)
            return;
        beginResetModel();
        m_cells.resize(rows);
        for (auto &r : m_cells)
            r.resize(cols);
        m_rowData.resize(rows);
        m_colData.resize(cols);
        m_colAlignment.resize(cols, Qt::AlignLeft | Qt::AlignVCenter);
        m_colSortType.resize(cols, SortType::Text);
        m_cols = cols;
        endResetModel();
    }

    const GridCell *cellIf(int r, int c) const
    {
        return r >= 0 && r < rowCount() && c >= 0 && c < m_cols ? &m_cells[r][c] : nullptr;
    }
    GridCell *cell(int r, int c) { return const_cast<GridCell *>(cellIf(r, c)); }
    void changed(int r, int c)
    {
        const QModelIndex i = index(r, c);
        emit dataChanged(i, i);
    }

    void clearCells()
    {
        for (auto &r : m_cells)
            std::fill(r.begin(), r.end(), GridCell());
        std::fill(m_rowData.begin(), m_rowData.end(), QVariant());
        std::fill(m_colData.begin(), m_colData.end(), QVariant());
        if (rowCount() > 0 && m_cols > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, m_cols - 1));
    }

    // Sorts the rows from `first` on by one column's typed keys; every cell and the row's data move with
    // their row. The new order as old row numbers, empty when nothing moved.
    std::vector<int> sortRows(int first, int col, Qt::SortOrder order, SortType type)
    {
        if (col < 0 || col >= m_cols || first >= rowCount() - 1)
            return {};
        std::vector<SortKey> keys(rowCount());
        for (int r = first; r < rowCount(); ++r)
            keys[r] = makeSortKey(QVariant(), m_cells[r][col].text, type);
        std::vector<int> order_(rowCount() - first);
        for (size_t i = 0; i < order_.size(); ++i)
            order_[i] = first + static_cast<int>(i);
        const bool descending = order == Qt::DescendingOrder;
        std::stable_sort(order_.begin(), order_.end(),
                         [&](int a, int b) { return sortKeyLess(keys[a], keys[b], descending); });
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<std::vector<GridCell>> cells(m_cells.begin(), m_cells.begin() + first);
        std::vector<QVariant> rowData(m_rowData.begin(), m_rowData.begin() + first);
        std::vector<int> newRowOf(rowCount());
        for (int r = 0; r < first; ++r)
            newRowOf[r] = r;
        for (int r : order_) {
            newRowOf[r] = static_cast<int>(cells.size());
            cells.push_back(std::move(m_cells[r]));
            rowData.push_back(m_rowData[r]);
        }
        m_cells.swap(cells);
        m_rowData.swap(rowData);
        // The current cell and selection stay on their rows.
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex &i : before)
            after.append(index(newRowOf[i.row()], i.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        order_.insert(order_.begin(), first, 0);
        for (int r = 0; r < first; ++r)
            order_[r] = r;
        return order_;
    }

    std::vector<std::vector<GridCell>> m_cells;
    std::vector<QVariant> m_rowData;
    std::vector<QVariant> m_colData;
    std::vector<Qt::Alignment> m_colAlignment;
    std::vector<SortType> m_colSortType;
    int m_cols = 0;
};

// What a cell shows: its background, its picture and where it stands, and the colour of its text made
// readable on what lies under it.
struct CellLook {
    QColor back;
    QPixmap picture;
    QRect pictureRect;
    QFont font;
    int flags = 0;
    QString text; // as drawn in the cell's room
    bool cut = false;
    QColor fore;
};

// A picture under text is a pale tint of its own colours, drawn whole over any shading: the same mark
// reads as itself on every shading, and the text stays readable over it.
QPixmap paleMark(const QPixmap &picture, const QSize &size)
{
    QPixmap pale(size * picture.devicePixelRatio());
    pale.setDevicePixelRatio(picture.devicePixelRatio());
    pale.fill(Qt::transparent);
    QPainter p(&pale);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), size), picture);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.setOpacity(kPaleMarkWhite);
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    return pale;
}

QFont cellFont(const QFont &gridFont, const GridCell *c)
{
    QFont font = gridFont;
    if (c->bold)
        font.setBold(true);
    if (c->fontSize > 0)
        font.setPointSizeF(c->fontSize);
    return font;
}

int cellFlags(const GridModel *m, const GridCell *c, int column)
{
    const Qt::Alignment a = c->alignment ? c->alignment : m->m_colAlignment[size_t(column)];
    return static_cast<int>(a) | Qt::TextWordWrap;
}

CellLook cellLook(const GridView *grid, const GridCell *c, const QModelIndex &index, const QRect &r,
                  const QStyleOptionViewItem &option)
{
    const GridModel *m = grid->gridModel();
    const bool fixed = index.row() < grid->fixedRows() || index.column() < grid->fixedCols();
    const QPalette &pal = option.palette;
    CellLook look;
    look.back = fixed ? pal.color(QPalette::Button) : pal.color(QPalette::Base);
    if (!fixed && grid->backColorAlternate().isValid() && (index.row() - grid->fixedRows()) % 2 == 1)
        look.back = grid->backColorAlternate();
    if (c->back.isValid())
        look.back = c->back;
    const bool current = !fixed && (option.state & QStyle::State_Selected);
    if (current)
        look.back = pal.color(QPalette::Highlight);

    look.font = cellFont(option.font, c);
    look.flags = cellFlags(m, c, index.column());
    look.text = fittedText(look.font, c->text, textRoom(r), look.flags, &look.cut);
    const QRect words =
        look.text.isEmpty() ? QRect() : QFontMetrics(look.font).boundingRect(textRoom(r), look.flags, look.text);
    double darkest = luminance(look.back), lightest = darkest;
    if (!c->picture.isNull()) {
        const QRect inside = r.adjusted(1, 1, -1, -1);
        QSize size = c->picture.deviceIndependentSize().toSize();
        look.pictureRect = QStyle::alignedRect(Qt::LeftToRight, c->pictureAlignment, size, inside);
        look.picture = c->picture;
        if (words.intersects(look.pictureRect)) {
            // Under text the picture is a mark as tall as the cell: drawn small and strong it hides the
            // letters it stands on, and they hide it.
            size = size.scaled(std::min(inside.height(), 2 * size.height()), inside.height(), Qt::KeepAspectRatio);
            look.pictureRect = QStyle::alignedRect(Qt::LeftToRight, c->pictureAlignment, size, inside);
            look.picture = paleMark(c->picture, size);
            const QImage mark = look.picture.toImage();
            for (int y = 0; y < mark.height(); ++y)
                for (int x = 0; x < mark.width(); ++x) {
                    const QColor px = mark.pixelColor(x, y);
                    if (px.alpha() == 0)
                        continue;
                    const double t = px.alphaF();
                    const QColor over((1 - t) * look.back.red() + t * px.red(),
                                      (1 - t) * look.back.green() + t * px.green(),
                                      (1 - t) * look.back.blue() + t * px.blue());
                    darkest = std::min(darkest, luminance(over));
                    lightest = std::max(lightest, luminance(over));
                }
        }
    }
    look.fore = fixed ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Text);
    if (c->fore.isValid())
        look.fore = c->fore;
    if (current)
        look.fore = pal.color(QPalette::HighlightedText);
    // Every cell's text reads on what lies under it, with room for the mark's smoothed edges drawn at the
    // cell's scale (4.5:1 is the least any pixel may give).
    look.fore = readableColour(look.fore, darkest, lightest, 5.0);
    return look;
}

// Paints every cell itself: the fixed cells in the button face, the lines in the grid's two styles.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(GridView *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const GridCell *c = m_grid->gridModel()->cellIf(index.row(), index.column());
        if (!c)
            return;
        const bool fixed = index.row() < m_grid->fixedRows() || index.column() < m_grid->fixedCols();
        const QRect r = option.rect;
        const CellLook look = cellLook(m_grid, c, index, r, option);
        p->save();
        p->fillRect(r, look.back);
        if (!look.picture.isNull()) {
            p->setRenderHint(QPainter::SmoothPixmapTransform);
            p->drawPixmap(look.pictureRect, look.picture);
        }
        if (!look.text.isEmpty()) {
            p->setFont(look.font);
            p->setPen(look.fore);
            p->drawText(textRoom(r), look.flags, look.text);
        }
        drawLines(p, r, fixed ? m_grid->gridLinesFixed() : m_grid->gridLines(), option.palette);
        p->restore();
    }

    // A text cut short reads whole in the cell's tool tip, above the grid's own tip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const GridCell *c = m_grid->gridModel()->cellIf(index.row(), index.column());
        if (event->type() == QEvent::ToolTip && c && cellLook(m_grid, c, index, option.rect, option).cut) {
            const QString own = m_grid->toolTip();
            QToolTip::showText(event->globalPos(), own.isEmpty() ? c->text : c->text + QLatin1Char('\n') + own,
                               view->viewport(), option.rect);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    static void drawLines(QPainter *p, const QRect &r, GridLineStyle style, const QPalette &pal)
    {
        switch (style) {
        case GridLineStyle::None:
            return;
        case GridLineStyle::Flat:
            p->setPen(pal.color(QPalette::Mid));
            p->drawLine(r.topRight(), r.bottomRight());
            p->drawLine(r.bottomLeft(), r.bottomRight());
            return;
        case GridLineStyle::Inset:
        case GridLineStyle::Raised: {
            const QColor light = pal.color(QPalette::Light), dark = pal.color(QPalette::Dark);
            const bool inset = style == GridLineStyle::Inset;
            p->setPen(inset ? dark : light);
            p->drawLine(r.topLeft(), r.topRight());
            p->drawLine(r.topLeft(), r.bottomLeft());
            p->setPen(inset ? light : dark);
            p->drawLine(r.topRight(), r.bottomRight());
            p->drawLine(r.bottomLeft(), r.bottomRight());
            return;
        }
        }
    }

    GridView *m_grid;
};

int GridView::textLines(const QFont &font, const QString &text, int columnPixels)
{
    const int room = textRoom(QRect(0, 0, columnPixels, 1)).width();
    if (text.isEmpty() || room <= 0)
        return 0;
    // Measured as the cell draws it, so that what fits by this count fits when drawn.
    const QFontMetrics metrics(font);
    const QRect needs = metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, text);
    if (needs.width() > room)
        return 0;
    return std::max(1, int(std::lround(double(needs.height()) / metrics.lineSpacing())));
}

GridView::GridView(QWidget *parent) : QTableView(parent), m_model(new GridModel(this))
{
    setModel(m_model);
    setItemDelegate(new GridDelegate(this));
    setShowGrid(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setWordWrap(true);
    // Columns of unequal widths scroll by pixels: a scroll by whole columns stops past the last one, leaving
    // an empty strip, and its bar counts columns while the view has moved by pixels. Rows as well, so that a
    // cell is scrolled just clear of the fixed cells.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_model->resize(2, 2);
}

GridView::~GridView() = default;

int GridView::rows() const
{
    return m_model->rowCount();
}
void GridView::setRows(int rows)
{
    m_model->resize(rows, cols());
}
int GridView::cols() const
{
    return m_model->columnCount();
}
void GridView::setCols(int cols)
{
    m_model->resize(rows(), cols);
}

void GridView::setFixedRows(int rows)
{
    m_fixedRows = std::max(0, rows);
    viewport()->update();
}

void GridView::setFixedCols(int cols)
{
    m_fixedCols = std::max(0, cols);
    viewport()->update();
}

QString GridView::textMatrix(int row, int col) const
{
    const GridCell *c = m_model->cellIf(row, col);
    return c ? c->text : QString();
}

QString GridView::shownText(int row, int col) const
{
    const GridCell *c = m_model->cellIf(row, col);
    if (!c)
        return QString();
    bool cut = false;
    return fittedText(cellFont(font(), c), c->text,
                      textRoom(QRect(0, 0, columnWidth(col), QTableView::rowHeight(row))),
                      cellFlags(m_model, c, col), &cut);
}

void GridView::setTextMatrix(int row, int col, const QString &text)
{
    if (GridCell *c = m_model->cell(row, col)) {
        c->text = text;
        m_model->changed(row, col);
    }
}

QVariant GridView::cellData(int row, int col) const
{
    const GridCell *c = m_model->cellIf(row, col);
    return c ? c->data : QVariant();
}

void GridView::setCellData(int row, int col, const QVariant &data)
{
    if (GridCell *c = m_model->cell(row, col))
        c->data = data;
}

QColor GridView::cellForeColor(int row, int col) const
{
    const GridCell *c = m_model->cellIf(row, col);
    return c ? c->fore : QColor();
}

void GridView::setCellForeColor(int row, int col, const QColor &colour)
{
    if (GridCell *c = m_model->cell(row, col)) {
        c->fore = colour;
        m_model->changed(row, col);
    }
}

QColor GridView::cellBackColor(int row, int col) const
{
    const GridCell *c = m_model->cellIf(row, col);
    return c ? c->back : QColor();
}

void GridView::setCellBackColor(int row, int col, const QColor &colour)
{
    if (GridCell *c = m_model->cell(row, col)) {
        c->back = colour;
        m_model->changed(row, col);
    }
}

bool GridView::cellFontBold(int row, int col) const
{
    const GridCell *c = m_model->cellIf(row, col);
    return c && c->bold;
}

void GridView::setCellFontBold(int row, int col, bool bold)
{
    if (GridCell *c = m_model->cell(row, col)) {
        c->bold = bold;
        m_model->changed(row, col);
    }
}

double GridView::cellFontSize(int row, int col) const
{
    const GridCell *c = m_model->cellIf(row, col);
    return c ? c->fontSize : 0;
}

void GridView::setCellFontSize(int row, int col, double points)
{
    if (GridCell *c = m_model->cell(row, col)) {
        c->fontSize = points;
        m_model->changed(row, col);
    }
}

QPixmap GridView::cellPicture(int row, int col) const
{
    const GridCell *c = m_model->cellIf(row, col);
    return c ? c->picture : QPixmap();
}

void GridView::setCellPicture(int row, int col, const QPixmap &picture, Qt::Alignment alignment)
{
    if (GridCell *c = m_model->cell(row, col)) {
        c->picture = picture;
        c->pictureAlignment = alignment;
        m_model->changed(row, col);
    }
}

Qt::Alignment GridView::cellAlignment(int row, int col) const
{
    const GridCell *c = m_model->cellIf(row, col);
    if (!c)
        return {};
    return c->alignment ? c->alignment : m_model->m_colAlignment[col];
}

void GridView::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    if (GridCell *c = m_model->cell(row, col)) {
        c->alignment = alignment;
        m_model->changed(row, col);
    }
}

QVariant GridView::rowData(int row) const
{
    return row >= 0 && row < rows() ? m_model->m_rowData[row] : QVariant();
}

void GridView::setRowData(int row, const QVariant &data)
{
    if (row >= 0 && row < rows())
        m_model->m_rowData[row] = data;
}

QVariant GridView::colData(int col) const
{
    return col >= 0 && col < cols() ? m_model->m_colData[col] : QVariant();
}

void GridView::setColData(int col, const QVariant &data)
{
    if (col >= 0 && col < cols())
        m_model->m_colData[col] = data;
}

Qt::Alignment GridView::colAlignment(int col) const
{
    return col >= 0 && col < cols() ? m_model->m_colAlignment[col] : Qt::Alignment();
}

void GridView::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols())
        return;
    m_model->m_colAlignment[col] = alignment;
    viewport()->update();
}

int GridView::colWidth(int col) const
{
    return pixelsToTwipsX(columnWidth(col));
}
void GridView::setColWidth(int col, int twips)
{
    setColumnWidth(col, std::max(0, twipsToPixelsX(twips)));
}
int GridView::rowHeight(int row) const
{
    return pixelsToTwipsY(QTableView::rowHeight(row));
}
void GridView::setRowHeight(int row, int twips)
{
    QTableView::setRowHeight(row, std::max(0, twipsToPixelsY(twips)));
}

void GridView::setGridLines(GridLineStyle style)
{
    m_gridLines = style;
    viewport()->update();
}

void GridView::setGridLinesFixed(GridLineStyle style)
{
    m_gridLinesFixed = style;
    viewport()->update();
}

void GridView::setBackColorAlternate(const QColor &colour)
{
    m_alternate = colour;
    viewport()->update();
}

int GridView::row() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}
int GridView::col() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void GridView::setCurrentCell(int row, int col)
{
    setCurrentIndex(m_model->index(row, col));
}

void GridView::clear()
{
    m_model->clearCells();
    emit cleared();
}

SortType GridView::colSortType(int col) const
{
    return col >= 0 && col < cols() ? m_model->m_colSortType[col] : SortType::Text;
}

void GridView::setColSortType(int col, SortType type)
{
    if (col >= 0 && col < cols())
        m_model->m_colSortType[col] = type;
}

void GridView::sortRows(int col, Qt::SortOrder order)
{
    std::vector<int> heights(rows());
    for (int r = 0; r < rows(); ++r)
        heights[r] = QTableView::rowHeight(r);
    const std::vector<int> moved = m_model->sortRows(m_fixedRows, col, order, colSortType(col));
    // Row heights move with their rows as well.
    for (size_t r = 0; r < moved.size(); ++r)
        if (heights[moved[r]] != QTableView::rowHeight(static_cast<int>(r)))
            QTableView::setRowHeight(static_cast<int>(r), heights[moved[r]]);
}

QPicture GridView::rowsPicture(int firstRow, int lastRow) const
{
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, rows() - 1);
    QPicture picture;
    if (firstRow > lastRow)
        return picture;
    const int top = verticalHeader()->sectionPosition(firstRow);
    const int bottom = verticalHeader()->sectionPosition(lastRow) + verticalHeader()->sectionSize(lastRow);
    picture.setBoundingRect(QRect(0, top, horizontalHeader()->length(), bottom - top));
    QPainter painter(&picture);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    for (int r = firstRow; r <= lastRow; ++r) {
        if (isRowHidden(r) || QTableView::rowHeight(r) <= 0)
            continue;
        for (int c = 0; c < cols(); ++c) {
            if (isColumnHidden(c) || columnWidth(c) <= 0)
                continue;
            QStyleOptionViewItem cell = option;
            cell.index = m_model->index(r, c);
            cell.rect = QRect(horizontalHeader()->sectionPosition(c), verticalHeader()->sectionPosition(r),
                              columnWidth(c), QTableView::rowHeight(r));
            itemDelegate()->paint(&painter, cell, cell.index);
        }
    }
    painter.end();
    return picture;
}

int GridView::fixedWidth() const
{
    int width = 0;
    for (int c = 0; c < std::min(m_fixedCols, cols()); ++c)
        width += isColumnHidden(c) ? 0 : columnWidth(c);
    return width;
}

int GridView::fixedHeight() const
{
    int height = 0;
    for (int r = 0; r < std::min(m_fixedRows, rows()); ++r)
        height += isRowHidden(r) ? 0 : QTableView::rowHeight(r);
    return height;
}

QModelIndex GridView::indexAt(const QPoint &point) const
{
    // Over the fixed cells, the fixed cell there; elsewhere the scrolled cell.
    const auto fixedAt = [](int at, int count, const std::function<int(int)> &size) {
        for (int i = 0, start = 0; i < count; start += size(i), ++i)
            if (at >= start && at < start + size(i))
                return i;
        return -1;
    };
    const int col = point.x() < fixedWidth()
                        ? fixedAt(point.x(), std::min(m_fixedCols, cols()),
                                  [this](int c) { return isColumnHidden(c) ? 0 : columnWidth(c); })
                        : columnAt(point.x());
    const int row = point.y() < fixedHeight()
                        ? fixedAt(point.y(), std::min(m_fixedRows, rows()),
                                  [this](int r) { return isRowHidden(r) ? 0 : QTableView::rowHeight(r); })
                        : rowAt(point.y());
    return row >= 0 && col >= 0 ? m_model->index(row, col) : QModelIndex();
}

QRect GridView::visualRect(const QModelIndex &index) const
{
    QRect r = QTableView::visualRect(index);
    if (!index.isValid() || r.isEmpty())
        return r;
    if (index.column() < m_fixedCols)
        r.moveLeft(horizontalHeader()->sectionPosition(index.column()));
    if (index.row() < m_fixedRows)
        r.moveTop(verticalHeader()->sectionPosition(index.row()));
    return r;
}

void GridView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || (m_fixedCols == 0 && m_fixedRows == 0)) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // Between the fixed cells and the far edge, each way a scrolled cell lies.
    const auto bring = [](QScrollBar *bar, int start, int size, int fixed, int room) {
        if (start < fixed)
            bar->setValue(bar->value() - (fixed - start));
        else if (start + size > room)
            bar->setValue(bar->value() + std::min(start + size - room, start - fixed));
    };
    if (index.column() >= m_fixedCols && !isColumnHidden(index.column()))
        bring(horizontalScrollBar(), columnViewportPosition(index.column()), columnWidth(index.column()), fixedWidth(),
              viewport()->width());
    if (index.row() >= m_fixedRows && !isRowHidden(index.row()))
        bring(verticalScrollBar(), rowViewportPosition(index.row()), QTableView::rowHeight(index.row()), fixedHeight(),
              viewport()->height());
}

void GridView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    const int fixedCols = std::min(m_fixedCols, cols()), fixedRows = std::min(m_fixedRows, rows());
    if (fixedCols == 0 && fixedRows == 0)
        return;
    // The fixed cells drawn again where they stand, over the cells scrolled under them: the fixed column beside
    // the rows, the fixed rows over the columns, the corner over both.
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const auto paintCell = [&](int r, int c) {
        const QModelIndex i = m_model->index(r, c);
        const QRect rect = visualRect(i);
        if (rect.isEmpty() || !rect.intersects(event->rect()))
            return;
        QStyleOptionViewItem cell = option;
        cell.rect = rect;
        cell.index = i;
        itemDelegate()->paint(&painter, cell, i);
    };
    for (int r = fixedRows; r < rows(); ++r)
        for (int c = 0; c < fixedCols; ++c)
            paintCell(r, c);
    for (int r = 0; r < fixedRows; ++r)
        for (int c = fixedCols; c < cols(); ++c)
            paintCell(r, c);
    for (int r = 0; r < fixedRows; ++r)
        for (int c = 0; c < fixedCols; ++c)
            paintCell(r, c);
}

void GridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The fixed cells stay where they are: the view is drawn again whole rather than moved.
    if (m_fixedCols > 0 || m_fixedRows > 0)
        viewport()->update();
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid() && (i.row() < m_fixedRows || i.column() < m_fixedCols)) {
        if (event->button() == Qt::LeftButton)
            runHandler(this, [&] { emit fixedCellClick(i.row(), i.column()); });
        return; // fixed cells never become current
    }
    QTableView::mousePressEvent(event);
}

void GridView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex i = indexAt(event->position().toPoint());
    m_mouseRow = i.isValid() ? i.row() : -1;
    m_mouseCol = i.isValid() ? i.column() : -1;
    QTableView::mouseMoveEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        runHandler(this, [&] { emit dblClick(); });
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        m_pressedKey = event->key();
    QTableView::keyPressEvent(event);
}

void GridView::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat() && event->key() == m_pressedKey) {
        m_pressedKey = 0;
        runHandler(this, [&] { emit keyUp(event->key(), event->modifiers()); });
    }
    QTableView::keyReleaseEvent(event);
}

void GridView::focusOutEvent(QFocusEvent *event)
{
    // A key pressed here and let go elsewhere (in a window its press opened) is not let go here later.
    m_pressedKey = 0;
    QTableView::focusOutEvent(event);
}

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        runHandler(this, [&] { emit currentCellChanged(current.row(), current.column()); });
}

} // namespace vtx::platform
