// Filling and sorting 100,000 rows of eight columns in the list view, against the bare work in the same
// run: a minimal table model taking the same texts row by row into a plain QTreeView, the same fill
// through QStandardItemModel, and a stable sort of the same parsed keys. Prints each time and its ratio
// (target: the fill well under a second).
#include "bench/BenchList.h"
#include "bench/BestOf.h"
#include "platform/ui/ListView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace vtx::platform;

namespace {

// Generates one table of texts up front and feeds it to three views in turn: the list view, a
// plain tree view over a minimal model, and one over QStandardItemModel. Each timed fill empties
// its model first and ends by processing events, so the view's reaction is counted too. The list
// view sorts work on the rows its last fill left behind, so they must come after it; the bare
// sorts read the texts directly.
constexpr int kRows = 100000;
constexpr int kCols = 8;


// The texts a team list shows: a name, records, percentages, a rating, a date, an opponent.
std::array<QString, kCols> rowTexts(int row)
{
    // 64 bits are needed for the last column: 99999 * 104729 is about 10.5 billion, beyond a
    // 32-bit int.
    const qint64 i = row;
    // 7919 shares no factor with 100000, so every name is distinct but out of order: row 1 gives
    // Team 7919, and row 13 gives 102947 % 100000, Team 2947. The last column is scattered in the
    // same way.
    return {QStringLiteral("Team %1").arg((i * 7919) % kRows),
            QString::number(i % 13),
            QString::number((i * 3) % 11),
            QString::number(double((i * 37) % 1000) / 1000.0, 'f', 3),
            QString::number(double((i * 53) % 900) / 10.0, 'f', 1),
            QStringLiteral("%1/%2").arg(1 + i % 12).arg(1 + i % 28),
            QStringLiteral("at Opponent %1").arg(i % 500),
            QString::number((i * 104729) % 100000)};
}

// Holds the rows in a plain vector and hands out display text only, so its fill shows roughly the
// least a Qt model has to do.
class BareModel : public QAbstractTableModel {
public:
    // A valid parent has no rows, which keeps the tree flat; returning the count there would give
    // every row children of its own.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kCols; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(rows[index.row()][index.column()]) : QVariant();
    }
    void fill(const std::vector<std::array<QString, kCols>> &source)
    {
        // The reset pair must enclose the assignment, so that attached views drop their old
        // indexes and read the new row count.
        beginResetModel();
        rows = source;
        endResetModel();
    }
    std::vector<std::array<QString, kCols>> rows;
};

} // namespace

int main(int argc, char **argv)
{
    // Has to precede QApplication, which picks its platform plugin when it is constructed.
    vtx::bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    std::vector<std::array<QString, kCols>> texts;
    texts.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        texts.push_back(rowTexts(i));

    ListView list;
    for (int c = 0; c < kCols; ++c)
        list.columnHeaders().add(QString(), QStringLiteral("C%1").arg(c), 900);
    // Columns count from 1 here, so item 8 is the last one, filled from t[7]; the bare number sort
    // reads the same index 7.
    list.columnHeaders().item(8).setSortType(SortType::Number);
    list.resize(900, 600);
    list.show();

    const double fill = vtx::bench::bestOf(5, [&] {
        // Clearing is part of the timed work, and it lets every run add the same keys, "0a" to
        // "99999a", again.
        list.listItems().clear();
        for (int i = 0; i < kRows; ++i) {
            const auto &t = texts[size_t(i)];
            ListItem item = list.listItems().add(QString::number(i) + QLatin1Char('a'), t[0]);
            item.setTag(t[5]);
            // Text 0 went in as the item's own text, so the sub-items start at 1.
            for (int c = 1; c < kCols; ++c)
                item.setSubItem(c, t[size_t(c)]);
        }
        QCoreApplication::processEvents(); // the view takes the rows and lays them out
    });

    BareModel bare;
    QTreeView bareView;
    // Lets the tree view take one row's height for all of them instead of measuring each.
    bareView.setUniformRowHeights(true);
    bareView.setModel(&bare);
    bareView.resize(900, 600);
    bareView.show();
    const double bareFill = vtx::bench::bestOf(5, [&] {
        bare.fill({});
        // The rows are copied one by one to mirror the loop above; QString shares its data, so the
        // characters themselves are not duplicated.
        std::vector<std::array<QString, kCols>> rows;
        rows.reserve(kRows);
        for (int i = 0; i < kRows; ++i)
            rows.push_back(texts[size_t(i)]);
        bare.fill(rows);
        QCoreApplication::processEvents();
    });

    QStandardItemModel standard;
    QTreeView standardView;
    standardView.setUniformRowHeights(true);
    standardView.setModel(&standard);
    standardView.resize(900, 600);
    standardView.show();
    const double standardFill = vtx::bench::bestOf(3, [&] {
        standard.clear();
        // clear() drops the columns as well as the rows, so the count is set again on each run.
        standard.setColumnCount(kCols);
        for (int i = 0; i < kRows; ++i) {
            QList<QStandardItem *> row;
            for (int c = 0; c < kCols; ++c)
                row.append(new QStandardItem(texts[size_t(i)][size_t(c)]));
            // The model takes ownership of the items, and the next clear() deletes them.
            standard.appendRow(row);
        }
        QCoreApplication::processEvents();
    });

    const double sortNumber = vtx::bench::bestOf(5, [&] {
        // Each run sorts both ways, so the second call has to reorder what the first arranged; the
        // printed time covers the pair.
        list.sortItems(8, Qt::AscendingOrder);
        list.sortItems(8, Qt::DescendingOrder);
    });
    const double sortText = vtx::bench::bestOf(5, [&] {
        list.sortItems(1, Qt::AscendingOrder);
        list.sortItems(1, Qt::DescendingOrder);
    });
    // The bare sorts: the same keys read from the same texts, ordered by a stable sort, twice.
    const double bareNumber = vtx::bench::bestOf(5, [&] {
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<std::pair<double, int>> keys(kRows);
            // Parsing is repeated in both passes and is timed along with the sort.
            for (int i = 0; i < kRows; ++i)
                keys[size_t(i)] = {texts[size_t(i)][7].toDouble(), i};
            // Descending swaps the operands rather than negating the test: a negated "less" would
            // be true for equal keys, which std::stable_sort does not allow. Equal keys keep their
            // row order both ways.
            std::stable_sort(keys.begin(), keys.end(), [pass](const auto &a, const auto &b) {
                return pass ? b.first < a.first : a.first < b.first;
            });
        }
    });
    const double bareText = vtx::bench::bestOf(5, [&] {
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<int> order(kRows);
            for (int i = 0; i < kRows; ++i)
                order[size_t(i)] = i;
            // Only row numbers move. The comparison is textual and ignores case, so "Team 10"
            // comes before "Team 2".
            std::stable_sort(order.begin(), order.end(), [&, pass](int a, int b) {
                const int cmp = texts[size_t(a)][0].compare(texts[size_t(b)][0], Qt::CaseInsensitive);
                return pass ? cmp > 0 : cmp < 0;
            });
        }
    });

    // A ratio above 1 means the list view took longer than the model it is set against.
    std::printf("fill %d rows x %d columns: list view %.1f ms; minimal model %.1f ms, ratio %.2f; "
                "QStandardItemModel %.1f ms, ratio %.2f\n",
                kRows, kCols, fill, bareFill, fill / bareFill, standardFill, fill / standardFill);
    std::printf("sort by number (both ways): list view %.1f ms, bare sort %.1f ms, ratio %.2f\n", sortNumber,
                bareNumber, sortNumber / bareNumber);
    std::printf("sort by text (both ways): list view %.1f ms, bare sort %.1f ms, ratio %.2f\n", sortText, bareText,
                sortText / bareText);
    return 0;
}
