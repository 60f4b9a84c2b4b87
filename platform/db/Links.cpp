/*
 * Makes a table of another file readable under a local name: the file is attached to the
 * connection as a further schema, and a temporary view selects from the table there. Appending
 * splits the connect string, attaches the file, makes the view and records the link last.
 * Refreshing starts from that record and reuses the schema already attached.
 */
#include "platform/db/Database.h"

#include "platform/db/Connection_p.h"

#include <QFileInfo>

namespace vtx::platform::db {

QHash<QString, QString> parseConnect(const QString &connect)
{
    QHash<QString, QString> out;
    const QStringList parts = connect.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // The cut is at the first '=', so "pwd=a=b" gives the key PWD and the value "a=b". The
        // value keeps its spaces, and a repeated key keeps its last value.
        out.insert(part.left(eq).trimmed().toUpper(), part.mid(eq + 1));
    }
    return out;
}

namespace {
// Attaches the linked file (once per file) and checks its password; returns the schema name.
QString attachLinked(Connection &c, const QString &path, const QString &password)
{
    const QString abs = QFileInfo(path).absoluteFilePath();
    // Links into the same file share one schema, so paths are compared in absolute form.
    for (const LinkInfo &l : c.links)
        if (l.path == abs)
            return l.schema;
    if (!QFileInfo::exists(abs))
        throw DbError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(abs));
    // The counter rises before the attach, so a failed attempt uses up its number and no schema
    // name is given twice.
    const QString schema = QStringLiteral("lnk%1").arg(++c.attachCounter);
    execInternal(c, QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema), {abs});
    // The check works on a schema, so the file has to be attached first. A refusal detaches it
    // again before the error goes on to the caller.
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
    // Tested before the drop below, so a missing source table leaves an earlier view in place.
    if (!schemaHasTable(c, l.schema, l.source, &real))
        throw DbError(err::TableNotFound,
                      QStringLiteral("The engine cannot find the input table or query '%1'.").arg(l.source));
    execInternal(c, QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(quoteIdentifier(l.name)));
    // The view has to be temporary: SQLite lets no other kind refer to a table in another attached
    // file.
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
    // Recorded only now, so the list gains no entry when attaching or making the view throws.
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
} // namespace vtx::platform::db
