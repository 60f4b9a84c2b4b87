#pragma once
// What every modal window of lists shares, whatever its own load and close: lists whose columns, sort
// fields and tie-breaks are data; the sort-by-requery protocol on a column click; the standard toolbar
// (export, copy, print, print preview, wallpaper) over the one print and export routines; the year
// picker; the selected game row that enables the head-to-head and box-score buttons; the sounds of
// combo boxes, option buttons and check boxes.
//
// A window derives from ListWindow (ListWindow.h), which adds the common load sequence; Team Properties
// derives from this frame directly and keeps its own load. A pane of a tabbed window (ListPane.h) reaches
// the same tools through its window. The closing sequence (QueryUnload, Unload, Esc, the close box) is
// here, once, for every window on the frame.
//
//   auto *list = addList(QStringLiteral("lsvMain"), kColumns, 0, [this] { Fill_Games(); });
//   ...
//   void Fill_Games() {
//       platform::db::QueryDef q = g_WeeklyDatafile.queryDef(QStringLiteral("GET_THIS_WEEKS_GAMES"));
//       fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) { ... });
//   }

#include "frames/ListColumns.h"
#include "frames/WebLinkToolbar.h"
#include "frames/YearRange.h"
#include "platform/ui/ListView.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QKeyEvent;
class QCloseEvent;

namespace vtx::platform {
class GridView;
class ToolBar;
class ToolButton;
namespace db {
class QueryDef;
class Recordset;
} // namespace db
} // namespace vtx::platform

namespace vtx::frames {

// Which of the main window's team icon lists a list shows (with the team-icons option on).
enum class TeamIcons { None, Small, Large };

// How a game list opens the head-to-head window of its chosen game: not at all (a window that gives a
// double-click and Enter meanings of its own connects them), on a double-click, or on a double-click and
// Enter.
enum class OpensHeadToHead { No, OnDoubleClick, OnDoubleClickAndEnter };

class ListPane;

// What a toolbar's standard buttons act on: the window, or the pane that owns the toolbar.
class ToolbarOwner {
public:
    virtual ~ToolbarOwner() = default;

protected:
    friend class ListFrame;
    // The control that "export", "copy", "print", "printpreview" and "wallpaper" act on.
    virtual QWidget *exportTarget(platform::ToolBar *toolbar) const = 0;
    // The document title of exports and prints; with rawTitle() -1 the output routines add no
    // "(as of ...)" line.
    virtual QString documentTitle() const = 0;
    virtual int rawTitle() const = 0;
    // A button key the frame does not know.
    virtual void ownButtonClick(const QString &key) { Q_UNUSED(key); }
    // Around every toolbar action after its sound: an owner whose title depends on the action, or that
    // changes its list for the document (and puts it back), does it here.
    virtual void Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key)
    {
        Q_UNUSED(toolbar);
        Q_UNUSED(key);
    }
    virtual void After_Toolbar_Action(platform::ToolBar *toolbar, const QString &key)
    {
        Q_UNUSED(toolbar);
        Q_UNUSED(key);
    }
    // The wallpaper button's capture of the target.
    virtual void captureWallpaper(QWidget *target);
    // A toolbar whose export, copy, print and preview handle several controls one after the other (a
    // file, page or preview each; a copy joins their texts with three line breaks): how many, and which
    // one exportTarget() and documentTitle() answer for now.
    virtual int targetCount(platform::ToolBar *toolbar) const
    {
        Q_UNUSED(toolbar);
        return 1;
    }
    virtual void setCurrentTarget(int index) { Q_UNUSED(index); }
};

class ListFrame : public QDialog, protected ToolbarOwner {
    Q_OBJECT
public:
    ~ListFrame() override;

    // Load-complete flag: 0 while the load runs, 1 afterwards. Gates sounds and refills.
    int m_Ready = 0;

    // The lists the frame knows, by their names.
    platform::ListView *list(const QString &name) const;
    int sortIndex(const platform::ListView *list) const;
    // Whether a header click keeps the chosen row (the rule), or the list's fill chooses one itself.
    bool keepsChoiceOnSort(const platform::ListView *list) const;
    // "[Field] DIR, [Tie] DIR": the sorted column's field in its current direction and the tie-breaks.
    QString sortClause(const platform::ListView *list) const;
    // What a row stands for, by which a refill finds it again whatever figures it then shows: its key, else
    // what the list says its rows stand for, else its tag; "" when none tells.
    QString rowIdentity(const platform::ListItem &item) const;

    // The standard toolbar; null until addStandardToolbar() made it.
    platform::ToolBar *tbrExportCopy = nullptr;
    // The web-link toolbars by index (addWebLinkToolbar).
    QVector<WebLinkToolbar *> tbrURL;

    // Year picker; null until setupYearPicker() made it.
    QWidget *picCont = nullptr;
    QLineEdit *txtYear = nullptr;
    QScrollBar *scrYear = nullptr;
    QLabel *lblYear = nullptr;
    int currentYear() const { return m_Year; }
    int earliestYear() const { return m_YearEarliest; }
    int latestYear() const { return m_YearLatest; }
    // The scroll bar's value as a year.
    int scrYearValue() const;
    void setScrYearValue(int year);

    // A toolbar click as the user makes it; also what the buttons call.
    void toolbarButtonClick(platform::ToolBar *toolbar, const QString &key);
    // A click on a button of the time controller (addTimeController): the window's step, then, where it moved,
    // its refill, each list keeping its chosen row and each grid its current cell.
    void tbrTimeController_ButtonClick(const QString &key);

protected:
    // `name` is the window's own ("frmThisWeeksGames"): placement keys and settings follow it.
    explicit ListFrame(const QString &name, QWidget *parent = nullptr);

    // ---- lists ----
    // While a header click or a refill runs (refillKeepingRows): the row chosen before it, found among the
    // rows added so far; null otherwise. A fill that chooses a row itself (the next game, the first one)
    // takes this one first.
    platform::ListItem rowKept(const platform::ListView *list) const;
    // Runs a refill by one of the window's options, views, years, check boxes or time steps: each list keeps
    // its chosen row where the refill still lists it (the same key; a row without one, the same cells or the
    // one row of the same tag), else the row the fill chose itself, if any; each grid keeps its current cell
    // where its row and column are still shown (by their data, else their headings), else the cell the fill
    // chose. connectCombo, connectOption, connectCheck, the year picker and the time controller run their
    // refills so; a window's own handler of such a control runs its refill through it.
    void refillKeepingRows(const std::function<void()> &refill);
    // Makes a list from its column table. `fill` is the list's fill routine, run again after a header
    // click. A list none of whose columns sorts gets flat headers.
    platform::ListView *addList(const QString &name, const std::vector<ListColumn> &columns, int initialSortIndex,
                                std::function<void()> fill, TeamIcons icons = TeamIcons::None,
                                const QString &listTag = QString());
    // A list whose columns change with its data (a category's own statistics) takes a new column table;
    // its headers are rebuilt (buttons or flat as its new columns sort or not) and the sort index is kept.
    void replaceColumns(platform::ListView *list, const std::vector<ListColumn> &columns);
    void setTieBreaks(const platform::ListView *list, std::vector<TieBreak> tieBreaks);
    void setSortIndex(const platform::ListView *list, int sortIndex);
    // A list whose fill chooses its row after every sort and refill (the first one) and shows that row's
    // details.
    void setKeepsChoiceOnSort(const platform::ListView *list, bool keep);
    // What a row of the list stands for whatever figures a refill shows beside it (a poll's team, whichever
    // game it shows): a refill keeps the one row that stands for the same.
    using RowIdentity = std::function<QString(const platform::ListItem &)>;
    void setRowIdentity(const platform::ListView *list, RowIdentity identity);
    // The fields of a record that tell what its row stands for (a team's id, a year and a player): fillList
    // keys each row by them, and a refill finds the chosen row again by its key. Where the window's own choice
    // tells the rest (the bowl whose games, the statistic whose leaders the list shows), `choice` gives it and
    // leads every key: a refill for another choice keeps no row.
    void setRowKeyFields(const platform::ListView *list, QStringList fields, std::function<QString()> choice = {});
    // The key of a record by the list's choice and key fields; "" when the list has no key fields or the record
    // lacks one.
    QString recordKey(const platform::ListView *list, const platform::db::Recordset &rs) const;
    // Init_ListView on every list and the team icons the option asks for.
    void initLists();
    // The same for one list made after the load.
    void initList(platform::ListView *list);
    // Runs `build` once, when `widget` is first shown: a window of many lists makes those of a part
    // not in sight only when it comes into sight.
    void whenFirstShown(QWidget *widget, std::function<void()> build);
    // The column click: Column_Sort_Click, then the list's fill.
    void columnClick(platform::ListView *list, const platform::ColumnHeader &header);
    // Opens the query as a dynaset, sorts it by sortClause() and gives the rows in that order.
    platform::db::Recordset openSorted(platform::db::QueryDef &query, const platform::ListView *list) const;
    // Clears the list, adds one row per record (addRow fills the new item), shows `emptyText` as the one
    // row when there is none (no row for ""), then the sort arrow. A query that fails leaves the list
    // empty and is reported as false; the caller's step is skipped.
    using RowFiller = std::function<void(platform::db::Recordset &, platform::ListItem)>;
    bool fillList(platform::ListView *list, platform::db::QueryDef &query, const RowFiller &addRow,
                  const QString &emptyText = QString());
    // The sorted column's arrow and shading; fillList calls it, hand-made fills call it last.
    void showSortArrow(platform::ListView *list);

    // After-fill helpers.
    // The team's icon for a row: the row's "Icon ID" (Null gives 120), or the team's own when the row
    // carries none. 0 (no icon) with the team-icons option off.
    int rowTeamIcon(const QVariant &iconId, int teamId) const;
    // The favourite team's row in the highlight; with selectFirst the first such row is selected.
    void markFavoriteTeam(platform::ListItem item, int teamId, bool selectFirst);

    // ---- grids ----
    // A grid as a list of the frame, placed by the window: the standard toolbar's print, export and copy
    // target (a toolbar serving a grid plays no click sound); a click on a header cell sorts the rows
    // below the headers by that column's texts, every cell and row datum moving with its row and the
    // current cell staying on its text; a double-click on the corner cell runs `fill`, which puts the
    // rows back in their own order.
    // `open` is the action of a double-click (or activateGrid) on a cell below the headers.
    platform::GridView *addGrid(const QString &name, std::function<void()> fill, std::function<void()> open);
    // A double-click's action: the corner cell under the mouse refills, any other cell opens.
    void activateGrid(platform::GridView *grid);
    // The header click: every column stands "DESC" after a fill, so the first click on a column sorts it
    // ascending (sound 1), the next descending (sound 2), and so on, until the grid is cleared.
    void sortGrid(platform::GridView *grid, int col);

    // ---- toolbar ----
    // Binds the toolbar pictures and adds "export" and "copy", a separator, "print" and "printpreview".
    platform::ToolBar *addStandardToolbar(bool withPrint = true);
    void addToolbarSeparator(platform::ToolBar *toolbar);
    platform::ToolButton addToolbarButton(platform::ToolBar *toolbar, const QString &key, int image,
                                          const QString &toolTip);
    void addWallpaperButton(platform::ToolBar *toolbar);
    // "matchup" (or "head-to-head") and "boxscore", disabled until a game is selected; "vcalendar" when
    // asked for, whose action is the window's own.
    void addGameButtons(platform::ToolBar *toolbar, const QString &matchupKey = QStringLiteral("matchup"),
                        int boxScoreImage = 34, bool vCalendar = true);
    // The standard toolbar of an owner other than the window (a pane), in `parent`.
    platform::ToolBar *addStandardToolbar(bool withPrint, ToolbarOwner *owner, QWidget *parent);
    // A one-button web-link toolbar tbrURL[index] (key "www", image 11; a drop-down when asked) of the
    // given kind (WebLinkToolbar.h): an address toolbar opens the button's Tag, else the toolbar's Tag;
    // a team, tickets or weather toolbar opens the page of the team id in its Tag. Windows place it; a
    // list window puts it after the standard toolbar.
    WebLinkToolbar *addWebLinkToolbar(int index, bool dropDown, const QString &toolTip,
                                      WebLinkToolbar::Kind kind = WebLinkToolbar::Kind::Address);

    // The window as a toolbar owner: the first list (or the print target), the caption.
    QWidget *exportTarget(platform::ToolBar *toolbar) const override;
    QString documentTitle() const override;
    int rawTitle() const override { return m_RawTitle; }
    int m_RawTitle = 0;
    // The control the standard toolbar prints, exports and copies instead of the first list: a picture, a
    // rich-text box, a RichTextPane (RTF, through the pane), a platform::Chart (Export_Graph, through
    // chartToolbarAction). A list window places a chart or pane made before its list above the list, or
    // beside it with placeBeside().
    void setPrintTarget(QWidget *target) { m_PrintTarget = target; }

    // ---- year picker ----
    // Makes picCont with txtYear and scrYear, labelled "&Year:", over the years of `rule` (YearRange.h);
    // the start year is clamped into them.
    QWidget *setupYearPicker(const YearRangeRule &rule, int startYear);
    // The common rule: from earliestYear to the current season when the datafile key `iterateKey` reads
    // as a number other than 0, else to the previous one.
    QWidget *setupYearPicker(int earliestYear, const QString &iterateKey, int startYear);
    // Years outside the range are clamped.
    void setYearRange(int earliestYear, int latestYear);
    // The window's refill for a new m_Year.
    virtual void Year_Changed() {}
    int m_Year = 0;

    // ---- the chosen row ----
    // `step` follows the list's chosen (selected) row whatever makes it so: a click, a key, a sort that keeps
    // the row, a refill, the window choosing one, a clear that leaves none (a null item). It takes what the
    // row stands for and sets the row's buttons; it runs at once, as a read step of the window, after the
    // steps given before it. The list gaining the focus runs them again.
    using RowStep = std::function<void(const platform::ListItem &)>;
    void followChosenRow(platform::ListView *list, RowStep step);
    // Runs the list's steps again for its chosen row: an action takes the row as it stands when it runs.
    void retakeChosenRow(platform::ListView *list);

    // ---- selected game row ----
    // Rows of the list are game rows (GameRowTag): the chosen row is the selected game (the matchup
    // variables) and sets the matchup and box-score buttons; a press of any mouse button chooses the row
    // under the pointer. The game actions take the chosen row's game
    // when they run: the head-to-head and box-score actions, the context menu, and every button and
    // drop-down arrow of the toolbars of `owner` (the window, or the pane of the list), whatever another
    // window made the selected game meanwhile.
    void setGameList(platform::ListView *list, OpensHeadToHead opens = OpensHeadToHead::OnDoubleClickAndEnter,
                     ToolbarOwner *owner = nullptr);
    // The chosen row of a game list taken again: its game and the row buttons.
    void selectGameRow(platform::ListView *list) { retakeChosenRow(list); }
    void openHeadToHead();

    // ---- controls' sounds ----
    // DropDown sound 12; Click sound 13 (always, or only once loaded), then `refill` once loaded.
    void connectCombo(QComboBox *combo, std::function<void()> refill, bool clickSoundOnlyOnceLoaded = false);
    // Sound 5 (option) or 6 (check box) once loaded, then the action.
    void connectOption(QRadioButton *option, std::function<void()> action);
    void connectCheck(QCheckBox *check, std::function<void()> action);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // ---- time steps ----
    // The toolbars of a time controller, made in `parent` for the window to place: tbrTimeController0 with the
    // steps back of `back` ("bmonth", "bweek", "bday") and tbrTimeController1 with those forward of `forward`
    // ("fday", "fweek", "fmonth"), each with its picture and tip. A click is tbrTimeController_ButtonClick.
    std::array<platform::ToolBar *, 2> addTimeController(QWidget *parent, const QStringList &back,
                                                         const QStringList &forward);
    // The window's step of its time by a key of its controller (button push sound, the new date or week);
    // false where it does not move (a beep at the first or last week).
    virtual bool Time_Step(const QString &key)
    {
        Q_UNUSED(key);
        return false;
    }
    // The window's refill after a step.
    virtual void Time_Refill() {}

    // Unhooks the year box; the closing sequence calls it.
    void unhookYearBox();

    // ---- closing ----
    // Every way of closing runs the window's QueryUnload once and, unless it keeps the window open
    // (false), its Unload; then the window closes.
    virtual bool Form_QueryUnload() { return true; }
    virtual void Form_Unload() {}
    // The window sees keys before its controls: Esc closes at once without the Close button's sound.
    bool m_KeyPreview = false;
    // The close box plays the Close button's sound too.
    bool m_CloseBoxSound = false;
    bool unloaded() const { return m_Unloaded; }
    void done(int result) override;
    // Esc and the Close button: the button's sound, then the close.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Marks a combo's drop-down window, made when it first drops down, for the DropDown sound.
    void watchComboPopup(QWidget *child);
    friend class ListPane;
    struct SortedList {
        QPointer<platform::ListView> list;
        std::vector<ListColumn> columns;
        int sortIndex = 0;
        std::vector<TieBreak> tieBreaks;
        std::function<void()> fill;
        TeamIcons icons = TeamIcons::None;
        bool keepChoice = true;
        RowIdentity identity;
        QStringList keyFields;
        std::function<QString()> keyChoice;
    };
    SortedList *entry(const platform::ListView *list);
    const SortedList *entry(const platform::ListView *list) const;
    // The row chosen before a sort, found again in the new order.
    struct RowCells {
        QString key;
        QStringList cells; // tag, text, sub-items
        int column = 0;    // of the current cell: what a copy of the cell takes
        QString identity;  // what the row stands for, where the list says
    };
    RowCells rowCells(const platform::ListItem &item) const;
    // `sorted`: the rows are those of before in another order, so a cell the order gives (a place number)
    // may differ.
    platform::ListItem findRow(platform::ListView *list, const RowCells &chosen, bool sorted) const;
    struct KeptRow {
        QPointer<platform::ListView> list;
        RowCells chosen;
        platform::ListItem row; // the row itself, still there when the list was not refilled
    };
    // Runs `refill` keeping the rows of `kept`; after a sort the kept row's details follow it as after a click.
    void runKeepingRows(std::vector<KeptRow> kept, const std::function<void()> &refill, bool sorted);
    // A grid's current cell through a refill: what its row and its column stand for.
    struct KeptCell {
        QPointer<platform::GridView> grid;
        QVariant row, col;
    };
    std::vector<KeptCell> currentCells() const;
    void keepCurrentCell(const KeptCell &cell);
    // Whether the row was found again (and chosen, and brought into sight).
    bool keepChosenRow(platform::ListView *list, const RowCells &chosen, bool sorted);
    std::vector<KeptRow> m_Keeping; // during a sort or a refill
    bool m_KeepingSorted = false;
    // A game list's toolbar button or arrow: the game list's chosen row taken again first.
    void retakeGameRowFor(platform::ToolBar *toolbar);
    void scrYear_Change();
    void txtYear_Change();
    bool txtYear_KeyEvent(QEvent *event);
    void updateGameButtons();
    struct RowFollowers {
        QPointer<platform::ListView> list;
        std::vector<RowStep> steps;
    };
    RowFollowers *followers(const platform::ListView *list);
    void runRowSteps(platform::ListView *list, const platform::ListItem &item);
    std::vector<RowFollowers> m_rowFollowers;
    void dispatchToolbarAction(platform::ToolBar *toolbar, const QString &key);
    // The output routines, in one place.
    void exportObject(QWidget *object, int mode, const ToolbarOwner *owner);
    void printObject(QWidget *object, int preview, const ToolbarOwner *owner);

    std::vector<SortedList> m_lists;
    // initLists() has run: a list added later is initialised as it comes.
    bool m_ListsInitialised = false;
    struct SortedGrid {
        QPointer<platform::GridView> grid;
        std::function<void()> fill;
        std::function<void()> open;
        QHash<int, bool> descending; // by column: its direction, "DESC" (true) until its first sort
    };
    SortedGrid *gridEntry(const platform::GridView *grid);
    std::vector<SortedGrid> m_grids;
    struct OwnedToolbar {
        QPointer<platform::ToolBar> bar;
        ToolbarOwner *owner = nullptr;
    };
    ToolbarOwner *ownerOf(const platform::ToolBar *toolbar);
    std::vector<OwnedToolbar> m_toolbars;
    QPointer<QWidget> m_PrintTarget;
    // A pane's year picker refills the pane rather than the window.
    std::function<void()> m_YearChanged;
    bool m_Unloaded = false;
    QPointer<platform::ListView> m_gameList;
    ToolbarOwner *m_GameListOwner = nullptr;
    OpensHeadToHead m_GameListOpens = OpensHeadToHead::No;
    int m_KeepingDepth = 0;
    int m_YearEarliest = 0;
    int m_YearLatest = 0;
    bool m_YearMirror = true;
    bool m_SelectAfterArrow = false;
    bool m_YearSettingUp = false;
    bool m_YearHooked = false;
};

} // namespace vtx::frames
