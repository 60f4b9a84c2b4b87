#include "platform/ui/X11Tree.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <cstring>

namespace vtx::platform::x11 {

xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // An atom stands for its name as long as the server runs: asked for once (the frame's measure is read at
    // each layout request of a window being held).
    static QHash<QByteArray, xcb_atom_t> known;
    static xcb_connection_t *knownFor = nullptr;
    if (knownFor != c) {
        known.clear();
        knownFor = c;
    }
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    if (!reply)
        return XCB_ATOM_NONE;
    known.insert(key, reply->atom);
    return reply->atom;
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

// Whether the X window is one of the program's top-level windows.
bool isTopLevelOfTheProgram(xcb_window_t id)
{
    for (const QWindow *window : QGuiApplication::topLevelWindows())
        if (window->handle() && xcb_window_t(window->winId()) == id)
            return true;
    return false;
}

// A stale value left by a window manager that has exited names a window that is gone.
xcb_window_t windowManagerCheck(xcb_connection_t *c)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const QList<quint32> fromRoot = property(c, rootOf(c), check, XCB_ATOM_WINDOW, 1);
    if (fromRoot.isEmpty())
        return XCB_WINDOW_NONE;
    const QList<quint32> fromItself = property(c, fromRoot.first(), check, XCB_ATOM_WINDOW, 1);
    return !fromItself.isEmpty() && fromItself.first() == fromRoot.first() ? xcb_window_t(fromRoot.first())
                                                                           : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether a window manager runs: one that names itself, or one that only redirects the root's children to
// itself as ICCCM has it (twm), which only one program at a time may.
bool windowManagerRunning(xcb_connection_t *c)
{
    if (windowManagerCheck(c) != XCB_WINDOW_NONE)
        return true;
    Reply<xcb_get_window_attributes_reply_t> root(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, rootOf(c)), nullptr), &std::free);
    return root && (root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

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

// Whether the window manager tells no frames (twm, ctwm, pekwm): their measure is then the X tree's alone, and
// the place a window asks for is not always read by the gravity it names.
bool framesUntold(xcb_connection_t *c)
{
    return !supported(c, atom(c, "_NET_FRAME_EXTENTS"));
}

// Whether the program holds the X server while a window it shows is mapped (see SoundSizeHints): the window
// manager does nothing meanwhile.
namespace {
// Read from a watch of the tests' own on another thread too.
std::atomic<bool> s_serverHeld = false;
} // namespace

bool serverHeld()
{
    return s_serverHeld;
}

void holdServer(xcb_connection_t *c)
{
    if (s_serverHeld)
        return;
    xcb_grab_server(c);
    s_serverHeld = true;
}

void releaseServer(xcb_connection_t *c)
{
    if (!s_serverHeld)
        return;
    xcb_ungrab_server(c);
    xcb_flush(c);
    s_serverHeld = false;
}

// The window manager's own window that holds the window: the root's child above it (ICCCM's reparenting);
// none where the window is a child of the root itself.
xcb_window_t holdingFrame(xcb_connection_t *c, xcb_window_t id)
{
    const xcb_window_t root = rootOf(c);
    xcb_window_t top = id;
    for (int depth = 0; depth < 16; ++depth) {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr), &std::free);
        if (!tree)
            return XCB_WINDOW_NONE;
        if (tree->parent == root)
            return top == id ? xcb_window_t(XCB_WINDOW_NONE) : top;
        top = tree->parent;
    }
    return XCB_WINDOW_NONE;
}

namespace {

bool viewable(xcb_connection_t *c, xcb_window_t id)
{
    Reply<xcb_get_window_attributes_reply_t> state(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr), &std::free);
    return state && state->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

bool mappedUnframed(xcb_connection_t *c, xcb_window_t id)
{
    return holdingFrame(c, id) == XCB_WINDOW_NONE && viewable(c, id);
}

// The frame round the window as the X server has it, in its pixels (left, right, top, bottom, as
// _NET_FRAME_EXTENTS): as the window manager tells it, else, where it tells no frames at all (twm, pekwm),
// the window manager's own window that holds the window, the root's child above it, once it is mapped; where
// the window manager maps the window in no window of its own (cwm), the window's own X border it gives it.
QList<quint32> serverFrame(xcb_connection_t *c, xcb_window_t id)
{
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    QList<quint32> told = property(c, id, extents, XCB_ATOM_CARDINAL, 4);
    if (told.size() == 4 || supported(c, extents))
        return told;
    const xcb_window_t root = rootOf(c);
    const xcb_window_t top = holdingFrame(c, id);
    if (top == XCB_WINDOW_NONE) {
        Reply<xcb_get_geometry_reply_t> own(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
        if (!own || !viewable(c, id))
            return {};
        const quint32 border = own->border_width;
        return {border, border, border, border};
    }
    Reply<xcb_get_window_attributes_reply_t> state(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, top), nullptr), &std::free);
    Reply<xcb_get_geometry_reply_t> frame(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr), &std::free);
    Reply<xcb_get_geometry_reply_t> inside(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr), &std::free);
    if (!state || state->map_state != XCB_MAP_STATE_VIEWABLE || !frame || !inside || !at)
        return {};
    // The frame's own border (twm's) is part of it.
    const int border = frame->border_width;
    const int left = at->dst_x - frame->x;
    const int above = at->dst_y - frame->y;
    const int right = frame->x + frame->width + 2 * border - at->dst_x - inside->width;
    const int bottom = frame->y + frame->height + 2 * border - at->dst_y - inside->height;
    if (left < 0 || above < 0 || right < 0 || bottom < 0)
        return {};
    return {quint32(left), quint32(right), quint32(above), quint32(bottom)};
}

} // namespace vtx::platform::x11
