#include "core/Format.h"

#include "core/globals.h"

#include <QLocale>
#include <cmath>

namespace vtx::core {

namespace {

const QChar kHalf(0x00BD); // the one-half sign

bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

int lastSeparator(const QString &path, int from = -1)
{
    for (int i = from < 0 ? path.size() - 1 : from; i >= 0; --i)
        if (isSeparator(path.at(i)))
            return i;
    return -1;
}

// "#,##0": whole number with commas between the thousands.
// A whole number of any size, from a double that holds it, with its thousands grouped.
QString groupThousands(double whole)
{
    QString digits = QString::number(std::fabs(whole), 'f', 0);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

// Half away from zero, as the one-decimal display rounds.
double roundToTenths(double v)
{
    return std::round(v * 10.0) / 10.0;
}

} // namespace

QString Format_Yes_No(int value)
{
    if (value == 1)
        return QStringLiteral("Yes");
    if (value == 0)
        return QStringLiteral("No");
    return QString();
}

QString Escape_Ampersands(const QString &text)
{
    QString out = text;
    return out.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString Strip_Ampersand(const QString &text)
{
    QString out = text;
    const int at = out.indexOf(QLatin1Char('&'));
    if (at >= 0)
        out.remove(at, 1);
    return out;
}

QString Slash_To_Dash(const QString &text)
{
    QString out = text;
    const int at = out.indexOf(QLatin1Char('/'));
    if (at >= 0)
        out[at] = QLatin1Char('-');
    return out;
}

QString Get_Folder_Part(const QString &path)
{
    if (path.isEmpty())
        return g_WindowsDir;
    const int at = lastSeparator(path);
    return at < 0 ? QString() : path.left(at);
}

QString Trim_Null(const QString &text)
{
    const int at = text.indexOf(QChar(0));
    if (at > 0)
        return text.left(at);
    if (at == 0)
        return QString();
    // Only blanks are trimmed, as the operating system pads with them.
    int start = 0;
    int end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

QString Format_TeamLine_Code(int code)
{
    const QString text = QString::number(code);
    return text.size() == 4 ? text : QLatin1Char('0') + text;
}

QString Format_ZIP(const QString &zip)
{
    QString text = zip;
    switch (text.size()) {
    case 8:
        text.prepend(QLatin1Char('0'));
        [[fallthrough]];
    case 9:
        return text.left(5) + QLatin1Char('-') + text.right(4);
    case 5:
        return text;
    case 4:
        return QLatin1Char('0') + text;
    default:
        return QString();
    }
}

QString Format_Ordinal(int n)
{
    const QString text = QString::number(n);
    const QString lastTwo = text.right(2);
    QString suffix = QStringLiteral("th");
    if (lastTwo != QLatin1String("11") && lastTwo != QLatin1String("12") && lastTwo != QLatin1String("13")) {
        switch (text.back().unicode()) {
        case '1':
            suffix = QStringLiteral("st");
            break;
        case '2':
            suffix = QStringLiteral("nd");
            break;
        case '3':
            suffix = QStringLiteral("rd");
            break;
        default:
            break;
        }
    }
    return text + suffix;
}

QString Format_Point_Spread(const QVariant &value, bool isSigned)
{
    bool ok = false;
    const double v = value.isNull() ? 0.0 : value.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return QStringLiteral("NA");

    QString text;
    if (v > -1.0 && v < 1.0) {
        if (v == 0.0)
            return QStringLiteral("Even");
        text = kHalf;
    } else {
        // Tenths are counted as long as a double holds them whole; a larger line is taken as it is.
        const double size = std::fabs(v) < 1e14 ? std::fabs(roundToTenths(v)) : std::fabs(v);
        const double whole = std::floor(size);
        if (size - whole == 0.5)
            text = groupThousands(whole) + kHalf;
        else
            text = groupThousands(std::round(size));
    }
    if (isSigned) {
        if (v < 0)
            text.prepend(QLatin1Char('-'));
        else if (v > 0)
            text.prepend(QLatin1Char('+'));
    }
    return text;
}

QString Add_As_Of_Date(const QString &title)
{
    return title + QLatin1Char('\n') + QLatin1String("(as of ") + g_DatafileDate + QLatin1Char(')');
}

QString Add_As_Of_Date(const QString &title, const QDate &date)
{
    return title + QLatin1Char('\n') + QLatin1String("(as of ") +
           QLocale::c().toString(date, QStringLiteral("MMMM d, yyyy")) + QLatin1Char(')');
}

QString Format_UTC_Stamp(const QDateTime &moment)
{
    // The caller's value is already UTC: its fields are written as they stand.
    return QLocale::c().toString(moment.date(), QStringLiteral("yyyyMMdd")) + QLatin1Char('T') +
           QLocale::c().toString(moment.time(), QStringLiteral("HHmmss")) + QLatin1Char('Z');
}

QString Shorten_Path(const QString &path)
{
    // The first two characters hold a drive and colon or the two backslashes of a network path.
    int count = 0;
    for (int i = 2; i < path.size(); ++i)
        if (isSeparator(path.at(i)))
            ++count;
    if (count < 4)
        return path;

    int head = -1;
    for (int i = 0, seen = 0; i < path.size(); ++i) {
        if (isSeparator(path.at(i)) && ++seen == 2) {
            head = i;
            break;
        }
    }
    const int last = lastSeparator(path);
    const int secondLast = lastSeparator(path, last - 1);
    if (head < 0 || secondLast < 3)
        return path;
    return path.left(head + 1) + QLatin1String("...") + path.at(head) + path.mid(secondLast + 1);
}

QString Phone_Letters_To_Digits(const QString &text)
{
    // Keypad digit of each letter A to Z; Q and Z (0) repeat the digit of the letter before them.
    static const char keys[] = "22233344455566670778889990";
    QString out = text;
    QChar lastDigit;
    for (QChar &c : out) {
        const ushort u = c.unicode();
        if (u < 'A' || u > 'Z')
            continue;
        const char digit = keys[u - 'A'];
        if (digit == '0') {
            if (!lastDigit.isNull())
                c = lastDigit;
        } else {
            c = QLatin1Char(digit);
            lastDigit = c;
        }
    }
    return out;
}

} // namespace vtx::core
