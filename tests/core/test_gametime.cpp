// Game times: conversions between UTC, US Eastern and the user's zone across the 2007 transitions, the
// zone names, the TBA rule and the 5:00 AM schedule day.
#include "core/GameTime.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "support/TestSupport.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vtx::core;

using vtx::test::wall;

namespace {

QString text(const QDateTime &dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Each test starts in Eastern time with the user's zone and clock fixed, and leaves no trace.
class GameTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ShowMyTimes = 0;
        setUserTimeZone(QTimeZone(QByteArrayLiteral("America/New_York")));
        setPresentMoment(wall("2007-11-10 12:00"));
    }
    void TearDown() override
    {
        g_ShowMyTimes = 0;
        resetUserTimeZone();
        setPresentMoment(QDateTime());
    }
    static void useZone(const char *id)
    {
        setUserTimeZone(QTimeZone(QByteArray(id)));
        ASSERT_TRUE(userTimeZone().isValid()) << id;
    }
};

struct Conversion {
    const char *zone; // nullptr: US Eastern with the user's times off
    const char *utc;
    const char *shown;
    const char *backToUtc; // the UTC that the shown clock time reads back as
};

// Both 2007 transitions of each zone, one minute either side; the old Windows rule (first Sunday in
// April to the last in October) gave an hour off for every case between the two rules' dates.
const Conversion kConversions[] = {
    // US Eastern: second Sunday in March, first Sunday in November.
    {nullptr, "2007-03-11 06:59", "2007-03-11 01:59", "2007-03-11 06:59"},
    {nullptr, "2007-03-11 07:00", "2007-03-11 03:00", "2007-03-11 07:00"},
    {nullptr, "2007-04-01 06:59", "2007-04-01 02:59", "2007-04-01 06:59"},
    {nullptr, "2007-10-28 05:59", "2007-10-28 01:59", "2007-10-28 05:59"},
    {nullptr, "2007-10-28 06:00", "2007-10-28 02:00", "2007-10-28 06:00"},
    {nullptr, "2007-11-04 05:59", "2007-11-04 01:59", "2007-11-04 05:59"},
    // The repeated hour reads back as its first, daylight-time occurrence.
    {nullptr, "2007-11-04 06:00", "2007-11-04 01:00", "2007-11-04 05:00"},
    {nullptr, "2007-11-04 07:00", "2007-11-04 02:00", "2007-11-04 07:00"},
    {nullptr, "2007-12-02 00:45", "2007-12-01 19:45", "2007-12-02 00:45"},
    // The user's zone set to US Eastern gives the same times.
    {"America/New_York", "2007-11-04 05:59", "2007-11-04 01:59", "2007-11-04 05:59"},
    {"America/New_York", "2007-11-04 06:00", "2007-11-04 01:00", "2007-11-04 05:00"},
    // Arizona keeps standard time all year.
    {"America/Phoenix", "2007-07-01 02:00", "2007-06-30 19:00", "2007-07-01 02:00"},
    {"America/Phoenix", "2007-12-01 02:00", "2007-11-30 19:00", "2007-12-01 02:00"},
    // Sydney: daylight time over the turn of the year, ending March 25 and starting October 28, 2007.
    {"Australia/Sydney", "2007-01-15 00:00", "2007-01-15 11:00", "2007-01-15 00:00"},
    {"Australia/Sydney", "2007-03-24 15:59", "2007-03-25 02:59", "2007-03-24 15:59"},
    {"Australia/Sydney", "2007-03-24 16:00", "2007-03-25 02:00", "2007-03-24 15:00"},
    {"Australia/Sydney", "2007-07-01 00:00", "2007-07-01 10:00", "2007-07-01 00:00"},
    {"Australia/Sydney", "2007-10-27 15:59", "2007-10-28 01:59", "2007-10-27 15:59"},
    {"Australia/Sydney", "2007-10-27 16:00", "2007-10-28 03:00", "2007-10-27 16:00"},
    // Kolkata: a half-hour offset and no daylight time.
    {"Asia/Kolkata", "2007-09-01 19:00", "2007-09-02 00:30", "2007-09-01 19:00"},
    {"Asia/Kolkata", "2007-11-04 06:00", "2007-11-04 11:30", "2007-11-04 06:00"},
};

} // namespace

TEST_F(GameTimeTest, ConversionsFollowEachZonesRealRulesAcrossTheYear)
{
    for (const Conversion &c : kConversions) {
        SCOPED_TRACE(std::string(c.zone ? c.zone : "Eastern") + " " + c.utc);
        if (c.zone) {
            useZone(c.zone);
            g_ShowMyTimes = -1;
        } else {
            g_ShowMyTimes = 0;
        }
        EXPECT_EQ(text(Get_Display_Time(wall(c.utc))), QString::fromLatin1(c.shown));
        EXPECT_EQ(text(Display_Time_To_UTC(wall(c.shown), 0)), QString::fromLatin1(c.backToUtc));
        if (c.zone) {
            // Forcing the local zone reads the same clock time with the user's times off.
            g_ShowMyTimes = 0;
            EXPECT_EQ(text(Display_Time_To_UTC(wall(c.shown), -1)), QString::fromLatin1(c.backToUtc));
        }
    }
}

TEST_F(GameTimeTest, EasternClockTimeSkippedInSpringReadsWithStandardTime)
{
    // 2:30 AM does not exist on March 11, 2007; it is taken as 2:30 EST, that is 3:30 EDT.
    EXPECT_EQ(text(Display_Time_To_UTC(wall("2007-03-11 02:30"), 0)), QStringLiteral("2007-03-11 07:30"));
    EXPECT_EQ(text(Display_Time_To_UTC(wall("2007-03-11 03:00"), 0)), QStringLiteral("2007-03-11 07:00"));
}

TEST_F(GameTimeTest, StoredEasternTimeIsShownAsItStandsUnlessTheUsersTimesAreOn)
{
    // The stored Eastern value wins over the computed one while Eastern times are shown.
    const QDateTime utc = wall("2007-11-10 20:30"), et = wall("2007-11-10 15:29");
    EXPECT_EQ(text(Get_Display_Time(utc, et)), QStringLiteral("2007-11-10 15:29"));
    EXPECT_EQ(text(Get_Display_Time(utc, QDateTime())), QStringLiteral("2007-11-10 15:30"));

    useZone("America/Phoenix");
    g_ShowMyTimes = -1;
    EXPECT_EQ(text(Get_Display_Time(utc, et)), QStringLiteral("2007-11-10 13:30"));
}

TEST_F(GameTimeTest, UnreadableUserZoneFallsBackToEasternAndTurnsTheOptionOff)
{
    setUserTimeZone(QTimeZone());
    Write_Setting(QStringLiteral("Options"), QStringLiteral("ShowMyTimes"), QStringLiteral("1"));

    g_ShowMyTimes = -1;
    EXPECT_EQ(text(Get_Display_Time(wall("2007-11-04 06:00"))), QStringLiteral("2007-11-04 01:00"));
    EXPECT_EQ(g_ShowMyTimes, 0);
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ShowMyTimes")), QStringLiteral("0"));

    // Read back with the local zone forced, the time comes back unchanged.
    g_ShowMyTimes = -1;
    Write_Setting(QStringLiteral("Options"), QStringLiteral("ShowMyTimes"), QStringLiteral("1"));
    EXPECT_EQ(text(Display_Time_To_UTC(wall("2007-11-10 19:30"), -1)), QStringLiteral("2007-11-10 19:30"));
    EXPECT_EQ(g_ShowMyTimes, 0);
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ShowMyTimes")), QStringLiteral("0"));

    EXPECT_EQ(Get_Time_Zone_Name(0, -1, -1), QStringLiteral("[Invalid Time Zone]"));
}

TEST_F(GameTimeTest, ZoneNamesFollowTheSeasonTheWordAndTheStandardOffset)
{
    struct Case {
        const char *zone;
        const char *now; // the user's clock
        int showMyTimes, etOnly, strip, offset;
        const char *name;
    };
    const Case cases[] = {
        {"America/New_York", "2007-11-10 12:00", 0, 0, 0, 0, "Eastern Standard Time"},
        {"America/New_York", "2007-07-01 12:00", 0, 0, 0, -1, "Eastern Daylight Time  (GMT-5:00)"},
        {"America/New_York", "2007-07-01 12:00", 0, 0, -1, -1, "Eastern Time  (GMT-5:00)"},
        {"Australia/Sydney", "2007-01-15 12:00", -1, -1, 0, 0, "Australian Eastern Daylight Time"},
        {"Australia/Sydney", "2007-07-15 12:00", -1, -1, -1, -1, "Australian Eastern Time  (GMT+10:00)"},
        {"America/St_Johns", "2007-12-01 12:00", 0, 0, 0, -1, "Newfoundland Standard Time  (GMT-3:30)"},
        {"Europe/London", "2007-12-01 12:00", 0, 0, 0, -1, "Greenwich Mean Time  (GMT)"},
        // Zones without daylight time are named by their standard name, as the start-up clock check shows it.
        {"America/Phoenix", "2007-07-01 12:00", -1, 0, -1, -1, "Mountain Time  (GMT-7:00)"},
        {"America/Phoenix", "2007-12-01 12:00", -1, 0, 0, 0, "Mountain Standard Time"},
        {"Asia/Kolkata", "2007-07-01 12:00", -1, 0, -1, -1, "India Time  (GMT+5:30)"},
        {"Etc/UTC", "2007-07-01 12:00", -1, 0, 0, -1, "Coordinated Universal Time  (GMT)"},
        // Eastern times shown: the name asked for the shown times is Eastern whatever the user's zone.
        {"Australia/Sydney", "2007-01-15 12:00", 0, -1, -1, -1, "Eastern Time"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.now + " " + c.name);
        useZone(c.zone);
        setPresentMoment(wall(c.now));
        g_ShowMyTimes = c.showMyTimes;
        EXPECT_EQ(Get_Time_Zone_Name(c.etOnly, c.strip, c.offset), QString::fromUtf8(c.name));
    }
}

TEST_F(GameTimeTest, KickoffMinuteEndingInNineIsToBeAnnounced)
{
    const struct {
        const char *et;
        const char *text;
    } cases[] = {
        {"2007-11-10 15:29", "TBA"},      {"2007-11-10 15:30", "3:30 PM"}, {"2007-11-10 12:09", "TBA"},
        {"2007-11-10 19:59", "TBA"},      {"2007-11-10 19:00", "7:00 PM"}, {"2007-11-10 00:00", "12:00 AM"},
        {"2007-11-10 12:00", "12:00 PM"}, {"2007-11-10 21:45", "9:45 PM"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.et);
        const QDateTime utc = zoneToUtc(wall(c.et), easternTimeZone());
        EXPECT_EQ(kickoffTimeText(Get_Kickoff(utc, wall(c.et))), QString::fromLatin1(c.text));
        // Without the Eastern time given, it is the UTC one's.
        EXPECT_EQ(kickoffTimeText(Get_Kickoff(utc)), QString::fromLatin1(c.text));
        EXPECT_EQ(isTbaEasternTime(wall(c.et)), QString::fromLatin1(c.text) == QLatin1String("TBA"));
    }
}

TEST_F(GameTimeTest, TbaIsReadOnTheStoredEasternTimeInEveryZone)
{
    // 11:59 AM Eastern is still to be announced; 3:30 PM and 12:14 PM are announced, the latter showing a
    // minute ending in 9 in Kathmandu and on the Chatham Islands.
    const char *const tba = "2007-11-17 11:59", *const announced = "2007-11-17 15:30", *const odd = "2007-11-17 12:14";
    const struct {
        const char *zone;
        int showMyTimes;
        const char *et;
        const char *shown; // date and time as shown, "TBA" for the time
    } cases[] = {
        {"Asia/Kolkata", 0, tba, "2007-11-17 TBA"},         {"Asia/Kolkata", -1, tba, "2007-11-17 TBA"},
        {"Asia/Kolkata", 0, announced, "2007-11-17 3:30 PM"}, {"Asia/Kolkata", -1, announced, "2007-11-18 2:00 AM"},
        {"Asia/Kolkata", -1, odd, "2007-11-17 10:44 PM"},
        {"Asia/Kathmandu", 0, tba, "2007-11-17 TBA"},       {"Asia/Kathmandu", -1, tba, "2007-11-17 TBA"},
        {"Asia/Kathmandu", 0, announced, "2007-11-17 3:30 PM"},
        {"Asia/Kathmandu", -1, announced, "2007-11-18 2:15 AM"},
        {"Asia/Kathmandu", 0, odd, "2007-11-17 12:14 PM"},  {"Asia/Kathmandu", -1, odd, "2007-11-17 10:59 PM"},
        {"Pacific/Chatham", 0, tba, "2007-11-17 TBA"},      {"Pacific/Chatham", -1, tba, "2007-11-18 TBA"},
        {"Pacific/Chatham", 0, announced, "2007-11-17 3:30 PM"},
        {"Pacific/Chatham", -1, announced, "2007-11-18 10:15 AM"},
        {"Pacific/Chatham", -1, odd, "2007-11-18 6:59 AM"},
        {"America/St_Johns", 0, tba, "2007-11-17 TBA"},     {"America/St_Johns", -1, tba, "2007-11-17 TBA"},
        {"America/St_Johns", 0, announced, "2007-11-17 3:30 PM"},
        {"America/St_Johns", -1, announced, "2007-11-17 5:00 PM"},
        {"America/St_Johns", -1, odd, "2007-11-17 1:44 PM"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + (c.showMyTimes ? " own time " : " Eastern ") + c.et);
        useZone(c.zone);
        g_ShowMyTimes = c.showMyTimes;
        const QDateTime utc = zoneToUtc(wall(c.et), easternTimeZone());
        for (const Kickoff &k : {Get_Kickoff(utc, wall(c.et)), Get_Kickoff(utc)}) {
            const QString shown = k.shown.toString(QStringLiteral("yyyy-MM-dd ")) + kickoffTimeText(k);
            EXPECT_EQ(shown, QString::fromLatin1(c.shown));
            EXPECT_EQ(k.tba, c.et == tba);
        }
    }
}

TEST_F(GameTimeTest, ScheduleDayStartsAtFiveInTheZoneTimesAreShownIn)
{
    EXPECT_EQ(text(scheduleDayStartUtc(QDate(2007, 11, 10))), QStringLiteral("2007-11-10 10:00"));
    EXPECT_EQ(text(scheduleDayStartUtc(QDate(2007, 9, 1))), QStringLiteral("2007-09-01 09:00"));

    useZone("Australia/Sydney");
    g_ShowMyTimes = -1;
    EXPECT_EQ(text(scheduleDayStartUtc(QDate(2007, 11, 10))), QStringLiteral("2007-11-09 18:00"));
    EXPECT_EQ(text(scheduleDayStartUtc(QDate(2007, 7, 1))), QStringLiteral("2007-06-30 19:00"));

    // Games after midnight belong to the evening before.
    const struct {
        const char *shown;
        QDate day;
    } days[] = {
        {"2007-11-11 00:30", QDate(2007, 11, 10)},
        {"2007-11-11 04:59", QDate(2007, 11, 10)},
        {"2007-11-11 05:00", QDate(2007, 11, 11)},
        {"2007-11-10 23:59", QDate(2007, 11, 10)},
    };
    for (const auto &d : days)
        EXPECT_EQ(scheduleDay(wall(d.shown)), d.day) << d.shown;
}

// The present instant is the computer's clock as it stands, never the user's clock read back: both moments of a
// repeated hour keep their own instant while the user's clock reads alike for them.
TEST_F(GameTimeTest, ThePresentInstantKeepsEachMomentOfARepeatedHour)
{
    const struct {
        const char *zone;
        QDateTime utc;
        const char *shown;
    } cases[] = {
        {"America/New_York", QDateTime(QDate(2007, 11, 4), QTime(5, 29, 30), Qt::UTC), "2007-11-04 01:29"},
        {"America/New_York", QDateTime(QDate(2007, 11, 4), QTime(6, 29, 30), Qt::UTC), "2007-11-04 01:29"},
        {"Australia/Sydney", QDateTime(QDate(2008, 4, 5), QTime(15, 30), Qt::UTC), "2008-04-06 02:30"},
        {"Australia/Sydney", QDateTime(QDate(2008, 4, 5), QTime(16, 30), Qt::UTC), "2008-04-06 02:30"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + text(c.utc).toStdString());
        useZone(c.zone);
        setPresentInstant(c.utc);
        EXPECT_EQ(presentInstant(), c.utc);
        EXPECT_EQ(text(presentMoment()), QLatin1String(c.shown));
    }
    // The real clock, once no test clock is set.
    setPresentMoment(QDateTime());
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QDateTime now = presentInstant();
    EXPECT_LE(before.secsTo(now), 1);
    EXPECT_GE(before.secsTo(now), 0);
}

TEST_F(GameTimeTest, TransitionRulesFindTheNthOrLastWeekday)
{
    const struct {
        TransitionRule rule;
        int year;
        const char *at;
    } cases[] = {
        {{4, 0, 1, 2, 0, 0}, 2007, "2007-04-01 02:00"},  // first Sunday, April 1 itself
        {{10, 0, 5, 2, 0, 0}, 2007, "2007-10-28 02:00"}, // last Sunday
        {{3, 0, 2, 2, 0, 0}, 2007, "2007-03-11 02:00"},  // second Sunday
        {{11, 0, 1, 2, 0, 0}, 2007, "2007-11-04 02:00"},
        {{9, 0, 5, 7, 30, 0}, 2007, "2007-09-30 07:30"}, // a month with five Sundays
        {{2, 4, 4, 0, 0, 0}, 2008, "2008-02-28 00:00"},  // fourth Thursday of a leap February
        {{2, 5, 5, 0, 0, 0}, 2008, "2008-02-29 00:00"},  // its last Friday is the 29th
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(Get_Transition_Date(c.rule, c.year)), QString::fromLatin1(c.at)) << c.at;
}
