// The Sports Page over the sample season: a team's row as of the page date (records, next and last game)
// and after the date is stepped, the three team-data views, the double-click opening the row's own game,
// the print title with the page date, and the last game's words and score.

#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "output/GameLinks.h"
#include "output/SaveDialog.h"
#include "platform/db/Database.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "schedules/RegisterWindows.h"
#include "schedules/SportsPageText.h"
#include "schedules/frmSportsPage.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"
#include "support/UrlCatcher.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace vtx::core;
using vtx::platform::ListItem;
using vtx::schedules::frmSportsPage;
using vtx::test::wall;

namespace {

class SportsPage : public vtx::test::EasternUserTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        Initialize_Default_Settings();
        Read_Datafile_Date();
        g_ShowMyTimes = 0;
        g_ShowTeamRankings = 0;
        g_HomeGamesInUpperCase = 1;
        g_FavoriteTeamID = 768;
        g_CurrentTeamID = 42;
        setToday(wall(2007, 11, 10, 12));
        vtx::schedules::registerWindows();
        setBoxScoreViewer([this] { boxScores << g_MatchupGameDate; });
    }
    void TearDown() override
    {
        window.reset();
        setBoxScoreViewer({});
        EasternUserTest::TearDown();
    }
    void open()
    {
        window.reset(static_cast<frmSportsPage *>(createWindow(QStringLiteral("frmSportsPage"))));
        ASSERT_NE(window, nullptr);
        window->show();
    }
    ListItem westVirginia() const
    {
        for (const ListItem &item : window->lsvMain.value(40)->listItems())
            if (item.text() == QLatin1String("West Virginia"))
                return item;
        return {};
    }
    void selectWestVirginia()
    {
        auto *list = window->lsvMain.value(40);
        list->setSelectedItem(westVirginia());
        window->focusList(list);
    }

    std::unique_ptr<frmSportsPage> window;
    QStringList boxScores;
};

TEST_F(SportsPage, ARowShowsRecordsNextAndLastGameAsOfThePageDate)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sports Page for ") + g_DatafileDate +
                                         QStringLiteral("   (Schedules Based on Date of November 10, 2007)"));
    ASSERT_FALSE(westVirginia().isNull());
    const ListItem row = westVirginia();
    // The favourite team became the current team.
    EXPECT_EQ(g_CurrentTeamID, 768);
    EXPECT_EQ(row.subItem(7), QStringLiteral("Today"));
    EXPECT_EQ(row.subItem(8), QStringLiteral("@ Cincinnati"));
    EXPECT_EQ(row.subItem(9), QStringLiteral("Beat"));
    EXPECT_EQ(row.subItem(11), QStringLiteral("38-31"));
    EXPECT_TRUE(row.tag().startsWith(QStringLiteral("768|140|11/10/2007 12:00 PM|"))) << qPrintable(row.tag());
    // The standings order: conference percentage, then overall.
    QList<double> pct;
    for (const ListItem &item : window->lsvMain.value(40)->listItems())
        pct << item.subItem(3).toDouble();
    EXPECT_TRUE(std::is_sorted(pct.rbegin(), pct.rend()));

    // A day on: the Cincinnati game is the last one and Connecticut the next, at home.
    window->tbrTimeController_ButtonClick(QStringLiteral("fday"));
    const ListItem later = westVirginia();
    EXPECT_EQ(later.subItem(8), QStringLiteral("CONNECTICUT"));
    EXPECT_EQ(later.subItem(7), QStringLiteral("11/24"));
    EXPECT_EQ(later.subItem(11), QStringLiteral("28-23"));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("(Schedules Based on Date of November 11, 2007)")));

    // The double-click on the last game opens that very game's box score.
    window->optDisplay[0]->setChecked(true);
    selectWestVirginia();
    g_MatchupGameDate = QStringLiteral("before");
    window->doubleClickAction(window->lsvMain.value(40));
    EXPECT_EQ(boxScores, QStringList{QStringLiteral("11/10/2007 12:00 PM")});
    // The selected-game variables are only borrowed.
    EXPECT_EQ(g_MatchupGameDate, QStringLiteral("before"));

    // The next-game view prints under the page's date.
    window->optDisplay[2]->setChecked(true);
    selectWestVirginia();
    EXPECT_EQ(window->printTitle(), QStringLiteral("Big East Schedule\n(as of November 11, 2007)"));

    // Back to the program's date.
    window->lblDate_DblClick();
    EXPECT_EQ(westVirginia().subItem(8), QStringLiteral("@ Cincinnati"));
}

// The calendar button of the next-game view finds each listed game, whether or not the schedule's short
// name of the opponent is its full one (West Virginia's game at Cincinnati has a short name of its own).
TEST_F(SportsPage, TheCalendarButtonFindsEveryListedNextGame)
{
    vtx::platform::db::Recordset names = g_WeeklyDatafile.openSql(
        QStringLiteral("SELECT \"Opponent\", \"Abbreviated Opponent\" FROM \"Schedule & Results\" "
                       "WHERE \"Team\" = 'West Virginia' AND \"Opponent\" = 'Cincinnati'"));
    ASSERT_FALSE(names.eof());
    ASSERT_NE(names.value(0).toString(), names.value(1).toString()) << "the fixture's game has a short name of its own";

    open();
    window->optDisplay[2]->setChecked(true);
    auto *bigEast = window->lsvMain.value(40);
    int games = 0;
    for (const ListItem &item : bigEast->listItems()) {
        if (item.subItem(8) == QLatin1String("Season complete"))
            continue;
        ++games;
        bigEast->setSelectedItem(item);
        window->focusList(bigEast);
        auto calendar = window->tbrTeam[1]->buttons().item(QStringLiteral("vcalendar"));
        ASSERT_TRUE(calendar.enabled()) << qPrintable(item.text());
        vtx::platform::MessageBox::clearShownMessages();
        vtx::output::setNextSaveDialogAnswers({std::nullopt});
        emit window->tbrTeam[1]->buttonClick(calendar);
        // Found: the Save dialog is asked for the calendar file, and nothing is said.
        EXPECT_EQ(vtx::output::saveDialogRequests().size(), 1) << qPrintable(item.text());
        EXPECT_TRUE(vtx::platform::MessageBox::shownMessages().isEmpty())
            << qPrintable(item.text()) << ": " << qPrintable(vtx::platform::MessageBox::shownMessages().value(0).text);
    }
    EXPECT_GT(games, 0);
    vtx::output::setNextSaveDialogAnswers({});
}

TEST_F(SportsPage, EachTeamDataViewShowsItsOwnColumnsAndIsKeptForTheNextOpening)
{
    open();
    const QList<QList<int>> shown = {{1, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7}, {1, 8, 9}};
    auto *list = window->lsvMain.value(20);
    for (int view = 0; view < 3; ++view) {
        window->optDisplay[size_t(view)]->setChecked(true);
        auto headers = list->columnHeaders();
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(headers.item(k).width() > 0, shown[view].contains(k)) << "view " << view << " column " << k;
    }
    window->optView[1]->setChecked(true);
    window->close();
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("SportsPageData")), QStringLiteral("2"));
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("SportsPageView")), QStringLiteral("1"));
    // Closing gives back the current team of before.
    EXPECT_EQ(g_CurrentTeamID, 42);
}

TEST_F(SportsPage, EveryListOfBothPanesIsAsTallAsItsOwnRows)
{
    open();
    // A row chosen on the first pane stays chosen while the second pane is shown.
    auto *bigEast = window->lsvMain.value(40);
    bigEast->setSelectedItem(bigEast->listItems().item(2));
    const QString chosen = bigEast->selectedItem().text();
    for (int pane : {0, 1, 0}) {
        window->optView[size_t(pane)]->setChecked(true);
        QCoreApplication::processEvents();
        for (auto it = window->lsvMain.cbegin(); it != window->lsvMain.cend(); ++it) {
            vtx::platform::ListView *list = it.value();
            if (!list->isVisible())
                continue;
            const int rows = list->listItems().count();
            const int row = rows > 0 ? list->sizeHintForRow(0) : 16;
            EXPECT_EQ(list->height(), list->header()->sizeHint().height() + std::max(rows, 1) * row +
                                          2 * list->frameWidth() + 2)
                << "list " << it.key() << " in pane " << pane;
        }
    }
    ASSERT_FALSE(bigEast->selectedItem().isNull());
    EXPECT_EQ(bigEast->selectedItem().text(), chosen);
}

TEST_F(SportsPage, RankedTeamsCarryTheirCurrentPollPlace)
{
    g_ShowTeamRankings = 1;
    open();
    int ranked = 0, unranked = 0;
    for (const ListItem &item : window->lsvMain.value(40)->listItems()) {
        const QString name = item.text().section(QStringLiteral("  [#"), 0, 0);
        const QString rank = Get_Team_Ranking(name, QStringLiteral("Suffix_Brace_2_Space_Lead"));
        EXPECT_EQ(item.text(), name + rank);
        ++(rank.isEmpty() ? unranked : ranked);
    }
    EXPECT_GT(ranked, 0);
    EXPECT_GT(unranked, 0);
}

// The team web-link button opens the page of the team of the focused list's chosen row, whatever team another
// window made the current one; a list that takes the focus with no row chosen leaves the button off.
TEST_F(SportsPage, TheWebLinkButtonOpensTheChosenRowsTeam)
{
    vtx::test::UrlCatcher urls({QStringLiteral("http"), QStringLiteral("https")});
    QStringList &opened = urls.opened;
    vtx::output::openTeamWebLink(768);
    const QStringList westVirginiasPage = opened;
    ASSERT_EQ(westVirginiasPage.size(), 1);
    opened.clear();
    open();
    vtx::platform::ToolButton url = window->tbrTeam[1]->buttons().item(QStringLiteral("url"));
    const auto click = [&] {
        g_WebLinksTeamID = 0;
        url.action()->trigger();
        QCoreApplication::processEvents();
    };
    selectWestVirginia();
    // Another window's team, as one opened meanwhile leaves the current team.
    g_CurrentTeamID = 42;
    ASSERT_TRUE(url.enabled());
    click();
    EXPECT_EQ(opened.join(' ').toStdString(), westVirginiasPage.join(' ').toStdString());
    EXPECT_EQ(g_WebLinksTeamID, 768);
    // The drop-down arrow's menu is the same team's.
    g_CurrentTeamID = 42;
    g_WebLinksTeamID = 0;
    emit window->tbrTeam[1]->buttonDropDown(url);
    EXPECT_EQ(g_WebLinksTeamID, 768);

    // Another conference's list, with no row chosen, takes the focus.
    opened.clear();
    vtx::platform::ListView *other = window->lsvMain.value(20);
    other->setSelectedItem(ListItem());
    window->focusList(other);
    EXPECT_FALSE(url.enabled());
    EXPECT_FALSE(window->tbrTeam[0]->buttons().item(QStringLiteral("properties")).enabled());
    click();
    EXPECT_TRUE(opened.isEmpty()) << opened.join(' ').toStdString();
}

// A row shown highlighted is the row the team tools act on, and where they act on none, no row is shown
// highlighted: a row chosen in a second list takes the highlight from the first, which keeps its row unseen
// until it takes the focus again; the focus leaving the lists for a team-data option keeps the row and its
// tools, whichever data the lists then show; the other conferences' pane, without the row, shows none and leaves
// the tools off.
TEST_F(SportsPage, ARowShownHighlightedIsTheRowTheTeamToolsActOn)
{
    open();
    QApplication::setActiveWindow(window.get());
    const auto highlighted = [&] {
        QStringList rows;
        for (auto it = window->lsvMain.cbegin(); it != window->lsvMain.cend(); ++it)
            if (it.value()->isVisible() && it.value()->selectionShown() && !it.value()->selectedItem().isNull())
                rows << QString::number(it.key()) + QLatin1Char(' ') + it.value()->selectedItem().text();
        rows.sort();
        return rows.join(QLatin1String(", ")).toStdString();
    };
    const auto tools = [&] {
        QStringList states;
        for (vtx::platform::ToolBar *bar : {window->tbrTeam[0], window->tbrTeam[1], window->tbrTools})
            for (int i = 1; i <= bar->buttons().count(); ++i) {
                const vtx::platform::ToolButton b = bar->buttons().item(i);
                if (!b.key().isEmpty())
                    states << b.key() + QLatin1String(b.enabled() ? " on" : " off");
            }
        return states.join(QLatin1String(", ")).toStdString();
    };
    const auto choose = [&](int id, int row) {
        vtx::platform::ListView *list = window->lsvMain.value(id);
        list->setSelectedItem(list->listItems().item(row));
        list->setFocus();
        QCoreApplication::processEvents();
    };
    choose(40, 2);
    choose(20, 3);
    const std::string chosen = "20 " + window->lsvMain.value(20)->listItems().item(3).text().toStdString();
    EXPECT_EQ(highlighted(), chosen);
    window->lsvMain.value(40)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(highlighted(), "40 " + window->lsvMain.value(40)->listItems().item(2).text().toStdString());
    window->lsvMain.value(20)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(highlighted(), chosen);
    for (int data : {0, 1, 2, 0}) {
        SCOPED_TRACE(data);
        window->optDisplay[size_t(data)]->setFocus();
        window->optDisplay[size_t(data)]->setChecked(true);
        QCoreApplication::processEvents();
        EXPECT_EQ(highlighted(), chosen);
        const std::string left = tools();
        EXPECT_NE(left.find("properties on"), std::string::npos) << left;
        window->lsvMain.value(20)->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(left, tools());
    }
    window->optView[1]->setFocus();
    window->optView[1]->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(highlighted(), "");
    // The wallpaper button takes the page, not a row.
    EXPECT_EQ(tools(), "boxscore off, properties off, head-to-head off, vcalendar off, url off, print off, "
                       "printpreview off, wallpaper on");
}

TEST(SportsPageText, LastGameWordsAndScores)
{
    using namespace vtx::schedules;
    struct Case {
        int we, they;
        const char *result, *score;
    } cases[] = {{28, 23, "Beat", "28-23"}, {13, 21, "Lost to", "21-13"}, {17, 17, "Tied", "17-17"}};
    for (const Case &c : cases) {
        EXPECT_EQ(lastGameResult(c.we, c.they), QLatin1String(c.result));
        EXPECT_EQ(lastGameScore(c.we, c.they), QLatin1String(c.score));
    }
}

TEST(SportsPageText, NextGameDatesByTheProgramDateAndToday)
{
    using vtx::schedules::sportsPageDateText;
    const QDate today(2007, 11, 10);
    EXPECT_EQ(sportsPageDateText(today, today, today), QStringLiteral("Today"));
    EXPECT_EQ(sportsPageDateText(QDate(2007, 11, 15), today, today), QStringLiteral("Thu"));
    EXPECT_EQ(sportsPageDateText(QDate(2007, 11, 17), today, today), QStringLiteral("11/17"));
    // A program date six days or more after today shows month and day.
    EXPECT_EQ(sportsPageDateText(QDate(2007, 11, 17), QDate(2007, 11, 16), today), QStringLiteral("11/17"));
}

} // namespace
