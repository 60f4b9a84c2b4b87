#pragma once
// The program-wide mouse pointer: the hourglass while the program is busy.

namespace vtx::platform {

enum class MousePointer { Default, Hourglass, ArrowHourglass };

void setMousePointer(MousePointer pointer);
MousePointer mousePointer();

} // namespace vtx::platform
