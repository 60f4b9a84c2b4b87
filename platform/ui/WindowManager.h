#pragma once
// Whether an X11 window manager is there to frame the program's windows.

namespace vtx::platform {

// Whether the display is X11 with a window manager running (it names itself on the root window). A bare X
// session, a kiosk or a remote display may have none: its windows get no frame at all.
bool x11WindowManagerRunning();

} // namespace vtx::platform
