/*
 * Opens SQLite files with restricted rights and runs statements on them. openConnection opens the
 * handle, and hardenConnection then sets its options, the authorizer and the cdate function. A
 * reusable statement goes through acquire, bindAll and stepToEndAndRelease, which puts it back
 * among the connection's idle ones; execInternal prepares, runs and frees its own. It does so
 * under an InternalScope, whose flag both the word check in prepare() and the authorizer consult.
 * takeLock works apart from the handle, on a lock file beside the database.
 */
#include "platform/db/Connection_p.h"
#include "platform/db/FailureListener.h"

#include "platform/db/DateText.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vtx::platform::db {

namespace {

// Statements that reach outside the file or change the engine are only ours to run.
bool isRestrictedStatement(const QString &sql)
{
    // The first word, without building anything: this runs for every statement.
    qsizetype i = 0;
    const qsizetype n = sql.size();
    for (;;) {
        while (i < n && sql[i].isSpace())
            ++i;
        if (i + 1 < n && sql[i] == QLatin1Char('-') && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (i + 1 < n && sql[i] == QLatin1Char('/') && sql[i + 1] == QLatin1Char('*')) {
            // An unclosed comment runs to the end of the text and leaves an empty word, which
            // matches nothing.
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    qsizetype j = i;
    while (j < n && sql[j].isLetter())
        ++j;
    const QStringView head = QStringView(sql).mid(i, j - i);
    // VACUUM has no case in the authorizer, so it is matched by its text here.
    for (const char *word : {"ATTACH", "DETACH", "PRAGMA", "VACUUM"})
        if (head.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// SQLite calls this while compiling a statement, so a denial shows up as a failed prepare. `p` is
// the Connection itself, which therefore has to stay at its address while the handle is in use.
int authorizer(void *p, int action, const char *, const char *, const char *, const char *)
{
    auto *c = static_cast<Connection *>(p);
    if (c->internal)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    case SQLITE_PRAGMA:
        return SQLITE_DENY;
    default:
        return SQLITE_OK;
    }
}

// cdate(x): a date in any of the program's text forms as ISO text, so queries compare dates, not
// locale text. Null when it is no date.
void cdateFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *t = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    // Asked after the text, so that the length is that of the UTF-8 form just fetched.
    const int n = sqlite3_value_bytes(argv[0]);
    // Dates bound by the program already come as ISO text: they stand as they are.
    if (n == 19 && t[10] == ' ' && t[16] == ':' && parseIsoText(t, n).isValid()) {
        sqlite3_result_text(ctx, t, n, SQLITE_TRANSIENT);
        return;
    }
    const QDateTime dt = parseDateText(QString::fromUtf8(t));
    if (!dt.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray iso = toIsoText(dt).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, as `iso` is gone after the return.
    sqlite3_result_text(ctx, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
}

void hardenConnection(Connection &c)
{
    int dummy = 0;
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_DEFENSIVE, 1, &dummy);
    // With an untrusted schema, views and triggers may call only functions marked innocuous, which
    // is why cdate is registered with that flag.
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &dummy);
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, &dummy);
    // With both quoting options off, a misspelt column in double quotes is an error and not
    // silently a string.
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_DQS_DML, 0, &dummy);
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_DQS_DDL, 0, &dummy);
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, &dummy);
    sqlite3_set_authorizer(c.db, authorizer, &c);
    sqlite3_create_function_v2(c.db, "cdate", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               cdateFunction, nullptr, nullptr, nullptr);
    // A statement that meets another connection's lock retries for up to 3 s before it fails as
    // busy.
    sqlite3_busy_timeout(c.db, 3000);
}

// The lock for /data/a.db is /data/.a.db.lck.
QString lockPathFor(const QString &path)
{
    const QFileInfo fi(path);
    return fi.absolutePath() + QLatin1String("/.") + fi.fileName() + QLatin1String(".lck");
}

} // namespace

// The first pass describes each result column, the second numbers the visible ones. Names map to
// the visible number, not the result index: for __rowid, A, B the name A gives 0, and visible[0]
// gives 1.
std::shared_ptr<const ColumnTable> ColumnTable::build(sqlite3_stmt *st)
{
    auto t = std::make_shared<ColumnTable>();
    const int n = sqlite3_column_count(st);
    t->cols.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        Column &c = t->cols[size_t(i)];
        const char *name = sqlite3_column_name(st, i);
        // Null for an expression. It is kept as a null QByteArray, so that matches() can tell it
        // from an empty type.
        const char *decl = sqlite3_column_decltype(st, i);
        t->names.emplace_back(name);
        t->decls.emplace_back(decl);
        c.name = QString::fromUtf8(name);
        c.type = fieldTypeFromDecl(decl);
        if (const char *tn = sqlite3_column_table_name(st, i))
            c.table = QString::fromUtf8(tn);
        if (const char *o = sqlite3_column_origin_name(st, i))
            c.origin = QString::fromUtf8(o);
        c.hidden = c.name.startsWith(QLatin1String("__"));
        if (c.name.compare(QLatin1String("__rowid"), Qt::CaseInsensitive) == 0)
            t->rowidCol = i;
    }
    for (int i = 0; i < n; ++i) {
        const Column &c = t->cols[size_t(i)];
        if (c.hidden)
            continue;
        const int vi = int(t->visible.size());
        t->visible.push_back(i);
        // The first column of a name wins over later duplicates. The folded form is added beside
        // the exact one, so "Name" is also found as "name".
        if (!t->byName.contains(c.name))
            t->byName.insert(c.name, vi);
        const QString f = fold(c.name);
        if (!t->byName.contains(f))
            t->byName.insert(f, vi);
    }
    return t;
}

// Compares the count, names and declared types in order, but not the base tables or origins.
bool ColumnTable::matches(sqlite3_stmt *st) const
{
    const int n = sqlite3_column_count(st);
    if (size_t(n) != names.size())
        return false;
    for (int i = 0; i < n; ++i) {
        const char *decl = sqlite3_column_decltype(st, i);
        if (qstrcmp(sqlite3_column_name(st, i), names[size_t(i)].constData()) != 0 ||
            qstrcmp(decl, decls[size_t(i)].isNull() ? nullptr : decls[size_t(i)].constData()) != 0)
            return false;
    }
    return true;
}

Connection &needConn(const std::shared_ptr<Connection> &c)
{
    if (!c || c->closed)
        throw DbError(3420, QStringLiteral("Object invalid or no longer set."));
    return *c;
}

sqlite3_stmt *prepare(Connection &c, const QString &sql)
{
    c.ensureOpen();
    if (!c.internal && isRestrictedStatement(sql))
        throw DbError(SQLITE_AUTH, QStringLiteral("Statement not allowed: %1").arg(sql.left(40)));
    sqlite3_stmt *st = nullptr;
    const QByteArray u = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(c.db, u.constData(), int(u.size()), &st, nullptr);
    if (rc != SQLITE_OK) {
        // After a failed prepare `st` is null and this does nothing, so fail(), which does not
        // return, still finds the engine's message.
        sqlite3_finalize(st);
        c.fail(rc);
    }
    return st;
}

// A prepared statement for `sql`, from the connection's idle ones when it has one.
sqlite3_stmt *acquire(Connection &c, const QString &sql)
{
    c.ensureOpen();
    const auto it = c.idle.find(sql);
    if (it != c.idle.end()) {
        sqlite3_stmt *st = it.value();
        // Taken out while in use, so that a nested run of the same SQL gets a statement of its
        // own.
        c.idle.erase(it);
        return st;
    }
    return prepare(c, sql);
}

// Binds `params` in order; on a failure the statement goes back to the connection first.
void bindAll(Connection &c, const QString &sql, sqlite3_stmt *st, const QVariantList &params)
{
    try {
        for (int i = 0; i < params.size(); ++i)
            bindValue(c, st, i + 1, params[i]);
    } catch (...) {
        // The caller must not use or release `st` after the exception: it is already idle or
        // finalized.
        c.release(sql, st);
        throw;
    }
}

// Steps a statement to its end and gives it back to the connection, failing with the engine's message.
void stepToEndAndRelease(Connection &c, const QString &sql, sqlite3_stmt *st)
{
    settleForStatement(c, st);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // Copied before release(), whose own SQLite calls could replace the connection's message.
        const DbError e(rc, QString::fromUtf8(sqlite3_errmsg(c.db)));
        c.release(sql, st);
        raiseEngineFailure(e);
    }
    c.release(sql, st);
}

void execInternal(Connection &c, const QString &sql, const QVariantList &params)
{
    InternalScope scope(c);
    // Freed on every way out and never made idle, so acquire() cannot hand out a statement
    // prepared with internal rights. It is destroyed before the scope restores the flag.
    Stmt st(prepare(c, sql));
    for (int i = 0; i < params.size(); ++i)
        bindValue(c, st.s, i + 1, params[i]);
    settleForStatement(c, st.s);
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        c.fail(rc);
}

// An advisory lock beside the file: exclusive openers hold it alone, shared openers together.
int takeLock(const QString &path, bool exclusive, bool readOnly)
{
    const QByteArray lp = QFile::encodeName(lockPathFor(path));
    int fd = ::open(lp.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Saved for the message, as the second open may overwrite errno.
    const int cause = errno;
    // flock works on a read-only descriptor too, so an existing lock file that may not be written
    // still serves.
    if (fd < 0)
        fd = ::open(lp.constData(), O_RDONLY | O_CLOEXEC);
    // -1 tells the caller to go on without a lock. Only an opener that wants to write alone has to
    // fail here.
    if (fd < 0) {
        // A folder we may not write: nobody can hold our lock there either.
        if (readOnly || !exclusive)
            return -1;
        throw DbError(err::CannotOpen, QStringLiteral("Could not use '%1'; its folder cannot be written (%2).")
                                           .arg(path, QString::fromLocal8Bit(::strerror(cause))));
    }
    // LOCK_NB fails at once instead of waiting. Two shared holders get along; an exclusive one
    // conflicts with any other. The lock lasts as long as the descriptor, which the caller has to
    // close.
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd);
        throw DbError(err::FileInUse, QStringLiteral("Could not use '%1'; file already in use.").arg(path));
    }
    return fd;
}

std::shared_ptr<Connection> openConnection(const QString &path, bool create, bool readOnly)
{
    auto c = std::make_shared<Connection>();
    c->path = QFileInfo(path).absoluteFilePath();
    c->readOnly = readOnly;
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    // SQLite then does not serialise calls on this handle, so two threads must not use the
    // connection at the same time.
    flags |= SQLITE_OPEN_NOMUTEX;
    const QByteArray p = QFile::encodeName(c->path);
    const int rc = sqlite3_open_v2(p.constData(), &c->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the message and has to be
        // closed; the text is copied before shut() does that.
        const QString msg = c->db ? QString::fromUtf8(sqlite3_errmsg(c->db)) : QString();
        c->shut();
        throw DbError(err::NotADatabase, QStringLiteral("Cannot open database '%1'.  %2").arg(path, msg));
    }
    // Keeps to the primary codes: a duplicate key reports SQLITE_CONSTRAINT, not
    // SQLITE_CONSTRAINT_UNIQUE.
    sqlite3_extended_result_codes(c->db, 0);
    hardenConnection(*c);
    return c;
}
} // namespace vtx::platform::db
