#pragma once
// Whether an X11 window manager is there to frame the program's windows, and what it tells of the frames
// it puts round them before it has framed them.

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <functional>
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
// desktop text Qt tells a resize step of one of the program's pixels in the server's, rounded (two at 150% and
// more), and beside it a base size of -1 (-2 at 175%) where the window never set one: fluxbox took that for a
// window of 65,535 pixels each way, jwm takes a window of a fixed size whose least size times the step covers
// the screen for a full-screen one, and window managers round a size asked for to whole steps (a window 325 of
// the server's pixels tall was made 324, and opened a pixel smaller each time). Each window tells a step of one
// pixel and no base size below nothing. A window kept on top is put on top once mapped: jwm keeps a window it
// maps on top against the whole screen, its panel not counted. Nothing without X11.
void keepSizeHintsSound();

// Where the window's frame stood on the screen when the window was last seen there (its place once hidden),
// as the server had it; where the program has asked for a place the window has not been seen at yet, that
// place; nothing for a window not seen on the screen yet, or without keepWindowPlacesTrue.
std::optional<QPoint> frameCorner(const QWidget *window);

// The place the window is to keep (where the user left it, as placeFrameAt was told), in the program's pixels,
// while its frame stands where the window manager put it instead by a rule of its own and it has not been moved
// since: the place to store. Nothing where it stands where it is to keep, or keeps none.
std::optional<QPoint> placeKept(const QWidget *window);

// Whether the shown window's frame, as the window manager tells it, lies whole in the work area, in the
// server's own pixels: the program's, where the desktop's text is larger by a part, round the frame and the
// work area a pixel either way. Nothing where that is not known (no X11, a frame not told yet).
std::optional<bool> frameWholeInWorkArea(const QWidget *window);

// Puts the window's frame, as the window manager frames it, with its corner at `corner`; a window without a
// frame is put there itself. Under a window manager the program looks where the frame landed once it has: a
// window manager that read the request its own way has its reading kept for the next request of the kind, so
// that it lands where asked; a window to keep its place (`kept`: where the user left it) whose frame landed
// elsewhere, or any whose frame does not lie whole in the work area, is moved there once.
void placeFrameAt(QWidget *window, const QPoint &corner, bool kept = false);

// Shows the hidden window with its frame's corner at `corner`, where it stood, as placeFrameAt puts a window
// that keeps its place, asked for as its window is shown, once Qt has set the window where the widget believes
// it: a window shown before then believes its inside where it was and is told of a move only where the window
// manager frames it elsewhere.
void showFrameAt(QWidget *window, const QPoint &corner);

// Whether the window manager holds the window in a frame, as the program has heard so far, and its frame is
// known (told by a window manager that tells frames, else heard of by Qt): the notices of where and how large
// the window was before it was framed have all been heard by then. Without that hearing
// (keepWindowPlacesTrue not run), whether Qt knows of a frame round it.
bool heldInFrame(const QWidget *window);

// Runs `resize` on the shown window with its new sizes told to the window manager without its place: told
// with them, the place is the program's pixel rounded to the server's, a pixel off where the desktop's text is
// larger by a part (182 dpi), and a window resized where it stood moved by it.
void resizeWhereItStands(QWidget *window, const std::function<void()> &resize);

// The X screen's size in the server's own pixels, as the desktop's display settings give it; nothing
// without X11.
std::optional<QSize> x11ScreenPixels();

} // namespace vtx::platform
