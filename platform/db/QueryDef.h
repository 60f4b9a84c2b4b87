#pragma once
// Stored queries: the program's own SQL, compiled in and looked up by name in the catalogue of the
// datafile they are asked of, run with named parameters that are always bound.

#include "platform/db/Recordset.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>

namespace vtx::platform::db {

// Names of stored queries mapped to the program's own SQL text; names compare without regard to case.
class QueryCatalog {
public:
    void add(const QString &name, const QString &sql);
    std::optional<QString> find(const QString &name) const;
    QStringList names() const;

private:
    QHash<QString, std::pair<QString, QString>> m_queries; // folded name -> (name, sql)
};

struct Connection;

class QueryDef {
public:
    QString name() const { return m_name; }
    QStringList parameterNames() const;
    // Text, whole numbers and dates (QDate/QDateTime become ISO text); a null QVariant binds Null.
    void setParameter(const QString &name, const QVariant &value);
    Recordset openRecordset(RecordsetType type = RecordsetType::Dynaset);
    // Runs an action query; returns the number of rows changed.
    int execute();

private:
    friend class Database;
    QueryDef(std::shared_ptr<Connection> conn, QString name, QString sql);
    std::shared_ptr<Connection> m_conn;
    QString m_name;
    QString m_sql;
    QStringList m_paramNames;          // without the leading ':'
    QStringList m_paramKeys;           // paramKey of each of m_paramNames
    QHash<QString, QVariant> m_values; // folded name -> value
};

} // namespace vtx::platform::db
