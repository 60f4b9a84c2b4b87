#pragma once
// The texts of the composite schedule's game cells: the opponent line, the note line, the score and
// result picture of a completed game, the time added to a tool tip, and whether the cell needs the small
// font or a tool tip to be read whole. Pure functions, so that the rules are tested without a grid.

#include "core/GameTime.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QVariant>

namespace vtx::schedules {

// One game of a team in a week, as the schedule query gives it.
struct CompositeGame {
    QString where;    // "H", "A" or "N"
    QString opponent;
    QVariant site;    // Null at the home team's stadium
    bool homecoming = false;
    core::Kickoff kickoff; // as the user sees it
    QVariant result;  // > 0 won, < 0 lost, 0 tied, Null not played
    QVariant we, they;
    int overtimes = 0;
};

struct CompositeText {
    QString line1;
    QString note;    // the second line; empty for none
    QString score;   // "Won 24-17 (OT)"; empty without a result or with results not shown
    int picture = -1; // 0 win, 1 loss, 2 tie; -1 none
    bool offDay = false; // not on the week's standard date
    QString text() const { return note.isEmpty() ? line1 : line1 + QLatin1Char('\n') + note; }
};

// The cell's lines and result for one game; `weekShown` is the week's standard date as shown.
CompositeText compositeText(const CompositeGame &game, const QDate &weekShown, bool homeInCapitals, bool showResults);

// "Won 24-17", "Lost 17-24" (the winner's score first), "Tied 7-7", with " (OT)" or " (n OT)".
QString compositeScore(int result, int we, int they, int overtimes);

// The time after a tool tip: "  (7:00 PM)" or, with no tool tip yet, "  7:00 PM"; a time still to be
// announced gives "  (TBA)" or "  Game Time TBA". Trimmed.
QString withKickoffTime(const QString &toolTip, const core::Kickoff &kickoff);

// Whether the cell is drawn at 6 points and the tool tip that reads it whole (empty when it fits), for a
// team column `columnTwips` wide in `font`.
struct CompositeFit {
    bool small = false;
    QString toolTip;
};
CompositeFit compositeFit(const CompositeText &cell, int columnTwips, const QFont &font);

// The schedule week a game belongs to is its team's cell; a team with more than one game that week shows
// them all, one opponent line each.
struct CompositeCell {
    QString text;
    QString toolTip;
    bool small = false;
    int picture = -1;
};
CompositeCell compositeCell(const QVector<CompositeText> &games, const QVector<core::Kickoff> &kickoffs,
                            int columnTwips, const QFont &font);

// A week's moments as the grid keeps them in its rows, "11/10/2007 7:30 PM", and read back in UTC; a
// text of another form reads as no moment.
QString weekStamp(const QDateTime &t);
QDateTime fromWeekStamp(const QString &text);

} // namespace vtx::schedules
