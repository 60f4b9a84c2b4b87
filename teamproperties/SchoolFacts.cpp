/*
 * Turns stored school figures into display text, and rates into numbers and bar widths. The money,
 * percentage, test score and total texts share one parser, whose empty result becomes NA, so a
 * missing figure never shows as zero. The functions keep no state and can be called in any order.
 */
#include "teamproperties/SchoolFacts.h"

#include "core/NumberFormat.h"

#include <cmath>
#include <optional>

namespace vtx::teamproperties {

namespace {
// Null, blank and non-numeric values all give an empty result, while a stored 0 stays a real
// value.
std::optional<double> number(const QVariant &value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}
} // namespace

QString moneyText(const QVariant &value)
{
    const auto v = number(value);
    return v ? QLatin1Char('$') + core::Format_Number(*v, QStringLiteral("#,##0")) : QStringLiteral("NA");
}

QString percentText(const QVariant &value)
{
    const auto v = number(value);
    // The value is in whole percent, so 45 goes to the percent pattern as 0.45.
    return v ? core::Format_Number(*v / 100.0, QStringLiteral("0%")) : QStringLiteral("NA");
}

QString calendarText(const QString &code)
{
    if (code.trimmed().isEmpty())
        return QStringLiteral("NA");
    if (code == QLatin1String("S"))
        return QStringLiteral("Semesters");
    if (code == QLatin1String("Q"))
        return QStringLiteral("Quarters");
    if (code == QLatin1String("T"))
        return QStringLiteral("Trimesters");
    return QStringLiteral("Other");
}

TestScores testScores(const QVariant &percentile25, const QVariant &percentile75)
{
    // The lower score alone picks the test: 1050 gives SAT, 22 gives ACT.
    const auto low = number(percentile25), high = number(percentile75);
    const QString line2 = QStringLiteral("\n25th-75th percentile:");
    if (!low || !high)
        return {QStringLiteral("Standardized test (SAT/ACT)") + line2, QStringLiteral("\nNA")};
    // Exactly 100 names neither test.
    const QString test = *low > 100 ? QStringLiteral("SAT") : *low < 100 ? QStringLiteral("ACT") : QString();
    return {QStringLiteral("Standardized test (") + test + QLatin1Char(')') + line2,
            QLatin1Char('\n') + percentile25.toString() + QLatin1Char('-') + percentile75.toString()};
}

QString totalText(const QVariant &roomAndBoard, const QVariant &tuition)
{
    const auto rb = number(roomAndBoard), t = number(tuition);
    // Both parts are required, so one missing cost gives NA instead of a partial total.
    return rb && t ? moneyText(*rb + *t) : QStringLiteral("NA");
}

std::optional<double> rateValue(const QString &stored)
{
    QString text = stored.trimmed();
    // Only trailing points go: "63.5." reads as 63.5, and a lone "." ends up empty and gives no
    // rate.
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1); // the mark of a rate with a note
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

int barWidth(double value, int fullWidth, double scale)
{
    // A value of 45 on a scale of 100 fills 90 of 200. Nothing is clamped, and scale must not be
    // zero.
    return int(std::lround(value * fullWidth / scale));
}

} // namespace vtx::teamproperties
