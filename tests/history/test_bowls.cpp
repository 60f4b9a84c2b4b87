// The bowl windows on the sample: a bowl's details and games, a bowl never played, a defunct bowl's id
// opening the defunct list, the line-up with and without its bowl-count key, the calendar files read
// back by a vCalendar parser, and a school's bowl history with its record.

#include "history/BowlTexts.h"
#include "history/frmBowlLineup.h"
#include "history/frmBowls.h"
#include "history/frmTeamBowls.h"

#include "core/globals.h"
#include "output/SaveDialog.h"
#include "platform/db/Database.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "support/ListReading.h"
#include "support/UrlCatcher.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

using namespace vtx::core;
using namespace vtx::history;

using vtx::test::parseWithVobject;
using vtx::test::UrlCatcher;
namespace {

// Checks the bowl windows by opening them on the sample datafile and comparing what they show with
// SQL counts, fixed texts or their own layout. The windows take their input from globals instead
// of arguments, so the season, bowl id, mode or school has to be set before a window is created.
// openBowl() keeps that order for the bowl details window, while the line-up and school windows
// are created directly in their tests. The shared setup fixes the season label that titles are
// built from, and the shared teardown drops queued save dialog answers so that none reaches a
// later test.
class BowlsTest : public vtx::test::WindowTest<frmBowls> {
protected:
    void SetUp() override
    {
        // A fatal failure in the base setup only returns from the base function. The macro makes
        // this one return too, so nothing more is prepared on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        g_SeasonLabel = QStringLiteral("2007-08");
        g_ShowMyTimes = 0;
    }
    void TearDown() override
    {
        vtx::output::setNextSaveDialogAnswers({});
        WindowTest::TearDown();
    }
    static int count(const QString &sql, const QVariantList &params = {})
    {
        // Reads the first row without testing for one, which holds because SELECT COUNT(*) gives
        // exactly one row even when nothing matches. Pass only queries of that kind.
        return g_WeeklyDatafile.openSql(sql, params).value(0).toInt();
    }
    static std::unique_ptr<frmBowls> openBowl(int id, int defunctMode)
    {
        // Both globals are written on every call, since a window can change the mode itself, as it
        // does for bowl 101. The caller owns the returned window, which is already shown, so
        // visibility checks on its controls mean something.
        g_SelectedBowlID = id;
        g_BowlsDefunctMode = defunctMode;
        std::unique_ptr<frmBowls> w(vtx::frames::ListWindow::create<frmBowls>());
        w->show();
        return w;
    }
};

TEST_F(BowlsTest, ABowlsDetailsAndEveryGameNewestFirst)
{
    auto w = openBowl(26, 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Current Bowl Games"));
    EXPECT_EQ(w->cboBowls->currentText(), QStringLiteral("Rose"));
    EXPECT_EQ(w->lblBowlName->text(), QStringLiteral(" Rose Bowl"));
    EXPECT_EQ(w->lsvMain->listItems().count(),
              count(QStringLiteral("SELECT COUNT(*) FROM \"Bowl Games\" WHERE \"Bowl ID\" = ?"), {26}));
    const QStringList dates = vtx::test::columnTexts(w->lsvMain, 1);
    // The texts are turned into dates before comparing, because as plain text "9/1/1950" would
    // sort after "12/31/2006". Only the two ends of the list are compared, and they must differ.
    EXPECT_GT(QDate::fromString(dates.first(), QStringLiteral("M/d/yyyy")),
              QDate::fromString(dates.last(), QStringLiteral("M/d/yyyy")));
    EXPECT_FALSE(w->lblRecordCrowd[0]->text().isEmpty());
    EXPECT_TRUE(w->lblRecordCrowd[1]->text().startsWith(QLatin1Char('(')));
    // Every crowd, the record among them, fits in the stadium named with its seats: "Rose Bowl  (92,542)".
    const auto number = [](QString text) { return text.remove(QLatin1Char(',')).toInt(); };
    // For "Rose Bowl  (92,542)" the part after the last "  (" is "92,542)". chopped(1) removes the
    // bracket and number() the comma, which leaves 92542. A label without seats converts to 0 and
    // is caught by the next check, before any crowd is measured against it.
    const int seats = number(w->lblStadium->text().section(QStringLiteral("  ("), -1).chopped(1));
    EXPECT_GT(seats, 0) << w->lblStadium->text().toStdString();
    EXPECT_LE(number(w->lblRecordCrowd[0]->text()), seats);
    for (const QString &crowd : vtx::test::columnTexts(w->lsvMain, 6))
        if (crowd != QLatin1String("NA")) {
            EXPECT_LE(number(crowd), seats) << crowd.toStdString();
        }
    EXPECT_TRUE(w->tbrURL[0]->buttons().item(QStringLiteral("www")).tag().startsWith(QStringLiteral("http://")));
    // The copied text has Windows line ends, and the bowl's name must fill a line of its own.
    EXPECT_TRUE(w->copyText().contains(QStringLiteral("\r\nRose Bowl\r\n")));
}

// The Capital One Bowl's tie-ins are the Big Ten's and the SEC's second teams: every game of its seasons
// 1995-2006 as the window lists it sets a Big Ten team against an SEC team of that season.
TEST_F(BowlsTest, ABowlsGamesFollowItsConferenceTieIns)
{
    auto w = openBowl(25, 0);
    EXPECT_EQ(w->lblBowlName->text(), QStringLiteral(" Capital One Bowl"));
    // The lookup takes the season as well as the team, because the standings store a conference
    // for each year and a team may have moved since.
    const auto conference = [](const QString &team, int season) {
        return g_WeeklyDatafile
            .openSql(QStringLiteral("SELECT \"Conference ID\" FROM \"Historic Standings\" WHERE \"Team\" = ? "
                                    "AND \"year\" = ?"),
                     {team, season})
            .value(0)
            .toInt();
    };
    QStringList seasons;
    for (const auto &item : w->lsvMain->listItems()) {
        const QDate date = QDate::fromString(item.subItem(1), QStringLiteral("M/d/yyyy"));
        // A bowl season runs over New Year, so a game in January or February belongs to the year
        // before: 1/1/2007 and 12/30/2006 both give season 2006.
        const int season = date.month() <= 2 ? date.year() - 1 : date.year();
        if (season < 1995 || season > 2006)
            continue;
        seasons << QString::number(season);
        const QString game = QStringLiteral("%1: %2 - %3").arg(season).arg(item.subItem(2), item.subItem(4));
        const int a = conference(item.subItem(2), season), b = conference(item.subItem(4), season);
        // Smallest and largest are compared because the list puts the winner and loser, not the
        // conferences, in fixed columns. The ids 20 and 90 pass either way round, while two teams
        // of conference 20 fail on the largest.
        EXPECT_EQ(std::min(a, b), 20) << game.toStdString();
        EXPECT_EQ(std::max(a, b), 90) << game.toStdString();
    }
    // 1995 to 2006 inclusive is twelve seasons. Without this count the loop above would also pass
    // on a list that skipped every row.
    EXPECT_EQ(seasons.size(), 12) << seasons.join(QLatin1Char(' ')).toStdString();
}

// Another bowl chosen after a game low in the list was chosen and scrolled to: the new bowl's games show from
// their first; with no game chosen, the same.
TEST_F(BowlsTest, AnotherBowlsGamesShowFromTheirFirst)
{
    auto w = openBowl(26, 0);
    // Pending layout work has to run first, or the scroll bar would not yet have its real range.
    QApplication::processEvents();
    vtx::platform::ListView *list = w->lsvMain;
    QScrollBar *bar = list->verticalScrollBar();
    // Bowls with more games than the list shows at once, the Rose Bowl's among them.
    QList<int> long_;
    // The list keeps positions in the picker, not bowl ids, because the loop below moves by
    // setCurrentIndex(). The id for the query comes from the item's data.
    for (int i = 0; i < w->cboBowls->count(); ++i)
        if (count(QStringLiteral("SELECT COUNT(*) FROM \"Bowl Games\" WHERE \"Bowl ID\" = ?"),
                  {w->cboBowls->itemData(i)}) > 30)
            long_ << i;
    // Each of the two passes moves on to the next long bowl, so together with the starting one
    // three are needed.
    ASSERT_GE(long_.size(), 3);
    for (bool chosen : {true, false}) {
        SCOPED_TRACE(chosen ? "a game chosen" : "no game chosen");
        const int rows = list->listItems().count();
        ASSERT_GT(rows, 30);
        // Items count from 1 here, so rows - 2 is the third row from the end; with 31 rows it is
        // row 29.
        list->setSelectedItem(list->listItems().item(rows - 2));
        list->listItems().item(rows - 2).ensureVisible();
        // The selection is cleared only after scrolling, so the second pass starts from a list
        // that is scrolled down but has no game chosen.
        if (!chosen)
            list->setSelectedItem({});
        QApplication::processEvents();
        // This has to hold before the bowl changes, as a list that never left the top would pass
        // the later check without showing anything.
        ASSERT_GT(bar->value(), 0) << "the list did not scroll";
        // The second pass starts from the bowl the first one ended on. at() needs an entry at the
        // next position, so the Rose Bowl must have two more long bowls after it in the picker.
        const int next = long_.at(long_.indexOf(w->cboBowls->currentIndex()) + 1);
        w->cboBowls->setCurrentIndex(next);
        QApplication::processEvents();
        EXPECT_EQ(bar->value(), bar->minimum()) << qPrintable(w->cboBowls->currentText());
        // The model counts rows from 0, unlike the list items, so this is the first game. Checking
        // its rectangle as well as the scroll bar shows that the row itself lies within the
        // visible area.
        const QRect first = list->visualRect(list->model()->index(0, 1));
        EXPECT_TRUE(list->viewport()->rect().contains(first)) << "the first game is out of sight";
    }
}

TEST_F(BowlsTest, ABowlNeverPlayedAndADefunctId)
{
    auto fresh = openBowl(30, 0); // first played in the coming season
    // A bowl without games gets one placeholder row instead of an empty list, which is why item 1
    // exists and can be asked for its tag below.
    EXPECT_EQ(vtx::test::columnTexts(fresh->lsvMain, 1), QStringList{QStringLiteral("[New Bowl]")});
    EXPECT_EQ(fresh->lblRecordCrowd[0]->text(), QStringLiteral("NA"));
    EXPECT_FALSE(fresh->lblRecordCrowd[0]->isEnabled());
    EXPECT_EQ(fresh->lsvMain->listItems().item(1).tag(), QStringLiteral("TBD"));

    // The window is asked for the current bowls with an id from the defunct ones. It has to switch
    // modes itself and write the new mode back to the global.
    auto old = openBowl(101, 0);
    EXPECT_TRUE(old->defunct());
    EXPECT_EQ(g_BowlsDefunctMode, 1);
    EXPECT_EQ(old->windowTitle(), QStringLiteral("Defunct Bowl Games"));
    EXPECT_EQ(old->cboBowls->currentText(), QStringLiteral("Bluebonnet"));
    // isVisible() is also false for a control of a window not yet shown. openBowl() has shown this
    // one, so the result speaks for the toolbar itself.
    EXPECT_FALSE(old->tbrVCalendar->isVisible());
}

TEST_F(BowlsTest, AwardWinnersListTheWinningSideFirst)
{
    const struct {
        const char *mvp1, *mvp2, *team1, *team2, *shown;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "[Unknown]"},
        {"A. Back", nullptr, nullptr, nullptr, "A. Back"},
        {"A. Back", nullptr, "Iowa", nullptr, "Iowa:   A. Back"},
        {"A. Back", "B. End", "Iowa", "Texas", "Texas:   B. End          Iowa:   A. Back"},
    };
    for (const auto &c : cases) {
        // A null pointer becomes an empty QVariant, which is bound as SQL NULL, so the cases tell
        // a missing value from an empty text.
        auto v = [](const char *s) { return s ? QVariant(QString::fromLatin1(s)) : QVariant(); };
        // The row is made from bound values without reading a table, so each case controls its
        // columns exactly. The winner is fixed as Texas, which is why the last case puts B. End of
        // team 2 before A. Back of team 1.
        vtx::platform::db::Recordset rs = g_WeeklyDatafile.openSql(
            QStringLiteral(
                "SELECT ? AS \"MVP(s) 1\", ? AS \"MVP(s) 2\", ? AS \"MVP(s) Team 1\", ? AS \"MVP(s) Team 2\", "
                "'Texas' AS \"winner\""),
            {v(c.mvp1), v(c.mvp2), v(c.team1), v(c.team2)});
        EXPECT_EQ(bowlAwardText(rs), QLatin1String(c.shown));
    }
}

TEST_F(BowlsTest, LineupGrowsFromItsRowsWithoutTheBowlCountKey)
{
    std::unique_ptr<frmBowlLineup> with(vtx::frames::ListWindow::create<frmBowlLineup>());
    with->show();
    const int rows = count(QStringLiteral("SELECT COUNT(*) FROM \"Bowls\" WHERE \"Active\" <> 0"));
    EXPECT_EQ(with->lsvMain->listItems().count(), rows);
    const int height = with->lsvMain->height();
    // The first window is measured and closed before the key is deleted, so the second is built
    // entirely without it and the two heights can be compared.
    with.reset();

    g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"Tolvar Registry\" WHERE \"Key\" = ?"),
                             {QStringLiteral("ACTIVEBOWLCOUNT")});
    std::unique_ptr<frmBowlLineup> without(vtx::frames::ListWindow::create<frmBowlLineup>());
    without->show();
    EXPECT_EQ(without->windowTitle(), QStringLiteral("2007-08 Bowl Lineup"));
    EXPECT_EQ(without->lsvMain->listItems().count(), rows);
    EXPECT_EQ(without->lsvMain->height(), height) << "the list keeps the height of its rows";

    // A chosen bowl's web link carries its scheme.
    without->lsvMain->listItems().item(1).setSelected(true);
    // Selecting the row sets the choice and the emitted signal plays the part of the click. The
    // button's tag is read only after both.
    emit without->lsvMain->itemClick(without->lsvMain->listItems().item(1));
    const QString www = without->tbrExportCopy->buttons().item(QStringLiteral("www")).tag();
    EXPECT_TRUE(www.startsWith(QStringLiteral("http://"))) << www.toStdString();
}

TEST_F(BowlsTest, CalendarFilesHoldOneEventPerBowl)
{
    std::unique_ptr<frmBowlLineup> w(vtx::frames::ListWindow::create<frmBowlLineup>());
    w->show();
    UrlCatcher files;
    QTemporaryDir dir;
    const QString all = dir.filePath(QStringLiteral("all.vcs"));
    // The answer has to be queued before the export asks for a file name, because no user is there
    // to give one.
    vtx::output::setNextSaveDialogAnswers({vtx::output::SaveDialogAnswer{all, 1}});
    w->exportAllBowlEvents();
    ASSERT_TRUE(QFile::exists(all));
    EXPECT_TRUE(files.opened.isEmpty()) << "the whole schedule is not opened";
    const QJsonObject parsed = parseWithVobject(all);
    const QJsonArray summaries = parsed.value(QStringLiteral("VEVENT.SUMMARY")).toArray();
    // The count comes from the same condition the line-up uses, active bowls only, so a bowl left
    // out or written twice changes the size.
    EXPECT_EQ(summaries.size(), count(QStringLiteral("SELECT COUNT(*) FROM \"Bowls\" WHERE \"Active\" <> 0")));
    EXPECT_EQ(summaries.at(0).toString(), QStringLiteral("Poinsettia Bowl"));

    const QString one = dir.filePath(QStringLiteral("one.vcs"));
    w->lsvMain->listItems().item(1).setSelected(true);
    vtx::output::setNextSaveDialogAnswers({vtx::output::SaveDialogAnswer{one, 1}});
    w->exportBowlEvent();
    ASSERT_TRUE(QFile::exists(one));
    // Unlike the whole schedule, a single event is handed on to be opened. Comparing the full list
    // also shows that it was opened once and that nothing came from the earlier export.
    EXPECT_EQ(files.opened, QStringList{QUrl::fromLocalFile(one).toString()});
    const QJsonObject single = parseWithVobject(one);
    EXPECT_EQ(single.value(QStringLiteral("VEVENT.SUMMARY")).toArray().size(), 1);
    const QString start = single.value(QStringLiteral("VEVENT.DTSTART")).toArray().at(0).toString();
    const QString end = single.value(QStringLiteral("VEVENT.DTEND")).toArray().at(0).toString();
    EXPECT_FALSE(start.isEmpty());
    EXPECT_NE(start, end);
}

TEST_F(BowlsTest, ASchoolsBowlHistoryAndRecord)
{
    g_FilterTeamName = QStringLiteral("Texas");
    std::unique_ptr<frmTeamBowls> w(vtx::frames::ListWindow::create<frmTeamBowls>());
    w->show();
    const int games = count(QStringLiteral("SELECT COUNT(*) FROM \"Bowl Games\" WHERE \"winner\" = ? OR \"loser\" = ?"),
                            {QStringLiteral("Texas"), QStringLiteral("Texas")});
    // A tied game also has its teams in the winner and loser columns, so a win needs the higher
    // score as well. Ties are what remains below: 10 games with 6 wins and 3 losses leave 1.
    const int wins = count(QStringLiteral("SELECT COUNT(*) FROM \"Bowl Games\" WHERE \"winner\" = ? AND "
                                          "\"Winner Score\" > \"Loser Score\""),
                           {QStringLiteral("Texas")});
    const int losses = count(QStringLiteral("SELECT COUNT(*) FROM \"Bowl Games\" WHERE \"loser\" = ? AND "
                                            "\"Winner Score\" > \"Loser Score\""),
                             {QStringLiteral("Texas")});
    ASSERT_GT(games, 0);
    EXPECT_EQ(w->lsvMain->listItems().count(), games);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Texas in Bowl Games (%1)").arg(games));
    // The comparison stops at the opening bracket, so the text inside it is not checked here.
    EXPECT_TRUE(w->lblSummary->text().startsWith(
        QStringLiteral("Texas has appeared in %1 bowl games with a record of:    %2 - %3 - %4   (")
            .arg(games)
            .arg(wins)
            .arg(losses)
            .arg(games - wins - losses)));
    // The column shows short names, so a bowl is listed as "Rose" and not "Rose Bowl".
    for (const QString &bowl : vtx::test::columnTexts(w->lsvMain, 2))
        EXPECT_FALSE(bowl.contains(QStringLiteral(" Bowl"))) << bowl.toStdString();
    EXPECT_EQ(w->lblMVPs->text(), bowlAwardPrompt());
}

// The school's record line beside the toolbar is there to read: a line high and its text whole.
TEST_F(BowlsTest, ASchoolsBowlRecordLineIsShownWhole)
{
    g_FilterTeamName = QStringLiteral("West Virginia");
    std::unique_ptr<frmTeamBowls> w(vtx::frames::ListWindow::create<frmTeamBowls>());
    w->show();
    // The sizes measured below are only final once the pending layout work has run.
    QCoreApplication::processEvents();
    const QString text = w->lblSummary->text();
    // The test stops here on a wrong text, since an empty line would fit any width and pass the
    // checks that follow.
    ASSERT_TRUE(text.startsWith(QStringLiteral("West Virginia has appeared in "))) << text.toStdString();
    const QFontMetrics metrics(w->lblSummary->font());
    EXPECT_TRUE(w->lblSummary->isVisible());
    EXPECT_GE(w->lblSummary->height(), metrics.height()) << "the line is " << w->lblSummary->height() << " pixels high";
    // The contents rectangle is measured instead of the label's full width, because a frame or
    // margin takes room that the text cannot use.
    EXPECT_GE(w->lblSummary->contentsRect().width(), metrics.horizontalAdvance(text))
        << "the line is " << w->lblSummary->width() << " pixels wide";
    // The cast gives null when the label is of another class. The condition then fails the check
    // instead of calling isElided() through a null pointer.
    auto *plain = dynamic_cast<vtx::platform::PlainLabel *>(w->lblSummary);
    EXPECT_TRUE(plain && !plain->isElided());
}

} // namespace

