#pragma once
// The texts of one past season on the History tab, without widgets: result letters and their tool tips,
// betting lines and over/unders with their marks, the compact game dates, the coach lines and the text
// of a season without games.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vtx::teamproperties {

// A cell's text with its tool tip and marks.
struct HistoryCell {
    QString text;
    QString toolTip;
    bool bold = false;
    enum class Colour { Plain, Green, Red, Link } colour = Colour::Plain;
};

// "W", "L" or "T" (a tie counted as a win by postseason id 195, as a loss by 196), with " (2ot)" after it;
// the tool tip "Won by 3 in Double Overtime". `outcome` gets 1 win, -1 loss, 0 tie.
HistoryCell resultCell(qint64 teamScore, qint64 opponentScore, const QVariant &overtimes, const QVariant &postseasonNameId,
                       int *outcome = nullptr);
// The signed point spread, green when favoured and red as the underdog, bold when the team covered.
HistoryCell lineCell(const QVariant &line, qint64 teamScore, qint64 opponentScore, int year);
// The over/under, bold when the total went over, bold in the link colour when it hit the number.
HistoryCell overUnderCell(const QVariant &overUnder, qint64 teamScore, qint64 opponentScore, int year);
// "S   5" for 5 September, "O 12" for 12 October.
QString compactDate(const QDate &date);
// The Opponent text of a season without games: "[No Team in 1943 - WW II Hiatus]" and the like.
QString emptySeasonText(const QString &opponent, int teamId, int year);

// One coach row of a season.
struct SeasonCoach {
    QString first, middle, last, notes;
};
struct CoachLines {
    QString caption; // "Coach", "Co-Coaches (2)" or "Split Coaches  (Games Coached)"
    QStringList lines;
};
// The rows in their sorted order ([Notes] DESC, [Last], [First]).
CoachLines coachLines(const QList<SeasonCoach> &coaches);

} // namespace vtx::teamproperties
