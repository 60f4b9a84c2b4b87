#include "platform/ui/WindowManager.h"

#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/X11Tree.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qwindow_p.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace vtx::platform {

using namespace x11;

namespace {

// How long a window manager has to answer for a window's frame; it answers at once when it is not busy.
constexpr int kFrameAnswerMs = 200;

} // namespace

bool x11WindowManagerRunning()
{
    xcb_connection_t *c = connection();
    return c && windowManagerRunning(c);
}

namespace {

// Qt tells a window's place along with each new size once a place has been asked for it. pekwm takes any place
// told for a framed window as its frame's, whatever the gravity, and moved the window by its frame's border and
// title bar at each resize. While framed by a window manager that tells no frames, a window's sizes go without
// its place, which is asked for only to move it; hidden, it is mapped again at its place.
void tellPlaceWithSizes(QWindow *window, bool tell)
{
    qt_window_private(window)->positionAutomatic = !tell;
}

} // namespace

std::optional<QMargins> frameExtents(QWidget *window, bool ask)
{
    xcb_connection_t *c = connection();
    const xcb_window_t id = madeWindow(window);
    if (!c || id == XCB_WINDOW_NONE || !windowManagerRunning(c))
        return std::nullopt;
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    auto read = [&]() -> std::optional<QMargins> {
        // Left, right, top, bottom.
        const QList<quint32> e = serverFrame(c, id);
        if (e.size() != 4)
            return std::nullopt;
        // In the server's pixels; the program's are larger where the desktop's text is. A part of one of the
        // program's pixels counts whole: a frame of 38 of the server's pixels at 162.5% is 23.4 of the
        // program's, and a window held by 23 had its title bar past the top of the screen.
        const qreal ratio = window->devicePixelRatioF();
        auto mine = [ratio](quint32 v) { return int(std::ceil(v / ratio - 1e-6)); };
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
    // The window manager answers only while the server is not held for a window being shown.
    const bool held = serverHeld();
    releaseServer(c);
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
    if (held)
        holdServer(c);
    return answer;
}

namespace {

const char kPlaceChecked[] = "vtxPlaceChecked";

// Whether Qt has asked for the window to be mapped since it was last hidden: a window being shown is visible to
// Qt before.
const char kMapAsked[] = "vtxMapAsked";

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

// Where the window's frame stood when it was last seen on the screen, in the program's pixels: its inside
// as the server has it less the frame the window manager told, rounded once. The inside Qt reports is
// rounded to the program's pixels already, and a frame's corner reckoned from it and the frame (rounded up)
// could stand a pixel off where the window manager put it: a window reopened there crept a pixel each time.
const char kFrameCorner[] = "vtxFrameCorner";

// The frames last seen round the program's windows, in the server's pixels, by the kind of window (its type,
// and whether the user sizes it): a window made anew is mapped where its frame will stand by them.
using ServerFrameKind = std::pair<int, bool>;

ServerFrameKind serverFrameKind(const QWindow *window)
{
    return {int(window->type()), window->minimumSize() != window->maximumSize()};
}

// A widget's window carries its type and sizes; one not made yet is known by the widget's own.
ServerFrameKind serverFrameKind(const QWidget *window)
{
    return {int(window->windowType()), window->minimumSize() != window->maximumSize()};
}

QHash<ServerFrameKind, QList<quint32>> &serverFramesSeen()
{
    static QHash<ServerFrameKind, QList<quint32>> seen;
    return seen;
}

void recordFrameCorner(xcb_connection_t *c, QWindow *window)
{
    const xcb_window_t id = xcb_window_t(window->winId());
    Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, rootOf(c), 0, 0), nullptr), &std::free);
    if (!at || !at->same_screen)
        return;
    const qreal ratio = window->devicePixelRatio();
    // Left, right, top, bottom; else as Qt reckons the frame.
    const QList<quint32> told = serverFrame(c, id);
    if (told.size() == 4)
        serverFramesSeen().insert(serverFrameKind(window), told);
    else if (windowManagerRunning(c))
        return; // not framed yet, or no longer: its inside is not where its frame stands
    const QPoint frame = told.size() == 4 ? QPoint(int(told[0]), int(told[2]))
                                          : QPoint(qRound(window->frameMargins().left() * ratio),
                                                   qRound(window->frameMargins().top() * ratio));
    window->setProperty(kFrameCorner,
                        QPoint(qRound((at->dst_x - frame.x()) / ratio), qRound((at->dst_y - frame.y()) / ratio)));
}

// A notice to the window of where its inside is on the screen and how large, as a window manager sends one:
// Qt takes it for the window's place and size.
void tellWhereItIs(xcb_connection_t *c, QWindow *window)
{
    const auto id = xcb_window_t(window->winId());
    Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, rootOf(c), 0, 0), nullptr), &std::free);
    Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    if (!at || !size)
        return;
    xcb_configure_notify_event_t notice;
    std::memset(&notice, 0, sizeof notice);
    notice.response_type = XCB_CONFIGURE_NOTIFY;
    notice.event = id;
    notice.window = id;
    notice.x = at->dst_x;
    notice.y = at->dst_y;
    notice.width = size->width;
    notice.height = size->height;
    xcb_send_event(c, 0, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&notice));
    xcb_flush(c);
}

// A window framed by a window manager that tells no frames is resized without its place (tellPlaceWithSizes).
const char kSizesAlone[] = "vtxSizesAlone";

void sizesAlone(xcb_connection_t *c, QWindow *window)
{
    if (framesUntold(c) && holdingFrame(c, xcb_window_t(window->winId())) != XCB_WINDOW_NONE) {
        tellPlaceWithSizes(window, false);
        window->setProperty(kSizesAlone, true);
    }
}

class PlaceCheck : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent) {
            // Sent to a window once Qt has asked for it to be mapped.
            if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->isWindow() && widget->windowHandle())
                widget->windowHandle()->setProperty(kMapAsked, true);
            return false;
        }
        auto *window = qobject_cast<QWindow *>(watched);
        // Only windows a window manager frames: a tray icon's window lies in the panel that holds it.
        if (!window || !window->isTopLevel() ||
            window->flags() & (Qt::FramelessWindowHint | Qt::BypassWindowManagerHint) || window->type() == Qt::Popup ||
            window->type() == Qt::ToolTip)
            return false;
        if (event->type() == QEvent::Hide) {
            // Shown again, it is framed again.
            window->setProperty(kPlaceChecked, false);
            window->setProperty(kMapAsked, false);
            if (window->property(kSizesAlone).toBool()) {
                window->setProperty(kSizesAlone, false);
                tellPlaceWithSizes(window, true);
            }
        } else if (event->type() == QEvent::Expose && window->isExposed() &&
                   !window->property(kPlaceChecked).toBool()) {
            window->setProperty(kPlaceChecked, true);
            xcb_connection_t *c = connection();
            const auto server = c ? serverPlace(c, window) : std::nullopt;
            // Qt is told where the window is, as a window manager tells it, without asking the window manager
            // anything: asked to keep the window where it is (static gravity), fluxbox moved it a title bar
            // down and back. A pixel apart is the rounding between the server's pixels and the program's.
            if (server && (*server - window->geometry().topLeft()).manhattanLength() > 2)
                tellWhereItIs(c, window);
            if (c) {
                recordFrameCorner(c, window);
                sizesAlone(c, window);
            }
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && window->isExposed() &&
                   window->property(kPlaceChecked).toBool()) {
            if (xcb_connection_t *c = connection()) {
                recordFrameCorner(c, window);
                sizesAlone(c, window);
            }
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
            return sent && e->event == e->window && !framedWindows().contains(e->window) &&
                   isTopLevelOfTheProgram(e->window);
        }
        default:
            break;
        }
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

std::optional<QPoint> frameCorner(const QWidget *window)
{
    QWindow *handle = window->windowHandle();
    // Read again where it is shown and has not been moved since it was seen: a frame read while the window
    // manager was still putting it together (pekwm's title bar) stood a part of a title bar off, and the
    // countdown came back there. One moved since goes by where it was asked to go until it is seen there.
    if (xcb_connection_t *c = connection(); c && handle && handle->isExposed() &&
                                            handle->property(kPlaceChecked).toBool() &&
                                            handle->property(kFrameCorner).isValid())
        recordFrameCorner(c, handle);
    const QVariant corner = handle ? handle->property(kFrameCorner) : QVariant();
    if (!corner.isValid())
        return std::nullopt;
    return corner.toPoint();
}

std::optional<bool> frameWholeInWorkArea(const QWidget *window)
{
    xcb_connection_t *c = connection();
    const xcb_window_t id = madeWindow(window);
    if (!c || id == XCB_WINDOW_NONE || !window->isVisible())
        return std::nullopt;
    Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, rootOf(c), 0, 0), nullptr), &std::free);
    Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    if (!at || !size)
        return std::nullopt;
    // Left, right, top, bottom; nothing frames a window without a window manager.
    QList<quint32> frame{0, 0, 0, 0};
    if (windowManagerRunning(c)) {
        frame = serverFrame(c, id);
        if (frame.size() != 4)
            return std::nullopt;
    }
    const QRect outer(at->dst_x - int(frame[0]), at->dst_y - int(frame[2]), size->width + int(frame[0] + frame[1]),
                      size->height + int(frame[2] + frame[3]));
    // The first desktop's work area, where a window manager sets one; else the whole screen.
    const QList<quint32> area = property(c, rootOf(c), atom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, 4);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (area.size() == 4)
        return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3])).contains(outer);
    return screen ? std::optional<bool>(QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels).contains(outer))
                  : std::nullopt;
}

namespace {

// The X border of the window manager's own window round a framed window, in the program's pixels, where the
// window manager tells no frames: twm moves a framed window's frame to a place asked for with its border outside
// that place (as it maps a window, it puts the border's outer corner there).
int frameBorderOutside(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c || supported(c, atom(c, "_NET_FRAME_EXTENTS")))
        return 0;
    const xcb_window_t top = holdingFrame(c, xcb_window_t(window->winId()));
    if (top == XCB_WINDOW_NONE)
        return 0;
    Reply<xcb_get_geometry_reply_t> frame(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr), &std::free);
    return frame ? int(std::ceil(frame->border_width / window->devicePixelRatio() - 1e-6)) : 0;
}

} // namespace

namespace {

// Where the inside of a window not mapped yet is asked for, where the window manager tells no frames: its
// frame's corner and the frame it wears, or will wear. Those window managers read a place asked for as a
// window is mapped each their own way with north-west gravity (twm and ctwm as the frame's, pekwm as the
// inside's, whatever the gravity), and alike with static gravity: as the inside's.
std::optional<QPoint> insideToMapAt(QWidget *window, const QPoint &corner)
{
    xcb_connection_t *c = connection();
    if (!c || !framesUntold(c))
        return std::nullopt;
    // Reckoned in the server's pixels where a frame of the kind has been seen: the program's pixels are larger
    // where the desktop's text is, and a frame of 22 of the server's pixels counted as 17 of the program's at
    // 135% put the window a pixel lower each time it was opened again.
    const QWindow *handle = window->windowHandle();
    if (const auto seen = serverFramesSeen().constFind(serverFrameKind(window)); seen != serverFramesSeen().cend()) {
        const qreal ratio = handle ? handle->devicePixelRatio() : qGuiApp->devicePixelRatio();
        const QPoint inside(qRound(corner.x() * ratio) + int((*seen)[0]), qRound(corner.y() * ratio) + int((*seen)[2]));
        return QPoint(qRound(inside.x() / ratio), qRound(inside.y() / ratio));
    }
    const QMargins frame = windowFrameMargins(window);
    return corner + QPoint(frame.left(), frame.top());
}

} // namespace

void placeFrameAt(QWidget *window, const QPoint &corner)
{
    if (!window->isWindow() || !framesComeAfterShowing()) {
        window->move(corner);
        return;
    }
    // Under a window manager the frame's corner is asked for (north-west gravity), not the inside: every
    // window manager that tells its frames puts the frame there as it maps the window, whatever frame it gives
    // it, where Window Maker takes a place asked for the inside (static gravity) as the frame's and maps the
    // window a title bar lower.
    // Placing it is no sizing: a window not sized yet still takes its layout's size when shown.
    const bool sized = window->testAttribute(Qt::WA_Resized);
    QWindow *handle = window->windowHandle();
    // Until Qt has asked for it to be mapped (a window being shown is not yet), its place is the one it is
    // mapped at.
    const bool mapAsked = handle && handle->property(kMapAsked).toBool();
    if (!mapAsked) {
        if (const auto inside = insideToMapAt(window, corner)) {
            // Not made yet, Qt makes it there with static gravity; made, it is asked there so.
            window->setGeometry(QRect(*inside, window->size()));
            window->setAttribute(Qt::WA_Resized, sized);
            if (handle && handle->handle()) {
                handle->setPosition(*inside);
                handle->setProperty(kFrameCorner, QVariant());
            }
            return;
        }
    }
    if (!handle || !handle->handle()) {
        // Not made yet: Qt places a window moved before it is made by its frame as it makes it.
        window->move(corner);
        window->setAttribute(Qt::WA_Resized, sized);
        return;
    }
    const int border = window->isVisible() ? frameBorderOutside(handle) : 0;
    if (mapAsked && connection() && framesUntold(connection())) {
        // A window mapped, or about to be, is moved by its frame's corner, which all of them read alike for a
        // window they frame (twm's border outside it): asked for its inside too, pekwm would move its frame
        // there first.
        handle->setFramePosition(corner + QPoint(border, border));
        handle->setProperty(kFrameCorner, QVariant());
        return;
    }
    // Shown, the program believes the inside where the frame it counts puts it, until the window manager
    // tells where it is. Not shown yet, Qt, the X window and its hints all hold the frame's corner, as for a
    // window not made yet: an inside believed elsewhere is moved there as the window is shown, a place for
    // the inside (static gravity) that a busy window manager could read before the frame's corner, framing
    // the window a title bar higher.
    QPoint inside = corner;
    if (window->isVisible()) {
        const QMargins frame = windowFrameMargins(window);
        inside += QPoint(frame.left(), frame.top());
    }
    window->setGeometry(QRect(inside, window->size()));
    window->setAttribute(Qt::WA_Resized, sized);
    handle->setFramePosition(corner + QPoint(border, border));
    // Where it was seen is no longer where it is.
    handle->setProperty(kFrameCorner, QVariant());
}

void showFrameAt(QWidget *window, const QPoint &corner)
{
    QWindow *handle = window->windowHandle();
    if (!window->isWindow() || !framesComeAfterShowing() || !handle || !handle->handle()) {
        placeFrameAt(window, corner);
        window->show();
        return;
    }
    // Placed earlier, the widget would believe its inside at the corner, and a window manager that frames it
    // where it was tells Qt of no move: the widget kept believing the corner.
    struct AtShowing : QObject {
        QPoint corner;
        std::optional<QPoint> inside;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show) {
                auto *shown = static_cast<QWindow *>(watched);
                if (inside)
                    shown->setPosition(*inside);
                else
                    shown->setFramePosition(corner);
                shown->setProperty(kFrameCorner, QVariant());
            }
            return false;
        }
    } atShowing;
    atShowing.corner = corner;
    atShowing.inside = handle->property(kMapAsked).toBool() ? std::nullopt : insideToMapAt(window, corner);
    handle->installEventFilter(&atShowing);
    window->show();
    handle->removeEventFilter(&atShowing);
}

bool heldInFrame(const QWidget *window)
{
    if (!s_hearingFrames)
        return isFramed(window);
    const xcb_window_t id = madeWindow(window);
    if (id == XCB_WINDOW_NONE || !framedWindows().contains(id))
        return false;
    // Its frame known: as the window manager tells it, where it tells frames (fluxbox tells it only some time
    // after framing the window, and Qt may not hear of it, or reckon one of its own before); else as the X
    // tree has it once the window is mapped in it (Qt may have measured the frame before the window manager
    // put the window inside it, and measure it again only at the next notice).
    return frameExtents(const_cast<QWidget *>(window), false).has_value();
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
