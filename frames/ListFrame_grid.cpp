// A grid as a list of the frame: its header sort, its corner refill and its current cell kept through a refill.

#include "frames/ListFrame.h"
#include "frames/ReadScope.h"

#include "core/SoundEvents.h"
#include "platform/ui/GridView.h"

namespace vtx::frames {

// Registers the grid in m_grids, where sorting, activation and the keeping of cells look it up, so
// a grid made elsewhere gets none of these. The first grid becomes the print target unless one is
// already set.
platform::GridView *ListFrame::addGrid(const QString &name, std::function<void()> fill, std::function<void()> open)
{
    auto *grid = new platform::GridView(this);
    grid->setObjectName(name);
    if (!m_PrintTarget)
        m_PrintTarget = grid;
    m_grids.push_back({grid, std::move(fill), std::move(open), {}});
    connect(grid, &platform::GridView::fixedCellClick, this, [this, grid](int row, int col) {
        if (row == 0)
            sortGrid(grid, col);
    });
    connect(grid, &platform::GridView::dblClick, this, [this, grid] { activateGrid(grid); });
    // A cleared grid forgets its sort directions, so the next click on a column counts as its
    // first again.
    connect(grid, &platform::GridView::cleared, this, [this, grid] {
        if (SortedGrid *e = gridEntry(grid))
            e->descending.clear();
    });
    return grid;
}

ListFrame::SortedGrid *ListFrame::gridEntry(const platform::GridView *grid)
{
    for (SortedGrid &e : m_grids)
        if (e.grid == grid)
            return &e;
    return nullptr;
}

void ListFrame::sortGrid(platform::GridView *grid, int col)
{
    SortedGrid *e = gridEntry(grid);
    // A grid with nothing below its fixed rows is left alone, without a sound or a change of
    // direction.
    if (!e || col < 0 || col >= grid->cols() || grid->rows() <= grid->fixedRows())
        return;
    const int keepCol = grid->col();
    const bool keep = keepCol >= 0 && grid->row() >= grid->fixedRows();
    // The text is read before the sort, because afterwards the same row number may hold another
    // row.
    const QString keepText = keep ? grid->textMatrix(grid->row(), keepCol) : QString();
    // Every column stands "DESC" after a fill, so its first click sorts ascending.
    const bool ascending = e->descending.value(col, true);
    grid->sortRows(col, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The current cell is found again by its text in its own column, and the first row that
    // matches takes it. A current cell in a fixed column is not looked for.
    if (keep && keepCol >= grid->fixedCols()) {
        for (int row = grid->fixedRows(); row < grid->rows(); ++row)
            if (grid->textMatrix(row, keepCol) == keepText) {
                grid->setCurrentCell(row, keepCol);
                break;
            }
    }
    // The map holds the direction last used. A first click on column 3 reads the default true,
    // sorts ascending and stores false; the second reads false, sorts descending and stores true.
    e->descending[col] = !ascending;
    core::Play_Sound(ascending ? 1 : 2);
}

void ListFrame::activateGrid(platform::GridView *grid)
{
    SortedGrid *e = gridEntry(grid);
    if (!e)
        return;
    // A double click on the top left cell runs the grid's fill again; anywhere else it runs the
    // open action, if the grid has one.
    if (grid->mouseRow() == 0 && grid->mouseCol() == 0) {
        if (e->fill)
            guardRead(this, e->fill);
    } else if (e->open) {
        guardRead(this, e->open);
    }
}

namespace {

// What a row or a column of a grid stands for: its data (a week, a team), else its heading.
QVariant rowMeaning(const platform::GridView *grid, int row)
{
    const QVariant data = grid->rowData(row);
    return data.isValid() && !data.isNull() ? data : QVariant(grid->textMatrix(row, 0));
}

QVariant colMeaning(const platform::GridView *grid, int col)
{
    const QVariant data = grid->colData(col);
    return data.isValid() && !data.isNull() ? data : QVariant(grid->textMatrix(0, col));
}

} // namespace

// refillKeepingRows calls this before the refill and hands each result to keepCurrentCell after
// it. Cells are noted by meaning, since a refill may move the same week or team to another row or
// column. A grid whose current cell lies in its fixed part is left out.
std::vector<ListFrame::KeptCell> ListFrame::currentCells() const
{
    std::vector<KeptCell> cells;
    for (const SortedGrid &e : m_grids) {
        platform::GridView *grid = e.grid;
        if (!grid || grid->row() < grid->fixedRows() || grid->col() < grid->fixedCols())
            continue;
        cells.push_back({grid, rowMeaning(grid, grid->row()), colMeaning(grid, grid->col())});
    }
    return cells;
}

void ListFrame::keepCurrentCell(const KeptCell &cell)
{
    platform::GridView *grid = cell.grid;
    if (!grid)
        return;
    int row = -1, col = -1;
    // Both searches stop at the first match, because row and col then leave -1.
    for (int r = grid->fixedRows(); r < grid->rows() && row < 0; ++r)
        if (rowMeaning(grid, r) == cell.row)
            row = r;
    for (int c = grid->fixedCols(); c < grid->cols() && col < 0; ++c)
        if (colMeaning(grid, c) == cell.col)
            col = c;
    // A week or team the refill no longer shows leaves the cell the fill chose.
    if (row < 0 || col < 0)
        return;
    // The cell is set only where the refill left it elsewhere, but the grid scrolls to it in
    // either case.
    if (grid->row() != row || grid->col() != col)
        guardRead(this, [&] { grid->setCurrentCell(row, col); });
    grid->scrollTo(grid->model()->index(row, col));
}

} // namespace vtx::frames
