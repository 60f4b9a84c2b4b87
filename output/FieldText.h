#pragma once
// A field's text as the output files write it: a null field gives a null text.

#include "platform/db/Recordset.h"

#include <QLatin1String>
#include <QString>
#include <QVariant>

namespace vtx::output {

inline QString fieldText(const platform::db::Recordset &rs, const char *name)
{
    const QVariant v = rs.value(QLatin1String(name));
    return v.isNull() ? QString() : v.toString();
}

} // namespace vtx::output
