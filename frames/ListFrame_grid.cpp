// A grid as a list of the frame: its header sort and its corner refill.

#include "frames/ListFrame.h"
#include "frames/ReadScope.h"

#include "core/SoundEvents.h"
#include "platform/ui/GridView.h"

namespace vtx::frames {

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
    if (!e || col < 0 || col >= grid->cols() || grid->rows() <= grid->fixedRows())
        return;
    const int keepCol = grid->col();
    const bool keep = keepCol >= 0 && grid->row() >= grid->fixedRows();
    const QString keepText = keep ? grid->textMatrix(grid->row(), keepCol) : QString();
    // Every column stands "DESC" after a fill, so its first click sorts ascending.
    const bool ascending = e->descending.value(col, true);
    grid->sortRows(col, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (keep && keepCol >= grid->fixedCols()) {
        for (int row = grid->fixedRows(); row < grid->rows(); ++row)
            if (grid->textMatrix(row, keepCol) == keepText) {
                grid->setCurrentCell(row, keepCol);
                break;
            }
    }
    e->descending[col] = !ascending;
    core::Play_Sound(ascending ? 1 : 2);
}

void ListFrame::activateGrid(platform::GridView *grid)
{
    SortedGrid *e = gridEntry(grid);
    if (!e)
        return;
    if (grid->mouseRow() == 0 && grid->mouseCol() == 0) {
        if (e->fill)
            guardRead(this, e->fill);
    } else if (e->open) {
        guardRead(this, e->open);
    }
}

} // namespace vtx::frames
