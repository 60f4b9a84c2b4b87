/*
 * Opens rows and runs statements on one shared SQLite connection. SQL text becomes a statement in
 * acquire, takes its values in bindAll, and then either feeds a recordset through openOver or is
 * stepped to its end by execute. A name is tried as a table or link first and as a stored query
 * second, so a table hides a query of the same name.
 */
#include "platform/db/Database.h"

#include "platform/db/Connection_p.h"
#include "platform/db/FailureListener.h"
#include "platform/db/RecordsetData_p.h"

namespace vtx::platform::db {

Database::Database() = default;
Database::Database(std::shared_ptr<Connection> conn) : m_conn(std::move(conn)) {}

bool Database::isOpen() const
{
    return m_conn && !m_conn->closed;
}
QString Database::path() const
{
    return m_conn ? m_conn->path : QString();
}
::sqlite3 *Database::handle() const
{
    return m_conn ? m_conn->db : nullptr;
}

void Database::close()
{
    // The connection is shared, so dropping this pointer alone might leave it open through another
    // owner. A second close finds no pointer and does nothing.
    if (m_conn)
        m_conn->shut();
    m_conn.reset();
}

QueryDef Database::queryDef(const QString &name) const
{
    Connection &c = needConn(m_conn);
    const std::optional<QString> sql = c.catalog ? c.catalog->find(name) : std::nullopt;
    if (!sql)
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
    return QueryDef(m_conn, name, *sql);
}

bool Database::hasQuery(const QString &name) const
{
    Connection &c = needConn(m_conn);
    return c.catalog && c.catalog->find(name).has_value();
}

Recordset Database::openRecordset(const QString &name, RecordsetType type) const
{
    Connection &c = needConn(m_conn);
    const QString kind = kindOf(c, name);
    if (kind.isEmpty()) {
        if (hasQuery(name)) {
            QueryDef q = queryDef(name);
            return q.openRecordset(type == RecordsetType::Table ? RecordsetType::Dynaset : type);
        }
        // This call does not return, so the code below runs only with a kind in hand.
        raiseEngineFailure(DbError(err::TableNotFound,
                                   QStringLiteral("The engine cannot find the input table or query '%1'.  Make sure "
                                                  "it exists and that its name is spelled correctly.")
                                       .arg(name)));
    }
    QString sql;
    if (kind == QLatin1String("link")) {
        // A linked table reads through the link's view; rows are written through the file that owns them.
        sql = QStringLiteral("SELECT * FROM temp.%1").arg(quoteIdentifier(name));
    } else {
        const QString real = realTableName(c, name);
        const QStringList pk = primaryKey(c, real);
        QStringList order;
        for (const QString &k : pk)
            order << quoteIdentifier(k);
        // The rowid is named explicitly because * does not bring the hidden one. With key columns
        // a and b the text ends in ORDER BY a,b, each name quoted; without a key the rows come in
        // rowid order.
        sql = QStringLiteral("SELECT rowid AS \"__rowid\", * FROM main.%1 ORDER BY %2")
                  .arg(quoteIdentifier(real), order.isEmpty() ? QStringLiteral("rowid") : order.join(u','));
    }
    InternalScope scope(c);
    sqlite3_stmt *st = acquire(c, sql);
    auto d = openOver(m_conn, st, type == RecordsetType::Table ? RecordsetType::Table : type, sql);
    // A link's view has no rowid to write back by, so a link gets no base table here.
    if (kind == QLatin1String("table") && d->rowidCol >= 0)
        d->baseTable = realTableName(c, name);
    return Recordset(std::move(d));
}

Recordset Database::openSql(const QString &sql, const QVariantList &params, RecordsetType type) const
{
    Connection &c = needConn(m_conn);
    if (type == RecordsetType::Table)
        type = RecordsetType::Dynaset;
    sqlite3_stmt *st = acquire(c, sql);
    bindAll(c, sql, st, params);
    return Recordset(openOver(m_conn, st, type, sql));
}

int Database::execute(const QString &sql, const QVariantList &params) const
{
    Connection &c = needConn(m_conn);
    sqlite3_stmt *st = acquire(c, sql);
    bindAll(c, sql, st, params);
    stepToEndAndRelease(c, sql, st);
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE on the connection, so read
    // this before another statement runs.
    return sqlite3_changes(c.db);
}
} // namespace vtx::platform::db
