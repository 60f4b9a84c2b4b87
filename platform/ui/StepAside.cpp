#include "platform/ui/StepAside.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vtx::platform {

namespace {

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
            m_Window->hide();
        } else if (!m_Blocked && m_Aside) {
            m_Aside = false;
            const bool activates = !m_Window->testAttribute(Qt::WA_ShowWithoutActivating);
            m_Window->setAttribute(Qt::WA_ShowWithoutActivating);
            m_Window->show();
            m_Window->setAttribute(Qt::WA_ShowWithoutActivating, !activates);
        }
    }

    QWidget *m_Window;
    bool m_Blocked = false;
    bool m_Aside = false; // hidden by this, not closed
};

} // namespace

void stepAsideWhileModal(QWidget *window)
{
    new StepAside(window);
}

} // namespace vtx::platform
