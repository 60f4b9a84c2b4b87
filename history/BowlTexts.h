#pragma once
// What the bowl windows share: a game's award winners, what a bowl id says about its mode, and the leading
// columns of their game lists.

#include "frames/ListColumns.h"

#include <QString>

namespace vtx::platform::db {
class Recordset;
}

namespace vtx::history {

// "[Unknown]", one side ("School:   Names"), or the winner's side first and ten blanks before the other.
QString bowlAwardText(const platform::db::Recordset &rs);

// Bowls with an id of 100 or more no longer play.
inline bool isDefunctBowl(int bowlId)
{
    return bowlId >= 100;
}

// The prompt of the award panel while no game is chosen.
inline QString bowlAwardPrompt()
{
    return QStringLiteral("[Click on any bowl above to view details on player award winner(s)]");
}

// A list of bowl games: a hidden column and "Date", both sorting by date, latest first, then `rest`.
frames::Columns bowlGameColumns(std::initializer_list<frames::ListColumn> rest);

} // namespace vtx::history
