#include "platform/ui/WindowManager.h"

#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/X11Tree.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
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
#include <map>
#include <memory>
#include <tuple>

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

// Qt tells a window's place along with each new size once a place has been asked for it: where it believes the
// window, which a window manager reads its own way. pekwm takes any place told for a framed window as its
// frame's, whatever the gravity, and moved the window by its frame's border and title bar at each resize; bspwm
// and cwm take it as their border's corner, and moved it a pixel right and down. While a window manager holds
// the window, its sizes go without its place, which is asked for only to move it; hidden, it is mapped again at
// its place.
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
// The same in the server's pixels, which the frame stands on.
const char kServerCorner[] = "vtxServerCorner";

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

// Records where the window's frame stands now; gives it in the server's pixels.
std::optional<QPoint> recordFrameCorner(xcb_connection_t *c, QWindow *window)
{
    const xcb_window_t id = xcb_window_t(window->winId());
    Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, rootOf(c), 0, 0), nullptr), &std::free);
    if (!at || !at->same_screen)
        return std::nullopt;
    const qreal ratio = window->devicePixelRatio();
    // Left, right, top, bottom; else as Qt reckons the frame.
    const QList<quint32> told = serverFrame(c, id);
    if (told.size() == 4)
        serverFramesSeen().insert(serverFrameKind(window), told);
    else if (windowManagerRunning(c))
        return std::nullopt; // not framed yet, or no longer: its inside is not where its frame stands
    const QPoint frame = told.size() == 4 ? QPoint(int(told[0]), int(told[2]))
                                          : QPoint(qRound(window->frameMargins().left() * ratio),
                                                   qRound(window->frameMargins().top() * ratio));
    const QPoint corner(at->dst_x - frame.x(), at->dst_y - frame.y());
    window->setProperty(kFrameCorner, QPoint(qRound(corner.x() / ratio), qRound(corner.y() / ratio)));
    window->setProperty(kServerCorner, corner);
    return corner;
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

// A window a window manager holds is resized without its place (tellPlaceWithSizes).
const char kSizesAlone[] = "vtxSizesAlone";

void sizesAlone(xcb_connection_t *c, QWindow *window)
{
    if (windowManagerRunning(c)) {
        tellPlaceWithSizes(window, false);
        window->setProperty(kSizesAlone, true);
    }
}

// Where the program asked for the window's frame, looked for once the window is on the screen.
void checkLandingOnceShown(QWindow *window);

// The shown window's frame kept where it stood as the program sizes the window anew.
void keepCornerAsResized(QWidget *window);

class PlaceCheck : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            // Sized by the program (its layout, a part shown or hidden, its room taken): the widget hears of it
            // at once; of a size the window manager or the user gave it, only after its window has.
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->isWindow() && !event->spontaneous() && widget->isVisible())
                keepCornerAsResized(widget);
            return false;
        }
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
        } else if (event->type() == QEvent::Expose && window->isExposed() && window->isVisible() &&
                   !window->property(kPlaceChecked).toBool()) {
            // (An exposure heard after the window was hidden again is none: it is checked as it comes back.)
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
            checkLandingOnceShown(window);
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
            auto *e = static_cast<xcb_configure_notify_event_t *>(message);
            // Sent by another program (the server's own notices say what the server did).
            const bool sent = event->response_type & 0x80;
            if (!sent || e->event != e->window || framedWindows().contains(e->window) ||
                !isTopLevelOfTheProgram(e->window))
                return false;
            // A window manager that frames nothing (cwm) tells where it moved a window it holds by the window's
            // own place, its border's corner, where Qt takes a notice's place for the inside's; and Qt heeds only
            // the last of the notices it has for a window, the server's own among them: the notice tells the
            // inside's place as the server has it.
            if (xcb_connection_t *c = connection(); c && windowManagerRunning(c) && mappedUnframed(c, e->window)) {
                Reply<xcb_translate_coordinates_reply_t> at(
                    xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, e->window, rootOf(c), 0, 0),
                                                    nullptr),
                    &std::free);
                if (at) {
                    e->x = at->dst_x;
                    e->y = at->dst_y;
                }
                return false;
            }
            return true;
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

namespace {

// Whether the shown window's frame lies whole in the work area, where it stands or with its corner at `corner`,
// in the server's pixels.
std::optional<bool> wholeInWorkArea(const QWidget *window, const std::optional<QPoint> &corner)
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
    QRect outer(at->dst_x - int(frame[0]), at->dst_y - int(frame[2]), size->width + int(frame[0] + frame[1]),
                size->height + int(frame[2] + frame[3]));
    if (corner)
        outer.moveTopLeft(*corner);
    // The first desktop's work area, where a window manager sets one; else the whole screen.
    const QList<quint32> area = property(c, rootOf(c), atom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, 4);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (area.size() == 4)
        return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3])).contains(outer);
    return screen ? std::optional<bool>(QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels).contains(outer))
                  : std::nullopt;
}

} // namespace

std::optional<bool> frameWholeInWorkArea(const QWidget *window)
{
    return wholeInWorkArea(window, std::nullopt);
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

// How the program asks for a window's place: as the window is mapped, for its inside (static gravity, where
// the window manager tells no frames), for its frame's corner before Qt has made it (Qt sends it as it makes
// the window), or for its frame's corner once made; or as the mapped window is moved, for its frame's corner.
enum class Form { MapInside, MapUnmade, MapMade, Move };

// How a window manager read a place the program asked for, by the form of the request: where the frame landed
// against the place sent, in the server's pixels, measured once it had landed and kept for the window manager
// (the window that names it), the kind of window (its type, and whether the user sizes it) and the form. Where
// one is known, the place to send is reckoned from it rather than from what the program guesses of the window
// manager: i3 took a place asked for a window it maps as its own container's, two pixels and a title bar off,
// sawfish and Window Maker a title bar off where a window came back from stepping aside.
using LandingKind = std::tuple<quint32, int, bool, int>;

std::map<LandingKind, QPoint> &landingShifts()
{
    static std::map<LandingKind, QPoint> shifts;
    return shifts;
}

LandingKind landingKind(const QWidget *window, Form form)
{
    xcb_connection_t *c = connection();
    const ServerFrameKind kind = serverFrameKind(window);
    return {c ? quint32(windowManagerCheck(c)) : 0U, kind.first, kind.second, int(form)};
}

qreal pixelRatio(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->devicePixelRatio() : qGuiApp->devicePixelRatio();
}

// The server's pixel a place of the program's falls on, as Qt sends it.
QPoint inServerPixels(const QPoint &place, qreal ratio)
{
    return QPoint(qRound(place.x() * ratio), qRound(place.y() * ratio));
}

// The place to send for the frame to land at `corner` where the window manager's reading of such a request is
// known: of the program's pixels, the one that lands the frame nearest the server's pixel `corner` falls on (at
// 130% text not every one of the server's pixels is one of the program's), the one nearer the middle of the
// screen where two land as near.
std::optional<QPoint> sendFromShift(const QWidget *window, const QPoint &corner, Form form)
{
    const auto known = landingShifts().find(landingKind(window, form));
    if (known == landingShifts().end())
        return std::nullopt;
    const qreal ratio = pixelRatio(window);
    const QPoint target = inServerPixels(corner, ratio);
    const QPoint shift = known->second;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint middle = screen ? inServerPixels(screen->geometry().center(), ratio) : target;
    auto nearest = [ratio](int want, int shift, int middle) {
        const int low = int(std::floor((want - shift) / ratio));
        int best = low;
        for (const int k : {low, low + 1}) {
            const int miss = std::abs(qRound(k * ratio) + shift - want);
            const int bestMiss = std::abs(qRound(best * ratio) + shift - want);
            if (miss < bestMiss || (miss == bestMiss && std::abs(qRound(k * ratio) + shift - middle) <
                                                            std::abs(qRound(best * ratio) + shift - middle)))
                best = k;
        }
        return best;
    };
    return QPoint(nearest(target.x(), shift.x(), middle.x()), nearest(target.y(), shift.y(), middle.y()));
}

// The form a request for the window's place takes now.
Form requestForm(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    // Until Qt has asked for it to be mapped (a window being shown is not yet), its place is the one it is
    // mapped at.
    if (handle && handle->property(kMapAsked).toBool())
        return Form::Move;
    if (xcb_connection_t *c = connection(); c && framesUntold(c))
        return Form::MapInside;
    return handle && handle->handle() ? Form::MapMade : Form::MapUnmade;
}

struct Request {
    Form form;
    QPoint sent; // the place sent, in the program's pixels
};

// Asked to move: where it was seen is no longer where it is, and its sizes still go without its place once the
// move is sent.
void movedAway(QWindow *handle)
{
    handle->setProperty(kFrameCorner, QVariant());
    if (handle->property(kSizesAlone).toBool())
        tellPlaceWithSizes(handle, false);
}

// Asks the window manager to put the window's frame's corner at `corner`; gives the request sent.
Request askPlace(QWidget *window, const QPoint &corner)
{
    const Form form = requestForm(window);
    // Where the window manager's reading of such a request is known, the place it lands the frame from.
    const std::optional<QPoint> known = sendFromShift(window, corner, form);
    // Placing it is no sizing: a window not sized yet still takes its layout's size when shown.
    const bool sized = window->testAttribute(Qt::WA_Resized);
    QWindow *handle = window->windowHandle();
    if (form == Form::MapInside) {
        const QPoint at = known.value_or(insideToMapAt(window, corner).value_or(corner));
        // Not made yet, Qt makes it there with static gravity; made, it is asked there so.
        window->setGeometry(QRect(at, window->size()));
        window->setAttribute(Qt::WA_Resized, sized);
        if (handle && handle->handle()) {
            handle->setPosition(at);
            handle->setProperty(kFrameCorner, QVariant());
        }
        return {form, at};
    }
    if (form == Form::MapUnmade) {
        // Not made yet: Qt places a window moved before it is made by its frame as it makes it.
        const QPoint at = known.value_or(corner);
        window->move(at);
        window->setAttribute(Qt::WA_Resized, sized);
        return {form, at};
    }
    const int border = window->isVisible() ? frameBorderOutside(handle) : 0;
    const QPoint guessed = corner + QPoint(border, border);
    const QPoint at = known.value_or(guessed);
    if (form == Form::Move && connection() && framesUntold(connection())) {
        // A window mapped, or about to be, is moved by its frame's corner, which all of them read alike for a
        // window they frame (twm's border outside it): asked for its inside too, pekwm would move its frame
        // there first.
        handle->setFramePosition(at);
        movedAway(handle);
        return {form, at};
    }
    // Under a window manager the frame's corner is asked for (north-west gravity), not the inside: every
    // window manager that tells its frames puts the frame there as it maps the window, whatever frame it gives
    // it, where Window Maker takes a place asked for the inside (static gravity) as the frame's and maps the
    // window a title bar lower. Shown, the program believes the inside where the frame it counts puts it, until
    // the window manager tells where it is. Not shown yet, Qt, the X window and its hints all hold the frame's
    // corner, as for a window not made yet: an inside believed elsewhere is moved there as the window is shown,
    // a place for the inside (static gravity) that a busy window manager could read before the frame's corner,
    // framing the window a title bar higher.
    QPoint inside = corner + (at - guessed);
    if (window->isVisible()) {
        const QMargins frame = windowFrameMargins(window);
        inside += QPoint(frame.left(), frame.top());
    }
    window->setGeometry(QRect(inside, window->size()));
    window->setAttribute(Qt::WA_Resized, sized);
    handle->setFramePosition(at);
    movedAway(handle);
    return {form, at};
}

// Where the window's frame stands now, in the server's pixels, read from the X server and kept as where it was
// last seen; nothing where it is not held in a frame.
std::optional<QPoint> readFrameCorner(const QWidget *window)
{
    QWindow *handle = window->windowHandle();
    xcb_connection_t *c = connection();
    if (!c || !handle || !handle->handle() || !handle->isExposed())
        return std::nullopt;
    return recordFrameCorner(c, handle);
}

// Whether a place is within a pixel of another each way.
bool near(const QPoint &a, const QPoint &b)
{
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

const QString kLandingCheck = QStringLiteral("vtxLandingCheck");

// The last place the program asked for a window's frame, until it has seen where the frame landed. Once the
// window is held in its frame and the frame has kept its place a moment, the frame's corner is read from the X
// tree. Where it landed a frame's corner off (the window manager read the request its own way: the frame where
// the inside was asked for, or the inside where the frame was), the difference between where it landed and the
// place sent is kept for the next request of the kind, which then lands where asked. A window that is to keep
// its place (where the user left it, or where it stood before it stepped aside or was sized anew) and landed
// elsewhere, or any whose frame does not lie whole in the work area, is moved back once; the landing of that
// move is measured too, but never moved again. Elsewhere the window manager placed the window by a rule of its
// own (i3 tiles a main window, jwm keeps a frame off the screen's edge), and it stays; where it stays off a place
// to keep, that place is still the one the window keeps (placeKept) until it is moved again. Meanwhile the window
// stands, for the program, where it was asked to stand: a window that steps aside before it is seen comes back
// there, and its place is stored so.
class LandingCheck : public QObject {
public:
    explicit LandingCheck(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(kLandingCheck);
        // Named: while it looks, the window is still being put in its place.
        m_look.setObjectName(QStringLiteral("checkLanding"));
        m_look.setInterval(kLookMs);
        m_look.setParent(this);
        connect(&m_look, &QTimer::timeout, this, [this] { look(); });
    }

    // `again`: the request puts back a frame that landed elsewhere, and is not put back itself.
    void asked(const QPoint &corner, const Request &request, bool kept, bool again = false)
    {
        m_asked = Asked{corner, request, kept, again};
        m_kept.reset();
        lookOnceShown();
    }

    // The shown window sized anew by the program, its sizes told without its place: its frame is to stay where
    // it was last seen, if it was seen since it was last asked to move.
    void resized()
    {
        QWindow *handle = m_window->windowHandle();
        if (m_asked || !handle)
            return;
        const QVariant corner = handle->property(kFrameCorner);
        const QVariant server = handle->property(kServerCorner);
        if (!corner.isValid() || !server.isValid())
            return;
        m_asked = Asked{corner.toPoint(), Request{Form::Move, corner.toPoint()}, true, false, server.toPoint()};
        lookOnceShown();
    }

    // Looks where the frame landed once the window is on the screen.
    void lookOnceShown()
    {
        QWindow *handle = m_window->windowHandle();
        if (!m_asked || !m_window->isVisible() || !handle || !handle->isExposed())
            return;
        m_waited = 0;
        m_still = 0;
        m_last.reset();
        m_look.start();
    }

    std::optional<QPoint> askedCorner() const
    {
        return m_asked ? std::optional<QPoint>(m_asked->corner) : std::nullopt;
    }

    // The place the window was to keep, while its frame stands where the window manager put it instead.
    std::optional<QPoint> placeKept()
    {
        if (!m_kept)
            return std::nullopt;
        if (frameCorner(m_window) != m_kept->landed)
            m_kept.reset(); // moved since
        return m_kept ? std::optional<QPoint>(m_kept->corner) : std::nullopt;
    }

private:
    struct Asked {
        QPoint corner;   // the frame's corner the program asked for
        Request request; // as it was asked
        bool kept;       // the place the window is to keep
        bool again;      // a frame put back once
        // Where the frame stood on the server as the window was sized anew, asked for nothing: it is to stay
        // there.
        std::optional<QPoint> stood = std::nullopt;
    };

    void look()
    {
        m_waited += kLookMs;
        if (!m_asked || !m_window->isVisible() || m_waited > kWaitMs) {
            // Hidden before it landed, it is still to stand where it was asked to.
            if (m_window->isVisible())
                m_asked.reset();
            m_look.stop();
            return;
        }
        const std::optional<QPoint> now = heldInFrame(m_window) ? readFrameCorner(m_window) : std::nullopt;
        if (!now || now != m_last) {
            m_last = now;
            m_still = 0;
            return;
        }
        if ((m_still += kLookMs) < kSettleMs)
            return;
        m_look.stop();
        const Asked was = *m_asked;
        m_asked.reset();
        // In the server's pixels, which the window manager's reading of a request is kept in: at 130% text a
        // place of the program's pixels asked for as a window is mapped may land a pixel from where it was asked
        // (not every one of the server's pixels is one of the program's).
        const qreal ratio = pixelRatio(m_window);
        const QPoint miss = *now - was.stood.value_or(inServerPixels(was.corner, ratio));
        if (miss.isNull())
            return;
        // Read its own way: a frame's corner off, either way, to a pixel. A window sized anew asked for no
        // place.
        const QList<quint32> frame = serverFrame(connection(), xcb_window_t(m_window->winId()));
        const bool read = !was.stood && frame.size() == 4 &&
                          (near(miss, QPoint(int(frame[0]), int(frame[2]))) ||
                           near(miss, -QPoint(int(frame[0]), int(frame[2]))));
        if (read)
            landingShifts()[landingKind(m_window, was.request.form)] = *now - inServerPixels(was.request.sent, ratio);
        // Off the place it is to keep by more than the server's pixels round the program's: put elsewhere by the
        // window manager (bspwm centres a floating window it maps, and a window sized anew moved as it was sized).
        const bool off = was.kept && (was.stood || !near(miss, QPoint()));
        if (was.again) {
            if (off)
                m_kept = Kept{was.corner, m_window->windowHandle()->property(kFrameCorner).toPoint()};
            return;
        }
        const bool whole = frameWholeInWorkArea(m_window).value_or(true);
        if (whole && !(was.kept && (read || off)))
            return;
        // Moved as it grew past the work area where it stood (jwm keeps a frame off the work area's bottom), it is
        // left where the window manager keeps it whole.
        if (was.stood && whole && !wholeInWorkArea(m_window, was.stood).value_or(true))
            return;
        // Put back where it stood as it was sized, it still stands off the place it keeps, if it did.
        const std::optional<Kept> kept = m_kept;
        asked(was.corner, askPlace(m_window, was.corner), was.kept, true);
        if (was.stood)
            m_kept = kept;
    }

    // How often the frame is looked at, how long it must keep its place, and how long the window manager is
    // given.
    static constexpr int kLookMs = 20;
    static constexpr int kSettleMs = 300;
    static constexpr int kWaitMs = 3000;

    struct Kept {
        QPoint corner; // the place to keep, in the program's pixels
        QPoint landed; // where the frame stands instead
    };

    QWidget *m_window;
    QTimer m_look;
    std::optional<Asked> m_asked;
    std::optional<Kept> m_kept;
    std::optional<QPoint> m_last; // where the frame was last seen
    int m_waited = 0;
    int m_still = 0;
};

LandingCheck *landingCheck(QWidget *window)
{
    auto *check = window->findChild<LandingCheck *>(kLandingCheck, Qt::FindDirectChildrenOnly);
    return check ? check : new LandingCheck(window);
}

void checkLandingOnceShown(QWindow *window)
{
    QWidget *widget = window->handle() ? QWidget::find(window->winId()) : nullptr;
    if (auto *check = widget ? widget->findChild<LandingCheck *>(kLandingCheck, Qt::FindDirectChildrenOnly) : nullptr)
        check->lookOnceShown();
}

void keepCornerAsResized(QWidget *window)
{
    // Only a window on the screen whose frame has been seen since it was last moved, under a window manager:
    // without one, a window sized stays where it is.
    QWindow *handle = window->windowHandle();
    xcb_connection_t *c = connection();
    if (!c || !handle || !handle->isExposed() || !handle->property(kPlaceChecked).toBool() ||
        !handle->property(kFrameCorner).isValid() || !windowManagerRunning(c))
        return;
    landingCheck(window)->resized();
}

} // namespace

void placeFrameAt(QWidget *window, const QPoint &corner, bool kept)
{
    if (!window->isWindow() || !framesComeAfterShowing()) {
        window->move(corner);
        return;
    }
    landingCheck(window)->asked(corner, askPlace(window, corner), kept);
}

void showFrameAt(QWidget *window, const QPoint &corner)
{
    QWindow *handle = window->windowHandle();
    if (!window->isWindow() || !framesComeAfterShowing() || !handle || !handle->handle()) {
        placeFrameAt(window, corner, true);
        window->show();
        return;
    }
    // Placed earlier, the widget would believe its inside at the corner, and a window manager that frames it
    // where it was tells Qt of no move: the widget kept believing the corner.
    struct AtShowing : QObject {
        QPoint at;
        bool inside = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show) {
                auto *shown = static_cast<QWindow *>(watched);
                if (inside)
                    shown->setPosition(at);
                else
                    shown->setFramePosition(at);
                shown->setProperty(kFrameCorner, QVariant());
            }
            return false;
        }
    } atShowing;
    const Form form = requestForm(window) == Form::MapInside ? Form::MapInside : Form::MapMade;
    atShowing.inside = form == Form::MapInside;
    atShowing.at = sendFromShift(window, corner, form)
                       .value_or(atShowing.inside ? insideToMapAt(window, corner).value_or(corner) : corner);
    handle->installEventFilter(&atShowing);
    window->show();
    handle->removeEventFilter(&atShowing);
    // Shown again where it stood: it is to stand there.
    landingCheck(window)->asked(corner, Request{form, atShowing.at}, true);
}

bool heldInFrame(const QWidget *window)
{
    if (!s_hearingFrames)
        return isFramed(window);
    const xcb_window_t id = madeWindow(window);
    xcb_connection_t *c = connection();
    if (id == XCB_WINDOW_NONE || !c)
        return false;
    // A window manager that frames nothing (cwm) holds a window it has mapped as it is.
    if (!framedWindows().contains(id) && !(windowManagerRunning(c) && mappedUnframed(c, id)))
        return false;
    // Its frame known: as the window manager tells it, where it tells frames (fluxbox tells it only some time
    // after framing the window, and Qt may not hear of it, or reckon one of its own before); else as the X
    // tree has it once the window is mapped in it (Qt may have measured the frame before the window manager
    // put the window inside it, and measure it again only at the next notice).
    return frameExtents(const_cast<QWidget *>(window), false).has_value();
}

std::optional<QPoint> placeKept(const QWidget *window)
{
    auto *check = window->findChild<LandingCheck *>(kLandingCheck, Qt::FindDirectChildrenOnly);
    return check ? check->placeKept() : std::nullopt;
}

std::optional<QPoint> frameCorner(const QWidget *window)
{
    // Until the program has seen where the frame landed, where it asked for it.
    if (const auto *check = window->findChild<const QObject *>(kLandingCheck, Qt::FindDirectChildrenOnly))
        if (const auto asked = static_cast<const LandingCheck *>(check)->askedCorner()) {
            return asked;
        }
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

std::optional<QSize> x11ScreenPixels()
{
    xcb_connection_t *c = connection();
    const xcb_screen_t *screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
    if (!screen)
        return std::nullopt;
    return QSize(screen->width_in_pixels, screen->height_in_pixels);
}

void resizeWhereItStands(QWidget *window, const std::function<void()> &resize)
{
    QWindow *handle = window->isVisible() ? window->windowHandle() : nullptr;
    if (!handle || !connection()) {
        resize();
        return;
    }
    // Where sizes already go alone (a window manager that tells no frames), they stay so.
    const bool told = !qt_window_private(handle)->positionAutomatic;
    tellPlaceWithSizes(handle, false);
    resize();
    tellPlaceWithSizes(handle, told);
}

} // namespace vtx::platform
