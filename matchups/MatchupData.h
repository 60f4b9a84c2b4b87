#pragma once
// Small readers the matchup window uses on the open datafiles: the first row of a stored query, fields by
// name, and Null-aware conversions. A failing read is an empty row; the window skips that step.

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <vector>

namespace vtx::platform::db {
class Database;
}

namespace vtx::matchups {

QVariantMap firstRow(platform::db::Database &db, const QString &query, const QVariantMap &params = {});
std::vector<QVariantMap> allRows(platform::db::Database &db, const QString &query, const QVariantMap &params = {});
// The one value of an SQL statement of our own with bound values; an invalid QVariant when it fails.
QVariant scalar(platform::db::Database &db, const QString &sql, const QVariantList &params);
// The first "Date" of the weekly datafile's Date table; invalid when there is none.
QDateTime linesDate();
// A date text "mmmm d, yyyy" as the start-up values keep them; invalid when empty.
QDate longDate(const QString &text);
// A field that is Null or missing reads as "".
QString text(const QVariantMap &row, const char *field);

} // namespace vtx::matchups
