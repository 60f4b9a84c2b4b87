/*
 * Turns dates into the stored text and back. Writing fills a fixed 19-character layout; reading
 * tries that layout first, then the month/day/year form, then English month names, and gives an
 * invalid QDateTime when none fits. Results are marked UTC only to hold the digits as written.
 */
#include "platform/db/DateText.h"

#include <QLocale>
#include <QRegularExpression>

namespace vtx::platform::db {

QString toIsoText(const QDateTime &dt)
{
    // Every date bound to a query passes here: the digits are set in place, without a format parse.
    const QDate d = dt.date();
    const QTime t = dt.time();
    const int year = d.year();
    // Other years do not fit the four-digit slot of the fixed layout below.
    if (year < 0 || year > 9999)
        return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", year, d.month(), d.day(), t.hour(), t.minute(),
                                 t.second());
    char16_t out[19] = {0, 0, 0, 0, u'-', 0, 0, u'-', 0, 0, u' ', 0, 0, u':', 0, 0, u':', 0, 0};
    // Fills the slot from its right end, with leading zeros: put(5, 7, 2) sets '7' at index 6 and
    // then '0' at index 5.
    auto put = [&out](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            out[at + i] = char16_t(u'0' + value % 10);
    };
    put(0, year, 4);
    put(5, d.month(), 2);
    put(8, d.day(), 2);
    put(11, t.hour(), 2);
    put(14, t.minute(), 2);
    put(17, t.second(), 2);
    return QString(reinterpret_cast<const QChar *>(out), 19);
}

namespace {
// The flag is only ever cleared here, so several calls can share one that starts true and is
// tested once after the last of them.
int digits(const char *p, int n, bool *ok)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') {
            *ok = false;
            return 0;
        }
        v = v * 10 + (p[i] - '0');
    }
    return v;
}
} // namespace

QDateTime parseIsoText(const char *p, int n)
{
    if (!p || n < 10 || p[4] != '-' || p[7] != '-')
        return {};
    bool ok = true;
    const int y = digits(p, 4, &ok), mo = digits(p + 5, 2, &ok), d = digits(p + 8, 2, &ok);
    int h = 0, mi = 0, s = 0;
    // Anything longer than the date must carry at least hours and minutes: "2024-03-05 14:07"
    // reads with zero seconds, while "2024-03-05x" is refused.
    if (n >= 16 && (p[10] == ' ' || p[10] == 'T') && p[13] == ':') {
        h = digits(p + 11, 2, &ok);
        mi = digits(p + 14, 2, &ok);
        if (n >= 19 && p[16] == ':')
            s = digits(p + 17, 2, &ok);
    } else if (n != 10) {
        return {};
    }
    if (!ok)
        return {};
    const QDate date(y, mo, d);
    const QTime time(h, mi, s);
    if (!date.isValid() || !time.isValid())
        return {};
    // UTC has no daylight-saving gap, so no wall-clock time is shifted or refused.
    return QDateTime(date, time, Qt::UTC);
}

QDateTime parseDateText(const QString &text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return {};
    const QByteArray u = s.toUtf8();
    if (QDateTime iso = parseIsoText(u.constData(), int(u.size())); iso.isValid())
        return iso;
    static const QRegularExpression us(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?)?$"));
    if (const auto m = us.match(s); m.hasMatch()) {
        const QDate d(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
        // Without a time the captures are empty and read as 0, which gives midnight. With one,
        // 12:30 AM becomes 0:30, 12:30 PM stays 12:30 and 2:05 PM becomes 14:05.
        int h = m.captured(4).toInt();
        const int mi = m.captured(5).toInt(), sec = m.captured(6).toInt();
        const QString ap = m.captured(7).toUpper();
        if (!ap.isEmpty()) {
            if (h < 1 || h > 12)
                return {};
            if (ap == QLatin1String("AM"))
                h = h == 12 ? 0 : h;
            else
                h = h == 12 ? 12 : h + 12;
        }
        const QTime t(h, mi, sec);
        if (!d.isValid() || !t.isValid())
            return {};
        return QDateTime(d, t, Qt::UTC);
    }
    // A fixed locale keeps the month names English whatever the machine's settings.
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    for (const QString &fmt : {QStringLiteral("MMMM d, yyyy"), QStringLiteral("MMM d, yyyy"),
                               QStringLiteral("MMMM d, yyyy h:mm AP"), QStringLiteral("MMM d, yyyy h:mm AP")}) {
        QDateTime dt = c.toDateTime(s, fmt);
        if (dt.isValid()) {
            dt.setTimeSpec(Qt::UTC);
            return QDateTime(dt.date(), dt.time(), Qt::UTC);
        }
    }
    return {};
}

} // namespace vtx::platform::db
