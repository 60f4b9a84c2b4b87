// The list view as the windows use it: filled through the item API, read back through what the view shows,
// sorted by typed keys, clicked with the mouse and the keyboard.
#include "platform/ui/ImageList.h"
#include "platform/ui/ListModel.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ReadableToolTip.h"
#include "platform/ui/SortKeys.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using namespace vtx::platform;

namespace {

// What the view shows in a cell, read through the model the view draws from.
QVariant shown(ListView &list, int row, int column, int role = Qt::DisplayRole)
{
    // Rows still waiting to be published are not in the model yet, so a caller has to flush the
    // list, sort it or let the event loop run before it reads a cell here. Row and column count
    // from 0, as the model does, while the list's own item API counts from 1.
    return list.model()->index(row, column).data(role);
}

// Reads down to the model's own row count and not the item count, so a row the list holds but has
// not published is missing from the result and makes a comparison fail.
QStringList columnShown(ListView &list, int column)
{
    QStringList texts;
    for (int r = 0; r < list.model()->rowCount(); ++r)
        texts << shown(list, r, column).toString();
    return texts;
}

// Each caption serves as the column's key too. The width is in twips: 1200 of them are 80 pixels
// on a screen of 96 dots an inch. The parent owns the list and deletes it with itself, so no test
// deletes one.
ListView *makeList(QWidget *parent, const QStringList &captions)
{
    auto *list = new ListView(parent);
    for (const QString &c : captions)
        list->columnHeaders().add(c, c, 1200);
    return list;
}

} // namespace

TEST(ListView, ItemsKeysTagsAndCellsReadBackAsShown)
{
    QWidget window;
    ListView *list = makeList(&window, {QStringLiteral("Team"), QStringLiteral("W"), QStringLiteral("Next")});
    // Headers count from 1, so item 2 is the "W" column, which the model calls column 1; that is
    // the column whose alignment is read back below.
    list->columnHeaders().item(2).setAlignment(ColumnAlignment::Right);

    ListItem wvu = list->listItems().add(QStringLiteral("768a"), QStringLiteral("West Virginia"));
    wvu.setTag(QStringLiteral("11/17/2007 7:45 PM|West Virginia University|545"));
    // Sub-item n fills model column n, because column 0 holds the row's own text.
    wvu.setSubItem(1, QStringLiteral("9"));
    // An appended sub-item goes after those already there. Sub-item 1 is set just above, so this
    // one becomes sub-item 2, under "Next", with the key "next", no icon and a tool tip of its
    // own.
    wvu.listSubItems().add(QStringLiteral("at Pittsburgh"), QStringLiteral("next"), 0, QStringLiteral("tip"));
    ListItem pitt = list->listItems().add(QStringLiteral("545a"), QStringLiteral("Pittsburgh"));
    pitt.setSubItem(2, QStringLiteral("Schedule complete")); // sub-item 1 never set

    EXPECT_EQ(list->listItems().count(), 2);
    // Publishes the waiting rows at once; without it the row count asserted next would need a turn
    // of the event loop.
    list->flush();
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(columnShown(*list, 0), (QStringList{QStringLiteral("West Virginia"), QStringLiteral("Pittsburgh")}));
    EXPECT_EQ(shown(*list, 0, 1).toString(), QStringLiteral("9"));
    EXPECT_EQ(shown(*list, 0, 2, Qt::ToolTipRole).toString(), QStringLiteral("tip"));
    // Setting sub-item 2 leaves a gap at sub-item 1, and the gap has to read as an empty cell and
    // not shift the later text to the left.
    EXPECT_EQ(shown(*list, 1, 1).toString(), QString());
    EXPECT_EQ(shown(*list, 1, 2).toString(), QStringLiteral("Schedule complete"));
    EXPECT_TRUE(Qt::Alignment(shown(*list, 0, 1, Qt::TextAlignmentRole).toInt()) & Qt::AlignRight);

    // Keys find rows without regard to case; a taken key is refused.
    EXPECT_EQ(list->listItems().item(QStringLiteral("768A")), wvu);
    // A refused add hands back a null item and leaves the row count as it was, so a caller has to
    // test the result before relying on the row.
    EXPECT_TRUE(list->listItems().add(QStringLiteral("545A"), QStringLiteral("again")).isNull());
    EXPECT_EQ(list->listItems().count(), 2);
    // A key given to a row once it is added: another row's is refused, the row's own given up finds it no more.
    EXPECT_FALSE(pitt.setKey(QStringLiteral("768A")));
    // A refused change of key is no change at all: the row still answers to the key it had.
    EXPECT_EQ(pitt.key(), QStringLiteral("545a"));
    EXPECT_TRUE(pitt.setKey(QStringLiteral("P545")));
    EXPECT_EQ(list->listItems().item(QStringLiteral("p545")), pitt);
    EXPECT_TRUE(list->listItems().item(QStringLiteral("545a")).isNull());
    // Taking the first key back shows that a key given up is free again.
    EXPECT_TRUE(pitt.setKey(QStringLiteral("545a")));
    EXPECT_EQ(wvu.listSubItems().item(QStringLiteral("next")).text(), QStringLiteral("at Pittsburgh"));
    EXPECT_EQ(wvu.tag().split(QLatin1Char('|')).value(2), QStringLiteral("545"));
    // An item's index counts from 1: the second row is 2 here and row 1 in the model. That leaves
    // 0 free to mean "in no list", as the check after the clear shows.
    EXPECT_EQ(pitt.index(), 2);

    // A handle kept across a clear is detached, not dangling.
    list->listItems().clear();
    EXPECT_EQ(wvu.index(), 0);
    EXPECT_EQ(wvu.text(), QStringLiteral("West Virginia"));
    // Writing through a detached handle changes only the item's own text; the list stays empty and
    // the old key finds nothing.
    wvu.setText(QStringLiteral("still safe"));
    // No flush comes before this: a clear reaches the model at once, unlike an add, which waits.
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_TRUE(list->listItems().item(QStringLiteral("768a")).isNull());
}

TEST(ListView, RowsAddedAfterAClearAppearOnceTheEventLoopRuns)
{
    ListView list;
    list.columnHeaders().add(QString(), QStringLiteral("N"));
    for (int i = 0; i < 500; ++i)
        list.listItems().add(QString(), QString::number(i));
    // The spy is attached after the 500 adds, so it sees only what is announced from here on. Had
    // the adds announced their rows as they went, it would count 0 and not 1.
    QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
    QCoreApplication::processEvents();
    ASSERT_EQ(inserted.count(), 1); // one announcement for the whole fill
    EXPECT_EQ(list.model()->rowCount(), 500);
    // An insert in the middle announces the waiting rows first, then itself.
    list.listItems().add(QString(), QStringLiteral("late"));
    // Position 1 is the top of the list, model row 0. The row "late" is still waiting at this
    // point, and the view has to learn of it first, or the model's row numbers would not match the
    // list's.
    list.listItems().insert(1, QString(), QStringLiteral("first"));
    // 500 rows from the fill, plus "late" and "first", with no turn of the event loop in between.
    EXPECT_EQ(list.model()->rowCount(), 502);
    EXPECT_EQ(shown(list, 0, 0).toString(), QStringLiteral("first"));
    EXPECT_EQ(shown(list, 501, 0).toString(), QStringLiteral("late"));
}

// Counts the deferred calls the event loop delivers to one object.
class DeferredCalls : public QObject {
public:
    // The filter only watches the target and does not own it. Qt drops an event filter when the
    // filter object is destroyed, so a counter that goes before its target leaves nothing behind.
    explicit DeferredCalls(QObject *target) { target->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt delivers a queued call to an object as a MetaCall event, so counting these counts the
        // deferred publications.
        if (event->type() == QEvent::MetaCall)
            ++count;
        // False lets the event go on to its target. Returning true would swallow the publication,
        // and the waiting rows would not appear.
        return false;
    }
};

TEST(ListView, AFillThatShowsRowsAsItGoesWakesTheEventLoopOnce)
{
    // A fill that selects a row as it goes publishes the rows so far; the rows after it still appear by
    // the time the event loop runs, through one deferred publication for the whole fill, not one a row.
    ListView list;
    list.columnHeaders().add(QString(), QStringLiteral("N"));
    // The filter sits on the model, not on the view, because the deferred publication is a call
    // queued to the model.
    DeferredCalls calls(list.model());
    for (int i = 0; i < 300; ++i) {
        // Each turn adds two rows, so the row for i is model row 2 * i and its "after" row is 2 *
        // i + 1: 298 is at 596 and "after 299" at 599, the last of 600.
        ListItem item = list.listItems().add(QString(), QString::number(i));
        if (i % 2 == 0)
            item.setSelected(true);
        list.listItems().add(QString(), QStringLiteral("after %1").arg(i));
    }
    QCoreApplication::processEvents();
    // The fill publishes early at 150 selections and leaves new rows waiting after each. If every
    // such start queued a call of its own, this would count far more than one.
    EXPECT_EQ(calls.count, 1);
    ASSERT_EQ(list.model()->rowCount(), 600);
    EXPECT_EQ(shown(list, 596, 0).toString(), QStringLiteral("298"));
    EXPECT_EQ(shown(list, 599, 0).toString(), QStringLiteral("after 299"));
    // The list holds one selected row at a time, so each selection replaces the one before. The
    // last even number below 300 is 298.
    EXPECT_EQ(list.selectedItem().text(), QStringLiteral("298"));

    // The next fill's rows get a publication of their own.
    list.listItems().clear();
    list.listItems().add(QString(), QStringLiteral("again"));
    QCoreApplication::processEvents();
    // The count runs on from the first fill: one publication for that one and one for this.
    EXPECT_EQ(calls.count, 2);
    EXPECT_EQ(columnShown(list, 0), QStringList{QStringLiteral("again")});
}

TEST(ListView, ARefillOfAShownListDropsTheSelectionAndKeepsTheColumns)
{
    QWidget window;
    ListView *list = makeList(&window, {QStringLiteral("Team"), QStringLiteral("W")});
    list->resize(400, 300);
    window.show();
    for (const char *team : {"Pittsburgh", "West Virginia"})
        list->listItems().add(QString(), QLatin1String(team));
    list->setSelectedItem(list->listItems().item(2));
    // A width set after the columns were made, as when a user drags one; it has to survive the
    // clear and refill below. 2400 is twice the width makeList gives, so a reset would show.
    list->columnHeaders().item(1).setWidth(2400);
    QCoreApplication::processEvents();

    list->listItems().clear();
    EXPECT_TRUE(list->selectedItem().isNull());
    // The view's current index is checked beside the selected item, because Qt keeps the two apart
    // and a stale index would point at a row that is gone.
    EXPECT_FALSE(list->currentIndex().isValid());
    list->columnHeaders().item(1).setText(QStringLiteral("Team")); // unchanged captions are left alone
    list->listItems().add(QString(), QStringLiteral("Cincinnati"));
    list->flush();
    EXPECT_EQ(columnShown(*list, 0), QStringList{QStringLiteral("Cincinnati")});
    EXPECT_EQ(list->columnHeaders().item(1).width(), 2400);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Team"));
}

TEST(ListView, CellColourBoldAndIconsReachTheView)
{
    // The list is given a pointer to the icons. Declared before the list, they are destroyed after
    // it, so the pointer stays good for as long as the list lives.
    ImageList icons;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    icons.add(red);
    icons.add(red);
    ListView list;
    list.columnHeaders().add(QString(), QStringLiteral("A"));
    list.columnHeaders().add(QString(), QStringLiteral("B"));
    list.setSmallIcons(&icons);
    // Icons count from 1: with two pictures added, 2 is the last one and 3, used further down, is
    // past the end.
    ListItem item = list.listItems().add(QString(), QStringLiteral("x"), 2);
    ListSubItem cell = item.listSubItems().add(QStringLiteral("y"));
    cell.setForeColor(QColor(0, 0, 255));
    cell.setBold(true);
    list.flush();
    EXPECT_EQ(shown(list, 0, 1, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_TRUE(shown(list, 0, 1, Qt::FontRole).value<QFont>().bold());
    // A cell with no font settings of its own returns no font at all, and the view then draws it
    // in its own font. The bold of the cell beside it must not spread to it.
    EXPECT_FALSE(shown(list, 0, 0, Qt::FontRole).isValid());
    EXPECT_FALSE(shown(list, 0, 0, Qt::DecorationRole).value<QPixmap>().isNull());
    item.setSmallIcon(3); // past the list: no picture rather than a failure
    EXPECT_TRUE(shown(list, 0, 0, Qt::DecorationRole).value<QPixmap>().isNull());
}

// One sort of a single column: the texts in the order they are added, and the order they must come
// out in. The name doubles as the test's name suffix, so it has to be unique and made of letters,
// digits and underscores.
struct SortCase {
    const char *name;
    SortType type;
    QStringList texts;
    Qt::SortOrder order;
    QStringList expected;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of SortCase.
// Without it a failing case is printed as raw bytes.
void PrintTo(const SortCase &c, std::ostream *os)
{
    *os << c.name;
}

class ListSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(ListSort, SortsByTheColumnsTypeWithBlanksLast)
{
    // The values go into the second column, behind an empty first one, so that a sort which looked
    // at the row's own text would leave the rows as they were added and fail.
    const SortCase &c = GetParam();
    ListView list;
    list.columnHeaders().add(QString(), QStringLiteral("Key"));
    list.columnHeaders().add(QString(), QStringLiteral("Value")).setSortType(c.type);
    for (const QString &t : c.texts)
        list.listItems().add(QString(), QString()).setSubItem(1, t);
    // The sort counts columns from 1, so column 2 is sub-item 1 and model column 1. No flush
    // follows, since the sort itself has to leave the waiting rows published.
    list.sortItems(2, c.order);
    QStringList got;
    for (const ListItem &item : list.listItems())
        got << item.subItem(1);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(columnShown(list, 1), c.expected); // the view follows
}

// Number keys read ".750" as 0.75 and "1,200" as 1200, so it lands after 100. A lone "-" counts as
// blank, and blanks stay last in descending order too, where a mere reversal would put them first.
// "-" precedes "" in that result as it did in the input. As text, "1/5/2008" would come before
// "9/30/2007"; as a date it is the latest of its four.
INSTANTIATE_TEST_SUITE_P(
    ColumnTypes, ListSort,
    ::testing::Values(
        SortCase{"NumbersAsNumbers",
                 SortType::Number,
                 {"10", "9", "100", "-3", ".750", "1,200"},
                 Qt::AscendingOrder,
                 {"-3", ".750", "9", "10", "100", "1,200"}},
        SortCase{"NumbersDescendingBlanksStillLast",
                 SortType::Number,
                 {"-", "9", "", "10"},
                 Qt::DescendingOrder,
                 {"10", "9", "-", ""}},
        SortCase{"DatesAsDates",
                 SortType::Date,
                 {"1/5/2008", "12/1/2007 7:00 PM", "9/30/2007", "12/1/2007 12:30 PM"},
                 Qt::AscendingOrder,
                 {"9/30/2007", "12/1/2007 12:30 PM", "12/1/2007 7:00 PM", "1/5/2008"}},
        SortCase{"DateNamesAndIsoMix",
                 SortType::Date,
                 {"November 3, 2007", "2007-09-01", "10/20/2007"},
                 Qt::DescendingOrder,
                 {"November 3, 2007", "10/20/2007", "2007-09-01"}},
        SortCase{"TextWithoutCase",
                 SortType::Text,
                 {"navy", "Army", "air Force", "Boise State"},
                 Qt::AscendingOrder,
                 {"air Force", "Army", "Boise State", "navy"}},
        SortCase{"TextNumbersStayText", SortType::Text, {"10", "9", "100"}, Qt::AscendingOrder, {"10", "100", "9"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Cells a datafile can put into one column, read as keys of every column type: numbers, "NaN" and other
// texts, blanks, the ends of what a double holds, and keys of the cells' own.
std::vector<SortKey> keysOfEveryKind()
{
    // NaN compares false with any number, so under a plain "less than" it would count as equal to
    // both 9 and 10 while 9 is less than 10. An order like that contradicts itself and may send a
    // sort out of bounds.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QStringList texts = {"10",  "9",       "NaN",    "nan",        "abc",       "",     "-",
                               "inf", "-inf",    "1e308",  "-1e308",     "1,200",     "Abc",  "0",
                               "9/1/2007", "0001-01-01", "9999-12-31 23:59:00", "12/31/9999"};
    // These mix kinds on purpose: a key need not suit the type of its column. The largest 64-bit
    // integer cannot be held exactly by a double, and the empty date and empty string stand for
    // cells with a key but no value in it.
    const QList<QVariant> ownKeys = {QVariant(nan), QVariant(3.0), QVariant(-1e308), QVariant(QStringLiteral("text")),
                                     QVariant(QString()), QVariant(std::numeric_limits<qint64>::max()),
                                     QVariant(QDateTime()), QVariant(QDate(1, 1, 1)), QVariant(QStringLiteral("NaN"))};
    std::vector<SortKey> keys;
    for (const SortType type : {SortType::Number, SortType::Text, SortType::Date}) {
        for (const QString &text : texts)
            keys.push_back(makeSortKey(QVariant(), text, type));
        // The text beside each own key is the same "5", so only the key and the column type set
        // these entries apart.
        for (const QVariant &own : ownKeys)
            keys.push_back(makeSortKey(own, QStringLiteral("5"), type));
    }
    // 18 texts and 9 own keys under 3 column types make 81 keys, few enough for the caller to try
    // all triples of them.
    return keys;
}

// A sort stays within its rows only over an order that agrees with itself: no key before itself, never both
// ways between two keys, and "before" and "neither before the other" carry over from one pair to the next.
TEST(ListView, SortKeysOfAnyCellsOrderConsistently)
{
    const std::vector<SortKey> keys = keysOfEveryKind();
    const size_t n = keys.size();
    // Descending order needs a check of its own: as blanks stay last in both directions, it is not
    // simply the ascending comparison with its arguments swapped.
    for (const bool descending : {false, true}) {
        // Works on positions and not on the keys themselves, so that a failure can name the keys
        // that disagree.
        const auto less = [&](size_t a, size_t b) { return sortKeyLess(keys[a], keys[b], descending); };
        const auto same = [&](size_t a, size_t b) { return !less(a, b) && !less(b, a); };
        // Shared by the three nested loops to end them after about five reports. One flaw in the
        // order can break a great many of the 81 * 81 * 81 triples, and the log would drown in
        // them.
        int faults = 0;
        for (size_t a = 0; a < n && faults < 5; ++a) {
            if (less(a, a))
                ++faults, ADD_FAILURE() << "key " << a << " sorts before itself";
            for (size_t b = 0; b < n && faults < 5; ++b) {
                // The third key runs over all positions, a included. With c equal to a, a pair
                // that sorts both ways is caught by the first check: a < b and b < a, but not a <
                // a.
                for (size_t c = 0; c < n && faults < 5; ++c) {
                    if (less(a, b) && less(b, c) && !less(a, c))
                        ++faults, ADD_FAILURE() << a << " < " << b << " < " << c << " but not " << a << " < " << c
                                                << (descending ? " (descending)" : "");
                    // This is the rule NaN would break: 9 ~ NaN and NaN ~ 10, yet 9 and 10 are not
                    // the same.
                    if (same(a, b) && same(b, c) && !same(a, c))
                        ++faults, ADD_FAILURE() << a << " ~ " << b << " ~ " << c << " but not " << a << " ~ " << c
                                                << (descending ? " (descending)" : "");
                }
            }
        }
    }
}

// "NaN" and other texts sort with the blanks at the end of a number column, in either direction, and a list
// holding them comes out the same from any starting order.
TEST(ListView, NumberColumnSortsNaNAndTextsWithTheBlanksWhateverTheStartingOrder)
{
    const QStringList texts = {"10", "NaN", "9", "abc", "-1e308", "", "1e308", "nan", "1,200"};
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        // Each rotation starts the list at another of the nine texts. Rotation 1 begins with "NaN"
        // and ends with "10", so the texts that are no numbers stand at different places among the
        // numbers each time.
        for (int rotation = 0; rotation < texts.size(); ++rotation) {
            ListView list;
            list.columnHeaders().add(QString(), QStringLiteral("Key"));
            list.columnHeaders().add(QString(), QStringLiteral("Value")).setSortType(SortType::Number);
            for (int i = 0; i < texts.size(); ++i)
                list.listItems().add(QString(), QString()).setSubItem(1, texts.at((i + rotation) % texts.size()));
            list.sortItems(2, order);
            QStringList got;
            for (const ListItem &item : list.listItems())
                got << item.subItem(1);
            // The five numbers have one right order in each direction, so they are compared in
            // place. Joined into one standard string, they are printed readably on failure.
            EXPECT_EQ(got.mid(0, 5).join(QLatin1Char('|')).toStdString(),
                      order == Qt::AscendingOrder ? "-1e308|9|10|1,200|1e308" : "1e308|1,200|10|9|-1e308")
                << "rotation " << rotation;
            // For the four others only their place at the end matters, not their order among
            // themselves, so they are sorted before the comparison. That sort minds case and puts
            // the empty text first, hence the leading bar and "NaN" before "abc".
            QStringList rest = got.mid(5);
            rest.sort();
            EXPECT_EQ(rest.join(QLatin1Char('|')).toStdString(), "|NaN|abc|nan") << "rotation " << rotation;
        }
    }
}

TEST(ListView, OwnSortKeysWinOverTheTextAndEqualRowsKeepTheirOrder)
{
    ListView list;
    list.columnHeaders().add(QString(), QStringLiteral("Team"));
    list.columnHeaders().add(QString(), QStringLiteral("Date"));
    // Rows A and D both get this moment as their key, which makes the tie that tests the keeping
    // of order.
    const QDateTime noon(QDate(2007, 11, 17), QTime(12, 0));
    const struct {
        const char *team;
        const char *shown;
        QDateTime key;
    } rows[] = {{"A", "Today", noon},
                {"B", "Sat", noon.addDays(7)},
                {"C", "11/3", QDateTime(QDate(2007, 11, 3), QTime(15, 30))},
                {"D", "Today", noon}};
    for (const auto &r : rows)
        list.listItems()
            .add(QString(), QString::fromLatin1(r.team))
            .listSubItems()
            .add(QString::fromLatin1(r.shown))
            .setSortKey(r.key);
    // The keys order the rows by real date: C on November 3, then A and D on the 17th in the order
    // they were added, then B on the 24th.
    list.sortItems(2, Qt::AscendingOrder);
    QStringList got;
    for (const ListItem &item : list.listItems())
        got << item.text();
    // By the shown text it would be C, B, A, D.
    EXPECT_EQ(got, (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("B")}));
}

TEST(ListView, SelectionFollowsASortAndHandlesKeepTheirRows)
{
    ListView list;
    list.columnHeaders().add(QString(), QStringLiteral("N")).setSortType(SortType::Number);
    for (int v : {3, 1, 2})
        list.listItems().add(QString::number(v) + QLatin1Char('a'), QString::number(v));
    // Found by key while it is the third row; the sort of 3, 1, 2 moves it to the second. The same
    // handle has to follow the row and not the position.
    ListItem two = list.listItems().item(QStringLiteral("2a"));
    two.setSelected(true);
    list.sortItems(1, Qt::AscendingOrder);
    EXPECT_EQ(two.index(), 2);
    EXPECT_EQ(list.selectedItem(), two);
    EXPECT_EQ(list.selectedItem().text(), QStringLiteral("2"));
}

TEST(ListView, HeaderClickReportsItsColumnUnlessTheHeadersAreFlat)
{
    QWidget window;
    window.resize(600, 300);
    ListView *list = makeList(&window, {QStringLiteral("Team"), QStringLiteral("CW"), QStringLiteral("CL")});
    list->resize(600, 300);
    window.show();
    // The sections have a reliable place on the screen only once the window is shown and laid out,
    // and the click below is aimed by that place.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(list, &ListView::columnClick);
    QHeaderView *h = list->header();
    // Ten pixels in from the section's left edge keeps clear of the border, where a press would
    // take hold of the column to resize it.
    const QPoint second(h->sectionViewportPosition(1) + 10, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, second);
    ASSERT_EQ(clicks.count(), 1);
    // The signal carries a header whose index counts from 1, so section 1 of the view is reported
    // as column 2.
    EXPECT_EQ(clicks.at(0).at(0).value<ColumnHeader>().index(), 2);
    EXPECT_EQ(clicks.at(0).at(0).value<ColumnHeader>().text(), QStringLiteral("CW"));

    list->setHeadersFlat(true);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, second);
    // The count still stands at the one click made before the headers went flat.
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ListView, ClickAndKeysChooseRowsAndReportThem)
{
    QWidget window;
    window.resize(400, 300);
    ListView *list = makeList(&window, {QStringLiteral("Team")});
    list->resize(400, 300);
    for (const char *t : {"Army", "Navy", "Air Force"})
        list->listItems().add(QString(), QString::fromLatin1(t));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QSignalSpy clicks(list, &ListView::itemClick);
    QSignalSpy doubles(list, &ListView::dblClick);
    // visualRect answers in the viewport's coordinates, which is why the mouse events go to the
    // viewport and not to the list.
    const QRect navy = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, navy.center());
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).value<ListItem>().text(), QStringLiteral("Navy"));
    EXPECT_EQ(list->selectedItem().text(), QStringLiteral("Navy"));
    QTest::keyClick(list, Qt::Key_Down);
    // Moving by key is reported as an item click too, so a window that listens to that one signal
    // hears both ways of choosing a row.
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(list->selectedItem().text(), QStringLiteral("Air Force"));
    // A right click leaves the selection to the window, which hit-tests for its menu.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, navy.center());
    EXPECT_EQ(list->selectedItem().text(), QStringLiteral("Air Force"));
    // The hit test finds the row under the pointer even though another row is selected.
    EXPECT_EQ(list->hitTest(navy.center()).text(), QStringLiteral("Navy"));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, navy.center());
    // Only the double click is counted; how many single clicks the list reports along with it is
    // left open.
    EXPECT_EQ(doubles.count(), 1);
}

TEST(ListView, EveryChangeOfTheSelectedRowIsToldOnceTheRowsStand)
{
    QWidget window;
    window.resize(400, 300);
    ListView *list = makeList(&window, {QStringLiteral("Team")});
    list->resize(400, 300);
    // Clears before it adds, so a refill of a list with a chosen row is told once as "none/0",
    // before the new rows are there. With no row chosen beforehand, nothing is told.
    const auto fill = [list] {
        list->listItems().clear();
        for (const char *t : {"Army", "Navy", "Air Force"})
            list->listItems().add(QString(), QString::fromLatin1(t));
    };
    fill();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList told;
    QObject::connect(list, &ListView::selectedItemChanged, list, [&](const ListItem &item) {
        // Told when the list reads as it will stay: the row told is the selected one, among the rows.
        EXPECT_EQ(item, list->selectedItem());
        EXPECT_TRUE(item.isNull() || item.listView() == list);
        // Each notice is kept as text and row count, as in "Navy/3". The count shows at what point
        // of a change the notice came: "none/0" after a clear, "none/3" when the choice is dropped
        // and the rows stay.
        told << (item.isNull() ? QStringLiteral("none") : item.text()) + QLatin1Char('/') +
                    QString::number(list->listItems().count());
    });
    // Looks a row up by its text at the moment a step runs, since sorting, removing and refilling
    // change the positions. A text that is not found gives a null item.
    const auto row = [list](const char *text) {
        for (const ListItem &item : list->listItems())
            if (item.text() == QLatin1String(text))
                return item;
        return ListItem();
    };
    struct Step {
        const char *what;
        std::function<void()> act;
        QStringList expected;
    };
    // The steps share one list and depend on their order. The descending sort leaves Navy, Army,
    // Air Force with Army chosen; removing Navy tells nothing, and removing Army leaves Air Force
    // alone, hence "Air Force/1". That chosen row is also why the refill after it begins with
    // "none/0".
    const std::vector<Step> steps = {
        {"a click",
         [&] {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                               list->visualRect(list->model()->index(1, 0)).center());
         },
         {"Navy/3"}},
        {"a key", [&] { QTest::keyClick(list, Qt::Key_Down); }, {"Air Force/3"}},
        {"the program", [&] { list->setSelectedItem(row("Army")); }, {"Army/3"}},
        {"the same row again", [&] { list->setSelectedItem(row("Army")); }, {}},
        {"a sort that moves the row", [&] { list->sortItems(1, Qt::DescendingOrder); }, {}},
        {"another row removed", [&] { list->listItems().remove(row("Navy").index()); }, {}},
        // One row chosen at a time: the next row takes the place of the one removed.
        {"the row removed", [&] { list->listItems().remove(row("Army").index()); }, {"Air Force/1"}},
        {"a refill choosing a row",
         [&] {
             fill();
             // The rows just added have not been published when this one is chosen, yet the notice
             // must already count all three.
             list->setSelectedItem(row("Navy"));
         },
         {"none/0", "Navy/3"}},
        {"a refill that chooses none", fill, {"none/0"}},
        {"rows not yet shown chosen", [&] { list->setSelectedItem(row("Air Force")); }, {"Air Force/3"}},
        {"no row chosen", [&] { list->setSelectedItem(ListItem()); }, {"none/3"}},
    };
    for (const Step &step : steps) {
        // Emptied before each step, so that a late or surplus notice is not hidden among those of
        // earlier steps.
        told.clear();
        step.act();
        EXPECT_EQ(told.join(QLatin1Char(',')), step.expected.join(QLatin1Char(','))) << step.what;
    }
}

TEST(ListView, ColumnWidthsAndLeftEdgesAreTwips)
{
    ListView list;
    // At 96 dots an inch a pixel is 15 twips. The widths here are multiples of that, 1590 being
    // 106 pixels, so they read back exactly and are not off by rounding.
    ColumnHeader a = list.columnHeaders().add(QStringLiteral("2200_Team_Widen"), QStringLiteral("Team"), 1590);
    ColumnHeader b = list.columnHeaders().add(QStringLiteral("450_CW_Fine"), QStringLiteral("CW"), 450);
    ColumnHeader hidden = list.columnHeaders().add(QString(), QStringLiteral("Box"), 0);
    ColumnHeader c = list.columnHeaders().add(QString(), QStringLiteral("CL"), 375);
    EXPECT_EQ(a.width(), 1590);
    EXPECT_EQ(b.left(), 1590);
    EXPECT_EQ(hidden.width(), 0);
    // The column of width 0 in between adds nothing: 1590 + 450 + 0 = 2040.
    EXPECT_EQ(c.left(), 1590 + 450);
    EXPECT_EQ(list.columnHeaders().item(QStringLiteral("450_cw_fine")).index(), 2);
    // Moves the column to the front of the display. The edges follow the displayed order, so the
    // first column made now starts at 375, the width of the one moved before it.
    c.setPosition(1);
    EXPECT_EQ(c.position(), 1);
    EXPECT_EQ(a.left(), 375);
}

TEST(ListView, ShadedBandAndGridLinesArePainted)
{
    QWidget window;
    window.resize(400, 300);
    ListView *list = makeList(&window, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    list->resize(400, 300);
    list->listItems().add(QString(), QStringLiteral("row"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QColor shade(200, 120, 40);
    // Columns count from 1 here, so this shades "B", which is section 1 of the header.
    list->setShadedColumn(2, shade);
    QCoreApplication::processEvents();
    const QImage shot = list->viewport()->grab().toImage();
    const int bandX = list->header()->sectionViewportPosition(1) + 20;
    const int outsideX = list->header()->sectionViewportPosition(0) + 20;
    const int belowRows = shot.height() - 5; // the band reaches below the last row
    EXPECT_EQ(QColor(shot.pixel(bandX, belowRows)), shade);
    EXPECT_NE(QColor(shot.pixel(outsideX, belowRows)), shade);

    list->clearShade();
    // Serves twice: it shows that the shade is gone, and it is the picture without grid lines that
    // the next one is compared with.
    const QImage plain = list->viewport()->grab().toImage();
    EXPECT_NE(QColor(plain.pixel(bandX, belowRows)), shade);

    list->setGridLines(true);
    const QImage lines = list->viewport()->grab().toImage();
    // The last pixel inside the first column, where its right-hand line is drawn: a section that
    // starts at 0 and is 80 wide gives 79.
    const int lineX = list->header()->sectionViewportPosition(0) + list->header()->sectionSize(0) - 1;
    const int rowY = list->visualRect(list->model()->index(0, 0)).center().y();
    // Compares the same pixel before and after, not a fixed colour, because the line's colour may
    // differ with the style. The middle of the row keeps clear of any line between rows.
    EXPECT_NE(lines.pixel(lineX, rowY), plain.pixel(lineX, rowY));
}

// A list that hides its chosen row draws it as the rows beside it, and keeps it chosen; shown again, it is
// highlighted again.
TEST(ListView, AHiddenChosenRowIsDrawnAsAnyOtherAndStaysChosen)
{
    QWidget window;
    window.resize(400, 300);
    ListView *list = makeList(&window, {QStringLiteral("A"), QStringLiteral("B")});
    list->resize(400, 300);
    for (const char *text : {"one", "two"})
        list->listItems().add(QString(), QLatin1String(text));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const ListItem chosen = list->listItems().item(1);
    list->setSelectedItem(chosen);
    // The focus is in another part of the window, as it is when a list's row goes unseen.
    list->clearFocus();
    QCoreApplication::processEvents();
    // Right of the row's text, in both rows.
    const int x = list->header()->sectionViewportPosition(1) + 20;
    const auto rowY = [&](int row) { return list->visualRect(list->model()->index(row, 0)).center().y(); };
    // Takes a new picture at each call and returns the first row's colour, then the second's, so
    // the same two points are compared in all three states.
    const auto pixels = [&] {
        const QImage shot = list->viewport()->grab().toImage();
        return std::pair{QColor(shot.pixel(x, rowY(0))), QColor(shot.pixel(x, rowY(1)))};
    };
    const auto [highlighted, other] = pixels();
    EXPECT_NE(highlighted, other);
    list->setSelectionShown(false);
    const auto [hidden, besideHidden] = pixels();
    // With the highlight off the two rows must look alike, while the check below finds the choice
    // itself untouched.
    EXPECT_EQ(hidden, besideHidden);
    EXPECT_EQ(list->selectedItem(), chosen);
    list->setSelectionShown(true);
    // Compared with the colour read at the start, which shows that hiding the selection lost
    // nothing of how it is drawn.
    EXPECT_EQ(pixels().first, highlighted);
}

TEST(ListView, ACellCutShortShowsItsWholeTextInTheToolTip)
{
    // 300 wide letters cannot fit a column of 1200 twips in a common font, so the cell is sure to
    // be cut short.
    const QString longName = QString(300, QLatin1Char('W')) + QStringLiteral(" State");
    const struct {
        const char *what;
        QString text;
        QString ownTip;
        QString shownTip;
    } cases[] = {
        {"a cell that fits has no tool tip", QStringLiteral("Army"), QString(), QString()},
        {"a cell cut short shows its whole text", longName, QString(), longName},
        {"a cell's own tool tip below its whole text", longName, QStringLiteral("Alma mater"),
         longName + QStringLiteral("\nAlma mater")},
        {"a cell's own tool tip that holds the text", longName, longName + QStringLiteral(" (1998)"),
         longName + QStringLiteral(" (1998)")},
    };
    for (const auto &c : cases) {
        QWidget window;
        window.resize(400, 200);
        ListView *list = makeList(&window, {QStringLiteral("Team"), QStringLiteral("Alma Mater")});
        list->resize(400, 200);
        ListItem item = list->listItems().add(QString(), QStringLiteral("Army"));
        item.listSubItems().add(c.text, QStringLiteral("alma"), 0, c.ownTip);
        list->flush();
        window.show();
        QApplication::processEvents();
        const QRect cell = list->visualRect(list->model()->index(0, 1));
        // The tool tip is shared by the whole application, so one left from an earlier case is
        // dismissed before this case asks for its own.
        QToolTip::hideText();
        // Stands in for the pointer resting on the cell. It needs the point twice, in the
        // viewport's coordinates to find the cell and in the screen's to place the tip.
        QHelpEvent help(QEvent::ToolTip, cell.center(), list->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list->viewport(), &help);
        // No visible tip reads as an empty string, so one comparison covers the case that expects
        // none and those that expect a text.
        EXPECT_EQ(QToolTip::isVisible() ? withoutBreaks(QToolTip::text()) : QString(), c.shownTip) << c.what;
        QToolTip::hideText();
    }
}

TEST(ListView, CaptionsAndCellsWithLineBreaksAndTabsTakeOneLine)
{
    // Mixes the two kinds of line break with a tab, so that handling only a bare newline is not
    // enough.
    const QString breaks = QStringLiteral("Rushing\nyards\r\nper\tgame\nin\nconference\nplay\nonly\nat\nhome");
    const struct {
        const char *what;
        QString caption;
        QString cell;
    } cases[] = {
        {"a caption of nine lines", breaks, QStringLiteral("Army")},
        {"a cell of nine lines", QStringLiteral("Team"), breaks},
        {"both", breaks, breaks},
    };
    for (const auto &c : cases) {
        QWidget window;
        window.resize(300, 200);
        ListView *list = makeList(&window, {QStringLiteral("Rank"), c.caption});
        list->resize(300, 200);
        ListItem item = list->listItems().add(QString(), QStringLiteral("1"));
        item.listSubItems().add(c.cell);
        list->listItems().add(QString(), QStringLiteral("2")).listSubItems().add(QStringLiteral("Navy"));
        list->flush();
        window.show();
        QApplication::processEvents();
        // The bound of two text lines leaves room for margins around a single line, whatever the
        // font, but not for a second line of text.
        const int line = list->fontMetrics().height();
        EXPECT_LT(list->header()->height(), 2 * line) << c.what << ": the header takes more than a line";
        EXPECT_LT(list->visualRect(list->model()->index(0, 1)).height(), 2 * line)
            << c.what << ": the row takes more than a line";
        EXPECT_FALSE(list->model()->headerData(1, Qt::Horizontal).toString().contains(QLatin1Char('\n'))) << c.what;
        // The cell cut short reads whole in its tool tip.
        if (c.cell == breaks) {
            const QRect cell = list->visualRect(list->model()->index(0, 1));
            QToolTip::hideText();
            QHelpEvent help(QEvent::ToolTip, cell.center(), list->viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(list->viewport(), &help);
            const QString tip = QToolTip::isVisible() ? withoutBreaks(QToolTip::text()) : QString();
            // Runs of white space are folded into single spaces first, so the check is about the
            // words and not about how the tip breaks them. The phrase spans the tab and five of
            // the line breaks, so it also shows that the text is not cut at the first one.
            EXPECT_TRUE(tip.simplified().contains(QStringLiteral("per game in conference play only at home")))
                << c.what << ": its tool tip is \"" << qPrintable(tip) << "\"";
            QToolTip::hideText();
        }
    }
}
