#include "platform/ui/WindowManager.h"

#include "platform/ui/ScreenMetrics.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QSet>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace vtx::platform {

namespace {

// How long a window manager has to answer for a window's frame; it answers at once when it is not busy.
constexpr int kFrameAnswerMs = 200;

xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

// A window property of 32-bit values, as many as it holds up to `count`.
QList<quint32> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint32_t count)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, count), nullptr), &std::free);
    QList<quint32> values;
    if (!reply || reply->format != 32 || reply->type != type)
        return values;
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        values << data[i];
    return values;
}

// The window the window manager names itself by, checked to name itself back: a stale value left by a
// window manager that has exited names a window that is gone.
bool supportingWindowManager(xcb_connection_t *c)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const QList<quint32> fromRoot = property(c, rootOf(c), check, XCB_ATOM_WINDOW, 1);
    if (fromRoot.isEmpty())
        return false;
    const QList<quint32> fromItself = property(c, fromRoot.first(), check, XCB_ATOM_WINDOW, 1);
    return !fromItself.isEmpty() && fromItself.first() == fromRoot.first();
}

} // namespace

bool x11WindowManagerRunning()
{
    xcb_connection_t *c = connection();
    return c && supportingWindowManager(c);
}

namespace {

// The window's own X window, only once it is made: asking a widget for it would make it.
xcb_window_t madeWindow(const QWidget *window)
{
    if (!window->isWindow() || !window->testAttribute(Qt::WA_WState_Created))
        return XCB_WINDOW_NONE;
    return xcb_window_t(window->internalWinId());
}

bool supported(xcb_connection_t *c, xcb_atom_t what)
{
    // As many atoms as any window manager names.
    return property(c, rootOf(c), atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024).contains(what);
}

} // namespace

std::optional<QMargins> frameExtents(QWidget *window, bool ask)
{
    xcb_connection_t *c = connection();
    const xcb_window_t id = madeWindow(window);
    if (!c || id == XCB_WINDOW_NONE || !supportingWindowManager(c))
        return std::nullopt;
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    auto read = [&]() -> std::optional<QMargins> {
        // Left, right, top, bottom.
        const QList<quint32> e = property(c, id, extents, XCB_ATOM_CARDINAL, 4);
        if (e.size() != 4)
            return std::nullopt;
        // In the server's pixels; the program's are larger where the desktop's text is, and rounded as the
        // program rounds the frame it is shown with.
        const qreal ratio = window->devicePixelRatioF();
        auto mine = [ratio](quint32 v) { return qRound(v / ratio); };
        return QMargins(mine(e[0]), mine(e[2]), mine(e[1]), mine(e[3]));
    };
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // A window manager may name the request among those it supports and never answer it (fluxbox): after
    // two requests unanswered, and none answered before, each window would wait for nothing.
    static int unanswered = 0;
    static bool answeredOnce = false;
    if (!ask || !supported(c, request) || (!answeredOnce && unanswered >= 2))
        return read();
    // An answer left from an earlier showing is not this one's.
    xcb_delete_property(c, id, extents);
    // Openbox answers by framing the window in pretence; where that frame would size it otherwise (the size
    // rounded to the steps the window asks for: two of the server's pixels at 150% text), it moves the window
    // as into that frame though the window is still on its own, and maps it later framed from there, at the
    // corner of the screen. The window goes back where it was: asking moves nothing.
    Reply<xcb_get_geometry_reply_t> before(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
    QElapsedTimer time;
    time.start();
    std::optional<QMargins> answer;
    do {
        answer = read();
        if (!answer)
            QThread::msleep(1);
    } while (!answer && time.elapsed() < kFrameAnswerMs);
    answeredOnce = answeredOnce || answer.has_value();
    unanswered += answer ? 0 : 1;
    if (before) {
        Reply<xcb_get_geometry_reply_t> after(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr), &std::free);
        // Only while it is not in a frame yet: there its place is the frame's business.
        if (after && tree && tree->parent == after->root &&
            (after->x != before->x || after->y != before->y || after->width != before->width ||
             after->height != before->height)) {
            const uint32_t place[] = {uint32_t(before->x), uint32_t(before->y), before->width, before->height};
            xcb_configure_window(
                c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                place);
            xcb_flush(c);
        }
    }
    return answer;
}

namespace {

const char kPlaceChecked[] = "vtxPlaceChecked";

// Where the window's inside lies on the screen, as the X server has it, in the program's pixels.
std::optional<QPoint> serverPlace(xcb_connection_t *c, const QWindow *window)
{
    Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, xcb_window_t(window->winId()), rootOf(c), 0, 0),
                                        nullptr),
        &std::free);
    if (!at || !at->same_screen)
        return std::nullopt;
    const qreal ratio = window->devicePixelRatio();
    return QPoint(qRound(at->dst_x / ratio), qRound(at->dst_y / ratio));
}

class PlaceCheck : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        // Only windows a window manager frames: a tray icon's window lies in the panel that holds it.
        if (!window || !window->isTopLevel() ||
            window->flags() & (Qt::FramelessWindowHint | Qt::BypassWindowManagerHint) || window->type() == Qt::Popup ||
            window->type() == Qt::ToolTip)
            return false;
        if (event->type() == QEvent::Hide) {
            // Shown again, it is framed again.
            window->setProperty(kPlaceChecked, false);
        } else if (event->type() == QEvent::Expose && window->isExposed() &&
                   !window->property(kPlaceChecked).toBool()) {
            window->setProperty(kPlaceChecked, true);
            xcb_connection_t *c = connection();
            const auto server = c ? serverPlace(c, window) : std::nullopt;
            // Asked to stay where it is, it is told once more where that is: nothing moves on the screen. A
            // pixel apart is the rounding between the server's pixels and the program's.
            if (server && (*server - window->geometry().topLeft()).manhattanLength() > 2)
                window->setPosition(*server);
        }
        return false;
    }
};

// Asked which frame a window will get (frameExtents), openbox frames it in pretence and tells it, in a notice
// of its own, where that frame would hold it: at the corner of the screen, at the size the window had as it
// asked. Qt takes any notice as the window's place and size. A busy window manager's notice is read after the
// window was placed and held; taken, it sent the window's next resize to that corner, on the screen. A window
// manager tells only a window it holds in a frame where it is: its notices about any other are set aside.
// The windows of the program a window manager holds in a frame, as heard in the server's order.
QSet<xcb_window_t> &framedWindows()
{
    static QSet<xcb_window_t> framed;
    return framed;
}

bool s_hearingFrames = false;

class FramelessNotices : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != QByteArrayLiteral("xcb_generic_event_t"))
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7f) {
        case XCB_REPARENT_NOTIFY: {
            // In the order the server told: framed, or given back to the root when its frame went.
            const auto *e = reinterpret_cast<const xcb_reparent_notify_event_t *>(event);
            if (e->event != e->window)
                break;
            if (xcb_connection_t *c = connection(); c && e->parent != rootOf(c))
                framedWindows().insert(e->window);
            else
                framedWindows().remove(e->window);
            break;
        }
        case XCB_DESTROY_NOTIFY:
            framedWindows().remove(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window);
            break;
        case XCB_CONFIGURE_NOTIFY: {
            const auto *e = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            // Sent by another program (the server's own notices say what the server did).
            const bool sent = event->response_type & 0x80;
            return sent && e->event == e->window && !framedWindows().contains(e->window) && isTopLevel(e->window);
        }
        default:
            break;
        }
        return false;
    }

private:
    static bool isTopLevel(xcb_window_t id)
    {
        for (const QWindow *window : QGuiApplication::topLevelWindows())
            if (window->handle() && xcb_window_t(window->winId()) == id)
                return true;
        return false;
    }
};

} // namespace

void keepWindowPlacesTrue()
{
    static const QString name = QStringLiteral("vtxPlaceCheck");
    if (!connection() || qGuiApp->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *check = new PlaceCheck(qGuiApp);
    check->setObjectName(name);
    qGuiApp->installEventFilter(check);
    // For the program's life, as the check.
    static FramelessNotices notices;
    qGuiApp->installNativeEventFilter(&notices);
    s_hearingFrames = true;
}

namespace {

class SoundSizeHints : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window is told its sizes again as it is shown, after this and before it reaches the screen.
        if (event->type() != QEvent::Show)
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        if (window && window->isTopLevel() && (window->baseSize().width() < 0 || window->baseSize().height() < 0))
            window->setBaseSize(window->baseSize().expandedTo(QSize(0, 0)));
        return false;
    }
};

} // namespace

void keepSizeHintsSound()
{
    static const QString name = QStringLiteral("vtxSoundSizeHints");
    if (!connection() || qGuiApp->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *sound = new SoundSizeHints(qGuiApp);
    sound->setObjectName(name);
    qGuiApp->installEventFilter(sound);
}

bool heldInFrame(const QWidget *window)
{
    if (!s_hearingFrames)
        return isFramed(window);
    const xcb_window_t id = madeWindow(window);
    if (id == XCB_WINDOW_NONE || !framedWindows().contains(id))
        return false;
    // Its frame known: as the window manager tells it, where it tells frames (fluxbox tells it only some time
    // after framing the window, and Qt may not hear of it, or reckon one of its own before); else as Qt has
    // heard of it.
    xcb_connection_t *c = connection();
    if (c && supported(c, atom(c, "_NET_FRAME_EXTENTS")))
        return frameExtents(const_cast<QWidget *>(window), false).has_value();
    return isFramed(window);
}

std::optional<QSize> x11ScreenPixels()
{
    xcb_connection_t *c = connection();
    const xcb_screen_t *screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
    if (!screen)
        return std::nullopt;
    return QSize(screen->width_in_pixels, screen->height_in_pixels);
}

} // namespace vtx::platform
