// The team list and the conference tree of the main window, on datafiles built from the sample sources
// with a small season laid over them; the program date is Saturday, November 10, 2007.

#include "mainwindow/frmMain.h"
#include "tray/frmSysTray.h"

#include "core/Conferences.h"
#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/ListTags.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::mainwindow::frmMain;
using vtx::platform::ListItem;
using vtx::platform::MessageBox;
namespace db = vtx::platform::db;

using vtx::test::wall;

namespace {

// One entry for each time a window's factory ran, with the team globals as they stood at that
// moment.
struct TeamWindowOpened {
    QString window;
    int team, opponent;
};

class TeamListTest : public vtx::test::EasternUserTest {
protected:
    TeamListTest()
        : EasternUserTest({vtx::test::dataSourceDir(), vtx::test::sourceDir() + QLatin1String("/tests/data/teams")})
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        setToday(wall(2007, 11, 10, 10, 0));
        // Every option that shapes the rows is set here, because these are globals and some tests
        // change them. g_SortMethod counts columns from 0, so 3 is the fourth column, the
        // conference percentage.
        g_ShowMyTimes = 0;
        g_SortMethod = 3;
        g_StatisticsMode = 1;
        g_StatsPerGame = 0;
        g_NationalRank = 0;
        g_ShowTeamRankings = 0;
        g_DivisionIndicators = 1;
        g_HomeGamesInUpperCase = 0;
        g_ConferencesCollapsed = 0;
        g_HighlightFavoriteConference = 0;
        g_HighlightFavoriteTeam = 1;
        g_FavoriteTeamID = 768;
        g_SmartDoubleClick = 1;
        g_SmartDoubleClickType = 0;
        for (const char *name : {"frmMatchup", "frmTeamProperties"}) {
            const QString n = QLatin1String(name);
            // The factory notes which team the command was about and returns an empty dialog,
            // which the modal handler below closes at once. The name is captured by value because
            // the loop variable is gone when the factory runs, and the two windows read their team
            // from different globals.
            registerWindow(n, [this, n] {
                m_opened.push_back({n, n == QLatin1String("frmMatchup") ? g_MatchupTeamID : g_PropertiesTeamID,
                                    g_MatchupOpponentID});
                return new QDialog;
            });
        }
        vtx::platform::setModalHandler([](QDialog *) { return 0; });
        // The window is built after the options are set, and its tree is filled before any list,
        // so that show() finds a node to choose.
        m_window = std::make_unique<frmMain>();
        m_window->Fill_Conference_Tree();
    }

    void TearDown() override
    {
        m_window.reset();
        // The factories hold a pointer to this fixture, so they must not stay registered after it.
        for (const char *name : {"frmMatchup", "frmTeamProperties"})
            unregisterWindow(QLatin1String(name));
        vtx::platform::closeModalsAtOnce();
        EasternUserTest::TearDown();
    }

    // Fill_Records takes its conference from the global, so the global is set first.
    void show(int conference)
    {
        g_CurrentConferenceID = conference;
        m_window->Fill_Records(0);
    }
    vtx::platform::ListView *list() const { return m_window->lsvMain; }
    // A key is the team's ID followed by "a", as in 768a, and the keys come in the order the list
    // shows them.
    QStringList keys() const
    {
        QStringList k;
        for (const ListItem &item : list()->listItems())
            k << item.key();
        return k;
    }
    // Columns count from 1. The first is the item's own text and the others are sub-items, one
    // lower: column 12 is subItem(11).
    QStringList column(int col) const
    {
        QStringList cells;
        for (const ListItem &item : list()->listItems())
            cells << (col == 1 ? item.text() : item.subItem(col - 1));
        return cells;
    }

    std::unique_ptr<frmMain> m_window;
    std::vector<TeamWindowOpened> m_opened;
};

TEST_F(TeamListTest, RowsOfAConferenceShowItsRecords)
{
    show(40);
    ASSERT_EQ(keys(), QStringList({"768a", "545a"})) << "sorted by conference percentage, best first";
    // The fourteen cells in column order. The percentages follow from the records before them: 4
    // and 1 give 4/5 = .800, and 8 and 1 give 8/9 = .889.
    const QStringList expected768{"West Virginia", "4", "1", ".800", "8", "1", ".889", "350", "150", "4000", "2800",
                                  "92.5", "12/1", "Pittsburgh  [Homecoming]"};
    const ListItem wv = list()->listItems().item(QStringLiteral("768a"));
    for (int col = 1; col <= 14; ++col)
        EXPECT_EQ(col == 1 ? wv.text() : wv.subItem(col - 1), expected768[col - 1]) << "column " << col;
    // The tag holds three fields divided by bars: the next game's date and time, the team's full
    // name and the opponent's ID.
    EXPECT_EQ(wv.tag(), "12/1/2007 7:00 PM|West Virginia University|545");
    // The same game from the visitor's side gets "at" before the opponent, and the homecoming note
    // stays with the home team.
    EXPECT_EQ(list()->listItems().item(QStringLiteral("545a")).subItem(13), "at West Virginia");
    EXPECT_EQ(g_CurrentTeamID, 768) << "the favourite team is selected";
    EXPECT_EQ(g_NextOpponentID, 545);
    EXPECT_EQ(g_CurrentConferenceName, "Big East");
    EXPECT_TRUE(m_window->windowTitle().endsWith(" - Big East"));
    EXPECT_EQ(vtx::core::nodeKey(m_window->tvMain->currentItem()), "40a");
}

TEST_F(TeamListTest, NextGameCellsForTodayTbaNonDivisionOneAndScheduleComplete)
{
    show(0);
    // The row is looked up by key on each call, so it is right again after every refill.
    auto row = [this](const char *key) { return list()->listItems().item(QLatin1String(key)); };
    // Notre Dame plays today at a neutral site.
    EXPECT_EQ(row("300a").subItem(12), "Today");
    EXPECT_EQ(row("300a").subItem(13), "vs. Boston College  [Fenway Park]");
    // Conference 0 lists Notre Dame with its records; "-" appears only for conference 120.
    EXPECT_EQ(row("300a").subItem(1), "0");
    // Boston College's next game is against a team outside Division I-A, at a time still to be announced.
    const ListItem bc = row("100a");
    EXPECT_EQ(bc.subItem(12), "Today");
    // The division letter appears when the whole conference is shown; in conference 0 the same
    // team has its plain name.
    show(10);
    const ListItem bcDivision = row("100a");
    EXPECT_EQ(bcDivision.text(), "Boston College  (A)");
    show(0);
    // A day later the game of November 10 is over and the next one falls on Tuesday the 13th.
    // Changing the date does not touch the list by itself, so it is filled again.
    g_VarsitexDate = wall(2007, 11, 11, 10, 0);
    m_window->Fill_Records(0);
    const ListItem bcLater = row("100a");
    EXPECT_EQ(bcLater.subItem(12), "Tue");
    EXPECT_EQ(bcLater.listSubItems().item(12).toolTipText(), "Game Time TBA");
    EXPECT_EQ(bcLater.subItem(13), "Villanova");
    // The third field is 0 because Villanova has no team ID of its own among the Division I-A
    // teams. The double-click test relies on this to refuse a matchup.
    EXPECT_EQ(vtx::core::Get_Tag_Field(bcLater.tag(), 3), "0");
    const ListItem vt = row("200a");
    // With no game left, the date cell is a single blank, while the tag keeps its three fields
    // with the first one empty and the ID 0.
    EXPECT_EQ(vt.subItem(12), " ");
    EXPECT_EQ(vt.subItem(13), "Schedule complete");
    EXPECT_EQ(vt.tag(), "|Virginia Polytechnic Institute|0");
}

TEST_F(TeamListTest, TeamsWithoutConferenceShowNoConferenceFigures)
{
    // Mode 0 asks for conference figures, which teams in group 120 cannot have. The dashes cover
    // the conference record in columns 2 to 4 and the figures in 8 to 11; the overall record and
    // the rating are not among them.
    g_StatisticsMode = 0;
    show(120);
    const ListItem nd = list()->listItems().item(QStringLiteral("300a"));
    for (int col : {2, 3, 4, 8, 9, 10, 11}) {
        EXPECT_EQ(nd.subItem(col - 1), "-") << col;
        EXPECT_FALSE(nd.listSubItems().item(col - 1).toolTipText().isEmpty()) << col;
    }
    EXPECT_EQ(nd.listSubItems().item(1).toolTipText(), "Not Applicable");
}

TEST_F(TeamListTest, NextGamesWrittenBackSurviveAReopen)
{
    // Filling the list also writes each team's next game into the weekly datafile's Records table,
    // and this test reads that back.
    show(0);
    const QString path = g_WeeklyDatafile.path();
    // The datafiles and then the workspace are closed, so what is read next comes from the file
    // and not from an open connection. The path had to be taken before this.
    g_WeeklyDatafile.close();
    g_HistoricDatafile.close();
    g_Workspace.reset();

    db::Workspace ws(QStringLiteral("check"));
    db::Database weekly = ws.openDatabase(path, false, true, datafileConnect());
    struct Expect {
        int id;
        // A null value stands for a finished season: the column then has to be NULL in the table.
        QVariant et;
        const char *opponent;
        int opponentId;
        // H is a home game, A an away game and N a neutral site, seen from the team in the row.
        // Pittsburgh and West Virginia thus hold the same game with opposite letters, and only the
        // home team has the homecoming mark.
        const char *where;
        bool homecoming;
    };
    const Expect expects[] = {
        {768, wall(2007, 12, 1, 19, 0), "Pittsburgh", 545, "H", true},
        {545, wall(2007, 12, 1, 19, 0), "West Virginia", 768, "A", false},
        {100, wall(2007, 11, 10, 15, 30), "Notre Dame", 300, "N", false},
        {200, QVariant(), "", 0, "", false},
    };
    for (const Expect &e : expects) {
        SCOPED_TRACE(e.id);
        db::Recordset rs = weekly.openSql(QStringLiteral("SELECT * FROM \"Records\" WHERE \"ID\" = ?"), {e.id});
        ASSERT_FALSE(rs.eof());
        if (e.et.isNull())
            EXPECT_TRUE(rs.isNull(QStringLiteral("Date & Time (ET)")));
        else
            EXPECT_EQ(rs.value(QStringLiteral("Date & Time (ET)")).toDateTime(), e.et.toDateTime());
        EXPECT_EQ(rs.value(QStringLiteral("Opponent")).toString(), QLatin1String(e.opponent));
        EXPECT_EQ(rs.value(QStringLiteral("Opponent ID")).toInt(), e.opponentId);
        EXPECT_EQ(rs.value(QStringLiteral("Where")).toString(), QLatin1String(e.where));
        EXPECT_EQ(rs.value(QStringLiteral("Homecoming")).toBool(), e.homecoming);
    }
    // A team whose next opponent is not Division I-A gets opponent id 0.
    g_VarsitexDate = wall(2007, 11, 11, 10, 0);
    // The test's own handle is closed before the program opens the same file again.
    weekly.close();
    Open_Datafiles();
    show(11);
    db::Recordset bc =
        g_WeeklyDatafile.openSql(QStringLiteral("SELECT * FROM \"Records\" WHERE \"ID\" = ?"), {100});
    EXPECT_EQ(bc.value(QStringLiteral("Opponent")).toString(), "Villanova");
    EXPECT_EQ(bc.value(QStringLiteral("Opponent ID")).toInt(), 0);
    // The fill must have finished its transaction; a depth above 0 would leave the writes
    // uncommitted.
    EXPECT_EQ(g_Workspace->transactionDepth(), 0);
}

TEST_F(TeamListTest, EveryColumnSortsBothWays)
{
    show(0);
    for (int col = 1; col <= 14; ++col) {
        SCOPED_TRACE(col);
        // The first click on a column chooses it and the second turns the direction round. The
        // header's tag ends with the direction in force, which is how the test follows it.
        m_window->lsvMain_ColumnClick(col);
        EXPECT_EQ(g_SortMethod, col - 1);
        const QString first = Get_Tag_Tail(list()->columnHeaders().item(col).tag());
        const QStringList once = keys();
        ASSERT_EQ(once.size(), 5);
        m_window->lsvMain_ColumnClick(col);
        EXPECT_NE(Get_Tag_Tail(list()->columnHeaders().item(col).tag()), first);
        ASSERT_EQ(keys().size(), 5);
        if (col >= 2 && col <= 12) {
            // Numbers in the sorted column follow the direction in force.
            const bool descending = first == QLatin1String("DESC");
            // Two clicks have reversed the order, so a third brings back the direction noted in
            // first. Columns 2 to 12 hold numbers; the name, date and opponent columns are left
            // out. Equal neighbours are allowed in both directions.
            m_window->lsvMain_ColumnClick(col);
            QList<double> values;
            for (const QString &cell : column(col))
                values << cell.toDouble();
            for (int i = 1; i < values.size(); ++i)
                EXPECT_TRUE(descending ? values[i - 1] >= values[i] : values[i - 1] <= values[i]) << i;
        }
    }
    // The loop ended on column 14, so this is a first click on the name column and sorts from A to
    // Z.
    m_window->lsvMain_ColumnClick(1);
    EXPECT_EQ(column(1), QStringList({"Boston College", "Notre Dame", "Pittsburgh", "Virginia Tech",
                                      "West Virginia"}));
}

TEST_F(TeamListTest, SmartDoubleClickOpensTheMatchupOrExplainsWhyNot)
{
    show(0);
    // The handler gets an x position in pixels, while the headers measure in twips. Thirty twips
    // past the left edge, plus one pixel, falls inside the next-game column.
    const int nextGameX = 1 + vtx::platform::twipsToPixelsX(list()->columnHeaders().item(13).left() + 30);
    // West Virginia's next game is against Pittsburgh.
    ListItem wv = list()->listItems().item(QStringLiteral("768a"));
    // The double-click handler is given no row and acts on the selected item, so the selection
    // comes first.
    list()->setSelectedItem(wv);
    m_window->lsvMain_DblClick(nextGameX);
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0].window, "frmMatchup");
    EXPECT_EQ(m_opened[0].team, 768);
    EXPECT_EQ(m_opened[0].opponent, 545);
    // On the team's own name the double-click opens Team Properties.
    m_window->lsvMain_DblClick(5);
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_EQ(m_opened[1].window, "frmTeamProperties");
    EXPECT_EQ(m_opened[1].team, 768);

    // From November 11 Boston College's next opponent has ID 0, so the click has to bring a
    // message, and the count of opened windows stays at 2.
    g_VarsitexDate = wall(2007, 11, 11, 10, 0);
    m_window->Fill_Records(0);
    ListItem bc = list()->listItems().item(QStringLiteral("100a"));
    list()->setSelectedItem(bc);
    m_window->lsvMain_DblClick(nextGameX);
    EXPECT_EQ(m_opened.size(), 2u);
    ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
    EXPECT_EQ(MessageBox::shownMessages().last().text,
              "Head-to-Head Matchups are available only for games between two NCAA Division I FBS teams.");
    // A finished season opens Team Properties even on the next-game cells; so does Enter.
    ListItem vt = list()->listItems().item(QStringLiteral("200a"));
    list()->setSelectedItem(vt);
    m_window->lsvMain_DblClick(nextGameX);
    m_window->lsvMain_KeyDown(Qt::Key_Return);
    // Two more entries: one from the double-click on the next-game cell and one from Enter, both
    // for team 200.
    ASSERT_EQ(m_opened.size(), 4u);
    EXPECT_EQ(m_opened[2].team, 200);
    EXPECT_EQ(m_opened[3].team, 200);
}

// A weekly datafile imported from the File menu names the conferences its own way: the tree takes its names
// at once, as the team list takes its teams.
TEST_F(TeamListTest, AnImportedWeeklyDatafileNamesTheConferenceTreeAtOnce)
{
    show(40);
    QTreeWidget *tree = m_window->tvMain;
    ASSERT_NE(findNode(tree, QStringLiteral("40a")), nullptr);
    // The test would prove nothing if the tree already had the new name.
    ASSERT_NE(findNode(tree, QStringLiteral("40a"))->text(0).toStdString(), "Big Least");

    QTemporaryDir offers;
    const QString offered = offers.filePath(QStringLiteral("fb08rx05.sdf"));
    // The offered file is a copy of the open weekly datafile with the conference renamed and its
    // date set one day later.
    ASSERT_TRUE(QFile::copy(g_WeeklyDatafile.path(), offered));
    {
        // The inner block ends the workspace and its database, so the edited copy is closed before
        // the import opens it.
        db::Workspace ws(QStringLiteral("offer"));
        db::Database file = ws.openDatabase(offered, false, false, datafileConnect());
        file.execute(QStringLiteral("UPDATE \"Conferences - Expanded\" SET \"TreeView Name\" = 'Big Least' "
                                    "WHERE \"ID\" = 40"));
        // A weekly datafile tells its date.
        file.execute(QStringLiteral("DELETE FROM \"Date\""));
        file.execute(QStringLiteral("INSERT INTO \"Date\" (\"Date\") VALUES (?)"), {wall(2007, 11, 11, 0, 0)});
        file.close();
    }
    g_NextSeasonYY = QStringLiteral("08");
    // The answer is queued before the button is clicked, and the queue is emptied afterwards so
    // that nothing is left for another dialog.
    vtx::platform::setNextFileDialogAnswers({vtx::platform::FileDialogAnswer{offered, 1}});
    m_window->tbrToolbar_ButtonClick(QStringLiteral("import"));
    vtx::platform::setNextFileDialogAnswers({});

    ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
    EXPECT_TRUE(MessageBox::shownMessages().constLast().text.startsWith(QStringLiteral("A new Weekly")))
        << MessageBox::shownMessages().constLast().text.toStdString();
    // The node is looked up again instead of being kept from before, since the import fills the
    // tree anew.
    QTreeWidgetItem *bigEast = findNode(tree, QStringLiteral("40a"));
    ASSERT_NE(bigEast, nullptr);
    EXPECT_EQ(bigEast->text(0).toStdString(), "Big Least");
    // The list still shows the chosen conference, its node chosen in the tree.
    EXPECT_EQ(nodeKey(tree->currentItem()).toStdString(), "40a");
    EXPECT_FALSE(keys().isEmpty());
}

TEST_F(TeamListTest, CustomConferenceListsTheChosenTeamsOnly)
{
    g_CustomConferenceID = 0;
    // Between the commas stand 545, a piece that is not a number, and 100. Only whole numbers
    // count as team IDs, so Notre Dame, number 300, is not listed. Put into the query as written,
    // the middle piece would match every team and give five rows instead of two.
    Write_Setting(QStringLiteral("Conferences"), QStringLiteral("Custom"), QStringLiteral("545,300) OR (1=1,100"));
    show(1);
    EXPECT_EQ(keys().size(), 2);
    EXPECT_TRUE(keys().contains("545a"));
    EXPECT_TRUE(keys().contains("100a"));
}

TEST_F(TeamListTest, TreeClicksAndCollapsedViewFollowTheCurrentConference)
{
    QTreeWidget *tree = m_window->tvMain;
    show(40);
    // Choosing a node in code has the same effect as a click: the current conference and the list
    // both follow.
    tree->setCurrentItem(findNode(tree, QStringLiteral("11a")));
    EXPECT_EQ(g_CurrentConferenceID, 11);
    EXPECT_EQ(keys(), QStringList({"100a"}));
    // Switching to the collapsed view takes the division's conference.
    m_window->mnuViewConferenceViewSub_Click(0);
    EXPECT_EQ(g_ConferencesCollapsed, 1);
    EXPECT_EQ(Read_Setting(QStringLiteral("Conferences"), QStringLiteral("Collapsed")), "1");
    // Division 11 has no node of its own in the collapsed view, so its conference 10 takes over,
    // and the list grows from one team to two.
    EXPECT_EQ(g_CurrentConferenceID, 10);
    EXPECT_EQ(keys().size(), 2);
    QTreeWidgetItem *acc = findNode(tree, QStringLiteral("10a"));
    // In the collapsed view a conference refuses to open, and the top node refuses to close.
    acc->setExpanded(true);
    EXPECT_FALSE(acc->isExpanded());
    tree->topLevelItem(0)->setExpanded(false);
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    // The View menu then lists conferences only.
    m_window->Fill_Conference_Menu();
    int visible = 0;
    // The entries from index 2 on are counted by visibility, as the menu keeps one fixed set of
    // actions and hides those that do not apply.
    for (int i = 2; i < 31; ++i)
        visible += m_window->mnuViewConferenceSub[i]->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 14);
    // The Conference menu for the custom conference.
    g_CurrentConferenceID = 1;
    // The rule reads the current conference, so the global is set before the call.
    m_window->Apply_Conference_Menu_Rule();
    for (int i : {0, 2, 6, 7, 8, 10, 11})
        EXPECT_FALSE(m_window->mnuConferenceSub[i]->isEnabled()) << i;
    EXPECT_TRUE(m_window->mnuConferenceSub[4]->isEnabled());
}

} // namespace

TEST_F(TeamListTest, FavouriteTeamsNextGameInTheTray)
{
    // SetUp does not set this option. The click on "hide" at the end of the test puts it back to
    // 0.
    g_TrayNextGame = 1;
    show(40);
    vtx::tray::frmSysTray *tray = m_window->systemTrayIcon();
    ASSERT_NE(tray, nullptr) << "the fill adds the icon";
    EXPECT_TRUE(tray->ToolTip().startsWith(QLatin1String("West Virginia"))) << tray->ToolTip().toStdString();
    EXPECT_FALSE(tray->ToolTip().contains(QLatin1String("Complete")));
    // These action pointers are used again after later fills, so the test also requires that the
    // menu's items are updated in place and not built anew.
    const QList<QAction *> items = tray->menu()->actions();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(tray->DefaultMenuIndex(), 2) << "the matchup is the default item";
    EXPECT_TRUE(items.at(0)->isEnabled());

    // The next fill brings the same icon up to date: after the season no game is next.
    g_VarsitexDate = wall(2008, 6, 1, 10, 0);
    m_window->Fill_Records(0);
    ASSERT_EQ(m_window->systemTrayIcon(), tray);
    EXPECT_EQ(tray->menu()->actions().size(), 8);
    EXPECT_EQ(tray->DefaultMenuIndex(), 4) << "changing the favourite team is the default item";
    // Items 0 and 2 depend on a next game. With item 2 disabled, the default has moved on to item
    // 4.
    EXPECT_FALSE(items.at(0)->isEnabled());
    EXPECT_FALSE(items.at(2)->isEnabled());
    g_VarsitexDate = wall(2007, 11, 10, 10, 0);
    // Going back in time shows that the items are enabled again as well, not just switched off
    // once.
    m_window->Fill_Records(0);
    EXPECT_EQ(tray->DefaultMenuIndex(), 2);
    EXPECT_TRUE(items.at(0)->isEnabled());

    m_opened.clear();
    m_window->m_frmSysTray_SysTrayDoubleClick(1);
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0].window, "frmMatchup");
    EXPECT_EQ(m_opened[0].team, 768);
    EXPECT_EQ(m_opened[0].opponent, 545);

    // Hiding does three things, checked in turn: the icon is removed, the option is cleared in
    // memory and the 0 is saved for the next start.
    m_window->m_frmSysTray_MenuClick(5, QStringLiteral("hide"));
    EXPECT_EQ(m_window->systemTrayIcon(), nullptr);
    EXPECT_EQ(g_TrayNextGame, 0);
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("FavoriteTeamsNextGameInSystemTray")), "0");
}

// A team chosen in the list stays chosen, and the team the commands act on, through every sort of the list: a
// header click, View > Arrange Teams, the statistics-mode toolbar buttons and menu items, with the favourite
// team highlighted or not. A step of the program date chooses the favourite team while it is highlighted, else
// the first row.
TEST_F(TeamListTest, EverySortKeepsTheChosenTeamWhileADateStepChoosesTheFavourite)
{
    g_MainLoaded = 1;
    struct Sort {
        const char *name;
        std::function<void()> run;
    };
    // The sorts run in this order without a reset between them, so each one starts from the order
    // the last one left. The second click on the same header is there to turn the direction round.
    const std::vector<Sort> sorts = {
        {"a click on the Rating header", [this] { m_window->lsvMain_ColumnClick(12); }},
        {"the same header again", [this] { m_window->lsvMain_ColumnClick(12); }},
        {"Arrange Teams by Name", [this] { m_window->mnuViewArrangeTeamsSub[0]->trigger(); }},
        {"Arrange Teams by Rating", [this] { m_window->mnuViewArrangeTeamsSub[11]->trigger(); }},
        {"the conference statistics button",
         [this] { m_window->tbrToolbar_ButtonClick(QStringLiteral("conferencestats")); }},
        {"the overall statistics button", [this] { m_window->tbrToolbar_ButtonClick(QStringLiteral("overallstats")); }},
        {"the per-game button", [this] { m_window->tbrToolbar_ButtonClick(QStringLiteral("per-game")); }},
        {"Statistics Mode > Conference", [this] { m_window->mnuViewStatisticsModeSub[0]->trigger(); }},
        {"Statistics Mode > Per-Game", [this] { m_window->mnuViewStatisticsModeSub[3]->trigger(); }},
    };
    // Each round repeats all the sorts. With the highlight off, nothing but the kept selection can
    // explain why the chosen team stays.
    for (const int highlight : {1, 0}) {
        g_HighlightFavoriteTeam = highlight;
        show(0);
        // Neither the favourite nor the first row, and a team the sorts move.
        const QStringList teams = keys();
        ASSERT_EQ(teams.size(), 5);
        const QString chosen = QStringLiteral("545a");
        ASSERT_NE(teams.first(), chosen);
        // The selection is made after show(), because a fill picks a row by its own rule.
        list()->setSelectedItem(list()->listItems().item(chosen));
        for (const Sort &sort : sorts) {
            SCOPED_TRACE(std::string(sort.name) + (highlight ? ", favourite highlighted" : ", no highlight"));
            // Emptying the record for each sort makes entry 0 the window that this sort's Enter
            // opened.
            m_opened.clear();
            sort.run();
            EXPECT_EQ(list()->selectedItem().key().toStdString(), chosen.toStdString());
            EXPECT_EQ(g_CurrentTeamID, 545);
            // The opponent has to follow the selection too, since the matchup reads both globals.
            EXPECT_EQ(g_NextOpponentID, 768);
            m_window->lsvMain_KeyDown(Qt::Key_Return);
            ASSERT_EQ(m_opened.size(), 1u);
            EXPECT_EQ(m_opened[0].team, 545);
        }
        // The top row is taken before the date step and expected after it, which relies on the
        // step leaving the order alone.
        const QStringList sortedTeams = keys();
        m_window->tbrTimeController_ButtonClick(QStringLiteral("fday"));
        const QString expected = highlight ? QStringLiteral("768a") : sortedTeams.first();
        EXPECT_EQ(list()->selectedItem().key().toStdString(), expected.toStdString())
            << "a date step, highlight " << highlight;
        // keyId turns a key back into a number: 768a gives 768.
        EXPECT_EQ(g_CurrentTeamID, keyId(expected));
        // The step moved the program date, so it is set back for the second round.
        g_VarsitexDate = wall(2007, 11, 10, 10, 0);
    }
}
