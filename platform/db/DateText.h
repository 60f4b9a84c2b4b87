#pragma once
// Dates as the datafiles store them ("YYYY-MM-DD HH:MM:SS", no zone) and as the program writes them.

#include <QDateTime>
#include <QString>

namespace vtx::platform::db {

// The stored form; the QDateTime is read as a wall-clock value whatever its timeSpec.
QString toIsoText(const QDateTime &dt);
// Fast reader of the stored form (date alone allowed); invalid when the text is no such date.
QDateTime parseIsoText(const char *text, int length);
// Any of the forms the program meets: ISO, "m/d/yyyy[ h:mm[:ss][ AM/PM]]", "mmmm d, yyyy", "mmm d, yyyy".
QDateTime parseDateText(const QString &text);

} // namespace vtx::platform::db
