// Row actions act on the highlighted row or on none. In every list window with a row action, a row that is
// not the first is clicked and the list is sorted by two columns; the window is refilled by each of its
// options, views, years and check boxes (the row still listed stays chosen), the row is let go with
// Ctrl+click, another window is opened over it, and Return that closed a dialog is let go over the list.
// After each, what the row buttons offer and what each row action does (the buttons, the context menu,
// Ctrl+C, a double-click, Return and Enter on the keypad) is what a fresh click on the highlighted row gives,
// or, with no row highlighted, nothing; Enter presses no push button beside the list. The main team list
// keeps its team; a list whose columns come with its data sorts.
#include "core/Conferences.h"
#include "core/ListTags.h"
#include "core/ProgramDate.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ListFrame.h"
#include "mainwindow/frmMain.h"
#include "platform/ui/GridView.h"
#include "support/ListReading.h"
#include "windows/OpenedWindows.h"
#include "windows/RowActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace vtx::test {

namespace {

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
    bool enterAsDoubleClick = true;   // Enter on a row does what a double-click does
};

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
// nothing acts. Return and Enter on the keypad act alike, on the row as a double-click does where the window
// has them do so, and go no further than the list.
void expectActionsOfTheHighlightedRow(platform::ListView *list, const std::vector<platform::ToolBar *> &bars,
                                      const RowActionCase &c, const QString &where)
{
    const QStringList seen = rowActions(list, bars, {}, c.buttons);
    // Enter is the list's alone: it presses no push button of the window beside it, and acts on the row.
    const QStringList amiss = enterAmiss(seen);
    EXPECT_TRUE(amiss.isEmpty()) << qPrintable(where) << ":\n  " << qPrintable(amiss.join(QLatin1String("\n  ")));
    const auto outcome = [&seen](const QString &action) {
        for (const QString &line : seen)
            if (line.startsWith(action + QLatin1String(" -> ")))
                return line.mid(action.size() + 4);
        return QString();
    };
    if (c.enterAsDoubleClick && !list->selectedItem().isNull()) {
        const QString entered = outcome(QStringLiteral("enter")), clicked = outcome(QStringLiteral("double-click"));
        EXPECT_TRUE(entered == clicked) << qPrintable(where) << ": Enter -> " << qPrintable(entered)
                                        << "; double-click -> " << qPrintable(clicked);
    }
    if (list->selectedItem().isNull()) {
        const QStringList acting = actingWithoutARow(seen);
        EXPECT_TRUE(acting.isEmpty()) << qPrintable(where) << ", no row highlighted:\n  "
                                      << qPrintable(acting.join(QLatin1String("\n  ")));
        return;
    }
    ASSERT_TRUE(clickRow(list, list->selectedItem().index() - 1)) << qPrintable(where);
    const QStringList fresh = rowActions(list, bars, {}, c.buttons);
    EXPECT_TRUE(seen == fresh) << qPrintable(where) << "\n" << qPrintable(differences(seen, fresh));
}

// The row buttons as a window leaves them, the list without the focus (as the window opened, or after a refill
// through a control that took the focus): what a fresh click on the highlighted row gives, or, with no row
// highlighted, all off.
void expectButtonsOfTheHighlightedRow(platform::ListView *list, const std::vector<platform::ToolBar *> &bars,
                                      const RowActionCase &c, const QString &where)
{
    const auto states = [&] {
        QStringList seen;
        for (platform::ToolBar *bar : bars)
            for (int i = 1; i <= bar->buttons().count(); ++i) {
                const platform::ToolButton b = bar->buttons().item(i);
                if (rowButton(b.key()))
                    seen << bar->objectName() + QLatin1Char('/') + b.key() +
                                QLatin1String(b.enabled() && bar->isEnabled() ? " on" : " off");
            }
        for (const QString &caption : c.buttons) {
            const QPushButton *b = pushButton(list->window(), caption);
            seen << caption + QLatin1String(b && b->isEnabled() ? " on" : " off");
        }
        return seen;
    };
    const QStringList left = states();
    if (list->selectedItem().isNull()) {
        EXPECT_TRUE(left.filter(QLatin1String(" on")).isEmpty())
            << qPrintable(where) << ", no row highlighted: " << qPrintable(left.join(QLatin1String(", ")));
        return;
    }
    ASSERT_TRUE(clickRow(list, list->selectedItem().index() - 1)) << qPrintable(where);
    const QStringList fresh = states();
    EXPECT_TRUE(left == fresh) << qPrintable(where) << ", row " << qPrintable(chosenRow(list).join(QLatin1Char('|')))
                               << "\n"
                               << qPrintable(differences(left, fresh));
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
        // Enter means nothing in the television schedule.
        {"frmTVSchedule",
         "",
         "lsvMain",
         toolbar,
         "",
         {},
         {check("chkESPNGamePlanChannels"), combo("cboWeek")},
         {},
         {},
         false},
        {"frmTeamProperties",
         "tab 1",
         "lsvMain",
         {"tbrScheduleToolbar"},
         "at Marshall",
         {},
         {check("chkESPNGamePlanChannels"), check("chkDoubleClickAction")},
         {},
         {"tbrScheduleToolbar/grid", "tbrScheduleToolbar/head-to-head"},
         // The schedule's double-click follows its check box; Enter always opens the matchup.
         false},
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

        expectButtonsOfTheHighlightedRow(list, bars, c, QStringLiteral("as the window opened"));
        ASSERT_NO_FATAL_FAILURE(choose());
        // A row the sorts left first would not tell it from the row a fill chooses; a list whose fill
        // chooses its first row after every sort has that row highlighted.
        if (!list->headersFlat()) {
            EXPECT_EQ(sortTwice(frame, list, c.sortBy), 2);
            if (frame->keepsChoiceOnSort(list)) {
                ASSERT_GT(list->selectedItem().index(), 1);
            }
        }
        expectActionsOfTheHighlightedRow(list, bars, c, QStringLiteral("after two sorts"));

        // Each refill keeps the chosen row where it is still listed.
        for (const Refill &refill : c.refills) {
            if (list->selectedItem().isNull()) {
                ASSERT_NO_FATAL_FAILURE(choose());
            }
            const platform::ListItem chosen = list->selectedItem();
            const QStringList cells = rowTexts(chosen);
            // The control that refills takes the focus from the list.
            list->clearFocus();
            QApplication::processEvents();
            refill.change(window.get());
            QApplication::processEvents();
            const QString after = QLatin1String("after ") + refill.name;
            expectButtonsOfTheHighlightedRow(list, bars, c, after);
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
            expectActionsOfTheHighlightedRow(list, bars, c, after);
        }

        // The focus leaving the list leaves the row highlighted, and its buttons on.
        if (list->selectedItem().isNull()) {
            ASSERT_NO_FATAL_FAILURE(choose());
        }
        list->clearFocus();
        QApplication::processEvents();
        expectButtonsOfTheHighlightedRow(list, bars, c, QStringLiteral("with the focus gone from the list"));

        // Ctrl+click lets the row go: nothing acts then.
        if (list->selectedItem().isNull()) {
            ASSERT_NO_FATAL_FAILURE(choose());
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          rowRect(list, list->selectedItem()).center());
        QApplication::processEvents();
        expectActionsOfTheHighlightedRow(list, bars, c, QStringLiteral("after Ctrl+click"));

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

// Every command of the main window acts on its team list's chosen team as it runs, whatever game another window
// chose meanwhile: each shortcut of its menus, each item of the Team menu and each team button of its toolbar
// (those asking for their window by a request the timer serves once the menu closed), and the tray icon's
// commands on the favourite team's game, do, with the list without the focus, after This Week's Games chose
// another game and closed, what they do after a fresh click on the team.
TEST_F(SortKeepsChoiceTest, EveryMainWindowCommandActsOnTheTeamListsTeamAfterAnotherWindowChoseAGame)
{
    // The list shows each team's next game from the program's date on.
    core::Set_Varsitex_Date(test::wall(2007, 11, 10));
    // The add-in command opens nothing here.
    core::Write_Setting(QStringLiteral("Add-In"), QStringLiteral("CurrentNumber"), QStringLiteral("-1"));
    mainwindow::frmMain *window = test::mainWindowWidget();
    window->show();
    QApplication::processEvents();
    platform::ListView *list = window->lsvMain;
    // A team with a next game against a Division I FBS team, two-thirds down.
    int row = list->listItems().count() * 2 / 3;
    while (row > 0 && core::Get_Tag_Field(list->listItems().item(row + 1).tag(), 3).toInt() == 0)
        --row;
    ASSERT_TRUE(clickRow(list, row));
    const QString team = QString::number(core::keyId(list->selectedItem().key()));
    const QString opponent = core::Get_Tag_Field(list->selectedItem().tag(), 3);

    std::vector<std::pair<QString, std::function<void()>>> commands;
    for (QAction *action : window->findChildren<QAction *>())
        if (!action->shortcut().isEmpty())
            commands.emplace_back(QLatin1String("key ") + action->shortcut().toString(),
                                  [window, action] { QTest::keySequence(window, action->shortcut()); });
    for (int i = 0; i <= 10; ++i)
        if (QAction *item = window->menuItem(QStringLiteral("mnuTeamSub"), i); item && !item->isSeparator())
            commands.emplace_back(QStringLiteral("Team menu %1").arg(i), [item] {
                if (item->isVisible() && item->isEnabled())
                    item->trigger();
            });
    for (const char *key :
         {"team-properties", "opponent-properties", "head-to-head", "hypothetical", "vsteams", "vsconferences", "www"})
        commands.emplace_back(QLatin1String("button ") + QLatin1String(key), [window, key] {
            const platform::ToolButton b = window->tbrToolbar->buttons().item(QLatin1String(key));
            if (b.enabled())
                b.action()->trigger();
        });
    // The tray icon's menu and double-click act on the favourite team's next game.
    for (const char *key : {"opponentproperties", "matchup"})
        commands.emplace_back(QLatin1String("tray ") + QLatin1String(key),
                              [window, key] { window->m_frmSysTray_MenuClick(0, QLatin1String(key)); });
    commands.emplace_back(QStringLiteral("tray double-click"),
                          [window] { window->m_frmSysTray_SysTrayDoubleClick(1); });
    ASSERT_GT(commands.size(), 15u);
    // Each command, after `before`, with the main window active and its list without the focus.
    const auto outcomes = [&](const std::function<void()> &before) {
        Outcomes seen;
        QStringList lines;
        for (const auto &[name, act] : commands) {
            // What a command sets for the window it opens, so that each line tells what this one set.
            core::g_PropertiesTeamID = 0;
            core::g_VsConferencesTeamID = 0;
            before();
            QApplication::setActiveWindow(window);
            list->clearFocus();
            QApplication::processEvents();
            act();
            test::waitUntil([&] { return !window->timPopupFire->isActive(); }, 2000);
            QApplication::processEvents();
            lines << name + QLatin1String(" -> ") + seen.take();
        }
        return lines;
    };
    const QStringList fresh = outcomes([&] { clickRow(list, row); });
    // The team's own game is what the matchup takes.
    EXPECT_TRUE(fresh.filter(QLatin1String("key Ctrl+M -> opened frmMatchup"))
                    .join(QString())
                    .contains(QStringLiteral("game %1/%2").arg(team, opponent)))
        << qPrintable(fresh.join(QLatin1Char('\n')));

    // This Week's Games chooses a game of other teams and closes; what it left stands before each command.
    list->clearFocus();
    {
        std::unique_ptr<QWidget> games(core::createWindow(QStringLiteral("frmThisWeeksGames")));
        games->show();
        QApplication::setActiveWindow(games.get());
        QApplication::processEvents();
        platform::ListView *gameList = visibleList(games.get(), QStringLiteral("lsvMain"));
        ASSERT_NE(gameList, nullptr);
        bool chosen = false;
        for (const platform::ListItem &item : gameList->listItems())
            if (!chosen && core::Get_Tag_Field(item.tag(), 1) != team && core::Get_Tag_Field(item.tag(), 2) != team &&
                core::Get_Tag_Field(item.tag(), 2).toInt() != 0)
                chosen = clickRow(gameList, item.index() - 1);
        ASSERT_TRUE(chosen);
        games->close();
        games.reset();
        QApplication::processEvents();
    }
    const int leftTeam = core::g_MatchupTeamID, leftOpponent = core::g_MatchupOpponentID;
    const QString leftDate = core::g_MatchupGameDate;
    ASSERT_NE(QString::number(leftTeam), team);
    const QStringList after = outcomes([&] {
        core::g_MatchupTeamID = leftTeam;
        core::g_MatchupOpponentID = leftOpponent;
        core::g_MatchupGameDate = leftDate;
    });
    EXPECT_TRUE(after == fresh) << qPrintable(differences(after, fresh));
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

} // namespace vtx::test
