#pragma once
// How the panes read the datafile: a fill step that fails on the datafile is skipped and the fill goes on;
// a field's text.

#include "platform/db/FieldText.h"
#include "platform/db/SkipFailedRead.h"

namespace vtx::teamproperties {

using platform::db::skipFailedRead;
using platform::db::fieldText;

} // namespace vtx::teamproperties
