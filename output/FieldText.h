#pragma once
// A field's text as the output files write it: a null field gives a null text.

#include "platform/db/FieldText.h"

namespace vtx::output {

using platform::db::fieldText;

} // namespace vtx::output
