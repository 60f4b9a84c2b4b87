#include "platform/ui/ProgramWait.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <functional>
#include <signal.h>
#include <thread>
#include <unistd.h>

namespace vtx::platform {

namespace {

// A copy done within this long shows no window.
constexpr int kQuietCopyMs = 500;

void endGroup(QProcess &process)
{
    // A word processor's start script hands the work to a program of its own: the whole group goes.
    if (const qint64 pid = process.processId(); pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process.kill();
    process.waitForFinished(5000);
}

// The window that says what is waited for, over the window that asks and whole in the work area. The rest
// of the program waits, but repaints; Escape and the title bar's close button cancel as the button does.
class WaitWindow : public QDialog {
public:
    WaitWindow(const QString &name, const QString &text) : QDialog(dialogOwner())
    {
        setObjectName(name);
        setWindowTitle(MessageBox::defaultTitle());
        setWindowModality(Qt::ApplicationModal);
        m_layout = new QVBoxLayout(this);
        auto *label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("lblMsg"));
        label->setWordWrap(true);
        m_layout->addWidget(label);
        m_buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        QPushButton *cancel = m_buttons->button(QDialogButtonBox::Cancel);
        cancel->setObjectName(QStringLiteral("cmdCancel"));
        cancel->setText(QStringLiteral("Cancel"));
        m_layout->addWidget(m_buttons);
        connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

    QProgressBar *addProgress()
    {
        auto *bar = new QProgressBar(this);
        bar->setObjectName(QStringLiteral("prgProgress"));
        bar->setRange(0, 1000);
        bar->setValue(0);
        m_layout->insertWidget(1, bar);
        return bar;
    }

    QPushButton *cancelButton() const { return m_buttons->button(QDialogButtonBox::Cancel); }

    // Cancel asks the work to stop, and the window stays until it has.
    void cancelWith(std::function<void()> cancel) { m_cancel = std::move(cancel); }

    void reject() override
    {
        if (!m_cancel)
            return QDialog::reject();
        cancelButton()->setEnabled(false);
        m_cancel();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        holdWholeInWorkArea(this);
    }

private:
    QVBoxLayout *m_layout = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    std::function<void()> m_cancel;
};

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

    WaitWindow window(QStringLiteral("frmProgramWait"), text);
    ProgramWaitResult result = ProgramWaitResult::Finished;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        result = ProgramWaitResult::TimedOut;
        loop.quit();
    });
    QObject::connect(&window, &QDialog::rejected, &loop, [&] {
        result = ProgramWaitResult::Cancelled;
        loop.quit();
    });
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

os::CopyResult copyWaiting(const QString &from, const QString &to, const QString &text,
                           const os::CopyOptions &options, QString *error)
{
    std::atomic<bool> done{false}, cancelled{false};
    std::atomic<qint64> copied{0}, whole{0};
    os::CopyResult result = os::CopyResult::Copied;
    QString reason;
    QEventLoop loop;
    os::CopyOptions watched;
    watched.limit = options.limit;
    watched.progress = [&](qint64 sofar, qint64 all) {
        copied = sofar;
        whole = all;
        if (options.progress && !options.progress(sofar, all))
            return false;
        return !cancelled.load();
    };
    std::thread worker([&] {
        result = os::copyWhole(from, to, &reason, watched);
        done = true;
        QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    // A short copy passes without a window; what the user does meanwhile waits for it, as it would for
    // a copy on this thread.
    if (!done.load()) {
        QTimer quiet;
        quiet.setSingleShot(true);
        QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
        quiet.start(kQuietCopyMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!done.load()) {
        WaitWindow window(QStringLiteral("frmCopyWait"), text);
        QProgressBar *bar = window.addProgress();
        const auto showProgress = [&] {
            const qint64 all = whole.load();
            bar->setValue(all > 0 ? int(copied.load() * 1000 / all) : 0);
        };
        showProgress();
        QTimer tick;
        tick.setInterval(100);
        QObject::connect(&tick, &QTimer::timeout, bar, showProgress);
        // The copy stops at its next block.
        window.cancelWith([&] { cancelled = true; });
        const MousePointer pointer = mousePointer();
        setMousePointer(MousePointer::ArrowHourglass);
        window.show();
        tick.start();
        loop.exec();
        window.hide();
        setMousePointer(pointer);
    }
    worker.join();
    if (error)
        *error = reason;
    return result;
}

} // namespace vtx::platform
