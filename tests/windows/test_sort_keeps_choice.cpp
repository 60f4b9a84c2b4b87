// A sort keeps what the user chose: in every registered window (and each tab of Team Properties), a row
// clicked in a sortable list is still the chosen row after its column headers are clicked, in view, and
// what the window shows about the chosen row (a vote, a game's award winners, details beside the list)
// reads as it did before the sort; and every row action then acts on that row, as after a refill, a row
// let go, another window opened over it and a key let go after a dialog: on the highlighted row or on none.
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ListFrame.h"
#include "mainwindow/OpenMainWindow.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "support/ListReading.h"
#include "support/StartupFixture.h"
#include "windows/EveryWindow.h"
#include "windows/OpenedWindows.h"
#include "windows/RunningProgram.h"

#include "platform/ui/ToolBar.h"
#include "support/UrlCatcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace vtx;

namespace {

// The texts of a row: its tag, its text and every cell.
QStringList rowTexts(const platform::ListItem &item)
{
    if (item.isNull())
        return {};
    QStringList cells{item.tag(), item.text()};
    for (int k = 1; k <= item.listSubItems().count(); ++k)
        cells << item.subItem(k);
    return cells;
}

// The texts of the chosen row.
QStringList chosenRow(platform::ListView *list)
{
    return rowTexts(list->selectedItem());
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
    // The middle of the part in view: a column wider than the list shows only its start.
    const int left = std::max(header->sectionViewportPosition(column), 0);
    const int right = std::min(header->sectionViewportPosition(column) + header->sectionSize(column), header->width());
    const int x = (left + right) / 2;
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

class SortKeepsChoiceTest : public test::RunningProgramTest {};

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

// ---- Row actions act on the highlighted row ----
//
// In every list window with a row action, a row that is not the first is clicked and the list is sorted by
// two columns; the window is refilled by each of its options, views, years and check boxes (the row still
// listed stays chosen), the row is let go with Ctrl+click, another window is opened over it, and Return
// that closed a dialog is let go over the list. After each, what the row buttons offer and what each row
// action does (the buttons, the context menu, Ctrl+C, a double-click, Enter) is what a fresh click on the
// highlighted row gives, or, with no row highlighted, nothing.

namespace {

// What the program opened or said since the last take(): windows, with what they were opened for; messages;
// addresses and files shown.
class Outcomes {
public:
    Outcomes()
    {
        platform::setModalHandler([this](QDialog *dialog) {
            m_seen << QStringLiteral("opened %1 '%2' game %3/%4 '%5' team %6 bowl %7 filter '%8' pair '%9'")
                          .arg(dialog->objectName(), dialog->windowTitle())
                          .arg(core::g_MatchupTeamID)
                          .arg(core::g_MatchupOpponentID)
                          .arg(core::g_MatchupGameDate)
                          .arg(core::g_PropertiesTeamID)
                          .arg(core::g_SelectedBowlID)
                          .arg(core::g_FilterTeamName, core::g_HistoricMatchupPair);
            if (auto *files = qobject_cast<QFileDialog *>(dialog))
                m_seen.last() += QLatin1String(" file ") + files->selectedFiles().join(QLatin1Char(','));
            return int(QDialog::Rejected);
        });
        platform::MessageBox::clearShownMessages();
    }
    ~Outcomes() { platform::closeModalsAtOnce(); }
    QString take()
    {
        QStringList all = m_seen;
        for (const auto &message : platform::MessageBox::shownMessages())
            all << QLatin1String("said ") + message.text;
        for (const QString &url : std::as_const(m_urls.opened))
            all << QLatin1String("showed ") + url;
        m_seen.clear();
        m_urls.opened.clear();
        platform::MessageBox::clearShownMessages();
        return all.isEmpty() ? QStringLiteral("nothing") : all.join(QLatin1String("; "));
    }

private:
    QStringList m_seen;
    test::UrlCatcher m_urls{{QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")}};
};

// Buttons that act on no row: the output ones and the whole schedule's calendar.
bool rowButton(const QString &key)
{
    static const QStringList others = {"export",     "copy", "print",    "printpreview", "wallpaper",
                                       "vcalendars", "odds", "injuries", "grid",         "nfl"};
    return !key.isEmpty() && !others.contains(key);
}

QRect rowRect(platform::ListView *list, const platform::ListItem &item)
{
    QHeaderView *header = list->header();
    for (int c = 0; c < header->count(); ++c)
        if (header->sectionSize(c) > 8 && !header->isSectionHidden(c)) {
            const QModelIndex index = list->model()->index(item.index() - 1, c);
            list->scrollTo(index);
            return list->visualRect(index);
        }
    return {};
}

// The window's push button of that caption; null when it has none.
QPushButton *pushButton(QWidget *window, const QString &caption)
{
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->text() == caption && b->isVisible())
            return b;
    return nullptr;
}

// The row buttons as they stand (those of `keys` where given) and the window's push buttons of `buttons`,
// then each enabled one's outcome; `before` runs before each click.
QStringList buttonActions(QWidget *window, const std::vector<platform::ToolBar *> &bars, const QStringList &keys,
                          const QStringList &buttons, const std::function<void()> &before)
{
    Outcomes outcomes;
    QStringList seen;
    std::vector<platform::ToolButton> enabled;
    for (platform::ToolBar *bar : bars) {
        for (int i = 1; i <= bar->buttons().count(); ++i) {
            platform::ToolButton b = bar->buttons().item(i);
            if (!rowButton(b.key()) || (!keys.isEmpty() && !keys.contains(b.key())))
                continue;
            seen << QStringLiteral("%1/%2 %3 tag '%4' bar tag '%5'")
                        .arg(bar->objectName(), b.key(), QLatin1String(b.enabled() && bar->isEnabled() ? "on" : "off"),
                             b.tag(), bar->tag());
            if (b.enabled() && bar->isEnabled())
                enabled.push_back(b);
        }
    }
    std::vector<QPushButton *> pushes;
    for (const QString &caption : buttons) {
        QPushButton *b = pushButton(window, caption);
        seen << QLatin1String("button ") + caption + QLatin1String(b && b->isEnabled() ? " on" : " off");
        if (b && b->isEnabled())
            pushes.push_back(b);
    }
    for (platform::ToolButton &b : enabled) {
        before();
        b.action()->trigger();
        QApplication::processEvents();
        seen << QStringLiteral("click %1 -> %2").arg(b.key(), outcomes.take());
    }
    for (QPushButton *b : pushes) {
        before();
        b->click();
        QApplication::processEvents();
        seen << QStringLiteral("click %1 -> %2").arg(b->text(), outcomes.take());
    }
    return seen;
}

// A point of the list below its last row, scrolled to the end; null where the rows fill it.
QPoint belowRows(platform::ListView *list)
{
    const int rows = list->listItems().count();
    if (rows == 0)
        return QPoint(8, 8);
    const QRect last = rowRect(list, list->listItems().item(rows));
    if (!last.isValid() || last.bottom() + 8 >= list->viewport()->height())
        return {};
    return QPoint(last.center().x(), last.bottom() + 6);
}

// The row buttons as they stand (those of `keys` where given), then each row action's outcome, on the
// highlighted row; with none highlighted, the keys and a double-click below the rows.
QStringList rowActions(platform::ListView *list, const std::vector<platform::ToolBar *> &bars,
                       const QStringList &keys = {}, const QStringList &buttons = {})
{
    // The window is the active one, as after a click in it (a window opened by an action leaves it so).
    const auto activate = [list] {
        QApplication::setActiveWindow(list->window());
        list->setFocus();
        QApplication::processEvents();
    };
    activate();
    const platform::ListItem row = list->selectedItem();
    QStringList seen{QLatin1String("row ") + chosenRow(list).join(QLatin1Char('|'))};
    seen << buttonActions(list->window(), bars, keys, buttons, activate);
    Outcomes outcomes;
    if (row.isNull()) {
        activate();
        QApplication::clipboard()->clear();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        seen << QLatin1String("ctrl+c -> ") + QApplication::clipboard()->text();
        activate();
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
        seen << QLatin1String("enter -> ") + outcomes.take();
        if (const QPoint below = belowRows(list); !below.isNull()) {
            activate();
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
            QApplication::processEvents();
            seen << QLatin1String("double-click below the rows -> ") + outcomes.take();
        }
        return seen;
    }
    const QRect rect = rowRect(list, row);
    // The context menu: its items as they stand, then its default item.
    QStringList menu;
    activate();
    QTimer::singleShot(0, [&] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup)
            return;
        for (QAction *a : popup->actions())
            if (a->isVisible() && !a->isSeparator())
                menu << a->text() + QLatin1String(a->isEnabled() ? " on" : " off");
        QAction *chosen = popup->defaultAction();
        popup->close();
        QApplication::setActiveWindow(list->window());
        if (chosen && chosen->isEnabled())
            chosen->trigger();
    });
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, rect.center());
    QApplication::processEvents();
    seen << QStringLiteral("menu [%1] -> %2").arg(menu.join(QLatin1String(", ")), outcomes.take());
    activate();
    QApplication::clipboard()->clear();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    seen << QLatin1String("ctrl+c -> ") + QApplication::clipboard()->text();
    activate();
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    seen << QLatin1String("enter -> ") + outcomes.take();
    activate();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowRect(list, list->selectedItem()).center());
    QApplication::processEvents();
    seen << QLatin1String("double-click -> ") + outcomes.take();
    return seen;
}

// With no row highlighted, no row button is on and no key or double-click acts.
QStringList actingWithoutARow(const QStringList &seen)
{
    QStringList acting;
    for (const QString &line : seen)
        if (line.contains(QLatin1String(" on tag")) ||
            (line.startsWith(QLatin1String("button ")) && line.endsWith(QLatin1String(" on"))) ||
            (line.startsWith(QLatin1String("ctrl+c -> ")) && line != QLatin1String("ctrl+c -> ")) ||
            ((line.startsWith(QLatin1String("enter")) || line.startsWith(QLatin1String("double-click"))) &&
             !line.endsWith(QLatin1String("-> nothing"))))
            acting << line;
    return acting;
}

// What differs between two accounts of the row actions, line by line; both whole when one has lines the
// other has not.
QString differences(const QStringList &seen, const QStringList &fresh)
{
    if (seen.size() != fresh.size())
        return QLatin1String("  seen:\n    ") + seen.join(QLatin1String("\n    ")) + QLatin1String("\n  fresh:\n    ") +
               fresh.join(QLatin1String("\n    "));
    QStringList lines;
    for (qsizetype i = 0; i < std::max(seen.size(), fresh.size()); ++i)
        if (seen.value(i) != fresh.value(i))
            lines << QLatin1String("  seen:  ") + seen.value(i) << QLatin1String("  fresh: ") + fresh.value(i);
    return lines.join(QLatin1Char('\n'));
}

// A refill of the window by one of its options, views, years or check boxes.
struct Refill {
    QString name;
    std::function<void(QWidget *)> change;
    bool stillListed = false; // the chosen row is listed again (the case's row, whatever figures it shows)
};

struct RowActionCase {
    QString window;
    QString what;                     // Team Properties' tab, as the walk over every window names it
    QString list;                     // "" for the first shown list with rows enough
    QStringList rowBars;              // the toolbars of the row buttons
    QString row;                      // a cell of the row to choose; "" for one two-thirds down
    QStringList sortBy;               // the two headers to click; empty for the last two that sort
    std::vector<Refill> refills = {}; // each of the window's refills
    QStringList buttons = {};         // the window's push buttons that act on the row, by caption
    QStringList over = {};            // "toolbar/key" of each button opening a window over this one
};

template <class Control> Control *named(QWidget *window, const QString &name)
{
    return window->findChild<Control *>(name);
}

void nextComboItem(QWidget *window, const QString &name)
{
    auto *combo = named<QComboBox>(window, name);
    ASSERT_NE(combo, nullptr) << qPrintable(name);
    combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
}

void checkOption(QWidget *window, const QString &text)
{
    for (QRadioButton *option : window->findChildren<QRadioButton *>())
        if (option->text() == text) {
            option->setChecked(true);
            return;
        }
    ADD_FAILURE() << "no option " << qPrintable(text);
}

void stepToolbar(QWidget *window, const QString &name, const QString &key)
{
    auto *bar = named<platform::ToolBar>(window, name);
    ASSERT_NE(bar, nullptr) << qPrintable(name);
    bar->buttons().item(key).action()->trigger();
}

// The shown list of that name; with no name, the first shown list with rows enough to choose from.
platform::ListView *visibleList(QWidget *window, const QString &name)
{
    for (platform::ListView *list : window->findChildren<platform::ListView *>())
        if (list->isVisible() && (name.isEmpty() ? list->listItems().count() > 3 : list->objectName() == name))
            return list;
    return nullptr;
}

bool chooseRow(platform::ListView *list, const QString &cell)
{
    if (cell.isEmpty())
        return clickRow(list, list->listItems().count() * 2 / 3);
    for (const platform::ListItem &item : list->listItems())
        if (rowTexts(item).join(QLatin1Char('|')).contains(cell))
            return clickRow(list, item.index() - 1);
    return false;
}

} // namespace

namespace {

// The column whose header reads `caption`; -1 when there is none.
int columnOf(platform::ListView *list, const QString &caption)
{
    for (int k = 1; k <= list->columnHeaders().count(); ++k)
        if (list->columnHeaders().item(k).text() == caption)
            return k - 1;
    return -1;
}

// Clicks two headers that sort: the named ones, else the last two. How many sorted.
int sortTwice(frames::ListFrame *frame, platform::ListView *list, const QStringList &captions)
{
    QList<int> columns;
    for (const QString &caption : captions)
        columns << columnOf(list, caption);
    if (columns.isEmpty())
        for (int column = list->header()->count() - 1; column >= 0; --column)
            if (list->header()->sectionSize(column) > 8)
                columns << column;
    int sorted = 0;
    for (int column : std::as_const(columns)) {
        if (column < 0 || sorted == 2)
            continue;
        const int before = frame->sortIndex(list);
        const QString order = list->columnHeaders().item(column + 1).tag();
        clickHeader(list, column);
        QApplication::processEvents();
        if (frame->sortIndex(list) != before || list->columnHeaders().item(column + 1).tag() != order)
            ++sorted;
    }
    return sorted;
}

} // namespace

namespace {

// The year picker a year earlier.
void earlierYear(QWidget *window)
{
    for (QLineEdit *year : window->findChildren<QLineEdit *>(QStringLiteral("txtYear")))
        if (year->isVisible()) {
            year->setText(QString::number(year->text().toInt() - 1));
            return;
        }
    ADD_FAILURE() << "no year picker";
}

// The row of a new fill that is the row chosen before it (from 1): the same key, the same cells, or the one
// row of the same tag; 0 when it is no longer listed.
int listedAgain(platform::ListView *list, const platform::ListItem &chosen, const QStringList &cells)
{
    if (!chosen.key().isEmpty())
        if (const platform::ListItem same = list->listItems().item(chosen.key()); !same.isNull())
            return same.index();
    for (const platform::ListItem &item : list->listItems())
        if (rowTexts(item) == cells)
            return item.index();
    int tagged = 0, found = 0;
    for (const platform::ListItem &item : list->listItems())
        if (!chosen.tag().trimmed().isEmpty() && item.tag() == chosen.tag()) {
            ++tagged;
            found = item.index();
        }
    return tagged == 1 ? found : 0;
}

// What each row action does now is what a fresh click on the highlighted row gives; with none highlighted,
// nothing acts.
void expectActionsOfTheHighlightedRow(platform::ListView *list, const std::vector<platform::ToolBar *> &bars,
                                      const QStringList &buttons, const QString &where)
{
    const QStringList seen = rowActions(list, bars, {}, buttons);
    if (list->selectedItem().isNull()) {
        const QStringList acting = actingWithoutARow(seen);
        EXPECT_TRUE(acting.isEmpty()) << qPrintable(where) << ", no row highlighted:\n  "
                                      << qPrintable(acting.join(QLatin1String("\n  ")));
        return;
    }
    ASSERT_TRUE(clickRow(list, list->selectedItem().index() - 1)) << qPrintable(where);
    const QStringList fresh = rowActions(list, bars, {}, buttons);
    EXPECT_TRUE(seen == fresh) << qPrintable(where) << "\n" << qPrintable(differences(seen, fresh));
}

// The toolbar of the list's window that exports it.
platform::ToolBar *exportBar(QWidget *window)
{
    for (platform::ToolBar *bar : window->findChildren<platform::ToolBar *>())
        if (bar->isVisible() && !bar->buttons().item(QStringLiteral("export")).isNull())
            return bar;
    return nullptr;
}

} // namespace

TEST_F(SortKeepsChoiceTest, RowActionsActOnTheHighlightedRowAfterSortsRefillsAndOtherWindows)
{
    // The season's first week: its first game by date is one against a Division I FCS team.
    test::setProgramDay(test::wall(2007, 8, 30));
    // Each refill; `listed` where the chosen row is listed again after it.
    const auto combo = [](const char *name, bool listed = false) {
        return Refill{QLatin1String(name), [name](QWidget *w) { nextComboItem(w, QLatin1String(name)); }, listed};
    };
    const auto option = [](const char *text, bool listed = false) {
        return Refill{QLatin1String(text), [text](QWidget *w) { checkOption(w, QLatin1String(text)); }, listed};
    };
    const auto check = [](const char *name, bool listed = true) {
        return Refill{QLatin1String(name), [name](QWidget *w) { named<QCheckBox>(w, QLatin1String(name))->toggle(); },
                      listed};
    };
    const auto step = [](const char *bar, const char *key, bool listed = false) {
        return Refill{QLatin1String(key),
                      [bar, key](QWidget *w) { stepToolbar(w, QLatin1String(bar), QLatin1String(key)); }, listed};
    };
    const Refill year{QStringLiteral("year"), earlierYear};
    const QStringList toolbar{QStringLiteral("tbrExportCopy")};
    const std::vector<RowActionCase> cases = {
        {"frmThisWeeksGames",
         "",
         "lsvMain",
         toolbar,
         "Ohio State|at|MISSISSIPPI",
         {"Time", "Line*"},
         {combo("cboPeriod", true), check("chkESPNGamePlanChannels"), step("tbrTimeController1", "fday", true)}},
        {"frmThisWeeksGames", "", "lsvMain", toolbar, "Mississippi State|at|GEORGIA TECH", {"TV", "Line*"}, {}},
        {"frmCurrentPolls",
         "",
         "lsvMain",
         toolbar,
         "Hawaii",
         {"Team", "Pctg"},
         {option("P&revious", true), option("&Next", true), combo("cboPolls", true)}},
        {"frmTVSchedule", "", "lsvMain", toolbar, "", {}, {check("chkESPNGamePlanChannels"), combo("cboWeek")}},
        {"frmTeamProperties",
         "tab 1",
         "lsvMain",
         {"tbrScheduleToolbar"},
         "at Marshall",
         {},
         {check("chkESPNGamePlanChannels"), check("chkDoubleClickAction")},
         {},
         {"tbrScheduleToolbar/grid", "tbrScheduleToolbar/head-to-head"}},
        {"frmTeamProperties", "tab 5", "lsvResults0", {}, "", {}, {year}},
        {"frmBowlLineup", "", "lsvMain", toolbar, "", {}, {}},
        {"frmCoaches",
         "",
         "lsvMain",
         {},
         "328|Kansas|",
         {},
         {option("Current &school", true), option("&Overall", true)},
         {"&Assistant Coaches...", "&Historic Head Coaches..."}},
        {"frmHallofFame", "", "lsvMain", {}, "", {}, {check("chkNameOrder")}},
        {"frmNFLHallofFame", "", "lsvMain", {"tbrNFL"}, "", {}, {}},
        {"frmStadiums",
         "",
         "lsvMain",
         toolbar,
         "",
         {},
         {option("&Road and/or satellite map", true), option("&Website at", true)}},
        {"frmStudentAthletes", "", "lsvMain", {"tbrURL0"}, "", {}, {check("chkNotes")}},
        {"frmTeamAwardWinners", "", "lsvMain0", {}, "", {}, {}},
        {"frmTeamBowls", "", "lsvMain", toolbar, "", {}, {}},
        {"frmTeamCoachingStaff", "", "lsvMain", {"tbrDial"}, "", {}, {}},
        {"frmTeamPolls", "", "lsvMain", {}, "", {"Poll", "Ranking"}, {option("A&ll", true), option("&UPI")}},
        {"frmAwards", "", "lsvMain", {}, "", {}, {check("chkShowTalbrookVoting"), combo("cboAwards")}},
        {"frmProbation", "", "lsvMain", {}, "", {}, {}},
        // The conferences' lists do not sort.
        {"frmSportsPage", "", "", {"tbrURL0", "tbrURL1"}, "", {}, {step("tbrTimeController1", "fday", true)}},
        {"frmHistoricMatchups", "", "lsvMain(1)", {}, "", {"Result", "Year"}, {combo("cboTeam(1)")}},
    };
    const auto walk = [](const RowActionCase &c) {
        const QString where = c.window + QLatin1Char(' ') + c.what + QLatin1Char(' ') + c.row;
        SCOPED_TRACE(qPrintable(where));
        for (const test::OpenedWindow &s : test::openedWindows())
            if (s.window == c.window && s.what == c.what)
                s.setUp();
        std::unique_ptr<QWidget> window(core::createWindow(c.window));
        auto *frame = qobject_cast<frames::ListFrame *>(window.get());
        ASSERT_NE(frame, nullptr);
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        platform::ListView *list = visibleList(window.get(), c.list);
        ASSERT_NE(list, nullptr);
        std::vector<platform::ToolBar *> bars;
        for (const QString &name : c.rowBars)
            for (platform::ToolBar *bar : window->findChildren<platform::ToolBar *>(name))
                if (bar->isVisible())
                    bars.push_back(bar);
        const auto choose = [&] { ASSERT_TRUE(chooseRow(list, c.row)) << "no row " << qPrintable(c.row); };

        ASSERT_NO_FATAL_FAILURE(choose());
        // A row the sorts left first would not tell it from the row a fill chooses; a list whose fill
        // chooses its first row after every sort has that row highlighted.
        if (!list->headersFlat()) {
            EXPECT_EQ(sortTwice(frame, list, c.sortBy), 2);
            if (frame->keepsChoiceOnSort(list)) {
                ASSERT_GT(list->selectedItem().index(), 1);
            }
        }
        expectActionsOfTheHighlightedRow(list, bars, c.buttons, QStringLiteral("after two sorts"));

        // Each refill keeps the chosen row where it is still listed.
        for (const Refill &refill : c.refills) {
            if (list->selectedItem().isNull()) {
                ASSERT_NO_FATAL_FAILURE(choose());
            }
            const platform::ListItem chosen = list->selectedItem();
            const QStringList cells = rowTexts(chosen);
            refill.change(window.get());
            QApplication::processEvents();
            const QString after = QLatin1String("after ") + refill.name;
            const int again = listedAgain(list, chosen, cells);
            if (again > 0) {
                EXPECT_EQ(list->selectedItem().index(), again)
                    << qPrintable(after) << ": " << qPrintable(cells.join(QLatin1Char('|'))) << " became "
                    << qPrintable(chosenRow(list).join(QLatin1Char('|')));
            } else if (refill.stillListed) {
                EXPECT_FALSE(c.row.isEmpty()) << qPrintable(after) << ": the row is no longer listed";
                EXPECT_TRUE(chosenRow(list).join(QLatin1Char('|')).contains(c.row))
                    << qPrintable(after) << ": " << qPrintable(cells.join(QLatin1Char('|'))) << " became "
                    << qPrintable(chosenRow(list).join(QLatin1Char('|')));
            }
            expectActionsOfTheHighlightedRow(list, bars, c.buttons, after);
        }

        // Ctrl+click lets the row go: nothing acts then.
        if (list->selectedItem().isNull()) {
            ASSERT_NO_FATAL_FAILURE(choose());
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          rowRect(list, list->selectedItem()).center());
        QApplication::processEvents();
        expectActionsOfTheHighlightedRow(list, bars, c.buttons, QStringLiteral("after Ctrl+click"));

        // A window opened over this one and closed before each row button is clicked, the list without
        // the focus: the button acts on this window's row.
        for (const QString &opener : c.over) {
            ASSERT_NO_FATAL_FAILURE(choose());
            const auto clicks = [&](bool over) {
                Outcomes outcomes;
                QStringList seen;
                for (platform::ToolBar *bar : bars)
                    for (int i = 1; i <= bar->buttons().count(); ++i) {
                        platform::ToolButton b = bar->buttons().item(i);
                        if (!rowButton(b.key()))
                            continue;
                        if (over) {
                            stepToolbar(window.get(), opener.section(QLatin1Char('/'), 0, 0),
                                        opener.section(QLatin1Char('/'), 1));
                            QApplication::processEvents();
                            outcomes.take();
                        }
                        QApplication::setActiveWindow(window.get());
                        list->clearFocus();
                        QApplication::processEvents();
                        if (!b.enabled())
                            continue;
                        b.action()->trigger();
                        QApplication::processEvents();
                        seen << QStringLiteral("click %1 -> %2").arg(b.key(), outcomes.take());
                    }
                return seen;
            };
            const QStringList over = clicks(true), fresh = clicks(false);
            EXPECT_TRUE(over == fresh) << "after " << qPrintable(opener) << " opened over it\n"
                                       << qPrintable(differences(over, fresh));
        }

        // Return pressed in a dialog the window opened closes it; its release, which then reaches the list,
        // acts on nothing.
        if (platform::ToolBar *bar = exportBar(window.get())) {
            ASSERT_NO_FATAL_FAILURE(choose());
            Outcomes outcomes;
            QApplication::setActiveWindow(window.get());
            list->setFocus();
            bar->buttons().item(QStringLiteral("export")).action()->trigger();
            QApplication::processEvents();
            outcomes.take();
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(list, &release);
            QApplication::processEvents();
            const QString released = outcomes.take();
            EXPECT_TRUE(released == QLatin1String("nothing"))
                << "Return released after a dialog: " << qPrintable(released);
        }
        window->close();
        window.reset();
        QApplication::processEvents();
    };
    for (const RowActionCase &c : cases)
        walk(c);
}

// The main window's team list always has a current team: Ctrl+click on it keeps it highlighted, and the
// team commands act on it.
TEST_F(SortKeepsChoiceTest, TheTeamListKeepsItsTeamThroughCtrlClick)
{
    QWidget *window = test::mainWindowWidget();
    window->show();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    platform::ListView *list = visibleList(window, QStringLiteral("lsvMain"));
    ASSERT_NE(list, nullptr);
    auto *bar = named<platform::ToolBar>(window, QStringLiteral("tbrToolbar"));
    ASSERT_NE(bar, nullptr);
    const QStringList keys{"team-properties", "opponent-properties", "head-to-head"};
    ASSERT_TRUE(clickRow(list, std::max(1, list->listItems().count() * 2 / 3)));
    const platform::ListItem chosen = list->selectedItem();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowRect(list, chosen).center());
    QApplication::processEvents();
    EXPECT_EQ(list->selectedItem(), chosen);
    const QStringList kept = rowActions(list, {bar}, keys);
    ASSERT_TRUE(clickRow(list, chosen.index() - 1));
    const QStringList fresh = rowActions(list, {bar}, keys);
    EXPECT_TRUE(kept == fresh) << qPrintable(differences(kept, fresh));
}

// A list whose columns are replaced with its data (the BCS rankings' layout of the chosen week or year)
// sorts by its headers: a click changes the order and shows the arrow where there is room for it.
TEST_F(SortKeepsChoiceTest, AListWhoseColumnsAreReplacedSortsByItsHeaders)
{
    // As Historic Polls opens it for 2003.
    core::g_BCSYear = 2003;
    std::unique_ptr<QWidget> window(core::createWindow(QStringLiteral("frmBCS")));
    auto *frame = qobject_cast<frames::ListFrame *>(window.get());
    ASSERT_NE(frame, nullptr);
    window->show();
    QApplication::processEvents();
    platform::ListView *list = visibleList(window.get(), QStringLiteral("lsvMain"));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->listItems().count(), 3);
    EXPECT_FALSE(list->headersFlat());
    for (const QString &caption : {QStringLiteral("Sch"), QStringLiteral("Team")}) {
        const int column = columnOf(list, caption);
        ASSERT_GE(column, 0) << qPrintable(caption);
        const QStringList before = test::columnTexts(list, column);
        clickHeader(list, column);
        QApplication::processEvents();
        EXPECT_EQ(frame->sortIndex(list), column) << qPrintable(caption);
        EXPECT_TRUE(test::columnTexts(list, column) != before)
            << qPrintable(caption) << " stays " << qPrintable(before.join(QLatin1Char('|')));
        // The narrow "Sch" has no room for the arrow beside its caption.
        if (caption == QLatin1String("Team")) {
            EXPECT_GT(list->columnHeaders().item(column + 1).icon(), 0) << qPrintable(caption);
        }
    }
}

// Return that closed a dialog the composite schedule opened, let go once its grid has the focus again, opens
// nothing; Return pressed and let go in the grid opens the game of its cell.
TEST_F(SortKeepsChoiceTest, ReturnLetGoOverTheCompositeGridAfterADialogOpensNothing)
{
    for (const test::OpenedWindow &s : test::openedWindows())
        if (s.window == QLatin1String("frmConferenceCompositeSchedule"))
            s.setUp();
    std::unique_ptr<QWidget> window(core::createWindow(QStringLiteral("frmConferenceCompositeSchedule")));
    ASSERT_NE(window, nullptr);
    window->show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    auto *grid = window->findChild<platform::GridView *>(QStringLiteral("vsfMain"));
    ASSERT_NE(grid, nullptr);
    // A cell with a game.
    bool game = false;
    for (int row = 1; row < grid->rows() && !game; ++row)
        for (int col = 1; col < grid->cols() && !game; ++col)
            if (grid->textMatrix(row, col).trimmed().size() > 1) {
                grid->setCurrentCell(row, col);
                game = true;
            }
    ASSERT_TRUE(game);
    grid->setFocus();
    QApplication::processEvents();
    Outcomes outcomes;
    stepToolbar(window.get(), QStringLiteral("tbrExportCopy"), QStringLiteral("export"));
    QApplication::processEvents();
    outcomes.take();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(grid, &release);
    QApplication::processEvents();
    const QString released = outcomes.take();
    EXPECT_TRUE(released == QLatin1String("nothing")) << qPrintable(released);
    QTest::keyClick(grid, Qt::Key_Return);
    QApplication::processEvents();
    const QString entered = outcomes.take();
    EXPECT_TRUE(entered.startsWith(QLatin1String("opened frmMatchup"))) << qPrintable(entered);
}

// ---- A press slid to another row ----
//
// A row pressed and the mouse let go over another: the row under the release is the chosen one, and what the
// window shows beside the list and what each row action does is what a fresh click on that row gives.

namespace {

// The shown details and the other lists of the window: each one's chosen row and first row.
QStringList shownState(QWidget *window, platform::ListView *list)
{
    QStringList state = shownDetails(window);
    for (platform::ListView *other : window->findChildren<platform::ListView *>())
        if (other != list && other->isVisible())
            state << other->objectName() + QLatin1String(" chosen ") + chosenRow(other).join(QLatin1Char('|')) +
                         QLatin1String(" first ") + rowTexts(other->listItems().item(1)).join(QLatin1Char('|'));
    return state;
}

// The row (from 1) with a cell holding `cell`; 0 when none has.
int rowWith(platform::ListView *list, const QString &cell)
{
    for (const platform::ListItem &item : list->listItems())
        if (rowTexts(item).join(QLatin1Char('|')).contains(cell))
            return item.index();
    return 0;
}

// The mouse pressed on row `from` and let go over row `to` (rows from 1).
void slideOverRows(platform::ListView *list, int from, int to)
{
    QWidget *viewport = list->viewport();
    const QPoint start = rowRect(list, list->listItems().item(from)).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QApplication::processEvents();
    const QPoint end = rowRect(list, list->listItems().item(to)).center();
    for (const QPoint &at : {(start + end) / 2, end}) {
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
    QApplication::processEvents();
}

struct SlideCase {
    QString window;            // "frmMain" for the main window's team list
    QString list;              // "" for the first shown list with rows enough
    QStringList rowBars;       // the toolbars of the row buttons
    QStringList keys;          // the row buttons among them; empty for every one
    QString from, to;          // cells of the rows; "" for one two-thirds down and the row above it
    std::function<void()> set; // before the window opens
};

} // namespace

TEST_F(SortKeepsChoiceTest, RowDetailsAndActionsFollowAPressSlidToAnotherRow)
{
    test::setProgramDay(test::wall(2007, 8, 30));
    const QStringList toolbar{QStringLiteral("tbrExportCopy")};
    // An assistant of West Virginia with no telephone of his own: no number to dial.
    const auto noTelephone = [] {
        core::g_WeeklyDatafile.execute(QStringLiteral(
            "UPDATE \"Coaches\" SET \"Telephone\" = NULL WHERE \"ID\" = 768 AND \"Last Name\" = 'Harper'"));
    };
    const std::vector<SlideCase> cases = {
        {"frmBowlLineup", "lsvMain", toolbar, {}, "", "", {}},
        {"frmStadiums", "lsvMain", toolbar, {}, "", "", {}},
        {"frmStudentAthletes", "lsvMain", {"tbrURL0"}, {}, "", "", {}},
        {"frmNFLHallofFame", "lsvMain", {"tbrNFL"}, {}, "", "", {}},
        {"frmTeamCoachingStaff", "lsvMain", {"tbrDial0"}, {}, "Hopkins", "Harper", noTelephone},
        {"frmCoaches", "lsvMain", {}, {}, "", "", {}},
        {"frmProbation", "lsvMain", {}, {}, "", "", {}},
        {"frmAwards", "lsvMain", {}, {}, "", "", {}},
        {"frmTeamBowls", "lsvMain", toolbar, {}, "", "", {}},
        {"frmMoreStats", "lsvMain(0)", {}, {}, "", "", {}},
        {"frmSportsPage", "", {"tbrURL0", "tbrURL1"}, {}, "", "", {}},
        {"frmThisWeeksGames", "lsvMain", toolbar, {}, "", "", {}},
        {"frmMain", "lsvMain", {"tbrToolbar"}, {"team-properties", "opponent-properties", "head-to-head"}, "", "", {}},
    };
    const auto walk = [](const SlideCase &c) {
        SCOPED_TRACE(qPrintable(c.window));
        std::unique_ptr<QWidget> opened;
        QWidget *window = test::mainWindowWidget();
        if (c.window != QLatin1String("frmMain")) {
            for (const test::OpenedWindow &s : test::openedWindows())
                if (s.window == c.window)
                    s.setUp();
            if (c.set)
                c.set();
            opened.reset(core::createWindow(c.window));
            window = opened.get();
        }
        ASSERT_NE(window, nullptr);
        window->show();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        platform::ListView *list = visibleList(window, c.list);
        ASSERT_NE(list, nullptr);
        std::vector<platform::ToolBar *> bars;
        for (const QString &name : c.rowBars)
            for (platform::ToolBar *bar : window->findChildren<platform::ToolBar *>(name))
                if (bar->isVisible())
                    bars.push_back(bar);

        const int from = c.from.isEmpty() ? std::max(2, list->listItems().count() * 2 / 3) : rowWith(list, c.from);
        const int to = c.to.isEmpty() ? from - 1 : rowWith(list, c.to);
        ASSERT_TRUE(from > 0 && to > 0 && from != to) << from << ' ' << to;
        slideOverRows(list, from, to);
        ASSERT_EQ(list->selectedItem().index(), to);
        const QStringList state = shownState(window, list);
        const QStringList slid = rowActions(list, bars, c.keys);
        ASSERT_TRUE(clickRow(list, to - 1));
        const QStringList freshState = shownState(window, list);
        const QStringList fresh = rowActions(list, bars, c.keys);
        EXPECT_TRUE(state == freshState) << "after the slide (-) and a fresh click (+):\n"
                                         << qPrintable(changed(state, freshState));
        EXPECT_TRUE(slid == fresh) << qPrintable(differences(slid, fresh));
        if (opened) {
            opened->close();
            opened.reset();
        }
        QApplication::processEvents();
    };
    for (const SlideCase &c : cases)
        walk(c);
}
