// The Schedule and Results tab over the sample season: the team's games with sites, results and
// kick-offs, the game chosen at opening, the opponent's schedule and the series of the two teams, and the
// double-click, Enter and toolbar game actions.

#include "teamproperties/RegisterWindows.h"
#include "teamproperties/ScheduleResultsPane.h"
#include "teamproperties/frmTeamProperties.h"

#include "core/Datafiles.h"
#include "core/GameCells.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/Settings.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "output/SaveDialog.h"
#include "platform/db/Database.h"

#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"
#include "support/TeamPropertiesTest.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <functional>
#include <map>

using namespace vtx::core;
using vtx::platform::ListItem;
using vtx::platform::MessageBox;
using vtx::teamproperties::frmTeamProperties;
using vtx::teamproperties::ScheduleResultsPane;
using vtx::test::kWestVirginia;

namespace {

constexpr int kKansas = 328;

class SchedulePaneTest : public vtx::test::EasternUserTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        Read_Datafile_Date();
        vtx::teamproperties::registerWindows();
        g_LoadTabsOnDemand = 1;
        g_ShowTeamRankings = 0;
        g_HomeGamesInUpperCase = 1;
        g_ShowMyTimes = 0;
        g_SeasonYear = 2007;
        g_VarsitexDate = QDateTime(QDate(2007, 11, 12), QTime(12, 0), Qt::UTC);
        // The head-to-head window stands in as an empty dialog that records the game it was asked for.
        registerWindow(QStringLiteral("frmMatchup"), [this] {
            matchups << g_MatchupGameDate;
            return static_cast<QWidget *>(new QDialog);
        });
        setBoxScoreViewer([this] { boxScores << g_MatchupGameDate; });
        vtx::platform::closeModalsAtOnce();
    }
    void TearDown() override
    {
        window.reset();
        vtx::platform::closeModalsAtOnce();
        setBoxScoreViewer({});
        unregisterWindow(QStringLiteral("frmMatchup"));
        unregisterWindow(QStringLiteral("frmTeamProperties"));
        EasternUserTest::TearDown();
    }

    ScheduleResultsPane *open(int team)
    {
        g_PropertiesTeamID = team;
        g_CurrentTeamID = team;
        window.reset(static_cast<frmTeamProperties *>(createWindow(QStringLiteral("frmTeamProperties"))));
        return window->picPane[0]->findChild<ScheduleResultsPane *>();
    }
    static ListItem row(ScheduleResultsPane *pane, const QString &opponentStart)
    {
        for (const ListItem &item : pane->lsvMain->listItems())
            if (item.key().section('|', 1, 1).startsWith(opponentStart))
                return item;
        return {};
    }
    static void select(ScheduleResultsPane *pane, const ListItem &item)
    {
        pane->lsvMain->setSelectedItem(item);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(pane->lsvMain, &release);
    }

    std::unique_ptr<frmTeamProperties> window;
    QStringList matchups, boxScores;
};

} // namespace

TEST_F(SchedulePaneTest, TheSeasonShowsSitesResultsAndTheNextGameSelected)
{
    ScheduleResultsPane *pane = open(kWestVirginia);
    ASSERT_TRUE(pane);
    ASSERT_EQ(pane->lsvMain->listItems().count(), 12);
    const ListItem first = pane->lsvMain->listItems().item(1);
    EXPECT_EQ(first.text(), QStringLiteral("WESTERN MICHIGAN"));
    EXPECT_EQ(first.subItem(6), QStringLiteral("September 1"));
    EXPECT_EQ(first.listSubItems().item(6).toolTipText(), QStringLiteral("Saturday"));
    EXPECT_EQ(first.subItem(7), QStringLiteral("12:00 PM"));
    EXPECT_EQ(first.subItem(10), QStringLiteral("W"));
    EXPECT_EQ(first.listSubItems().item(10).toolTipText(), QStringLiteral("Won by 38"));
    EXPECT_EQ(first.subItem(11), QStringLiteral("62"));
    EXPECT_EQ(first.tag(), QStringLiteral("768|774|9/1/2007 12:00 PM"));
    EXPECT_EQ(row(pane, "Marshall").text(), QStringLiteral("at Marshall"));
    EXPECT_EQ(row(pane, "South Florida").subItem(10), QStringLiteral("L"));
    EXPECT_EQ(pane->lsvMain->columnHeaders().item(12).text(), QStringLiteral("WVU"));
    // A game still to come has no result.
    const ListItem connecticut = row(pane, "Connecticut");
    EXPECT_EQ(connecticut.subItem(10), QStringLiteral(" "));
    EXPECT_EQ(connecticut.listSubItems().item(10).toolTipText(), QStringLiteral("TBD"));

    // The first game on or after the program's date is the selected game.
    EXPECT_EQ(pane->lsvMain->selectedItem(), connecticut);
    EXPECT_EQ(g_MatchupOpponentID, 164);
    EXPECT_EQ(g_MatchupGameDate, QStringLiteral("11/24/2007 12:00 PM"));
    EXPECT_EQ(pane->lblOpponentScheduleLbl->text(), QStringLiteral(" Connecticut\n  2007 Schedule"));
    EXPECT_TRUE(pane->lblScheduleFootnote->text().contains(QStringLiteral("Home games are shown in CAPITAL letters.")));

    // Sorting the date column the other way puts the last game first.
    emit pane->lsvMain->columnClick(pane->lsvMain->columnHeaders().item(7));
    EXPECT_EQ(pane->lsvMain->listItems().item(1).key().section('|', 1, 1), QStringLiteral("Pittsburgh"));
}

// The game chosen at opening is the team's next game as the team list and the tray name it: a game earlier on
// the program date is still that day's, in Eastern times or the user's own, far from Eastern time too.
TEST_F(SchedulePaneTest, TheGameChosenAtOpeningIsTheTeamListsNextGame)
{
    const struct {
        const char *zone;
        int showMyTimes;
        QDateTime programDate; // on the user's clock
        const char *opponent;
    } cases[] = {
        // Saturday evening in New York: the noon game at Cincinnati is the day's.
        {"America/New_York", 0, QDateTime(QDate(2007, 11, 10), QTime(20, 0), Qt::UTC), "Cincinnati"},
        // Sunday morning in Tokyo: that game was at 2:00 AM, before the day began; Connecticut is next.
        {"Asia/Tokyo", -1, QDateTime(QDate(2007, 11, 11), QTime(8, 0), Qt::UTC), "Connecticut"},
        // Saturday night in Tokyo, times in Eastern: Saturday's noon game in Eastern time is still to come.
        {"Asia/Tokyo", 0, QDateTime(QDate(2007, 11, 10), QTime(23, 0), Qt::UTC), "Cincinnati"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.programDate.toString(Qt::ISODate).toStdString());
        setUserTimeZone(QTimeZone(QByteArray(c.zone)));
        g_ShowMyTimes = c.showMyTimes;
        g_VarsitexDate = c.programDate;
        ScheduleResultsPane *pane = open(kWestVirginia);
        ASSERT_TRUE(pane);
        const ListItem next = row(pane, QLatin1String(c.opponent));
        ASSERT_FALSE(next.isNull());
        EXPECT_EQ(pane->lsvMain->selectedItem().key().toStdString(), next.key().toStdString());
        window.reset();
    }
    g_ShowMyTimes = 0;
}

TEST_F(SchedulePaneTest, AFirstMeetingAndTheFavouritesBoldRowsShowWholeAtFirstOpening)
{
    // On the smallest screen the window is laid out for: a narrower one cuts the lists to keep it there.
    if (!vtx::test::onScreenOfSize({1024, 768}))
        return;
    const vtx::test::ProgramFontScope font;
    constexpr int kBostonCollege = 67;
    constexpr int kFloridaAtlantic = 229;
    // Opened before the season: the first game, against a team never met before, is the chosen one.
    g_VarsitexDate = QDateTime(QDate(2007, 8, 30), QTime(12, 0), Qt::UTC);
    g_FavoriteTeamID = kFloridaAtlantic;
    g_HighlightFavoriteTeam = 1;
    g_HighlightUseBold = 1;
    ScheduleResultsPane *pane = open(kBostonCollege);
    ASSERT_TRUE(pane);
    window->show();
    // The lists' columns settle once the layout's posted resizes have run.
    QTest::qWait(100);
    ASSERT_EQ(vtx::test::columnTexts(pane->lsvHistoricMatchups, 2), QStringList{"1st Meeting"});
    for (vtx::platform::ListView *list : {pane->lsvMain, pane->lsvOpponentSchedule, pane->lsvHistoricMatchups})
        EXPECT_EQ(vtx::test::cutCells(list), QStringList()) << list->objectName().toStdString();
    g_FavoriteTeamID = 0;
    g_HighlightFavoriteTeam = 0;
}

TEST_F(SchedulePaneTest, ChoosingAGameShowsTheOpponentsScheduleAndTheSeries)
{
    ScheduleResultsPane *pane = open(kWestVirginia);
    select(pane, row(pane, "Pittsburgh"));
    EXPECT_EQ(g_MatchupOpponentID, 545);
    const QStringList heading = pane->lblHistoricMatchupsLbl->text().split('\n');
    ASSERT_EQ(heading.size(), 3);
    EXPECT_EQ(heading[0], QStringLiteral(" Historic Matchups (s. 1891):"));
    EXPECT_EQ(heading[1], QStringLiteral("  West Virginia trails"));
    EXPECT_EQ(heading[2], QStringLiteral("  47 - 59 - 7   (.447)"));
    EXPECT_EQ(pane->lsvHistoricMatchups->listItems().count(), 113);
    EXPECT_TRUE(pane->cmdVoters->isEnabled());
    // The opponent's own schedule, this game in bold, with the site marks of that list.
    bool boldGame = false;
    for (const ListItem &item : pane->lsvOpponentSchedule->listItems())
        if (item.subItem(2) == QStringLiteral("@ West Virginia"))
            boldGame = item.bold();
    EXPECT_TRUE(boldGame);
}

TEST_F(SchedulePaneTest, GamesOutsideDivisionOneOfferNoMatchup)
{
    ScheduleResultsPane *pane = open(kKansas);
    const ListItem fcs = row(pane, "Villanova");
    ASSERT_FALSE(fcs.isNull());
    select(pane, fcs);
    EXPECT_EQ(g_MatchupOpponentID, 0);
    EXPECT_FALSE(pane->tbrScheduleToolbar->buttons().item(QStringLiteral("head-to-head")).enabled());
    EXPECT_FALSE(pane->tbrScheduleToolbar->buttons().item(QStringLiteral("www")).enabled());
    EXPECT_EQ(pane->lsvOpponentSchedule->listItems().item(1).subItem(2), QStringLiteral("FCS Schedules NA"));
    MessageBox::clearShownMessages();
    pane->lsvMain_Enter();
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_EQ(
        MessageBox::shownMessages().last().text,
        QStringLiteral("Head-to-Head Matchups are available only for games between two NCAA Division I FBS teams."));
    EXPECT_TRUE(matchups.isEmpty());
}

// A game the datafile no longer holds as listed (its texts changed since the list was filled): the
// calendar button writes no file and asks for none, and says why, as the matchup's calendar does.
TEST_F(SchedulePaneTest, TheCalendarOfAGameThatCannotBeFoundSaysWhy)
{
    ScheduleResultsPane *pane = open(kWestVirginia);
    select(pane, row(pane, "Pittsburgh"));
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Schedule & Results\" SET \"Opponent\" = 'Pitt' "
                                            "WHERE \"Team\" = 'West Virginia' AND \"Opponent\" = 'Pittsburgh'"));
    vtx::output::setNextSaveDialogAnswers({});
    MessageBox::clearShownMessages();
    emit pane->tbrScheduleToolbar->buttonClick(pane->tbrScheduleToolbar->buttons().item(QStringLiteral("vcalendar")));
    EXPECT_TRUE(vtx::output::saveDialogRequests().isEmpty());
    const auto told = MessageBox::shownMessages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].text.startsWith(QStringLiteral("Unable to export a vCalendar file")))
        << told[0].text.toStdString();
}

// A kick-off still to be announced is a day game, as the footnote says, even where the datafile marks it a
// night game: only announced night games show the moon.
TEST_F(SchedulePaneTest, AKickoffToBeAnnouncedShowsNoNightGamesMoon)
{
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Schedule & Results\" SET \"Night Game\" = -1 "
                                            "WHERE \"Team\" = 'West Virginia'"));
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Schedule & Results\" SET \"Date & Time (ET)\" = "
                                            "'2007-11-24 11:59:00', \"Date & Time (UTC)\" = '2007-11-24 16:59:00' "
                                            "WHERE \"Team\" = 'West Virginia' AND \"Opponent\" = 'Connecticut'"));
    ScheduleResultsPane *pane = open(kWestVirginia);
    ASSERT_TRUE(pane);
    const ListItem tba = row(pane, "Connecticut"), announced = row(pane, "Marshall");
    ASSERT_FALSE(tba.isNull());
    EXPECT_EQ(tba.subItem(7), QStringLiteral("TBA"));
    EXPECT_EQ(tba.listSubItems().item(5).reportIcon(), 0);
    EXPECT_EQ(tba.listSubItems().item(5).toolTipText(), QString());
    EXPECT_EQ(announced.listSubItems().item(5).reportIcon(), kNightGameIcon);
    EXPECT_EQ(announced.listSubItems().item(5).toolTipText(), QStringLiteral("Night Game"));
}

TEST_F(SchedulePaneTest, DoubleClickOpensTheBoxScoreOfCompletedGamesWhenAsked)
{
    ScheduleResultsPane *pane = open(kWestVirginia);
    pane->lsvMain->setSelectedItem(row(pane, "Cincinnati"));
    pane->lsvMain_DblClick();
    EXPECT_EQ(matchups, QStringList{QStringLiteral("11/10/2007 12:00 PM")});

    pane->chkDoubleClickAction->setChecked(true);
    EXPECT_EQ(window->m_DoubleClickAction, 1);
    pane->lsvMain_DblClick();
    EXPECT_EQ(boxScores, QStringList{QStringLiteral("11/10/2007 12:00 PM")});
    // A game after the datafile's date still opens the head-to-head window; Enter always does.
    pane->lsvMain->setSelectedItem(row(pane, "Pittsburgh"));
    pane->lsvMain_DblClick();
    pane->lsvMain->setSelectedItem(row(pane, "Cincinnati"));
    select(pane, row(pane, "Cincinnati"));
    pane->lsvMain_Enter();
    EXPECT_EQ(matchups, (QStringList{"11/10/2007 12:00 PM", "12/1/2007 7:45 PM", "11/10/2007 12:00 PM"}));
    EXPECT_EQ(boxScores.size(), 1);
}

// A double-click on the opponent's schedule heading or helmet opens the team that heading shows: the
// opponent of the game chosen in this schedule, whatever game another window (the conference composite
// schedule) chose since; with no game chosen it is still the team whose schedule is shown.
TEST_F(SchedulePaneTest, TheOpponentsHeadingOpensTheTeamItShows)
{
    constexpr int kSyracuse = 688, kWashingtonState = 754;
    const struct {
        const char *what;
        std::function<void(ScheduleResultsPane *)> before;
    } cases[] = {
        {"at once", [](ScheduleResultsPane *) {}},
        // Another window's game: the composite schedule writes the game its own grid chose.
        {"after another window chose its game", [](ScheduleResultsPane *) { g_MatchupOpponentID = kWashingtonState; }},
        // Ctrl+click lets the game go: the heading still shows Syracuse's schedule.
        {"with no game chosen",
         [](ScheduleResultsPane *pane) {
             const QModelIndex chosen = pane->lsvMain->model()->index(pane->lsvMain->selectedItem().index() - 1, 1);
             QTest::mouseClick(pane->lsvMain->viewport(), Qt::LeftButton, Qt::ControlModifier,
                               pane->lsvMain->visualRect(chosen).center());
             ASSERT_TRUE(pane->lsvMain->selectedItem().isNull());
         }},
    };
    for (const auto &c : cases)
        for (const bool helmet : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (helmet ? " on the helmet" : " on the heading"));
            ScheduleResultsPane *pane = open(kWestVirginia);
            window->show();
            select(pane, row(pane, "Syracuse"));
            ASSERT_TRUE(pane->lblOpponentScheduleLbl->text().startsWith(QStringLiteral(" Syracuse\n")));
            g_ReloadPropertiesTeamID = 0;
            MessageBox::clearShownMessages();
            const QStringList schedule = vtx::test::columnTexts(pane->lsvOpponentSchedule, 2);
            const QStringList series = vtx::test::columnTexts(pane->lsvHistoricMatchups, 0);
            ASSERT_NO_FATAL_FAILURE(c.before(pane));
            // The opponent's schedule and the series sorted anew stay Syracuse's.
            for (vtx::platform::ListView *list : {pane->lsvOpponentSchedule, pane->lsvHistoricMatchups})
                emit list->columnClick(list->columnHeaders().item(2));
            EXPECT_EQ(vtx::test::columnTexts(pane->lsvOpponentSchedule, 2).size(), schedule.size());
            EXPECT_TRUE(
                vtx::test::columnTexts(pane->lsvOpponentSchedule, 2).contains(QStringLiteral("@ West Virginia")));
            EXPECT_EQ(vtx::test::columnTexts(pane->lsvHistoricMatchups, 0).size(), series.size());
            EXPECT_TRUE(pane->lblOpponentScheduleLbl->text().startsWith(QStringLiteral(" Syracuse\n")));
            QTest::mouseDClick(helmet ? pane->picOpponentIcon : pane->lblOpponentScheduleLbl, Qt::LeftButton);
            EXPECT_TRUE(MessageBox::shownMessages().isEmpty())
                << MessageBox::shownMessages().value(0).text.toStdString();
            EXPECT_EQ(window->Reloading, 1);
            EXPECT_EQ(g_ReloadPropertiesTeamID, kSyracuse);
        }
    // A heading over a team outside Division I FBS says so, whatever game another window chose.
    ScheduleResultsPane *kansas = open(kKansas);
    window->show();
    select(kansas, row(kansas, "Villanova"));
    g_MatchupOpponentID = kWashingtonState;
    g_ReloadPropertiesTeamID = 0;
    MessageBox::clearShownMessages();
    QTest::mouseDClick(kansas->lblOpponentScheduleLbl, Qt::LeftButton);
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_EQ(MessageBox::shownMessages().last().text,
              QStringLiteral("The Team Properties screen is only available for NCAA Division I FBS teams."));
    EXPECT_EQ(window->Reloading, 0);
    EXPECT_EQ(g_ReloadPropertiesTeamID, 0);
}

namespace {

// The hue most of a region's coloured pixels have, in steps of 10 degrees; -1 when it has none.
int mainHue(const QImage &image, const QRect &region)
{
    int counts[36] = {};
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255 && c.hsvSaturation() > 60 && c.hsvHue() >= 0)
                ++counts[c.hsvHue() / 10];
        }
    int best = -1;
    for (int h = 0; h < 36; ++h)
        if (counts[h] > 0 && (best < 0 || counts[h] > counts[best]))
            best = h;
    return best;
}

} // namespace

// A game on both satellite-radio services shows, in the SR* column, one picture of the two services: each
// half in its own service's colours, the services in the order the game's code gives.
TEST_F(SchedulePaneTest, GamesOnBothSatelliteServicesShowBothServicesPictures)
{
    const QString system = g_SystemFilesDir;
    g_SystemFilesDir = vtx::test::builtProgramDir() + QLatin1String("/System");
    auto &lists = mainImageLists();
    if (lists.imlTeamIcons.count() == 0)
        Load_ImageList_Strip(&lists.imlTeamIcons, QStringLiteral("vtxtl32.dll"), 439);
    const auto iconOf = [](const char *code) {
        return g_WeeklyDatafile
                   .openSql(QStringLiteral("SELECT \"Icon ID\" FROM \"Radio Networks\" WHERE \"Code\" = ?"),
                            {QString::fromLatin1(code)})
                   .value(0)
                   .toInt() +
               120;
    };
    const int sirius = iconOf("S"), xm = iconOf("X");
    const SplitRadioIcons split = readSplitRadioIcons();
    const std::map<int, std::pair<int, int>> sides = {{split.siriusX2 + 120, {sirius, sirius}},
                                                      {split.siriusXm + 120, {sirius, xm}},
                                                      {split.xmX2 + 120, {xm, xm}},
                                                      {split.xmSirius + 120, {xm, sirius}}};
    ScheduleResultsPane *pane = open(kWestVirginia);
    ASSERT_TRUE(pane);
    int shown = 0;
    for (const ListItem &item : pane->lsvMain->listItems()) {
        const vtx::platform::ListSubItem radio = item.listSubItems().item(9);
        if (!radio.toolTipText().contains(QLatin1String("  &  ")))
            continue;
        ++shown;
        const auto it = sides.find(radio.reportIcon());
        ASSERT_NE(it, sides.end()) << "not a two-service picture: " << radio.reportIcon();
        const QImage picture = lists.imlTeamIcons.picture(radio.reportIcon()).toImage();
        ASSERT_FALSE(picture.isNull());
        const int w = picture.width(), h = picture.height();
        const QRect left(0, 0, w / 2 - 1, h), right(w / 2 + 1, 0, w - w / 2 - 1, h);
        const QImage leftService = lists.imlTeamIcons.picture(it->second.first).toImage();
        const QImage rightService = lists.imlTeamIcons.picture(it->second.second).toImage();
        EXPECT_EQ(mainHue(picture, left), mainHue(leftService, leftService.rect())) << "left half";
        EXPECT_EQ(mainHue(picture, right), mainHue(rightService, rightService.rect())) << "right half";
    }
    EXPECT_GT(shown, 0) << "no game on both services";
    g_SystemFilesDir = system;
}
