/*
 * Turns the values of one row into cell texts, a colour and an icon number. The functions share no
 * state and do not read the clock: today's date is an argument, so a given row can be checked for
 * any day.
 */
#include "polls/CurrentPollCells.h"

#include "core/GameTime.h"

#include <QLocale>

namespace vtx::polls {

QDateTime noTeamMarker()
{
    return QDateTime(QDate(1980, 1, 1), QTime(0, 0), Qt::UTC);
}

bool isNoTeamMarker(const QVariant &dateEt)
{
    // Only the date is compared, so the time of day in the value does not matter.
    return !dateEt.isNull() && dateEt.toDateTime().date() == QDate(1980, 1, 1);
}

MovementCell movementCell(const QVariant &change, int place, int lastWeekRanked)
{
    const QColor green(0, 0x80, 0);
    if (change.isNull()) {
        // With 25 teams ranked last week, a newcomer at 20 was at best 26th and rose at least 25 +
        // 1 - 20 = 6 places: "Up 6+". At 26 or lower nothing is known of the direction.
        if (place <= lastWeekRanked)
            return {QStringLiteral("Up %1+").arg(lastWeekRanked + 1 - place), green, 1};
        return {QStringLiteral("?"), QColor(), 3};
    }
    const int moved = change.toInt();
    if (moved < 0)
        return {QStringLiteral("Up %1").arg(-moved), green, 1};
    if (moved > 0)
        return {QStringLiteral("Dn %1").arg(moved), QColor(Qt::red), 2};
    return {QStringLiteral("--"), QColor(), 3};
}

QString nextGameDateText(const QDateTime &shown, const QDate &programDate, const QDate &today)
{
    const QLocale &us = core::usEnglish();
    if (programDate == today && shown.date() == programDate)
        return QStringLiteral("Today");
    // Tested before the weekday, since a name stands for one date only within seven days. From a
    // program date of the 1st, a game on the 7th may read as a weekday, one on the 8th as month
    // and day.
    if (shown.date() > programDate.addDays(6))
        return us.toString(shown.date(), QStringLiteral("M/d"));
    // A program date set six or more days past today gives month and day even for a near game.
    if (programDate < today.addDays(6))
        return us.toString(shown.date(), QStringLiteral("ddd"));
    return us.toString(shown.date(), QStringLiteral("M/d"));
}

QString nextGameTimeTip(const core::Kickoff &kickoff, const QString &zoneName)
{
    if (kickoff.tba)
        return QStringLiteral("Game Time TBA");
    return core::kickoffTimeText(kickoff) + QStringLiteral("  (") + zoneName +
           QLatin1Char(')');
}

QString nextGameOpponentText(const QString &where, const QString &opponent, bool homeInCapitals,
                             const QString &rankSuffix, const QVariant &site, bool homecoming)
{
    // Any code other than "N" or "H", an empty one included, reads as an away game.
    QString text = where == QLatin1String("N")   ? QStringLiteral("vs. ")
                   : where == QLatin1String("H") ? QString()
                                                 : QStringLiteral("at ");
    text += homeInCapitals && where == QLatin1String("H") ? opponent.toUpper() : opponent;
    text += rankSuffix;
    if (!site.isNull() && !site.toString().isEmpty())
        text += QStringLiteral("  [") + site.toString() + QLatin1Char(']');
    if (homecoming)
        text += QStringLiteral("  [Homecoming]");
    return text;
}

ResultCells previousGameCells(const QVariant &we, const QVariant &they, const QString &opponent)
{
    // Our own score alone decides whether there was a game. A 14 to 27 defeat then gives "Lost to"
    // and the opponent with "27-14".
    if (we.isNull())
        return {QStringLiteral(" "), QStringLiteral("No games yet played")};
    const int us = we.toInt();
    const int them = they.toInt();
    const QString result = us > them ? QStringLiteral("Beat") : us == them ? QStringLiteral("Tied") : QStringLiteral("Lost to");
    return {result, opponent + QStringLiteral("  ") + QString::number(std::max(us, them)) + QLatin1Char('-') +
                        QString::number(std::min(us, them))};
}

} // namespace vtx::polls
