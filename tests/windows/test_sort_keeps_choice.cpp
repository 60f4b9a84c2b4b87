// Enter in a list is the list's, and a sort keeps what the user chose: in every registered window (and each
// tab of Team Properties), Return where the window puts the focus as it opens, and Return and Enter on the
// keypad on a clicked row, press no push button beside the list; a row clicked in a sortable list is still
// the chosen row after its column headers are clicked, in view, and what the window shows about the chosen
// row (a vote, a game's award winners, details beside the list) reads as it did before the sort; and what
// the window shows and its row actions follow a press slid to another row; and every item of every list's
// popup menu acts on the row under the pointer, or is not offered. The row actions after refills, a row let
// go, other windows and keys: test_row_actions.cpp.
#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ListFrame.h"
#include "mainwindow/frmMain.h"
#include "windows/OpenedWindows.h"
#include "windows/RowActions.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <set>

namespace vtx::test {

namespace {

TEST_F(SortKeepsChoiceTest, EveryListTakesItsEnterAndKeepsTheChosenRowAndItsDetailsThroughASort)
{
    // The awards window shows the vote of the chosen year below its winners.
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("ShowTalbrookVoting"), QStringLiteral("1"));
    int sorted = 0, entered = 0;
    QStringList windowsChecked;
    for (const test::OpenedWindow &s : test::openedWindows()) {
        s.setUp();
        std::unique_ptr<QWidget> window(core::createWindow(s.window));
        auto *frame = qobject_cast<frames::ListFrame *>(window.get());
        if (!frame)
            continue;
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        const QString name = s.window + QLatin1Char(' ') + s.what;
        // Enter where the window puts the focus as it opens (a drop-down, a text box) presses no push button;
        // a push button with the focus takes it itself.
        if (QWidget *focus = window->focusWidget(); focus && !qobject_cast<QPushButton *>(focus)) {
            Outcomes outcomes;
            const QStringList pressed = buttonsPressedBy(window.get(), [focus] {
                QTest::keyClick(focus, Qt::Key_Return);
                QApplication::processEvents();
            });
            EXPECT_TRUE(pressed.isEmpty())
                << qPrintable(name) << ": Return in " << qPrintable(focus->objectName()) << " pressed "
                << qPrintable(pressed.join(QLatin1String(", "))) << " (" << qPrintable(outcomes.take()) << ")";
        }
        for (platform::ListView *list : window->findChildren<platform::ListView *>()) {
            const int rows = list->listItems().count();
            // Return and Enter on the keypad in a list with a row chosen are the list's: whatever its row
            // action, neither presses a push button of the window nor closes it.
            if (list->isVisible() && list->isEnabled() && rows > 0 && clickRow(list, rows * 2 / 3)) {
                Outcomes outcomes;
                const QStringList amiss = enterAmiss(enterInList(list, outcomes));
                EXPECT_TRUE(amiss.isEmpty()) << qPrintable(name) << ' ' << qPrintable(list->objectName()) << ":\n  "
                                             << qPrintable(amiss.join(QLatin1String("\n  ")));
                ++entered;
                if (!window->isVisible())
                    break;
            }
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
    EXPECT_GT(entered, 60);
}

} // namespace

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
        {"frmBowls", "lsvMain", {}, {}, "", "", {}},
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

// ---- The popup menus of the lists ----
//
// In every list of every window (and the main window's team list), a row is chosen and another is right-clicked
// with what another window left in the program-wide team and game (the tickets and web-link teams, the
// matchup, the next opponent); each item of the popup that shows, and of its sub-menus, is chosen in turn. Each
// does what it does when the row under the pointer was clicked first and nothing was left: it acts on that row,
// or it is not offered.

namespace {

// An item of a popup by the positions of its entries in the menus down to it, with its captions.
struct PopupItem {
    std::vector<int> at;
    QString caption; // the captions down to it, " > " between, "(off)" after one not enabled
};

QString shownCaption(const QAction *action)
{
    return action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

void popupItems(QMenu *menu, std::vector<int> at, const QString &path, bool enabled, std::vector<PopupItem> &items)
{
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QAction *a = actions[i];
        if (!a->isVisible() || a->isSeparator())
            continue;
        std::vector<int> here = at;
        here.push_back(i);
        const QString caption = (path.isEmpty() ? QString() : path + QLatin1String(" > ")) + shownCaption(a);
        const bool on = enabled && a->isEnabled();
        if (a->menu())
            popupItems(a->menu(), here, caption, on, items);
        else
            items.push_back({here, caption + QLatin1String(on ? "" : " (off)")});
    }
}

QAction *popupAction(QMenu *menu, const std::vector<int> &at)
{
    QAction *action = nullptr;
    for (int i : at) {
        if (!menu || i >= menu->actions().size())
            return nullptr;
        action = menu->actions().at(i);
        menu = action->menu();
    }
    return action;
}

// What another window left in the program-wide team and game, in one of two ways: the game is Mississippi State's
// at Georgia Tech either way (the row's game replaces it where the row has one), the teams of the web links,
// tickets and weather and the next opponent are one team of that game or the other.
void leaveAnotherGame(int way)
{
    const int team = way == 1 ? 457 : 234;
    core::g_TicketsTeamID = team;
    core::g_WebLinksTeamID = team;
    core::g_WeatherTeamID = team;
    core::g_NextOpponentID = team;
    core::g_MatchupTeamID = 457;
    core::g_MatchupOpponentID = 234;
    core::g_MatchupGameDate = QStringLiteral("11/17/2007 3:30 PM");
}

// The main window's team list chooses its team again, as it leaves the program-wide team and game.
void mainListTeam()
{
    mainwindow::frmMain *main = mainWindowWidget();
    main->teamRowChosen(main->lsvMain->selectedItem());
}

// The list's row right-clicked; `inPopup` runs with the popup menu that shows. False when none shows.
bool rightClick(platform::ListView *list, const platform::ListItem &row, const std::function<void(QMenu *)> &inPopup)
{
    bool shown = false;
    QApplication::setActiveWindow(list->window());
    QApplication::processEvents();
    const QPoint at = rowRect(list, row).center();
    QTimer::singleShot(0, [&] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup)
            return;
        shown = true;
        inPopup(popup);
    });
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
    QApplication::processEvents();
    return shown;
}

// Each item of the popup over `row` and what choosing it did; `before` runs before each right-click.
QStringList popupOutcomes(platform::ListView *list, const platform::ListItem &row, const std::vector<PopupItem> &items,
                          const std::function<void()> &before)
{
    mainwindow::frmMain *main = mainWindowWidget();
    QStringList seen;
    Outcomes outcomes;
    for (const PopupItem &item : items) {
        if (item.caption.endsWith(QLatin1String(" (off)"))) {
            seen << item.caption;
            continue;
        }
        // What an item sets for the window it opens, so that each line tells what this one set.
        core::g_PropertiesTeamID = 0;
        core::g_VsConferencesTeamID = 0;
        before();
        QString found = QStringLiteral(" (not there)");
        rightClick(list, row, [&](QMenu *popup) {
            QAction *action = popupAction(popup, item.at);
            popup->close();
            QApplication::setActiveWindow(list->window());
            if (!action)
                return;
            found.clear();
            action->trigger();
        });
        test::waitUntil([main] { return !main->timPopupFire->isActive(); }, 2000);
        QApplication::processEvents();
        seen << item.caption + found + QLatin1String(" -> ") + outcomes.take();
    }
    return seen;
}

} // namespace

TEST_F(SortKeepsChoiceTest, EveryItemOfAListsPopupActsOnTheRowUnderThePointerOrIsNotOffered)
{
    test::setProgramDay(test::wall(2007, 11, 10));
    // The add-in command opens nothing here.
    core::Write_Setting(QStringLiteral("Add-In"), QStringLiteral("CurrentNumber"), QStringLiteral("-1"));
    mainwindow::frmMain *main = mainWindowWidget();
    main->show();
    QApplication::processEvents();
    // The only items of the game popup where these windows show it.
    const std::map<QString, QStringList> offeredOnly = {
        {"frmThisWeeksGames", {"Head-to-Head Matchup", "Box Score"}},
        {"frmTVSchedule", {"Head-to-Head Matchup", "Box Score"}},
    };
    std::set<QString> withPopups;
    int chosenItems = 0;
    const auto walk = [&](QWidget *window, const QString &name) {
        for (platform::ListView *list : window->findChildren<platform::ListView *>()) {
            const int rows = list->listItems().count();
            if (!list->isVisible() || !list->isEnabled() || rows < 2)
                continue;
            const QString where = name + QLatin1Char(' ') + list->objectName();
            SCOPED_TRACE(qPrintable(where));
            // A row two-thirds down under the pointer, and another chosen.
            const platform::ListItem row = list->listItems().item(std::max(2, rows * 2 / 3));
            const int other = row.index() == 1 ? 2 : 1;
            const auto chooseOther = [&] {
                clickRow(list, other - 1);
                mainListTeam();
                leaveAnotherGame(1);
            };
            chooseOther();
            std::vector<PopupItem> items;
            if (!rightClick(list, row, [&](QMenu *popup) {
                    popupItems(popup, {}, QString(), true, items);
                    popup->close();
                }))
                continue;
            withPopups.insert(name);
            QStringList captions;
            for (const PopupItem &item : items)
                captions << item.caption;
            if (const auto only = offeredOnly.find(name); only != offeredOnly.end()) {
                for (const QString &caption : std::as_const(captions)) {
                    EXPECT_TRUE(only->second.contains(caption.section(QLatin1String(" (off)"), 0, 0)))
                        << qPrintable(caption) << " is offered";
                }
            }
            const QStringList overOther = popupOutcomes(list, row, items, chooseOther);
            // The row under the pointer clicked first, the other way left.
            std::vector<PopupItem> freshItems;
            const auto chooseRow = [&] {
                clickRow(list, row.index() - 1);
                mainListTeam();
                leaveAnotherGame(2);
            };
            chooseRow();
            ASSERT_TRUE(rightClick(list, row, [&](QMenu *popup) {
                popupItems(popup, {}, QString(), true, freshItems);
                popup->close();
            }));
            QStringList freshCaptions;
            for (const PopupItem &item : freshItems)
                freshCaptions << item.caption;
            EXPECT_TRUE(captions == freshCaptions)
                << "offered with another row chosen: " << qPrintable(captions.join(QLatin1String(", ")))
                << "\n  with the row clicked: " << qPrintable(freshCaptions.join(QLatin1String(", ")));
            const QStringList fresh = popupOutcomes(list, row, freshItems, chooseRow);
            EXPECT_TRUE(overOther == fresh) << "row " << qPrintable(rowTexts(row).join(QLatin1Char('|'))) << "\n"
                                            << qPrintable(differences(overOther, fresh));
            chosenItems += int(items.size());
        }
    };
    walk(main, QStringLiteral("frmMain"));
    for (const test::OpenedWindow &s : test::openedWindows()) {
        s.setUp();
        std::unique_ptr<QWidget> window(core::createWindow(s.window));
        if (!qobject_cast<frames::ListFrame *>(window.get()))
            continue;
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        walk(window.get(), s.window + (s.what.isEmpty() ? QString() : QLatin1Char(' ') + s.what));
        window->close();
        window.reset();
        QApplication::processEvents();
    }
    for (const char *named : {"frmMain", "frmThisWeeksGames", "frmTVSchedule", "frmCoaches", "frmTeamProperties tab 1"})
        EXPECT_TRUE(withPopups.count(QLatin1String(named))) << named << " showed no popup";
    EXPECT_GT(chosenItems, 20);
}

} // namespace vtx::test
