#include "platform/ui/WindowManager.h"
#include "platform/ui/X11Tree.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <cstring>

namespace vtx::platform {

using namespace x11;

namespace {

// WM_NORMAL_HINTS as the window tells them: 18 values, the first its flags.
constexpr uint32_t kResizeStep = 64;
constexpr uint32_t kBaseSize = 256;
constexpr int kStepWidth = 9, kStepHeight = 10, kBaseWidth = 15, kBaseHeight = 16;

// The window's size hints told again with a step of one pixel and no base size below nothing, where Qt told
// otherwise.
void soundSizeHints(xcb_connection_t *c, xcb_window_t window)
{
    const xcb_atom_t hints = XCB_ATOM_WM_NORMAL_HINTS;
    QList<quint32> values = property(c, window, hints, XCB_ATOM_WM_SIZE_HINTS, 18);
    if (values.size() != 18)
        return;
    bool changed = false;
    if ((values[0] & kResizeStep) && (values[kStepWidth] != 1 || values[kStepHeight] != 1)) {
        values[kStepWidth] = values[kStepHeight] = 1;
        changed = true;
    }
    if (values[0] & kBaseSize) {
        for (const int at : {kBaseWidth, kBaseHeight}) {
            if (qint32(values[at]) < 0) {
                values[at] = 0;
                changed = true;
            }
        }
    }
    if (!changed)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, hints, XCB_ATOM_WM_SIZE_HINTS, 32, 18, values.constData());
    xcb_flush(c);
}

// Qt tells a window's size hints each time its sizes change, and once more as it maps it: they are told again
// whenever Qt tells them anew, and right after it maps the window, before the window manager reads them for
// the window it maps (jwm decides then whether a window of a fixed size is a full-screen one): the server is
// held from the window's showing until then.
class SoundSizeHints : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != QByteArrayLiteral("xcb_generic_event_t"))
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *e = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (e->atom == XCB_ATOM_WM_NORMAL_HINTS && e->state == XCB_PROPERTY_NEW_VALUE &&
            isTopLevelOfTheProgram(e->window))
            if (xcb_connection_t *c = connection())
                soundSizeHints(c, e->window);
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        xcb_connection_t *c = connection();
        if (!c)
            return false;
        if (event->type() == QEvent::Show) {
            // Shown, before its own showing code and Qt map it; never held past this round of events.
            auto *window = qobject_cast<QWindow *>(watched);
            if (!window || !window->isTopLevel() || window->type() == Qt::Popup || window->type() == Qt::ToolTip ||
                window->flags() & Qt::BypassWindowManagerHint || !windowManagerRunning(c))
                return false;
            holdServer(c);
            QTimer::singleShot(0, this, [] {
                if (xcb_connection_t *c = connection())
                    releaseServer(c);
            });
        } else if (event->type() == QEvent::ShowToParent) {
            // Sent to a window once it has been asked to be mapped (to its parts as they are shown).
            auto *widget = qobject_cast<QWidget *>(watched);
            QWindow *window = widget && widget->isWindow() ? widget->windowHandle() : nullptr;
            if (!window || !window->handle() || !serverHeld())
                return false;
            soundSizeHints(c, xcb_window_t(window->winId()));
            if (window->flags() & Qt::WindowStaysOnTopHint && takeOffTop(c, xcb_window_t(window->winId())))
                window->setProperty(kOnTopOnceMapped, true);
            releaseServer(c);
        } else if (event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed() && window->property(kOnTopOnceMapped).toBool()) {
                window->setProperty(kOnTopOnceMapped, QVariant());
                putOnTop(c, xcb_window_t(window->winId()));
            }
        }
        return false;
    }

private:
    // A window kept on top is mapped as an ordinary one and put on top once mapped: jwm keeps a window it
    // maps on top from the whole screen's bottom, its panel not counted, and the countdown at the bottom of
    // the work area was mapped over the panel.
    static constexpr char kOnTopOnceMapped[] = "vtxOnTopOnceMapped";

    static xcb_atom_t above(xcb_connection_t *c) { return atom(c, "_NET_WM_STATE_ABOVE"); }

    // Takes the state of being on top from the state the window is mapped with; gives whether it had it.
    static bool takeOffTop(xcb_connection_t *c, xcb_window_t window)
    {
        const xcb_atom_t state = atom(c, "_NET_WM_STATE");
        QList<quint32> states = x11::property(c, window, state, XCB_ATOM_ATOM, 64);
        if (!states.removeAll(above(c)))
            return false;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                            states.constData());
        return true;
    }

    static void putOnTop(xcb_connection_t *c, xcb_window_t window)
    {
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom(c, "_NET_WM_STATE");
        message.data.data32[0] = 1; // added
        message.data.data32[1] = above(c);
        message.data.data32[3] = 1; // asked by a program
        xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(c);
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
    qGuiApp->installNativeEventFilter(sound);
}

} // namespace vtx::platform
