#pragma once
// Texts the folder's windows read the same way: a field (null stays null) and a Datafile Registry key (an
// unreadable registry gives none).

#include "core/Datafiles.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>

namespace vtx::history {

inline QString fieldText(platform::db::Recordset &rs, const QString &name)
{
    const QVariant v = rs.value(name);
    return v.isNull() ? QString() : v.toString();
}

inline QString fieldText(platform::db::Recordset &rs, const char *name)
{
    return fieldText(rs, QString::fromLatin1(name));
}

inline QString registryText(const QString &key)
{
    try {
        return core::Read_Datafile_Registry(key);
    } catch (const platform::db::DbError &) {
        return QString();
    }
}

} // namespace vtx::history
