// The main window's menus, popups, toolbar and Quick Links, and the program-date controls, on the sample
// datafiles with the program date on Saturday, November 10, 2007. The windows they open are stood in
// for by plain dialogs registered under the windows' names, which note what they were opened with.

#include "mainwindow/frmCalendar.h"
#include "mainwindow/frmMain.h"
#include "output/WebLinks.h"

#include "core/Conferences.h"
#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/ListTags.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/Handovers.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include "OpenMainWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCharFormat>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::mainwindow::frmMain;
using vtx::platform::MessageBox;

using vtx::test::wall;

namespace {

// The tests drive a real main window through its menu items, buttons, keys and timers, then check
// which window opened and what the global state was at that moment. For each name in this table
// the fixture registers an opener that notes the name and the global team and conference numbers
// in m_opened and hands back an empty dialog. The modal handler runs the test's m_whileOpen hook
// and ends the dialog at once. Some items open their window during trigger(), while others leave a
// code in g_PopupRequest for the timPopupFire timer, so tests of those must wait. The date,
// settings and datafile are shared with the window, so SetUp fixes the globals before it builds
// the window.
const char *const kWindows[] = {"frmTeamProperties",
                                "frmMatchup",
                                "frmHypotheticalMatchup",
                                "frmHistoricMatchups",
                                "frmTeamVsConferences",
                                "frmBCS",
                                "frmAcademicallyAdjustedPoll",
                                "frmCurrentPolls",
                                "frmHistoricPolls",
                                "frmStatMonsterTeam",
                                "frmStatMonsterIndividual",
                                "frmKickwire",
                                "frmSportsPage",
                                "frmThisWeeksGames",
                                "frmTVSchedule",
                                "frmConferences",
                                "frmConferenceCompositeSchedule",
                                "frmGraphics",
                                "frmConferenceChamps",
                                "frmStandings",
                                "frmAllTime",
                                "frmConferenceVsConferences",
                                "frmCoaches",
                                "frmStadiums",
                                "frmAwards",
                                "frmDrafts",
                                "frmChampions",
                                "frmRatings",
                                "frmStudentAthletes",
                                "frmOfficialSignals",
                                "frmProbation",
                                "frmTheYearThatWas",
                                "frmBowlLineup",
                                "frmBowls",
                                "frmAllAmericans",
                                "frmHallofFame",
                                "frmNFLHallofFame",
                                "frmPollsters",
                                "frmStatMonsterTeamHistoric",
                                "frmStatMonsterDivision1ATrends",
                                "frmOptions",
                                "frmAbout",
                                "frmBoxScore",
                                "frmTipoftheDay"};

// A snapshot taken inside the opener. The globals it copies may be put back as soon as the window
// closes, as the all-time records item and the reload timer do, so reading them after the call
// would miss what the window was given.
struct Opened {
    QString window;
    // The three numbers are filled by position from g_PropertiesTeamID, g_CurrentTeamID and
    // g_CurrentConferenceID. All are int, so a change of order here must be made in SetUp's braces
    // too; the compiler would not notice a swap.
    int propertiesTeam;
    int currentTeam;
    int conference;
};

// Each test gets a new main window on the same fixed date, season and settings, with an empty
// record of opened windows. The openers and the modal handler hold a pointer to the fixture, which
// sets the order of work in TearDown.
class MenusTest : public vtx::test::EasternUserTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function. The wrapper makes it
        // end this SetUp as well, so no window is built on a half-made state.
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        setToday(wall(2007, 11, 10));
        // The last system date equals today, so no day turnover is due when a test starts. The
        // turnover test moves the present moment one day on to bring one about.
        g_LastSystemDate = wall(2007, 11, 10);
        // Zero shows game times in Eastern Time; the tool tip test sets -1 to show them in the
        // user's own zone.
        g_ShowMyTimes = 0;
        g_ShowTeamRankings = 0;
        g_SeasonYear = 2007;
        g_SeasonLabel = QStringLiteral("2007-08");
        // No request is -1 and not 0, because 0 is a real code: item 0 of the Team menu asks for
        // team properties with it.
        g_PopupRequest = -1;
        for (const char *name : kWindows) {
            const QString n = QLatin1String(name);
            // The name is captured by value because the opener is called long after this turn of
            // the loop has ended. The snapshot is taken here, before the dialog exists, so it
            // shows the globals as the caller left them.
            registerWindow(n, [this, n] {
                m_opened.push_back({n, g_PropertiesTeamID, g_CurrentTeamID, g_CurrentConferenceID});
                auto *dialog = new QDialog;
                // The object name is what a m_whileOpen hook has to tell one open dialog from
                // another, as the matchup shortcut test does.
                dialog->setObjectName(n);
                return dialog;
            });
        }
        // Takes the place of waiting for a user, so a trigger() that opens a dialog comes back at
        // once. The hook is looked up at each call, which lets a test set it after SetUp, and it
        // runs while the dialog still counts as open.
        vtx::platform::setModalHandler([this](QDialog *dialog) {
            if (m_whileOpen)
                m_whileOpen(dialog);
            return 0;
        });
        // Built last, when the globals, openers and modal handler it may use are in place. The
        // conference shown is number 40, which the all-time records test expects to find unchanged
        // afterwards.
        m_window = vtx::test::openMainWindow(40, true);
    }

    // The window goes first, so nothing can ask for an opener any more. The openers are then taken
    // out of the registry before the fixture they point to is destroyed.
    void TearDown() override
    {
        m_window.reset();
        for (const char *name : kWindows)
            unregisterWindow(QLatin1String(name));
        vtx::platform::closeModalsAtOnce();
        EasternUserTest::TearDown();
    }

    // Gives the names in the order of opening, repeats included, so comparing it with a list of
    // one name also catches a second window.
    QStringList openedWindows() const
    {
        QStringList names;
        for (const Opened &o : m_opened)
            names << o.window;
        return names;
    }

    // A key of the datafile's key/value table set to a value, as a published datafile would carry it.
    void setDatafileKey(const QString &key, const QString &value)
    {
        auto rs =
            g_WeeklyDatafile.openRecordset(QStringLiteral("Tolvar Registry"), vtx::platform::db::RecordsetType::Table);
        // Goes through the table row by row until the key matches. The order edit, setValue,
        // update matters: the new value belongs to the open edit, and update is the step that
        // stores it.
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.value(QStringLiteral("Key")).toString() == key) {
                rs.edit();
                rs.setValue(QStringLiteral("Value"), value);
                rs.update();
                return;
            }
        }
        // A key that is not there fails the test instead of adding a row. FAIL only leaves this
        // helper, so the caller's next lines still run.
        FAIL() << "no key " << key.toStdString();
    }

    // Finds a team's row by its list key, the team number followed by the letter a, such as 768a.
    // Columns count from 1 and the first is the row's own text, so column 14 is read as sub-item
    // 13. A team without a row gives an empty string.
    QString nextGameCell(int teamId, int column)
    {
        for (const auto &item : m_window->lsvMain->listItems())
            if (item.key() == QString::number(teamId) + QLatin1Char('a'))
                return item.subItem(column - 1);
        return QString();
    }

    std::unique_ptr<frmMain> m_window;
    // In order of opening. Tests that go through several cases clear it before each one, so a
    // window left from the case before cannot satisfy the next check.
    std::vector<Opened> m_opened;
    // Empty unless a test sets it. It is called with the dialog before the handler ends it, so it
    // can read the globals as the window would, change them, or hold the window open for a while.
    std::function<void(QDialog *)> m_whileOpen;
};

// One row of the table below: array and index name the item as menuItem() takes them, and window
// is the name expected in m_opened. With {"mnuTeamSub", 3, 3, "frmMatchup"}, item 3 must leave
// code 3 in g_PopupRequest and the timer must then open frmMatchup.
struct MenuCase {
    const char *array;
    int index;
    int request; // -1: the window opens at once
    const char *window;
};

// One table checks both ways to a window. A row with code 32 must leave 32 in g_PopupRequest, open
// nothing yet, and get its window from the timer within two seconds. A row with -1 must have its
// window noted by the time trigger() returns.
TEST_F(MenusTest, EveryMenuItemReachesItsRequestCodeOrWindow)
{
    const MenuCase cases[] = {
        {"mnuTeamSub", 0, 0, "frmTeamProperties"},
        {"mnuTeamSub", 1, 1, "frmTeamProperties"},
        {"mnuTeamSub", 3, 3, "frmMatchup"},
        {"mnuTeamSub", 5, 5, "frmHypotheticalMatchup"},
        {"mnuTeamSub", 9, 9, "frmHistoricMatchups"},
        {"mnuTeamSub", 10, 10, "frmTeamVsConferences"},
        {"mnuDataSubGlancePollsSub", 0, 17, "frmCurrentPolls"},
        {"mnuDataSubGlancePollsSub", 1, 15, "frmBCS"},
        {"mnuDataSubGlancePollsSub", 2, 16, "frmAcademicallyAdjustedPoll"},
        {"mnuDataSubGlancePollsSub", 4, -1, "frmHistoricPolls"},
        {"mnuDataSubGlanceStatsSub", 0, 32, "frmStatMonsterTeam"},
        {"mnuDataSubGlanceStatsSub", 1, 64, "frmStatMonsterIndividual"},
        {"mnuDataSubGlanceStatsHistoricSub", 0, -1, "frmStatMonsterTeam"},
        {"mnuDataSubGlanceStatsHistoricSub", 1, -1, "frmStatMonsterIndividual"},
        {"mnuDataSubGlanceNewsSub", 0, 128, "frmKickwire"},
        {"mnuDataSubGlanceNewsSub", 1, 256, "frmSportsPage"},
        {"mnuDataSubGlanceSchedulesSub", 0, 1024, "frmThisWeeksGames"},
        {"mnuDataSubGlanceSchedulesSub", 1, 2048, "frmTVSchedule"},
        {"mnuDataSubGlance", 5, -1, "frmBoxScore"},
        {"mnuConferenceSub", 0, -1, "frmConferences"},
        {"mnuConferenceSub", 2, -1, "frmConferenceCompositeSchedule"},
        {"mnuConferenceSub", 4, -1, "frmGraphics"},
        {"mnuConferenceSub", 6, -1, "frmConferenceChamps"},
        {"mnuConferenceSub", 7, -1, "frmStandings"},
        {"mnuConferenceSub", 8, -1, "frmAllTime"},
        {"mnuConferenceSub", 10, -1, "frmTeamVsConferences"},
        {"mnuConferenceSub", 11, -1, "frmConferenceVsConferences"},
        {"mnuDataSubBowlsSub", 0, -1, "frmBowlLineup"},
        {"mnuDataSubBowlsSub", 2, -1, "frmBowls"},
        {"mnuDataSubBowlsSub", 3, -1, "frmBowls"},
        {"mnuDataSub", 1, -1, "frmCoaches"},
        {"mnuDataSub", 2, -1, "frmStadiums"},
        {"mnuDataSubAllAmericansSub", 0, -1, "frmAllAmericans"},
        {"mnuDataSubAllAmericansSub", 1, -1, "frmAllAmericans"},
        {"mnuDataSub", 5, -1, "frmAwards"},
        {"mnuDataSubHallofFameSub", 0, -1, "frmHallofFame"},
        {"mnuDataSubHallofFameSub", 1, -1, "frmNFLHallofFame"},
        {"mnuDataSub", 7, -1, "frmDrafts"},
        {"mnuDataSub", 9, -1, "frmChampions"},
        {"mnuDataSub", 10, -1, "frmRatings"},
        {"mnuDataSub", 11, -1, "frmAllTime"},
        {"mnuDataSub", 13, -1, "frmStudentAthletes"},
        {"mnuDataSubPollstersSub", 0, -1, "frmPollsters"},
        {"mnuDataSubPollstersSub", 1, -1, "frmPollsters"},
        {"mnuDataSubPollstersSub", 2, -1, "frmPollsters"},
        {"mnuDataSub", 16, -1, "frmOfficialSignals"},
        {"mnuDataSub", 17, -1, "frmBoxScore"},
        {"mnuDataSub", 18, -1, "frmProbation"},
        {"mnuDataSubHistoricStatMonsterSub", 0, -1, "frmStatMonsterTeam"},
        {"mnuDataSubHistoricStatsSub", 1, -1, "frmStatMonsterTeamHistoric"},
        {"mnuDataSubHistoricStatsSub", 2, -1, "frmStatMonsterDivision1ATrends"},
        {"mnuDataSub", 21, -1, "frmHistoricPolls"},
        {"mnuDataSub", 22, -1, "frmTheYearThatWas"},
        {"mnuToolsSub", 7, -1, "frmOptions"},
        {"mnuHelpSub", 5, -1, "frmTipoftheDay"},
        {"mnuHelpSub", 10, -1, "frmAbout"},
    };
    // The game of a selected row with a next game, for the matchup.
    g_MatchupTeamID = 768;
    g_MatchupOpponentID = 545;
    for (const MenuCase &c : cases) {
        SCOPED_TRACE(std::string(c.array) + "(" + std::to_string(c.index) + ")");
        m_opened.clear();
        QAction *item = m_window->menuItem(QLatin1String(c.array), c.index);
        ASSERT_NE(item, nullptr);
        // QAction ignores trigger() while it is disabled, and some items are greyed out by the
        // selected row. This test is about where an item leads and not about when it is offered.
        item->setEnabled(true);
        item->trigger();
        if (c.request >= 0) {
            EXPECT_EQ(g_PopupRequest, c.request);
            EXPECT_TRUE(m_opened.empty()) << "a request opens its window after the menu has closed";
            // The wait lets events run, without which the timer could not fire. The timer must be
            // off afterwards, or it would go on to serve a request that has already been met.
            EXPECT_TRUE(vtx::test::waitUntil([&] { return !m_opened.empty(); }, 2000));
            EXPECT_FALSE(m_window->timPopupFire->isActive());
        }
        // The whole list is compared, so an item that opens the right window and then another one
        // fails as well.
        EXPECT_EQ(openedWindows(), QStringList{QLatin1String(c.window)});
    }
}

// How a menu draws an item's mark: a bullet for one choice among several, a check mark for a toggle.
QStyleOptionMenuItem::CheckType markOf(QAction *item)
{
    // QMenu::initStyleOption is protected, but a derived class may take its address through its
    // own name. The result still has the type of a QMenu member pointer, so it can be called below
    // on any QMenu, not just on a Probe.
    struct Probe : QMenu {
        static auto option() { return &Probe::initStyleOption; }
    };
    QMenu *menu = nullptr;
    // An action can sit in several widgets, a toolbar among them. The first menu found is asked,
    // since a menu draws the mark.
    for (QObject *o : item->associatedObjects())
        if ((menu = qobject_cast<QMenu *>(o)))
            break;
    // If the action is in no menu, the option keeps its default type, NotCheckable. That equals
    // neither kind of mark, so the caller's comparison fails instead of passing by chance.
    QStyleOptionMenuItem option;
    if (menu)
        (menu->*Probe::option())(&option, item);
    return option.checkType;
}

TEST_F(MenusTest, ViewMenuChoicesCarryBulletsAndItsTogglesCheckMarks)
{
    // The menu is never shown in this test, so the signal is sent by hand to run what brings its
    // items up to date on opening.
    emit m_window->mnuView->aboutToShow();
    for (QAction *order : m_window->mnuViewArrangeTeamsSub)
        EXPECT_EQ(markOf(order), QStyleOptionMenuItem::Exclusive) << qPrintable(order->text());
    for (int i : {0, 1}) {
        EXPECT_EQ(markOf(m_window->mnuViewStatisticsModeSub[size_t(i)]), QStyleOptionMenuItem::Exclusive) << i;
        EXPECT_EQ(markOf(m_window->mnuViewConferenceViewSub[size_t(i)]), QStyleOptionMenuItem::Exclusive) << i;
    }
    // Per-game figures and national ranks are toggles beside the mode.
    for (int i : {3, 5})
        EXPECT_EQ(markOf(m_window->mnuViewStatisticsModeSub[size_t(i)]), QStyleOptionMenuItem::NonExclusive) << i;
    int conferences = 0;
    // The conference entries are looked at from index 2 on. Hidden ones are passed over, and the
    // count makes sure that the loop did test at least one.
    for (size_t i = 2; i < m_window->mnuViewConferenceSub.size(); ++i) {
        QAction *conference = m_window->mnuViewConferenceSub[i];
        if (!conference->isVisible())
            continue;
        ++conferences;
        EXPECT_EQ(markOf(conference), QStyleOptionMenuItem::Exclusive) << qPrintable(conference->text());
    }
    EXPECT_GT(conferences, 0);
    // The checks stay those of the program's state.
    EXPECT_TRUE(m_window->mnuViewArrangeTeamsSub[size_t(g_SortMethod)]->isChecked());
    EXPECT_TRUE(m_window->mnuViewStatisticsModeSub[size_t(g_StatisticsMode)]->isChecked());
    // The two modes are 0 and 1, so 1 - g_StatisticsMode is the other one: in mode 0, item 0 must
    // be checked and item 1 must not.
    EXPECT_FALSE(m_window->mnuViewStatisticsModeSub[size_t(1 - g_StatisticsMode)]->isChecked());
}

TEST_F(MenusTest, MenuBarCarriesEveryMenuWithItsAccessKey)
{
    QStringList titles;
    for (QAction *top : m_window->menuBar()->actions())
        if (top->isVisible())
            titles << top->text();
    // The visible titles are compared as one list, so the order, a missing or extra menu and the
    // letter after each & all count.
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Week", "&Conference", "&Team", "&Data", "We&b", "&RSS",
                                   "&Podcasts", "&Tools", "&Help"}));
    EXPECT_EQ(m_window->menuItem(QStringLiteral("mnuTeamSub"), 0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    EXPECT_FALSE(m_window->menuItem(QStringLiteral("mnuFileSub"), 4)->isVisible()) << "Page Setup stays hidden";
    EXPECT_EQ(m_window->menuItem(QStringLiteral("mnuDataSub"), 17)->text(), QStringLiteral("R&ule Changes for 2007"));
    EXPECT_EQ(m_window->menuItem(QStringLiteral("mnuDataSubPollstersSub"), 0)->text(),
              QStringLiteral("&AP Writers' Poll"));
    // This is the day the same item moves the program date to in
    // ProgramDateMovesEveryWayAndTheNextGamesFollow.
    EXPECT_EQ(m_window->menuItem(QStringLiteral("mnuEditVarsitexDateSub"), 4)->text(),
              QStringLiteral("&Season Start Date  (8/30/2007)"));
    EXPECT_FALSE(m_window->menuItem(QStringLiteral("mnuDataSubGlanceNewsSub"), 3)->isVisible());
    // Team link sources from the datafile, with its "-" rows as separators.
    EXPECT_EQ(m_window->menuItem(QStringLiteral("mnuTeamWebLinksSub"), 11)->text(),
              QStringLiteral("&Official Athletics Site"));
    EXPECT_TRUE(m_window->menuItem(QStringLiteral("mnuPopupWebLinksSub"), 14)->isSeparator());
    // A "-" row is a line only, in both copies of the menu.
    int separators = 0;
    for (const char *array : {"mnuTeamWebLinksSub", "mnuPopupWebLinksSub"}) {
        // The numbering may have gaps, so an index without an item is skipped like one that is no
        // separator.
        for (int i = 2; i <= 24; ++i) {
            QAction *item = m_window->menuItem(QLatin1String(array), i);
            if (!item || !item->isSeparator())
                continue;
            ++separators;
            EXPECT_EQ(item->text(), QString()) << array << "(" << i << ")";
        }
    }
    // Guards against a loop that found no separators and so compared nothing.
    EXPECT_GE(separators, 2);
}

// The Team item leaves a request, the timer opens the window, and the hook keeps that window up
// for 350 ms with events running. A timer still active in that time would serve the request again
// and add a second entry to m_opened.
TEST_F(MenusTest, RequestTimerServesOneRequestAndStopsWhileItsWindowIsUp)
{
    // The window stays up for a while; the timer must not open a second one meanwhile.
    m_whileOpen = [](QDialog *) { QTest::qWait(350); };
    // The request is for the team list's chosen team.
    const int chosen = keyId(m_window->lsvMain->selectedItem().key());
    ASSERT_NE(chosen, 0);
    m_window->menuItem(QStringLiteral("mnuTeamSub"), 0)->trigger();
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !m_opened.empty(); }, 2000));
    // The wait goes on after the first window has closed, so a timer that was merely held back
    // while it was up would also be caught.
    QTest::qWait(300);
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0].propertiesTeam, chosen);
    EXPECT_FALSE(m_window->timPopupFire->isActive());
}

// Each reopening replaces both the properties team and the current team with the requested one.
// When the chain ends, both must again hold 768, the value they had before the first window.
TEST_F(MenusTest, ReloadTimerReopensTeamPropertiesAndPutsTheTeamsBack)
{
    g_PropertiesTeamID = 768;
    g_CurrentTeamID = 768;
    // The window asks three times to show another team, then closes for good.
    const int next[] = {545, 100, 200, 0};
    int shown = 0;
    // Runs once for each window and asks for the next team. Window 300 asks for 545, which asks
    // for 100, which asks for 200; the fourth reads 0 and turns the timer off, so shown ends at 4.
    m_whileOpen = [&](QDialog *) {
        g_ReloadPropertiesTeamID = next[shown++];
        mainWindow().setReloadTimerEnabled(g_ReloadPropertiesTeamID != 0);
    };
    g_ReloadPropertiesTeamID = 300;
    m_window->setReloadTimerEnabled(true);
    ASSERT_TRUE(vtx::test::waitUntil([&] { return shown == 4; }, 3000));
    // Leaves time for a fifth window, which a timer still running after the zero would open.
    QTest::qWait(50);
    ASSERT_EQ(m_opened.size(), 4u);
    const int teams[] = {300, 545, 100, 200};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m_opened[i].propertiesTeam, teams[i]);
        EXPECT_EQ(m_opened[i].currentTeam, teams[i]);
    }
    EXPECT_EQ(g_PropertiesTeamID, 768);
    EXPECT_EQ(g_CurrentTeamID, 768);
    EXPECT_FALSE(m_window->timReloadTeamProperties->isActive());
}

// The window must see conference 0 while it opens, although the main window is on 40. The opener's
// snapshot holds the value at that moment, and the global is read afterwards to see that 40 is
// back.
TEST_F(MenusTest, DataMenuAllTimeRecordsOpensOnAllConferencesAndKeepsTheCurrentOne)
{
    m_window->menuItem(QStringLiteral("mnuDataSub"), 11)->trigger();
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0].conference, 0);
    EXPECT_EQ(g_CurrentConferenceID, 40);
}

TEST_F(MenusTest, BorrowedGamePopupShowsUnderAnotherWindowsButtonWithItsDefaultItem)
{
    QDialog other;
    other.setObjectName(QStringLiteral("frmThisWeeksGames"));
    auto *button = new QPushButton(QStringLiteral("Game"), &other);
    other.show();
    QMenu *popup = mainWindow().popupMenu(QStringLiteral("mnuPopup"));
    ASSERT_NE(popup, nullptr);
    QAction *matchup = m_window->menuItem(QStringLiteral("mnuPopupSub"), 3);
    popup->setDefaultAction(matchup);
    const QPoint below = button->mapToGlobal(QPoint(0, button->height()));
    // Unlike exec(), popup() returns at once. The test therefore waits for the menu to show and
    // has to close it itself.
    popup->popup(below);
    ASSERT_TRUE(vtx::test::waitUntil([&] { return popup->isVisible(); }, 2000));
    EXPECT_EQ(popup->defaultAction(), matchup);
    // Compares screen positions: the menu's top edge may not lie above the button's lower edge,
    // with one pixel allowed for the frame.
    EXPECT_GE(popup->geometry().top(), below.y() - 1);
    popup->close();
}

// With another window active, these items must open their windows inside trigger() and leave no
// code for the timer. In EveryMenuItemReachesItsRequestCodeOrWindow the Team menu's items for the
// same four windows go through the timer with codes 3, 5, 9 and 10.
TEST_F(MenusTest, BorrowedGamePopupActsAtOnceOverTheOtherWindow)
{
    QDialog other;
    other.show();
    other.activateWindow();
    // Activation is up to the window system and can come later than the call, so the test may not
    // go on until the other window really is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // What the borrowing window sets from its game row before it shows the popup.
    g_NextOpponentID = 328;
    g_MatchupTeamID = 768;
    g_MatchupOpponentID = 328;
    const struct {
        int index;
        const char *window;
    } cases[] = {
        {3, "frmMatchup"}, {5, "frmHypotheticalMatchup"}, {9, "frmHistoricMatchups"}, {10, "frmTeamVsConferences"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        m_opened.clear();
        // Set back for each case, so the check after trigger() shows what this item did and not
        // what an earlier one left.
        g_PopupRequest = -1;
        QAction *item = m_window->menuItem(QStringLiteral("mnuPopupSub"), c.index);
        ASSERT_NE(item, nullptr);
        item->setEnabled(true);
        item->trigger();
        EXPECT_EQ(g_PopupRequest, -1) << "no request waits for the timer";
        EXPECT_EQ(openedWindows(), QStringList{QLatin1String(c.window)});
    }
    EXPECT_EQ(g_VsConferencesTeamID, 328); // the opponent's records, not the current team's
}

TEST_F(MenusTest, TeamListRightClickShowsTheGamePopupWithoutBoxScore)
{
    auto *list = m_window->lsvMain;
    m_window->resize(1200, 800);
    m_window->show();
    const QRect row = list->visualRect(list->model()->index(1, 0));
    // The handler is called directly with a point in the middle of the second row, which must
    // become the selected row and its team the current one.
    m_window->lsvMain_MouseDown(Qt::RightButton, row.center());
    QMenu *popup = m_window->menu(QStringLiteral("mnuPopup"));
    ASSERT_TRUE(vtx::test::waitUntil([&] { return popup->isVisible(); }, 2000));
    EXPECT_EQ(popup->defaultAction(), m_window->menuItem(QStringLiteral("mnuPopupSub"), 0));
    // The popup is one menu shared with the windows that borrow it. Item 7 is hidden only while
    // the team list shows it and must be visible again once it closes, or the next borrower would
    // find it missing.
    EXPECT_FALSE(m_window->menuItem(QStringLiteral("mnuPopupSub"), 7)->isVisible());
    EXPECT_EQ(g_CurrentTeamID, keyId(list->selectedItem().key()));
    popup->close();
    EXPECT_TRUE(m_window->menuItem(QStringLiteral("mnuPopupSub"), 7)->isVisible());
}

// The choice made in the menu changes three things: the button's tool tip, the item marked as
// default in its drop-down, and the window that a plain click on the button opens.
TEST_F(MenusTest, WeekChoiceIsRememberedInTheToolbarButtonAndItsDropDown)
{
    m_window->menuItem(QStringLiteral("mnuDataSubGlancePollsSub"), 4)->trigger();
    auto polls = m_window->tbrToolbar->buttons().item(QStringLiteral("polls"));
    EXPECT_EQ(polls.toolTipText(), QStringLiteral("This Week's Polls && Rankings (Historic)"));
    m_window->tbrToolbar_ButtonDropDown(QStringLiteral("polls"));
    EXPECT_EQ(m_window->lastPopup, m_window->menu(QStringLiteral("mnuDataSubGlancePolls")));
    EXPECT_EQ(m_window->lastPopupDefault, m_window->menuItem(QStringLiteral("mnuDataSubGlancePollsSub"), 4));
    m_window->lastPopup->close();
    // Forgets the window opened by the menu item, so the check below sees only what the button
    // click opened.
    m_opened.clear();
    m_window->tbrToolbar_ButtonClick(QStringLiteral("polls"));
    EXPECT_EQ(openedWindows(), QStringList{QStringLiteral("frmHistoricPolls")});
    EXPECT_TRUE(m_window->tbrToolbar->isEnabled());
}

TEST_F(MenusTest, WebMenusShowOnlyWhenTheirKeyIsOne)
{
    const struct {
        const char *value;
        bool shown;
    } cases[] = {{"1", true}, {"0", false}, {"", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        setDatafileKey(QStringLiteral("ALLOWRSSMENU"), QLatin1String(c.value));
        // Called again after each change of the key, since the menu follows the value read here.
        // One window can so go through all the cases.
        m_window->Fill_Web_Menus();
        QMenu *rss = m_window->menu(QStringLiteral("mnuRSS"));
        EXPECT_EQ(rss->menuAction()->isVisible(), c.shown);
        if (c.shown) {
            QAction *first = m_window->menuItem(QStringLiteral("mnuRSSSub"), 0);
            EXPECT_TRUE(first->isVisible());
            // The item carries its address as its data; the address itself comes from the
            // datafile, so only its beginning is checked.
            EXPECT_TRUE(first->data().toString().startsWith(QLatin1String("http")));
        }
    }
}

TEST_F(MenusTest, QuickLinksOpenTheirWindowsAndPopups)
{
    // Links 10 and 15 open a window directly, while link 13 further down shows the Data menu as a
    // popup.
    m_window->lblQuickLinks_Click(10);
    m_window->lblQuickLinks_Click(15);
    EXPECT_EQ(openedWindows(), (QStringList{"frmCoaches", "frmOptions"}));
    m_window->lblQuickLinks_Click(13);
    QMenu *data = m_window->menu(QStringLiteral("mnuData"));
    EXPECT_EQ(m_window->lastPopup, data);
    EXPECT_FALSE(m_window->menuItem(QStringLiteral("mnuDataSub"), 0)->isVisible()) << "Bowls is left out of MISC";
    data->close();
    // The hidden item is not expected back the moment the menu closes, so the test lets events run
    // for up to a second. It has to return, because the menu bar shows this same Data menu.
    EXPECT_TRUE(
        vtx::test::waitUntil([&] { return m_window->menuItem(QStringLiteral("mnuDataSub"), 0)->isVisible(); }, 1000));
    EXPECT_EQ(m_window->lblQuickLinks[7]->text(), QStringLiteral("TV & Radio"));

    // The keyboard follows a link as the mouse does.
    m_opened.clear();
    // A widget takes the keyboard focus only in a window that is shown.
    m_window->show();
    m_window->lblQuickLinks[11]->setFocus();
    QTest::keyClick(m_window->lblQuickLinks[11], Qt::Key_Return);
    EXPECT_EQ(openedWindows(), QStringList{QStringLiteral("frmStadiums")});
}

TEST_F(MenusTest, ProgramDateMovesEveryWayAndTheNextGamesFollow)
{
    // Turns a short name into one way of moving the date. For "menu+1", mid(5) gives "1" and item
    // 1 of the forward submenu is triggered; a name that matches none of the branches, such as
    // "fweek", is passed on as a toolbar button's key.
    const auto move = [&](const char *how) {
        const QString h = QLatin1String(how);
        if (h.startsWith(QLatin1String("menu+")))
            m_window->menuItem(QStringLiteral("mnuEditVarsitexDateForwardSub"), h.mid(5).toInt())->trigger();
        else if (h.startsWith(QLatin1String("menu-")))
            m_window->menuItem(QStringLiteral("mnuEditVarsitexDateBackwardSub"), h.mid(5).toInt())->trigger();
        else if (h == QLatin1String("key-left"))
            QTest::keyClick(m_window->cboVarsitexDate, Qt::Key_Left);
        else if (h == QLatin1String("key-right"))
            QTest::keyClick(m_window->cboVarsitexDate, Qt::Key_Right);
        else if (h == QLatin1String("today"))
            m_window->menuItem(QStringLiteral("mnuEditVarsitexDateSub"), 3)->trigger();
        else if (h == QLatin1String("season"))
            m_window->menuItem(QStringLiteral("mnuEditVarsitexDateSub"), 4)->trigger();
        else
            m_window->tbrTimeController_ButtonClick(h);
    };
    // The steps build on each other, so their order matters. The first three add a day, a week and
    // a month, from November 10 to 11, 18 and December 18; the next three take them off in reverse
    // and end on November 10 again. An arrow key moves by a week.
    const struct {
        const char *how;
        QDate expected;
    } steps[] = {
        {"menu+0", QDate(2007, 11, 11)},    {"menu+1", QDate(2007, 11, 18)},   {"menu+2", QDate(2007, 12, 18)},
        {"menu-2", QDate(2007, 11, 18)},    {"menu-1", QDate(2007, 11, 11)},   {"menu-0", QDate(2007, 11, 10)},
        {"fday", QDate(2007, 11, 11)},      {"bday", QDate(2007, 11, 10)},     {"fweek", QDate(2007, 11, 17)},
        {"bweek", QDate(2007, 11, 10)},     {"fmonth", QDate(2007, 12, 10)},   {"bmonth", QDate(2007, 11, 10)},
        {"key-right", QDate(2007, 11, 17)}, {"key-left", QDate(2007, 11, 10)}, {"season", QDate(2007, 8, 30)},
        {"today", QDate(2007, 11, 10)},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.how);
        move(s.how);
        EXPECT_EQ(g_VarsitexDate.date(), s.expected);
        // The C locale gives English month names, so the expected text does not depend on the
        // language of the machine.
        EXPECT_EQ(m_window->cboVarsitexDate->currentText(), QLocale::c().toString(s.expected, "MMM d, yyyy"));
    }
    // From the season start every team has a game ahead; from the day after the last game none has.
    move("season");
    EXPECT_NE(nextGameCell(768, 14), QStringLiteral("Schedule complete"));
    g_VarsitexDate = wall(2008, 2, 1);
    // Setting the global alone does not touch the window. This call carries the new date to the
    // team list and the date box, which are both checked next.
    m_window->Apply_Date_Move();
    EXPECT_EQ(nextGameCell(768, 14), QStringLiteral("Schedule complete"));
    EXPECT_EQ(m_window->cboVarsitexDate->palette().color(QPalette::Text), QColor(Qt::red));
}

// January 31 has no counterpart in February, so a month forward ends on the 28th in 2007. March 31
// moved a month back ends on the 29th in 2008, a leap year. The date must not spill over into the
// month after.
TEST_F(MenusTest, MonthMovesKeepToTheLastDayOfTheMonth)
{
    g_VarsitexDate = wall(2007, 1, 31);
    m_window->moveProgramDate(0, 1);
    EXPECT_EQ(g_VarsitexDate.date(), QDate(2007, 2, 28));
    g_VarsitexDate = wall(2008, 3, 31);
    m_window->moveProgramDate(0, -1);
    EXPECT_EQ(g_VarsitexDate.date(), QDate(2008, 2, 29));
}

TEST_F(MenusTest, CalendarBoldsGameDaysAndSetsTheChosenDate)
{
    m_window->show();
    m_window->Show_Calendar();
    auto *calendar = qobject_cast<vtx::mainwindow::frmCalendar *>(m_window->calendar.data());
    ASSERT_NE(calendar, nullptr);
    // Reads the format the calendar widget holds for a day, which is how the game days are marked.
    const auto bold = [&](QDate d) { return calendar->mvwCalendar->dateTextFormat(d).fontWeight() == QFont::Bold; };
    EXPECT_TRUE(bold(QDate(2007, 11, 10))) << "a Saturday of games";
    // Far before the season no day is bold and nothing is asked of the datafile.
    const QVector<bool> march = calendar->Bold_Days(QDate(2007, 2, 25), 42);
    EXPECT_EQ(march.count(true), 0);
    // Turning the page must bring the bold days of the new month with it; the first page did not
    // need them.
    calendar->mvwCalendar->setCurrentPage(2007, 12);
    EXPECT_TRUE(bold(QDate(2007, 12, 1))) << "conference championship Saturday";

    calendar->chooseDate(wall(2007, 10, 6));
    EXPECT_EQ(g_VarsitexDate.date(), QDate(2007, 10, 6));
    EXPECT_EQ(m_window->cboVarsitexDate->currentText(), QStringLiteral("Oct 6, 2007"));
}

TEST_F(MenusTest, DayTurnoverFollowsTheCalendarAfterMidnight)
{
    // The program date is put far from both days first, so its arrival on November 11 can only
    // come from the turnover.
    g_VarsitexDate = wall(2007, 9, 1);
    // Exactly midnight already belongs to the new day. The timer's handler is called directly, so
    // the test does not wait for a real one.
    setPresentMoment(wall(2007, 11, 11, 0, 0));
    m_window->timDayTurnover_Timer();
    EXPECT_EQ(g_VarsitexDate.date(), QDate(2007, 11, 11));
    EXPECT_EQ(g_LastSystemDate.date(), QDate(2007, 11, 11));
}

TEST_F(MenusTest, DateToolTipsNameEasternUnlessTheUsersOwnTimesAreShown)
{
    setUserTimeZone(QTimeZone(QByteArrayLiteral("America/Los_Angeles")));
    // The tool tips are written when the list is filled, so it is filled again after each change
    // of zone or setting.
    m_window->Fill_Records(0);
    // The zone named in the Date column's tool tips, for every row with a timed game.
    const auto dateZones = [&] {
        // A set keeps each zone name once. If a single row named another zone, the set would have
        // two members and the comparison would fail.
        QSet<QString> zones;
        for (const auto &item : m_window->lsvMain->listItems()) {
            const QString tip = item.listSubItems().item(12).toolTipText();
            // A tip with a time ends in its zone in brackets. The part after the first "(" without
            // its last character turns "(Pacific Time)" into "Pacific Time"; a tip without a
            // bracket is left out.
            if (tip.contains(QLatin1Char('(')))
                zones << tip.section(QLatin1Char('('), 1).chopped(1);
        }
        return zones;
    };
    EXPECT_EQ(m_window->cboVarsitexDate->toolTip(), QStringLiteral("Varsitex Date  (Eastern Time)"));
    EXPECT_EQ(dateZones(), QSet<QString>{QStringLiteral("Eastern Time")});
    g_ShowMyTimes = -1;
    m_window->Fill_Records(0);
    EXPECT_EQ(m_window->cboVarsitexDate->toolTip(), QStringLiteral("Varsitex Date  (Pacific Time)"));
    EXPECT_EQ(dateZones(), QSet<QString>{QStringLiteral("Pacific Time")});
    g_ShowMyTimes = 0;
}

} // namespace

namespace {

// Receives the addresses the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public slots:
    // QDesktopServices finds this method by the name "open" given to setUrlHandler, so it must
    // stay a slot with one QUrl. The Q_OBJECT in a source file is also why test_menus.moc is
    // included at the end.
    void open(const QUrl &url) { urls << url.toString(); }
};

TEST_F(MenusTest, NotesItemAndRequestTimerAreTheWindowsOwn)
{
    setDatafileKey(QStringLiteral("VARSITEXNOTES"), QString());
    // Reads the key again and sets the item in the main window. It is called after each change,
    // because writing the datafile does not alter the menu.
    Enable_Notes_Menu();
    EXPECT_FALSE(m_window->menuItem(QStringLiteral("mnuDataSubGlance"), 5)->isEnabled());
    setDatafileKey(QStringLiteral("VARSITEXNOTES"), QStringLiteral("{\\rtf1 News}"));
    Enable_Notes_Menu();
    EXPECT_TRUE(m_window->menuItem(QStringLiteral("mnuDataSubGlance"), 5)->isEnabled());

    // A window that opens first stops a request still pending.
    m_window->menuItem(QStringLiteral("mnuTeamSub"), 5)->trigger();
    EXPECT_TRUE(m_window->timPopupFire->isActive());
    Stop_Popup_Timer();
    EXPECT_FALSE(m_window->timPopupFire->isActive());
    // Events run during the wait, so a request that had not really been stopped would open its
    // window here.
    QTest::qWait(200);
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(MenusTest, AltKeysOpenTheirMenus)
{
    m_window->show();
    m_window->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so keys sent earlier could
    // be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    // The key goes to the team list and not to the menu bar, so the test also shows that the list
    // does not keep it for itself.
    QTest::keyClick(m_window->lsvMain, Qt::Key_W, Qt::AltModifier);
    QMenu *week = m_window->menu(QStringLiteral("mnuDataSubGlance"));
    EXPECT_TRUE(vtx::test::waitUntil([&] { return week->isVisible(); }, 2000));
    week->close();

    // Ctrl+M asks for the head-to-head matchup.
    QTest::keyClick(m_window->lsvMain, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(g_PopupRequest, 3);
}

TEST_F(MenusTest, WebAddressesOpenOnlyForWebAndMailSchemes)
{
    UrlCatcher catcher;
    // The handlers also cover file and ftp, which must be refused. If one did get through, it
    // would be noted in urls and fail the comparison instead of starting a program on the desktop.
    for (const char *scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
    vtx::output::installWebLinks();
    for (const char *address : {"http://www.varsitex.example/", "mailto:feedback@varsitex.example",
                                "file:///etc/passwd", "ftp://example.com/x", "/usr/bin/xterm"})
        openInBrowser(QLatin1String(address));
    // Two of the five addresses arrive, in the order they were given. The file and ftp addresses
    // and the bare path, which has no scheme at all, are dropped.
    EXPECT_EQ(catcher.urls, (QStringList{"http://www.varsitex.example/", "mailto:feedback@varsitex.example"}));

    // A feedback address from the datafile that hides a header is refused as the mail program would read it.
    catcher.urls.clear();
    // Message boxes add up over a test, so the list is emptied to make the count below that of the
    // feedback item alone.
    MessageBox::clearShownMessages();
    setDatafileKey(QStringLiteral("FEEDBACKEMAIL"), QStringLiteral("feedback@varsitex.example?cc=all@example.org"));
    m_window->menuItem(QStringLiteral("mnuHelpSub"), 3)->trigger();
    EXPECT_TRUE(catcher.urls.isEmpty()) << catcher.urls.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_TRUE(
        MessageBox::shownMessages()[0].text.contains(QLatin1String("'feedback@varsitex.example?cc=all@example.org'")))
        << MessageBox::shownMessages()[0].text.toStdString();

    // The datafile date in the status bar leads to the datafile page.
    catcher.urls.clear();
    m_window->resize(1000, 700);
    m_window->show();
    QLabel *date = nullptr;
    // The label is recognised by its tool tip. Its geometry is in the coordinates of the bar,
    // which is where the double click is sent.
    for (QLabel *label : m_window->sbrStatus->findChildren<QLabel *>())
        if (label->toolTip() == QLatin1String("Date of Weekly Statistics Datafile in Use"))
            date = label;
    ASSERT_NE(date, nullptr);
    QTest::mouseDClick(m_window->sbrStatus, Qt::LeftButton, {}, date->geometry().center());
    EXPECT_EQ(catcher.urls.size(), 1);
    // URL handlers belong to the whole process, while the catcher is a local of this test, so each
    // one is removed before it goes.
    for (const char *scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    setBrowserLauncher({});
}

TEST_F(MenusTest, EveryWebItemOnADesktopWithoutABrowserSaysSoOnce)
{
    // No opener, no browser: nothing on the PATH and no browser named.
    QTemporaryDir empty;
    // The search path is a folder with nothing in it, so no helper program can be found even if
    // the machine has one. installWebLinks() is called after the variables are set.
    vtx::test::ScopedEnv path("PATH", empty.path());
    vtx::test::ScopedEnv browser("BROWSER", QString());
    vtx::test::ScopedEnv defaultBrowser("DEFAULT_BROWSER", QString());
    vtx::output::installWebLinks();
    const struct {
        const char *array;
        int index;
        // Rows that give no third value take this default. Only the feedback item names the mail
        // program, as its message differs.
        const char *program = "web browser";
    } items[] = {
        {"mnuToolsSub", 0},
        {"mnuToolsSub", 1},
        {"mnuHelpSubWebSub", 0},
        {"mnuHelpSubWebSub", 2},
        {"mnuHelpSubWebSub", 3},
        {"mnuHelpSubWebSub", 6},
        {"mnuHelpSub", 3, "mail program"}, // the feedback message
        {"mnuWebSub", 0},
        {"mnuRSSSub", 0},
        {"mnuPodcastSub", 0},
    };
    for (const auto &item : items) {
        SCOPED_TRACE(std::string(item.array) + "(" + std::to_string(item.index) + ")");
        QAction *action = m_window->menuItem(QLatin1String(item.array), item.index);
        ASSERT_NE(action, nullptr);
        MessageBox::clearShownMessages();
        action->setEnabled(true);
        action->trigger();
        // Lets queued events run before the count, so a second box raised a little later would
        // also be seen.
        QApplication::processEvents();
        const auto shown = MessageBox::shownMessages();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].text.startsWith(QLatin1String("Unable to run default ") + QLatin1String(item.program) +
                                             QLatin1String(" at this time.")))
            << shown[0].text.toStdString();
    }
    setBrowserLauncher({});
}

TEST_F(MenusTest, CopyAndPrintPreviewTakeTheTeamList)
{
    // The copied text must hold teams from the list, and two of them, so a copy of the selected
    // row alone would not pass.
    m_window->menuItem(QStringLiteral("mnuEditSub"), 0)->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QLatin1String("West Virginia")));
    EXPECT_TRUE(copied.contains(QLatin1String("Pittsburgh")));

    QStringList shown;
    // The print window is not among the registered names, so it never gets into m_opened. The hook
    // sees each dialog that is run modally and notes it by its object name.
    m_whileOpen = [&](QDialog *dialog) { shown << dialog->objectName(); };
    m_window->menuItem(QStringLiteral("mnuFileSub"), 6)->trigger();
    EXPECT_EQ(shown, QStringList{QStringLiteral("frmPrint")});
}

TEST_F(MenusTest, TeamMenuOffersTheOpponentOnlyWhenThereIsOne)
{
    const struct {
        QDateTime date;
        bool opponent;
    } cases[] = {{wall(2007, 8, 30), true}, {wall(2008, 2, 1), false}};
    for (const auto &c : cases) {
        // On August 30 the team has a game ahead; on February 1 the season is over. The list is
        // filled first, because the menu's handler goes by the selected row as it then stands.
        g_VarsitexDate = c.date;
        m_window->Fill_Records(0);
        m_window->mnuTeam_Click();
        EXPECT_EQ(m_window->menuItem(QStringLiteral("mnuTeamSub"), 1)->isEnabled(), c.opponent);
        EXPECT_EQ(m_window->menuItem(QStringLiteral("mnuTeamSub"), 3)->isEnabled(), c.opponent);
        EXPECT_EQ(g_WebLinksTeamID, g_MatchupTeamID);
    }
}

// Ctrl+M and Ctrl+O, and the toolbar's matchup and opponent buttons, follow the selected row when they are
// used, with the Team menu never opened: no row selected (a click into the list's empty space) or a team
// without a next game offers neither; a row with a next game opens that row's game.
TEST_F(MenusTest, TeamShortcutsAndButtonsFollowTheSelectedRow)
{
    // The height gives the list free space below its last row, which the click into empty space
    // needs.
    m_window->resize(1000, 900);
    m_window->show();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    vtx::platform::ListView *list = m_window->lsvMain;
    QPoint gameRow, noGameRow;
    int gameTeam = 0, gameOpponent = 0;
    for (const auto &item : list->listItems()) {
        // Field 3 of a row's tag is the number of the next opponent, with 0 for none. The loop
        // keeps the first row of each kind.
        const int opponent = Get_Tag_Field(item.tag(), 3).toInt();
        // List items count from 1 and model rows from 0, hence the minus one.
        const QPoint at = list->visualRect(list->model()->index(item.index() - 1, 1)).center();
        if (opponent != 0 && gameTeam == 0) {
            gameRow = at;
            gameTeam = keyId(item.key());
            gameOpponent = opponent;
        } else if (opponent == 0 && noGameRow.isNull()) {
            noGameRow = at;
        }
    }
    ASSERT_NE(gameTeam, 0);
    const QPoint emptySpace(10, list->viewport()->height() - 5);
    ASSERT_FALSE(list->indexAt(emptySpace).isValid()) << "the list has room below its rows";

    QList<QPair<int, int>> matchups;
    m_whileOpen = [&](QDialog *dialog) {
        // Opened does not hold the matchup teams, so they are noted here while the window is up.
        if (dialog->objectName() == QLatin1String("frmMatchup"))
            matchups.append({g_MatchupTeamID, g_MatchupOpponentID});
    };
    struct Case {
        const char *what;
        QPoint click;
        bool offered;
    };
    // The row with a game comes a second time after the empty space, so the test shows that the
    // items are switched on again and not only off.
    const Case cases[] = {{"a team with a next game", gameRow, true},
                          {"empty space", emptySpace, false},
                          {"a team with a next game again", gameRow, true},
                          {"a team without a next game", noGameRow, false}};
    for (const Case &c : cases) {
        if (c.click.isNull())
            continue; // every team of the conference has a next game on this date
        SCOPED_TRACE(c.what);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, c.click);
        EXPECT_EQ(list->selectedItem().isNull(), c.click == emptySpace);
        for (int index : {1, 3})
            EXPECT_EQ(m_window->menuItem(QStringLiteral("mnuTeamSub"), index)->isEnabled(), c.offered) << index;
        for (const char *key : {"head-to-head", "opponent-properties"})
            EXPECT_EQ(m_window->tbrToolbar->buttons().item(QLatin1String(key)).enabled(), c.offered) << key;

        matchups.clear();
        m_opened.clear();
        g_PopupRequest = -1;
        QTest::keyClick(list, Qt::Key_M, Qt::ControlModifier);
        // g_PopupRequest holds one code at a time, so the request of Ctrl+M must be served before
        // Ctrl+O makes its own. If the key asked for nothing, the timer is not running and the
        // wait ends at once.
        EXPECT_TRUE(vtx::test::waitUntil([&] { return !m_window->timPopupFire->isActive(); }, 2000));
        QTest::keyClick(list, Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(vtx::test::waitUntil([&] { return !m_window->timPopupFire->isActive(); }, 2000));
        if (c.offered) {
            EXPECT_EQ(matchups, (QList<QPair<int, int>>{{gameTeam, gameOpponent}}));
            EXPECT_EQ(openedWindows(), (QStringList{"frmMatchup", "frmTeamProperties"}));
            // Ctrl+O opens the same kind of window as the team's own properties, so the name is
            // not enough; the team it was opened with must be the opponent.
            EXPECT_EQ(m_opened.back().propertiesTeam, gameOpponent);
        } else {
            EXPECT_TRUE(matchups.isEmpty());
            EXPECT_TRUE(m_opened.empty()) << openedWindows().join(QLatin1Char(' ')).toStdString();
        }
    }
}

TEST_F(MenusTest, NationalRankButtonTwiceGivesBackTheSortTags)
{
    g_MainLoaded = 1;
    auto headers = m_window->lsvMain->columnHeaders();
    const QString pf = headers.item(8).tag(), yf = headers.item(10).tag();
    auto rank = m_window->tbrToolbar->buttons().item(QStringLiteral("nationalrank"));
    // Setting the button's state and then calling the handler stands for one click. Two turns
    // leave the button as it was, and the tags of columns 8 and 10 must then be those saved above.
    for (int i = 0; i < 2; ++i) {
        rank.setPressed(!rank.pressed());
        m_window->tbrToolbar_ButtonClick(QStringLiteral("nationalrank"));
    }
    EXPECT_EQ(headers.item(8).tag(), pf);
    EXPECT_EQ(headers.item(10).tag(), yf);
    g_MainLoaded = 0;
}

TEST_F(MenusTest, CalendarClosedWithEscapeLeavesTheDate)
{
    m_window->show();
    m_window->Show_Calendar();
    QPointer<QWidget> calendar = m_window->calendar;
    ASSERT_TRUE(calendar);
    QTest::keyClick(calendar, Qt::Key_Escape);
    // The calendar may be deleted on closing and not just hidden. The QPointer then turns null,
    // which has to be tested before isVisible() is called.
    EXPECT_TRUE(vtx::test::waitUntil([&] { return !calendar || !calendar->isVisible(); }, 1000));
    EXPECT_EQ(g_VarsitexDate.date(), QDate(2007, 11, 10));

    // Space in the grid of days takes the day the keys moved to.
    m_window->Show_Calendar();
    auto *again = qobject_cast<vtx::mainwindow::frmCalendar *>(m_window->calendar.data());
    ASSERT_NE(again, nullptr);
    // QCalendarWidget draws its days in a child item view, and that view handles the arrow keys
    // and the space bar.
    auto *days = again->mvwCalendar->findChild<QAbstractItemView *>();
    ASSERT_NE(days, nullptr);
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Space);
    EXPECT_EQ(g_VarsitexDate.date(), QDate(2007, 11, 11));
}

// The date drop-down closes itself as soon as a box takes the keyboard: a box it owned would be deleted
// with it while the user still looks at it. Every key and web item that can raise a box while the
// drop-down is open gives one box, over the main window.
TEST_F(MenusTest, ABoxRaisedWhileTheCalendarIsOpenStandsOverTheMainWindow)
{
    // The first-run add-in (the file manager) with no such program, no browser, no opener: each item below
    // says so in a box.
    Write_Setting(QStringLiteral("Add-In"), QStringLiteral("CurrentNumber"), QStringLiteral("0"));
    QTemporaryDir empty;
    vtx::test::ScopedEnv path("PATH", empty.path());
    vtx::test::ScopedEnv browser("BROWSER", QString());
    vtx::test::ScopedEnv defaultBrowser("DEFAULT_BROWSER", QString());
    vtx::output::installWebLinks();
    m_window->resize(1000, 700);
    m_window->show();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));

    const auto key = [](Qt::Key k) {
        return [k](QWidget *calendar) {
            // The key goes to the part of the calendar that has the focus, as it would for a user,
            // or to the calendar itself if none has it.
            QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, k, Qt::ControlModifier);
        };
    };
    const auto item = [this](const char *array, int index) {
        return [this, array, index](QWidget *) {
            QAction *action = m_window->menuItem(QLatin1String(array), index);
            action->setEnabled(true);
            action->trigger();
        };
    };
    const struct {
        const char *what;
        std::function<void(QWidget *)> act;
    } cases[] = {
        {"Ctrl+A", key(Qt::Key_A)},
        {"Ctrl+L", key(Qt::Key_L)},
        {"Ctrl+U", key(Qt::Key_U)},
        {"Help > Tolvar Software on the Web > Best Unauthorized Sites", item("mnuHelpSubWebSub", 0)},
        {"Help > Send Us Feedback via E-Mail", item("mnuHelpSub", 3)},
        {"Web", item("mnuWebSub", 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m_window->Show_Calendar();
        QPointer<QWidget> calendar = m_window->calendar;
        ASSERT_TRUE(calendar);
        ASSERT_TRUE(QTest::qWaitForWindowActive(calendar));

        QList<QWidget *> owners;
        QTimer answer;
        // A shown box keeps c.act() from returning, so only a timer that fires in the box's own
        // event loop can answer it. Each visible box is noted and its first button clicked.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    // The owner is read before the click, since the box may be gone after it. A
                    // box without a parent is noted as null, which does not equal the main window
                    // and so fails the test.
                    owners << (box->parentWidget() ? box->parentWidget()->window() : nullptr);
                    box->buttons().first()->click();
                }
        });
        answer.start(20);
        // Real boxes are shown only around the action; the mode is set back right after it so that
        // no later box waits for an answer.
        MessageBox::setUnattended(false);
        c.act(calendar);
        QApplication::processEvents();
        MessageBox::setUnattended(true);
        answer.stop();
        ASSERT_EQ(owners.size(), 1);
        EXPECT_EQ(owners[0], m_window.get());
        // The pointer turns null only when the calendar has been deleted, which is more than being
        // hidden.
        EXPECT_TRUE(vtx::test::waitUntil([&] { return !calendar; }, 1000)) << "the drop-down closed itself";
    }
    setBrowserLauncher({});
}

TEST_F(MenusTest, PollstersAndBcsFollowTheDatafilesSwitches)
{
    const struct {
        const char *ap, *usaToday, *harris, *bcs;
        bool menu;
        std::array<bool, 3> items;
        bool bcsShown;
    } cases[] = {{"1", "0", "1", "1", true, {true, false, true}, true},
                 {"0", "0", "0", "0", false, {false, false, false}, false},
                 {"", "2", "x", "", true, {false, true, false}, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ap);
        setDatafileKey(QStringLiteral("DISPLAYPOLL_AP"), QLatin1String(c.ap));
        setDatafileKey(QStringLiteral("DISPLAYPOLL_USATODAY"), QLatin1String(c.usaToday));
        setDatafileKey(QStringLiteral("DISPLAYPOLL_HARRIS"), QLatin1String(c.harris));
        setDatafileKey(QStringLiteral("ALLOWBCS"), QLatin1String(c.bcs));
        // Shown again before each case, so a result of hidden comes from the call below and a case
        // that hid the item does not decide the next one.
        m_window->menuItem(QStringLiteral("mnuDataSubGlancePollsSub"), 1)->setVisible(true);
        m_window->Set_Data_Driven_Menus();
        // The Pollsters entry is expected whenever at least one of its three polls is, and gone
        // when all three are off.
        EXPECT_EQ(m_window->menuItem(QStringLiteral("mnuDataSub"), 15)->isVisible(), c.menu);
        if (c.menu) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(m_window->menuItem(QStringLiteral("mnuDataSubPollstersSub"), i)->isVisible(), c.items[i]);
        }
        EXPECT_EQ(m_window->menuItem(QStringLiteral("mnuDataSubGlancePollsSub"), 1)->isVisible(), c.bcsShown);
    }
}

} // namespace

#include "test_menus.moc"
