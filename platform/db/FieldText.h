#pragma once
// A field's text; a Null field gives a null text.

#include "platform/db/Recordset.h"

#include <QLatin1String>
#include <QString>

namespace vtx::platform::db {

inline QString fieldText(const Recordset &rs, const QString &name)
{
    return rs.value(name).toString(); // a Null field reads as an invalid value, whose text is null
}

inline QString fieldText(const Recordset &rs, const char *name)
{
    return fieldText(rs, QString(QLatin1String(name)));
}

} // namespace vtx::platform::db
