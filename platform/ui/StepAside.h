#pragma once
// A modeless window that stays on top steps aside while a modal window of the program is open: it would
// cover that window's buttons, and its own buttons would do nothing until the modal window closes. It is
// hidden then and comes back where it was, without taking the focus, once no modal window blocks it.

#include <QList>
#include <QPointer>

class QObject;
class QWidget;

namespace vtx::platform {

void stepAsideWhileModal(QWidget *window);

// Round the showing of a modal window or box: every window kept on top that is shown (the splash, the
// countdown) steps aside while `modal` is up, as above, and comes back once no modal window blocks it. The
// splash, which no window manager stacks and which would lie over even a box that stays on top itself, steps
// aside before `modal` is shown.
class StepAsideFor {
public:
    explicit StepAsideFor(const QWidget *modal);
    ~StepAsideFor();
    StepAsideFor(const StepAsideFor &) = delete;
    StepAsideFor &operator=(const StepAsideFor &) = delete;

private:
    QList<QPointer<QObject>> m_aside;
};

} // namespace vtx::platform
