/*
 * Carries the shared behaviour of a list window: sorted lists, export toolbars, a year picker,
 * time steps and closing. A list's columns, sort index and row keys sit in its m_lists entry,
 * which the fill reads to order the query and name the rows. Toolbar clicks go through the
 * toolbar's owner, which supplies the target and takes the keys the frame does not know. Changed
 * controls refill through refillKeepingRows, and m_Ready at 1 lets their sounds, and for combos
 * the refill too, take place. Closing passes through done(), where the window may refuse.
 */
#include "frames/ListFrame.h"
#include "frames/ReadScope.h"

#include "platform/ui/GridView.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/GameCells.h"
#include "core/ImageLists.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "output/Capture.h"
#include "platform/db/Database.h"
#include "platform/ui/EnterKey.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace vtx::frames {

using platform::ListItem;
using platform::ListView;
using platform::MessageBox;
using platform::MousePointer;
using platform::setMousePointer;
using platform::ToolBar;
using platform::ToolButton;
namespace db = platform::db;

namespace {

constexpr int kNoTeamIcon = 120;

} // namespace

ListFrame::ListFrame(const QString &name, QWidget *parent) : QDialog(parent)
{
    setObjectName(name);
    setModal(true);
    // Enter in a list is the list's own: a push button beside it takes the key only with the focus.
    platform::enterFollowsTheFocus(this);
}

ListFrame::~ListFrame()
{
    // The hook has to come off while the text box still exists; the box is destroyed later with
    // the window's children.
    unhookYearBox();
    // The lists go with the window's children, after this part of it.
    for (const RowFollowers &f : m_rowFollowers)
        if (f.list)
            disconnect(f.list, nullptr, this, nullptr);
}

// ---- lists ----

ListFrame::SortedList *ListFrame::entry(const ListView *list)
{
    // The result points into m_lists itself, so the callers use it at once and do not store it.
    for (auto &e : m_lists)
        if (e.list == list)
            return &e;
    return nullptr;
}

const ListFrame::SortedList *ListFrame::entry(const ListView *list) const
{
    for (const auto &e : m_lists)
        if (e.list == list)
            return &e;
    return nullptr;
}

ListView *ListFrame::list(const QString &name) const
{
    for (const auto &e : m_lists)
        if (e.list && e.list->objectName() == name)
            return e.list;
    return nullptr;
}

ListView *ListFrame::addList(const QString &name, const std::vector<ListColumn> &columns, int initialSortIndex,
                             std::function<void()> fill, TeamIcons icons, const QString &listTag)
{
    auto *lsv = new ListView(this);
    lsv->setObjectName(name);
    lsv->setTag(listTag);
    bool sorts = false;
    for (const ListColumn &c : columns) {
        platform::ColumnHeader h = lsv->columnHeaders().add(c.key, c.caption, c.width, c.alignment);
        // The tag holds the column's sort direction, which sortClause reads back when the list is
        // filled.
        h.setTag(c.sortTag);
        sorts = sorts || !c.sortField.isEmpty();
    }
    // The entry has to be in m_lists before initList is called below, since initList looks the
    // list up there and does nothing when it finds no entry.
    m_lists.push_back({lsv, columns, initialSortIndex, {}, std::move(fill), icons, true, {}, {}, {}});
    if (!sorts)
        core::Flatten_Column_Headers(lsv);
    connect(lsv, &ListView::columnClick, this,
            [this, lsv](const platform::ColumnHeader &header) { columnClick(lsv, header); });
    // A list made after the load (a tab's pane made when first shown) gets the grid lines and sort arrows
    // the load gave the others.
    if (m_ListsInitialised)
        initList(lsv);
    return lsv;
}

void ListFrame::replaceColumns(ListView *list, const std::vector<ListColumn> &columns)
{
    SortedList *e = entry(list);
    if (!e)
        return;
    // The sort index, tie-breaks and key fields stay as they were. If the old index lies past the
    // end of the new table, sortClause returns an empty text and the list fills unsorted until
    // setSortIndex is called.
    e->columns = columns;
    list->columnHeaders().clear();
    bool sorts = false;
    for (const ListColumn &c : columns) {
        list->columnHeaders().add(c.key, c.caption, c.width, c.alignment).setTag(c.sortTag);
        sorts = sorts || !c.sortField.isEmpty();
    }
    // A list made without columns (its data chooses them) sorts once it has columns that do.
    list->setHeadersFlat(!sorts);
}

void ListFrame::setTieBreaks(const ListView *list, std::vector<TieBreak> tieBreaks)
{
    if (SortedList *e = entry(list))
        e->tieBreaks = std::move(tieBreaks);
}

void ListFrame::setSortIndex(const ListView *list, int sortIndex)
{
    if (SortedList *e = entry(list))
        e->sortIndex = sortIndex;
}

void ListFrame::setKeepsChoiceOnSort(const ListView *list, bool keep)
{
    if (SortedList *e = entry(list))
        e->keepChoice = keep;
}

void ListFrame::setRowIdentity(const ListView *list, RowIdentity identity)
{
    if (SortedList *e = entry(list))
        e->identity = std::move(identity);
}

void ListFrame::setRowKeyFields(const ListView *list, QStringList fields, std::function<QString()> choice)
{
    if (SortedList *e = entry(list)) {
        e->keyFields = std::move(fields);
        e->keyChoice = std::move(choice);
    }
}

QString ListFrame::recordKey(const ListView *list, const db::Recordset &rs) const
{
    const SortedList *e = entry(list);
    // Without key fields the rows get an empty key, and rowIdentity falls back on its other
    // sources.
    if (!e || e->keyFields.isEmpty())
        return {};
    QStringList values;
    // The choice goes in front of the field values, so the same record shown under another choice
    // gets another key. With the choice "H" and fields holding 12 and 2019, the key is
    // "#H|12|2019".
    if (e->keyChoice)
        values << e->keyChoice();
    // A field that cannot be read costs the row its key and no more; if the error left this
    // method, fillList would stop at that record.
    try {
        for (const QString &field : e->keyFields)
            values << rs.value(field).toString();
    } catch (const db::DbError &) {
        return {};
    }
    return QLatin1Char('#') + values.join(QLatin1Char('|'));
}

QString ListFrame::rowIdentity(const ListItem &item) const
{
    if (item.isNull())
        return {};
    // The sources are tried from the strongest to the weakest: the key, the list's own identity
    // function, then the tag. The prefix tells them apart, so a key "5" is not taken for a tag
    // "5". A row with none of them has an empty identity.
    if (!item.key().isEmpty())
        return QLatin1String("key ") + item.key();
    if (const SortedList *e = entry(item.listView()); e && e->identity)
        if (const QString identity = e->identity(item); !identity.isEmpty())
            return QLatin1String("identity ") + identity;
    if (!item.tag().trimmed().isEmpty())
        return QLatin1String("tag ") + item.tag();
    return {};
}

bool ListFrame::keepsChoiceOnSort(const ListView *list) const
{
    const SortedList *e = entry(list);
    return e && e->keepChoice;
}

int ListFrame::sortIndex(const ListView *list) const
{
    const SortedList *e = entry(list);
    return e ? e->sortIndex : 0;
}

void ListFrame::initLists()
{
    // The flag is set for good, so that a list added from now on is initialised by addList itself.
    m_ListsInitialised = true;
    for (const auto &e : m_lists)
        initList(e.list);
}

void ListFrame::initList(ListView *list)
{
    const SortedList *e = entry(list);
    if (!e || !e->list)
        return;
    core::Init_ListView(e->list);
    if (core::g_TeamIcons == 1 && e->icons != TeamIcons::None)
        core::Set_ImageList(e->list,
                            e->icons == TeamIcons::Small ? &core::mainImageLists().imlTeamIconsSmall
                                                         : &core::mainImageLists().imlTeamIcons,
                            0);
}

namespace {

// Runs its action at the watched widget's first Show, then goes.
class FirstShow : public QObject {
public:
    // As a child of the widget, the filter is destroyed with it if the widget is never shown.
    FirstShow(QWidget *widget, std::function<void()> action) : QObject(widget), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_action) {
            // The filter is removed and the action taken out before it runs, so a further Show
            // event during the action cannot start it again.
            watched->removeEventFilter(this);
            const auto action = std::move(m_action);
            // A moved-from std::function may still hold something, so it is emptied explicitly for
            // the test above.
            m_action = nullptr;
            guardRead(static_cast<QWidget *>(watched)->window(), action);
            // The object is still inside its own event filter, so it is deleted later from the
            // event loop and not at once.
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void ListFrame::whenFirstShown(QWidget *widget, std::function<void()> build)
{
    if (!widget)
        return;
    // A widget already on screen may get no further Show event, so its build runs now instead of
    // waiting for one.
    if (widget->isVisible())
        guardRead(this, build);
    else
        new FirstShow(widget, std::move(build));
}

QString ListFrame::sortClause(const ListView *list) const
{
    const SortedList *e = entry(list);
    if (!e || !e->list || e->sortIndex < 0 || e->sortIndex >= static_cast<int>(e->columns.size()))
        return QString();
    // Column headers count from 1 and the sort index from 0, so sort index 2 reads the tag of
    // header 3.
    const QString current = core::checkedSortDirection(e->list->columnHeaders().item(e->sortIndex + 1).tag());
    return frames::sortClause(e->columns, e->sortIndex, current, e->tieBreaks);
}

db::Recordset ListFrame::openSorted(db::QueryDef &query, const ListView *list) const
{
    db::Recordset dynaset = query.openRecordset(db::RecordsetType::Dynaset);
    const QString clause = sortClause(list);
    if (clause.isEmpty())
        return dynaset;
    // The sort is set on the first recordset, and the rows are then read from a second one opened
    // from it. An empty clause saves the second opening and keeps the query's own order.
    dynaset.setSort(clause);
    return dynaset.openRecordset();
}

bool ListFrame::fillList(ListView *list, db::QueryDef &query, const RowFiller &addRow, const QString &emptyText)
{
    if (!list)
        return false;
    // The old rows go before the query is opened, so a query that fails leaves no outdated rows
    // behind.
    list->listItems().clear();
    bool ok = true;
    // An error from the query, from moving on or from addRow ends the fill here. The rows added so
    // far stay in the list, and the caller learns of the failure from the result.
    try {
        db::Recordset rs = openSorted(query, list);
        for (; !rs.eof(); rs.moveNext()) {
            ListItem item = list->listItems().add();
            // A record whose key another row took already (a doubled record) leaves its row without one.
            item.setKey(recordKey(list, rs));
            // The row already has its key when addRow sees it, so the filler only has to supply
            // the contents.
            addRow(rs, item);
        }
    } catch (const db::DbError &) {
        ok = false;
    }
    // The placeholder row has an empty key. It also appears when the fill failed before its first
    // row, so its presence does not prove that the query found nothing.
    if (list->listItems().count() == 0 && !emptyText.isEmpty())
        list->listItems().add(QString(), emptyText);
    showSortArrow(list);
    return ok;
}

void ListFrame::showSortArrow(ListView *list)
{
    if (const SortedList *e = entry(list))
        core::Show_Sort_Arrow(list, e->sortIndex + 1);
}

int ListFrame::rowTeamIcon(const QVariant &iconId, int teamId) const
{
    if (core::g_TeamIcons != 1)
        return 0;
    // An invalid QVariant means that the caller has no icon value, and the team is looked up. A
    // valid but null one means that the record has no icon, and kNoTeamIcon is used without a
    // lookup.
    if (iconId.isValid())
        return iconId.isNull() ? kNoTeamIcon : iconId.toInt();
    try {
        return core::Get_Icon_Number(teamId);
    } catch (const db::DbError &) {
        return kNoTeamIcon;
    }
}

void ListFrame::markFavoriteTeam(ListItem item, int teamId, bool selectFirst)
{
    // Team id 0 is turned away before the comparison, so it cannot match a favourite id that is 0
    // as well.
    if (item.isNull() || teamId == 0 || teamId != core::g_FavoriteTeamID)
        return;
    core::Highlight_Favorite_Team(item);
    if (selectFirst && core::g_HighlightFavoriteTeam == 1) {
        ListView *lsv = item.listView();
        // Rows come in list order after a clear, so the first favourite row finds nothing selected.
        if (lsv && lsv->selectedItem().isNull()) {
            lsv->setSelectedItem(item);
            item.ensureVisible();
        }
    }
}

// ---- toolbar ----

ToolBar *ListFrame::addStandardToolbar(bool withPrint)
{
    return addStandardToolbar(withPrint, this, this);
}

ToolBar *ListFrame::addStandardToolbar(bool withPrint, ToolbarOwner *owner, QWidget *parent)
{
    auto *bar = new ToolBar(parent ? parent : this);
    bar->setObjectName(QStringLiteral("tbrExportCopy"));
    // The first bar owned by the window itself becomes tbrExportCopy; later ones and those of
    // other owners are found through m_toolbars.
    if (!tbrExportCopy && owner == this)
        tbrExportCopy = bar;
    m_toolbars.push_back({bar, owner ? owner : this});
    // The owner is asked for its target now, while the bar is being built. For the frame itself
    // this is null when it has neither a print target nor a list yet.
    core::Add_Export_Buttons(m_toolbars.back().owner->exportTarget(bar), bar);
    if (withPrint) {
        addToolbarSeparator(bar);
        addToolbarButton(bar, QStringLiteral("print"), 4, QStringLiteral("Print"));
        addToolbarButton(bar, QStringLiteral("printpreview"), 45, QStringLiteral("Print Preview"));
    }
    connect(bar, &ToolBar::buttonClick, this,
            [this, bar](const ToolButton &button) { toolbarButtonClick(bar, button.key()); });
    // Before the window's own handler of an arrow, made later: the menu is of the chosen game.
    connect(bar, &ToolBar::buttonDropDown, this, [this, bar] { retakeGameRowFor(bar); });
    return bar;
}

WebLinkToolbar *ListFrame::addWebLinkToolbar(int index, bool dropDown, const QString &toolTip,
                                             WebLinkToolbar::Kind kind)
{
    if (index < 0)
        return nullptr;
    // The new slots hold null until a bar is made for them, so indexes may be used in any order
    // and with gaps.
    if (tbrURL.size() <= index)
        tbrURL.resize(index + 1);
    // A second call with the same index returns the existing bar and ignores the other arguments.
    if (!tbrURL[index]) {
        auto *bar = new WebLinkToolbar(kind, this);
        bar->setObjectName(QStringLiteral("tbrURL%1").arg(index));
        bar->addLinkButton(dropDown, toolTip);
        tbrURL[index] = bar;
    }
    return tbrURL[index];
}

ToolbarOwner *ListFrame::ownerOf(const ToolBar *toolbar)
{
    for (const auto &t : m_toolbars)
        if (t.bar == toolbar)
            return t.owner;
    // A toolbar that was not made by addStandardToolbar counts as the window's own.
    return this;
}

void ToolbarOwner::captureWallpaper(QWidget *target)
{
    output::Capture_Wallpaper(target, 0, 0);
}

void ListFrame::addToolbarSeparator(ToolBar *toolbar)
{
    if (toolbar)
        toolbar->buttons().add(QString(), QString(), platform::ButtonStyle::Separator);
}

ToolButton ListFrame::addToolbarButton(ToolBar *toolbar, const QString &key, int image, const QString &toolTip)
{
    if (!toolbar)
        return {};
    // The image list is attached before the button, whose image is a number into it. A list the
    // toolbar already has is kept.
    if (!toolbar->imageList())
        core::Set_ImageList(toolbar, &core::mainImageLists().imlToolbarIcons, 0);
    ToolButton b = toolbar->buttons().add(key, QString(), platform::ButtonStyle::Default, image);
    b.setToolTipText(toolTip);
    return b;
}

void ListFrame::addWallpaperButton(ToolBar *toolbar)
{
    addToolbarButton(toolbar, QStringLiteral("wallpaper"), 37, QStringLiteral("Capture Screen as Wallpaper"));
}

void ListFrame::addGameButtons(ToolBar *toolbar, const QString &matchupKey, int boxScoreImage, bool vCalendar)
{
    // Of the matchup keys, dispatchToolbarAction opens the head-to-head window for "matchup" and
    // "head-to-head"; any other key goes to the owner's ownButtonClick.
    addToolbarButton(toolbar, matchupKey, 36, QStringLiteral("Head-to-Head Matchup")).setEnabled(false);
    addToolbarButton(toolbar, QStringLiteral("boxscore"), boxScoreImage, QStringLiteral("Box Score")).setEnabled(false);
    if (vCalendar)
        addToolbarButton(toolbar, QStringLiteral("vcalendar"), 55, QStringLiteral("Export and Open Game as vCalendar"));
}

QWidget *ListFrame::exportTarget(ToolBar *toolbar) const
{
    Q_UNUSED(toolbar);
    // A print target set by the window goes before its lists; otherwise the list added first that
    // still exists is taken.
    if (m_PrintTarget)
        return m_PrintTarget;
    for (const auto &e : m_lists)
        if (e.list)
            return e.list;
    return nullptr;
}

QString ListFrame::documentTitle() const
{
    return windowTitle();
}

void ListFrame::toolbarButtonClick(ToolBar *toolbar, const QString &key)
{
    // Another window may have made its own game the selected one meanwhile.
    retakeGameRowFor(toolbar);
    ToolbarOwner *owner = ownerOf(toolbar);
    // The click sound is left out when the target is a grid.
    if (!qobject_cast<platform::GridView *>(owner->exportTarget(toolbar)))
        core::Play_Sound(9, 0);
    // A refill for the document that fails still puts the list back and ends the action with the message.
    ReadScope reads(this);
    guardRead(this, [&] {
        owner->Before_Toolbar_Action(toolbar, key);
        dispatchToolbarAction(toolbar, key);
    });
    // This call has a guard of its own, so the owner can tidy up even after an action that ended
    // with an error.
    guardRead(this, [&] { owner->After_Toolbar_Action(toolbar, key); });
}

void ListFrame::dispatchToolbarAction(ToolBar *toolbar, const QString &key)
{
    ToolbarOwner *owner = ownerOf(toolbar);
    const bool output = key == QLatin1String("export") || key == QLatin1String("copy") ||
                        key == QLatin1String("print") || key == QLatin1String("printpreview");
    // An owner with several targets has them exported or printed one after another, each being
    // made the current one first. Other keys, such as "wallpaper", skip this branch and act on one
    // target.
    if (const int targets = owner->targetCount(toolbar); output && targets > 1) {
        QStringList copied;
        for (int i = 0; i < targets; ++i) {
            owner->setCurrentTarget(i);
            if (key == QLatin1String("export") || key == QLatin1String("copy")) {
                exportObject(owner->exportTarget(toolbar), key == QLatin1String("export") ? 1 : 2, owner);
                // The next copy replaces the clipboard's content, so the text is collected after
                // each one and put back joined below.
                if (key == QLatin1String("copy"))
                    copied << QApplication::clipboard()->text();
            } else {
                printObject(owner->exportTarget(toolbar), key == QLatin1String("print") ? 0 : -1, owner);
            }
        }
        // The owner is left on its first target, whichever one was current before the click.
        owner->setCurrentTarget(0);
        if (key == QLatin1String("copy")) {
            QApplication::clipboard()->clear();
            QApplication::clipboard()->setText(copied.join(core::g_CrLf2 + QLatin1String("\r\n")));
        }
        return;
    }
    if (key == QLatin1String("export") || key == QLatin1String("copy")) {
        // The two are always the first buttons, so the index is the export mode.
        exportObject(owner->exportTarget(toolbar), key == QLatin1String("export") ? 1 : 2, owner);
    } else if (key == QLatin1String("print")) {
        printObject(owner->exportTarget(toolbar), 0, owner);
    } else if (key == QLatin1String("printpreview")) {
        printObject(owner->exportTarget(toolbar), -1, owner);
    } else if (key == QLatin1String("wallpaper")) {
        owner->captureWallpaper(owner->exportTarget(toolbar));
    } else if (key == QLatin1String("matchup") || key == QLatin1String("head-to-head")) {
        openHeadToHead();
    } else if (key == QLatin1String("boxscore")) {
        // Show_Box_Score takes no argument, so the game list's chosen row is made the current game
        // before the call.
        if (m_gameList)
            retakeChosenRow(m_gameList);
        core::Show_Box_Score();
    } else {
        owner->ownButtonClick(key);
    }
}

// ---- year picker ----

QWidget *ListFrame::setupYearPicker(int earliestYear, const QString &iterateKey, int startYear)
{
    YearRangeRule rule;
    rule.iterateKey = iterateKey;
    rule.earliest = earliestYear;
    return setupYearPicker(rule, startYear);
}

QWidget *ListFrame::setupYearPicker(const YearRangeRule &rule, int startYear)
{
    // The widgets are made and connected once; a further call only gives them a new range and
    // year.
    if (!picCont) {
        picCont = new QWidget(this);
        picCont->setObjectName(QStringLiteral("picCont"));
        auto *row = new QHBoxLayout(picCont);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        lblYear = new QLabel(QStringLiteral("&Year:"), this);
        txtYear = new QLineEdit(picCont);
        txtYear->setObjectName(QStringLiteral("txtYear"));
        txtYear->setMaxLength(4);
        txtYear->setFrame(false);
        txtYear->setToolTip(QStringLiteral("Scroll or Type Year"));
        // Five zeros and 4 pixels leave some room around the four digits the box accepts.
        txtYear->setFixedWidth(txtYear->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 4);
        lblYear->setBuddy(txtYear);
        scrYear = new QScrollBar(Qt::Vertical, picCont);
        scrYear->setObjectName(QStringLiteral("scrYear"));
        scrYear->setSingleStep(1);
        scrYear->setPageStep(1);
        scrYear->setFixedHeight(txtYear->sizeHint().height());
        row->addWidget(txtYear);
        row->addWidget(scrYear);
        txtYear->installEventFilter(this);
        platform::connectHandler(scrYear, &QScrollBar::valueChanged, this, [this] { scrYear_Change(); });
        platform::connectHandler(txtYear, &QLineEdit::textChanged, this, [this] { txtYear_Change(); });
    }
    core::Subclass_TextBox(txtYear, 0);
    m_YearHooked = true;

    const YearRange range = yearRange(rule);
    // While this flag is set, txtYear_Change takes over a year without refilling, so the steps
    // below cause no query.
    m_YearSettingUp = true;
    setYearRange(range.earliest, range.latest);
    // The new range can push the bar to another value, and through the text box that changes
    // m_Year. The start year is therefore set after the range.
    m_Year = range.clamp(startYear);
    setScrYearValue(m_Year);
    txtYear->setText(QString::number(m_Year));
    m_YearSettingUp = false;
    return picCont;
}

void ListFrame::setYearRange(int earliestYear, int latestYear)
{
    m_YearEarliest = earliestYear;
    m_YearLatest = latestYear;
    // The bar runs upside down: its up arrow goes to a later year.
    if (scrYear)
        scrYear->setRange(-latestYear, -earliestYear);
}

int ListFrame::scrYearValue() const
{
    // The bar holds negated years, so its sign is turned back here. A range of 1990 to 2020 is
    // stored as -2020 to -1990, and the value -2005 stands for 2005.
    return scrYear ? -scrYear->value() : 0;
}

void ListFrame::setScrYearValue(int year)
{
    if (scrYear)
        scrYear->setValue(-year);
}

void ListFrame::scrYear_Change()
{
    setMousePointer(MousePointer::Hourglass);
    if (m_Ready == 1)
        core::Play_Sound(9, 0);
    // A change that came from the text box is not written back into it; m_YearMirror is false
    // during that step. Otherwise the new text triggers txtYear_Change, which does the refill.
    if (m_YearMirror && txtYear)
        txtYear->setText(QString::number(scrYearValue()));
    setMousePointer(MousePointer::Default);
}

void ListFrame::txtYear_Change()
{
    const QString text = txtYear->text();
    // A year still being typed, such as "199", is left alone until its fourth character.
    if (text.size() != 4)
        return;
    // Text that is not a number gives 0, which falls below the range and is handled as a year that
    // is too early.
    const int year = text.toInt();
    if (year >= m_YearEarliest && year <= m_YearLatest) {
        const bool changed = year != m_Year;
        // The year is stored before the refill, so that the code run by it already sees the new
        // one.
        m_Year = year;
        // Once the window is ready, entering the same year again also refills; before that, only a
        // different year does.
        if (!m_YearSettingUp && (changed || m_Ready == 1))
            refillKeepingRows([this] {
                if (m_YearChanged)
                    m_YearChanged();
                else
                    Year_Changed();
            });
        // The bar follows the text with mirroring off, so its change handler does not set the text
        // again.
        m_YearMirror = false;
        setScrYearValue(year);
        m_YearMirror = true;
        return;
    }
    MessageBox::show(YearRange{m_YearEarliest, m_YearLatest}.outOfRangeMessage(), MessageBox::Exclamation,
                     MessageBox::Ok);
    setMousePointer(MousePointer::Hourglass);
    // Setting the nearest limit calls this method again with a year in range, and that call does
    // the refill. With a range of 1990 to 2020, typing 2050 gives 2020.
    txtYear->setText(QString::number(year < m_YearEarliest ? m_YearEarliest : m_YearLatest));
    setMousePointer(MousePointer::Default);
}

bool ListFrame::txtYear_KeyEvent(QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::KeyRelease) {
        // Selection waits for the key's release, after the arrow has changed the text; the next
        // digit typed then replaces the whole year.
        if (m_SelectAfterArrow)
            core::Select_All_Text(txtYear);
        return false;
    }
    // KeyDown: the arrows step the year through the scroll bar.
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        m_SelectAfterArrow = true;
        // Moving the bar is enough: scrYear_Change writes the text, and the text's handler
        // refills. At either end of the range the arrow changes nothing but is still consumed.
        const int year = scrYearValue();
        if (key->key() == Qt::Key_Up && year < m_YearLatest)
            setScrYearValue(year + 1);
        else if (key->key() == Qt::Key_Down && year > m_YearEarliest)
            setScrYearValue(year - 1);
        return true;
    }
    m_SelectAfterArrow = false;
    // KeyPress: digits and Backspace pass; other characters beep and are dropped.
    const QString text = key->text();
    // isDigit also accepts digits of other scripts, so the code is limited to ASCII ones.
    if (key->key() == Qt::Key_Backspace || (text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() < 128)) {
        if (m_Ready == 1)
            core::Play_Sound(7, 0);
        return false;
    }
    // Keys held with Ctrl or Alt are let through, so shortcuts such as copy and paste still reach
    // the box.
    if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QApplication::beep();
        return true;
    }
    return false;
}

void ListFrame::unhookYearBox()
{
    // The flag makes a second call harmless and skips the call for a window that never had a year
    // picker.
    if (m_YearHooked && txtYear) {
        core::Subclass_TextBox(txtYear, -1);
        m_YearHooked = false;
    }
}

// ---- closing ----

void ListFrame::done(int result)
{
    // Form_QueryUnload may refuse, and then nothing has changed and the window stays open. Once it
    // agrees, the flag is set before Form_Unload runs, so a close asked for during the unloading
    // does not unload a second time.
    if (!m_Unloaded) {
        if (!Form_QueryUnload())
            return;
        m_Unloaded = true;
        Form_Unload();
    }
    QDialog::done(result);
}

void ListFrame::reject()
{
    core::Play_Sound(9, 0);
    done(Rejected);
}

void ListFrame::closeEvent(QCloseEvent *event)
{
    if (!m_Unloaded) {
        if (m_CloseBoxSound)
            core::Play_Sound(9, 0);
        done(Rejected);
    }
    // If the flag is still false after done(), the window refused to close, and ignoring the event
    // keeps it open.
    if (m_Unloaded)
        event->accept();
    else
        event->ignore();
}

void ListFrame::keyPressEvent(QKeyEvent *event)
{
    // With key preview on, Escape goes straight to done() and so closes without the sound that
    // reject() plays.
    if (m_KeyPreview && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        done(Rejected);
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- controls' sounds ----

void ListFrame::connectCombo(QComboBox *combo, std::function<void()> refill, bool clickSoundOnlyOnceLoaded)
{
    if (!combo)
        return;
    // The drop-down list is a window of its own; its showing is the DropDown. It is made when it first
    // drops down (a window of the combo's own), and is watched from then on.
    combo->installEventFilter(this);
    for (QWidget *child : combo->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        watchComboPopup(child);
    platform::connectHandler(combo, &QComboBox::currentIndexChanged, this,
                             [this, refill = std::move(refill), clickSoundOnlyOnceLoaded] {
                                 // The choice sound may also come while the window is loading, if
                                 // the caller allows it; the refill below waits for m_Ready in
                                 // either case.
                                 if (!clickSoundOnlyOnceLoaded || m_Ready == 1)
                                     core::Play_Sound(13, 0);
                                 if (m_Ready == 1 && refill)
                                     refillKeepingRows(refill);
                             });
}

void ListFrame::watchComboPopup(QWidget *child)
{
    // The property marks a popup that is already watched, and eventFilter uses the same mark to
    // recognise the popup when it shows.
    if (!child->isWindow() || child->property("vtxComboPopup").toBool())
        return;
    child->installEventFilter(this);
    child->setProperty("vtxComboPopup", true);
}

void ListFrame::connectOption(QRadioButton *option, std::function<void()> action)
{
    if (!option)
        return;
    platform::connectHandler(option, &QRadioButton::toggled, this, [this, action = std::move(action)](bool on) {
        // Changing the choice toggles two buttons, one off and one on. Acting on the one switched
        // on gives a single refill.
        if (!on)
            return;
        if (m_Ready == 1)
            core::Play_Sound(5, 0);
        // Unlike a combo's refill, the action also runs before m_Ready is 1, when the loading code
        // sets the option.
        if (action)
            refillKeepingRows(action);
    });
}

void ListFrame::connectCheck(QCheckBox *check, std::function<void()> action)
{
    if (!check)
        return;
    platform::connectHandler(check, &QCheckBox::stateChanged, this, [this, action = std::move(action)] {
        if (m_Ready == 1)
            core::Play_Sound(6, 0);
        // Both checking and unchecking run the action, and it does not wait for m_Ready.
        if (action)
            refillKeepingRows(action);
    });
}

// ---- time steps ----

std::array<ToolBar *, 2> ListFrame::addTimeController(QWidget *parent, const QStringList &back,
                                                      const QStringList &forward)
{
    static const QHash<QString, QString> tips = {
        {QStringLiteral("bmonth"), QStringLiteral("Back a Month")},
        {QStringLiteral("bweek"), QStringLiteral("Back a Week")},
        {QStringLiteral("bday"), QStringLiteral("Back a Day")},
        {QStringLiteral("fday"), QStringLiteral("Forward a Day")},
        {QStringLiteral("fweek"), QStringLiteral("Forward a Week")},
        {QStringLiteral("fmonth"), QStringLiteral("Forward a Month")},
    };
    platform::ImageList *steps = &core::mainImageLists().imlTimeMachineIcons;
    std::array<ToolBar *, 2> bars{};
    const std::array<const QStringList *, 2> keys{&back, &forward};
    // The first bar takes the back keys and the second the forward keys, and they are returned in
    // that order.
    for (size_t t = 0; t < 2; ++t) {
        auto *bar = new ToolBar(parent);
        bar->setObjectName(QStringLiteral("tbrTimeController%1").arg(t));
        bar->setImageList(steps);
        // One key serves as the button's key, the name of its image and the entry in the tips; a
        // key not in the table gets an empty tip.
        for (const QString &key : *keys[t])
            bar->buttons()
                .add(key, QString(), platform::ButtonStyle::Default, steps->indexOf(key))
                .setToolTipText(tips.value(key));
        connect(bar, &ToolBar::buttonClick, this,
                [this](platform::ToolButton button) { tbrTimeController_ButtonClick(button.key()); });
        bars[t] = bar;
    }
    return bars;
}

void ListFrame::tbrTimeController_ButtonClick(const QString &key)
{
    // A step that Time_Step turns down leaves the lists as they are, without a query.
    if (!Time_Step(key))
        return;
    platform::setMousePointer(platform::MousePointer::Hourglass);
    refillKeepingRows([this] { Time_Refill(); });
    platform::setMousePointer(platform::MousePointer::Default);
}

bool ListFrame::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (txtYear && watched == txtYear) {
            switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return txtYear_KeyEvent(event);
            case QEvent::FocusIn:
                // The whole year is selected on entry, so typing replaces it; the event still goes
                // on to the box.
                core::Select_All_Text(txtYear);
                break;
            default:
                break;
            }
            return QDialog::eventFilter(watched, event);
        }
        if (auto *list = qobject_cast<ListView *>(watched); list && followers(list)) {
            // When a list that has followers gets the focus, its chosen row is taken again,
            // because another list may have set the current record since.
            if (event->type() == QEvent::FocusIn)
                retakeChosenRow(list);
            return QDialog::eventFilter(watched, event);
        }
        // The combo makes its popup late, so it is caught here. ChildPolished is used because at
        // ChildAdded the child may not be fully constructed yet.
        if (event->type() == QEvent::ChildPolished && qobject_cast<QComboBox *>(watched)) {
            if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
                watchComboPopup(static_cast<QWidget *>(child));
        }
        if (event->type() == QEvent::Show && watched->property("vtxComboPopup").toBool())
            core::Play_Sound(12, 0);
        return QDialog::eventFilter(watched, event);
    });
}

} // namespace vtx::frames
