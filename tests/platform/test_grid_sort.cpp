// The grid sorts its rows both ways by typed keys, and everything of a row moves with it.
#include "platform/ui/GridView.h"
#include "platform/ui/ListView.h"

#include <QPixmap>
#include <gtest/gtest.h>

using namespace vtx::platform;

namespace {

struct Team {
    const char *name;
    const char *points;
    const char *date;
};

const Team kSortTeams[] = {
    {"Navy", "9", "11/3/2007"}, {"air force", "31", "9/1/2007"}, {"Army", "100", "10/13/2007"}, {"", "", ""}};

// One fixed row; every data row carries data, colours, bold, a font size, a picture, row data and a height
// of its own.
void fill(GridView &grid)
{
    grid.setRows(5);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setTextMatrix(0, 0, QStringLiteral("Team"));
    grid.setColSortType(1, SortType::Number);
    grid.setColSortType(2, SortType::Date);
    for (int r = 1; r <= 4; ++r) {
        const Team &t = kSortTeams[r - 1];
        grid.setTextMatrix(r, 0, QString::fromLatin1(t.name));
        grid.setTextMatrix(r, 1, QString::fromLatin1(t.points));
        grid.setTextMatrix(r, 2, QString::fromLatin1(t.date));
        grid.setCellData(r, 0, QStringLiteral("data %1").arg(t.name));
        grid.setCellForeColor(r, 1, QColor(r * 40, 0, 0));
        grid.setCellBackColor(r, 2, QColor(0, r * 40, 0));
        grid.setCellFontBold(r, 0, r == 3);
        grid.setCellFontSize(r, 1, 6 + r);
        QPixmap picture(4 + r, 4);
        picture.fill(Qt::red);
        grid.setCellPicture(r, 2, picture);
        grid.setRowData(r, QStringLiteral("tag %1").arg(t.name));
        grid.setRowHeight(r, 240 + 60 * r);
    }
}

// The row holding a team, after a sort.
int rowOf(const GridView &grid, const char *name)
{
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.textMatrix(r, 0) == QLatin1String(name))
            return r;
    return -1;
}

} // namespace

TEST(GridSort, SortsBothWaysByTypedKeysKeepingRowData)
{
    const struct {
        int col;
        Qt::SortOrder order;
        std::vector<const char *> names;
    } cases[] = {
        {0, Qt::AscendingOrder, {"air force", "Army", "Navy", ""}}, // text without case; empty last
        {0, Qt::DescendingOrder, {"Navy", "Army", "air force", ""}},
        {1, Qt::AscendingOrder, {"Navy", "air force", "Army", ""}}, // 9 < 31 < 100, not as text
        {1, Qt::DescendingOrder, {"Army", "air force", "Navy", ""}},
        {2, Qt::AscendingOrder, {"air force", "Army", "Navy", ""}}, // by date, not as text
        {2, Qt::DescendingOrder, {"Navy", "Army", "air force", ""}},
    };
    for (const auto &c : cases) {
        GridView grid;
        fill(grid);
        grid.sortRows(c.col, c.order);
        EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("Team")); // the fixed row stays
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(grid.textMatrix(k + 1, 0), QString::fromLatin1(c.names[k])) << c.col << ' ' << c.order;
        // Every cell's data, colours, fonts and picture, the row's tag and its height went with the row.
        for (int original = 1; original <= 4; ++original) {
            const Team &t = kSortTeams[original - 1];
            const int r = rowOf(grid, t.name);
            ASSERT_GT(r, 0);
            EXPECT_EQ(grid.textMatrix(r, 1), QString::fromLatin1(t.points));
            EXPECT_EQ(grid.textMatrix(r, 2), QString::fromLatin1(t.date));
            EXPECT_EQ(grid.cellData(r, 0).toString(), QStringLiteral("data %1").arg(t.name));
            EXPECT_EQ(grid.cellForeColor(r, 1), QColor(original * 40, 0, 0));
            EXPECT_EQ(grid.cellBackColor(r, 2), QColor(0, original * 40, 0));
            EXPECT_EQ(grid.cellFontBold(r, 0), original == 3);
            EXPECT_EQ(grid.cellFontSize(r, 1), 6 + original);
            EXPECT_EQ(grid.cellPicture(r, 2).width(), 4 + original);
            EXPECT_EQ(grid.rowData(r).toString(), QStringLiteral("tag %1").arg(t.name));
            EXPECT_NEAR(grid.rowHeight(r), 240 + 60 * original, 15);
        }
    }
}

TEST(GridSort, TheCurrentCellStaysOnItsRow)
{
    GridView grid;
    fill(grid);
    grid.setCurrentCell(rowOf(grid, "Army"), 1);
    grid.sortRows(1, Qt::DescendingOrder);
    EXPECT_EQ(grid.row(), rowOf(grid, "Army"));
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
}
