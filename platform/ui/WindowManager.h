#pragma once
// What the X11 window manager tells of the frames it puts round windows. Elsewhere (no X11 display) there
// is no window manager to ask, and these say so.

#include <QMargins>
#include <optional>

class QWidget;

namespace vtx::platform {

// Whether the display is X11 with a window manager running (it names itself on the root window). A bare X
// session, a kiosk or a remote display may have none: its windows get no frame at all.
bool x11WindowManagerRunning();

// The frame the window manager will put round a window not yet shown, asked of it before the window is
// mapped; nothing where it does not answer in time or there is none.
std::optional<QMargins> askFrameExtents(QWidget *window);

} // namespace vtx::platform
