#pragma once
// What the layout code needs to know of the screen and the widget style, in pixels.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <optional>

class QWidget;

namespace vtx::platform {

// The primary screen's work area (the desktop less panels and docks); nothing without a screen.
std::optional<QRect> workArea();

int logicalDotsPerInch();
// The primary screen's size in its own pixels, as the desktop's display settings give it: a desktop that
// scales the program's pixels by its text size shows the program fewer, larger ones.
QSize screenPixels();
// The desktop's text size in dots an inch (96 at 100%, 120 at 125%, 156 at 162.5%), whether the desktop
// scales the program's pixels by it or gives it to the fonts alone.
int desktopDotsPerInch();
// Bits per pixel of the primary screen; 0 without a screen.
int screenDepth();

// The width of a window's sizing border beyond its one-pixel edge: the style's frame width.
int sizingBorderMultiplier();
int captionHeightPixels();
int menuBarHeightPixels();
int verticalScrollBarWidthPixels();
// The frame a window manager puts round a top-level window: as the window manager reports it once it has
// framed the window; before that, as it answered for the window; once hidden, as it was last seen; else the
// frame it last put round a window of the kind, or a large frame where it has framed none; none on an X11
// display without a window manager; elsewhere the style's caption and sizing borders. In the program's
// pixels, a part of one counted whole.
QMargins windowFrameMargins(const QWidget *window);
// The window's frame on the screen, its inside grown by windowFrameMargins: where it stands under any window
// manager, whether or not Qt has heard of its frame.
QRect windowFrame(const QWidget *window);
// Whether a window manager frames a window some time after it is shown (X11 with a window manager
// running): until its frame has come, the frame is known only as the window manager answers for it.
// Without a window manager nothing frames it.
bool framesComeAfterShowing();
// Whether the window manager has framed the shown window: its frame is known.
bool isFramed(const QWidget *window);

// The names of the installed font families, as the font database spells them.
QStringList fontFamilies();

} // namespace vtx::platform
