#pragma once
// The texts of the conference information window, from the datafile's fields, without widgets.

#include <QString>
#include <QStringList>

namespace vtx::history {

// A membership history field: each entry ends with "|" and is trimmed; text after the last "|" is not an
// entry. An empty field is an empty list.
QStringList membershipEntries(const QString &field);

// The school of an "Added" or "Left" entry: the text before "  (".
QString entrySchool(const QString &entry);

// A current member's division mark by its conference id ("  (A)"), "" when it has none.
QString divisionMark(int memberConferenceId);
// The footnote's division key for the family of a member's conference id, "" when it has none.
QString divisionFamilyKey(int memberConferenceId);

struct BowlTieIn {
    int conf1 = 0;
    QString place1;
    int conf2 = 0;
    QString place2;
    QString shortName;
};
// "Sugar (1), Liberty (2)": each bowl with the place it takes from the conference, "(" spaced.
QString bowlTieInsText(int conference, const QList<BowlTieIn> &bowls);

// "(@@@) @@@-@@@@" of a stored number; "" for none.
QString formatTelephone(const QString &number);

} // namespace vtx::history
