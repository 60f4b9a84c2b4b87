// The kick-off countdown over the sample season: the digit strip by the seconds left, the game of the
// saved choice with its sides, scores and times, the count reaching zero at the real kick-off whatever the
// user's zone, the selection panel with a rematch and an opponent whose name holds "at ", and closing.

#include "schedules/frmCountdown.h"

#include "StatsWindowFixture.h"
#include "core/GameTime.h"
#include "core/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeZone>
#include <QTimer>
#include <functional>
#include <memory>

using namespace vtx;
using namespace vtx::core;
using frames::ListWindow;
using platform::MessageBox;
using schedules::countdownFace;
using schedules::CountdownPhase;
using schedules::frmCountdown;

namespace {

// Cells of a digit: set base (0, 13, 26) + 2 + digit; the blank digit is base + 1.
std::array<int, 9> cells(int base, std::array<int, 9> digits)
{
    // Any negative entry counts as a blank place. With base 13 a blank gives 14, digit 0 gives 15
    // and digit 1 gives 16, so the same digits in another phase differ by a multiple of 13.
    std::array<int, 9> out{};
    for (size_t i = 0; i < 9; ++i)
        out[i] = digits[i] < 0 ? base + 1 : base + 2 + digits[i];
    return out;
}
constexpr int B = -1; // a blank place

TEST(CountdownFace, DigitsAndPhaseFollowTheSecondsLeft)
{
    // The nine places are three for days and two each for hours, minutes and seconds. Leading
    // zeros of the days and of the hours are blank, but the last place of each keeps its 0, and
    // minutes and seconds keep both digits: 1 day 2:03:04 becomes blank blank 1, blank 2, 03, 04.
    // After kick-off the strip counts up, so -1 shows 1 second.
    struct Case {
        qint64 seconds;
        CountdownPhase phase;
        std::array<int, 9> expected;
    } cases[] = {
        {86400 + 2 * 3600 + 3 * 60 + 4, CountdownPhase::Before, cells(0, {B, B, 1, B, 2, 0, 3, 0, 4})},
        {100 * 86400LL, CountdownPhase::Before, cells(0, {1, 0, 0, B, 0, 0, 0, 0, 0})},
        {12 * 86400LL + 13 * 3600, CountdownPhase::Before, cells(0, {B, 1, 2, 1, 3, 0, 0, 0, 0})},
        {0, CountdownPhase::KickOff, cells(26, {B, B, 0, B, 0, 0, 0, 0, 0})},
        {-1, CountdownPhase::After, cells(13, {B, B, 0, B, 0, 0, 0, 0, 1})},
    };
    for (const Case &c : cases) {
        const auto face = countdownFace(c.seconds);
        EXPECT_EQ(face.phase, c.phase) << c.seconds;
        EXPECT_EQ(face.cells, c.expected) << c.seconds;
    }
}

// Gives the tests a common start: default settings, Eastern display and a New York user. A test
// changes settings, rows or the zone first and then opens a window, because the window takes its
// game from what is saved at that time.
class CountdownTest : public test::StatsWindowTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up leaves just that function. The macro makes this one
        // return too, before settings are written on a fixture that is not ready.
        ASSERT_NO_FATAL_FAILURE(StatsWindowTest::SetUp());
        Initialize_Default_Settings(); // West Virginia against Pittsburgh
        // 0 shows times in Eastern Time; the tests use -1 for the user's own zone.
        g_ShowMyTimes = 0;
        setUserTimeZone(QTimeZone(QByteArrayLiteral("America/New_York")));
    }
    void TearDown() override
    {
        // The present moment and the user's zone outlive the window that used them, so both are
        // put back here or the next test would start with this one's clock.
        setPresentMoment(QDateTime());
        resetUserTimeZone();
        StatsWindowTest::TearDown();
    }
    // The caller owns the window, and each call builds a new one. No events are processed here, so
    // a test that needs a tick calls the timer's handler itself.
    std::unique_ptr<frmCountdown> open()
    {
        std::unique_ptr<frmCountdown> w(ListWindow::create<frmCountdown>());
        w->show();
        return w;
    }
    static void change(const char *sql) { g_WeeklyDatafile.execute(QString::fromLatin1(sql)); }
    static QDateTime utcValue(const char *text)
    {
        // Parsing text without a zone gives a local time. The date and time are taken out and
        // rebuilt as UTC, so the figures stay as written instead of being shifted by the zone of
        // the machine running the tests.
        QDateTime t = QDateTime::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd HH:mm"));
        return QDateTime(t.date(), t.time(), Qt::UTC);
    }
};

TEST_F(CountdownTest, SavedChoiceShowsTheVisitorLeftAndTheGamesFacts)
{
    auto w = open();
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // 00:45 UTC on December 2 is 7:45 PM Eastern on December 1, five hours behind, which is why
    // the date label below names the day before.
    EXPECT_EQ(w->kickoffUtc(), utcValue("2007-12-02 00:45"));
    EXPECT_EQ(w->lblOperator->text(), "at");
    EXPECT_EQ(w->lblTeamName[0]->text().section('\n', 0, 0), "Pittsburgh");
    EXPECT_EQ(w->lblTeamName[1]->text().section('\n', 0, 0), "West Virginia");
    EXPECT_EQ(w->lblGameInfo[0]->text(), "Morgantown, WV");
    EXPECT_EQ(w->lblGameInfo[1]->text(), "Saturday, December 1, 2007");
    // Just the start and the end of the line are compared, since the zone name between the
    // brackets is not fixed by this test.
    EXPECT_TRUE(w->lblGameInfo[2]->text().startsWith("7:45 PM  ("));
    EXPECT_TRUE(w->lblGameInfo[2]->text().endsWith(")  -  ABC"));
    EXPECT_TRUE(w->timTickTock->isActive());
    // The timer is running but no event loop has run since opening, so the strip still holds its
    // idle cells.
    for (int cell : w->digitCells())
        EXPECT_EQ(cell, schedules::kIdleFaceGame);
    EXPECT_EQ(Read_Setting("Options", "CountdownAtStartup"), "1");
}

TEST_F(CountdownTest, SidesAndScoresFollowTheSiteOfAPlayedGame)
{
    // Where is seen from West Virginia's row, and West Virginia has the 48 points. At home its
    // visitor Marshall stands left with 23; away, West Virginia is the visitor and moves left with
    // its 48.
    struct Case {
        const char *where;
        const char *op;
        const char *left, *leftScore, *rightScore;
    } cases[] = {
        {"H", "at", "Marshall", "23 ", "48 "},
        {"A", "at", "West Virginia", "48 ", "23 "},
        {"N", "vs.", "Marshall", "23 ", "48 \n2ot"}, // the lower id on the left
    };
    // Only the second team is replaced; the first stays West Virginia from the default settings.
    Write_Setting("Options", "CountdownTeam2Name", "Marshall");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        // The row is rewritten before each window opens. Overtime is set to 2 in the neutral case
        // and to 0 otherwise, so the extra "2ot" line is expected under the right-hand score there
        // alone.
        g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Schedule & Results\" SET \"Where\" = ?, \"ot\" = ? "
                                                "WHERE \"Team ID\" = 768 AND \"Opponent\" = 'Marshall'"),
                                 {QString::fromLatin1(c.where), QString::fromLatin1(c.where) == "N" ? 2 : 0});
        auto w = open();
        EXPECT_EQ(w->lblOperator->text(), c.op);
        EXPECT_EQ(w->lblTeamName[0]->text().section('\n', 0, 0), c.left);
        EXPECT_EQ(w->lblTeamName[2]->text(), c.leftScore);
        EXPECT_EQ(w->lblTeamName[3]->text(), c.rightScore);
    }
}

TEST_F(CountdownTest, OutsideEasternTimeTheCountReachesZeroAtTheRealKickoff)
{
    setUserTimeZone(QTimeZone(QByteArrayLiteral("America/Los_Angeles")));
    auto w = open();
    const QDateTime kickoff = w->kickoffUtc();
    ASSERT_TRUE(kickoff.isValid());
    const QTimeZone pacific(QByteArrayLiteral("America/Los_Angeles"));

    // 86400 + 3600 seconds is one day and one hour. The moment is handed over as a reading of the
    // user's clock, hence the conversion to Pacific time first.
    setPresentMoment(utcToZone(kickoff.addSecs(-(86400 + 3600)), pacific));
    w->timTickTock_Timer();
    EXPECT_EQ(w->windowTitle(), "Kickoff Countdown");
    EXPECT_EQ(w->digitCells(), cells(0, {B, B, 1, B, 1, 0, 0, 0, 0}));

    setPresentMoment(utcToZone(kickoff, pacific)); // 4:45 PM on the Pacific clock
    w->timTickTock_Timer();
    EXPECT_EQ(w->windowTitle(), "Kickoff Countdown - NOW!");
    EXPECT_EQ(w->digitCells(), cells(26, {B, B, 0, B, 0, 0, 0, 0, 0}));

    setPresentMoment(utcToZone(kickoff.addSecs(1), pacific));
    w->timTickTock_Timer();
    EXPECT_EQ(w->windowTitle(), "Kickoff Countdown - COMPLETED");
    EXPECT_EQ(w->digitCells(), cells(13, {B, B, 0, B, 0, 0, 0, 0, 1}));

    // When the Pacific clock shows the Eastern kick-off time the game is three hours old.
    setPresentMoment(utcValue("2007-12-01 19:45"));
    // 19:45 Pacific is 03:45 UTC on December 2, three hours past the 00:45 kick-off. The helper's
    // UTC label plays no part here: the figures are read as the user's wall clock.
    w->timTickTock_Timer();
    EXPECT_EQ(w->digitCells(), cells(13, {B, B, 0, B, 3, 0, 0, 0, 0}));
}

// The count is a span between two instants: at either moment of the hour a change to standard time repeats,
// and on either side of the hour a change to daylight time skips, it is the time left to the real kick-off
// (or since it), to the second, in the user's own zone and in Eastern display.
TEST_F(CountdownTest, TheCountIsTheSpanBetweenInstantsAtTheRepeatedAndTheSkippedHour)
{
    struct Case {
        const char *zone;
        const char *utc; // the computer's clock
        const char *what;
    } cases[] = {
        {"America/New_York", "2007-11-04 05:29:30", "1:29:30 AM EDT, the first of the repeated hour"},
        {"America/New_York", "2007-11-04 06:29:30", "1:29:30 AM EST, the second of the repeated hour"},
        {"America/New_York", "2008-03-09 06:59:30", "1:59:30 AM EST, before the skipped hour"},
        {"America/New_York", "2008-03-09 07:00:30", "3:00:30 AM EDT, after the skipped hour"},
        {"Europe/Berlin", "2007-10-28 00:30:00", "2:30 AM CEST, the first of the repeated hour"},
        {"Europe/Berlin", "2007-10-28 01:30:00", "2:30 AM CET, the second of the repeated hour"},
        {"Europe/Berlin", "2008-03-30 00:59:30", "1:59:30 AM CET, before the skipped hour"},
        {"Europe/Berlin", "2008-03-30 01:00:30", "3:00:30 AM CEST, after the skipped hour"},
    };
    // The display choice must not affect the count, so the same instants are run with both values.
    for (int showMyTimes : {0, -1}) {
        g_ShowMyTimes = showMyTimes;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.zone) + ", " + c.what + (showMyTimes ? ", own times" : ", Eastern times"));
            setUserTimeZone(QTimeZone(QByteArray(c.zone)));
            auto w = open();
            const QDateTime read = QDateTime::fromString(QLatin1String(c.utc), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            const QDateTime clock(read.date(), read.time(), Qt::UTC);
            // A wall-clock reading of 1:29:30 occurs twice on the day the hour repeats and cannot
            // tell the two apart, so the clock is set by instant here.
            setPresentInstant(clock);
            w->timTickTock_Timer();
            // The expected cells come from the plain difference of two UTC times, put through the
            // face function whose digits have their own test above.
            EXPECT_EQ(w->digitCells(), countdownFace(clock.secsTo(w->kickoffUtc())).cells);
        }
    }
    // As the user saw it: 27 days, 18 hours, 15 minutes and 30 seconds before Pittsburgh at West Virginia.
    setUserTimeZone(QTimeZone(QByteArrayLiteral("America/New_York")));
    // The loops leave own times and the Berlin zone behind, so both are set back for this last
    // check.
    g_ShowMyTimes = 0;
    auto w = open();
    setPresentInstant(QDateTime(QDate(2007, 11, 4), QTime(6, 29, 30), Qt::UTC));
    w->timTickTock_Timer();
    // From November 4, 06:29:30 UTC, 27 days lead to December 1, 18 hours to December 2, 00:29:30,
    // and 15:30 more to 00:45. Reading the clock as the first 1:29:30 would give 19 hours.
    EXPECT_EQ(w->digitCells(), cells(0, {B, 2, 7, 1, 8, 1, 5, 3, 0}));
}

TEST_F(CountdownTest, TheShownDateAndTimeAreTheDisplayZonesWhileTheCountGoesToTheTrueKickoff)
{
    const QTimeZone tokyo(QByteArrayLiteral("Asia/Tokyo"));
    setUserTimeZone(tokyo);
    // Tokyo is nine hours ahead of UTC, so 00:45 UTC becomes 9:45 AM on Sunday, while Eastern
    // display keeps Saturday evening.
    const struct {
        int showMyTimes;
        const char *date, *time;
    } cases[] = {
        {0, "Saturday, December 1, 2007", "7:45 PM  (Eastern Time)"},
        {-1, "Sunday, December 2, 2007", "9:45 AM  (Japan"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.showMyTimes);
        g_ShowMyTimes = c.showMyTimes;
        auto w = open();
        EXPECT_EQ(w->lblGameInfo[1]->text(), c.date);
        EXPECT_TRUE(w->lblGameInfo[2]->text().startsWith(c.time)) << w->lblGameInfo[2]->text().toStdString();
        // Zero at the real kick-off on the computer's own clock.
        setPresentMoment(utcToZone(w->kickoffUtc(), tokyo));
        w->timTickTock_Timer();
        EXPECT_EQ(w->windowTitle(), "Kickoff Countdown - NOW!");
        // Releases the pinned clock so that the next window does not open at the kick-off moment.
        setPresentMoment(QDateTime());
    }
}

TEST_F(CountdownTest, AKickoffLineWithALongZoneNameShowsWhole)
{
    g_ShowMyTimes = -1;
    for (const char *zone : {"America/New_York", "UTC", "Europe/Berlin", "Indian/Kerguelen"}) {
        SCOPED_TRACE(zone);
        setUserTimeZone(QTimeZone(QByteArray(zone)));
        auto w = open();
        for (QLabel *line : w->lblGameInfo) {
            // An empty line would pass the width check below without proving anything.
            ASSERT_FALSE(line->text().isEmpty());
            EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
                << line->text().toStdString();
        }
        // The channel stands last, so finding it shows that the line was not made to fit by
        // cutting its end.
        EXPECT_TRUE(w->lblGameInfo[2]->text().endsWith(")  -  ABC")) << w->lblGameInfo[2]->text().toStdString();
    }
}

TEST_F(CountdownTest, ASavedMeetingPastThePairsGamesCountsToTheLastOne)
{
    // Adds a second Pittsburgh game a week later on neutral ground. Its channel is 'Z', for which
    // the time line is expected to carry no channel part.
    change("INSERT INTO \"Schedule & Results\" (\"Game Number\", \"Team ID\", \"Team\", \"Opponent\", \"Where\", "
           "\"Date & Time (UTC)\", \"Date & Time (ET)\", \"TV\") VALUES (14, 768, 'West Virginia', 'Pittsburgh', "
           "'N', '2007-12-09 01:00:00', '2007-12-08 20:00:00', 'Z')");
    // Meeting 5 does not exist for this pair; the window is expected to fall back to the last
    // meeting rather than to find no game.
    Write_Setting("Options", "CountdownMatchupNumber", 5);
    auto w = open();
    EXPECT_EQ(w->kickoffUtc(), utcValue("2007-12-09 01:00"));
    EXPECT_EQ(w->lblOperator->text(), "vs.");
    EXPECT_TRUE(w->lblGameInfo[2]->text().startsWith("8:00 PM  ("));
    EXPECT_FALSE(w->lblGameInfo[2]->text().contains("  -  "));

    // Choosing the first meeting on the panel saves meeting 1 and counts to the earlier game.
    w->cmdButton[0]->click();
    ASSERT_TRUE(w->picSelectTeams->isVisible());
    EXPECT_EQ(w->windowTitle(), "Kickoff Countdown - Select Teams");
    EXPECT_EQ(w->lstCustom[0]->currentItem()->text(), "West Virginia");
    const int last = w->lstCustom[1]->count() - 1;
    EXPECT_EQ(w->lstCustom[1]->currentRow(), last) << "the panel also takes the last meeting";
    // The list marks the site before the name: "v. " for neutral, "at " for away and five spaces
    // for home, which keeps the names in line.
    EXPECT_EQ(w->lstCustom[1]->item(last)->text(), "v. Pittsburgh");
    w->lstCustom[1]->setCurrentRow(last - 1);
    EXPECT_EQ(w->lstCustom[1]->currentItem()->text(), "     Pittsburgh");
    // The same button that opened the panel now accepts the choice and hides it.
    w->cmdButton[0]->click();
    EXPECT_FALSE(w->picSelectTeams->isVisible());
    EXPECT_EQ(w->meetingNumber(), 1);
    EXPECT_EQ(w->kickoffUtc(), utcValue("2007-12-02 00:45"));
    EXPECT_EQ(Read_Setting("Options", "CountdownMatchupNumber"), "1");
}

TEST_F(CountdownTest, AnOpponentNamedWithAtKeepsItsWholeName)
{
    // The list entry becomes "at Texas A&M at Commerce", so the site mark has to be taken off the
    // front once, without splitting the name at its own "at ".
    change("UPDATE \"Schedule & Results\" SET \"Opponent\" = 'Texas A&M at Commerce', \"Where\" = 'A' "
           "WHERE \"Team ID\" = 768 AND \"Opponent\" = 'Connecticut'");
    auto w = open();
    w->cmdButton[0]->click();
    QListWidget *games = w->lstCustom[1];
    int row = -1;
    for (int i = 0; i < games->count(); ++i)
        if (games->item(i)->text() == "at Texas A&M at Commerce")
            row = i;
    // Stops here if the entry is not listed, since row -1 would clear the selection and make the
    // later checks misleading.
    ASSERT_GE(row, 0);
    games->setCurrentRow(row);
    EXPECT_EQ(w->lblGameDate->text().section("  (", 0, 0), "Saturday, November 24, 2007");
    w->cmdButton[0]->click();
    EXPECT_EQ(Read_Setting("Options", "CountdownTeam2Name"), "Texas A&M at Commerce");
    EXPECT_EQ(w->kickoffUtc(), utcValue("2007-11-24 17:00"));
    EXPECT_EQ(w->lblTeamName[1]->text().section('\n', 0, 0), "Texas A&M at Commerce");
}

TEST_F(CountdownTest, CancelKeepsTheGameAndNoGameShowsTheIdleFace)
{
    auto w = open();
    w->cmdButton[0]->click();
    w->lstCustom[1]->setCurrentRow(0);
    // The second button cancels while the panel is up and closes the window otherwise, so its
    // caption is checked after the panel has gone.
    w->cmdButton[1]->click(); // Cancel
    EXPECT_EQ(w->kickoffUtc(), utcValue("2007-12-02 00:45"));
    EXPECT_EQ(w->cmdButton[1]->text(), "&Close");

    Write_Setting("Options", "CountdownTeam2Name", "Nobody Tech");
    auto none = open();
    EXPECT_EQ(none->lblGameInfo[0]->text(), "No Scheduled Matchup This Season");
    EXPECT_FALSE(none->timTickTock->isActive());
    EXPECT_FALSE(none->lblDatePart[0]->isEnabled());
    for (int cell : none->digitCells())
        EXPECT_EQ(cell, schedules::kIdleFaceNoGame);
}

TEST_F(CountdownTest, ClosingRemindsOnceAndIsNotReopenedAtTheNextStart)
{
    // The first closing shows the reminder and leaves its alert setting at 0, so the second shows
    // none.
    for (int round = 0; round < 2; ++round) {
        MessageBox::clearShownMessages();
        // Set to 1 in each round so that the 0 found afterwards must come from closing.
        g_CountdownAtStartup = 1;
        auto w = open();
        w->cmdButton[1]->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(MessageBox::shownMessages().size(), round == 0 ? 1 : 0);
        EXPECT_EQ(g_CountdownAtStartup, 0);
        EXPECT_EQ(Read_Setting("Options", "CountdownAtStartup"), "0");
    }
    EXPECT_EQ(Read_Setting("Alerts", "AccessReminderCountdown"), "0");
}

// A message box shown over the program: gives whether the countdown showed while the box was open, then
// answers the box as the user would.
bool countdownShownDuringBox(QWidget *countdown, const std::function<void()> &ask)
{
    // Starts as true so that a callback that never runs fails the callers, which expect false.
    bool shown = true;
    // Queued before the box is asked for, because showing it blocks the caller; the callback then
    // runs inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        QMessageBox *box = nullptr;
        QElapsedTimer time;
        time.start();
        // The box up and the program's answers to its showing handled.
        for (int pass = 0; pass < 10 || (!box && time.elapsed() < 5000); ++pass) {
            // At least ten passes run even when the box is found at once, giving the countdown
            // time to react; without a box the wait goes on for up to five seconds.
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *b = qobject_cast<QMessageBox *>(top); b && b->isVisible())
                    box = b;
        }
        // Read before the button is clicked, since the click ends the box and lets the countdown
        // return.
        shown = countdown->isVisible();
        if (box)
            box->buttons().first()->click();
    });
    // Real boxes are allowed just around the call; afterwards messages go back to being handled
    // without a user.
    MessageBox::setUnattended(false);
    ask();
    MessageBox::setUnattended(true);
    // Lets work queued by the closing box finish, so callers see whether the countdown came back.
    for (int pass = 0; pass < 10; ++pass)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return shown;
}

// Kept on top, the countdown would cover the buttons of a modal window opened under it, and its own Close
// would do nothing while that window is open: it steps aside for the modal window and comes back in its
// place afterwards; closed with its reminder, it stays closed.
TEST_F(CountdownTest, StepsAsideWhileAModalWindowIsOpen)
{
    // Turns the reminder on, because the second half of the test needs the box that closing shows.
    Write_Setting("Alerts", "AccessReminderCountdown", "1");
    auto w = open();
    // Settles the window's placing before its position is kept for comparison.
    QApplication::processEvents();
    const QPoint place = w->pos();
    EXPECT_FALSE(countdownShownDuringBox(
        w.get(), [] { MessageBox::show(QStringLiteral("A message over the program."), MessageBox::Information); }));
    EXPECT_TRUE(w->isVisible()) << "the countdown did not come back";
    EXPECT_EQ(w->pos(), place);
    EXPECT_TRUE(w->timTickTock->isActive());

    EXPECT_FALSE(countdownShownDuringBox(w.get(), [&] { w->cmdButton[1]->click(); }));
    EXPECT_FALSE(w->isVisible()) << "the closed countdown came back after its reminder";
    EXPECT_EQ(Read_Setting("Alerts", "AccessReminderCountdown"), "0");
}

} // namespace
