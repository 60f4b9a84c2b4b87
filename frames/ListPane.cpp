/*
 * Lets the content of one tab work through the frame of its window, and keeps the table from which
 * such panes are made. A pane holds no sort state of its own: its lists are registered with the
 * window, which sorts and refills them, and are then moved under the pane as child widgets.
 * Factories are stored by window name and tab and must be registered before the window asks for
 * them.
 */
#include "frames/ListPane.h"
#include "frames/ReadScope.h"

#include "platform/db/Database.h"
#include "platform/ui/ToolBar.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <map>

namespace vtx::frames {

// The layout is set on the host, not on the pane, so that the pane fills the host's whole area.
ListPane::ListPane(ListFrame *window, QWidget *host, const QString &name) : QWidget(host), m_window(window)
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
}

platform::ListView *ListPane::addList(const QString &name, const Columns &columns, int initialSortIndex,
                                      std::function<void()> fill, TeamIcons icons, const QString &listTag)
{
    platform::ListView *list = m_window->addList(name, columns, initialSortIndex, std::move(fill), icons, listTag);
    // The frame makes the list, so the pane must take it over as its child to show it in the tab.
    list->setParent(this);
    m_lists.push_back(list);
    return list;
}

void ListPane::fill()
{
    guardRead(m_window, [this] { Fill_Pane(); });
}

void ListPane::setTieBreaks(const platform::ListView *list, std::vector<TieBreak> tieBreaks)
{
    m_window->setTieBreaks(list, std::move(tieBreaks));
}

// An unknown list or an index outside its columns changes nothing.
void ListPane::resetSort(platform::ListView *list, int sortIndex)
{
    const ListFrame::SortedList *e = m_window->entry(list);
    if (!e || sortIndex < 0 || sortIndex >= static_cast<int>(e->columns.size()))
        return;
    m_window->setSortIndex(list, sortIndex);
    // Column headers count from 1 and sort indexes from 0, so sort index 2 sets the tag of header
    // 3.
    list->columnHeaders().item(sortIndex + 1).setTag(e->columns[size_t(sortIndex)].sortTag);
}

platform::db::Recordset ListPane::openSorted(platform::db::QueryDef &query, const platform::ListView *list) const
{
    return m_window->openSorted(query, list);
}

platform::ToolBar *ListPane::addStandardToolbar(bool withPrint)
{
    return m_window->addStandardToolbar(withPrint, this, this);
}

platform::ToolButton ListPane::addToolbarButton(platform::ToolBar *toolbar, const QString &key, int image,
                                                const QString &toolTip)
{
    return m_window->addToolbarButton(toolbar, key, image, toolTip);
}

void ListPane::addGameButtons(platform::ToolBar *toolbar, const QString &matchupKey, int boxScoreImage, bool vCalendar)
{
    m_window->addGameButtons(toolbar, matchupKey, boxScoreImage, vCalendar);
}

QWidget *ListPane::setupYearPicker(int earliestYear, const QString &iterateKey, int startYear)
{
    // The window has one such handler, so this replaces any set earlier. It is in place before the
    // picker is built.
    m_window->m_YearChanged = [this] { Year_Changed(); };
    QWidget *picker = m_window->setupYearPicker(earliestYear, iterateKey, startYear);
    picker->setParent(this);
    // The label belongs to the window's picker and has to move with it into the pane.
    m_window->lblYear->setParent(this);
    return picker;
}

// Every toolbar of the pane gets the list added first, or null while there is none.
QWidget *ListPane::exportTarget(platform::ToolBar *toolbar) const
{
    Q_UNUSED(toolbar);
    return m_lists.empty() ? nullptr : m_lists.front();
}

QString ListPane::documentTitle() const
{
    return m_window->windowTitle();
}

namespace {

std::map<std::pair<QString, int>, PaneFactory> &panes()
{
    // Created on first use, so panes can register during start-up whatever the order in which
    // static objects are initialised.
    static std::map<std::pair<QString, int>, PaneFactory> all;
    return all;
}

} // namespace

void registerPane(const QString &window, int tab, PaneFactory factory)
{
    // A second registration for the same window and tab replaces the first.
    panes()[{window, tab}] = std::move(factory);
}

PaneFactory paneFactory(const QString &window, int tab)
{
    // Uses find, not the index operator, so that asking about a tab without a pane adds no entry.
    // The result is then an empty function, which must be tested before it is called.
    const auto it = panes().find({window, tab});
    return it == panes().end() ? PaneFactory() : it->second;
}

} // namespace vtx::frames
