#pragma once
// A window that cannot be as tall as its parts ask (a work area less a taskbar) takes the height from its
// parts that scroll their own content (lists, grids, texts): they show fewer rows and scroll to the others,
// so that the window's title bar and buttons stay on the screen.

class QWidget;

namespace vtx::platform {

// The least height the window's layout gives it at its width: a text that wraps to the width asks for the
// lines it takes there.
int leastHeightAtWidth(const QWidget *window);

// Takes up to `excess` pixels from the least heights of the window's scrolling parts, the tallest first,
// each kept a few lines tall; gives back the pixels taken. `window` may be the content a window scrolls, for
// its parts.
int giveUpScrollingHeight(QWidget *window, int excess);

} // namespace vtx::platform
