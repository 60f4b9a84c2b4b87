#include "platform/ui/DropsAsCopies.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>
#include <QPointer>
#include <QWidget>

namespace vtx::platform {

namespace {

// Whether the drag began in the widget that hears of it: the widget itself, or the scroll area and its
// viewport, which share one text.
bool sameWidget(const QObject *source, const QWidget *target)
{
    if (!source || !source->isWidgetType())
        return false;
    const auto *from = static_cast<const QWidget *>(source);
    if (from == target)
        return true;
    const auto viewportOf = [](const QWidget *w) -> const QWidget * {
        const auto *area = qobject_cast<const QAbstractScrollArea *>(w);
        return area ? area->viewport() : nullptr;
    };
    return viewportOf(from) == target || viewportOf(target) == from;
}

// The actions a drop event offers, and the one it proposes, as its own members: the toolkit gives them no
// setter, and a copy of the event would not carry the target's answer back.
struct DropActions : QDropEvent {
    static void leaveOutMove(QDropEvent *event)
    {
        const Qt::DropActions left = event->possibleActions() & ~Qt::MoveAction;
        event->*(&DropActions::m_actions) = left;
        const Qt::DropAction proposed = left.testFlag(Qt::CopyAction)   ? Qt::CopyAction
                                        : left.testFlag(Qt::LinkAction) ? Qt::LinkAction
                                                                        : Qt::IgnoreAction;
        event->*(&DropActions::m_defaultAction) = proposed;
        if (event->dropAction() == Qt::MoveAction)
            event->*(&DropActions::m_dropAction) = proposed;
    }
};

class DropWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        // The widget the event is for, not the window that passes it on: the window's own event offers what
        // the source offered, and the widget's is made from it.
        if (!watched->isWidgetType())
            return false;
        auto *drop = static_cast<QDropEvent *>(event);
        if (!drop->possibleActions().testFlag(Qt::MoveAction) ||
            sameWidget(drop->source(), static_cast<QWidget *>(watched)))
            return false;
        DropActions::leaveOutMove(drop);
        // A source that offered nothing but a move is refused: its text would go.
        if (drop->possibleActions() == Qt::IgnoreAction) {
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
            return true;
        }
        return false;
    }
};

} // namespace

void takeDropsFromElsewhereAsCopies()
{
    static QPointer<DropWatch> watch;
    if (watch || !qApp)
        return;
    watch = new DropWatch(qApp);
    qApp->installEventFilter(watch);
}

} // namespace vtx::platform
