#pragma once
// One bowl as the bowl windows tell it, read from its BOWL_QUERY rows, and its next game as a calendar
// event. Texts are plain: a label shows an "&" as it is, and copies, cards and events keep it single.

#include "output/VCalendar.h"

#include <QDateTime>
#include <QString>

namespace vtx::platform::db {
class Recordset;
}

namespace vtx::history {

struct BowlFacts {
    QString mediumName, fullName, location, years, formerNames, url;
    QString stadium; // "Stadium  (71,294)"
    QString surface; // "Natural Grass", "Natural Grass (PAT)" or the stored kind
    QString matchup; // "Participant 1  vs.\nParticipant 2"
    QString teams;   // "TBA" or "Team 1 vs. Team 2"
    QString payout;  // "TBA" or "$750,000 per team" with the note mark
    QString tvName;
    QDateTime nextUtc, nextEt;
    QString recordCrowd; // the record game's attendance; "" without one
    QString recordGame;  // "(first vs. second on m/d/yyyy)"
    bool played = false;
    int iconId = 0; // the logo's cell in the bowl logo strip
};

// The bowl's fields from the first row; the record crowd from the rows flagged as record attendance
// (a later row replaces an earlier one). Reads every row; the recordset ends at its end.
BowlFacts readBowlFacts(platform::db::Recordset &rs);

// "(first vs. second on m/d/yyyy)" of a game row: the teams by the code of their first letters, the loser
// first on equal codes.
QString recordGameText(const platform::db::Recordset &rs);

// "Former names:" when the names hold a comma, else "Former name:".
QString formerNamesCaption(const QString &names);

// The event of the bowl's next game: summary the bowl's name, three and a half hours from its kick-off,
// the facts as description lines, the year and the name as its file's title.
output::GameEvent bowlEvent(const BowlFacts &facts);

// The event of one bowl read from the weekly datafile; FileTitle stays empty when the bowl is not found.
output::GameEvent bowlEvent(int bowlId);

} // namespace vtx::history
