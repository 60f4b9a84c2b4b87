#pragma once
// Game times: kick-offs are stored in UTC and in US Eastern time and shown either in Eastern time or in
// the user's own zone. Dates here are wall-clock values in a QDateTime with timeSpec UTC, as the
// database engine hands them out; the zone a value belongs to is always said by the routine.

#include "core/TestHooks.h"

#include <QDateTime>
#include <QString>

class QLocale;
class QTimeZone;

namespace vtx::core {

// A daylight-saving transition as a rule: the n-th (5 = last) weekday of a month at a clock time.
struct TransitionRule {
    int month = 1;      // 1-12
    int dayOfWeek = 0;  // 0 Sunday to 6 Saturday
    int occurrence = 1; // 1-4, or 5 for the last such weekday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The moment the rule's change happens in that year.
QDateTime Get_Transition_Date(const TransitionRule &rule, int year);

// US English whatever the desktop's language: datafile date texts and the lists' day names use it.
const QLocale &usEnglish();

// The kick-off to show: in the user's zone when g_ShowMyTimes is -1, else the Eastern time given or,
// when none is given (an invalid value), the UTC time turned into Eastern time.
QDateTime Get_Display_Time(const QDateTime &utc, const QDateTime &et = QDateTime());

// The UTC moment of a time shown in the user's zone (g_ShowMyTimes -1 or forceLocal -1) or in Eastern time.
QDateTime Display_Time_To_UTC(const QDateTime &t, int forceLocal = 0);

// The name of the zone times are shown in (-1 for yes in each flag).
QString Get_Time_Zone_Name(int etOnly, int stripWord, int withOffset);

// The zones: Eastern is America/New_York; the user's is the system's unless a test set another
// (setUserTimeZone, core/TestHooks.h).
QTimeZone easternTimeZone();
QTimeZone userTimeZone();

// The present moment on the user's clock (wall-clock value): what the program's date and "today" are read
// from. Tests may fix the clock (setPresentMoment, setPresentInstant).
QDateTime presentMoment();
// The present instant, in UTC, as the computer's clock keeps it: every span to or from a moment (a kick-off,
// a week's range) is counted from this, never from the user's clock read back, which names the repeated
// hour of a change to standard time twice.
QDateTime presentInstant();

// Conversions with the zone's real rules. A clock time that a zone skips or repeats is read with the
// offset in force before the change (the earlier of two repeated moments).
QDateTime utcToZone(const QDateTime &utc, const QTimeZone &zone);
QDateTime zoneToUtc(const QDateTime &wallClock, const QTimeZone &zone);

// A kick-off still to be announced is stored at an Eastern time whose minute ends in 9 (11:59 AM). It is
// read there, never on the time shown: in a zone of a quarter-hour offset that minute moves (Kathmandu shows
// 11:59 AM Eastern as 10:44 PM), and an announced 12:14 PM shows there as 10:59 PM.
bool isTbaEasternTime(const QDateTime &et);

// A stored kick-off as the windows show it: the moment in the zone times are shown in, and whether its time
// is still to be announced. The Eastern time, when not given (invalid), is the UTC one turned into Eastern.
struct Kickoff {
    QDateTime shown;
    bool tba = false;
};
Kickoff Get_Kickoff(const QDateTime &utc, const QDateTime &et = QDateTime());

// "h:mm AM/PM", or "TBA" for a time still to be announced.
QString kickoffTimeText(const Kickoff &kickoff);

// A schedule day runs from 5:00 AM of its date to 4:59 AM of the next, in the zone times are shown in.
// The UTC moment the day of `date` starts.
QDateTime scheduleDayStartUtc(const QDate &date);
// The schedule day a shown time belongs to.
QDate scheduleDay(const QDateTime &shown);

} // namespace vtx::core
