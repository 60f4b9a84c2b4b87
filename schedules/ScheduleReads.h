#pragma once
// How the folder's windows read the datafile: a fill step that fails on the datafile is skipped and the
// fill goes on; a field's text.

#include "platform/db/FieldText.h"
#include "platform/db/SkipFailedRead.h"

namespace vtx::schedules {

using platform::db::skipFailedRead;
using platform::db::fieldText;

} // namespace vtx::schedules
