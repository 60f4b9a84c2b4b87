#pragma once
// Calendar events and contacts as standard files: vCalendar 1.0 (.vcs) and vCard 2.1 (.vcf). Text from the
// datafiles is encoded by the formats' own rules (quoted-printable where a value holds line breaks, "=" or
// letters beyond ASCII, escaped separators in structured values), so it can never change a file's layout.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vtx::output {

struct GameEvent {
    QDateTime StartTime; // UTC
    QDateTime EndTime;   // UTC
    QString Location;
    QString Summary;
    QString Description; // lines separated by "\n"
    QString Categories;  // empty: "Sporting Events"
    QString FileTitle;   // the default file name; empty when the game was not found
};

struct ContactCard {
    QString LastName, FirstName, MiddleName, NamePrefix, NameSuffix, Title, Organization;
    QString Street1, Street2, Street3, City, State, PostalCode, Country;
    QString WorkPhone, MainPhone, OtherPhone, Fax, Email, URL, Note;
};

// The files' text; `now` (UTC) stamps DCREATED and REV.
QByteArray vCalendarText(const QList<GameEvent> &events, const QDateTime &now);
QByteArray vCardText(ContactCard &card, const QDateTime &now);

// Ask for a file in the Save dialog, write it and, with openAfter -1, open it with the desktop's handler.
// Events without a FileTitle (not found) or without their times are left out; when none is left, the user
// is told and nothing is asked or written.
void Export_VCalendar(QList<GameEvent> &events, int openAfter, const QString &fileName = QString());
void Export_VCard(const QString &fileTitle, ContactCard &card, int openAfter);

// One scheduled game with its series history as description; FileTitle stays empty when the game is not
// found. Datafile failures reach the caller.
void Build_Game_Event(GameEvent &event, const QString &team1, const QString &team2, const QString &gameDateET);

} // namespace vtx::output
