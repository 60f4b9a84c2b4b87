#pragma once
// The program-wide mouse pointer: the hourglass while the program is busy.

namespace vtx::platform {

enum class MousePointer { Default, Hourglass, ArrowHourglass };

void setMousePointer(MousePointer pointer);
MousePointer mousePointer();

// The hourglass for as long as it lives, also when a step fails.
struct Hourglass {
    Hourglass() { setMousePointer(MousePointer::Hourglass); }
    ~Hourglass() { setMousePointer(MousePointer::Default); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

} // namespace vtx::platform
