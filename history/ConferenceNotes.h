#pragma once
// What the history windows say of the conferences alike: the three that no longer play (offered after
// the current ones in a picker), the notes on them and the keys to the division letters.

#include <QString>

namespace vtx::frames {
class ConferencePicker;
}

namespace vtx::history {

// Appends "Big 8**", "Big West**" and "Southwest**" (ids 210, 220, 230) to a filled picker.
void appendDefunctConferences(frames::ConferencePicker *picker);

// The notes that explain a conference's "**" and "^" marks.
QString big8Note();
QString bigWestEndNote();
QString bigWestNameNote();
QString southwestNote();
QString bigEastTieNote();

// "(A) = Atlantic Division;  (C) = Coastal Division." for a conference with divisions, else "".
QString divisionLegend(int conference);

} // namespace vtx::history
