// The chosen row of the frame's lists: kept through a sort or a refill, followed by the window's steps,
// and, in a game list, the selected game its actions take when they run.

#include "frames/ListFrame.h"
#include "frames/ReadScope.h"

#include "core/GameCells.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/ToolBar.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace vtx::frames {

using platform::ListItem;
using platform::ListView;
using platform::ToolBar;
using platform::ToolButton;
namespace db = platform::db;

// ---- a row kept through a sort or a refill ----

void ListFrame::columnClick(ListView *list, const platform::ColumnHeader &header)
{
    SortedList *e = entry(list);
    if (!e || header.isNull())
        return;
    const int column = header.index() - 1;
    // A column without a sort field of its own is not a sort choice.
    if (column < 0 || column >= static_cast<int>(e->columns.size()) || e->columns[column].sortField.isEmpty())
        return;
    std::vector<KeptRow> kept;
    if (e->keepChoice)
        if (const ListItem item = list->selectedItem(); !item.isNull())
            kept.push_back({list, rowCells(item), item});
    core::Column_Sort_Click(header, e->sortIndex);
    runKeepingRows(std::move(kept), e->fill, true);
}

void ListFrame::refillKeepingRows(const std::function<void()> &refill)
{
    std::vector<KeptRow> kept;
    std::vector<KeptCell> cells;
    if (m_KeepingDepth == 0) {
        for (const SortedList &e : m_lists)
            if (e.list && e.keepChoice)
                if (const ListItem item = e.list->selectedItem(); !item.isNull())
                    kept.push_back({e.list, rowCells(item), item});
        cells = currentCells();
    }
    runKeepingRows(std::move(kept), refill, false);
    for (const KeptCell &cell : cells)
        keepCurrentCell(cell);
}

void ListFrame::runKeepingRows(std::vector<KeptRow> kept, const std::function<void()> &refill, bool sorted)
{
    // A refill within another (an option's handler that sorts again) keeps what the outer one kept.
    if (m_KeepingDepth > 0) {
        if (refill)
            guardRead(this, refill);
        return;
    }
    m_Keeping = kept;
    m_KeepingSorted = sorted;
    // Each list's first row as it stands: a list whose first row has gone was filled anew.
    std::vector<std::pair<QPointer<ListView>, ListItem>> firstRows;
    for (const SortedList &e : m_lists)
        if (e.list)
            firstRows.emplace_back(e.list, e.list->listItems().item(1));
    ++m_KeepingDepth;
    {
        const auto done = qScopeGuard([this] {
            --m_KeepingDepth;
            m_Keeping.clear();
            m_KeepingSorted = false;
        });
        if (refill)
            guardRead(this, refill);
    }
    std::vector<const ListView *> shown; // lists that show their kept row
    for (const KeptRow &k : kept) {
        // A list the refill left as it was keeps its row, and its scroll.
        if (!k.list || (!sorted && k.row.listView() == k.list && k.list->selectedItem() == k.row))
            continue;
        if (keepChosenRow(k.list, k.chosen, sorted))
            shown.push_back(k.list);
    }
    // A list filled anew without its kept row starts at its top, where the row its fill chose (if any) is
    // brought into sight: the view would keep the old rows' scroll over the new ones.
    for (const auto &[list, first] : firstRows) {
        if (!list || std::find(shown.begin(), shown.end(), list.data()) != shown.end() ||
            (!first.isNull() && first.listView() == list))
            continue;
        list->scrollToTop();
        if (ListItem chosen = list->selectedItem(); !chosen.isNull())
            chosen.ensureVisible();
    }
}

ListItem ListFrame::rowKept(const ListView *list) const
{
    for (const KeptRow &k : m_Keeping)
        if (k.list && k.list == list)
            return findRow(k.list, k.chosen, m_KeepingSorted);
    return {};
}

ListFrame::RowCells ListFrame::rowCells(const ListItem &item) const
{
    RowCells row;
    if (item.isNull())
        return row;
    if (const SortedList *e = entry(item.listView()); e && e->identity)
        row.identity = e->identity(item);
    if (ListView *list = item.listView(); list && list->currentIndex().row() == item.index() - 1)
        row.column = list->currentIndex().column();
    row.key = item.key();
    row.cells << item.tag() << item.text();
    const int cells = item.listSubItems().count();
    for (int k = 1; k <= cells; ++k)
        row.cells << item.subItem(k);
    return row;
}

ListItem ListFrame::findRow(ListView *list, const RowCells &chosen, bool sorted) const
{
    if (!list || chosen.cells.isEmpty())
        return {};
    // A keyed row is the row of its key, or none is: its key names what it stands for, and a row of other
    // cells or the same tag that a refill lists (another bowl's game of the same date) stands for another.
    if (!chosen.key.isEmpty())
        return list->listItems().item(chosen.key);
    // Else the same row by its cells; after a sort a cell the order itself gives (a place number) may differ
    // in one column. A refill may show the row's other figures (another record, another channel, a name last
    // name first): then the one row that stands for the same (where the list says what its rows stand for),
    // else the one row of the same tag, is it.
    ListItem found;
    const int mostDiffering = sorted ? 1 : 0;
    for (int tolerance = 0; found.isNull() && tolerance <= mostDiffering && chosen.cells.size() > 2; ++tolerance)
        for (ListItem item : list->listItems()) {
            const RowCells row = rowCells(item);
            if (row.cells.size() != chosen.cells.size())
                continue;
            int differ = 0;
            for (qsizetype i = 0; i < row.cells.size() && differ <= tolerance; ++i)
                differ += row.cells[i] != chosen.cells[i] ? 1 : 0;
            if (differ <= tolerance) {
                found = item;
                break;
            }
        }
    const auto theOne = [list](const std::function<bool(const ListItem &)> &same) {
        ListItem one;
        int count = 0;
        for (ListItem item : list->listItems())
            if (same(item) && ++count == 1)
                one = item;
        return count == 1 ? one : ListItem();
    };
    const SortedList *e = entry(list);
    if (found.isNull() && e && e->identity && !chosen.identity.isEmpty())
        found = theOne([&](const ListItem &item) { return e->identity(item) == chosen.identity; });
    const QString tag = chosen.cells.constFirst();
    if (found.isNull() && !tag.trimmed().isEmpty())
        found = theOne([&](const ListItem &item) { return item.tag() == tag; });
    return found;
}

bool ListFrame::keepChosenRow(ListView *list, const RowCells &chosen, bool sorted)
{
    ListItem found = findRow(list, chosen, sorted);
    if (found.isNull())
        return false;
    list->setSelectedItem(found);
    // The current cell stays in its column: a copy of the cell takes the same one as before the sort.
    if (chosen.column > 0)
        list->selectionModel()->setCurrentIndex(list->model()->index(found.index() - 1, chosen.column),
                                                QItemSelectionModel::NoUpdate);
    found.ensureVisible();
    // What shows the chosen row's details follows it as after the user's own click.
    if (sorted)
        guardRead(this, [&] { emit list->itemClick(found); });
    return true;
}

// ---- the chosen row ----

ListFrame::RowFollowers *ListFrame::followers(const ListView *list)
{
    for (auto &f : m_rowFollowers)
        if (f.list == list)
            return &f;
    return nullptr;
}

void ListFrame::followChosenRow(ListView *list, RowStep step)
{
    if (!list || !step)
        return;
    if (RowFollowers *f = followers(list)) {
        f->steps.push_back(std::move(step));
        return;
    }
    m_rowFollowers.push_back({list, {std::move(step)}});
    list->installEventFilter(this);
    connect(list, &ListView::selectedItemChanged, this,
            [this, list](const ListItem &item) { runRowSteps(list, item); });
}

void ListFrame::retakeChosenRow(ListView *list)
{
    if (list)
        runRowSteps(list, list->selectedItem());
}

void ListFrame::runRowSteps(ListView *list, const ListItem &item)
{
    // A window on its way out leaves what its rows set (the matchup variables) as the user last chose.
    const RowFollowers *f = followers(list);
    if (!f || m_Unloaded)
        return;
    const std::vector<RowStep> steps = f->steps;
    guardRead(this, [&] {
        for (const RowStep &step : steps)
            step(item);
    });
}

// ---- selected game row ----

void ListFrame::setGameList(ListView *list, OpensHeadToHead opens, ToolbarOwner *owner)
{
    if (!list)
        return;
    m_gameList = list;
    m_GameListOwner = owner ? owner : this;
    followChosenRow(list, [this](const ListItem &item) {
        core::takeSelectedGame(item.isNull() ? QString() : item.tag());
        updateGameButtons();
    });
    // The left button chooses the row itself; any other chooses it here, before the window's own menu. The
    // row pressed is the selected game again, though it was chosen already and another window made its own
    // game the selected one since.
    connect(list, &ListView::mouseDown, this, [this, list](Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &pos) {
        ListItem item = list->hitTest(pos);
        if (!item.isNull()) {
            item.ensureVisible();
            list->setSelectedItem(item);
            retakeChosenRow(list);
        }
    });
    m_GameListOpens = opens;
    if (opens != OpensHeadToHead::No)
        connect(list, &ListView::dblClick, this, [this] { openHeadToHead(); });
    // Enter acts when it is let go, in the list where it was pressed.
    if (opens == OpensHeadToHead::OnDoubleClickAndEnter)
        connect(list, &ListView::keyUp, this, [this](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                openHeadToHead();
        });
}

void ListFrame::updateGameButtons()
{
    const bool pair = core::g_MatchupTeamID != 0 && core::g_MatchupOpponentID != 0;
    bool boxScore = false;
    try {
        boxScore = core::Has_Box_Score();
    } catch (const db::DbError &) {
    }
    for (const auto &owned : m_toolbars) {
        ToolBar *bar = owned.bar;
        if (!bar)
            continue;
        for (const char *key : {"matchup", "head-to-head"}) {
            ToolButton b = bar->buttons().item(QLatin1String(key));
            if (!b.isNull())
                b.setEnabled(pair);
        }
        ToolButton b = bar->buttons().item(QStringLiteral("boxscore"));
        if (!b.isNull())
            b.setEnabled(boxScore);
    }
}

void ListFrame::openHeadToHead()
{
    if (m_gameList) {
        retakeChosenRow(m_gameList);
        // No game chosen: nothing to open.
        if (m_gameList->selectedItem().isNull())
            return;
    }
    if (core::g_MatchupTeamID != 0 && core::g_MatchupOpponentID != 0)
        guardRead(this, [] { core::Show_Matchup(); });
    else
        core::showMatchupsOnlyForFbsMessage();
}

void ListFrame::retakeGameRowFor(ToolBar *toolbar)
{
    if (m_gameList && toolbar && ownerOf(toolbar) == m_GameListOwner)
        retakeChosenRow(m_gameList);
}

} // namespace vtx::frames
