/*
 * Turns kick-off and clock times between UTC, Eastern time and the user's zone, and answers what
 * time it is now. Wall-clock values are carried in a QDateTime labelled UTC, so the conversions
 * add or subtract a zone's offset on plain milliseconds and Qt never shifts them by itself.
 * g_ShowMyTimes picks the zone for display and for the way back; when the user's zone cannot be
 * read, both routines switch the setting off and store that. The zone and clock overrides are
 * function-local statics, looked at before the system's zone and clock.
 */
#include "core/GameTime.h"

#include "core/Settings.h"
#include "core/globals.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTimeZone>
#include <optional>

namespace vtx::core {

namespace {

// Empty means no override, which differs from an override holding an invalid zone: userTimeZone
// hands that one out as it is, so callers take their branches for an unreadable zone.
std::optional<QTimeZone> &userZoneOverride()
{
    static std::optional<QTimeZone> zone;
    return zone;
}

// The clock a test set: a wall-clock value on the user's clock, or an instant.
struct TestClock {
    QDateTime wall;
    QDateTime utc;
};

TestClock &clockOverride()
{
    static TestClock clock;
    return clock;
}

QDateTime wallFromMSecs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// Relabels the date and time as UTC without converting, so a value that carries another time spec
// counts by the digits it shows.
qint64 wallMSecs(const QDateTime &wall)
{
    return QDateTime(wall.date(), wall.time(), Qt::UTC).toMSecsSinceEpoch();
}

int offsetAt(const QTimeZone &zone, qint64 utcMs)
{
    return zone.offsetFromUtc(wallFromMSecs(utcMs));
}

// An unreadable zone turns the user's times off until the user turns them on again.
void turnOffMyTimes()
{
    g_ShowMyTimes = 0;
    Write_Setting(QStringLiteral("Options"), QStringLiteral("ShowMyTimes"), QStringLiteral("0"));
}

void removeWord(QString &name, const QString &word)
{
    const int at = name.indexOf(word); // case-sensitive, the first one only
    if (at < 0)
        return;
    // The extra character is the blank after the word: "Eastern Standard Time" becomes "Eastern
    // Time". For a word at the end, trimming drops the blank before it.
    name.remove(at, int(word.size()) + 1);
    name = name.trimmed();
}

} // namespace

const QLocale &usEnglish()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QDateTime Get_Transition_Date(const TransitionRule &rule, int year)
{
    const QDate first(year, rule.month, 1);
    if (!first.isValid())
        return {};
    const QDate last(year, rule.month, first.daysInMonth());
    // Qt counts Monday 1 to Sunday 7; the rule counts Sunday 0 to Saturday 6.
    auto weekday = [](const QDate &d) { return d.dayOfWeek() % 7; };
    QDate day;
    if (rule.occurrence == 5) {
        for (QDate d = last; d >= first; d = d.addDays(-1)) {
            if (weekday(d) == rule.dayOfWeek) {
                day = d;
                break;
            }
        }
    } else {
        int seen = 0;
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            // The count rises only on matching weekdays, since && stops before ++seen on the
            // others. For the second Sunday of March 2007 it is 1 on the 4th and 2 on the 11th,
            // which is taken.
            if (weekday(d) == rule.dayOfWeek && ++seen == rule.occurrence) {
                day = d;
                break;
            }
        }
    }
    // An occurrence of 0 or above 5 matches no day and ends here with an invalid value.
    if (!day.isValid())
        return {};
    return QDateTime(day, QTime(0, 0), Qt::UTC).addSecs(rule.hour * 3600 + rule.minute * 60 + rule.second);
}

QDateTime Get_Display_Time(const QDateTime &utc, const QDateTime &et)
{
    if (g_ShowMyTimes == -1) {
        const QTimeZone zone = userTimeZone();
        if (zone.isValid())
            return utcToZone(utc, zone);
        turnOffMyTimes();
    }
    if (et.isValid())
        return et;
    return utcToZone(utc, easternTimeZone());
}

QDateTime Display_Time_To_UTC(const QDateTime &t, int forceLocal)
{
    if (g_ShowMyTimes == -1 || forceLocal == -1) {
        const QTimeZone zone = userTimeZone();
        if (!zone.isValid()) {
            turnOffMyTimes();
            return t;
        }
        return zoneToUtc(t, zone);
    }
    return zoneToUtc(t, easternTimeZone());
}

QString Get_Time_Zone_Name(int etOnly, int stripWord, int withOffset)
{
    if (etOnly == -1 && g_ShowMyTimes == 0)
        return QStringLiteral("Eastern Time");

    const QTimeZone zone = userTimeZone();
    if (!zone.isValid())
        return QStringLiteral("[Invalid Time Zone]");
    const QDateTime now = presentInstant();
    // A zone without daylight time (UTC, Arizona, India) is named by its standard name like any other.
    const auto period = zone.isDaylightTime(now) ? QTimeZone::DaylightTime : QTimeZone::StandardTime;
    QString name = zone.displayName(period, QTimeZone::LongName, usEnglish()).trimmed();
    if (name.isEmpty())
        name = QString::fromUtf8(zone.id());

    if (stripWord == -1) {
        removeWord(name, QStringLiteral("Standard"));
        removeWord(name, QStringLiteral("Daylight"));
    }
    if (withOffset == -1) {
        // Windows' bias: minutes to add to local standard time to reach UTC.
        const int bias = -zone.standardTimeOffset(now) / 60;
        // New York's standard offset of -18000 seconds gives a bias of 300 and "-5:00"; India's
        // 19800 gives -330 and "+5:30". With a bias of 0 the text is just "(GMT)".
        QString offset;
        if (bias != 0) {
            const int minutes = qAbs(bias);
            offset = QStringLiteral("%1%2:%3")
                         .arg(bias < 0 ? QLatin1Char('+') : QLatin1Char('-'))
                         .arg(minutes / 60)
                         .arg(minutes % 60, 2, 10, QLatin1Char('0'));
        }
        name += QStringLiteral("  (GMT") + offset + QLatin1Char(')');
    }
    return name;
}

QTimeZone easternTimeZone()
{
    static const QTimeZone eastern(QByteArrayLiteral("America/New_York"));
    return eastern;
}

QTimeZone userTimeZone()
{
    if (userZoneOverride())
        return *userZoneOverride();
    // Asking the system reads its zone files; lists ask once per row, so the answer is kept for a second
    // (a change of the user's zone still shows almost at once).
    static QTimeZone cached;
    static QElapsedTimer age;
    if (!age.isValid() || age.elapsed() > 1000) {
        cached = QTimeZone::systemTimeZone();
        age.start();
    }
    return cached;
}

void setUserTimeZone(const QTimeZone &zone)
{
    userZoneOverride() = zone;
}

void resetUserTimeZone()
{
    userZoneOverride().reset();
}

QDateTime presentMoment()
{
    if (clockOverride().wall.isValid())
        return clockOverride().wall;
    const QDateTime utc = clockOverride().utc.isValid() ? clockOverride().utc : QDateTime::currentDateTimeUtc();
    const QTimeZone zone = userTimeZone();
    if (zone.isValid())
        return utcToZone(utc, zone);
    const QDateTime local = utc.toLocalTime();
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

QDateTime presentInstant()
{
    const TestClock &clock = clockOverride();
    if (clock.utc.isValid())
        return clock.utc;
    if (clock.wall.isValid()) {
        const QTimeZone zone = userTimeZone();
        return zone.isValid() ? zoneToUtc(clock.wall, zone) : clock.wall;
    }
    return QDateTime::currentDateTimeUtc();
}

void setPresentMoment(const QDateTime &wallClock)
{
    // Replaces both fields, so at most one of wall and utc is set. An invalid value leaves
    // neither, and the computer's clock counts again.
    clockOverride() = {wallClock.isValid() ? QDateTime(wallClock.date(), wallClock.time(), Qt::UTC) : QDateTime(), {}};
}

void setPresentInstant(const QDateTime &utc)
{
    clockOverride() = {{}, utc.isValid() ? utc.toUTC() : QDateTime()};
}

QDateTime utcToZone(const QDateTime &utc, const QTimeZone &zone)
{
    if (!utc.isValid())
        return {};
    const qint64 ms = wallMSecs(utc);
    return wallFromMSecs(ms + qint64(offsetAt(zone, ms)) * 1000);
}

QDateTime zoneToUtc(const QDateTime &wallClock, const QTimeZone &zone)
{
    if (!wallClock.isValid())
        return {};
    const qint64 wall = wallMSecs(wallClock);
    // Real zones change their offset at most once within a day either side of a clock time.
    const qint64 day = 86400LL * 1000;
    const int before = offsetAt(zone, wall - day);
    const int after = offsetAt(zone, wall + day);
    // An offset is right when the moment it yields has that same offset. New York's 1:30 AM on
    // November 4, 2007 comes twice; the offset before the change, -4 hours, is tried first and
    // fits, giving 5:30 UTC, the earlier moment.
    for (int offset : {before, after}) {
        const qint64 utc = wall - qint64(offset) * 1000;
        // 2:30 AM on March 11, 2007 does not exist in New York: -5 hours gives 7:30 UTC, where -4
        // holds, and -4 gives 6:30 UTC, where -5 holds, so neither fits.
        if (offsetAt(zone, utc) == offset)
            return wallFromMSecs(utc);
    }
    // A clock time the zone skips: read it with the offset it had before the change.
    return wallFromMSecs(wall - qint64(before) * 1000);
}

bool isTbaEasternTime(const QDateTime &et)
{
    return et.isValid() && et.time().minute() % 10 == 9;
}

Kickoff Get_Kickoff(const QDateTime &utc, const QDateTime &et)
{
    const QDateTime eastern = et.isValid() ? et : utcToZone(utc, easternTimeZone());
    return {Get_Display_Time(utc, et), isTbaEasternTime(eastern)};
}

QString kickoffTimeText(const Kickoff &kickoff)
{
    if (kickoff.tba)
        return QStringLiteral("TBA");
    return usEnglish().toString(kickoff.shown.time(), QStringLiteral("h:mm AP"));
}

QDateTime scheduleDayStartUtc(const QDate &date)
{
    // The 0 leaves the choice of zone to g_ShowMyTimes. In Eastern time, September 1, 2007 starts
    // at 9:00 UTC.
    return Display_Time_To_UTC(QDateTime(date, QTime(5, 0), Qt::UTC), 0);
}

QDate scheduleDay(const QDateTime &shown)
{
    if (!shown.isValid())
        return {};
    // 2:00 AM on a Sunday still belongs to Saturday's schedule; 5:00 AM sharp opens Sunday's.
    return shown.time() < QTime(5, 0) ? shown.date().addDays(-1) : shown.date();
}

} // namespace vtx::core
