#include "history/NationalChampions.h"

#include "core/NumberFormat.h"
#include "core/globals.h"
#include "platform/db/Recordset.h"

namespace vtx::history {

namespace c = vtx::core;

QStringList selectorLegend(ChampionsView view)
{
    QStringList lines;
    if (view == ChampionsView::AllSeasons)
        lines << QStringLiteral("N = National Championship Foundation  (1869 - 1882)");
    lines << QStringLiteral("H = Dunmore Athletic Foundation  (1883 - 1923)")
          << QStringLiteral("R = Calloway Trophy  (1924 - 1930)")
          << QStringLiteral("K = Lyle Banfield Memorial Trophy  (1931 - 1935)")
          << QStringLiteral("A = Associated Press  (1936 - present)")
          << QStringLiteral("U = United Press International  (1950 - 1995)");
    lines << (view == ChampionsView::Conference ? QStringLiteral("T = USA Today  (1981 - present)")
                                                : QStringLiteral("T = USA Today  (1982 - present)"));
    return lines;
}

QString coachName(const platform::db::Recordset &rs)
{
    const QVariant middle = rs.value(QStringLiteral("Middle/Nickname"));
    QString part;
    if (!middle.isNull()) {
        const QString value = middle.toString();
        part = value.contains(QLatin1Char('.')) ? value + QLatin1Char(' ')
                                                : c::g_Quote + value + c::g_Quote + QLatin1Char(' ');
    }
    return rs.value(QStringLiteral("First")).toString() + QLatin1Char(' ') + part +
           rs.value(QStringLiteral("Last")).toString();
}

QString coChampionTip(const platform::db::Recordset &rs)
{
    const bool second = rs.value(QStringLiteral("School 1"))
                            .toString()
                            .compare(rs.value(QStringLiteral("Team")).toString(), Qt::CaseInsensitive) == 0;
    const QString n = second ? QStringLiteral("2") : QStringLiteral("1");
    auto field = [&](const char *name) { return rs.value(QLatin1String(name) + n).toString(); };
    return field("School ") + QLatin1String("  [") + field("Method ") + QLatin1String("]  ") + field("W") +
           QLatin1Char('-') + field("L") + QLatin1Char('-') + field("T") + QLatin1String("  (") +
           c::Format_Number(rs.value(QLatin1String("Percentage") + n), QStringLiteral("#.000")) + QLatin1Char(')');
}

} // namespace vtx::history
