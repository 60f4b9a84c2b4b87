/*
 * Builds the signed and coloured cells for comparing two teams' statistics. comparisonCells starts
 * from raw numbers, while differentialCells works on the texts those cells show, so that its
 * differences agree with the figures on screen. Values that cannot be worked out travel as the
 * marker texts "Indef." and "NA", which must be caught before a text is read as a number.
 */
#include "matchups/SideBySide.h"

#include <cmath>

namespace vtx::matchups {

namespace {

const QString kIndef = QStringLiteral("Indef.");
const QString kNA = QStringLiteral("NA");

QString oneDecimal(double v)
{
    QString text = QString::number(v, 'f', 1);
    // A small negative such as -0.04 formats as "-0.0", which would show a sign on a zero.
    return text == QLatin1String("-0.0") ? QStringLiteral("0.0") : text;
}

// A shown text as a number, with its sign ("+3.2", "-0.5", "4.0").
double readBack(const QString &text)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    return t.toDouble();
}

// The finished text decides, so the sign text given by the caller makes a cell red, not the sign
// of the number behind it. "-3.2" is red, "+3.2" is not.
bool readsNegative(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && v < 0;
}

StatCell value(float v)
{
    if (v >= kIndefinite)
        return {kIndef, false};
    return {oneDecimal(v), v < 0};
}

StatCell signedCell(const QString &sign, double magnitude)
{
    StatCell cell{sign + oneDecimal(std::fabs(magnitude)), false};
    cell.red = readsNegative(cell.text);
    return cell;
}

// The difference of two shown one-decimal texts, rounded back to one decimal.
double shownDifference(const QString &a, const QString &b)
{
    // Subtracting decimals leaves binary remainders, so 24.3 - 21.1 is brought back to exactly the
    // nearest tenth, 3.2.
    return std::round((readBack(a) - readBack(b)) * 10.0) / 10.0;
}

} // namespace

std::array<StatCell, 3> comparisonCells(float team, float opponents, const QString &signIfPos,
                                        const QString &signIfNeg)
{
    std::array<StatCell, 3> cells{value(team), value(opponents), {}};
    if (cells[0].text == kIndef || cells[1].text == kIndef) {
        cells[2] = {kNA, false};
        return cells;
    }
    const float d = team - opponents;
    // Differences under 0.05 show as 0.0 and therefore get no sign text.
    const QString sign = d <= -0.05f ? signIfNeg : d >= 0.05f ? signIfPos : QString();
    cells[2] = signedCell(sign, d);
    return cells;
}

std::array<StatCell, 3> differentialCells(const std::array<QString, 3> &left, const std::array<QString, 3> &right,
                                          const QString &signIfPos, const QString &signIfNeg)
{
    std::array<StatCell, 3> cells;
    for (int k = 0; k < 2; ++k) {
        if (left[k] == kIndef || right[k] == kIndef) {
            cells[k] = {kNA, false};
            continue;
        }
        const double a = shownDifference(left[k], right[k]);
        // The opponents' column favours the side whose opponents are worse: the signs change places.
        const QString &below = k == 0 ? signIfNeg : signIfPos;
        const QString &above = k == 0 ? signIfPos : signIfNeg;
        cells[k] = signedCell(a < 0 ? below : a > 0 ? above : QString(), a);
    }
    // The third column needs its own test because it is marked "NA", not "Indef.". Its sign is
    // plain plus or minus, as the shown differences already carry the statistic's direction.
    if (left[2] == kNA || right[2] == kNA) {
        cells[2] = {kNA, false};
    } else {
        const double a = shownDifference(left[2], right[2]);
        cells[2] = signedCell(a < 0 ? QStringLiteral("-") : a > 0 ? QStringLiteral("+") : QString(), a);
    }
    return cells;
}

} // namespace vtx::matchups
