#pragma once
// The Sports Page's cell texts: the next game's date, the last game's result and score.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vtx::schedules {

// "Today" for a game on the program date while that is the computer's today; the month and day for a game
// more than six days after the program date; else the weekday while the program date is before today plus
// six days, the month and day after that.
QString sportsPageDateText(const QDate &game, const QDate &programDate, const QDate &today);

// "Beat", "Lost to" or "Tied", from the team's side.
QString lastGameResult(int we, int they);
// The winner's score first.
QString lastGameScore(int we, int they);

} // namespace vtx::schedules
