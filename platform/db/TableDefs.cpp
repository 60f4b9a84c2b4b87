/*
 * Looks up, lists, creates and drops the tables of an open datafile. Tables of the file are read
 * afresh from SQLite's schema on each call, while linked tables come from the connection's own
 * list of links. kindOf tells the two apart: createTable uses it to refuse a name in use,
 * deleteTableDef to refuse an unknown one. Types are written as declarations that
 * fieldTypeFromDecl can map back.
 */
#include "platform/db/Database.h"

#include "platform/db/Connection_p.h"

namespace vtx::platform::db {

// "table" for a table of the file, "link" for a linked table, "" when neither.
QString kindOf(Connection &c, const QString &name)
{
    // Links are looked at first, so a name borne by both a link and a table counts as "link".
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

// Gives the spelling the schema holds: asked for "orders" when the table was created as "Orders",
// it returns "Orders". A name not found comes back unchanged.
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
    // pk is a column's place in the key counted from 1, and 0 outside it, so PRIMARY KEY (b, a)
    // gives b, then a, whatever the column order.
    Stmt st(prepare(c, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk")));
    bindValue(c, st.s, 1, table);
    QStringList out;
    while (sqlite3_step(st.s) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 0)));
    return out;
}

std::vector<TableDefInfo> Database::tableDefs() const
{
    Connection &c = needConn(m_conn);
    std::vector<TableDefInfo> out;
    {
        InternalScope scope(c);
        // A bare _ in LIKE matches any character; escaped, it hides "sqlite_sequence" but still
        // lists a table named "sqliteData".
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

// The file's tables precede the links in the list, so here a table wins over a link of the same
// name, unlike in kindOf.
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
        // Keep these texts in step with fieldTypeFromDecl, or a field reads back as another type:
        // INTEGER returns as Long, SHORT as Integer.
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
            // Without a declared type SQLite reports no declaration, which reads back as Unknown.
            type = QString();
            break;
        }
        defs << quoteIdentifier(f.name) + QLatin1Char(' ') + type;
    }
    // Both texts go in through one arg call, so a "%2" inside the table name is not filled in. At
    // least one field is needed, as SQLite rejects empty parentheses.
    execInternal(c, QStringLiteral("CREATE TABLE main.%1 (%2)").arg(quoteIdentifier(name), defs.join(u',')));
}

void Database::deleteTableDef(const QString &name) const
{
    Connection &c = needConn(m_conn);
    for (auto it = c.links.begin(); it != c.links.end(); ++it) {
        if (it->name.compare(name, Qt::CaseInsensitive) == 0) {
            // For a link only the temp view and the list entry go; the table in the other file
            // stays.
            execInternal(c, QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(quoteIdentifier(it->name)));
            c.links.erase(it);
            // erase leaves the iterator invalid, so the loop must end here.
            return;
        }
    }
    if (kindOf(c, name).isEmpty())
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
    execInternal(c, QStringLiteral("DROP TABLE main.%1").arg(quoteIdentifier(realTableName(c, name))));
}
} // namespace vtx::platform::db
