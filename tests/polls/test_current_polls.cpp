// The current polls: each team's movement since last week, the game columns written into the poll's rows
// before each fill and kept after a reopen, a failed row taking the whole write back, the time machine and
// the two game modes.

#include "polls/CurrentPollCells.h"
#include "polls/frmCurrentPolls.h"
#include "polls/RegisterWindows.h"
#include "core/WindowRegistry.h"
#include "platform/ui/MessageBox.h"

#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrolledWindow.h"
#include "platform/ui/ToolBar.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace vtx::core;
using vtx::platform::MessageBox;
using vtx::polls::frmCurrentPolls;

namespace {

// Runs the current polls window against the sample datafiles with the clock and the display
// options fixed. Opening the window or changing its mode writes game data into the rows of the
// shown poll and then fills the list, so the tests compare what the list shows with what stored()
// reads straight from the datafile. Tests that need special rows change the datafile by SQL,
// before the opening or before the step that rereads it.
class CurrentPollsTest : public vtx::test::EasternUserTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base only returns from the base's own SetUp; the wrapper makes it
        // end this one too, before anything relies on the datafiles.
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        // These are globals that outlive a test, so each one starts from the same values whatever
        // ran before it.
        g_SeasonYear = 2007;
        g_FavoriteTeamID = 0;
        g_ShowTeamRankings = 0;
        g_HomeGamesInUpperCase = 0;
        // The clock decides which game is next and which is previous, and it appears in the "as of
        // 11/10/2007" caption. It lies one day before the date of the week 11 poll.
        setToday(QDateTime(QDate(2007, 11, 10), QTime(10, 0), Qt::UTC));
    }
    void TearDown() override
    {
        // The window goes before the base tears down what it works on. Left to the fixture's
        // destructor, it would outlive that teardown.
        window.reset();
        EasternUserTest::TearDown();
    }
    void open()
    {
        // create() runs before reset() lets go of the old pointer, so on a second open() the new
        // window is built while the earlier object still exists.
        window.reset(vtx::frames::ListWindow::create<frmCurrentPolls>());
        window->show();
    }
    void choose(const QString &code)
    {
        // An entry's item data is the poll's number, used here as the index into the four codes,
        // so entries are found by poll and not by their position in the box. The data has to lie
        // between 0 and 3.
        for (int i = 0; i < window->cboPolls->count(); ++i)
            if (QLatin1String(std::array{"AP", "USA Today", "Harris", "TOLVAR"}[window->cboPolls->itemData(i).toInt()]) ==
                code)
                window->cboPolls->setCurrentIndex(i);
        // Also catches a code that no entry matched, which would leave the previous poll chosen.
        ASSERT_EQ(window->pollCode(), code);
    }
    QStringList column(int k) const { return vtx::test::columnTexts(window->lsvMain, k); }
    bool enabled(vtx::platform::ToolBar *bar, const char *key) const
    {
        return bar->buttons().item(QLatin1String(key)).enabled();
    }
    // One field of the poll's rows in place order, as the datafile holds them now.
    QVariantList stored(const QString &field, const QString &poll, int week) const
    {
        QVariantList out;
        // A field name cannot be bound as a parameter, so it is put into the text, while poll and
        // week are bound. With places running from 1 without gaps, entry r belongs to place r + 1.
        auto rs = g_WeeklyDatafile.openSql(
            QStringLiteral("SELECT \"%1\" FROM \"Polls\" WHERE \"Poll\" = ? AND \"Week\" = ? ORDER BY \"Place\"").arg(field),
            {poll, week}, vtx::platform::db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0);
        return out;
    }

    std::unique_ptr<frmCurrentPolls> window;
};

TEST(CurrentPollCells, MovementAndResultTexts)
{
    using vtx::polls::movementCell;
    // A change is this week's place minus last week's, so a negative one is a rise: -3 reads "Up
    // 3". Without a change the team was not ranked, and the least it can have climbed is from one
    // place below the last ranked: 25 + 1 - 20 gives "Up 6+". Place 26 after a list of 25, or a
    // last week with no teams at all, gives no such number and reads "?".
    const struct {
        QVariant change;
        int place, lastCount;
        const char *text;
        int icon;
        bool green;
    } moves[] = {
        {-3, 4, 25, "Up 3", 1, true},      {2, 9, 25, "Dn 2", 2, false}, {0, 7, 25, "--", 3, false},
        {QVariant(), 20, 25, "Up 6+", 1, true}, {QVariant(), 26, 25, "?", 3, false},
        {QVariant(), 3, 0, "?", 3, false},
    };
    for (const auto &m : moves) {
        const auto cell = movementCell(m.change, m.place, m.lastCount);
        EXPECT_EQ(cell.text, QLatin1String(m.text));
        EXPECT_EQ(cell.icon, m.icon) << m.text;
        EXPECT_EQ(cell.colour == QColor(0, 0x80, 0), m.green) << m.text;
    }
    using vtx::polls::previousGameCells;
    // The first score is the team's own and decides the result word. The score text puts the
    // higher number first, so a 17 to 31 loss still reads "31-17".
    EXPECT_EQ(previousGameCells(31, 17, QStringLiteral("Navy")).result, QStringLiteral("Beat"));
    EXPECT_EQ(previousGameCells(17, 31, QStringLiteral("Navy")).opponent, QStringLiteral("Navy  31-17"));
    EXPECT_EQ(previousGameCells(17, 31, QStringLiteral("Navy")).result, QStringLiteral("Lost to"));
    EXPECT_EQ(previousGameCells(21, 21, QStringLiteral("Navy")).result, QStringLiteral("Tied"));
    // Null scores mean that no game was found, which is kept apart from a 0-0 tie.
    EXPECT_EQ(previousGameCells(QVariant(), QVariant(), QString()).opponent, QStringLiteral("No games yet played"));
}

// Follows one opening from the datafile to the list and back: the movements come from the stored
// changes, and the next games shown are also stored in the poll's rows.
TEST_F(CurrentPollsTest, CurrentWeekShowsMovementsAndWritesNextGamesThatSurviveAReopen)
{
    open();
    EXPECT_EQ(window->pollCode(), QStringLiteral("AP"));
    EXPECT_EQ(window->lblPollWeek->text(), QStringLiteral("Week 11"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("AP Writers' Poll Top 25 - (Week 11 - November 11, 2007)"));
    EXPECT_EQ(window->lastWeekRanked(), 25);
    ASSERT_EQ(window->lsvMain->listItems().count(), 25);
    EXPECT_EQ(column(1).mid(0, 3), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(window->lsvMain->columnHeaders().item(12).text().startsWith(QLatin1String("Next Game  (as of 11/10/2007)")));

    // Each movement from the datafile's change, and the sample has rises, falls and new entries.
    const QVariantList change = stored(QStringLiteral("Change"), QStringLiteral("AP"), 11);
    const QStringList moves = column(6);
    bool up = false, down = false, fresh = false;
    for (int r = 0; r < moves.size(); ++r) {
        // The lists read from the datafile count from 0 and the list items from 1, so row r of the
        // datafile is item r + 1.
        const QVariant c = change[r];
        const auto item = window->lsvMain->listItems().item(r + 1);
        if (c.isNull()) {
            fresh = true;
            // The place is r + 1 and last week ranked 25, so a new team at place 20 has to read
            // "Up 6+".
            EXPECT_EQ(moves[r], QStringLiteral("Up %1+").arg(26 - (r + 1)));
        } else if (c.toInt() < 0) {
            up = true;
            EXPECT_EQ(moves[r], QStringLiteral("Up %1").arg(-c.toInt()));
            EXPECT_EQ(item.listSubItems().item(6).foreColor(), QColor(0, 0x80, 0));
            EXPECT_EQ(item.listSubItems().item(1).reportIcon(), 1);
        } else if (c.toInt() > 0) {
            down = true;
            EXPECT_EQ(moves[r], QStringLiteral("Dn %1").arg(c.toInt()));
            EXPECT_EQ(item.listSubItems().item(1).reportIcon(), 2);
        }
    }
    // The branches above check nothing for a kind of movement the sample lacks; this makes sure
    // that all three occurred.
    EXPECT_TRUE(up && down && fresh);

    // The next games were written into the poll's rows; they are there after the datafiles reopen.
    const QStringList games = column(11);
    const QVariantList written = stored(QStringLiteral("Opponent"), QStringLiteral("AP"), 11);
    // At least 21 of the 25 rows must have an opponent, so that the comparisons after the reopen
    // have something to compare. Up to four may be empty.
    EXPECT_GT(std::count_if(written.begin(), written.end(), [](const QVariant &v) { return !v.toString().isEmpty(); }), 20);
    // The window is released before the datafiles it reads are closed under it.
    window.reset();
    g_WeeklyDatafile.close();
    g_HistoricDatafile.close();
    Open_Datafiles();
    // Equal values after closing and opening again show that the write was committed and did not
    // live only in the open connection.
    EXPECT_EQ(stored(QStringLiteral("Opponent"), QStringLiteral("AP"), 11), written);
    for (int r = 0; r < games.size(); ++r) {
        // Every text contains the empty text, so a row without an opponent would prove nothing.
        if (!written[r].toString().isEmpty()) {
            EXPECT_TRUE(games[r].contains(written[r].toString())) << games[r].toStdString();
        }
    }
}

TEST_F(CurrentPollsTest, TimeMachineStopsAtPreseasonAndTheCurrentWeek)
{
    open();
    auto *back = window->tbrTimeController[0];
    auto *forward = window->tbrTimeController[1];
    EXPECT_TRUE(enabled(back, "bweek"));
    EXPECT_FALSE(enabled(forward, "fweek"));
    // Eleven steps lead from week 11 to week 0, which is the preseason poll.
    for (int i = 0; i < 11; ++i)
        window->tbrTimeController_ButtonClick(QStringLiteral("bweek"));
    EXPECT_EQ(window->shownWeek(), 0);
    EXPECT_EQ(window->lblPollWeek->text(), QStringLiteral("Preseason"));
    EXPECT_TRUE(window->windowTitle().contains(QLatin1String("(Preseason - ")));
    EXPECT_FALSE(enabled(back, "bweek"));
    EXPECT_TRUE(enabled(forward, "fweek"));
    // The preseason poll has no earlier week in its own season to count, so the number of ranked
    // teams comes from the value kept for the end of last season.
    EXPECT_EQ(window->lastWeekRanked(),
              settingNumber(Read_Datafile_Registry(QStringLiteral("ENDOFLASTSEASONNUMBERTEAMSRANKEDAP"))));
    window->tbrTimeController_ButtonClick(QStringLiteral("bweek")); // a beep, nothing else
    EXPECT_EQ(window->shownWeek(), 0);
    window->tbrTimeController_ButtonClick(QStringLiteral("fweek"));
    EXPECT_EQ(window->lblPollWeek->text(), QStringLiteral("Week 1"));
}

TEST_F(CurrentPollsTest, PollWithoutLastWeekCountsNoRankedTeams)
{
    // The AP poll of week 4 counts 25 teams of week 3; the Harris poll begins in week 4 and has no week 3.
    open();
    // Seven steps back from week 11 lead to week 4.
    for (int i = 0; i < 7; ++i)
        window->tbrTimeController_ButtonClick(QStringLiteral("bweek"));
    ASSERT_EQ(window->shownWeek(), 4);
    EXPECT_EQ(window->lastWeekRanked(), 25);
    // Changing the poll keeps the week, so Harris is shown for week 4 as well.
    choose(QStringLiteral("Harris"));
    EXPECT_EQ(window->lastWeekRanked(), 0);
    // Having all 25 rows keeps the loop below from passing on an empty list. Even the team in
    // first place reads "?", as nothing is known of the week before.
    ASSERT_EQ(window->lsvMain->listItems().count(), 25);
    for (const QString &move : column(6))
        EXPECT_EQ(move, QStringLiteral("?"));
}

TEST_F(CurrentPollsTest, FailedRowRollsTheWholeWriteBackAndSaysSo)
{
    open();
    // Opening the window has already written the games, so this is the state that a successful
    // write has to bring back at the end.
    const QVariantList before = stored(QStringLiteral("Opponent"), QStringLiteral("AP"), 11);
    // Puts one recognisable value into every row, so that a row written and not taken back would
    // stand out.
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Polls\" SET \"Opponent\" = 'Stale' WHERE \"Poll\" = 'AP' AND \"Week\" = 11"));
    // The last row of the poll refuses its update.
    g_WeeklyDatafile.execute(QStringLiteral("CREATE TRIGGER \"refuse\" BEFORE UPDATE ON \"Polls\" WHEN OLD.\"Poll\" = 'AP' "
                                            "AND OLD.\"Week\" = 11 AND OLD.\"Place\" = 25 "
                                            "BEGIN SELECT RAISE(ABORT, 'row locked'); END"));
    MessageBox::clearShownMessages();

    // RAISE(ABORT) undoes only the statement that failed and leaves a running transaction open, so
    // earlier rows keep their new values until the method itself rolls back. Finding "Stale" in
    // all rows, and not just at place 25, is the proof that it did.
    EXPECT_FALSE(window->Update_Poll_Game_Data());
    for (const QVariant &v : stored(QStringLiteral("Opponent"), QStringLiteral("AP"), 11))
        EXPECT_EQ(v.toString(), QStringLiteral("Stale"));
    // One message for the whole write, not one for each row.
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_TRUE(MessageBox::shownMessages().first().text.contains(QLatin1String("could not be brought up to date")));

    // With the trigger gone the same call has to succeed, which shows that the failure left no
    // transaction open to block the next write.
    g_WeeklyDatafile.execute(QStringLiteral("DROP TRIGGER \"refuse\""));
    EXPECT_TRUE(window->Update_Poll_Game_Data());
    EXPECT_EQ(stored(QStringLiteral("Opponent"), QStringLiteral("AP"), 11), before);
}

TEST_F(CurrentPollsTest, PreviousGamesShowResultsTiesAndTheModeIsRemembered)
{
    open();
    // The first team's last game, made a tie.
    const QString first = stored(QStringLiteral("School"), QStringLiteral("AP"), 11).first().toString();
    // The subquery finds the team's latest game with a score before the fixed clock time; times
    // written year first compare correctly as text. ?1 stands in both places for the one bound
    // value.
    g_WeeklyDatafile.execute(
        QStringLiteral("UPDATE \"Schedule & Results\" SET \"they\" = \"we\" WHERE \"Team\" = ?1 AND \"Date & Time (UTC)\" = "
                       "(SELECT MAX(\"Date & Time (UTC)\") FROM \"Schedule & Results\" WHERE \"Team\" = ?1 AND "
                       "\"Date & Time (UTC)\" < '2007-11-10 10:00:00' AND \"we\" IS NOT NULL)"),
        {first});
    // Switching the mode writes the poll's rows again, now with the previous games, and refills
    // the list. The tie set above therefore has to be stored before this line.
    window->optGame[0]->setChecked(true);
    EXPECT_EQ(window->lsvMain->columnHeaders().item(11).text(), QStringLiteral("Result"));
    EXPECT_TRUE(window->lsvMain->columnHeaders().item(12).text().startsWith(QLatin1String("Previous Game  (as of")));
    EXPECT_TRUE(window->lblFootnote->isHidden());
    const QStringList results = column(10);
    ASSERT_EQ(results.size(), 25);
    EXPECT_EQ(results.first(), QStringLiteral("Tied"));
    // Read after the switch, so these are the scores that the fill has just written and the list
    // was built from.
    const QVariantList we = stored(QStringLiteral("we"), QStringLiteral("AP"), 11);
    const QVariantList they = stored(QStringLiteral("they"), QStringLiteral("AP"), 11);
    // Starts at the second row because the first was made a tie, which the two-way choice below
    // does not cover.
    for (int r = 1; r < 25; ++r) {
        // A null score would turn into 0 and pass for a real result.
        ASSERT_FALSE(we[r].isNull());
        EXPECT_EQ(results[r], we[r].toInt() > they[r].toInt() ? QStringLiteral("Beat") : QStringLiteral("Lost to"));
        EXPECT_TRUE(column(11)[r].endsWith(QStringLiteral("  %1-%2")
                                               .arg(std::max(we[r].toInt(), they[r].toInt()))
                                               .arg(std::min(we[r].toInt(), they[r].toInt()))));
    }
    // A row selected in previous-game mode offers its box score, never a calendar file.
    window->lsvMain->setSelectedItem(window->lsvMain->listItems().item(2));
    window->lsvMain->setFocus();
    // The focus event is sent directly because setFocus() delivers none while the window is not
    // the active one. The buttons are checked after it, with a row already selected.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(window->lsvMain, &focus);
    EXPECT_FALSE(enabled(window->tbrExportCopy, "vcalendar"));
    EXPECT_TRUE(enabled(window->tbrExportCopy, "www"));

    window->close();
    // The stored value is the index of the chosen option: "0" for previous games, "1" for next
    // games.
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("PollsLastGame")), QStringLiteral("0"));
    // A new window has to pick the mode up from the setting alone, and fill its list accordingly.
    open();
    EXPECT_TRUE(window->optGame[0]->isChecked());
    EXPECT_EQ(column(10).first(), QStringLiteral("Tied"));
}

TEST_F(CurrentPollsTest, ListedTeamWithoutAnIdAndAPollBeyondTwentyFive)
{
    // Added before the window opens, so that the first write and fill already meet a 26th row
    // whose ID is null.
    g_WeeklyDatafile.execute(QStringLiteral(
        "INSERT INTO \"Polls\" (\"Poll\", \"Week\", \"Date\", \"Place\", \"School\", \"ID\", \"Points\", \"OW\", \"OL\", "
        "\"O%\") VALUES ('AP', 11, '2007-11-11 00:00:00', 26, 'Appalachian State', NULL, 12, 8, 1, 0.889)"));
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Polls\" SET \"1st Place Votes\" = 0 WHERE \"Poll\" = 'AP' AND "
                                            "\"Week\" = 11 AND \"Place\" = 25"));
    // Chooses next-game mode explicitly, as the cells checked below are those of that mode.
    Write_Setting(QStringLiteral("Options"), QStringLiteral("PollsLastGame"), QStringLiteral("1"));
    open();
    EXPECT_EQ(window->lsvMain->listItems().item(25).subItem(3), QStringLiteral("0")) << "no first-place votes";
    EXPECT_TRUE(window->windowTitle().startsWith(QLatin1String("AP Writers' Poll Top 25 Plus - (Week 11")));
    ASSERT_EQ(window->lsvMain->listItems().count(), 26);
    const auto row = window->lsvMain->listItems().item(26);
    EXPECT_EQ(row.subItem(2), QStringLiteral("Appalachian State"));
    // The row has no stored change, and place 26 lies beyond last week's 25, so no least climb can
    // be given.
    EXPECT_EQ(row.subItem(6), QStringLiteral("?"));
    EXPECT_EQ(row.subItem(10), QStringLiteral(" "));
    EXPECT_EQ(row.subItem(11), QString());
    // stored() orders by place, so last() is the added row. Its date field holds a marker for a
    // team without an ID in place of a game time.
    EXPECT_TRUE(vtx::polls::isNoTeamMarker(stored(QStringLiteral("Date (ET)"), QStringLiteral("AP"), 11).last()));
    window->lsvMain->setSelectedItem(row);
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(window->lsvMain, &focus);
    EXPECT_FALSE(enabled(window->tbrExportCopy, "matchup"));
    EXPECT_FALSE(enabled(window->tbrExportCopy, "www"));
    MessageBox::clearShownMessages();
    // The double click is raised as a signal. For this row it has to end in a single message,
    // without a matchup being opened.
    emit window->lsvMain->dblClick();
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_EQ(MessageBox::shownMessages().first().text,
              QStringLiteral("Head-to-Head Matchup feature is only available for games between two NCAA Division I "
                             "FBS teams."));
}

} // namespace

namespace {

TEST_F(CurrentPollsTest, PollVotersButtonOpensTheShownPollsVoters)
{
    // The voters window is opened through the registry, so it has to be registered before the
    // button is clicked. The three names are taken out again below so that later tests find the
    // registry without them.
    vtx::polls::registerWindows();
    open();
    choose(QStringLiteral("USA Today"));
    QString caption;
    // Answers the dialog in place of a user: it notes the title and returns at once, so the click
    // does not wait for input. The lambda holds a reference to the local caption and must not stay
    // installed beyond this test.
    vtx::platform::setModalHandler([&](QDialog *d) {
        caption = d->windowTitle();
        return int(QDialog::Rejected);
    });
    window->cmdPollsters->click();
    vtx::platform::closeModalsAtOnce();
    unregisterWindow(QStringLiteral("frmPollsters"));
    unregisterWindow(QStringLiteral("frmBCS"));
    unregisterWindow(QStringLiteral("frmCurrentPolls"));
    EXPECT_EQ(caption, QStringLiteral("2007 USA Today Coaches' Poll Voters"));
    // 1 is the number that the poll box keeps for USA Today, the same one that choose() uses as
    // its index.
    EXPECT_EQ(g_PollstersPollID, 1);
    EXPECT_EQ(g_PollstersYear, 2007);
}

} // namespace

TEST_F(CurrentPollsTest, OnAScreenTooNarrowForItTheWindowOpensAtItsTopLeftAndStaysThereAsTheWeekChanges)
{
    open();
    // Focus is only given to a widget of the active window, and the scrolling under test follows
    // the focus.
    QApplication::setActiveWindow(window.get());
    // Handling one event can post others, such as a layout followed by a scroll, so several rounds
    // are run before the position is read.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // There is a scroller only when the window is larger than the screen. Without one there is no
    // position to check, and the test is skipped.
    QScrollArea *scroller = vtx::platform::contentScroller(window.get());
    if (!scroller)
        GTEST_SKIP() << "the window fits this screen: nothing scrolls";
    const auto atTopLeft = [&] {
        return scroller->horizontalScrollBar()->value() == 0 && scroller->verticalScrollBar()->value() == 0;
    };
    // "#" and "Team" in view, not the far corner where Close takes the focus.
    EXPECT_TRUE(atTopLeft()) << "opened scrolled to " << scroller->horizontalScrollBar()->value() << ","
                             << scroller->verticalScrollBar()->value();
    // Measured in the scroller's viewport, a negative x would mean that the list's left edge is
    // scrolled out of sight.
    EXPECT_GE(window->lsvMain->mapTo(scroller->viewport(), QPoint(0, 0)).x(), 0);
    // A week back gives the poll box the focus: the view stays where it is.
    scroller->horizontalScrollBar()->setValue(0);
    scroller->verticalScrollBar()->setValue(0);
    window->tbrTimeController_ButtonClick(QStringLiteral("bweek"));
    QApplication::processEvents();
    // Makes sure that the focus did move; otherwise an unchanged position would say nothing about
    // it.
    EXPECT_EQ(QApplication::focusWidget(), window->cboPolls);
    EXPECT_TRUE(atTopLeft()) << "moved to " << scroller->horizontalScrollBar()->value() << ","
                             << scroller->verticalScrollBar()->value();
}
