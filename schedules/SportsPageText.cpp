/*
 * Turns a game's date and two scores into short display strings, from the arguments alone and with
 * a US English locale.
 */
#include "schedules/SportsPageText.h"

#include "core/GameTime.h"

#include <QLocale>

namespace vtx::schedules {

QString sportsPageDateText(const QDate &game, const QDate &programDate, const QDate &today)
{
    if (today == programDate && game == programDate)
        return QStringLiteral("Today");
    const QString monthDay = core::usEnglish().toString(game, QStringLiteral("M/d"));
    // With a program date of September 1, a game on September 7 goes on to the next test and one
    // on September 8 gives "9/8".
    if (game > programDate.addDays(6))
        return monthDay;
    return programDate < today.addDays(6) ? core::usEnglish().toString(game, QStringLiteral("ddd")) : monthDay;
}

QString lastGameResult(int we, int they)
{
    if (we > they)
        return QStringLiteral("Beat");
    return we < they ? QStringLiteral("Lost to") : QStringLiteral("Tied");
}

QString lastGameScore(int we, int they)
{
    return we >= they ? QStringLiteral("%1-%2").arg(we).arg(they) : QStringLiteral("%1-%2").arg(they).arg(we);
}

} // namespace vtx::schedules
