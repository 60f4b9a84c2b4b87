#pragma once
// Table definitions and field types: Jet's field types are the declared column types of the SQLite
// tables ("TEXT", "SINGLE", "YESNO", "DATETIME", ...), read back from each result column's declaration.

#include <QString>
#include <QtGlobal>

namespace vtx::platform::db {

enum class FieldType { Text, Memo, Long, Integer, Single, Double, Currency, YesNo, DateTime, Unknown };

struct TableDefInfo {
    QString name;
    qint64 attributes = 0;
    QString connect;         // ";DATABASE=<path>;" for a link (the password is never kept)
    QString sourceTableName; // for a link
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 255;
    bool allowZeroLength = true;
};

// Attributes of a table definition, as the engine reports them.
constexpr qint64 AttachedTable = 0x40000000;
constexpr qint64 SystemObject = 0x80000002;

QString quoteIdentifier(const QString &name);
FieldType fieldTypeFromDecl(const char *decltype_);

} // namespace vtx::platform::db
