#pragma once
// What the Contacts and Radio and the School Info tabs share: the first row of a contact query, the
// texts of an address card (name line, city line, phone layout, the school's shown name), the card's
// e-mail link, and the actions of the card buttons (vCard, copy, dial, e-mail).

#include "output/VCalendar.h"
#include "teamproperties/PaneReads.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vtx::platform {
class ToolBar;
class ToolButton;
} // namespace vtx::platform

namespace vtx::teamproperties {

// The card buttons' sound and pictures.
inline constexpr int kSoundButtonPush = 9;
inline constexpr int kImageMail = 5;
inline constexpr int kImageVCard = 54;

// A datafile registry key's value; "" when it cannot be read.
QString datafileKey(const char *name);

// The first row of a weekly query for one team; a missing row or field reads as empty.
class FieldRow {
public:
    // Throws the datafile's error when the query cannot run.
    static FieldRow read(const QString &query, const QString &parameter, int teamId);
    QVariant value(const char *field) const;
    QString text(const char *field) const;
    // Stored and not blank.
    bool has(const char *field) const;
    bool isEmpty() const { return m_values.isEmpty(); }
    void set(const QString &field, const QVariant &value) { m_values.insert(field.toLower(), value); }
    // The fields whose names begin with `prefix`, named without it ("Admissions City" as "City").
    FieldRow part(const QString &prefix) const;

private:
    QHash<QString, QVariant> m_values; // by lower-case field name
};

// A stored number in the layout "(@@@) @@@-@@@@"; "" for no number.
QString phoneText(const QString &raw);
// The name suffix a card record keeps: the stored suffix without its separator.
QString nameSuffix(const QString &stored);
// "Dr. John Q. Public, Jr.": the title and middle name when stored, the suffix as stored.
QString nameLine(const QString &title, const QString &first, const QString &middle, const QString &last,
                 const QString &suffix);
// "Morgantown, WV  26506"
QString cityLine(const QString &city, const QString &state, const QString &zip);
// The school's official name as the address blocks show it.
QString schoolDisplayName(const QString &officialName);
// The stored mail address when it is one plain address, else "".
QString singleMailAddress(const QString &stored);
// "mailto:" with the address and, when given, a first line for the text, both encoded so that
// nothing stored can add a recipient or a header.
QString mailLink(const QString &address, const QString &body = QString());
// Whether the shown number is toll-free for the dial tips.
bool isTollFreeText(const QString &shown);

// A card of a row's postal address ("Address 1", "Address 2", "City", "State", "ZIP") and "Telephone".
output::ContactCard addressCard(const FieldRow &r);
// A person's card from a contact row's own fields: the name ("Title", "First", "middle", "Last",
// "suffix"), "position", the postal address ("Address 1", "Address 2", "City", "State", "ZIP"),
// "Telephone" and "Facsimile". The caller adds the organisation, mail and web address.
output::ContactCard personCard(const FieldRow &r);
// The name line of such a row.
QString personName(const FieldRow &r);
// The street lines such a row stores and its city line.
QStringList addressLines(const FieldRow &r);
// The address block of such a row: name line, position, the school, the street lines stored, the city.
QString personBlock(const FieldRow &r, const QString &school);

// ---- the card buttons' actions ----
// Plays the button sound, writes the card as a vCard file (asking where) and opens it.
void exportCard(const QString &fileTitle, const output::ContactCard &card);
// Puts the text on the clipboard, the hourglass showing while ready.
void copyText(const QString &text, bool ready);
// Dials the stored number (letters as keypad digits unless told not to); nothing for none.
void dialNumber(const QString &raw, bool lettersToDigits = true);
// Plays the button sound and opens the toolbar's address, else the clicked button's.
void openMail(const platform::ToolBar *toolbar, const platform::ToolButton &button);

} // namespace vtx::teamproperties
