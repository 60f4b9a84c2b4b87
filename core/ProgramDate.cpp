/*
 * Moves the program date held in g_VarsitexDate and words the favourite team's next game as one
 * sentence. A date change refills the main window's list, then redraws its date box. The sentence
 * starts from g_FavoriteTeamID, finds the game by school name and converts its kickoff for
 * display.
 */
#include "core/ProgramDate.h"

#include "core/GameTime.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
#include "core/NextGame.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/MousePointer.h"

#include <QLocale>

namespace vtx::core {

namespace {

QString dayText(const QDateTime &dt)
{
    return usEnglish().toString(dt.date(), QStringLiteral("M/d/yyyy"));
}

} // namespace

void Set_Varsitex_Date(const QDateTime &date)
{
    const platform::Hourglass busy;
    g_VarsitexDate = date;

    Play_Sound(3);
    mainWindow().Fill_Records(0);
    Play_Sound(4);

    // Compared as day texts, so the time of day is ignored: 9 AM and 11 PM of one day count as the
    // same.
    const bool otherThanToday = dayText(g_VarsitexDate) != dayText(presentMoment());
    mainWindow().showProgramDate(usEnglish().toString(g_VarsitexDate.date(), QStringLiteral("MMM d, yyyy")),
                                 otherThanToday);
}

QString Get_Next_Game_Text()
{
    const QString school = Get_School_Name(g_FavoriteTeamID);
    const NextGame game = NextGameSearch().find(school);
    if (!game.found)
        return school + QStringLiteral(" Season Complete");

    // A code other than A, H or N leaves both empty, giving just school and opponent.
    QString verb, site;
    if (game.where == QLatin1String("A")) {
        verb = QStringLiteral("visits ");
    } else if (game.where == QLatin1String("H")) {
        verb = QStringLiteral("hosts ");
    } else if (game.where == QLatin1String("N")) {
        verb = QStringLiteral("vs. ");
        site = QStringLiteral(" (") + game.site.toString() + QLatin1Char(')');
    }

    const Kickoff kickoff = Get_Kickoff(game.utc, game.et);
    // The day is taken from the kickoff as shown, not from game.utc, so that it belongs with the
    // time printed beside it.
    const QDate shownDay = kickoff.shown.date();
    QString day;
    switch (nextGameDayName(shownDay)) {
    case GameDayName::Today:
        day = QStringLiteral("Today");
        break;
    case GameDayName::Weekday:
        day = QStringLiteral("on ") + usEnglish().toString(shownDay, QStringLiteral("dddd"));
        break;
    case GameDayName::Date:
        day = QStringLiteral("on ") + usEnglish().toString(shownDay, QStringLiteral("MMMM d"));
        break;
    }
    day += kickoff.tba ? QStringLiteral(" Time TBA") : QStringLiteral(" at ") + kickoffTimeText(kickoff);
    return school + QLatin1Char(' ') + verb + game.opponent + site + QLatin1Char(' ') + day;
}

} // namespace vtx::core
