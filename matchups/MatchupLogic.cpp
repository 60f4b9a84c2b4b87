/*
 * Decides which of two teams a statistic favours, turns the weighted points into a prediction, and
 * words the results for display. Compare_Records runs both teams' rows through comparedFields(),
 * judges each field with betterSide() and lets Comparison::award() collect points and labels. The
 * two point sums then go into Predict_Winner, whose result the prediction text functions read. The
 * remaining functions stand alone, and the only shared state is the constant field table.
 */
#include "matchups/MatchupLogic.h"

#include "core/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vtx::matchups {

// The floor and the remainder decide the direction, and only an exact half looks at whether the
// floor is even: 2.5 gives 2, 3.5 gives 4. It works below zero too: -2.5 has the odd floor -3 and
// so gives -2.
int roundHalfEven(double value)
{
    const double f = std::floor(value);
    const double diff = value - f;
    if (diff > 0.5)
        return int(f) + 1;
    if (diff < 0.5)
        return int(f);
    return (std::fmod(f, 2.0) == 0) ? int(f) : int(f) + 1;
}

Side betterSide(const QVariant &left, const QVariant &right, bool lowerIsBetter)
{
    if (left.isNull() || right.isNull() || !left.isValid() || !right.isValid())
        return Side::None;
    const double l = left.toDouble(), r = right.toDouble();
    if (l == r)
        return Side::None;
    // The left side wins when "left is smaller" agrees with "lower is better". Ranks 5 and 12
    // favour the left; ratings 5 and 12, where higher is better, favour the right. Equal values
    // must be gone by now, or they would count for one side.
    return ((l < r) == lowerIsBetter) ? Side::Left : Side::Right;
}

Side greaterText(const QString &left, const QString &right)
{
    // Text order matches number order for these formats because "." sorts before the digits:
    // "1.000" is greater than ".667", and ".667" greater than ".500".
    const int c = QString::compare(left, right);
    return c == 0 ? Side::None : (c > 0 ? Side::Left : Side::Right);
}

// The table is built once and returned by reference. The field names must match the keys of the
// rows given to Compare_Records, since a name missing from a row reads as Null and earns nobody
// points. All weights together come to 5.998.
const std::vector<ComparedField> &comparedFields()
{
    // The weights are the fixed decimals the prediction has always used (0.333, not a third).
    static const std::vector<ComparedField> fields = {
        {"O%", false, 1.0f, {0, 1}},
        {"Scoring Offense Rank", true, 0.5f, {20}},
        {"Scoring Defense Rank", true, 0.5f, {21}},
        {"Total Offense Rank", true, 0.333f, {30}},
        {"Total Defense Rank", true, 0.333f, {31}},
        {"Rushing Offense Rank", true, 0.333f, {40}},
        {"Rushing Defense Rank", true, 0.333f, {41}},
        {"Passing Offense Rank", true, 0.333f, {50}},
        {"PED Rank", true, 0.333f, {51}},
        {"Turnover Margin Rank", true, 1.0f, {60, 61}},
        {"Rating", false, 1.0f, {70}},
    };
    return fields;
}

void Comparison::award(Side side, float points, const std::vector<int> &labels)
{
    if (side == Side::Left) {
        leftPoints += points;
        leftLabels.insert(leftLabels.end(), labels.begin(), labels.end());
    } else if (side == Side::Right) {
        rightPoints += points;
        rightLabels.insert(rightLabels.end(), labels.begin(), labels.end());
    }
}

Comparison Compare_Records(const QVariantMap &left, const QVariantMap &right)
{
    Comparison c;
    // An empty row, such as one from a failed read, leaves both sides at zero points, which
    // Predict_Winner turns into no prediction.
    if (left.isEmpty() || right.isEmpty())
        return c;
    for (const ComparedField &f : comparedFields()) {
        const QString name = QLatin1String(f.field);
        c.award(betterSide(left.value(name), right.value(name), f.lowerIsBetter), f.points, f.labels);
    }
    return c;
}

Prediction Predict_Winner(float leftPoints, float rightPoints)
{
    Prediction p;
    const float total = leftPoints + rightPoints;
    // Without a single point there is nothing to predict from: no winner rather than the left team at 100%.
    if (!(total > 0))
        return p;
    // The share is always the right team's. With 3 points left and 1 right it is 25, so the left
    // team wins with 100 - 25 = 75 percent.
    const float share = rightPoints / total * 100.0f;
    // Winning every compared row is no certainty: neither team is given every game.
    p.share = std::clamp(roundHalfEven(share), 1, 99);
    // A share that rounds to 50 names no winner, so a lead as small as 50.4 still reads as even.
    if (p.share > 50) {
        p.winner = Side::Right;
        p.percent = p.share;
    } else if (p.share < 50) {
        p.winner = Side::Left;
        p.percent = 100 - p.share;
    }
    return p;
}

QString predictionPercentText(const Prediction &p)
{
    return p.winner == Side::None ? QStringLiteral("Even") : QString::number(p.percent) + QLatin1Char('%');
}

QString predictionText(const Prediction &p, const QString &leftName, const QString &rightName)
{
    if (p.winner == Side::None)
        return QStringLiteral("Too Close To Call / Teams Should Split Every 100 Games Played 50-50");
    const QString &winner = p.winner == Side::Left ? leftName : rightName;
    return winner + QLatin1String(" Should Win ") + QString::number(p.percent) +
           QLatin1String(" out of Every 100 Games Played");
}

EffectiveScores Effective_Scores(Side favourite, double line, double overUnder)
{
    // The sign of the line is dropped, as the favourite is given separately. A line of -7 with an
    // over/under of 48 gives 24 + 3.5 = 27.5 and 24 - 3.5 = 20.5, which round to 28 and 20.
    const double half = overUnder / 2.0, spread = std::fabs(line) / 2.0;
    EffectiveScores e;
    if (favourite == Side::None) {
        e.left = e.right = roundHalfEven(half);
    } else {
        const int fav = roundHalfEven(half + spread), other = roundHalfEven(half - spread);
        e.left = favourite == Side::Left ? fav : other;
        e.right = favourite == Side::Left ? other : fav;
    }
    return e;
}

Side finalScoreWinner(int leftScore, int rightScore)
{
    if (leftScore == rightScore)
        return Side::None;
    return leftScore > rightScore ? Side::Left : Side::Right;
}

bool isRedLike(int eightBitColor, qint32 colour)
{
    return eightBitColor == 12 || colour == 255 || colour == 2169087 || colour == 25599 || colour == 26367;
}

QString winPctText(double w, double l, double t)
{
    // The small addend keeps a team without games from dividing by zero and gives it 0. It is too
    // small to show in three decimals: 8 - 2 - 0 still reads ".800".
    const float pct = float((w + t / 2.0) / (w + l + t + 0.00001));
    return core::Format_Number(double(pct), QStringLiteral("#.000"));
}

QString locationPctText(int w, int l)
{
    return core::Format_Number(w / (w + l + 0.00001), QStringLiteral("#.000"));
}

QString statCellText(const QVariant &value, const QVariant &rank, bool passEfficiencyRank)
{
    const QString v = core::Format_Number(value, QStringLiteral("0.0"));
    const QString r = rank.isNull() ? QString() : QString::number(rank.toInt());
    // A digit is about two spaces wide in the proportional font: the padding lines the numbers up.
    QString text = QString(std::max(0, 10 - 2 * int(v.size())), QLatin1Char(' ')) + v +
                   QString(std::max(0, 8 - 2 * int(r.size())), QLatin1Char(' ')) + QLatin1Char('(') + r +
                   QLatin1Char(')');
    if (passEfficiencyRank)
        text += QLatin1Char('*');
    return text;
}

QString turnoverMarginText(double margin)
{
    const QString abs = core::Format_Number(std::fabs(margin), QStringLiteral("0.00"));
    // Zero takes the minus branch here, and so does a margin that rounds to zero. The next line
    // strips the sign from both, so -0.004 reads "0.00".
    const QString text = margin > 0 ? QLatin1Char('+') + abs : QLatin1String("- ") + abs;
    return text == QLatin1String("- 0.00") ? QStringLiteral("0.00") : text;
}

QString commonResultLine(const QVariant &we, const QVariant &they, const QDate &date)
{
    const QString when =
        QLatin1Char('[') + QLocale(QLocale::English).toString(date, QStringLiteral("MMMM d")) + QLatin1Char(']');
    // The Null test comes before toInt(), which would turn a missing score into 0 and make a
    // result of it.
    if (we.isNull() || they.isNull())
        return QLatin1String("TBD    ") + when;
    const int w = we.toInt(), t = they.toInt();
    QString word, score;
    if (w > t) {
        word = QStringLiteral("Won  ");
        score = QString::number(w) + QLatin1String(" - ") + QString::number(t);
    } else if (w < t) {
        // The higher score goes first in a loss too, so 10 against 24 reads "Lost   24 - 10".
        word = QStringLiteral("Lost   ");
        score = QString::number(t) + QLatin1String(" - ") + QString::number(w);
    } else if (w > 0) {
        word = QStringLiteral("Tied   ");
        score = QString::number(w) + QLatin1String(" - ") + QString::number(t);
    } else {
        return QLatin1String("TBD    ") + when; // 0 - 0 is a placeholder, not a result
    }
    // Each character of the score takes two blanks off the padding: "24 - 10" has 7, which leaves
    // 17 - 14 = 3 blanks before the date.
    return word + score + QString(std::max(0, 17 - 2 * int(score.size())), QLatin1Char(' ')) + when;
}

void Tally::add(const QVariant &we, const QVariant &they)
{
    // A Null score would otherwise read as 0 and count as a win or loss against the other score.
    if (we.isNull() || they.isNull())
        return;
    const int a = we.toInt(), b = they.toInt();
    if (a > b)
        ++w;
    else if (a < b)
        ++l;
    else if (a > 0)
        ++t;
}

} // namespace vtx::matchups
