#pragma once
// Where the X server shows top-level windows, read on a connection of the test's own: every frame a window
// manager maps, every move of it, in the order they happened. What Qt reports of a frame is its own
// reckoning and may trail the server (a window manager that builds its frame in steps before mapping it).

#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace vtx::test {

// What a window tells a window manager of its sizes (WM_NORMAL_HINTS), in the server's pixels; each part
// only where the window says it.
struct SizeHints {
    std::optional<QSize> least;
    std::optional<QSize> most;
    std::optional<QSize> base;
    std::optional<QSize> step;
};

class ShownFrames {
public:
    ShownFrames();
    ~ShownFrames();
    ShownFrames(const ShownFrames &) = delete;
    ShownFrames &operator=(const ShownFrames &) = delete;

    // Whether an X server answered.
    bool connected() const;
    // Where the log stands now: the places of a window shown after it are read from there on.
    qsizetype mark();
    // The frame around the window, where it is now, if it is shown: as the window manager tells its frame
    // round the window's inside, else the top-level window that holds it (the window itself without a window
    // manager).
    std::optional<QRect> frameNow(const QWidget *window);
    // Where the window's own inside is on the screen now.
    std::optional<QPoint> insideNow(const QWidget *window);
    // How large the window's own inside is on the screen now.
    std::optional<QSize> insideSize(const QWidget *window);
    // The size hints the window publishes; nothing where it publishes none.
    std::optional<SizeHints> sizeHints(const QWidget *window);
    // Asks the server, as another program would, to make the window's inside that large: a window manager
    // decides on it where one runs.
    void askSize(const QWidget *window, const QSize &size);
    // Asks the server, as a pager would, to move the window's frame's corner to `corner`, in the server's pixels
    // (the place the window's gravity names: its inside's for static gravity, else its frame's): the window
    // manager decides where it goes.
    void askMoveTo(const QWidget *window, const QPoint &corner);
    // Whether a window manager has put the window into a frame of its own.
    bool framed(const QWidget *window);
    // The windows the server shows above the window's frame over some part of it, in the order they are stacked
    // from it upwards, each named by the program's window it holds (its object name), or as another program's.
    QStringList windowsAbove(const QWidget *window);
    // Every place the window's frame was shown at since `from`, in order: where it was mapped, then each
    // move while it stayed mapped.
    QList<QPoint> placesShown(const QWidget *window, qsizetype from);
    // The screen and its work area (the screen less a taskbar, as the window manager sets it) in the server's
    // pixels, which are the program's own only at 100% text.
    QSize screenSize();
    QRect workArea();
    // Whether a window manager runs that answers a request for a frame (_NET_REQUEST_FRAME_EXTENTS).
    bool windowManagerAnswers();
    // Once the window manager has handled everything the server gave it before: it answers in turn a request
    // for the frame of an unmapped window of this connection, or, where it never answers one though it names
    // it among those it supports (fluxbox), a request to resize that window. Without a window manager, once
    // the server has. False when no answer came within `ms`.
    bool caughtUp(int ms = 10000);

private:
    struct Server;
    std::unique_ptr<Server> m_server;
};

} // namespace vtx::test
