/*
 * Keeps a second connection to the X server, beside Qt's, that listens to the root window and logs
 * how its children are created, mapped, unmapped and moved. The queries on a widget's window first
 * turn the widget into its X window id, then ask the server directly, climbing to the child of the
 * root where the frame matters. Events reach the log when the connection is read, so a position
 * taken by mark() is an index into it that placesShown() later counts from. One unmapped probe
 * window, made on first need and then kept, lets caughtUp() tell when the window manager has
 * worked through its queue.
 */
#include "windows/ShownFrames.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <vector>

namespace vtx::test {

namespace {

// Owns a reply that xcb allocated with malloc, so it is released with free and not delete. A
// failed request gives a null reply, which tests false and which free ignores. Copying is barred
// because two owners would free the same reply twice.
template <class T> struct Freed {
    T *p;
    explicit Freed(T *reply) : p(reply) {}
    ~Freed() { std::free(p); }
    Freed(const Freed &) = delete;
    Freed &operator=(const Freed &) = delete;
    T *operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

enum class Kind { Create, Map, Unmap, Configure };

// One change of a child of the root, with coordinates relative to the root. Map and Unmap carry an
// empty rect, so a reader has to remember the last one from Create or Configure.
struct Event {
    xcb_window_t window;
    Kind kind;
    QRect rect; // Create and Configure
};

} // namespace

struct ShownFrames::Server {
    xcb_connection_t *c = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    // Entries are appended and never removed, which keeps the indices handed out by mark() valid
    // for the life of the connection.
    std::vector<Event> log;
    // An unmapped window of this connection whose frame the window manager is asked for, and whether it
    // answered since last asked.
    xcb_window_t probe = XCB_WINDOW_NONE;
    bool answered = false;
    // Whether the window manager answers a request for a frame, as far as seen; and whether the probe's
    // resize asked for was done since last asked.
    std::optional<bool> answersFrameRequests;
    bool resized = false;

    // Creates the atom if the server doesn't have it yet (the 0 is only_if_exists), so
    // XCB_ATOM_NONE here means that the request failed. Each call is a round trip to the server.
    xcb_atom_t atom(const char *name)
    {
        Freed<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // Reads at most `count` 32-bit values. A missing property is answered with format 0 and one of
    // another type with no value, so both give an empty list, as a failed request does. The
    // value's length comes in bytes: four cardinals are 16 bytes, and 16 / 4 gives 4 elements.
    std::vector<uint32_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint32_t count)
    {
        Freed<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, count), nullptr));
        if (!reply || reply->format != 32)
            return {};
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply.p));
        return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.p) / 4);
    }

    // Takes the events that have already arrived, without waiting for more. Changes of the root's
    // children go to the log, while news of the probe sets the flags that caughtUp() waits on.
    void read()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            // The top bit marks an event sent by another client through SendEvent; it is masked
            // off so that such an event meets the same case as the server's own.
            switch (e->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto *x = reinterpret_cast<xcb_create_notify_event_t *>(e);
                if (x->parent == root)
                    log.push_back({x->window, Kind::Create, QRect(x->x, x->y, x->width, x->height)});
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto *x = reinterpret_cast<xcb_map_notify_event_t *>(e);
                // The probe also selects its own structure events, so a change of it can arrive
                // twice, once reported on the probe and once on the root. Only the root's report
                // is logged.
                if (x->event == root)
                    log.push_back({x->window, Kind::Map, {}});
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const auto *x = reinterpret_cast<xcb_unmap_notify_event_t *>(e);
                if (x->event == root)
                    log.push_back({x->window, Kind::Unmap, {}});
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto *x = reinterpret_cast<xcb_property_notify_event_t *>(e);
                // Deleting a property sends a notice too, with another state; caughtUp() deletes
                // one itself, and that must not pass for the answer.
                if (x->window == probe && x->state == XCB_PROPERTY_NEW_VALUE)
                    answered = true;
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto *x = reinterpret_cast<xcb_configure_notify_event_t *>(e);
                if (x->window == probe)
                    resized = true;
                if (x->event == root)
                    log.push_back({x->window, Kind::Configure, QRect(x->x, x->y, x->width, x->height)});
                break;
            }
            // Errors arrive here as well, with type 0, and are dropped after being freed like the
            // rest.
            default:
                break;
            }
            std::free(e);
        }
    }

    // The child of the root that holds `window`.
    xcb_window_t topOf(xcb_window_t window) const
    {
        // Climbs one parent per round trip. For a window inside a frame inside the root, the first
        // query names the frame and the second names the root, so the frame is returned; a window
        // directly on the root returns itself. The bound of 16 ends the climb if the tree is
        // deeper.
        for (int depth = 0; window != XCB_WINDOW_NONE && depth < 16; ++depth) {
            Freed<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
            if (!tree)
                return XCB_WINDOW_NONE;
            if (tree->parent == root)
                return window;
            window = tree->parent;
        }
        return XCB_WINDOW_NONE;
    }
};

ShownFrames::ShownFrames() : m_server(std::make_unique<Server>())
{
    m_server->c = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, and that object must still be
    // disconnected. The null pointer left afterwards is what connected() tests.
    if (xcb_connection_has_error(m_server->c)) {
        xcb_disconnect(m_server->c);
        m_server->c = nullptr;
        return;
    }
    m_server->root = xcb_setup_roots_iterator(xcb_get_setup(m_server->c)).data->root;
    // Substructure events of the root report its children. Many clients may select them at once,
    // so this works beside a window manager, which holds the redirect that only one client can
    // have.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_server->c, m_server->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_server->c);
}

// Closing the connection also makes the server destroy the probe, so it isn't destroyed
// separately.
ShownFrames::~ShownFrames()
{
    if (m_server->c)
        xcb_disconnect(m_server->c);
}

bool ShownFrames::connected() const
{
    return m_server->c != nullptr;
}

// The focus query is asked only for its reply: the server sends events and replies in order, so
// once the reply is here, every event before it is waiting to be read. The result is the index the
// next event will get, or 0 without a connection.
qsizetype ShownFrames::mark()
{
    if (!connected())
        return 0;
    // Everything asked of the server so far has reached the log.
    Freed<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(m_server->c, xcb_get_input_focus(m_server->c), nullptr));
    m_server->read();
    return qsizetype(m_server->log.size());
}

namespace {

// Asks for the id without making a native window, which winId() would do as a side effect. A
// widget that has none yet gives XCB_WINDOW_NONE, which the callers treat as not shown.
xcb_window_t madeWindow(const QWidget *window)
{
    if (!window->testAttribute(Qt::WA_WState_Created))
        return XCB_WINDOW_NONE;
    return xcb_window_t(window->internalWinId());
}

} // namespace

std::optional<QRect> ShownFrames::frameNow(const QWidget *window)
{
    if (!connected())
        return std::nullopt;
    const xcb_window_t top = m_server->topOf(madeWindow(window));
    if (top == XCB_WINDOW_NONE)
        return std::nullopt;
    xcb_connection_t *c = m_server->c;
    Freed<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, top), nullptr));
    Freed<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
    // Viewable needs the frame itself to be mapped, so a hidden window has no frame here although
    // the server still knows its geometry.
    if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;
    // The frame the user sees, as the window manager tells it: marco's frame window reaches past it by
    // borders drawn in nothing, which it takes a pull at to size the window by.
    const xcb_window_t own = madeWindow(window);
    const auto told = m_server->property(own, m_server->atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    const auto inside = insideNow(window);
    const auto size = insideSize(window);
    // The extents come as left, right, top, bottom. With the inside at 105,130 and 400 x 300
    // large, extents of 5, 5, 30, 5 give a frame at 100,100 of 410 x 335. A window without a frame
    // round it skips this even if it carries the property.
    if (own != top && told.size() == 4 && inside && size)
        return QRect(inside->x() - int(told[0]), inside->y() - int(told[2]), size->width() + int(told[0] + told[1]),
                     size->height() + int(told[2] + told[3]));
    // The window manager's window round it, its own border (twm's) included.
    const int border = 2 * geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + border, geometry->height + border);
}

// A window's geometry is relative to its parent, which is the frame once a window manager has put
// it in one, so its origin is translated to the root instead.
std::optional<QPoint> ShownFrames::insideNow(const QWidget *window)
{
    const xcb_window_t own = madeWindow(window);
    if (!connected() || own == XCB_WINDOW_NONE)
        return std::nullopt;
    xcb_connection_t *c = m_server->c;
    Freed<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, own, m_server->root, 0, 0), nullptr));
    if (!at)
        return std::nullopt;
    return QPoint(at->dst_x, at->dst_y);
}

std::optional<QSize> ShownFrames::insideSize(const QWidget *window)
{
    const xcb_window_t own = madeWindow(window);
    if (!connected() || own == XCB_WINDOW_NONE)
        return std::nullopt;
    xcb_connection_t *c = m_server->c;
    Freed<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, own), nullptr));
    if (!geometry)
        return std::nullopt;
    return QSize(geometry->width, geometry->height);
}

// The shorter form of 15 values ends before the base size, so it is accepted and just leaves
// `base` unset; anything shorter counts as no hints.
std::optional<SizeHints> ShownFrames::sizeHints(const QWidget *window)
{
    const xcb_window_t own = madeWindow(window);
    if (!connected() || own == XCB_WINDOW_NONE)
        return std::nullopt;
    // Flags, then x, y, width, height, least, most, step, two aspects, base and gravity: 18 values.
    const auto v = m_server->property(own, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 18);
    if (v.size() < 15)
        return std::nullopt;
    // Bits of the first value, each saying that its pair of numbers was really given; a pair
    // without its bit is ignored.
    enum : uint32_t { Least = 16, Most = 32, Step = 64, Base = 256 };
    // The values are the protocol's signed 32-bit numbers.
    auto size = [&](size_t at) { return QSize(int32_t(v[at]), int32_t(v[at + 1])); };
    SizeHints hints;
    if (v[0] & Least)
        hints.least = size(5);
    if (v[0] & Most)
        hints.most = size(7);
    if (v[0] & Step)
        hints.step = size(9);
    if (v[0] & Base && v.size() >= 17)
        hints.base = size(15);
    return hints;
}

// Only sends the request. A window manager may refuse or alter the size, so the outcome is to be
// read with insideSize() after caughtUp().
void ShownFrames::askSize(const QWidget *window, const QSize &size)
{
    const xcb_window_t own = madeWindow(window);
    if (!connected() || own == XCB_WINDOW_NONE)
        return;
    const uint32_t values[] = {uint32_t(size.width()), uint32_t(size.height())};
    xcb_configure_window(m_server->c, own, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(m_server->c);
}

// Needs a window that is shown, since the shift is taken from its present frame. With the frame at
// 100,100, the inside at 105,130 and no border, a corner of 200,200 is asked for as 205,230 under
// static gravity and as 200,200 otherwise.
void ShownFrames::askMoveTo(const QWidget *window, const QPoint &corner)
{
    const xcb_window_t own = madeWindow(window);
    const auto frame = frameNow(window);
    const auto inside = insideNow(window);
    if (!connected() || own == XCB_WINDOW_NONE || !frame || !inside)
        return;
    // The window gravity, the last of the size hints' 18 values where the flags (512) say it.
    const auto hints = m_server->property(own, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 18);
    constexpr uint32_t kGravityGiven = 512, kStatic = 10;
    const bool staticGravity = hints.size() == 18 && (hints[0] & kGravityGiven) && hints[17] == kStatic;
    Freed<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_server->c, xcb_get_geometry(m_server->c, own), nullptr));
    const int border = geometry ? geometry->border_width : 0;
    // With static gravity the place of the window's own border's corner, else that of its frame's.
    const QPoint at = staticGravity ? corner + (*inside - frame->topLeft()) - QPoint(border, border) : corner;
    const uint32_t values[] = {uint32_t(at.x()), uint32_t(at.y())};
    xcb_configure_window(m_server->c, own, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(m_server->c);
}

bool ShownFrames::framed(const QWidget *window)
{
    const xcb_window_t own = madeWindow(window);
    if (!connected() || own == XCB_WINDOW_NONE)
        return false;
    const xcb_window_t top = m_server->topOf(own);
    return top != XCB_WINDOW_NONE && top != own;
}

// Empty both when nothing covers the window and when the window isn't shown, so a caller that
// needs the difference has to check frameNow() first.
QStringList ShownFrames::windowsAbove(const QWidget *window)
{
    QStringList above;
    const std::optional<QRect> frame = frameNow(window);
    if (!connected() || !frame)
        return above;
    Server &s = *m_server;
    const xcb_window_t top = s.topOf(madeWindow(window));
    // The root's children from the bottom of the stack to its top.
    Freed<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(s.c, xcb_query_tree(s.c, s.root), nullptr));
    if (!tree)
        return above;
    const xcb_window_t *children = xcb_query_tree_children(tree.p);
    const int count = xcb_query_tree_children_length(tree.p);
    bool over = false;
    for (int i = 0; i < count; ++i) {
        const xcb_window_t child = children[i];
        if (child == top) {
            over = true;
            continue;
        }
        if (!over)
            continue;
        Freed<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(s.c, xcb_get_window_attributes(s.c, child), nullptr));
        Freed<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(s.c, xcb_get_geometry(s.c, child), nullptr));
        // Input-only windows can be mapped over others but draw nothing, so they don't count as
        // covering.
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
            attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        const int border = 2 * geometry->border_width;
        const QRect at(geometry->x, geometry->y, geometry->width + border, geometry->height + border);
        if (!at.intersects(*frame))
            continue;
        QString name = QStringLiteral("another program's window");
        // A widget's window may sit inside a frame, so the tops are compared and not the ids.
        // Widgets without a native window give XCB_WINDOW_NONE and match no child.
        for (const QWidget *w : QApplication::topLevelWidgets())
            if (s.topOf(madeWindow(w)) == child)
                name = w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
        above << QStringLiteral("%1 (%2 x %3 at %4,%5)")
                     .arg(name)
                     .arg(at.width())
                     .arg(at.height())
                     .arg(at.x())
                     .arg(at.y());
    }
    return above;
}

// Replays the log from its start, not from `from`, because the position and the mapped state at
// that point depend on earlier events. Created at 0,0, moved to 100,50, mapped, then moved to
// 120,60 gives 100,50 and 120,60. With nothing recorded since `from`, the list holds the present
// place if the window is shown.
QList<QPoint> ShownFrames::placesShown(const QWidget *window, qsizetype from)
{
    QList<QPoint> places;
    if (!connected())
        return places;
    mark();
    const xcb_window_t top = m_server->topOf(madeWindow(window));
    if (top == XCB_WINDOW_NONE)
        return places;
    // Where the frame was when the log reached `from`, if it was made before: the server knows it now
    // only, which holds unless it moved while unmapped.
    std::optional<QRect> at;
    bool mapped = false;
    for (qsizetype i = 0; i < qsizetype(m_server->log.size()); ++i) {
        const Event &e = m_server->log[size_t(i)];
        if (e.window != top)
            continue;
        if (e.kind == Kind::Create || e.kind == Kind::Configure)
            at = e.rect;
        const bool counted = i >= from;
        if (e.kind == Kind::Map) {
            mapped = true;
            // Only a repeat of the last place is dropped, as when a resize leaves the corner where
            // it was; a move away and back is listed in full.
            if (counted && at && (places.isEmpty() || places.last() != at->topLeft()))
                places << at->topLeft();
        } else if (e.kind == Kind::Unmap) {
            // Moves while unmapped still update `at`, so the next map reports where the window
            // reappears.
            mapped = false;
        } else if (e.kind == Kind::Configure && mapped && counted &&
                   (places.isEmpty() || places.last() != at->topLeft())) {
            places << at->topLeft();
        }
    }
    // Made and mapped before the log began: where it is now.
    if (places.isEmpty())
        if (const auto now = frameNow(window))
            places << now->topLeft();
    return places;
}

// Taken from what the server said when the connection was opened, so a later change of resolution
// doesn't show here.
QSize ShownFrames::screenSize()
{
    if (!connected())
        return {};
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_server->c)).data;
    return QSize(screen->width_in_pixels, screen->height_in_pixels);
}

QRect ShownFrames::workArea()
{
    if (!connected())
        return {};
    // The first desktop's, where a window manager sets one; else the whole screen.
    const auto area = m_server->property(m_server->root, m_server->atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL, 4);
    if (area.size() == 4)
        return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
    return QRect(QPoint(0, 0), screenSize());
}

bool ShownFrames::windowManagerAnswers()
{
    if (!connected())
        return false;
    Server &s = *m_server;
    // A window manager names a window of its own on the root, which names itself too (one that has exited
    // may leave the root's name behind).
    const xcb_atom_t check = s.atom("_NET_SUPPORTING_WM_CHECK");
    const auto fromRoot = s.property(s.root, check, XCB_ATOM_WINDOW, 1);
    // A root property left by a window manager that has gone names a window that no longer exists;
    // reading it gives an empty list, which differs from `fromRoot`.
    if (fromRoot.empty() || s.property(fromRoot.front(), check, XCB_ATOM_WINDOW, 1) != fromRoot)
        return false;
    const auto supported = s.property(s.root, s.atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
    return std::find(supported.begin(), supported.end(), s.atom("_NET_REQUEST_FRAME_EXTENTS")) != supported.end();
}

// The window manager takes its events in order, so its reaction to a request sent now shows that
// the earlier ones are handled. The way to ask is learnt on the first call and kept in
// answersFrameRequests.
bool ShownFrames::caughtUp(int ms)
{
    if (!connected())
        return false;
    if (!windowManagerAnswers()) {
        mark();
        return true;
    }
    Server &s = *m_server;
    xcb_connection_t *c = s.c;
    const xcb_atom_t extents = s.atom("_NET_FRAME_EXTENTS");
    if (s.probe == XCB_WINDOW_NONE) {
        s.probe = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, s.probe, s.root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    }
    // `done` is a reference to a flag that read() sets, so it changes during the loop. Reading
    // comes before polling because xcb may already hold the event, and poll would then see nothing
    // new on the socket.
    auto wait = [&](const bool &done, int within) {
        const QDeadlineTimer deadline(within);
        s.read();
        while (!done && !deadline.hasExpired()) {
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&fd, 1, int(std::max<qint64>(1, deadline.remainingTime())));
            s.read();
        }
        return done;
    };
    // An optional not yet set doesn't equal false, so the first call goes past this to try the
    // frame request.
    if (s.answersFrameRequests == false) {
        // A window manager decides on each resize of a window of the root's, the unmapped ones too.
        Freed<xcb_get_geometry_reply_t> now(xcb_get_geometry_reply(c, xcb_get_geometry(c, s.probe), nullptr));
        // The width alternates between 1 and 2, since setting the size it already has would bring
        // no notice.
        const uint32_t width = now && now->width == 1 ? 2 : 1;
        mark();
        s.resized = false;
        xcb_configure_window(c, s.probe, XCB_CONFIG_WINDOW_WIDTH, &width);
        xcb_flush(c);
        return wait(s.resized, ms);
    }
    xcb_delete_property(c, s.probe, extents);
    mark(); // the notice of the deletion read before the answer is awaited
    // Cleared after the read above, so that a late answer to an earlier request isn't taken for
    // this one's.
    s.answered = false;
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = s.probe;
    message.type = s.atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, s.root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
    // This tests whether the optional is set, not its value; false has returned above, so here it
    // means true.
    if (s.answersFrameRequests) {
        return wait(s.answered, ms);
    }
    // Asked for the first time: a window manager answers at once when it answers at all.
    s.answersFrameRequests = wait(s.answered, std::min(ms, 2000));
    // If no answer came, false is now stored and the second call takes the resize way, so it goes
    // no deeper. With `ms` at 10000 the first call may wait 2 seconds and then 10 more.
    return *s.answersFrameRequests || caughtUp(ms);
}

} // namespace vtx::test
