// Damaged datafiles after a first start of the program: every registered window (and each tab of Team
// Properties) opened with one of the tables it reads gone (a linked table's link failing too) says so in
// one datafile message and leaves the program running; the Stat Monsters do so over a weekly datafile that
// lacked its statistics and games tables at start, and open whole; a row whose texts run to 10,000
// characters opens Team Properties and Stadiums whole.
#include "core/Datafiles.h"
#include "core/ProgramDate.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ListFrame.h"
#include "history/NationalChampions.h"
#include "mainwindow/OpenMainWindow.h"
#include "mainwindow/frmMain.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxCount.h"
#include "platform/ui/ToolBar.h"
#include "support/StartupFixture.h"
#include "tools/HostileRows.h"
#include "tray/frmSysTray.h"
#include "windows/EveryWindow.h"
#include "windows/OpenedWindows.h"
#include "windows/RunningProgram.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sqlite3.h>
#include <utility>

using namespace vtx;
using test::OpenedWindow;
using test::openedWindows;
using test::teamPropertiesAt;

namespace {

// The weekly datafile's tables that the start links into the historic datafile.
const QStringList kLinkedTables = {QStringLiteral("Conferences - Expanded"), QStringLiteral("Team Lookup"),
                                   QStringLiteral("Schedule & Results")};

// The tables a statement reads, by the schema it reads them from ("main", or an attached datafile).
using TableReads = std::set<std::pair<QString, QString>>;

int recordRead(void *reads, int action, const char *table, const char *, const char *schema, const char *)
{
    if (action == SQLITE_READ && table && schema)
        static_cast<TableReads *>(reads)->insert({QString::fromUtf8(schema), QString::fromUtf8(table)});
    return SQLITE_OK;
}

// Watching a connection prepares its kept statements afresh, so a window's every read is seen.
class WatchReads {
public:
    explicit WatchReads(TableReads &reads)
    {
        for (sqlite3 *db : handles())
            sqlite3_set_authorizer(db, recordRead, &reads);
    }
    ~WatchReads()
    {
        for (sqlite3 *db : handles())
            sqlite3_set_authorizer(db, nullptr, nullptr);
    }
    static std::vector<sqlite3 *> handles()
    {
        return {core::g_WeeklyDatafile.handle(), core::g_HistoricDatafile.handle()};
    }
};

bool exec(sqlite3 *db, const QString &sql, QString *error = nullptr)
{
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (error)
        *error = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The program's own tables of a datafile connection's main schema.
QStringList tablesOf(sqlite3 *db)
{
    QStringList names;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM main.sqlite_schema WHERE type = 'table'", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        if (!name.startsWith(QLatin1String("sqlite_")) && !name.startsWith(QLatin1String("MSys")))
            names << name;
    }
    sqlite3_finalize(st);
    return names;
}

class DatafileFailureTest : public test::RunningProgramTest {
protected:
    // Opens the sample's window and shows it; null when none was made.
    static std::unique_ptr<QWidget> open(const OpenedWindow &s)
    {
        s.setUp();
        std::unique_ptr<QWidget> window(core::createWindow(s.window));
        if (window) {
            window->show();
            QApplication::processEvents();
        }
        return window;
    }
};

TEST_F(DatafileFailureTest, EveryWindowWithATableItReadsGoneSaysSoOnceAndTheProgramGoesOn)
{
    sqlite3 *weekly = core::g_WeeklyDatafile.handle();
    sqlite3 *historic = core::g_HistoricDatafile.handle();
    const QStringList weeklyTables = tablesOf(weekly);
    const QStringList historicTables = tablesOf(historic);

    // What each window reads from the whole datafiles; nothing of it fails there.
    std::vector<std::pair<OpenedWindow, TableReads>> cases;
    for (const OpenedWindow &s : openedWindows()) {
        TableReads reads;
        platform::MessageBox::clearShownMessages();
        {
            s.setUp();
            std::unique_ptr<QWidget> window;
            {
                // The reads of the window's load: those its frame answers for.
                WatchReads watch(reads);
                window.reset(core::createWindow(s.window));
            }
            ASSERT_NE(window, nullptr) << qPrintable(s.window);
            window->show();
            QApplication::processEvents();
        }
        EXPECT_TRUE(test::errorBoxes().isEmpty())
            << qPrintable(s.window) << " " << qPrintable(s.what)
            << " on whole datafiles: " << qPrintable(test::errorBoxes().join(QLatin1String("\n")));
        cases.push_back({s, reads});
    }

    int dropped = 0;
    for (const auto &[s, reads] : cases) {
        std::set<std::pair<sqlite3 *, QString>> tables;
        for (const auto &[schema, table] : reads) {
            // Historic reads of an attached file are the weekly datafile's tables.
            if (weeklyTables.contains(table) && (schema != QLatin1String("main") || !historicTables.contains(table)))
                tables.insert({weekly, table});
            else if (historicTables.contains(table) && schema == QLatin1String("main"))
                tables.insert({historic, table});
        }
        for (const auto &[db, table] : tables) {
            const QString gone = table + QLatin1String(" (gone)");
            QString error;
            ASSERT_TRUE(exec(
                db, QLatin1String("ALTER TABLE main.") + quoted(table) + QLatin1String(" RENAME TO ") + quoted(gone),
                &error))
                << qPrintable(table) << ": " << qPrintable(error);
            // A linked table gone is missed by its linking at the next start as well.
            const bool linked = db == weekly && kLinkedTables.contains(table);
            const QString weeklyPath = core::g_DataPath + QLatin1String("/zezidudu.sdf");
            if (linked) {
                platform::MessageBox::clearShownMessages();
                core::Link_Table(weeklyPath, core::g_HistoricDatafile, table);
                EXPECT_TRUE(platform::MessageBox::shownMessages().value(0).text.startsWith(
                    QLatin1String("Unable to link a table")));
            }
            platform::MessageBox::clearShownMessages();
            {
                // The window opens with what it could read, or (a load that could not finish) not at all.
                auto window = open(s);
                // The toolbars' copy of what the window shows goes on too.
                if (auto *frame = qobject_cast<frames::ListFrame *>(window.get()))
                    for (auto *bar : frame->findChildren<platform::ToolBar *>(QStringLiteral("tbrExportCopy")))
                        if (!bar->buttons().item(QStringLiteral("copy")).isNull())
                            frame->toolbarButtonClick(bar, QStringLiteral("copy"));
            }
            // One message for the load, its first showing and the copy together.
            const QStringList boxes = test::errorBoxes();
            EXPECT_EQ(boxes.size(), 1) << qPrintable(s.window) << " " << qPrintable(s.what) << " without \""
                                       << qPrintable(table) << "\":\n"
                                       << qPrintable(boxes.join(QLatin1String("\n---\n")));
            ASSERT_TRUE(exec(
                db, QLatin1String("ALTER TABLE main.") + quoted(gone) + QLatin1String(" RENAME TO ") + quoted(table),
                &error))
                << qPrintable(table) << ": " << qPrintable(error);
            if (linked)
                core::Link_Table(weeklyPath, core::g_HistoricDatafile, table);
            // The key/value table read again: a later failure of it is said again.
            EXPECT_FALSE(core::Read_Datafile_Registry(QStringLiteral("SUPPORTTEXT")).isEmpty());
            ++dropped;
        }
    }
    EXPECT_GT(dropped, 100);
    // The program is still there and reads its datafiles again.
    ASSERT_NE(test::mainWindowWidget(), nullptr);
    platform::MessageBox::clearShownMessages();
    test::mainWindowWidget()->Fill_Records(0);
    EXPECT_TRUE(test::errorBoxes().isEmpty());
    EXPECT_GT(test::mainWindowWidget()->findChild<platform::ListView *>(QStringLiteral("lsvMain"))->listItems().count(),
              0);
}

TEST_F(DatafileFailureTest, TheMainWindowsListWithItsTableGoneSaysSo)
{
    sqlite3 *weekly = core::g_WeeklyDatafile.handle();
    ASSERT_TRUE(exec(weekly, QStringLiteral("ALTER TABLE main.\"Records\" RENAME TO \"Records (gone)\"")));
    platform::MessageBox::clearShownMessages();
    test::mainWindowWidget()->Fill_Records(0);
    const QStringList boxes = test::errorBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(QLatin1String("Unable to read "))) << qPrintable(boxes.first());
    EXPECT_TRUE(boxes.first().contains(QLatin1String("no such table"))) << qPrintable(boxes.first());
}

// The tray icon's commands with the schedules' table gone: what they cannot read is said, and the program goes on.
TEST_F(DatafileFailureTest, TheTrayIconsCommandsWithTheSchedulesGoneSaySoAndGoOn)
{
    // The favourite team's next game on the icon, its commands on.
    core::Set_Varsitex_Date(test::wall(2007, 11, 10));
    mainwindow::frmMain *main = test::mainWindowWidget();
    tray::frmSysTray *icon = main->systemTrayIcon();
    ASSERT_NE(icon, nullptr);
    main->show();
    QApplication::setActiveWindow(main);
    QApplication::processEvents();
    sqlite3 *weekly = core::g_WeeklyDatafile.handle();
    ASSERT_TRUE(exec(weekly, QStringLiteral("ALTER TABLE main.\"Schedule & Results\" RENAME TO \"Schedule (gone)\"")));
    const auto item = [icon](const char *key) {
        for (QAction *a : icon->menu()->actions())
            if (a->data().toString() == QLatin1String(key))
                return a;
        return static_cast<QAction *>(nullptr);
    };
    const struct {
        const char *what;
        std::function<void()> act;
    } commands[] = {
        {"Opponent Properties", [&] { item("opponentproperties")->trigger(); }},
        {"Head-to-Head Matchup", [&] { item("matchup")->trigger(); }},
        {"double-click", [icon] { icon->simulateActivation(QSystemTrayIcon::DoubleClick); }},
    };
    for (const char *key : {"opponentproperties", "matchup"}) {
        ASSERT_NE(item(key), nullptr) << key;
        ASSERT_TRUE(item(key)->isEnabled()) << key;
    }
    platform::MessageBox::clearShownMessages();
    for (const auto &c : commands) {
        SCOPED_TRACE(c.what);
        EXPECT_NO_THROW(c.act());
        QApplication::processEvents();
    }
    // Said once, as the main window says a failure it meets again.
    const QStringList boxes = test::errorBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().contains(QLatin1String("no such table"))) << qPrintable(boxes.first());
}

int refuseRead(void *, int action, const char *table, const char *, const char *, const char *)
{
    return action == SQLITE_READ && table && qstrncmp(table, "sqlite_", 7) != 0 ? SQLITE_DENY : SQLITE_OK;
}

// Every table of both datafiles unreadable while it lives, as in a damaged file: the engine refuses every
// read of them, those of the statements the program keeps prepared too.
class EveryTableFails {
public:
    EveryTableFails()
    {
        for (sqlite3 *db : WatchReads::handles())
            sqlite3_set_authorizer(db, refuseRead, nullptr);
    }
    ~EveryTableFails()
    {
        for (sqlite3 *db : WatchReads::handles())
            sqlite3_set_authorizer(db, nullptr, nullptr);
    }
};

// The steps of a walk: none lets an exception out, and none says a failure twice, but once more for each
// window it opens (the messages and windows of the steps inside it, a window's controls inside the item
// that opened it, are theirs).
class StepWalk {
public:
    void step(const QString &what, const std::function<void()> &act)
    {
        // A control met again (the same window opened on another tab) is not walked again.
        if (m_walked.contains(what))
            return;
        m_walked.insert(what);
        ++m_steps;
        const quint64 before = platform::messageBoxesAsked();
        const int windowsBefore = m_windows;
        const int windowsTakenBefore = m_windowsTaken;
        EXPECT_NO_THROW(act()) << qPrintable(what);
        EXPECT_NO_THROW(QApplication::processEvents()) << qPrintable(what);
        const quint64 after = platform::messageBoxesAsked();
        const auto boxes = platform::MessageBox::shownMessages();
        QStringList said;
        std::map<QString, int> failures;
        for (quint64 box = before; box < after; ++box) {
            const qsizetype at = boxes.size() - qsizetype(after - box);
            if (m_taken.contains(box) || at < 0 || !boxes[at].text.startsWith(QLatin1String("Unable to read ")))
                continue;
            m_taken.insert(box);
            said << boxes[at].text;
            ++failures[boxes[at].text.section(QLatin1String("ERROR = "), 1).section(QLatin1Char('\r'), 0, 0)];
        }
        const int windows = (m_windows - windowsBefore) - (m_windowsTaken - windowsTakenBefore);
        m_windowsTaken += windows;
        for (const auto &[failure, times] : failures)
            EXPECT_LE(times, 1 + windows) << qPrintable(what) << ":\n"
                                          << qPrintable(said.join(QLatin1String("\n---\n")));
    }
    // A window shown modally while a step is under way.
    void windowShown() { ++m_windows; }

    // Clicks every button, box and option of `window` shown, moves its drop-down lists, tabs and year boxes
    // on, takes the next row of its lists and triggers the items of its menus and of its toolbars shown.
    void useEveryControl(QWidget *window)
    {
        const auto usable = [](QWidget *w) { return w->isVisible() && w->isEnabled(); };
        each<QAbstractButton>(
            window, [&](QAbstractButton *b) { return usable(b) && !qobject_cast<QToolButton *>(b); },
            [](QAbstractButton *b) { b->click(); });
        each<QComboBox>(
            window, [&](QComboBox *c) { return usable(c) && c->count() > 1; },
            [](QComboBox *c) { c->setCurrentIndex((c->currentIndex() + 1) % c->count()); });
        each<QTabBar>(
            window, [&](QTabBar *t) { return usable(t) && t->count() > 1; },
            [](QTabBar *t) { t->setCurrentIndex((t->currentIndex() + 1) % t->count()); });
        each<QLineEdit>(
            window,
            [&](QLineEdit *e) {
                return usable(e) && !e->isReadOnly() && e->objectName().startsWith(QLatin1String("txtYear"));
            },
            [](QLineEdit *e) { e->setText(QString::number(e->text().toInt() - 1)); });
        each<platform::ListView>(
            window, [&](platform::ListView *l) { return usable(l) && l->listItems().count() > 1; },
            [](platform::ListView *l) { l->setSelectedItem(l->listItems().item(l->selectedItem().isNull() ? 1 : 2)); });
        each<QAction>(
            window,
            [](QAction *a) {
                if (!a->isEnabled() || a->isSeparator() || a->menu())
                    return false;
                for (QObject *o : a->associatedObjects())
                    if (auto *w = qobject_cast<QWidget *>(o); w && (qobject_cast<QMenu *>(w) || w->isVisible()))
                        return true;
                return false;
            },
            [](QAction *a) { a->trigger(); });
    }

    int steps() const { return m_steps; }

private:
    // Each control of a kind that `usable` takes, used as its own step.
    template <class C>
    void each(QWidget *window, const std::function<bool(C *)> &usable, const std::function<void(C *)> &use)
    {
        // Held from the start: a step may take controls away with it.
        QList<QPointer<C>> controls;
        for (C *c : window->findChildren<C *>())
            controls << c;
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QPointer<C> c = controls[i];
            if (!c || !usable(c))
                continue;
            step(QStringLiteral("%1 %2#%3 %4 %5")
                     .arg(window->objectName(), QLatin1String(C::staticMetaObject.className()))
                     .arg(i)
                     .arg(c->objectName(), c->property("text").toString()),
                 [c, use] {
                     if (c)
                         use(c);
                 });
        }
    }

    QSet<QString> m_walked;
    QSet<quint64> m_taken;
    int m_steps = 0;
    int m_windows = 0;
    int m_windowsTaken = 0;
};

// The main window's every menu shown and item chosen with every table of both datafiles failing: what it
// cannot read is said once, and the program goes on.
TEST_F(DatafileFailureTest, EveryMenuItemWithTheDatafilesFailingSaysSoAndGoesOn)
{
    // No program of the desktop starts: a browser, mail or add-in says it cannot.
    QTemporaryDir noPrograms;
    test::ScopedEnv path("PATH", noPrograms.path());
    core::Set_Varsitex_Date(test::wall(2007, 11, 10));
    mainwindow::frmMain *main = test::mainWindowWidget();
    main->show();
    QApplication::setActiveWindow(main);
    QApplication::processEvents();
    // A request serves at the next turn of the event loop.
    main->timPopupFire->setInterval(0);
    StepWalk walk;
    // The windows the items open show what they could read and close again.
    platform::setModalHandler([&walk](QDialog *dialog) {
        walk.windowShown();
        dialog->show();
        QApplication::processEvents();
        return 0;
    });
    if (core::g_ShowQuickLinks != 1)
        main->mnuViewSub[3]->trigger();
    EveryTableFails failing;
    platform::MessageBox::clearShownMessages();
    // Its own controls: a row of the team list, a conference of the tree, each Quick Link (its popup closed
    // again) and the date box's keys; then every menu.
    auto *teams = main->findChild<platform::ListView *>(QStringLiteral("lsvMain"));
    walk.step(QStringLiteral("team list row"), [teams] { teams->setSelectedItem(teams->listItems().item(2)); });
    auto *tree = main->findChild<QTreeWidget *>(QStringLiteral("tvMain"));
    walk.step(QStringLiteral("conference tree"),
              [tree] { tree->setCurrentItem(tree->itemBelow(tree->currentItem())); });
    for (int i = 0; i < 16; ++i) {
        auto *link = main->findChild<QLabel *>(QStringLiteral("lblQuickLinks(%1)").arg(i));
        if (link && link->isVisible())
            walk.step(link->objectName() + QLatin1Char(' ') + link->text(), [link] {
                QTest::keyClick(link, Qt::Key_Return);
                if (QWidget *popup = QApplication::activePopupWidget())
                    popup->close();
            });
    }
    auto *date = main->findChild<QWidget *>(QStringLiteral("cboVarsitexDate"));
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Space})
        walk.step(QStringLiteral("date box key %1").arg(key), [date, key] { QTest::keyClick(date, key); });
    // A popup of its own a step made may go with the step.
    QList<QPointer<QMenu>> menus;
    for (QMenu *menu : main->findChildren<QMenu *>())
        menus << menu;
    for (const QPointer<QMenu> &menu : menus) {
        if (!menu)
            continue;
        walk.step(menu->objectName() + QLatin1String(" shown"), [menu] { emit menu->aboutToShow(); });
        for (QPointer<QAction> item : menu->actions())
            if (item && !item->isSeparator() && !item->menu() && item->isVisible() && item->isEnabled() &&
                item != main->menuItem(QStringLiteral("mnuFileSub"), 8))
                walk.step(item->objectName() + QLatin1Char(' ') + item->text(), [item] { item->trigger(); });
    }
    EXPECT_GT(walk.steps(), 200);
    EXPECT_FALSE(test::errorBoxes().isEmpty());
    // The program is still there.
    EXPECT_EQ(test::mainWindowWidget(), main);
}

// Every window, opened on whole datafiles, with every table of both failing while it is up: what its
// buttons, boxes, options, lists, toolbars and menus cannot read is said once, and the window and the
// program go on.
TEST_F(DatafileFailureTest, EveryWindowsControlsWithTheDatafilesFailingSaySoAndGoOn)
{
    QTemporaryDir noPrograms;
    test::ScopedEnv path("PATH", noPrograms.path());
    StepWalk walk;
    int walked = 0;
    int depth = 0;
    platform::setModalHandler([&](QDialog *dialog) {
        walk.windowShown();
        if (++depth == 1) {
            dialog->show();
            QApplication::processEvents();
            EveryTableFails failing;
            walk.useEveryControl(dialog);
            ++walked;
        } else {
            // The windows its controls open show what they could read and close again.
            dialog->show();
            QApplication::processEvents();
        }
        --depth;
        return 0;
    });
    for (const OpenedWindow &s : openedWindows()) {
        SCOPED_TRACE(qPrintable(s.window + QLatin1Char(' ') + s.what));
        s.setUp();
        platform::MessageBox::clearShownMessages();
        EXPECT_NO_THROW(core::Show_Window(s.window));
    }
    EXPECT_GT(walked, 40);
    EXPECT_GT(walk.steps(), 250);
    EXPECT_NE(test::mainWindowWidget(), nullptr);
}

// Every text of one row of each table (the sample team's rows too) 10,000 characters long.
class HostileRowTest : public DatafileFailureTest {
protected:
    void changeDatafiles(const QString &dataPath) override
    {
        for (const char *file : {"zezidudu.sdf", "vtxmain.sdf"}) {
            QString error;
            EXPECT_TRUE(tools::makeRowsHostile(dataPath + QLatin1Char('/') + QLatin1String(file), 768, 10000, &error))
                << file << ": " << qPrintable(error);
        }
    }
};

TEST_F(HostileRowTest, TeamPropertiesOnEveryTabAndStadiumsOpenWithTheLongTexts)
{
    std::vector<OpenedWindow> windows;
    for (int tab = 1; tab <= 9; ++tab)
        windows.push_back(
            {QStringLiteral("frmTeamProperties"), QStringLiteral("tab %1").arg(tab), [tab] { teamPropertiesAt(tab); }});
    windows.push_back({QStringLiteral("frmStadiums"), QString(), [] {}});
    for (const OpenedWindow &s : windows) {
        auto window = open(s);
        ASSERT_NE(window, nullptr) << qPrintable(s.window) << " " << qPrintable(s.what);
        EXPECT_TRUE(window->isVisible());
    }
    // The program is still there.
    EXPECT_NE(test::mainWindowWidget(), nullptr);
}

// The weekly datafile without its statistics tables and its games table when the program starts: the games
// table's link into the historic datafile fails then, and is said then.
class StatisticsGoneTest : public DatafileFailureTest {
protected:
    void changeDatafiles(const QString &dataPath) override
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open_v2((dataPath + QLatin1String("/zezidudu.sdf")).toUtf8().constData(), &db,
                                  SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        for (const QString &table : tablesOf(db))
            if (table.startsWith(QLatin1String("NCAA:")) || table.contains(QLatin1String("Statistics")) ||
                table == QLatin1String("Schedule & Results")) {
                EXPECT_TRUE(exec(db, QLatin1String("DROP TABLE ") + quoted(table))) << qPrintable(table);
            }
        sqlite3_close(db);
    }
};

TEST_F(StatisticsGoneTest, TheStatMonstersSayWhatTheyCannotReadAndOpenWithTheirTitleListAndHeadings)
{
    for (const char *name : {"frmStatMonsterTeam", "frmStatMonsterIndividual"}) {
        SCOPED_TRACE(name);
        platform::MessageBox::clearShownMessages();
        auto window = open({QLatin1String(name), QString(), [] { core::g_StatMonsterHistoric = 0; }});
        ASSERT_NE(window, nullptr);
        const QStringList boxes = test::errorBoxes();
        EXPECT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes.value(0).startsWith(QLatin1String("Unable to read "))) << qPrintable(boxes.value(0));
        EXPECT_TRUE(boxes.value(0).contains(QLatin1String("no such table"))) << qPrintable(boxes.value(0));
        EXPECT_TRUE(window->windowTitle().contains(QLatin1String("Stat Monster"))) << qPrintable(window->windowTitle());
        const auto *list = window->findChild<platform::ListView *>(QStringLiteral("lsvMain"));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        // The group headings stand side by side over their columns.
        if (const auto *headings = window->findChild<QWidget *>(QStringLiteral("picHeadings"))) {
            QList<QLabel *> labels = headings->findChildren<QLabel *>();
            std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
            for (qsizetype i = 1; i < labels.size(); ++i)
                EXPECT_LE(labels[i - 1]->geometry().right(), labels[i]->x())
                    << qPrintable(labels[i - 1]->text()) << " runs into " << qPrintable(labels[i]->text());
        }
    }
}

} // namespace
