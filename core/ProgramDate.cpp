#include "core/ProgramDate.h"

#include "core/GameTime.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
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

    const bool otherThanToday = dayText(g_VarsitexDate) != dayText(presentMoment());
    mainWindow().showProgramDate(usEnglish().toString(g_VarsitexDate.date(), QStringLiteral("MMM d, yyyy")),
                                 otherThanToday);
}

QString Get_Next_Game_Text()
{
    using platform::db::Recordset;

    const QString school = Get_School_Name(g_FavoriteTeamID);
    platform::db::QueryDef q = g_WeeklyDatafile.queryDef(QStringLiteral("MAIN_FILL_SCHEDULES"));
    q.setParameter(QStringLiteral("VarsitexDate"), dayText(Display_Time_To_UTC(g_VarsitexDate, 0)));
    q.setParameter(QStringLiteral("WhichTeam"), school);
    const Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);

    if (rs.eof()) {
        g_MatchupTeamID = 0;
        g_MatchupOpponentID = 0;
        g_MatchupGameDate.clear();
        return school + QStringLiteral(" Season Complete");
    }

    const QString where = rs.value(QStringLiteral("Where")).toString();
    QString verb, site;
    if (where == QLatin1String("A")) {
        verb = QStringLiteral("visits ");
    } else if (where == QLatin1String("H")) {
        verb = QStringLiteral("hosts ");
    } else if (where == QLatin1String("N")) {
        verb = QStringLiteral("vs. ");
        site = QStringLiteral(" (") + rs.value(QStringLiteral("site")).toString() + QLatin1Char(')');
    }

    const QDateTime et = rs.value(QStringLiteral("Date & Time (ET)")).toDateTime();
    const Kickoff kickoff = Get_Kickoff(rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime(), et);
    const QDateTime &t = kickoff.shown;
    const QString time = kickoffTimeText(kickoff);

    const QDateTime now = presentMoment();
    QString day;
    if (dayText(g_VarsitexDate) == dayText(now) && t.date() == g_VarsitexDate.date()) {
        day = QStringLiteral("Today");
    } else {
        QString format = QStringLiteral("MMMM d");
        if (t <= g_VarsitexDate.addDays(6) && g_VarsitexDate < now.addDays(6))
            format = QStringLiteral("dddd");
        day = QStringLiteral("on ") + usEnglish().toString(t.date(), format);
    }
    day += time == QLatin1String("TBA") ? QStringLiteral(" Time TBA") : QStringLiteral(" at ") + time;

    const QVariant opponentName = rs.value(QStringLiteral("Varsitex Full Name"));
    g_MatchupTeamID = g_FavoriteTeamID;
    g_MatchupGameDate = et.isValid() ? usEnglish().toString(et, QStringLiteral("M/d/yyyy h:mm AP")) : QString();
    g_MatchupOpponentID = opponentName.isNull() ? 0 : Get_School_ID(opponentName.toString());

    const QString opponent =
        opponentName.isNull() ? rs.value(QStringLiteral("Abbreviated Opponent")).toString() : opponentName.toString();
    return school + QLatin1Char(' ') + verb + opponent + site + QLatin1Char(' ') + day;
}

} // namespace vtx::core
