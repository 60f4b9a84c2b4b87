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
#include "platform/ui/ToolBar.h"
#include "support/StartupFixture.h"
#include "tools/HostileRows.h"
#include "tray/frmSysTray.h"
#include "windows/EveryWindow.h"
#include "windows/OpenedWindows.h"
#include "windows/RunningProgram.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sqlite3.h>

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
