#pragma once
// The folder's windows read a field's text (null stays null) and Datafile Registry keys the same way.

#include "core/Datafiles.h"
#include "platform/db/FieldText.h"

namespace vtx::history {

using platform::db::fieldText;

} // namespace vtx::history
