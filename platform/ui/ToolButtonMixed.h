#pragma once
// The mixed state of a check or group button, for a selection that has the button's attribute only in
// part: the button is not pressed and its picture is faded. Clear it before pressing the button again.

#include "platform/ui/ToolBar.h"

namespace vtx::platform {

bool mixedState(const ToolButton &button);
void setMixedState(ToolButton button, bool mixed);

} // namespace vtx::platform
