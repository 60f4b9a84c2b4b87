#include "core/NumberFormat.h"

#include <QStringList>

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

// Rounds half away from zero at `decimals` places; the small nudge keeps 0.125 (stored as 0.12499...)
// rounding up as a person reading the number expects.
double roundAway(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = v * scale;
    const double nudge = std::max(1e-9, std::fabs(scaled) * 1e-12);
    return std::floor(std::fabs(scaled) + 0.5 + nudge) / scale * (scaled < 0 ? -1 : 1);
}

QString render(double magnitude, const Section &s)
{
    if (!s.hasDigits)
        return s.prefix + s.suffix;
    const double v = s.percent ? magnitude * 100.0 : magnitude;
    const double r = roundAway(v, s.maxFrac);
    QString digits = QString::number(r, 'f', s.maxFrac);
    QString intPart = digits, frac;
    if (const int dot = digits.indexOf(QLatin1Char('.')); dot >= 0) {
        intPart = digits.left(dot);
        frac = digits.mid(dot + 1);
    }
    while (frac.size() > s.minFrac && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (intPart == QLatin1String("0") && s.minInt == 0)
        intPart.clear();
    while (intPart.size() < s.minInt)
        intPart.prepend(QLatin1Char('0'));
    if (s.grouping)
        for (int i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, QLatin1Char(','));
    QString number = intPart;
    if (s.maxFrac > 0 && (!frac.isEmpty() || s.minFrac > 0))
        number += QLatin1Char('.') + frac;
    else if (s.maxFrac > 0 && frac.isEmpty())
        number += QLatin1Char('.'); // "#.##" of a whole number keeps its point
    return s.prefix + number + s.suffix;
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

} // namespace

QString Format_Number(double value, const QString &pattern)
{
    if (!std::isfinite(value))
        return QString();
    if (pattern.isEmpty() || pattern.trimmed().compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0)
        return QString::number(value, 'g', 15);
    const QStringList parts = sections(namedPattern(pattern));
    if (value < 0 && parts.size() >= 2 && !parts.at(1).isEmpty())
        return render(-value, parse(parts.at(1)));
    if (value == 0 && parts.size() >= 3 && !parts.at(2).isEmpty())
        return render(0, parse(parts.at(2)));
    const Section s = parse(parts.at(0));
    QString text = render(std::fabs(value), s);
    // A negative value that rounds to zero shows no sign.
    if (value < 0 && s.hasDigits && roundAway(s.percent ? -value * 100.0 : -value, s.maxFrac) != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString Format_Number(const QVariant &value, const QString &pattern)
{
    if (value.isNull() || !value.isValid())
        return QString();
    // A whole number past what a double holds exactly is written from its own digits, never rounded ones.
    if (const int type = value.typeId(); type == QMetaType::LongLong || type == QMetaType::ULongLong) {
        const qint64 n = value.toLongLong();
        constexpr qint64 exact = qint64(1) << 53;
        const QStringList parts = sections(namedPattern(pattern));
        const Section s = parse(parts.at(0));
        if ((n > exact || n < -exact) && parts.size() == 1 && s.hasDigits && !s.percent && s.minFrac == 0) {
            QString digits = QString::number(n).remove(QLatin1Char('-'));
            if (s.grouping)
                for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
                    digits.insert(at, QLatin1Char(','));
            return (n < 0 ? QStringLiteral("-") : QString()) + s.prefix + digits + s.suffix;
        }
    }
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? Format_Number(v, pattern) : QString();
}

} // namespace vtx::core
