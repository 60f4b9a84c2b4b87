#include "platform/db/Workspace.h"

#include "platform/db/Connection_p.h"
#include "platform/db/Database.h"
#include "platform/db/ReadSpan.h"

#include <QFileInfo>
#include <algorithm>

namespace vtx::platform::db {

namespace {

bool hasTables(Connection &c)
{
    InternalScope scope(c);
    Stmt st(prepare(c, QStringLiteral("SELECT count(*) FROM main.sqlite_schema WHERE type='table'")));
    const int rc = sqlite3_step(st.s);
    if (rc != SQLITE_ROW)
        c.fail(rc);
    return sqlite3_column_int(st.s, 0) > 0;
}

} // namespace

Workspace::Workspace(const QString &name, const QString &, const QString &) : m_name(name) {}
Workspace::~Workspace() = default;

Database Workspace::openDatabase(const QString &path, bool exclusive, bool readOnly, const QString &connect,
                                 const QueryCatalog *catalog)
{
    if (!QFileInfo::exists(path) || QFileInfo(path).isDir())
        throw DbError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    const int lockFd = takeLock(path, exclusive, readOnly);
    std::shared_ptr<Connection> c;
    try {
        c = openConnection(path, false, readOnly);
        c->lockFd = lockFd;
    } catch (...) {
        if (lockFd >= 0)
            ::close(lockFd);
        throw;
    }
    c->catalog = catalog;
    const QString password = parseConnect(connect).value(QStringLiteral("PWD"));
    checkPassword(*c, QStringLiteral("main"), password);
    // An empty file opens as a database without a single table, so without the verifier of the password
    // asked for: not the datafile, and nothing may be written into it.
    if (!password.isEmpty() && !hasTables(*c))
        throw DbError(err::NotADatabase, QStringLiteral("Cannot open database '%1'.  It may not be a database that "
                                                        "your application recognizes, or the file may be corrupt.")
                                             .arg(QFileInfo(path).fileName()));
    m_open.push_back(c);
    return Database(c);
}

Database Workspace::createDatabase(const QString &path, const QString &, const QueryCatalog *catalog)
{
    if (QFileInfo::exists(path))
        throw DbError(err::DatabaseExists, QStringLiteral("Database already exists."));
    auto c = openConnection(path, true, false);
    c->catalog = catalog;
    c->lockFd = takeLock(path, false, false);
    // Write the header now so the file is a database from the start.
    execInternal(*c, QStringLiteral("PRAGMA user_version = 1"));
    m_open.push_back(c);
    return Database(c);
}

void Workspace::forEachOpen(const std::function<void(Connection &)> &fn)
{
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                [](const std::weak_ptr<Connection> &w) {
                                    auto c = w.lock();
                                    return !c || c->closed;
                                }),
                 m_open.end());
    for (auto &w : m_open)
        if (auto c = w.lock())
            fn(*c);
}

void Workspace::beginTrans()
{
    // A window's reads in progress let go of every file first, attached ones too: the transaction's
    // writes then wait for no lock of this program's own.
    ReadSpan::endTransactions();
    const int level = m_depth;
    forEachOpen([&](Connection &c) {
        if (!c.readOnly)
            c.txnWanted = level + 1;
    });
    ++m_depth;
}

void beginWorkspaceTransaction(Connection &c)
{
    if (c.readOnly || c.txnBeginning || c.txnOpen >= c.txnWanted)
        return;
    c.txnBeginning = true;
    try {
        if (c.txnOpen == 0) {
            if (c.spanTxn)
                leaveReadSpan(c);
            // The transaction takes the file for writing before it reads: another copy that read first
            // and then asked to write could otherwise never get its turn, and the engine would refuse one
            // of the two at once instead of letting the later one wait. Taken on the first statement, so
            // that a file the transaction never touches stays free for the other copies.
            execInternal(c, QStringLiteral("BEGIN IMMEDIATE"));
            c.txnOpen = 1;
        }
        for (; c.txnOpen < c.txnWanted; ++c.txnOpen)
            execInternal(c, QStringLiteral("SAVEPOINT vtx%1").arg(c.txnOpen));
    } catch (...) {
        c.txnBeginning = false;
        throw;
    }
    c.txnBeginning = false;
}

void Workspace::commitTrans()
{
    endTrans(QStringLiteral("COMMIT"), QStringLiteral("RELEASE vtx%1"));
}

void Workspace::rollback()
{
    endTrans(QStringLiteral("ROLLBACK"), QStringLiteral("ROLLBACK TO vtx%1; RELEASE vtx%1"));
}

void Workspace::endTrans(const QString &outermost, const QString &nested)
{
    if (m_depth == 0)
        throw DbError(err::NoTransaction,
                      QStringLiteral("You tried to commit or rollback a transaction without first beginning a "
                                     "transaction."));
    const int level = --m_depth;
    forEachOpen([&](Connection &c) {
        c.txnWanted = std::min(c.txnWanted, level);
        if (c.txnOpen <= level)
            return; // never begun on this file: nothing it ran belonged to the transaction
        c.txnOpen = level;
        // A read span's transaction is not the workspace's to end; the engine may have ended the
        // transaction itself after a failure.
        if (c.readOnly || c.spanTxn || sqlite3_get_autocommit(c.db))
            return;
        execInternal(c, level == 0 ? outermost : nested.arg(level));
    });
}
} // namespace vtx::platform::db
