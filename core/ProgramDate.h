#pragma once
// The program date and the favourite team's next game, as the main window and its tray icon show them.

#include <QDateTime>
#include <QString>

namespace vtx::core {

// Moves the program date and refreshes the main window's team list and date box.
void Set_Varsitex_Date(const QDateTime &date);

// The favourite team's next game (Find_Next_Game): "<school> hosts <opponent> Today at 7:00 PM" and the like,
// or "<school> Season Complete". Reading it changes nothing; Set_Matchup_To_Next_Game takes the game as the
// matchup. Throws platform::db::DbError when the weekly datafile is not open.
QString Get_Next_Game_Text();

} // namespace vtx::core
