// This week's games and the TV listings over the sample season: the games of a schedule day in Eastern
// time and in another zone, TBA kick-offs, the period and its steps, a game's box score at the size it was
// left at, the week's print preview a whole page at a time, the TV week the window opens at, and the
// GamePlan switch.

#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "output/RegisterWindows.h"
#include "output/WebLinks.h"
#include "output/frmBoxScore.h"
#include "output/frmPrint.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "schedules/RegisterWindows.h"
#include "schedules/frmTVSchedule.h"
#include "schedules/frmThisWeeksGames.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::platform::ListItem;
using vtx::platform::MessageBox;
using vtx::schedules::frmThisWeeksGames;
using vtx::schedules::frmTVSchedule;

using vtx::test::wall;

namespace {

// Drives the schedule windows as a user would and checks the text, tags and settings they leave
// behind. Each test sets the clock and any options first, then creates its window by name through
// createWindow, and only then presses buttons or reads rows. The options are globals and saved
// settings shared with the windows, so SetUp gives them known values before a test changes any.
// Dialogs are caught by a modal handler whose lambda records what was seen into the test's own
// variables, and the checks follow once the button press returns.
class ScheduleWindows : public vtx::test::EasternUserTest {
protected:
    void SetUp() override
    {
        // The base fixture must succeed first; on a fatal failure this macro leaves SetUp before
        // the globals below are touched.
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        Read_Datafile_Date();
        g_SeasonLabel = QStringLiteral("2007-08");
        g_ShowMyTimes = 0;
        g_ShowTeamRankings = 0;
        g_HomeGamesInUpperCase = 1;
        g_GamePlanChannels = 0;
        // Windows are created by name, so their names have to be registered before a test calls
        // createWindow.
        vtx::schedules::registerWindows();
    }
    void TearDown() override
    {
        // One test turns this on with -1, so it is put back before the base fixture is taken down.
        g_ShowMyTimes = 0;
        EasternUserTest::TearDown();
    }

    // Opens the games window at the program's date, then shows `days` from it.
    std::unique_ptr<frmThisWeeksGames> openGames(const QDate &date, int periodIndex)
    {
        // The clock is set before the window exists, because the window takes its start date from
        // it. Noon UTC falls on the same calendar date in both zones used here: in September it is
        // 8:00 AM Eastern and 5:00 AM Pacific.
        setToday(QDateTime(date, QTime(12, 0), Qt::UTC));
        std::unique_ptr<frmThisWeeksGames> w(
            static_cast<frmThisWeeksGames *>(createWindow(QStringLiteral("frmThisWeeksGames"))));
        // Index 0 is a single day, 1 the 7-day period and 2 a longer one.
        w->cboPeriod->setCurrentIndex(periodIndex);
        return w;
    }
    // Finds the first row whose home team, column 2, begins with the given text in either case, so
    // it works whether or not home teams are shown in capitals. With no match it returns a null
    // item, which callers test with isNull() before reading columns.
    static ListItem rowOf(vtx::platform::ListView *list, const QString &homeTeamStart)
    {
        for (const ListItem &item : list->listItems())
            if (item.subItem(2).startsWith(homeTeamStart, Qt::CaseInsensitive))
                return item;
        return {};
    }
};

} // namespace

TEST_F(ScheduleWindows, ADayListsItsGamesUntilFiveInTheMorningInEasternTime)
{
    auto w = openGames(QDate(2007, 9, 22), 0); // Saturday; Hawaii kicks off at 12:05 AM Sunday Eastern
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Division I FBS Schedule for Saturday, September 22, 2007"));
    EXPECT_EQ(w->lblStartDateLbl->text(), QStringLiteral("of:"));
    const ListItem hawaii = rowOf(w->lsvMain, QStringLiteral("HAWAII"));
    ASSERT_FALSE(hawaii.isNull());
    EXPECT_EQ(hawaii.text(), QStringLiteral("San Diego State"));
    EXPECT_EQ(hawaii.subItem(1), QStringLiteral("at"));
    // The game belongs to Saturday's schedule but shows its own calendar date, since 12:05 AM
    // Eastern is already the 23rd.
    EXPECT_EQ(hawaii.subItem(3), QStringLiteral("9/23"));
    EXPECT_EQ(hawaii.subItem(4), QStringLiteral("12:05 AM"));
    EXPECT_EQ(hawaii.listSubItems().item(4).toolTipText(), QStringLiteral("Eastern Time"));
    // section('|', 2) skips the first two fields and returns the rest, separators included: the
    // Eastern kick-off, the opponent and the H. The first field is the team number compared with
    // g_MatchupTeamID below.
    EXPECT_EQ(hawaii.tag().section('|', 2), QStringLiteral("9/23/2007 12:05 AM|San Diego State|H"));
    EXPECT_TRUE(w->lblFootnote->text().startsWith(QStringLiteral("Dates and times are shown in Eastern Time")));
    // The first row is the selected game.
    EXPECT_EQ(g_MatchupTeamID, w->lsvMain->listItems().item(1).tag().section('|', 0, 0).toInt());

    // The next day starts at 5:00 AM: Hawaii's game is not Sunday's.
    w->tbrTimeController_ButtonClick(QStringLiteral("fday"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Division I FBS Schedule for Sunday, September 23, 2007"));
    // 12:05 AM on the 23rd comes before Sunday's 5:00 AM start, so stepping one day on must drop
    // the game rather than list it twice.
    EXPECT_TRUE(rowOf(w->lsvMain, QStringLiteral("HAWAII")).isNull());
}

TEST_F(ScheduleWindows, TheUsersOwnZoneShowsTheSameGameOnItsOwnEvening)
{
    // The option and the zone are both set before the window is opened, so that its first listing
    // already uses them.
    g_ShowMyTimes = -1;
    setUserTimeZone(QTimeZone(QByteArrayLiteral("America/Los_Angeles")));
    auto w = openGames(QDate(2007, 9, 22), 0);
    const ListItem hawaii = rowOf(w->lsvMain, QStringLiteral("HAWAII"));
    ASSERT_FALSE(hawaii.isNull());
    // Pacific time is three hours behind Eastern, so 12:05 AM on the 23rd becomes 9:05 PM on the
    // 22nd, which is the program's date and therefore reads as Today.
    EXPECT_EQ(hawaii.subItem(3), QStringLiteral("Today"));
    EXPECT_EQ(hawaii.subItem(4), QStringLiteral("9:05 PM"));
    EXPECT_EQ(hawaii.listSubItems().item(4).toolTipText(), QStringLiteral("Pacific Time"));
    // The tag keeps the Eastern time the datafile looks games up by.
    EXPECT_EQ(hawaii.tag().section('|', 2, 2), QStringLiteral("9/23/2007 12:05 AM"));
}

TEST_F(ScheduleWindows, KickOffsStillToBeAnnouncedShowTba)
{
    auto w = openGames(QDate(2007, 11, 17), 0);
    const ListItem cal = rowOf(w->lsvMain, QStringLiteral("ILLINOIS"));
    ASSERT_FALSE(cal.isNull());
    // Only the time gives way to TBA; the network in the next column is still listed.
    EXPECT_EQ(cal.subItem(4), QStringLiteral("TBA"));
    EXPECT_EQ(cal.subItem(5), QStringLiteral("ABC"));
}

TEST_F(ScheduleWindows, PeriodsAndStepsMoveTheStartDate)
{
    auto w = openGames(QDate(2007, 9, 1), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Division I FBS Schedule for 7-Day Period Beginning September 1, 2007"));
    const int week = w->lsvMain->listItems().count();
    // Each step starts from the date the one before it left, so the order matters. Together they
    // make a round trip from September 1 back to September 1, which lets the game count be
    // compared with the one taken at the start.
    struct Step {
        const char *key;
        const char *date;
    } steps[] = {{"fweek", "Sep 8, 2007"},  {"fmonth", "Oct 8, 2007"}, {"bday", "Oct 7, 2007"},
                 {"bmonth", "Sep 7, 2007"}, {"bweek", "Aug 31, 2007"}, {"fday", "Sep 1, 2007"}};
    for (const Step &s : steps) {
        w->tbrTimeController_ButtonClick(QString::fromLatin1(s.key));
        EXPECT_EQ(w->lblDate->text(), QString::fromLatin1(s.date)) << s.key;
    }
    EXPECT_EQ(w->lsvMain->listItems().count(), week);
    w->cboPeriod->setCurrentIndex(2);
    EXPECT_GT(w->lsvMain->listItems().count(), week);
    EXPECT_EQ(w->lblStartDateLbl->text(), QStringLiteral("Starting:"));

    // A period without games: one row, a disabled list, no export.
    w->tbrTimeController_ButtonClick(QStringLiteral("bmonth"));
    // A month back from September 1 is August 1, and a single day there has no games.
    w->cboPeriod->setCurrentIndex(0);
    // The placeholder is a real list item, so an empty period counts one row, not zero.
    ASSERT_EQ(w->lsvMain->listItems().count(), 1);
    EXPECT_EQ(w->lsvMain->listItems().item(1).text(), QStringLiteral("[No games]"));
    EXPECT_FALSE(w->lsvMain->isEnabled());
    EXPECT_FALSE(w->tbrExportCopy->buttons().item(QStringLiteral("export")).enabled());

    // The date label's double-click goes back to the program's date.
    w->lblDate_DblClick();
    EXPECT_EQ(w->m_StartDate, QDate(2007, 9, 1));
}

TEST_F(ScheduleWindows, TheWebLinkButtonsNameTheSidesOfTheList)
{
    auto w = openGames(QDate(2007, 9, 1), 1);
    const vtx::platform::ToolButtons buttons = w->tbrExportCopy->buttons();
    EXPECT_EQ(buttons.item(QStringLiteral("wwwvisiting")).toolTipText(), QStringLiteral("Visiting Team WebLink"));
    EXPECT_EQ(buttons.item(QStringLiteral("wwwhome")).toolTipText(), QStringLiteral("Home Team WebLink"));
}

// A user reads a game's box score, grows its type twice, leaves with Esc and opens it again: it opens at the
// size it was left at, and the next Grow takes it two points further.
TEST_F(ScheduleWindows, ABoxScoreOpensAgainAtTheSizeItWasLeftAt)
{
    // The fixture registers only the schedule windows; the box score viewer belongs to the output
    // windows, which are registered here.
    vtx::output::registerWindows();
    vtx::output::installWebLinks();
    // A known starting size makes the later figures exact: 9, then 13 after two grows, then 15
    // after one more.
    Write_Setting(QStringLiteral("Options"), QStringLiteral("RTFFontSize"), QStringLiteral("9"));
    // Taking the 'H' row makes "Team" the home side, which is the column rowOf searches.
    vtx::platform::db::Recordset game = g_WeeklyDatafile.openSql(
        QStringLiteral("SELECT \"Team\", \"Date & Time (ET)\" FROM \"Schedule & Results\" WHERE \"Where\" = 'H' "
                       "AND \"Box Score\" LIKE '{\\rtf%' ORDER BY \"Date & Time (UTC)\" DESC LIMIT 1"));
    ASSERT_FALSE(game.eof()) << "the sample keeps its box scores as rich text";
    const QString home = game.value(0).toString();
    auto w = openGames(game.value(1).toDateTime().date(), 0);
    const ListItem row = rowOf(w->lsvMain, home);
    ASSERT_FALSE(row.isNull()) << home.toStdString();
    w->lsvMain->setSelectedItem(row);

    // The size the type is shown at: that of the box score's first letter.
    const auto shownSize = [](vtx::output::frmBoxScore *viewer) {
        QTextCursor at(viewer->rtfBoxScore->document());
        at.movePosition(QTextCursor::NextCharacter);
        return at.charFormat().font().pointSize();
    };
    struct Seen {
        int shown = 0, kept = 0, afterGrow = 0;
    };
    QList<Seen> seen;
    int grows = 2;
    // The handler stands in for the dialog's own modal loop and captures the test's variables by
    // reference, so it has to be cleared before they go out of scope.
    vtx::platform::setModalHandler([&](QDialog *d) {
        auto *viewer = static_cast<vtx::output::frmBoxScore *>(d);
        Seen s;
        // Both sizes are read before the type is grown, so they show how the viewer opened.
        s.shown = shownSize(viewer);
        s.kept = viewer->fontSize();
        for (int i = 0; i < grows; ++i)
            emit viewer->tbrCopy->buttonClick(viewer->tbrCopy->buttons().item(QStringLiteral("growfont")));
        s.afterGrow = shownSize(viewer);
        seen << s;
        QTest::keyClick(viewer, Qt::Key_Escape);
        return int(QDialog::Rejected);
    });
    const auto boxScore = [&] {
        emit w->tbrExportCopy->buttonClick(w->tbrExportCopy->buttons().item(QStringLiteral("boxscore")));
    };
    boxScore();
    ASSERT_EQ(seen.size(), 1) << "the box score opens";
    EXPECT_EQ(seen[0].shown, 9);
    EXPECT_EQ(seen[0].afterGrow, 13);
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("RTFFontSize")), QStringLiteral("13"));

    // The handler sees this change through its reference, so the second visit grows the type once:
    // 13 to 15.
    grows = 1;
    boxScore();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1].kept, 13);
    EXPECT_EQ(seen[1].shown, 13) << "it opens at the size it was left at";
    EXPECT_EQ(seen[1].afterGrow, 15);
    vtx::platform::setModalHandler({});
}

// The preview of a week's games at "Whole Page" opens on page 1, the one page drawn whole in view and no
// other page beside, above or below it; the scroll bar then brings page 2 alone.
TEST_F(ScheduleWindows, PrintPreviewAtWholePageShowsOnePageAtATime)
{
    Write_Setting(QStringLiteral("Printing"), QStringLiteral("ZoomMode"), QStringLiteral("9"));
    auto w = openGames(QDate(2007, 9, 1), 1);
    // The list has to be long enough to fill more than one printed page, or there would be no page
    // 2 to scroll to.
    ASSERT_GT(w->lsvMain->listItems().count(), 30);
    // The pages drawn in the preview's view, by number, each with the part of it in view.
    const auto pagesInView = [](vtx::output::frmPrint *preview) {
        QMap<int, QRect> shown;
        auto *view = preview->vspMain->findChild<QGraphicsView *>();
        const QRect viewport = view->viewport()->rect();
        int number = 0;
        for (QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder)) {
            if (item->parentItem())
                continue;
            ++number;
            const QRect at = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
            if (item->isVisible() && at.intersects(viewport))
                shown.insert(number, at);
        }
        return std::pair{shown, viewport};
    };
    int pages = 0;
    QString label, laterLabel;
    QMap<int, QRect> first, later;
    QRect viewport;
    vtx::platform::setModalHandler([&](QDialog *d) {
        auto *preview = qobject_cast<vtx::output::frmPrint *>(d);
        // Any other dialog is turned away, which leaves the page count at 0 and fails the check
        // below.
        if (!preview)
            return int(QDialog::Rejected);
        preview->show();
        // Pending events are handled so that the layout is settled before positions are measured;
        // the same is done after the scroll bar moves.
        QApplication::processEvents();
        pages = preview->vspMain->pageCount();
        label = preview->lblPage->text();
        std::tie(first, viewport) = pagesInView(preview);
        preview->scrPage->setValue(2);
        QApplication::processEvents();
        laterLabel = preview->lblPage->text();
        later = pagesInView(preview).first;
        preview->reject();
        return int(QDialog::Rejected);
    });
    w->toolbarButtonClick(w->tbrExportCopy, QStringLiteral("printpreview"));
    // Cleared before the assertions, since a failed one returns at once and the handler refers to
    // local variables.
    vtx::platform::setModalHandler({});
    ASSERT_GE(pages, 2);
    EXPECT_EQ(label.toStdString(), QStringLiteral("Page 1 of %1").arg(pages).toStdString());
    EXPECT_EQ(first.keys(), QList<int>{1}) << "pages in view as it opens";
    // One pixel of slack on each side allows for rounding when scene positions are mapped to whole
    // view pixels.
    EXPECT_TRUE(viewport.adjusted(-1, -1, 1, 1).contains(first.value(1))) << "page 1 whole in view";
    EXPECT_EQ(laterLabel.toStdString(), QStringLiteral("Page 2 of %1").arg(pages).toStdString());
    EXPECT_EQ(later.keys(), QList<int>{2}) << "pages in view on page 2";
}

TEST_F(ScheduleWindows, TvListingsOpenAtTheWeekOfTheUtcMomentAndListEachTelevisedGameOnce)
{
    // September 5 lies within September 4 to 10, the second entry of the list, hence index 1.
    setPresentMoment(wall(2007, 9, 5, 12, 0));
    std::unique_ptr<frmTVSchedule> w(static_cast<frmTVSchedule *>(createWindow(QStringLiteral("frmTVSchedule"))));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cboWeek->currentIndex(), 1);
    EXPECT_EQ(w->cboWeek->currentText(), QStringLiteral("Week 2  (September 4 to September 10)"));
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("College Football TV & Radio Listings, Week 2  (September 4 to September 10)"));
    ASSERT_GT(w->lsvMain->listItems().count(), 5);
    QSet<QString> seen;
    for (const ListItem &item : w->lsvMain->listItems()) {
        EXPECT_FALSE(item.listSubItems().item(4).toolTipText().isEmpty()); // televised, with its network
        // Visible columns and the first two tag fields together identify a game, so a repeated key
        // means it was listed twice.
        const QString game = item.subItem(1) + item.subItem(3) + item.tag().section('|', 0, 1);
        EXPECT_FALSE(seen.contains(game));
        seen.insert(game);
    }
    // After the season's end the last week.
    setPresentMoment(wall(2008, 1, 8, 5, 0));
    std::unique_ptr<frmTVSchedule> after(static_cast<frmTVSchedule *>(createWindow(QStringLiteral("frmTVSchedule"))));
    EXPECT_EQ(after->cboWeek->currentIndex(), after->cboWeek->count() - 1);
}

TEST_F(ScheduleWindows, GamePlanSwitchFollowsTheOptionAndSavesIt)
{
    g_GamePlanChannels = 1;
    std::unique_ptr<frmTVSchedule> w(static_cast<frmTVSchedule *>(createWindow(QStringLiteral("frmTVSchedule"))));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->chkESPNGamePlanChannels->isChecked());
    // click() toggles the box and emits the clicked signal as a user's press would.
    w->chkESPNGamePlanChannels->click();
    EXPECT_EQ(g_GamePlanChannels, 0);
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ESPNGamePlanChannels")), QStringLiteral("0"));
    // A games window opened afterwards must start from the changed option. The temporary window
    // lives until the end of this statement, so its check box can still be read.
    EXPECT_FALSE(openGames(QDate(2007, 11, 10), 1)->chkESPNGamePlanChannels->isChecked());
}
