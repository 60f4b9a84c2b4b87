#include "core/NumberFormat.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

#include <cmath>

namespace vtx::core {

namespace {

// Splits on ";" outside quoted text.
QStringList sections(const QString &pattern)
{
    QStringList out;
    QString current;
    bool quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char('\\') && !quoted && i + 1 < pattern.size()) {
            current += c;
            current += pattern.at(++i);
            continue;
        }
        if (c == QLatin1Char(';') && !quoted) {
            out << current;
            current.clear();
            continue;
        }
        current += c;
    }
    out << current;
    return out;
}

struct Section {
    QString prefix, suffix; // literal text around the number
    int minInt = 0;         // "0"s before the point
    int minFrac = 0, maxFrac = 0;
    bool grouping = false;
    bool percent = false;
    bool hasDigits = false;
};

Section parse(const QString &text)
{
    Section s;
    bool quoted = false, afterPoint = false, seenDigits = false;
    QString literal;
    auto flushLiteral = [&] {
        (seenDigits ? s.suffix : s.prefix) += literal;
        literal.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else
                literal += c;
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < text.size())
                literal += text.at(++i);
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!seenDigits)
                flushLiteral();
            else
                literal.clear(); // text between placeholders is not kept
            seenDigits = true;
            s.hasDigits = true;
            if (afterPoint) {
                ++s.maxFrac;
                if (c == QLatin1Char('0'))
                    s.minFrac = s.maxFrac;
            } else if (c == QLatin1Char('0')) {
                ++s.minInt;
            }
        } else if (c == QLatin1Char('.') && !afterPoint) {
            if (!seenDigits)
                flushLiteral();
            seenDigits = true;
            s.hasDigits = true;
            afterPoint = true;
        } else if (c == QLatin1Char(',') && seenDigits && !afterPoint) {
            s.grouping = true;
        } else {
            if (c == QLatin1Char('%'))
                s.percent = true;
            literal += c;
        }
    }
    flushLiteral();
    return s;
}

QString namedPattern(const QString &pattern)
{
    const QString p = pattern.trimmed().toLower();
    if (p == QLatin1String("fixed"))
        return QStringLiteral("0.00");
    if (p == QLatin1String("standard"))
        return QStringLiteral("#,##0.00");
    if (p == QLatin1String("percent"))
        return QStringLiteral("0.00%");
    return pattern;
}

// A number's magnitude as decimal digits: the value is 0.d1d2d3... times 10^point. The digits are the
// shortest that read back as the same double, or a whole number's own, so rounding works on the digits a
// person reads and never on a binary neighbour of them.
struct Decimal {
    QString digits; // no leading zero; empty for zero
    int point = 0;
};

Decimal decimalOf(double magnitude)
{
    Decimal d;
    if (magnitude == 0)
        return d;
    // "d.ddde+N" or "de-N"
    const QString text = QString::number(magnitude, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    d.digits = text.left(e).remove(QLatin1Char('.'));
    d.point = text.mid(e + 1).toInt() + 1;
    while (d.digits.endsWith(QLatin1Char('0')))
        d.digits.chop(1);
    return d;
}

Decimal decimalOf(quint64 magnitude)
{
    Decimal d;
    if (magnitude == 0)
        return d;
    d.digits = QString::number(magnitude);
    d.point = int(d.digits.size());
    while (d.digits.endsWith(QLatin1Char('0')))
        d.digits.chop(1);
    return d;
}

// Rounds half away from zero to `decimals` places: the whole part's digits ("0" for none) and exactly
// `decimals` digits after the point.
std::pair<QString, QString> rounded(Decimal d, int decimals)
{
    const int kept = d.point + decimals; // digits that stay
    if (kept < 0 || d.digits.isEmpty()) {
        d.digits.clear();
    } else if (kept < d.digits.size()) {
        const bool up = d.digits.at(kept) >= QLatin1Char('5');
        d.digits.truncate(kept);
        if (up) {
            int i = kept - 1;
            for (; i >= 0 && d.digits.at(i) == QLatin1Char('9'); --i)
                d.digits[i] = QLatin1Char('0');
            if (i >= 0) {
                d.digits[i] = QChar(d.digits.at(i).unicode() + 1);
            } else {
                d.digits.prepend(QLatin1Char('1'));
                ++d.point;
            }
        }
    }
    // Laid out with the point at its place: zeros before the digits, after them, or both.
    QString whole, fraction;
    if (!d.digits.isEmpty() && d.point > 0) {
        whole = d.digits.left(d.point);
        whole += QString(std::max<qsizetype>(0, d.point - d.digits.size()), QLatin1Char('0'));
    }
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    if (!d.digits.isEmpty()) {
        const QString lead(std::clamp(-d.point, 0, decimals), QLatin1Char('0'));
        fraction = lead + d.digits.mid(std::max(0, d.point));
    }
    fraction = fraction.left(decimals);
    fraction += QString(decimals - fraction.size(), QLatin1Char('0'));
    return {whole, fraction};
}

bool isZero(const std::pair<QString, QString> &r)
{
    for (const QString &part : {r.first, r.second})
        for (const QChar c : part)
            if (c != QLatin1Char('0'))
                return false;
    return true;
}

// The digits of a section for a magnitude; a percent moves the point two places.
std::pair<QString, QString> sectionDigits(Decimal d, const Section &s)
{
    if (s.percent && !d.digits.isEmpty())
        d.point += 2;
    return rounded(d, s.maxFrac);
}

QString render(const Decimal &magnitude, const Section &s)
{
    if (!s.hasDigits)
        return s.prefix + s.suffix;
    auto [intPart, frac] = sectionDigits(magnitude, s);
    while (frac.size() > s.minFrac && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (intPart == QLatin1String("0") && s.minInt == 0)
        intPart.clear();
    while (intPart.size() < s.minInt)
        intPart.prepend(QLatin1Char('0'));
    if (s.grouping)
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, QLatin1Char(','));
    QString number = intPart;
    if (s.maxFrac > 0 && (!frac.isEmpty() || s.minFrac > 0))
        number += QLatin1Char('.') + frac;
    else if (s.maxFrac > 0 && frac.isEmpty())
        number += QLatin1Char('.'); // "#.##" of a whole number keeps its point
    return s.prefix + number + s.suffix;
}

// The one formatter of a signed magnitude, whichever type it came in.
QString formatDecimal(const Decimal &magnitude, bool negative, const QString &pattern)
{
    const QStringList parts = sections(namedPattern(pattern));
    if (negative && parts.size() >= 2 && !parts.at(1).isEmpty())
        return render(magnitude, parse(parts.at(1)));
    if (magnitude.digits.isEmpty() && parts.size() >= 3 && !parts.at(2).isEmpty())
        return render(magnitude, parse(parts.at(2)));
    const Section s = parse(parts.at(0));
    QString text = render(magnitude, s);
    // A negative value that rounds to zero shows no sign.
    if (negative && s.hasDigits && !isZero(sectionDigits(magnitude, s)))
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace

QString Format_Number(double value, const QString &pattern)
{
    if (!std::isfinite(value))
        return QString();
    if (pattern.isEmpty() || pattern.trimmed().compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0)
        return QString::number(value, 'g', 15);
    return formatDecimal(decimalOf(std::fabs(value)), value < 0, pattern);
}

QString Format_Number(const QVariant &value, const QString &pattern)
{
    if (value.isNull() || !value.isValid())
        return QString();
    // A whole number is written from its own digits, never from a double's nearest ones.
    const int type = value.typeId();
    const bool whole = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::ULongLong;
    if (whole && !pattern.isEmpty() &&
        pattern.trimmed().compare(QLatin1String("General Number"), Qt::CaseInsensitive) != 0) {
        if (type == QMetaType::ULongLong)
            return formatDecimal(decimalOf(value.toULongLong()), false, pattern);
        const qint64 n = value.toLongLong();
        // The magnitude of the least whole number too, which has no positive twin.
        const quint64 magnitude = n < 0 ? quint64(0) - quint64(n) : quint64(n);
        return formatDecimal(decimalOf(magnitude), n < 0, pattern);
    }
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? Format_Number(v, pattern) : QString();
}

} // namespace vtx::core
