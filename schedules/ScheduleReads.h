#pragma once
// How the folder's windows read the datafile: a fill step that fails on the datafile is skipped and the
// fill goes on; a field's text.

#include "platform/db/DbError.h"
#include "platform/db/FieldText.h"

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

using platform::db::fieldText;

} // namespace vtx::schedules
