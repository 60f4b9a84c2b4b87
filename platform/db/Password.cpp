#include "platform/db/Connection_p.h"
#include "platform/db/Database.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRandomGenerator>
#include <optional>
#include <utility>

namespace vtx::platform::db {

namespace {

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

} // namespace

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
            throw DbError(err::FileInUse, QStringLiteral("Could not use '%1'; file already in use.").arg(c.path));
        throw;
    }
    if (!v)
        return;
    if (verifierHash(v->first, password) != v->second)
        throw DbError(err::BadPassword, QStringLiteral("Not a valid password."));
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
    execInternal(
        c,
        QStringLiteral("CREATE TABLE main.%1 (\"Salt\" TEXT, \"Verifier\" TEXT)").arg(quoteIdentifier(kVerifierTable)));
    execInternal(c, QStringLiteral("INSERT INTO main.%1 VALUES (?, ?)").arg(quoteIdentifier(kVerifierTable)),
                 {QString::fromLatin1(salt.toHex()), verifierHash(salt, newPassword)});
}
} // namespace vtx::platform::db
