/*
 * Splits a number of seconds into days, hours, minutes and seconds and maps each digit to a
 * picture cell. The sign picks the phase, the phase picks the set of cells, and the absolute value
 * supplies the digits, so time before and after kick-off is split alike.
 */
#include "schedules/CountdownFace.h"

#include <algorithm>
#include <cstdlib>

namespace vtx::schedules {

CountdownFace countdownFace(qint64 secondsToKickoff)
{
    CountdownFace face;
    face.phase = secondsToKickoff > 0    ? CountdownPhase::Before
                 : secondsToKickoff == 0 ? CountdownPhase::KickOff
                                         : CountdownPhase::After;
    // The sets do not follow the enum's order: After starts at 13 and KickOff at 26.
    const int base = face.phase == CountdownPhase::Before    ? 0
                     : face.phase == CountdownPhase::After   ? kCountdownSetSize
                                                             : 2 * kCountdownSetSize;
    const qint64 s = std::llabs(secondsToKickoff);
    // Days stop at 999 to fit three places; the smaller units run on.
    const qint64 days = std::min<qint64>(s / 86400, 999);
    const int hours = int((s % 86400) / 3600);
    const int minutes = int((s % 3600) / 60);
    const int seconds = int(s % 60);
    const int blank = base + 1;
    auto digit = [base](qint64 d) { return base + 2 + int(d); };
    const int dayHundreds = int(days / 100), dayTens = int(days / 10 % 10);
    // Leading zeros of days and hours are blanked, but not their last digit. 93784 seconds before
    // kick-off, 1 day 2:03:04, gives 1, 1, 3, 1, 4, 2, 5, 2, 6.
    face.cells = {dayHundreds == 0 ? blank : digit(dayHundreds),
                  dayHundreds == 0 && dayTens == 0 ? blank : digit(dayTens),
                  digit(days % 10),
                  hours / 10 == 0 ? blank : digit(hours / 10),
                  digit(hours % 10),
                  digit(minutes / 10),
                  digit(minutes % 10),
                  digit(seconds / 10),
                  digit(seconds % 10)};
    return face;
}

QString countdownCaption(CountdownPhase phase)
{
    switch (phase) {
    case CountdownPhase::KickOff: return QStringLiteral("Kickoff Countdown - NOW!");
    case CountdownPhase::After: return QStringLiteral("Kickoff Countdown - COMPLETED");
    default: return QStringLiteral("Kickoff Countdown");
    }
}

} // namespace vtx::schedules
