/*
 * Words a bowl game's award winners from its row and supplies the date columns that open the bowl
 * game lists.
 */
#include "history/BowlTexts.h"

#include "platform/db/Recordset.h"

namespace vtx::history {

QString bowlAwardText(const platform::db::Recordset &rs)
{
    const QVariant first = rs.value(QStringLiteral("MVP(s) 1")), second = rs.value(QStringLiteral("MVP(s) 2"));
    const QVariant team1 = rs.value(QStringLiteral("MVP(s) Team 1")), team2 = rs.value(QStringLiteral("MVP(s) Team 2"));
    if (first.isNull() && second.isNull())
        return QStringLiteral("[Unknown]");
    // A null team leaves out the colon too, so the names stand alone.
    auto side = [](const QVariant &team, const QVariant &names) {
        return team.isNull() ? names.toString() : team.toString() + QLatin1String(":   ") + names.toString();
    };
    if (second.isNull())
        return side(team1, first);
    if (first.isNull())
        return side(team2, second);
    const QString gap(10, QLatin1Char(' '));
    // Side 1 leads when its team is the winner, whatever the case of the letters; otherwise side 2
    // leads, even if its team does not match either.
    if (team1.toString().compare(rs.value(QStringLiteral("winner")).toString(), Qt::CaseInsensitive) == 0)
        return side(team1, first) + gap + side(team2, second);
    return side(team2, second) + gap + side(team1, first);
}

frames::Columns bowlGameColumns(std::initializer_list<frames::ListColumn> rest)
{
    using namespace frames::align;
    // The first column has width 0, which hides it, yet it sorts by date like the visible one.
    frames::Columns columns = {{"", 0, L, "DESC", "Date"}, {"Date", 1220, R, "DESC", "Date"}};
    columns.insert(columns.end(), rest);
    return columns;
}

} // namespace vtx::history
