#pragma once
// The texts of a series of games between a team and one opponent: each game's site and notes, and the
// summary of the series (record, percentage, average scores). Pure text rules, tested without a window.

#include <QString>
#include <QVariant>

namespace vtx::matchups {

// The at sign and one blank, put before the home team or the site.
inline const QString kAtMark = QStringLiteral("@ ");

// The site of this season's game: "H" the chosen team at home, "A" away, "N" neutral; `when` is the
// game's day already formatted ("November 3").
QString thisSeasonSiteText(const QString &where, const QVariant &site, const QString &team, const QString &opponent,
                           const QString &when);
// The site of an earlier season's game: "H" home, "W" away, "Z" neutral; site data start in 1980.
QString earlierSiteText(int year, const QVariant &where, bool postseason, const QVariant &postseasonName,
                        const QString &team, const QString &opponent);
// Shutouts and overtimes.
QString gameNotes(int teamScore, int opponentScore, const QVariant &overtimes);

struct SeriesSummary {
    int wins = 0, losses = 0, ties = 0;
    int teamPoints = 0, opponentPoints = 0;
    int games() const { return wins + losses + ties; }
    void add(int teamScore, int opponentScore);

    // "<team> all-time vs. <opponent>  [n games since <year>]:"; labels show names as they are (no access keys).
    QString recordLabel(const QString &team, const QString &opponent, int firstYear) const;
    QString recordText() const;
    // "(.667)"; "" for a series without a game.
    QString percentageText() const;
    bool belowHalf() const;
    // "<higher name>  <avg>,  <other name>  <avg>"; "" for a series without a game.
    QString averageText(const QString &team, const QString &opponent) const;
    bool teamAverageLower() const;
};

} // namespace vtx::matchups
