#pragma once
// Whether an X11 window manager is there to frame the program's windows, and what it tells of the frames
// it puts round them before it has framed them.

#include <QMargins>
#include <QSize>
#include <optional>

class QWidget;

namespace vtx::platform {

// Whether the display is X11 with a window manager running (it names itself on the root window). A bare X
// session, a kiosk or a remote display may have none: its windows get no frame at all.
bool x11WindowManagerRunning();

// The frame the window manager will put round a window made for the screen but not framed yet, as it
// answers for that window: asked of it when `ask` (the answer comes within a moment), else as it answered
// before. Nothing without an X11 window manager, for a window not made yet, or where it did not answer.
std::optional<QMargins> frameExtents(QWidget *window, bool ask);

// From now on each window the program shows is checked once against the X server as it first reaches the
// screen: a window manager that frames a window in steps may tell it of a place it never reached, and the
// window would then open its menus and drop-down lists that far off. Nothing without X11.
void keepWindowPlacesTrue();

// From now on each window the program shows tells the window manager sizes it cannot misread. With larger
// desktop text Qt tells a resize step, and beside it a base size of -1 (-2 at 175%) where the window never set
// one; fluxbox took that for a window of 65,535 pixels each way. Nothing without X11.
void keepSizeHintsSound();

// Whether the window manager holds the window in a frame, as the program has heard so far, and its frame is
// known (told by a window manager that tells frames, else heard of by Qt): the notices of where and how large
// the window was before it was framed have all been heard by then. Without that hearing
// (keepWindowPlacesTrue not run), whether Qt knows of a frame round it.
bool heldInFrame(const QWidget *window);

// The X screen's size in the server's own pixels, as the desktop's display settings give it; nothing
// without X11.
std::optional<QSize> x11ScreenPixels();

} // namespace vtx::platform
