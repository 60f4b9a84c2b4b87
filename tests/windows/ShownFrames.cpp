#include "windows/ShownFrames.h"

#include <QWidget>
#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace vtx::test {

namespace {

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

struct Event {
    xcb_window_t window;
    Kind kind;
    QRect rect; // Create and Configure
};

} // namespace

struct ShownFrames::Server {
    xcb_connection_t *c = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    std::vector<Event> log;

    void read()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            switch (e->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto *x = reinterpret_cast<xcb_create_notify_event_t *>(e);
                if (x->parent == root)
                    log.push_back({x->window, Kind::Create, QRect(x->x, x->y, x->width, x->height)});
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto *x = reinterpret_cast<xcb_map_notify_event_t *>(e);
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
            case XCB_CONFIGURE_NOTIFY: {
                const auto *x = reinterpret_cast<xcb_configure_notify_event_t *>(e);
                if (x->event == root)
                    log.push_back({x->window, Kind::Configure, QRect(x->x, x->y, x->width, x->height)});
                break;
            }
            default:
                break;
            }
            std::free(e);
        }
    }

    // The child of the root that holds `window`.
    xcb_window_t topOf(xcb_window_t window) const
    {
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
    if (xcb_connection_has_error(m_server->c)) {
        xcb_disconnect(m_server->c);
        m_server->c = nullptr;
        return;
    }
    m_server->root = xcb_setup_roots_iterator(xcb_get_setup(m_server->c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_server->c, m_server->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_server->c);
}

ShownFrames::~ShownFrames()
{
    if (m_server->c)
        xcb_disconnect(m_server->c);
}

bool ShownFrames::connected() const
{
    return m_server->c != nullptr;
}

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
    if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;
    return QRect(geometry->x, geometry->y, geometry->width, geometry->height);
}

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

bool ShownFrames::framed(const QWidget *window)
{
    const xcb_window_t own = madeWindow(window);
    if (!connected() || own == XCB_WINDOW_NONE)
        return false;
    const xcb_window_t top = m_server->topOf(own);
    return top != XCB_WINDOW_NONE && top != own;
}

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
            if (counted && at && (places.isEmpty() || places.last() != at->topLeft()))
                places << at->topLeft();
        } else if (e.kind == Kind::Unmap) {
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

} // namespace vtx::test
