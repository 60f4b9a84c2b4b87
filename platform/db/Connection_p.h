#pragma once
// Inside the engine: the connection every object of a file shares, and the statement helpers the
// engine's files use. Not for callers outside platform/db.

#include "platform/db/FailureListener.h"
#include "platform/db/DbError.h"
#include "platform/db/TableDefs.h"

#include <QByteArray>
#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace vtx::platform::db {

class QueryCatalog;
struct Connection;

// Read spans (ReadSpan.cpp). Before the first step of every statement: a plain read inside a span joins
// the span's read transaction on its connection (beginning it), anything else ends the span's
// transactions first.
void settleForStatement(Connection &c, sqlite3_stmt *st);
// A connection that closes leaves the span it read in.
void leaveReadSpan(Connection &c);
// Before the first statement a file runs inside a workspace transaction: begins the transaction (and its
// nested levels) on that file (Workspace.cpp).
void beginWorkspaceTransaction(Connection &c);

// What a result's columns are: built once per statement text and shared by every result of it.
struct Column {
    QString name;
    FieldType type = FieldType::Unknown;
    QString table;  // base table of the column, for updates
    QString origin; // its name in that table
    bool hidden = false;
};

struct ColumnTable {
    std::vector<Column> cols;   // every result column
    std::vector<int> visible;   // indexes of the visible ones
    QHash<QString, int> byName; // exact and folded names -> visible index
    int rowidCol = -1;          // the hidden row id, when rows can be written back
    // What the statement said when the table was built: a changed schema gives other columns.
    std::vector<QByteArray> names, decls;

    static std::shared_ptr<const ColumnTable> build(sqlite3_stmt *st);
    bool matches(sqlite3_stmt *st) const;
};

// ---------------------------------------------------------------------------------------------
// Connection: one SQLite handle with its lock, links and the catalogue it answers from.

struct LinkInfo {
    QString name;
    QString path;
    QString source;
    QString schema;
    QString password; // kept in memory only, to check the file again on refresh
};

struct Connection {
    sqlite3 *db = nullptr;
    QString path;
    const QueryCatalog *catalog = nullptr;
    int lockFd = -1;
    bool readOnly = false;
    bool internal = false; // our own statements may ATTACH, PRAGMA and VACUUM
    bool closed = false;
    bool spanTxn = false; // a read span's transaction is open on it
    // Levels of the workspace's transaction this file takes part in, and how many are begun on it: a
    // level begins on the file's first statement inside it.
    int txnWanted = 0;
    int txnOpen = 0;
    bool txnBeginning = false;
    int attachCounter = 0;
    std::vector<LinkInfo> links;
    // Prepared statements kept for the next run of the same SQL: windows run the same stored
    // queries once per row, and preparing costs more than running.
    QMultiHash<QString, sqlite3_stmt *> idle;
    // The named parameters of a statement text, learnt on its first use.
    struct Params {
        QStringList names;       // each once, without the leading ':'
        QStringList keys;        // paramKey of each of names
        QStringList keysByIndex; // paramKey of each bind position, from 1
    };
    QHash<QString, Params> params;
    QHash<QString, std::shared_ptr<const ColumnTable>> columnTables;

    // The column table of a statement of `sql`, built on its first use.
    std::shared_ptr<const ColumnTable> columnsOf(const QString &sql, sqlite3_stmt *st)
    {
        const auto it = columnTables.constFind(sql);
        if (it != columnTables.constEnd() && (*it)->matches(st))
            return *it;
        auto table = ColumnTable::build(st);
        if (columnTables.size() >= 512)
            columnTables.clear();
        columnTables.insert(sql, table);
        return table;
    }

    ~Connection() { shut(); }
    void release(const QString &sql, sqlite3_stmt *st)
    {
        if (!st)
            return;
        if (closed || !db || idle.size() >= 256) {
            sqlite3_finalize(st);
            return;
        }
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        idle.insert(sql, st);
    }
    void shut()
    {
        for (sqlite3_stmt *st : std::as_const(idle))
            sqlite3_finalize(st);
        idle.clear();
        leaveReadSpan(*this);
        if (db) {
            sqlite3_close_v2(db);
            db = nullptr;
        }
        if (lockFd >= 0) {
            ::close(lockFd);
            lockFd = -1;
        }
        closed = true;
    }
    [[noreturn]] void fail(int rc) const
    {
        raiseEngineFailure(
            DbError(rc, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc))));
    }
    void ensureOpen() const
    {
        if (closed || !db)
            throw DbError(3420, QStringLiteral("Object invalid or no longer set."));
    }
};

class InternalScope {
public:
    explicit InternalScope(Connection &c) : m_c(c), m_old(c.internal) { m_c.internal = true; }
    ~InternalScope() { m_c.internal = m_old; }

private:
    Connection &m_c;
    bool m_old;
};

struct Stmt {
    sqlite3_stmt *s = nullptr;
    Stmt() = default;
    explicit Stmt(sqlite3_stmt *st) : s(st) {}
    ~Stmt() { sqlite3_finalize(s); }
    Stmt(const Stmt &) = delete;
    Stmt &operator=(const Stmt &) = delete;
    Stmt(Stmt &&o) noexcept : s(o.s) { o.s = nullptr; }
};

inline QString fold(const QString &s)
{
    return s.toCaseFolded();
}

// Stored queries name some parameters with blanks ("Team 1", "ConfID Source"), which SQL parameter
// names cannot hold: the SQL writes them with "_" in place of each blank.
inline QString paramKey(const QString &s)
{
    return fold(s).replace(QLatin1Char(' '), QLatin1Char('_'));
}

// The connection of an object, failing as the engine does when it was closed.
Connection &needConn(const std::shared_ptr<Connection> &c);

// Opening (Connection.cpp). The lock beside the file: exclusive openers hold it alone, shared together.
int takeLock(const QString &path, bool exclusive, bool readOnly);
std::shared_ptr<Connection> openConnection(const QString &path, bool create, bool readOnly);

// Statements (Connection.cpp).
sqlite3_stmt *prepare(Connection &c, const QString &sql);
// A prepared statement for `sql`, from the connection's idle ones when it has one.
sqlite3_stmt *acquire(Connection &c, const QString &sql);
// Binds `params` in order; on a failure the statement goes back to the connection first.
void bindAll(Connection &c, const QString &sql, sqlite3_stmt *st, const QVariantList &params);
// Steps a statement to its end and gives it back to the connection, failing with the engine's message.
void stepToEndAndRelease(Connection &c, const QString &sql, sqlite3_stmt *st);
// Our own statements, which may ATTACH, PRAGMA and VACUUM.
void execInternal(Connection &c, const QString &sql, const QVariantList &params = {});

// Values between Qt and SQLite (Values.cpp).
void bindValue(Connection &c, sqlite3_stmt *st, int idx, const QVariant &v);
QVariant readColumn(sqlite3_stmt *st, int i, FieldType t);
// The value as the column stores it, so a written row reads back as a fresh read would give it.
QVariant toStorage(const QVariant &v, FieldType t);
QVariant fromStorage(const QVariant &v, FieldType t);

// Passwords (Password.cpp): fails unless `password` opens the schema ("main" or an attached one).
void checkPassword(Connection &c, const QString &schema, const QString &password);

// The file's own tables (TableDefs.cpp): "table" for a table of the file, "link" for a linked table,
// "" when neither.
QString kindOf(Connection &c, const QString &name);
QString realTableName(Connection &c, const QString &name);
QStringList primaryKey(Connection &c, const QString &table);

} // namespace vtx::platform::db
