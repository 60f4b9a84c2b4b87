#include "platform/ui/StepAside.h"

#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/WindowManager.h"

#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <optional>

namespace vtx::platform {

namespace {

// Where Qt keeps, on a shown window, that it is shown without taking the focus.
constexpr char kWithoutActivating[] = "_q_showWithoutActivating";

class StepAside : public QObject {
public:
    explicit StepAside(QWidget *window) : QObject(window), m_Window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_Window &&
            (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)) {
            m_Blocked = event->type() == QEvent::WindowBlocked;
            // Not while the modal window is still being shown or hidden.
            QTimer::singleShot(0, this, [this] { follow(); });
        } else if (watched == m_Window && event->type() == QEvent::Close) {
            m_Aside = false; // closed for good: it does not come back
        }
        return false;
    }

private:
    void follow()
    {
        if (m_Blocked && m_Window->isVisible()) {
            m_Aside = true;
            // Where the server last showed its frame; else as Qt has heard of it.
            m_Corner = frameCorner(m_Window);
            if (!m_Corner && isFramed(m_Window))
                m_Corner = m_Window->frameGeometry().topLeft();
            m_Window->hide();
        } else if (!m_Blocked && m_Aside) {
            m_Aside = false;
            // The window the user is in keeps the keyboard. The attribute alone reaches a window manager only
            // for a window shown for the first time, so the shown window asks through its own mark too; and
            // as some (icewm) give the focus to a window of the active program all the same, it takes none
            // until the window manager has put it back.
            const bool activates = !m_Window->testAttribute(Qt::WA_ShowWithoutActivating);
            QWindow *handle = m_Window->windowHandle();
            const QVariant mark = handle ? handle->property(kWithoutActivating) : QVariant();
            const bool refusing = handle && handle->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
            m_Window->setAttribute(Qt::WA_ShowWithoutActivating);
            if (handle) {
                handle->setProperty(kWithoutActivating, true);
                handle->setFlag(Qt::WindowDoesNotAcceptFocus);
            }
            // Shown with its frame's corner where it stood, so that the window manager frames it there as it
            // maps it, however long it takes.
            const bool framing = m_Corner && framesComeAfterShowing();
            if (framing)
                showFrameAt(m_Window, *m_Corner);
            else
                m_Window->show();
            m_Window->setAttribute(Qt::WA_ShowWithoutActivating, !activates);
            if (handle) {
                handle->setProperty(kWithoutActivating, mark);
                if (!refusing)
                    QTimer::singleShot(kSettleMs, handle,
                                       [handle] { handle->setFlag(Qt::WindowDoesNotAcceptFocus, false); });
            }
            if (framing)
                keepFrame();
        }
    }

    // A window manager that still puts the frame elsewhere has it put back, once the window is held in its
    // frame and the frame has been seen: moved before, a window is placed by what the program guesses of a
    // frame not there yet, and a busy window manager framed it a title bar higher and moved it back.
    void keepFrame()
    {
        delete m_Look;
        m_Look = new QTimer(this);
        // Named: while it runs, the window is still being put back in place.
        m_Look->setObjectName(QStringLiteral("keepFrame"));
        m_Look->setInterval(kLookMs);
        m_Waited = 0;
        m_Still = 0;
        connect(m_Look, &QTimer::timeout, this, [this] {
            m_Waited += kLookMs;
            if (!m_Window->isVisible() || m_Waited >= kWaitMs) {
                m_Look->stop();
                m_Look->deleteLater();
            } else if (const std::optional<QPoint> seen = heldInFrame(m_Window) ? frameCorner(m_Window) : std::nullopt;
                       !seen) {
                m_Still = 0;
            } else if (std::abs(seen->x() - m_Corner->x()) > 1 || std::abs(seen->y() - m_Corner->y()) > 1) {
                placeFrameAt(m_Window, *m_Corner);
                m_Still = 0;
            } else if ((m_Still += kLookMs) >= kSettleMs) {
                m_Look->stop();
                m_Look->deleteLater();
            }
        });
        m_Look->start();
    }

    // How often the frame is looked at once the window is back, how long it must keep its place, and how
    // long the window manager is given.
    static constexpr int kLookMs = 20;
    static constexpr int kSettleMs = 500;
    static constexpr int kWaitMs = 3000;

    QWidget *m_Window;
    bool m_Blocked = false;
    bool m_Aside = false;           // hidden by this, not closed
    std::optional<QPoint> m_Corner; // its frame's corner when it stepped aside
    QPointer<QTimer> m_Look;
    int m_Waited = 0; // since it came back
    int m_Still = 0;  // since its frame was last put back
};

} // namespace

void stepAsideWhileModal(QWidget *window)
{
    new StepAside(window);
}

} // namespace vtx::platform
