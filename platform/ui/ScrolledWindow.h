#pragma once
// A window that does not fit the room the work area leaves it (larger desktop text on a small screen, a thick
// frame), once its lists have given up what rows they can, shows its content in a scroll area that fills it:
// no control is cut off, every one is scrolled to, and one that takes the focus is scrolled into view.

#include <QSize>

class QScrollArea;
class QWidget;

namespace vtx::platform {

// Which size a window whose content scrolls keeps where the room allows: its content's (the size its layout
// or code gave it, a scroll bar added where one is needed) or its own (the size it was closed at, scroll bars
// included).
enum class KeptSize { Content, Window };

// Moves the window's layout and every part of it into a scroll area that fills the window: the window asks
// for its parts' sizes within `room` (the work area less its frame), with a scroll bar each way they do not
// fit, and keeps `size` (the size it has or was to be shown at, as `kept` says) where the room allows. A
// main window keeps its menu, toolbars and status bar round the part between them, which scrolls. A window
// whose code places its parts keeps them where they are, on content of `size`. A window already scrolling
// only takes the new room. Gives the scroll area, or null for a main window without a part between its bars.
QScrollArea *scrollContent(QWidget *window, const QSize &room, const QSize &size, KeptSize kept);

// The scroll area the window shows its content in; null while its content has needed none.
QScrollArea *contentScroller(const QWidget *window);

} // namespace vtx::platform
