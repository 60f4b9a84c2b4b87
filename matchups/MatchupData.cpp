/*
 * Runs stored queries and SQL statements and hands back plain Qt values instead of open
 * recordsets. The query readers share open(), which binds the named parameters, and rowOf(), which
 * copies the current record. A database error never leaves the readers: it turns into an empty or
 * invalid result, so a caller cannot tell a failed read from one that found nothing.
 */
#include "matchups/MatchupData.h"

#include "core/globals.h"
#include "platform/db/Database.h"

#include <QLocale>

namespace vtx::matchups {

namespace db = platform::db;

namespace {

QVariantMap rowOf(const db::Recordset &rs)
{
    // The copy is keyed by field name, so of two fields with the same name only the later value
    // stays.
    QVariantMap row;
    for (int i = 0; i < rs.fieldCount(); ++i)
        row.insert(rs.fieldName(i), rs.value(i));
    return row;
}

db::Recordset open(db::Database &database, const QString &query, const QVariantMap &params)
{
    db::QueryDef q = database.queryDef(query);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParameter(it.key(), it.value());
    return q.openRecordset(db::RecordsetType::Dynaset);
}

} // namespace

QVariantMap firstRow(db::Database &database, const QString &query, const QVariantMap &params)
{
    try {
        db::Recordset rs = open(database, query, params);
        return rs.eof() ? QVariantMap() : rowOf(rs);
    } catch (const db::DbError &) {
        return {};
    }
}

std::vector<QVariantMap> allRows(db::Database &database, const QString &query, const QVariantMap &params)
{
    std::vector<QVariantMap> out;
    try {
        for (db::Recordset rs = open(database, query, params); !rs.eof(); rs.moveNext())
            out.push_back(rowOf(rs));
    } catch (const db::DbError &) {
        // Rows read before the failure are dropped as well, so a caller gets the whole result or
        // none of it.
        out.clear();
    }
    return out;
}

QVariant scalar(db::Database &database, const QString &sql, const QVariantList &params)
{
    try {
        db::Recordset rs = database.openSql(sql, params);
        return rs.eof() ? QVariant() : rs.value(0);
    } catch (const db::DbError &) {
        return {};
    }
}

QDateTime linesDate()
{
    try {
        db::Recordset rs = core::g_WeeklyDatafile.openRecordset(QStringLiteral("Date"), db::RecordsetType::Table);
        return rs.eof() ? QDateTime() : rs.value(QStringLiteral("Date")).toDateTime();
    } catch (const db::DbError &) {
        return {};
    }
}

QDate longDate(const QString &value)
{
    // The month names are read as English whatever the user's locale is, so "November 3, 2012"
    // parses on every system.
    return QLocale(QLocale::English).toDate(value.trimmed(), QStringLiteral("MMMM d, yyyy"));
}

QString text(const QVariantMap &row, const char *field)
{
    const QVariant v = row.value(QLatin1String(field));
    // A missing field yields an invalid QVariant, which also counts as Null.
    return v.isNull() ? QString() : v.toString();
}

} // namespace vtx::matchups
