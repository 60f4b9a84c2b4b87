#include "platform/db/Database.h"

#include "platform/db/DateText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace vtx::platform::db {

DbError::DbError(int number, const QString &description)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
{
}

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
    int attachCounter = 0;
    std::vector<LinkInfo> links;
    // Prepared statements kept for the next run of the same SQL: windows run the same stored
    // queries once per row, and preparing costs more than running.
    QMultiHash<QString, sqlite3_stmt *> idle;
    QHash<QString, QStringList> paramNames;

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
        throw DbError(rc, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)));
    }
    void ensureOpen() const
    {
        if (closed || !db)
            throw DbError(3420, QStringLiteral("Object invalid or no longer set."));
    }
};

namespace {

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

QString fold(const QString &s) { return s.toCaseFolded(); }

// Stored queries name some parameters with blanks ("Team 1", "ConfID Source"), which SQL parameter
// names cannot hold: the SQL writes them with "_" in place of each blank.
QString paramKey(const QString &s) { return fold(s).replace(QLatin1Char(' '), QLatin1Char('_')); }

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
    for (const char *word : {"ATTACH", "DETACH", "PRAGMA", "VACUUM"})
        if (head.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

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
    const QDateTime dt = parseDateText(QString::fromUtf8(t));
    if (!dt.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray iso = toIsoText(dt).toUtf8();
    sqlite3_result_text(ctx, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
}

void hardenConnection(Connection &c)
{
    int dummy = 0;
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_DEFENSIVE, 1, &dummy);
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &dummy);
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, &dummy);
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_DQS_DML, 0, &dummy);
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_DQS_DDL, 0, &dummy);
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, &dummy);
    sqlite3_set_authorizer(c.db, authorizer, &c);
    sqlite3_create_function_v2(c.db, "cdate", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               cdateFunction, nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(c.db, 3000);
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
        c.idle.erase(it);
        return st;
    }
    return prepare(c, sql);
}

void bindValue(Connection &c, sqlite3_stmt *st, int idx, const QVariant &v)
{
    int rc = SQLITE_OK;
    if (v.isNull() || !v.isValid()) {
        rc = sqlite3_bind_null(st, idx);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(st, idx, v.toBool() ? -1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Char:
            rc = sqlite3_bind_int64(st, idx, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(st, idx, v.toDouble());
            break;
        case QMetaType::QDate:
            rc = sqlite3_bind_text(st, idx, toIsoText(v.toDate().startOfDay(Qt::UTC)).toUtf8().constData(), -1,
                                   SQLITE_TRANSIENT);
            break;
        case QMetaType::QDateTime:
            rc = sqlite3_bind_text(st, idx, toIsoText(v.toDateTime()).toUtf8().constData(), -1, SQLITE_TRANSIENT);
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray u = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, idx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        c.fail(rc);
}

// Binds `params` in order; on a failure the statement goes back to the connection first.
void bindAll(Connection &c, const QString &sql, sqlite3_stmt *st, const QVariantList &params)
{
    try {
        for (int i = 0; i < params.size(); ++i)
            bindValue(c, st, i + 1, params[i]);
    } catch (...) {
        c.release(sql, st);
        throw;
    }
}

// Steps a statement to its end and gives it back to the connection, failing with the engine's message.
void stepToEndAndRelease(Connection &c, const QString &sql, sqlite3_stmt *st)
{
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const DbError e(rc, QString::fromUtf8(sqlite3_errmsg(c.db)));
        c.release(sql, st);
        throw e;
    }
    c.release(sql, st);
}

QVariant readColumn(sqlite3_stmt *st, int i, FieldType t)
{
    const int storage = sqlite3_column_type(st, i);
    if (storage == SQLITE_NULL)
        return {};
    switch (t) {
    case FieldType::Text:
    case FieldType::Memo: {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
        return QString::fromUtf8(p, sqlite3_column_bytes(st, i));
    }
    case FieldType::Long:
    case FieldType::Integer: {
        if (storage == SQLITE_TEXT) // a text in a number column: keep it readable rather than 0
            break;
        const qint64 n = sqlite3_column_int64(st, i);
        if (n >= INT_MIN && n <= INT_MAX)
            return int(n);
        return n;
    }
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency:
        if (storage == SQLITE_TEXT)
            break;
        return sqlite3_column_double(st, i);
    case FieldType::YesNo:
        return sqlite3_column_int64(st, i) != 0;
    case FieldType::DateTime: {
        if (storage != SQLITE_TEXT)
            break;
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
        const QDateTime dt = parseIsoText(p, sqlite3_column_bytes(st, i));
        if (dt.isValid())
            return dt;
        return QString::fromUtf8(p);
    }
    case FieldType::Unknown:
        break;
    }
    switch (storage) {
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_column_int64(st, i);
        if (n >= INT_MIN && n <= INT_MAX)
            return int(n);
        return n;
    }
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, i);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
    default: {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
        return QString::fromUtf8(p, sqlite3_column_bytes(st, i));
    }
    }
}

// The value as the column stores it, so a written row reads back as a fresh read would give it.
QVariant toStorage(const QVariant &v, FieldType t)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (t) {
    case FieldType::YesNo:
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toLower();
            return (s == QLatin1String("true") || s == QLatin1String("yes") || s.toInt() != 0) ? -1 : 0;
        }
        return v.toBool() ? -1 : 0;
    case FieldType::DateTime:
        if (v.typeId() == QMetaType::QString) {
            const QDateTime dt = parseDateText(v.toString());
            return dt.isValid() ? QVariant(toIsoText(dt)) : v;
        }
        if (v.typeId() == QMetaType::QDate)
            return toIsoText(v.toDate().startOfDay(Qt::UTC));
        return toIsoText(v.toDateTime());
    case FieldType::Long:
    case FieldType::Integer: {
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        return ok ? QVariant(n) : v;
    }
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? QVariant(d) : v;
    }
    default:
        return v.toString();
    }
}

QVariant fromStorage(const QVariant &v, FieldType t)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (t) {
    case FieldType::YesNo:
        return v.toLongLong() != 0;
    case FieldType::DateTime: {
        const QString s = v.toString();
        const QByteArray u = s.toUtf8();
        const QDateTime dt = parseIsoText(u.constData(), int(u.size()));
        return dt.isValid() ? QVariant(dt) : QVariant(s);
    }
    case FieldType::Long:
    case FieldType::Integer: {
        const qint64 n = v.toLongLong();
        if (n >= INT_MIN && n <= INT_MAX)
            return int(n);
        return n;
    }
    default:
        return v;
    }
}

void execInternal(Connection &c, const QString &sql, const QVariantList &params = {})
{
    InternalScope scope(c);
    Stmt st(prepare(c, sql));
    for (int i = 0; i < params.size(); ++i)
        bindValue(c, st.s, i + 1, params[i]);
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        c.fail(rc);
}

// --- password verifier ---------------------------------------------------------------------

const QString kVerifierTable = QStringLiteral("MSysPassword");

QString verifierHash(const QByteArray &salt, const QString &password)
{
    QByteArray h = salt + password.toUtf8();
    for (int i = 0; i < 20000; ++i)
        h = QCryptographicHash::hash(h + salt, QCryptographicHash::Sha256);
    return QString::fromLatin1(h.toHex());
}

// Reads the verifier of a schema ("main" or an attached one); nullopt when the file has no password.
std::optional<std::pair<QByteArray, QString>> readVerifier(Connection &c, const QString &schema)
{
    InternalScope scope(c);
    Stmt st(prepare(c, QStringLiteral("SELECT count(*) FROM %1.sqlite_schema WHERE type='table' AND name=?")
                           .arg(quoteIdentifier(schema))));
    bindValue(c, st.s, 1, kVerifierTable);
    const int rc = sqlite3_step(st.s);
    if (rc != SQLITE_ROW)
        c.fail(rc);
    if (sqlite3_column_int(st.s, 0) == 0)
        return std::nullopt;
    Stmt q(prepare(c, QStringLiteral("SELECT \"Salt\", \"Verifier\" FROM %1.%2")
                          .arg(quoteIdentifier(schema), quoteIdentifier(kVerifierTable))));
    if (sqlite3_step(q.s) != SQLITE_ROW)
        return std::nullopt;
    const QByteArray salt =
        QByteArray::fromHex(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(q.s, 0))));
    const QString ver = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q.s, 1)));
    return std::make_pair(salt, ver);
}

void checkPassword(Connection &c, const QString &schema, const QString &password)
{
    std::optional<std::pair<QByteArray, QString>> v;
    try {
        v = readVerifier(c, schema);
    } catch (const DbError &e) {
        if (e.number() == SQLITE_NOTADB || e.number() == SQLITE_CORRUPT)
            throw DbError(err::NotADatabase,
                          QStringLiteral("Cannot open database '%1'.  It may not be a database that your "
                                         "application recognizes, or the file may be corrupt.")
                              .arg(QFileInfo(c.path).fileName()));
        if (e.number() == SQLITE_BUSY)
            throw DbError(err::FileInUse,
                          QStringLiteral("Could not use '%1'; file already in use.").arg(c.path));
        throw;
    }
    if (!v)
        return;
    if (verifierHash(v->first, password) != v->second)
        throw DbError(err::BadPassword, QStringLiteral("Not a valid password."));
}

// --- exclusive and shared opening ------------------------------------------------------------

QString lockPathFor(const QString &path)
{
    const QFileInfo fi(path);
    return fi.absolutePath() + QLatin1String("/.") + fi.fileName() + QLatin1String(".lck");
}

// An advisory lock beside the file: exclusive openers hold it alone, shared openers together.
int takeLock(const QString &path, bool exclusive, bool readOnly)
{
    const QByteArray lp = QFile::encodeName(lockPathFor(path));
    int fd = ::open(lp.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        fd = ::open(lp.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A folder we may not write: nobody can hold our lock there either.
        if (readOnly || !exclusive)
            return -1;
        throw DbError(err::FileInUse, QStringLiteral("Could not use '%1'; file already in use.").arg(path));
    }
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
    flags |= SQLITE_OPEN_NOMUTEX;
    const QByteArray p = QFile::encodeName(c->path);
    const int rc = sqlite3_open_v2(p.constData(), &c->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = c->db ? QString::fromUtf8(sqlite3_errmsg(c->db)) : QString();
        c->shut();
        throw DbError(err::NotADatabase, QStringLiteral("Cannot open database '%1'.  %2").arg(path, msg));
    }
    sqlite3_extended_result_codes(c->db, 0);
    hardenConnection(*c);
    return c;
}

} // namespace

QString quoteIdentifier(const QString &name)
{
    QString s = name;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QHash<QString, QString> parseConnect(const QString &connect)
{
    QHash<QString, QString> out;
    const QStringList parts = connect.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        out.insert(part.left(eq).trimmed().toUpper(), part.mid(eq + 1));
    }
    return out;
}

FieldType fieldTypeFromDecl(const char *d)
{
    if (!d)
        return FieldType::Unknown;
    const QByteArray t = QByteArray(d).trimmed().toUpper();
    if (t.startsWith("TEXT") || t.startsWith("VARCHAR") || t.startsWith("CHAR"))
        return FieldType::Text;
    if (t.startsWith("MEMO")) // declared "MEMO TEXT" so SQLite gives it text affinity
        return FieldType::Memo;
    if (t == "INTEGER" || t == "LONG" || t == "INT" || t == "COUNTER" || t == "AUTOINCREMENT")
        return FieldType::Long;
    if (t == "SHORT" || t == "SMALLINT" || t == "BYTE")
        return FieldType::Integer;
    if (t == "SINGLE" || t == "REAL" || t == "FLOAT")
        return FieldType::Single;
    if (t == "DOUBLE")
        return FieldType::Double;
    if (t == "CURRENCY")
        return FieldType::Currency;
    if (t == "YESNO" || t == "BOOLEAN" || t == "BIT")
        return FieldType::YesNo;
    if (t == "DATETIME" || t == "DATE")
        return FieldType::DateTime;
    return FieldType::Unknown;
}

// ---------------------------------------------------------------------------------------------
// QueryCatalog

void QueryCatalog::add(const QString &name, const QString &sql) { m_queries.insert(fold(name), {name, sql}); }

std::optional<QString> QueryCatalog::find(const QString &name) const
{
    const auto it = m_queries.constFind(fold(name));
    if (it == m_queries.constEnd())
        return std::nullopt;
    return it->second;
}

QStringList QueryCatalog::names() const
{
    QStringList out;
    for (const auto &v : m_queries)
        out << v.first;
    out.sort(Qt::CaseInsensitive);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Recordset

struct Column {
    QString name;
    FieldType type = FieldType::Unknown;
    QString table;  // base table of the column, for updates
    QString origin; // its name in that table
    bool hidden = false;
};

struct RecordsetData {
    std::shared_ptr<Connection> conn;
    RecordsetType type = RecordsetType::Dynaset;
    std::vector<Column> cols;      // every result column
    std::vector<int> visible;      // indexes of the visible ones
    QHash<QString, int> byName;    // exact and folded names -> visible index
    int rowidCol = -1;             // the hidden row id, when rows can be written back
    QString baseTable;             // the table written by edit/update/addNew
    QString sort;

    // Forward-only: the live statement.
    sqlite3_stmt *stmt = nullptr;
    bool fwdEof = true;
    int fwdCount = 0;

    // Dynaset and table: every row, already converted.
    std::vector<QVariant> cells;
    int rows = 0;
    int pos = 0; // current row; -1 = before first, rows = after last

    // Editing.
    enum class EditMode { None, Edit, Add } mode = EditMode::None;
    QHash<int, QVariant> pending; // visible index -> value

    QString stmtSql; // the statement goes back to the connection's idle ones

    ~RecordsetData()
    {
        if (stmt && conn)
            conn->release(stmtSql, stmt);
        else
            sqlite3_finalize(stmt);
    }

    int colCount() const { return int(cols.size()); }
    bool isForward() const { return type == RecordsetType::ForwardOnly; }

    void setColumns(sqlite3_stmt *st)
    {
        const int n = sqlite3_column_count(st);
        cols.resize(n);
        for (int i = 0; i < n; ++i) {
            Column &c = cols[i];
            c.name = QString::fromUtf8(sqlite3_column_name(st, i));
            c.type = fieldTypeFromDecl(sqlite3_column_decltype(st, i));
            if (const char *t = sqlite3_column_table_name(st, i))
                c.table = QString::fromUtf8(t);
            if (const char *o = sqlite3_column_origin_name(st, i))
                c.origin = QString::fromUtf8(o);
            c.hidden = c.name.startsWith(QLatin1String("__"));
            if (c.name.compare(QLatin1String("__rowid"), Qt::CaseInsensitive) == 0)
                rowidCol = i;
        }
        for (int i = 0; i < n; ++i) {
            if (cols[i].hidden)
                continue;
            const int vi = int(visible.size());
            visible.push_back(i);
            if (!byName.contains(cols[i].name))
                byName.insert(cols[i].name, vi);
            const QString f = fold(cols[i].name);
            if (!byName.contains(f))
                byName.insert(f, vi);
        }
    }

    int indexOf(const QString &name) const
    {
        // Callers mostly spell names as the query does: a plain scan beats hashing for a few fields.
        if (visible.size() <= 24)
            for (size_t i = 0; i < visible.size(); ++i)
                if (cols[size_t(visible[i])].name == name)
                    return int(i);
        auto it = byName.constFind(name);
        if (it != byName.constEnd())
            return *it;
        it = byName.constFind(fold(name));
        if (it != byName.constEnd())
            return *it;
        QString bare = name.trimmed();
        if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
            return indexOf(bare.mid(1, bare.size() - 2));
        return -1;
    }

    int requireIndex(const QString &name) const
    {
        const int i = indexOf(name);
        if (i < 0)
            throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
        return i;
    }

    bool hasCurrent() const { return isForward() ? !fwdEof : (pos >= 0 && pos < rows); }

    QVariant raw(int row, int col) const { return cells[size_t(row) * cols.size() + size_t(col)]; }

    QVariant valueAt(int vi) const
    {
        if (vi < 0 || vi >= int(visible.size()))
            throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
        if (mode != EditMode::None) {
            const auto it = pending.constFind(vi);
            if (it != pending.constEnd())
                return *it;
            if (mode == EditMode::Add)
                return {};
        }
        if (!hasCurrent())
            throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
        const int c = visible[size_t(vi)];
        if (isForward())
            return readColumn(stmt, c, cols[size_t(c)].type);
        return raw(pos, c);
    }

    void stepForward()
    {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            fwdEof = false;
            ++fwdCount;
        } else {
            fwdEof = true;
            if (rc != SQLITE_DONE)
                conn->fail(rc);
        }
    }

    void loadAll(sqlite3_stmt *st)
    {
        const int n = colCount();
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            for (int i = 0; i < n; ++i)
                cells.push_back(readColumn(st, i, cols[size_t(i)].type));
            ++rows;
        }
        if (rc != SQLITE_DONE)
            conn->fail(rc);
        pos = rows > 0 ? 0 : -1;
        if (rows == 0)
            pos = 0; // eof and bof together
    }

    void decideBaseTable()
    {
        if (rowidCol < 0)
            return;
        if (!cols[size_t(rowidCol)].table.isEmpty()) {
            baseTable = cols[size_t(rowidCol)].table;
            return;
        }
        for (const Column &c : cols)
            if (!c.hidden && !c.table.isEmpty()) {
                baseTable = c.table;
                return;
            }
    }
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;
Recordset::Recordset(std::unique_ptr<RecordsetData> data) : d(std::move(data)) {}

namespace {
RecordsetData &need(const std::unique_ptr<RecordsetData> &d)
{
    if (!d)
        throw DbError(3420, QStringLiteral("Object invalid or no longer set."));
    return *d;
}

// Opens a result over a prepared statement of `sql` with its parameters already bound; the statement
// goes back to the connection when the result is done with it.
std::unique_ptr<RecordsetData> openOver(std::shared_ptr<Connection> conn, sqlite3_stmt *st, RecordsetType type,
                                        const QString &sql)
{
    auto d = std::make_unique<RecordsetData>();
    d->conn = std::move(conn);
    d->type = type;
    d->stmt = st;
    d->stmtSql = sql;
    d->setColumns(st);
    if (type == RecordsetType::ForwardOnly) {
        d->stepForward();
        return d;
    }
    d->loadAll(st);
    d->decideBaseTable();
    d->conn->release(sql, st);
    d->stmt = nullptr;
    return d;
}
} // namespace

bool Recordset::isOpen() const { return d != nullptr; }
RecordsetType Recordset::type() const { return need(d).type; }

bool Recordset::eof() const
{
    auto &r = need(d);
    if (r.isForward())
        return r.fwdEof;
    return r.rows == 0 || r.pos >= r.rows;
}

bool Recordset::bof() const
{
    auto &r = need(d);
    if (r.isForward())
        return r.fwdCount == 0;
    return r.rows == 0 || r.pos < 0;
}

int Recordset::recordCount() const
{
    auto &r = need(d);
    return r.isForward() ? r.fwdCount : r.rows;
}

void Recordset::moveNext()
{
    auto &r = need(d);
    r.mode = RecordsetData::EditMode::None;
    r.pending.clear();
    if (r.isForward()) {
        if (r.fwdEof)
            throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
        r.stepForward();
        return;
    }
    if (r.pos >= r.rows)
        throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
    ++r.pos;
}

void Recordset::movePrevious()
{
    auto &r = need(d);
    if (r.isForward())
        throw DbError(err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
    if (r.pos < 0)
        throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
    --r.pos;
}

void Recordset::moveFirst()
{
    auto &r = need(d);
    if (r.isForward())
        throw DbError(err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
    if (r.rows == 0)
        throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
    r.pos = 0;
}

void Recordset::moveLast()
{
    auto &r = need(d);
    if (r.isForward())
        throw DbError(err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
    if (r.rows == 0)
        throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
    r.pos = r.rows - 1;
}

int Recordset::absolutePosition() const
{
    auto &r = need(d);
    return r.isForward() ? r.fwdCount - 1 : (r.hasCurrent() ? r.pos : -1);
}

int Recordset::fieldCount() const { return int(need(d).visible.size()); }

QString Recordset::fieldName(int index) const
{
    auto &r = need(d);
    if (index < 0 || index >= int(r.visible.size()))
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
    return r.cols[size_t(r.visible[size_t(index)])].name;
}

FieldType Recordset::fieldType(int index) const
{
    auto &r = need(d);
    if (index < 0 || index >= int(r.visible.size()))
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
    return r.cols[size_t(r.visible[size_t(index)])].type;
}

int Recordset::fieldIndex(const QString &name) const { return need(d).indexOf(name); }
QVariant Recordset::value(int index) const { return need(d).valueAt(index); }
QVariant Recordset::value(const QString &name) const
{
    auto &r = need(d);
    return r.valueAt(r.requireIndex(name));
}

namespace {
struct SortKey {
    int col;
    bool desc;
};

// Null first, numbers as numbers (Yes is -1), dates as dates, text without regard to case (Jet's order).
int compareCells(const QVariant &a, const QVariant &b)
{
    const bool an = a.isNull() || !a.isValid(), bn = b.isNull() || !b.isValid();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const int ta = a.typeId(), tb = b.typeId();
    auto isNum = [](int t) {
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::Bool;
    };
    if (isNum(ta) && isNum(tb)) {
        auto num = [](const QVariant &v) { return v.typeId() == QMetaType::Bool ? (v.toBool() ? -1 : 0) : v.toLongLong(); };
        if (ta == QMetaType::Bool || tb == QMetaType::Bool) {
            const qint64 x = num(a), y = num(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        if (ta != QMetaType::Double && tb != QMetaType::Double) {
            const qint64 x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ta == QMetaType::QDateTime && tb == QMetaType::QDateTime) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

std::vector<SortKey> parseSort(const RecordsetData &r, const QString &sort)
{
    std::vector<SortKey> keys;
    // Split on commas outside brackets: field names may hold commas.
    QStringList parts;
    QString cur;
    int depth = 0;
    for (QChar ch : sort) {
        if (ch == QLatin1Char('['))
            ++depth;
        else if (ch == QLatin1Char(']'))
            depth = std::max(0, depth - 1);
        if (ch == QLatin1Char(',') && depth == 0) {
            parts << cur;
            cur.clear();
        } else {
            cur += ch;
        }
    }
    parts << cur;
    for (QString part : parts) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        bool desc = false;
        QString name = part;
        if (part.startsWith(QLatin1Char('['))) {
            const int close = part.indexOf(QLatin1Char(']'));
            if (close < 0)
                throw DbError(err::UnknownField, QStringLiteral("The sort '%1' is not valid.").arg(part));
            name = part.mid(1, close - 1);
            const QString rest = part.mid(close + 1).trimmed().toUpper();
            if (rest == QLatin1String("DESC"))
                desc = true;
            else if (!rest.isEmpty() && rest != QLatin1String("ASC"))
                throw DbError(err::UnknownField, QStringLiteral("The sort '%1' is not valid.").arg(part));
        } else {
            const QStringList w = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString last = w.last().toUpper();
            if (w.size() > 1 && (last == QLatin1String("ASC") || last == QLatin1String("DESC"))) {
                desc = last == QLatin1String("DESC");
                name = w.mid(0, w.size() - 1).join(QLatin1Char(' '));
            }
        }
        const int vi = r.indexOf(name);
        if (vi < 0)
            throw DbError(err::UnknownField,
                          QStringLiteral("The engine does not recognize '%1' as a valid field name or expression.")
                              .arg(name));
        keys.push_back({r.visible[size_t(vi)], desc});
    }
    return keys;
}
} // namespace

void Recordset::setSort(const QString &sort)
{
    auto &r = need(d);
    if (r.isForward())
        throw DbError(err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
    parseSort(r, sort); // checked now, so a bad sort fails where it is set
    r.sort = sort;
}

QString Recordset::sort() const { return need(d).sort; }

Recordset Recordset::openRecordset() const
{
    auto &r = need(d);
    if (r.isForward())
        throw DbError(err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
    const std::vector<SortKey> keys = parseSort(r, r.sort);
    std::vector<int> order(size_t(r.rows));
    for (int i = 0; i < r.rows; ++i)
        order[size_t(i)] = i;
    if (!keys.empty()) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (const SortKey &k : keys) {
                const int c = compareCells(r.raw(a, k.col), r.raw(b, k.col));
                if (c != 0)
                    return k.desc ? c > 0 : c < 0;
            }
            return false;
        });
    }
    auto n = std::make_unique<RecordsetData>();
    n->conn = r.conn;
    n->type = r.type == RecordsetType::Table ? RecordsetType::Dynaset : r.type;
    n->cols = r.cols;
    n->visible = r.visible;
    n->byName = r.byName;
    n->rowidCol = r.rowidCol;
    n->baseTable = r.baseTable;
    n->rows = r.rows;
    n->cells.reserve(r.cells.size());
    const size_t w = r.cols.size();
    for (int row : order)
        n->cells.insert(n->cells.end(), r.cells.begin() + ptrdiff_t(size_t(row) * w),
                        r.cells.begin() + ptrdiff_t(size_t(row + 1) * w));
    n->pos = 0;
    return Recordset(std::move(n));
}

namespace {
void requireUpdatable(const RecordsetData &r)
{
    if (r.isForward() || r.rowidCol < 0 || r.baseTable.isEmpty() || r.conn->readOnly)
        throw DbError(err::ReadOnly, QStringLiteral("Cannot update.  Database or object is read-only."));
}
} // namespace

void Recordset::edit()
{
    auto &r = need(d);
    requireUpdatable(r);
    if (!r.hasCurrent())
        throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
    r.mode = RecordsetData::EditMode::Edit;
    r.pending.clear();
}

void Recordset::addNew()
{
    auto &r = need(d);
    requireUpdatable(r);
    r.mode = RecordsetData::EditMode::Add;
    r.pending.clear();
}

void Recordset::setValue(const QString &name, const QVariant &value)
{
    auto &r = need(d);
    if (r.mode == RecordsetData::EditMode::None)
        throw DbError(err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    const int vi = r.requireIndex(name);
    const Column &c = r.cols[size_t(r.visible[size_t(vi)])];
    if (c.table != r.baseTable || c.origin.isEmpty())
        throw DbError(err::ReadOnly, QStringLiteral("Field '%1' can't be updated.").arg(c.name));
    r.pending.insert(vi, fromStorage(toStorage(value, c.type), c.type));
}

void Recordset::update()
{
    auto &r = need(d);
    if (r.mode == RecordsetData::EditMode::None)
        throw DbError(err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    Connection &c = *r.conn;
    QStringList names;
    QVariantList vals;
    for (auto it = r.pending.constBegin(); it != r.pending.constEnd(); ++it) {
        const Column &col = r.cols[size_t(r.visible[size_t(it.key())])];
        names << quoteIdentifier(col.origin);
        vals << toStorage(it.value(), col.type);
    }
    const size_t w = r.cols.size();
    if (r.mode == RecordsetData::EditMode::Edit) {
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString &n : names)
                sets << n + QLatin1String(" = ?");
            vals << r.raw(r.pos, r.rowidCol);
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                    .arg(quoteIdentifier(r.baseTable), sets.join(QLatin1String(", ")));
            InternalScope scope(c);
            sqlite3_stmt *st = acquire(c, sql);
            bindAll(c, sql, st, vals);
            stepToEndAndRelease(c, sql, st);
            for (auto it = r.pending.constBegin(); it != r.pending.constEnd(); ++it)
                r.cells[size_t(r.pos) * w + size_t(r.visible[size_t(it.key())])] = it.value();
        }
    } else {
        QStringList qs;
        for (int i = 0; i < names.size(); ++i)
            qs << QStringLiteral("?");
        const QString sql = names.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(r.baseTable))
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(quoteIdentifier(r.baseTable), names.join(QLatin1String(", ")),
                                           qs.join(QLatin1String(", ")));
        InternalScope scope(c);
        Stmt st(prepare(c, sql));
        for (int i = 0; i < vals.size(); ++i)
            bindValue(c, st.s, i + 1, vals[i]);
        const int rc = sqlite3_step(st.s);
        if (rc != SQLITE_DONE)
            c.fail(rc);
        // The new row joins the end of the set, read back so defaults show.
        const qint64 rowid = sqlite3_last_insert_rowid(c.db);
        std::vector<QVariant> row(w);
        row[size_t(r.rowidCol)] = rowid;
        QStringList sel;
        std::vector<int> which;
        for (size_t i = 0; i < w; ++i)
            if (int(i) != r.rowidCol && r.cols[i].table == r.baseTable && !r.cols[i].origin.isEmpty()) {
                sel << quoteIdentifier(r.cols[i].origin);
                which.push_back(int(i));
            }
        if (!sel.isEmpty()) {
            Stmt q(prepare(c, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                  .arg(sel.join(QLatin1String(", ")), quoteIdentifier(r.baseTable))));
            bindValue(c, q.s, 1, rowid);
            if (sqlite3_step(q.s) == SQLITE_ROW)
                for (size_t k = 0; k < which.size(); ++k)
                    row[size_t(which[k])] = readColumn(q.s, int(k), r.cols[size_t(which[k])].type);
        }
        const bool wasEmpty = r.rows == 0;
        r.cells.insert(r.cells.end(), row.begin(), row.end());
        ++r.rows;
        if (wasEmpty)
            r.pos = 0;
    }
    r.mode = RecordsetData::EditMode::None;
    r.pending.clear();
}

void Recordset::cancelUpdate()
{
    auto &r = need(d);
    r.mode = RecordsetData::EditMode::None;
    r.pending.clear();
}

void Recordset::close() { d.reset(); }

// ---------------------------------------------------------------------------------------------
// QueryDef

QueryDef::QueryDef(std::shared_ptr<Connection> conn, QString name, QString sql)
    : m_conn(std::move(conn)), m_name(std::move(name)), m_sql(std::move(sql))
{
    const auto known = m_conn->paramNames.constFind(m_sql);
    if (known != m_conn->paramNames.constEnd()) {
        m_paramNames = *known;
        return;
    }
    sqlite3_stmt *st = acquire(*m_conn, m_sql);
    const int n = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= n; ++i) {
        const char *p = sqlite3_bind_parameter_name(st, i);
        QString name = p ? QString::fromUtf8(p + 1) : QString();
        if (!m_paramNames.contains(name, Qt::CaseInsensitive))
            m_paramNames << name;
    }
    m_conn->release(m_sql, st);
    m_conn->paramNames.insert(m_sql, m_paramNames);
}

QStringList QueryDef::parameterNames() const { return m_paramNames; }

void QueryDef::setParameter(const QString &name, const QVariant &value)
{
    const QString key = paramKey(name);
    if (!std::any_of(m_paramNames.cbegin(), m_paramNames.cend(), [&](const QString &p) { return paramKey(p) == key; }))
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
    m_values.insert(key, value);
}

namespace {
sqlite3_stmt *prepareBound(Connection &c, const QString &sql, const QHash<QString, QVariant> &values)
{
    sqlite3_stmt *st = acquire(c, sql);
    const int n = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= n; ++i) {
        const char *p = sqlite3_bind_parameter_name(st, i);
        const QString key = p ? paramKey(QString::fromUtf8(p + 1)) : QString();
        const auto it = values.constFind(key);
        if (it == values.constEnd()) {
            c.release(sql, st);
            throw DbError(err::TooFewParameters, QStringLiteral("Too few parameters. Expected %1.").arg(n));
        }
        try {
            bindValue(c, st, i, *it);
        } catch (...) {
            c.release(sql, st);
            throw;
        }
    }
    return st;
}
} // namespace

Recordset QueryDef::openRecordset(RecordsetType type)
{
    if (type == RecordsetType::Table)
        throw DbError(err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
    sqlite3_stmt *st = prepareBound(*m_conn, m_sql, m_values);
    return Recordset(openOver(m_conn, st, type, m_sql));
}

int QueryDef::execute()
{
    stepToEndAndRelease(*m_conn, m_sql, prepareBound(*m_conn, m_sql, m_values));
    return sqlite3_changes(m_conn->db);
}

// ---------------------------------------------------------------------------------------------
// Database

Database::Database() = default;
Database::Database(std::shared_ptr<Connection> conn) : m_conn(std::move(conn)) {}

bool Database::isOpen() const { return m_conn && !m_conn->closed; }
QString Database::path() const { return m_conn ? m_conn->path : QString(); }
::sqlite3 *Database::handle() const { return m_conn ? m_conn->db : nullptr; }

void Database::close()
{
    if (m_conn)
        m_conn->shut();
    m_conn.reset();
}

namespace {
Connection &needConn(const std::shared_ptr<Connection> &c)
{
    if (!c || c->closed)
        throw DbError(3420, QStringLiteral("Object invalid or no longer set."));
    return *c;
}

// "table" for a table of the file, "link" for a linked table, "" when neither.
QString kindOf(Connection &c, const QString &name)
{
    for (const LinkInfo &l : c.links)
        if (l.name.compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("link");
    InternalScope scope(c);
    Stmt st(prepare(c, QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type='table' AND name=? "
                                      "COLLATE NOCASE")));
    bindValue(c, st.s, 1, name);
    if (sqlite3_step(st.s) == SQLITE_ROW)
        return QStringLiteral("table");
    return {};
}

QString realTableName(Connection &c, const QString &name)
{
    InternalScope scope(c);
    Stmt st(prepare(c, QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type='table' AND name=? "
                                      "COLLATE NOCASE")));
    bindValue(c, st.s, 1, name);
    if (sqlite3_step(st.s) == SQLITE_ROW)
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 0)));
    return name;
}

QStringList primaryKey(Connection &c, const QString &table)
{
    InternalScope scope(c);
    Stmt st(prepare(c, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk")));
    bindValue(c, st.s, 1, table);
    QStringList out;
    while (sqlite3_step(st.s) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 0)));
    return out;
}
} // namespace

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
        throw DbError(err::TableNotFound,
                      QStringLiteral("The engine cannot find the input table or query '%1'.  Make sure it exists "
                                     "and that its name is spelled correctly.")
                          .arg(name));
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
        sql = QStringLiteral("SELECT rowid AS \"__rowid\", * FROM main.%1 ORDER BY %2")
                  .arg(quoteIdentifier(real), order.isEmpty() ? QStringLiteral("rowid") : order.join(u','));
    }
    InternalScope scope(c);
    sqlite3_stmt *st = acquire(c, sql);
    auto d = openOver(m_conn, st, type == RecordsetType::Table ? RecordsetType::Table : type, sql);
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
    return sqlite3_changes(c.db);
}

std::vector<TableDefInfo> Database::tableDefs() const
{
    Connection &c = needConn(m_conn);
    std::vector<TableDefInfo> out;
    {
        InternalScope scope(c);
        Stmt st(prepare(c, QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type='table' AND name NOT "
                                          "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")));
        while (sqlite3_step(st.s) == SQLITE_ROW) {
            TableDefInfo t;
            t.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 0)));
            t.attributes = t.name.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive) ? SystemObject : 0;
            out.push_back(t);
        }
    }
    for (const LinkInfo &l : c.links) {
        TableDefInfo t;
        t.name = l.name;
        t.attributes = AttachedTable;
        t.connect = QStringLiteral(";DATABASE=%1;").arg(l.path);
        t.sourceTableName = l.source;
        out.push_back(t);
    }
    return out;
}

std::optional<TableDefInfo> Database::tableDef(const QString &name) const
{
    for (const TableDefInfo &t : tableDefs())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return std::nullopt;
}

void Database::createTable(const QString &name, const std::vector<FieldDef> &fields) const
{
    Connection &c = needConn(m_conn);
    if (!kindOf(c, name).isEmpty())
        throw DbError(err::TableExists, QStringLiteral("Table '%1' already exists.").arg(name));
    QStringList defs;
    for (const FieldDef &f : fields) {
        QString type;
        switch (f.type) {
        case FieldType::Text:
            type = QStringLiteral("TEXT(%1) COLLATE NOCASE").arg(f.size);
            break;
        case FieldType::Memo:
            type = QStringLiteral("MEMO TEXT COLLATE NOCASE");
            break;
        case FieldType::Long:
            type = QStringLiteral("INTEGER");
            break;
        case FieldType::Integer:
            type = QStringLiteral("SHORT");
            break;
        case FieldType::Single:
            type = QStringLiteral("SINGLE");
            break;
        case FieldType::Double:
            type = QStringLiteral("DOUBLE");
            break;
        case FieldType::Currency:
            type = QStringLiteral("CURRENCY");
            break;
        case FieldType::YesNo:
            type = QStringLiteral("YESNO");
            break;
        case FieldType::DateTime:
            type = QStringLiteral("DATETIME");
            break;
        case FieldType::Unknown:
            type = QString();
            break;
        }
        defs << quoteIdentifier(f.name) + QLatin1Char(' ') + type;
    }
    execInternal(c, QStringLiteral("CREATE TABLE main.%1 (%2)").arg(quoteIdentifier(name), defs.join(u',')));
}

void Database::deleteTableDef(const QString &name) const
{
    Connection &c = needConn(m_conn);
    for (auto it = c.links.begin(); it != c.links.end(); ++it) {
        if (it->name.compare(name, Qt::CaseInsensitive) == 0) {
            execInternal(c, QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(quoteIdentifier(it->name)));
            c.links.erase(it);
            return;
        }
    }
    if (kindOf(c, name).isEmpty())
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
    execInternal(c, QStringLiteral("DROP TABLE main.%1").arg(quoteIdentifier(realTableName(c, name))));
}

namespace {
// Attaches the linked file (once per file) and checks its password; returns the schema name.
QString attachLinked(Connection &c, const QString &path, const QString &password)
{
    const QString abs = QFileInfo(path).absoluteFilePath();
    for (const LinkInfo &l : c.links)
        if (l.path == abs)
            return l.schema;
    if (!QFileInfo::exists(abs))
        throw DbError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(abs));
    const QString schema = QStringLiteral("lnk%1").arg(++c.attachCounter);
    execInternal(c, QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema), {abs});
    try {
        checkPassword(c, schema, password);
    } catch (...) {
        execInternal(c, QStringLiteral("DETACH DATABASE %1").arg(schema));
        throw;
    }
    return schema;
}

bool schemaHasTable(Connection &c, const QString &schema, const QString &table, QString *realName)
{
    InternalScope scope(c);
    Stmt st(prepare(c, QStringLiteral("SELECT name FROM %1.sqlite_schema WHERE type='table' AND name=? "
                                      "COLLATE NOCASE")
                           .arg(quoteIdentifier(schema))));
    bindValue(c, st.s, 1, table);
    if (sqlite3_step(st.s) != SQLITE_ROW)
        return false;
    *realName = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 0)));
    return true;
}

void makeLinkView(Connection &c, const LinkInfo &l)
{
    QString real;
    if (!schemaHasTable(c, l.schema, l.source, &real))
        throw DbError(err::TableNotFound,
                      QStringLiteral("The engine cannot find the input table or query '%1'.").arg(l.source));
    execInternal(c, QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(quoteIdentifier(l.name)));
    execInternal(c, QStringLiteral("CREATE TEMP VIEW %1 AS SELECT * FROM %2.%3")
                        .arg(quoteIdentifier(l.name), quoteIdentifier(l.schema), quoteIdentifier(real)));
}
} // namespace

void Database::appendLink(const QString &name, const QString &connect, const QString &sourceTable) const
{
    Connection &c = needConn(m_conn);
    if (!kindOf(c, name).isEmpty())
        throw DbError(err::TableExists, QStringLiteral("Table '%1' already exists.").arg(name));
    const QHash<QString, QString> parts = parseConnect(connect);
    const QString file = parts.value(QStringLiteral("DATABASE"));
    if (file.isEmpty())
        throw DbError(err::FileNotFound, QStringLiteral("Could not find file ''."));
    LinkInfo l;
    l.name = name;
    l.path = QFileInfo(file).absoluteFilePath();
    l.source = sourceTable.isEmpty() ? name : sourceTable;
    l.password = parts.value(QStringLiteral("PWD"));
    l.schema = attachLinked(c, l.path, l.password);
    makeLinkView(c, l);
    c.links.push_back(l);
}

void Database::refreshLink(const QString &name) const
{
    Connection &c = needConn(m_conn);
    for (const LinkInfo &l : c.links) {
        if (l.name.compare(name, Qt::CaseInsensitive) == 0) {
            if (!QFileInfo::exists(l.path))
                throw DbError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(l.path));
            checkPassword(c, l.schema, l.password);
            makeLinkView(c, l);
            return;
        }
    }
    throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
}

void Database::newPassword(const QString &oldPassword, const QString &newPassword) const
{
    Connection &c = needConn(m_conn);
    checkPassword(c, QStringLiteral("main"), oldPassword);
    execInternal(c, QStringLiteral("DROP TABLE IF EXISTS main.%1").arg(quoteIdentifier(kVerifierTable)));
    if (newPassword.isEmpty())
        return;
    QByteArray salt(16, Qt::Uninitialized);
    for (char &ch : salt)
        ch = char(QRandomGenerator::system()->bounded(256));
    execInternal(c, QStringLiteral("CREATE TABLE main.%1 (\"Salt\" TEXT, \"Verifier\" TEXT)")
                        .arg(quoteIdentifier(kVerifierTable)));
    execInternal(c, QStringLiteral("INSERT INTO main.%1 VALUES (?, ?)").arg(quoteIdentifier(kVerifierTable)),
                 {QString::fromLatin1(salt.toHex()), verifierHash(salt, newPassword)});
}

// ---------------------------------------------------------------------------------------------
// Workspace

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
    checkPassword(*c, QStringLiteral("main"), parseConnect(connect).value(QStringLiteral("PWD")));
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
    const int level = m_depth;
    forEachOpen([&](Connection &c) {
        if (c.readOnly)
            return;
        execInternal(c, level == 0 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT vtx%1").arg(level));
    });
    ++m_depth;
}

void Workspace::commitTrans()
{
    if (m_depth == 0)
        throw DbError(err::NoTransaction,
                      QStringLiteral("You tried to commit or rollback a transaction without first beginning a "
                                     "transaction."));
    const int level = --m_depth;
    forEachOpen([&](Connection &c) {
        if (c.readOnly || sqlite3_get_autocommit(c.db))
            return;
        execInternal(c, level == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE vtx%1").arg(level));
    });
}

void Workspace::rollback()
{
    if (m_depth == 0)
        throw DbError(err::NoTransaction,
                      QStringLiteral("You tried to commit or rollback a transaction without first beginning a "
                                     "transaction."));
    const int level = --m_depth;
    forEachOpen([&](Connection &c) {
        if (c.readOnly || sqlite3_get_autocommit(c.db))
            return;
        if (level == 0)
            execInternal(c, QStringLiteral("ROLLBACK"));
        else
            execInternal(c, QStringLiteral("ROLLBACK TO vtx%1; RELEASE vtx%1").arg(level));
    });
}

namespace {
QString siblingTemp(const QString &target)
{
    const QFileInfo fi(target);
    return fi.absolutePath() + QLatin1String("/.") + fi.fileName() + QLatin1String(".")
           + QString::number(QRandomGenerator::global()->generate(), 16) + QLatin1String(".part");
}

void renameOver(const QString &from, const QString &to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(from);
        throw DbError(SQLITE_CANTOPEN, QStringLiteral("Could not replace '%1'.").arg(to));
    }
}
} // namespace

void Workspace::compactDatabase(const QString &source, const QString &target, const QString &connect)
{
    if (!QFileInfo::exists(source))
        throw DbError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(source));
    if (QFileInfo::exists(target))
        throw DbError(err::DatabaseExists, QStringLiteral("Database already exists."));
    const int lockFd = takeLock(source, true, false);
    auto c = openConnection(source, false, true);
    c->lockFd = lockFd;
    checkPassword(*c, QStringLiteral("main"), parseConnect(connect).value(QStringLiteral("PWD")));
    const QString tmp = siblingTemp(target);
    try {
        execInternal(*c, QStringLiteral("VACUUM INTO ?"), {tmp});
    } catch (...) {
        QFile::remove(tmp);
        throw;
    }
    c->shut();
    renameOver(tmp, target);
}

bool Workspace::repairDatabase(const QString &path, const QString &connect)
{
    if (!QFileInfo::exists(path))
        throw DbError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    const int lockFd = takeLock(path, true, false);
    auto c = openConnection(path, false, false);
    c->lockFd = lockFd;
    checkPassword(*c, QStringLiteral("main"), parseConnect(connect).value(QStringLiteral("PWD")));
    bool healthy = false;
    {
        InternalScope scope(*c);
        try {
            Stmt st(prepare(*c, QStringLiteral("PRAGMA integrity_check")));
            healthy = sqlite3_step(st.s) == SQLITE_ROW
                      && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 0)), "ok") == 0;
        } catch (const DbError &) {
            healthy = false;
        }
    }
    if (healthy)
        return false;

    // Rebuild: the schema first, then every row that can still be read, table by table.
    const QString tmp = siblingTemp(path);
    {
        auto out = openConnection(tmp, true, false);
        InternalScope si(*c);
        InternalScope so(*out);
        struct Obj {
            QString type, name, sql;
        };
        std::vector<Obj> objs;
        {
            Stmt st(prepare(*c, QStringLiteral("SELECT type, name, sql FROM main.sqlite_schema WHERE sql IS NOT "
                                               "NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY "
                                               "CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 ELSE 2 END")));
            while (sqlite3_step(st.s) == SQLITE_ROW) {
                objs.push_back({QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 0))),
                                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 1))),
                                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 2)))});
            }
        }
        execInternal(*out, QStringLiteral("BEGIN"));
        for (const Obj &o : objs) {
            if (o.type != QLatin1String("table"))
                continue;
            try {
                execInternal(*out, o.sql);
            } catch (const DbError &) {
                continue;
            }
            try {
                Stmt rd(prepare(*c, QStringLiteral("SELECT * FROM main.%1").arg(quoteIdentifier(o.name))));
                const int n = sqlite3_column_count(rd.s);
                QStringList qs;
                for (int i = 0; i < n; ++i)
                    qs << QStringLiteral("?");
                Stmt wr(prepare(*out, QStringLiteral("INSERT INTO main.%1 VALUES (%2)")
                                          .arg(quoteIdentifier(o.name), qs.join(u','))));
                while (sqlite3_step(rd.s) == SQLITE_ROW) {
                    for (int i = 0; i < n; ++i)
                        sqlite3_bind_value(wr.s, i + 1, sqlite3_column_value(rd.s, i));
                    sqlite3_step(wr.s);
                    sqlite3_reset(wr.s);
                }
            } catch (const DbError &) {
                // Keep what was copied of a damaged table.
            }
        }
        for (const Obj &o : objs) {
            if (o.type == QLatin1String("table"))
                continue;
            try {
                execInternal(*out, o.sql);
            } catch (const DbError &) {
            }
        }
        execInternal(*out, QStringLiteral("COMMIT"));
        out->shut();
    }
    c->shut();
    renameOver(tmp, path);
    return true;
}

} // namespace vtx::platform::db
