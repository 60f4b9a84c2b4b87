#pragma once
// What every modal window of lists shares, whatever its own load and close: lists whose columns, sort
// fields and tie-breaks are data; the sort-by-requery protocol on a column click; the standard toolbar
// (export, copy, print, print preview, wallpaper) over the one print and export routines; the year
// picker; the selected game row that enables the head-to-head and box-score buttons; the sounds of
// combo boxes, option buttons and check boxes.
//
// A list window derives from ListWindow (ListWindow.h), which adds the common load and close sequence;
// Team Properties derives from this frame directly and keeps its own.
//
//   auto *list = addList(QStringLiteral("lsvMain"), kColumns, 0, [this] { Fill_Games(); });
//   ...
//   void Fill_Games() {
//       platform::db::QueryDef q = g_WeeklyDatafile.queryDef(QStringLiteral("GET_THIS_WEEKS_GAMES"));
//       fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) { ... });
//   }

#include "platform/ui/ListView.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace vtx::platform {
class ToolBar;
class ToolButton;
namespace db {
class QueryDef;
class Recordset;
} // namespace db
} // namespace vtx::platform

namespace vtx::output {

// One column of a list, described once: construction, sorting and the column tag all read it.
struct ListColumn {
    QString key;
    QString caption;
    int width = 1440; // twips
    platform::ColumnAlignment alignment = platform::ColumnAlignment::Left;
    QString sortTag;   // the column's SortStateTag at design; "" reads as "ASC|ASC"
    QString sortField; // the recordset field it sorts by; "" for a column that does not sort
};

// A further sort key after the sorted column's own.
struct TieBreak {
    enum class Direction { Asc, Desc, Current, Opposite };
    QString field;
    Direction direction = Direction::Current;
};

// Which of the main window's team icon lists a list shows (with the team-icons option on).
enum class TeamIcons { None, Small, Large };

class ListFrame : public QDialog {
    Q_OBJECT
public:
    ~ListFrame() override;

    // Load-complete flag: 0 while the load runs, 1 afterwards. Gates sounds and refills.
    int m_Ready = 0;

    // The lists the frame knows, by their names.
    platform::ListView *list(const QString &name) const;
    int sortIndex(const platform::ListView *list) const;
    // "[Field] DIR, [Tie] DIR": the sorted column's field in its current direction and the tie-breaks.
    QString sortClause(const platform::ListView *list) const;

    // The standard toolbar; null until addStandardToolbar() made it.
    platform::ToolBar *tbrExportCopy = nullptr;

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

protected:
    // `name` is the window's own ("frmThisWeeksGames"): placement keys and settings follow it.
    explicit ListFrame(const QString &name, QWidget *parent = nullptr);

    // ---- lists ----
    // Makes a list from its column table. `fill` is the list's fill routine, run again after a header
    // click. A list none of whose columns sorts gets flat headers.
    platform::ListView *addList(const QString &name, const std::vector<ListColumn> &columns, int initialSortIndex,
                                std::function<void()> fill, TeamIcons icons = TeamIcons::None,
                                const QString &listTag = QString());
    void setTieBreaks(const platform::ListView *list, std::vector<TieBreak> tieBreaks);
    void setSortIndex(const platform::ListView *list, int sortIndex);
    // Init_ListView on every list and the team icons the option asks for.
    void initLists();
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
    // The control that "export", "copy", "print" and "printpreview" act on (default: the first list).
    virtual QWidget *exportTarget(platform::ToolBar *toolbar) const;
    // The document title of exports and prints (default: the caption); with the raw flag -1 the output
    // routines add no "(as of ...)" line.
    virtual QString documentTitle() const;
    int m_RawTitle = 0;
    // A button key the frame does not know.
    virtual void ownButtonClick(const QString &key) { Q_UNUSED(key); }

    // ---- year picker ----
    // Makes picCont with txtYear and scrYear, labelled "&Year:". The latest year is the current season
    // when the datafile key `iterateKey` reads as a number other than 0, else the previous one.
    QWidget *setupYearPicker(int earliestYear, const QString &iterateKey, int startYear);
    // Years outside the range are clamped.
    void setYearRange(int earliestYear, int latestYear);
    // The window's refill for a new m_Year.
    virtual void Year_Changed() {}
    int m_Year = 0;

    // ---- selected game row ----
    // Rows of the list are game rows (GameRowTag): selecting one sets the matchup variables and enables
    // the matchup and box-score buttons; a double-click or Enter opens the head-to-head window.
    void setGameList(platform::ListView *list);
    void selectGameRow(platform::ListView *list);
    void openHeadToHead();

    // ---- controls' sounds ----
    // DropDown sound 12; Click sound 13 (always, or only once loaded), then `refill` once loaded.
    void connectCombo(QComboBox *combo, std::function<void()> refill, bool clickSoundOnlyOnceLoaded = false);
    // Sound 5 (option) or 6 (check box) once loaded, then the action.
    void connectOption(QRadioButton *option, std::function<void()> action);
    void connectCheck(QCheckBox *check, std::function<void()> action);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Unhooks the year box; the closing sequences call it.
    void unhookYearBox();

private:
    struct SortedList {
        QPointer<platform::ListView> list;
        std::vector<ListColumn> columns;
        int sortIndex = 0;
        std::vector<TieBreak> tieBreaks;
        std::function<void()> fill;
        TeamIcons icons = TeamIcons::None;
    };
    SortedList *entry(const platform::ListView *list);
    const SortedList *entry(const platform::ListView *list) const;
    void scrYear_Change();
    void txtYear_Change();
    bool txtYear_KeyEvent(QEvent *event);
    void updateGameButtons();
    // The output routines, in one place.
    void exportObject(QWidget *object, int mode);
    void printObject(QWidget *object, int preview);

    std::vector<SortedList> m_lists;
    std::vector<QPointer<platform::ToolBar>> m_toolbars;
    QPointer<platform::ListView> m_gameList;
    int m_YearEarliest = 0;
    int m_YearLatest = 0;
    bool m_YearMirror = true;
    bool m_SelectAfterArrow = false;
    bool m_YearSettingUp = false;
    bool m_YearHooked = false;
};

} // namespace vtx::output
