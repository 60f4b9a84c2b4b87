#include "platform/db/QueryDef.h"

#include "platform/db/Connection_p.h"
#include "platform/db/RecordsetData_p.h"

#include <algorithm>

namespace vtx::platform::db {

void QueryCatalog::add(const QString &name, const QString &sql)
{
    m_queries.insert(fold(name), {name, sql});
}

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

QueryDef::QueryDef(std::shared_ptr<Connection> conn, QString name, QString sql)
    : m_conn(std::move(conn)), m_name(std::move(name)), m_sql(std::move(sql))
{
    auto known = m_conn->params.constFind(m_sql);
    if (known == m_conn->params.constEnd()) {
        Connection::Params p;
        sqlite3_stmt *st = acquire(*m_conn, m_sql);
        const int n = sqlite3_bind_parameter_count(st);
        for (int i = 1; i <= n; ++i) {
            const char *raw = sqlite3_bind_parameter_name(st, i);
            const QString name = raw ? QString::fromUtf8(raw + 1) : QString();
            p.keysByIndex << paramKey(name);
            if (!p.names.contains(name, Qt::CaseInsensitive)) {
                p.names << name;
                p.keys << paramKey(name);
            }
        }
        m_conn->release(m_sql, st);
        known = m_conn->params.insert(m_sql, p);
    }
    m_paramNames = known->names;
    m_paramKeys = known->keys;
}

QStringList QueryDef::parameterNames() const
{
    return m_paramNames;
}

void QueryDef::setParameter(const QString &name, const QVariant &value)
{
    const QString key = paramKey(name);
    if (!m_paramKeys.contains(key))
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
    m_values.insert(key, value);
}

namespace {
sqlite3_stmt *prepareBound(Connection &c, const QString &sql, const QHash<QString, QVariant> &values)
{
    sqlite3_stmt *st = acquire(c, sql);
    const int n = sqlite3_bind_parameter_count(st);
    const auto known = c.params.constFind(sql);
    for (int i = 1; i <= n; ++i) {
        QString key;
        if (known != c.params.constEnd() && i <= known->keysByIndex.size()) {
            key = known->keysByIndex.at(i - 1);
        } else {
            const char *p = sqlite3_bind_parameter_name(st, i);
            key = p ? paramKey(QString::fromUtf8(p + 1)) : QString();
        }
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
} // namespace vtx::platform::db
