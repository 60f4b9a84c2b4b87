// A window whose list is a grid: a header click sorts the rows both ways with their cells and row data,
// the current cell stays on its text, the corner cell's double-click refills in the rows' own order, and
// the standard toolbar copies the grid as it is shown.
#include "frames/ListWindow.h"

#include "platform/ui/GridView.h"
#include "platform/ui/ToolBar.h"
#include "support/OpenDatafiles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVBoxLayout>
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace vtx;
using frames::ListWindow;
using platform::GridView;

namespace {

struct Week {
    const char *label, *game;
};
const Week kWeeks[] = {{"Sep 1", "Marshall"}, {"Sep 8", "at Temple"}, {"Sep 15", "East Carolina"}, {"Sep 22", ""}};

class frmWeeksGrid : public ListWindow {
public:
    frmWeeksGrid() : ListWindow(QStringLiteral("frmWeeksGrid"))
    {
        grdWeeks = addGrid(QStringLiteral("grdWeeks"), [this] { Fill_Lists(); }, [this] { ++opened; });
        body()->addWidget(grdWeeks);
    }
    GridView *grdWeeks = nullptr;
    int fills = 0, opened = 0;

protected:
    QString caption() const override { return QStringLiteral("Weeks"); }
    void Fill_Lists() override
    {
        ++fills;
        grdWeeks->clear();
        grdWeeks->setRows(5);
        grdWeeks->setCols(2);
        grdWeeks->setTextMatrix(0, 0, QStringLiteral("Week"));
        grdWeeks->setTextMatrix(0, 1, QStringLiteral("Game"));
        for (int r = 1; r <= 4; ++r) {
            grdWeeks->setTextMatrix(r, 0, QLatin1String(kWeeks[r - 1].label));
            grdWeeks->setTextMatrix(r, 1, QLatin1String(kWeeks[r - 1].game));
            grdWeeks->setRowData(r, r);
            grdWeeks->setCellData(r, 1, QStringLiteral("week %1").arg(r));
        }
    }
};

class GridWindowTest : public test::OpenDatafilesTest {};

QStringList column(const GridView *grid, int col)
{
    QStringList out;
    for (int r = 1; r < grid->rows(); ++r)
        out << grid->textMatrix(r, col);
    return out;
}

// The mouse moved over a cell, as the grid hears it.
void hover(GridView *grid, int row, int col)
{
    const QPointF at = grid->visualRect(grid->model()->index(row, col)).center();
    QMouseEvent move(QEvent::MouseMove, at, grid->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
}

// Each row still holds its own week: the label, the cell's data and the row's data agree.
void expectRowsWhole(const GridView *grid)
{
    for (int r = 1; r < grid->rows(); ++r) {
        const int week = grid->rowData(r).toInt();
        ASSERT_GE(week, 1);
        EXPECT_EQ(grid->textMatrix(r, 0), QLatin1String(kWeeks[week - 1].label));
        EXPECT_EQ(grid->cellData(r, 1).toString(), QStringLiteral("week %1").arg(week));
    }
}

} // namespace

TEST_F(GridWindowTest, HeaderClicksSortBothWaysKeepingRowsAndTheCurrentCell)
{
    std::unique_ptr<frmWeeksGrid> w(ListWindow::create<frmWeeksGrid>());
    GridView *grid = w->grdWeeks;
    grid->setCurrentCell(3, 1); // East Carolina
    emit grid->fixedCellClick(0, 1);
    EXPECT_EQ(column(grid, 1), (QStringList{QStringLiteral("at Temple"), QStringLiteral("East Carolina"),
                                            QStringLiteral("Marshall"), QString()}))
        << "a column stands descending after the fill, so its first click sorts ascending";
    expectRowsWhole(grid);
    EXPECT_EQ(grid->textMatrix(grid->row(), 1), QStringLiteral("East Carolina"));

    emit grid->fixedCellClick(0, 1);
    EXPECT_EQ(column(grid, 1), (QStringList{QStringLiteral("Marshall"), QStringLiteral("East Carolina"),
                                            QStringLiteral("at Temple"), QString()}))
        << "descending next, the empty cell last";
    expectRowsWhole(grid);
    EXPECT_EQ(grid->textMatrix(grid->row(), 1), QStringLiteral("East Carolina"));

    // The toolbar copies the grid as shown.
    QGuiApplication::clipboard()->clear();
    w->toolbarButtonClick(w->tbrExportCopy, QStringLiteral("copy"));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_LT(copied.indexOf(QStringLiteral("Marshall")), copied.indexOf(QStringLiteral("at Temple"))) << copied.toStdString();

    // A cell's double-click opens; the corner's refills in week order, and the next sort starts afresh.
    hover(grid, 2, 1);
    emit grid->dblClick();
    EXPECT_EQ(w->opened, 1);
    const int fills = w->fills;
    hover(grid, 0, 0);
    emit grid->dblClick();
    EXPECT_EQ(w->fills, fills + 1);
    EXPECT_EQ(w->opened, 1);
    EXPECT_EQ(column(grid, 0), (QStringList{QStringLiteral("Sep 1"), QStringLiteral("Sep 8"), QStringLiteral("Sep 15"),
                                            QStringLiteral("Sep 22")}));
    emit grid->fixedCellClick(0, 1);
    EXPECT_EQ(column(grid, 1).first(), QStringLiteral("at Temple")) << "ascending again after the refill";
}
