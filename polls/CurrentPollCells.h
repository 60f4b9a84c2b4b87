#pragma once
// The cells of a current poll's rows: the movement since last week and the game columns in next-game and
// previous-game mode. Pure functions of one row's values, so that the rules are tested without a window.

#include "core/GameTime.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace vtx::polls {

// The game columns hold this date for a listed team without an id: such a row has no game.
QDateTime noTeamMarker();
bool isNoTeamMarker(const QVariant &dateEt);

// The "Change" text, its colour and the movement icon of the "#" cell (1 rose, 2 fell, 3 level or
// unknown). `change` is negative for a rise, Null when the team was not ranked last week; then a place
// within last week's ranked count reads "Up n+" (count + 1 - place) and one beyond it "?".
struct MovementCell {
    QString text;
    QColor colour; // invalid: the window's text colour
    int icon = 3;
};
MovementCell movementCell(const QVariant &change, int place, int lastWeekRanked);

// The date cell of a next game shown at `shown`: "Today", a weekday ("Sat") while the program's date is
// near today, else "m/d".
QString nextGameDateText(const QDateTime &shown, const QDate &programDate, const QDate &today);
// "3:30 PM  (Eastern Time)", or "Game Time TBA" for a kick-off still to be announced.
QString nextGameTimeTip(const core::Kickoff &kickoff, const QString &zoneName);
// "vs. " / "at " / nothing by the site code, the opponent (in capitals for a home game when asked), the
// rank suffix, the site and the homecoming mark.
QString nextGameOpponentText(const QString &where, const QString &opponent, bool homeInCapitals,
                             const QString &rankSuffix, const QVariant &site, bool homecoming);

// The previous game: "Beat", "Lost to" or "Tied", and the opponent with the score, winner's first.
struct ResultCells {
    QString result;
    QString opponent;
};
ResultCells previousGameCells(const QVariant &we, const QVariant &they, const QString &opponent);

} // namespace vtx::polls
