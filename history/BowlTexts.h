#pragma once
// Texts the bowl windows share: a game's award winners and what a bowl id says about its mode.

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

} // namespace vtx::history
