#pragma once
// The X server as the window managers leave it, read on Qt's own connection: atoms, properties, whether a
// window manager runs and what it tells, and the frame round a window as the X tree has it. For the program's
// window-manager code alone.

#include <QList>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

class QWidget;

namespace vtx::platform::x11 {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Qt's connection to the X server; nothing on another platform.
xcb_connection_t *connection();
xcb_atom_t atom(xcb_connection_t *c, const char *name);
xcb_window_t rootOf(xcb_connection_t *c);
// A window property of 32-bit values, as many as it holds up to `count`.
QList<quint32> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint32_t count);
// Whether the X window is one of the program's top-level windows.
bool isTopLevelOfTheProgram(xcb_window_t id);
// Whether a window manager runs: one that names itself, or one that holds the root's children (twm).
bool windowManagerRunning(xcb_connection_t *c);
// The window that names the running window manager on the root, checked to name itself back; none where
// none names itself (twm).
xcb_window_t windowManagerCheck(xcb_connection_t *c);
// The widget's own X window, only once it is made.
xcb_window_t madeWindow(const QWidget *window);
// Whether the window manager names `what` among the hints it supports.
bool supported(xcb_connection_t *c, xcb_atom_t what);
// Whether the window manager tells no frames (twm, ctwm, pekwm, i3, cwm, sawfish).
bool framesUntold(xcb_connection_t *c);
// The X server held while a window the program shows is mapped (see keepSizeHintsSound).
bool serverHeld();
void holdServer(xcb_connection_t *c);
void releaseServer(xcb_connection_t *c);
// The window manager's own window that holds the window: the root's child above it; none where the window is
// a child of the root itself.
xcb_window_t holdingFrame(xcb_connection_t *c, xcb_window_t id);
// Whether the window is mapped as a child of the root itself: a window manager that frames nothing (cwm) has
// mapped it.
bool mappedUnframed(xcb_connection_t *c, xcb_window_t id);
// The frame round the window as the X server has it, in its pixels (left, right, top, bottom).
QList<quint32> serverFrame(xcb_connection_t *c, xcb_window_t id);

} // namespace vtx::platform::x11
