#pragma once
// A pane of a tabbed window (a Team Properties tab) on the list frame: its lists with their columns and
// tie-breaks, the sort by header click, the standard toolbar with its export, copy, print and preview, the
// game buttons and the year picker all come from the window's frame; the pane states its columns and
// writes its fills.
//
// A pane is registered by its window and tab at start-up, and the window makes it into that tab's
// place when the window is made:
//
//   registerPane(QStringLiteral("frmTeamProperties"), 0,
//                [](ListFrame *w, QWidget *host) { return new ScheduleResultsPane(w, host); });
//
//   ScheduleResultsPane(ListFrame *w, QWidget *host) : ListPane(w, host, QStringLiteral("picPane0")) {
//       lsvMain = addList(QStringLiteral("lsvMain"), kSchedule, 6, [this] { Fill_Schedule(); });
//       tbrScheduleToolbar = addStandardToolbar(); }
//   void Fill_Pane() override { ... }

#include "frames/ListFrame.h"

#include <QWidget>
#include <functional>

namespace vtx::frames {

class ListPane : public QWidget, public ToolbarOwner {
    Q_OBJECT
public:
    // Fills itself into `host` (a tab's place in the window), taking the whole of it.
    ListPane(ListFrame *window, QWidget *host, const QString &name);

    ListFrame *frame() const { return m_window; }
    // The pane's one fill, when its tab is first shown.
    virtual void Fill_Pane() = 0;
    // What the window runs: Fill_Pane as a step of the window, so that a datafile that fails in it is said
    // once and the pane shows what it could read.
    void fill();

protected:
    // Whether the window's start-up filling is over: sounds and the hourglass wait for it.
    virtual bool ready() const { return m_window->m_Ready == 1; }

    // ---- the frame's tools, for this pane ----
    platform::ListView *addList(const QString &name, const Columns &columns, int initialSortIndex,
                                std::function<void()> fill, TeamIcons icons = TeamIcons::None,
                                const QString &listTag = QString());
    void setTieBreaks(const platform::ListView *list, std::vector<TieBreak> tieBreaks);
    void setRowKeyFields(const platform::ListView *list, QStringList fields)
    {
        m_window->setRowKeyFields(list, std::move(fields));
    }
    QString recordKey(const platform::ListView *list, const platform::db::Recordset &rs) const
    {
        return m_window->recordKey(list, rs);
    }
    int sortIndex(const platform::ListView *list) const { return m_window->sortIndex(list); }
    // A new sort column in its first direction, as a fresh list starts.
    void resetSort(platform::ListView *list, int sortIndex);
    platform::db::Recordset openSorted(platform::db::QueryDef &query, const platform::ListView *list) const;
    void showSortArrow(platform::ListView *list) { m_window->showSortArrow(list); }
    platform::ListItem rowKept(const platform::ListView *list) const { return m_window->rowKept(list); }
    void refillKeepingRows(const std::function<void()> &refill) { m_window->refillKeepingRows(refill); }
    platform::ToolBar *addStandardToolbar(bool withPrint = true);
    void addToolbarSeparator(platform::ToolBar *toolbar) { m_window->addToolbarSeparator(toolbar); }
    platform::ToolButton addToolbarButton(platform::ToolBar *toolbar, const QString &key, int image,
                                          const QString &toolTip);
    void addWallpaperButton(platform::ToolBar *toolbar) { m_window->addWallpaperButton(toolbar); }
    void addGameButtons(platform::ToolBar *toolbar, const QString &matchupKey = QStringLiteral("head-to-head"),
                        int boxScoreImage = 34, bool vCalendar = true);
    // The window's chosen-row steps and game list (ListFrame.h), for a list of this pane.
    void followChosenRow(platform::ListView *list, ListFrame::RowStep step)
    {
        m_window->followChosenRow(list, std::move(step));
    }
    void setGameList(platform::ListView *list, OpensHeadToHead opens) { m_window->setGameList(list, opens, this); }
    // The chosen row of a game list taken again: the matchup variables and the window's game buttons.
    void selectGameRow(platform::ListView *list) { m_window->selectGameRow(list); }
    // The year picker in this pane; a valid year runs the pane's Year_Changed.
    QWidget *setupYearPicker(int earliestYear, const QString &iterateKey, int startYear);
    virtual void Year_Changed() {}

    // ---- the pane as a toolbar owner ----
    // The first of the pane's lists; the window's caption; the title with its "(as of ...)" line.
    QWidget *exportTarget(platform::ToolBar *toolbar) const override;
    QString documentTitle() const override;
    int rawTitle() const override { return 0; }

private:
    ListFrame *m_window;
    std::vector<platform::ListView *> m_lists;
};

// The panes of a tabbed window by tab (0-based); the window makes each registered pane.
using PaneFactory = std::function<ListPane *(ListFrame *window, QWidget *host)>;
void registerPane(const QString &window, int tab, PaneFactory factory);
PaneFactory paneFactory(const QString &window, int tab);

} // namespace vtx::frames
