/*
 * Turns the games between two teams into display text and running totals. The free functions word
 * one game at a time, its site and its notes, and keep no state. SeriesSummary holds the series:
 * add() takes in one game after another, and the text and comparison methods then read the totals
 * without changing them. Nothing is reset inside, so a new series needs a fresh SeriesSummary.
 */
#include "matchups/HistoricSeries.h"

#include "core/NumberFormat.h"

#include <cmath>

namespace vtx::matchups {

namespace {

QString bracketed(const QString &text)
{
    return QLatin1String("  [") + text + QLatin1Char(']');
}

} // namespace

QString thisSeasonSiteText(const QString &where, const QVariant &site, const QString &team, const QString &opponent,
                           const QString &when)
{
    QString text;
    // At home or away the text leads with the host's name, and the site follows only if it is not
    // Null. With "A", opponent "Y", a Null site and the day "November 3" the result is "@ Y
    // [November 3]".
    if (where == QLatin1String("H") || where == QLatin1String("A")) {
        text = kAtMark + (where == QLatin1String("H") ? team : opponent);
        if (!site.isNull())
            text += bracketed(site.toString());
    } else if (where == QLatin1String("N")) {
        text = site.toString();
    } else {
        text = kAtMark;
    }
    return text + bracketed(when);
}

QString earlierSiteText(int year, const QVariant &where, bool postseason, const QVariant &postseasonName,
                        const QString &team, const QString &opponent)
{
    const QString name = postseasonName.isNull() ? QString() : postseasonName.toString();
    // Only a name containing "NCAA" gets this bracketed form, so a postseason game at home or away
    // leaves any other name out of its text.
    const QString ncaa = name.contains(QLatin1String("NCAA")) ? bracketed(name) : QString();
    const auto named = [&] { return postseason ? name + ncaa : kAtMark + name; };
    QString text;
    // Before 1980, or with a Null code, the host is not told and the text rests on the name alone.
    // A regular season game without a name leaves just "@ ", which the final trimmed() cuts to
    // "@".
    if (year >= 1980 && !where.isNull()) {
        const QString code = where.toString();
        if (code == QLatin1String("H") || code == QLatin1String("W")) {
            text = kAtMark + (code == QLatin1String("H") ? team : opponent);
            text += !postseason && !name.isEmpty() ? bracketed(name) : ncaa;
        } else if (code == QLatin1String("Z")) {
            text = named();
        } else {
            text = QStringLiteral("@");
        }
    } else {
        text = named();
    }
    return text.trimmed();
}

QString gameNotes(int teamScore, int opponentScore, const QVariant &overtimes)
{
    QString notes;
    // The 0 - 0 case must come first, as either later test would match it too. Such a game with
    // two overtimes reads "Tie;  Mutual shutout;  2 OT".
    if (teamScore == 0 && opponentScore == 0)
        notes = QStringLiteral("Tie;  Mutual shutout");
    else if (teamScore == 0)
        notes = QStringLiteral("Were shutout");
    else if (opponentScore == 0)
        notes = QStringLiteral("Shut them out");
    if (!overtimes.isNull() && overtimes.toInt() != 0) {
        const QString ot = QString::number(overtimes.toInt()) + QLatin1String(" OT");
        notes = notes.isEmpty() ? ot : notes + QLatin1String(";  ") + ot;
    }
    return notes;
}

void SeriesSummary::add(int teamScore, int opponentScore)
{
    if (teamScore > opponentScore)
        ++wins;
    else if (teamScore < opponentScore)
        ++losses;
    else
        ++ties;
    teamPoints += teamScore;
    opponentPoints += opponentScore;
}

QString SeriesSummary::recordLabel(const QString &team, const QString &opponent, int firstYear) const
{
    QString label = team + QLatin1String(" all-time vs. ") +
                    opponent;
    // A series without a game has no count and no first year to tell.
    if (games() > 0)
        label += QLatin1String("  [") + QString::number(games()) +
                 (games() == 1 ? QLatin1String(" game in ") : QLatin1String(" games since ")) +
                 QString::number(firstYear) + QLatin1Char(']');
    return label + QLatin1Char(':');
}

QString SeriesSummary::recordText() const
{
    return QString::number(wins) + QLatin1String(" - ") + QString::number(losses) + QLatin1String(" - ") +
           QString::number(ties);
}

QString SeriesSummary::percentageText() const
{
    // Without a game the division below would be by zero. A tie counts as half a win: 6 - 3 - 1
    // gives 6.5 / 10, shown as "(.650)".
    if (games() == 0)
        return QString();
    return QLatin1Char('(') + core::Format_Number((wins + ties / 2.0) / games(), QStringLiteral("#.000")) +
           QLatin1Char(')');
}

bool SeriesSummary::belowHalf() const
{
    return games() > 0 && (wins + ties / 2.0) / games() < 0.5;
}

QString SeriesSummary::averageText(const QString &team, const QString &opponent) const
{
    if (games() == 0)
        return QString();
    const double ours = double(teamPoints) / games(), theirs = double(opponentPoints) / games();
    const auto avg = [](double v) { return core::Format_Number(v, QStringLiteral("0")); };
    const QString first = team + QLatin1String("  ") + avg(ours);
    const QString second = opponent + QLatin1String("  ") + avg(theirs);
    // The unrounded averages set the order, so two teams whose shown numbers are equal can still
    // be ordered by a fraction. On equal averages the team itself comes first.
    return ours < theirs ? second + QLatin1String(",  ") + first : first + QLatin1String(",  ") + second;
}

bool SeriesSummary::teamAverageLower() const
{
    // Both averages have the same divisor, so comparing the totals gives the same answer without
    // dividing.
    return games() > 0 && teamPoints < opponentPoints;
}

} // namespace vtx::matchups
