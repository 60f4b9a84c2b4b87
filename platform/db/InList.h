#pragma once
// The values of an IN list as bound parameters, one "?" a value, so that no value is pasted into the SQL.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vtx::platform::db {

struct InList {
    QString marks; // "?, ?, ?"; "NULL" for no values
    QVariantList params;
};

inline InList inList(const QList<int> &values)
{
    QStringList marks;
    InList list;
    for (int value : values) {
        marks << QStringLiteral("?");
        list.params << value;
    }
    list.marks = marks.isEmpty() ? QStringLiteral("NULL") : marks.join(QStringLiteral(", "));
    return list;
}

} // namespace vtx::platform::db
