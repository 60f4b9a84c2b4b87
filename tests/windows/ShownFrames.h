#pragma once
// Where the X server shows top-level windows, read on a connection of the test's own: every frame a window
// manager maps, every move of it, in the order they happened. What Qt reports of a frame is its own
// reckoning and may trail the server (a window manager that builds its frame in steps before mapping it).

#include <QList>
#include <QRect>
#include <memory>
#include <optional>

class QWidget;

namespace vtx::test {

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
    // The frame around the window: the top-level window that holds it (the window itself without a window
    // manager), where it is now, if it is shown.
    std::optional<QRect> frameNow(const QWidget *window);
    // Where the window's own inside is on the screen now.
    std::optional<QPoint> insideNow(const QWidget *window);
    // Whether a window manager has put the window into a frame of its own.
    bool framed(const QWidget *window);
    // Every place the window's frame was shown at since `from`, in order: where it was mapped, then each
    // move while it stayed mapped.
    QList<QPoint> placesShown(const QWidget *window, qsizetype from);

private:
    struct Server;
    std::unique_ptr<Server> m_server;
};

} // namespace vtx::test
