/*
 * Writes a date and time by a format code such as "h:mm AM/PM", always with US English day and
 * month names. The code is first cut into tokens and only then printed, because two meanings
 * depend on other parts of the code: whether "m" is a month or a minute, and whether hours run to
 * 12 or 24. The token list is the only thing passed between the two stages, and nothing is kept
 * between calls.
 */
#include "core/DateTimeFormat.h"

#include <QLocale>
#include <vector>

namespace vtx::core {

namespace {

struct Token {
    enum Kind { Literal, Day, Month, Year, Hour, Minute, Second, AmPm } kind = Literal;
    int width = 0;   // letters of the code ("dddd" is 4)
    QString text;    // a literal's text, or the AM/PM code as written
};

// Needs no bounds check: near the end mid() returns fewer characters, which then do not equal the
// word.
bool startsWithNoCase(const QString &code, int at, const char *word)
{
    return code.mid(at, int(qstrlen(word))).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

std::vector<Token> tokenize(const QString &code)
{
    std::vector<Token> out;
    auto literal = [&](const QString &text) {
        if (!out.empty() && out.back().kind == Token::Literal)
            out.back().text += text;
        else
            out.push_back({Token::Literal, 0, text});
    };
    const int n = int(code.size());
    for (int i = 0; i < n;) {
        const QChar c = code[i];
        if (c == QLatin1Char('"')) {
            // A quote without a partner takes the rest of the code as text. In h"h" the quote at 1
            // closes at 3, so 3 - 1 - 1 = 1 character is kept and the second h is printed as a
            // letter.
            const int end = code.indexOf(QLatin1Char('"'), i + 1);
            literal(code.mid(i + 1, (end < 0 ? n : end) - i - 1));
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            // A backslash at the very end adds nothing; i then passes n and the loop stops.
            if (i + 1 < n)
                literal(QString(code[i + 1]));
            i += 2;
            continue;
        }
        // Tried before the single letters, or the M of "AM/PM" would be taken for a month.
        for (const char *ampm : {"AM/PM", "A/P"}) {
            if (startsWithNoCase(code, i, ampm)) {
                out.push_back({Token::AmPm, 0, code.mid(i, int(qstrlen(ampm)))});
                i += int(qstrlen(ampm));
                // A continue here would only go on with the inner loop over the two markers.
                goto next;
            }
        }
        {
            const QChar lower = c.toLower();
            Token::Kind kind = Token::Literal;
            switch (lower.unicode()) {
            case 'd': kind = Token::Day; break;
            case 'm': kind = Token::Month; break;
            case 'y': kind = Token::Year; break;
            case 'h': kind = Token::Hour; break;
            case 'n': kind = Token::Minute; break;
            case 's': kind = Token::Second; break;
            default: break;
            }
            if (kind == Token::Literal) {
                literal(QString(c));
                ++i;
                continue;
            }
            int j = i;
            // A run of one letter in either case makes one token, so "dddd" is a Day of width 4
            // and "Mm" a Month of width 2.
            while (j < n && code[j].toLower() == lower)
                ++j;
            out.push_back({kind, j - i, QString()});
            i = j;
        }
    next:;
    }
    // "m" and "mm" right after an hour, or just before seconds, are minutes.
    int lastField = -1;
    for (int k = 0; k < int(out.size()); ++k) {
        Token &t = out[size_t(k)];
        if (t.kind == Token::Literal)
            continue;
        if (t.kind == Token::Month && t.width <= 2) {
            bool minute = lastField >= 0 && out[size_t(lastField)].kind == Token::Hour;
            for (int m = k + 1; !minute && m < int(out.size()); ++m) {
                if (out[size_t(m)].kind == Token::Literal)
                    continue;
                minute = out[size_t(m)].kind == Token::Second;
                // Only the nearest field after the "m" decides, so seconds further along do not
                // count.
                break;
            }
            if (minute)
                t.kind = Token::Minute;
        }
        lastField = k;
    }
    return out;
}

// Pads but does not cut: 7 gives "07", while a number of three digits would keep all three.
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatDateTimeCode(const QDateTime &moment, const QString &code)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const std::vector<Token> tokens = tokenize(code);
    bool twelveHour = false;
    // One AM/PM marker anywhere, even after the hour, puts every hour of the code on the 12-hour
    // clock, so this must be known before printing starts.
    for (const Token &t : tokens)
        twelveHour = twelveHour || t.kind == Token::AmPm;
    const QDate d = moment.date();
    const QTime time = moment.time();
    QString out;
    for (const Token &t : tokens) {
        switch (t.kind) {
        case Token::Literal:
            out += t.text;
            break;
        case Token::Day:
            if (t.width == 1)
                out += QString::number(d.day());
            else if (t.width == 2)
                out += twoDigits(d.day());
            else if (t.width == 3)
                out += english.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else
                out += english.dayName(d.dayOfWeek(), QLocale::LongFormat);
            break;
        case Token::Month:
            if (t.width == 1)
                out += QString::number(d.month());
            else if (t.width == 2)
                out += twoDigits(d.month());
            else if (t.width == 3)
                out += english.monthName(d.month(), QLocale::ShortFormat);
            else
                out += english.monthName(d.month(), QLocale::LongFormat);
            break;
        case Token::Year:
            // 2005 % 100 is 5, printed as "05"; three or more letters give the full year.
            out += t.width <= 2 ? twoDigits(d.year() % 100) : QString::number(d.year());
            break;
        case Token::Hour: {
            int h = time.hour();
            if (twelveHour)
                h = h % 12 == 0 ? 12 : h % 12;
            out += t.width == 1 ? QString::number(h) : twoDigits(h);
            break;
        }
        case Token::Minute:
            out += t.width == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            break;
        case Token::Second:
            out += t.width == 1 ? QString::number(time.second()) : twoDigits(time.second());
            break;
        case Token::AmPm: {
            const bool pm = time.hour() >= 12;
            const bool upper = t.text.at(0).isUpper();
            // A length of 3 can only be "A/P", the other marker having 5 characters. The first
            // letter alone sets the case: "am/pm" gives "pm", "Am/pm" gives "PM".
            QString mark = t.text.size() == 3 ? (pm ? QStringLiteral("P") : QStringLiteral("A"))
                                              : (pm ? QStringLiteral("PM") : QStringLiteral("AM"));
            out += upper ? mark : mark.toLower();
            break;
        }
        }
    }
    return out;
}

} // namespace vtx::core
