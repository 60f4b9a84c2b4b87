#include "platform/ui/ProgramWait.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <signal.h>
#include <unistd.h>

namespace vtx::platform {

namespace {

void endGroup(QProcess &process)
{
    // A word processor's start script hands the work to a program of its own: the whole group goes.
    if (const qint64 pid = process.processId(); pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process.kill();
    process.waitForFinished(5000);
}

} // namespace

void startInOwnGroup(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(program, arguments);
}

ProgramWaitResult waitForProgram(QProcess &process, const QString &text, int timeoutMs)
{
    if (process.state() == QProcess::NotRunning && process.error() == QProcess::FailedToStart)
        return ProgramWaitResult::FailedToStart;
    if (!process.waitForStarted())
        return ProgramWaitResult::FailedToStart;

    QDialog window(dialogOwner());
    window.setObjectName(QStringLiteral("frmProgramWait"));
    window.setWindowTitle(MessageBox::defaultTitle());
    window.setWindowModality(Qt::ApplicationModal); // the rest waits, but repaints
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(text, &window);
    label->setObjectName(QStringLiteral("lblMsg"));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &window);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setText(QStringLiteral("Cancel"));
    layout->addWidget(buttons);

    ProgramWaitResult result = ProgramWaitResult::Finished;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        result = ProgramWaitResult::TimedOut;
        loop.quit();
    });
    // Escape and the title bar's close button cancel as the button does.
    QObject::connect(&window, &QDialog::rejected, &loop, [&] {
        result = ProgramWaitResult::Cancelled;
        loop.quit();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    // The pointer says busy, but points, so that Cancel can be clicked.
    const MousePointer pointer = mousePointer();
    setMousePointer(MousePointer::ArrowHourglass);
    if (process.state() != QProcess::NotRunning) {
        window.show();
        limit.start(timeoutMs);
        loop.exec();
    }
    window.hide();
    setMousePointer(pointer);
    if (result != ProgramWaitResult::Finished)
        endGroup(process);
    return result;
}

} // namespace vtx::platform
