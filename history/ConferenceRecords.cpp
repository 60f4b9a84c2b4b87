#include "history/ConferenceRecords.h"

#include "core/Datafiles.h"
#include "core/NumberFormat.h"
#include "core/globals.h"
#include "platform/db/Recordset.h"

#include <QLocale>

namespace vtx::history {

namespace c = vtx::core;

frames::Columns conferenceRecordColumns(const frames::ListColumn &result, const frames::ListColumn &lastMeeting)
{
    using namespace frames::align;
    return {{"Conference", 3351, L}, {"Games", 1235, R}, {"W", 1058, R}, {"L", 935, R}, {"T", 935, R},
            {"%", 1235, R},          {"Year", 1147, R},  result,         lastMeeting};
}

void Record::count(int score, int opponentScore)
{
    (score > opponentScore ? w : score < opponentScore ? l : t)++;
}

Record &Record::operator+=(const Record &other)
{
    w += other.w;
    l += other.l;
    t += other.t;
    return *this;
}

double winPercentage(int w, int l, int t)
{
    if (w + l + t == 0)
        return 0.0;
    // The small constant is held in single precision, as the record counts always were.
    return (w + t / 2.0) / (w + l + t + double(0.00001f));
}

QString formatPercentage(double pct)
{
    return c::Format_Number(pct, QStringLiteral("#.000"));
}

Record countGames(platform::db::Recordset &rs)
{
    Record r;
    for (; !rs.eof(); rs.moveNext())
        r.count(rs.value(QStringLiteral("Team Score")).toInt(), rs.value(QStringLiteral("Opponent Score")).toInt());
    return r;
}

QString resultLetter(int score, int opponentScore)
{
    return score > opponentScore   ? QStringLiteral("W")
           : score < opponentScore ? QStringLiteral("L")
                                   : QStringLiteral("T");
}

QString postseasonSuffix(const platform::db::Recordset &rs)
{
    if (rs.value(QStringLiteral("Postseason Name ID")).isNull())
        return QString();
    return QLatin1String("   [") + rs.value(QStringLiteral("Postseason Name")).toString() + QLatin1Char(']');
}

QString longGameDate(const platform::db::Recordset &rs)
{
    const QVariant date = rs.value(QStringLiteral("Date"));
    if (date.isNull())
        return QString();
    return QLocale(QLocale::English).toString(date.toDate(), QStringLiteral("dddd, MMMM d, yyyy"));
}

QString coverageSeasonLabel(const QString &key)
{
    bool ok = false;
    const double value = c::Read_Datafile_Registry(key).trimmed().toDouble(&ok);
    return ok && value != 0 ? c::g_SeasonLabel : c::g_PreviousSeasonLabel;
}

} // namespace vtx::history
