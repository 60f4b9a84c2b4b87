#pragma once
// How the folder's windows read the datafile: a fill step that fails on the datafile is skipped and the
// fill goes on; a field's text.

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QLatin1String>
#include <QString>

namespace vtx::schedules {

template <class F> void step(F &&f)
{
    try {
        f();
    } catch (const platform::db::DbError &) {
    }
}

inline QString fieldText(const platform::db::Recordset &rs, const char *field)
{
    return rs.value(QLatin1String(field)).toString();
}

} // namespace vtx::schedules
