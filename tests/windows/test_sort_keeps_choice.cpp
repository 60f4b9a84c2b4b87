// A sort keeps what the user chose: in every registered window (and each tab of Team Properties), a row
// clicked in a sortable list is still the chosen row after its column headers are clicked, in view, and
// what the window shows about the chosen row (a vote, a game's award winners, details beside the list)
// reads as it did before the sort.
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ListFrame.h"
#include "mainwindow/OpenMainWindow.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "support/StartupFixture.h"
#include "windows/EveryWindow.h"
#include "windows/OpenedWindows.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTest>

using namespace vtx;

namespace {

// The texts of the chosen row: its tag, its text and every cell.
QStringList chosenRow(platform::ListView *list)
{
    const platform::ListItem item = list->selectedItem();
    if (item.isNull())
        return {};
    QStringList cells{item.tag(), item.text()};
    for (int k = 1; k <= item.listSubItems().count(); ++k)
        cells << item.subItem(k);
    return cells;
}

// What the window shows beside its lists: each shown label's text and each frame's enabled state.
QStringList shownDetails(QWidget *window)
{
    QStringList shown;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible())
            shown << label->objectName() + QLatin1Char('=') + label->text();
    for (QGroupBox *frame : window->findChildren<QGroupBox *>())
        if (frame->isVisible())
            shown << frame->title() + QLatin1String(frame->isEnabled() ? "=on" : "=off");
    return shown;
}

bool clickRow(platform::ListView *list, int row)
{
    QHeaderView *header = list->header();
    int column = -1;
    for (int c = 0; c < header->count() && column < 0; ++c)
        if (header->sectionSize(c) > 8)
            column = c;
    if (column < 0)
        return false;
    const QModelIndex index = list->model()->index(row, column);
    list->scrollTo(index);
    const QRect rect = list->visualRect(index);
    if (!rect.isValid())
        return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    return !list->selectedItem().isNull();
}

void clickHeader(platform::ListView *list, int column)
{
    QHeaderView *header = list->header();
    list->scrollTo(list->model()->index(0, column), QAbstractItemView::EnsureVisible);
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

bool rowInView(platform::ListView *list)
{
    const platform::ListItem item = list->selectedItem();
    QHeaderView *header = list->header();
    for (int c = 0; c < header->count(); ++c)
        if (header->sectionSize(c) > 8) {
            const QRect rect = list->visualRect(list->model()->index(item.index() - 1, c));
            return rect.height() > 0 && rect.bottom() > 0 && rect.top() < list->viewport()->height();
        }
    return false;
}

// The same row: every cell alike but at most one, a place number the order itself gives.
bool sameRow(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size() || a.isEmpty())
        return false;
    int differ = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        differ += a[i] != b[i] ? 1 : 0;
    return differ <= 1;
}

// What one list of shown details has that the other has not.
QString changed(const QStringList &before, const QStringList &after)
{
    QStringList lines;
    for (const QString &s : before)
        if (!after.contains(s))
            lines << QLatin1String("- ") + s;
    for (const QString &s : after)
        if (!before.contains(s))
            lines << QLatin1String("+ ") + s;
    return lines.join(QLatin1Char('\n'));
}

class SortKeepsChoiceTest : public test::StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        test::registerEveryWindow();
        m_folder = std::make_unique<test::ProgramFolder>();
        platform::closeModalsAtOnce();
        core::setCommandLine(QStringLiteral("/e"));
        core::Main();
        ASSERT_NE(test::mainWindowWidget(), nullptr);
        test::setProgramDay(test::wall(2007, 11, 10));
    }
    void TearDown() override
    {
        platform::setModalHandler({});
        test::closeProgram();
        core::setPresentMoment(QDateTime());
        StartupTest::TearDown();
        m_folder.reset();
    }
    std::unique_ptr<test::ProgramFolder> m_folder;
};

TEST_F(SortKeepsChoiceTest, EveryListKeepsTheChosenRowAndItsDetailsThroughASort)
{
    // The awards window shows the vote of the chosen year below its winners.
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("ShowTalbrookVoting"), QStringLiteral("1"));
    int sorted = 0;
    QStringList windowsChecked;
    for (const test::OpenedWindow &s : test::openedWindows()) {
        s.setUp();
        std::unique_ptr<QWidget> window(core::createWindow(s.window));
        auto *frame = qobject_cast<frames::ListFrame *>(window.get());
        if (!frame)
            continue;
        window->show();
        QApplication::processEvents();
        const QString name = s.window + QLatin1Char(' ') + s.what;
        for (platform::ListView *list : window->findChildren<platform::ListView *>()) {
            const int rows = list->listItems().count();
            if (!list->isVisible() || list->headersFlat() || rows < 3 || !list->isEnabled())
                continue;
            // A row away from both ends, so that a sort moves it.
            if (!clickRow(list, rows * 2 / 3))
                continue;
            QApplication::processEvents();
            const QStringList chosen = chosenRow(list);
            const QStringList details = shownDetails(window.get());
            int clicked = 0;
            for (int column = list->header()->count() - 1; column >= 0 && clicked < 2; --column) {
                if (list->header()->sectionSize(column) <= 8)
                    continue;
                const int before = frame->sortIndex(list);
                const QString order = list->columnHeaders().item(column + 1).tag();
                clickHeader(list, column);
                QApplication::processEvents();
                if (frame->sortIndex(list) == before && list->columnHeaders().item(column + 1).tag() == order)
                    continue; // a column that does not sort
                ++clicked;
                ++sorted;
                const QString where = name + QLatin1Char(' ') + list->objectName() +
                                      QStringLiteral(" sorted by column %1").arg(column + 1);
                if (!frame->keepsChoiceOnSort(list)) {
                    // A list whose fill chooses its first row after every sort (the stadiums).
                    EXPECT_EQ(list->selectedItem(), list->listItems().item(1)) << qPrintable(where);
                    continue;
                }
                EXPECT_TRUE(sameRow(chosenRow(list), chosen))
                    << qPrintable(where) << ": " << qPrintable(chosen.join(QLatin1Char('|'))) << " became "
                    << qPrintable(chosenRow(list).join(QLatin1Char('|')));
                EXPECT_TRUE(rowInView(list)) << qPrintable(where);
                EXPECT_TRUE(shownDetails(window.get()) == details)
                    << qPrintable(where) << ":\n"
                    << qPrintable(changed(details, shownDetails(window.get())));
            }
            if (clicked > 0 && !windowsChecked.contains(s.window))
                windowsChecked << s.window;
        }
        window->close();
        window.reset();
        QApplication::processEvents();
    }
    for (const char *named : {"frmAwards", "frmBowls", "frmTeamBowls", "frmTeamProperties"})
        EXPECT_TRUE(windowsChecked.contains(QLatin1String(named))) << named;
    EXPECT_GT(windowsChecked.size(), 30) << qPrintable(windowsChecked.join(QLatin1Char(' ')));
    EXPECT_GT(sorted, 60);
}

} // namespace
