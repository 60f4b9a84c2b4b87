#include "platform/ui/StepAside.h"

#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/WindowManager.h"

#include <QApplication>
#include <QEvent>
#include <QPoint>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace vtx::platform {

namespace {

// Where Qt keeps, on a shown window, that it is shown without taking the focus.
constexpr char kWithoutActivating[] = "_q_showWithoutActivating";

class StepAside : public QObject {
public:
    explicit StepAside(QWidget *window) : QObject(window), m_Window(window)
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }
    static constexpr char kName[] = "vtx_stepAside";

    // Aside at once, before a modal window is shown over it.
    void stepAsideNow()
    {
        const bool blocked = m_Blocked;
        m_Blocked = true;
        follow();
        m_Blocked = blocked;
    }
    // Back once nothing modal blocks it, should it not have been blocked at all.
    void comeBackWhenFree()
    {
        QTimer::singleShot(0, this, [this] { follow(); });
    }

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
            // Where the program asked for its frame, until it has seen it land; else where the server last
            // showed its frame; else as Qt has heard of it.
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
            // maps it, however long it takes; the program looks where it landed and puts it back once, as it
            // does for every place it asks for.
            if (m_Corner && framesComeAfterShowing())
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
        }
    }

    // How long the window keeps refusing the focus once it is back.
    static constexpr int kSettleMs = 500;

    QWidget *m_Window;
    bool m_Blocked = false;
    bool m_Aside = false;           // hidden by this, not closed
    std::optional<QPoint> m_Corner; // its frame's corner when it stepped aside
};

} // namespace

namespace {

StepAside *stepAsideOf(QWidget *window)
{
    return window->findChild<StepAside *>(QLatin1String(StepAside::kName), Qt::FindDirectChildrenOnly);
}

// A window kept on top that is shown and would cover a modal window: not one that closes itself when done
// (a menu, a tool tip), nor a modal window or box under the new one.
bool keptOnTop(const QWidget *w, const QWidget *modal)
{
    const Qt::WindowType type = w->windowType();
    return w != modal && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
           type != Qt::Popup && type != Qt::ToolTip && !w->isModal() && w->windowModality() == Qt::NonModal;
}

} // namespace

void stepAsideWhileModal(QWidget *window)
{
    if (!stepAsideOf(window))
        new StepAside(window);
}

StepAsideFor::StepAsideFor(const QWidget *modal)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!keptOnTop(w, modal))
            continue;
        stepAsideWhileModal(w);
        // One that no window manager stacks (the splash) would lie over the modal window as it is mapped: it
        // goes first. A window manager keeps the others under the modal window until they step aside, as the
        // modal window blocks them.
        if (!w->windowFlags().testFlag(Qt::BypassWindowManagerHint))
            continue;
        StepAside *aside = stepAsideOf(w);
        aside->stepAsideNow();
        m_aside << QPointer<QObject>(aside);
    }
}

StepAsideFor::~StepAsideFor()
{
    for (const QPointer<QObject> &aside : m_aside)
        if (aside)
            static_cast<StepAside *>(aside.data())->comeBackWhenFree();
}

} // namespace vtx::platform
