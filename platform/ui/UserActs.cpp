#include "platform/ui/UserActs.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>

#include <atomic>

namespace vtx::platform {

namespace {

class ActCounter : public QObject {
public:
    std::atomic<quint64> acts{0};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            break;
        case QEvent::Close:
            // The program closes windows itself on the way; only the user's close comes from outside.
            if (!event->spontaneous())
                return false;
            break;
        default:
            return false;
        }
        // Each event reaches the window's own object before the part under the pointer or with the keyboard:
        // the part, a widget, is what is counted.
        const auto *widget = qobject_cast<const QWidget *>(watched);
        if (widget && !qobject_cast<const QMessageBox *>(widget->window()))
            ++acts;
        return false;
    }
};

} // namespace

quint64 userActs()
{
    // Kept for the whole run, on the program's main thread whichever thread asks first.
    static ActCounter *counter = [] {
        auto *c = new ActCounter;
        if (qApp) {
            c->moveToThread(qApp->thread());
            qApp->installEventFilter(c);
        }
        return c;
    }();
    return counter->acts;
}

} // namespace vtx::platform
