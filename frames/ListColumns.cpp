/*
 * Builds the sort text of a list from its column table, putting the sorted column's field first
 * and then the tie-breaks that apply.
 */
#include "frames/ListColumns.h"

namespace vtx::frames {

namespace {

// Any text other than exactly "DESC" counts as ascending, so an empty direction gives "DESC".
QString opposite(const QString &direction)
{
    return direction == QLatin1String("DESC") ? QStringLiteral("ASC") : QStringLiteral("DESC");
}

} // namespace

QString sortClause(const Columns &columns, int sortIndex, const QString &current, const std::vector<TieBreak> &tieBreaks)
{
    if (sortIndex < 0 || sortIndex >= static_cast<int>(columns.size()) || columns[size_t(sortIndex)].sortField.isEmpty())
        return QString();
    QString clause = QLatin1Char('[') + columns[size_t(sortIndex)].sortField + QLatin1String("] ") + current;
    for (const TieBreak &t : tieBreaks) {
        // With sortIndex 2, a tie-break with onlyWhenSortedBy 1 is skipped, and so is one with
        // unlessSortedBy 2. The default -1 turns either condition off, since sortIndex is at least
        // 0 here.
        if ((t.onlyWhenSortedBy >= 0 && t.onlyWhenSortedBy != sortIndex) || t.unlessSortedBy == sortIndex)
            continue;
        QString dir;
        switch (t.direction) {
        case TieBreak::Direction::Asc:
            dir = QStringLiteral("ASC");
            break;
        case TieBreak::Direction::Desc:
            dir = QStringLiteral("DESC");
            break;
        case TieBreak::Direction::Current:
            dir = current;
            break;
        case TieBreak::Direction::Opposite:
            dir = opposite(current);
            break;
        }
        clause += QLatin1String(", [") + t.field + QLatin1String("] ") + dir;
    }
    return clause;
}

} // namespace vtx::frames
