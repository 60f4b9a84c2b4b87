#pragma once
// The database engine the program's windows talk to, over SQLite. Include this header; it brings the
// others of the folder.
//
// How the engine's objects are made here:
// - A workspace (Workspace.h) is not a session of the library: it is the list of files opened through
//   it, so that one BEGIN/COMMIT (savepoints when nested) spans them all. Users and groups do not exist.
// - A database is one SQLite connection to one file, with an advisory lock file beside it for exclusive
//   or shared opening (Connection.cpp) and a salted password verifier table in the file (Password.cpp).
//   Stored queries are never read from the file: they come from the program's compiled catalogue
//   (QueryDef.h) and run with bound parameters only.
// - A recordset (Recordset.h) is one statement's result. Forward-only keeps the statement and steps it;
//   a dynaset reads every row into memory at open, so moves, counts and sort-and-reopen are array work,
//   and edits are written back by rowid to the one table the rows come from (RecordsetEdit.cpp). A table
//   recordset is a dynaset over the whole table in primary-key order.
// - A snapshot is a dynaset here: a dynaset's rows are already a copy taken at open.
// - Table definitions are the file's tables with Jet's field types as declared column types
//   (TableDefs.h); values cross in Values.cpp (dates as ISO text, yes/no as -1 and 0, Null as a null
//   QVariant). A linked table is an ATTACH of the other file plus a temporary view (Links.cpp).
// - Compaction is VACUUM INTO a file beside the old one, repair a copy of what can still be read
//   (Maintenance.cpp). Every failure is one DbError (DbError.h).
// - A read span (ReadSpan.h) reads every file in one deferred read transaction while a window loads;
//   any statement that is not a plain read ends it first, so writes run as they would without one.

#include "platform/db/DbError.h"
#include "platform/db/QueryDef.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefs.h"
#include "platform/db/Workspace.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace vtx::platform::db {

struct Connection;

class Database {
public:
    Database();
    bool isOpen() const;
    QString path() const;
    void close();

    QueryDef queryDef(const QString &name) const;
    bool hasQuery(const QString &name) const;
    // A table (or linked table) by name, or a stored query without parameters.
    Recordset openRecordset(const QString &tableOrQuery, RecordsetType type = RecordsetType::Dynaset) const;
    // The program's own SQL text; values go in as bound parameters, in order.
    Recordset openSql(const QString &sql, const QVariantList &params = {},
                      RecordsetType type = RecordsetType::Dynaset) const;
    int execute(const QString &sql, const QVariantList &params = {}) const;

    std::vector<TableDefInfo> tableDefs() const;
    std::optional<TableDefInfo> tableDef(const QString &name) const; // case-insensitive
    void createTable(const QString &name, const std::vector<FieldDef> &fields) const;
    void deleteTableDef(const QString &name) const;
    // A link: the table `sourceTable` of the file named in `connect` (";DATABASE=path;PWD=pw;").
    void appendLink(const QString &name, const QString &connect, const QString &sourceTable) const;
    void refreshLink(const QString &name) const;

    // Sets a new password (empty removes it); `oldPassword` must match the current one.
    void newPassword(const QString &oldPassword, const QString &newPassword) const;

    // Raw handle for benchmarks and tests that compare against the bare library.
    ::sqlite3 *handle() const;

private:
    friend class Workspace;
    explicit Database(std::shared_ptr<Connection> conn);
    std::shared_ptr<Connection> m_conn;
};

// Splits ";KEY=value;KEY2=value2;" into upper-cased keys and values.
QHash<QString, QString> parseConnect(const QString &connect);

} // namespace vtx::platform::db
