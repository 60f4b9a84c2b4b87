/*
 * Resolves program names to executables and runs them in three ways: detached, watched until they
 * end, or waited for to collect their output. Each way goes through findProgram first, so a
 * missing program is noticed without starting anything. The detached and watched starts can give a
 * reason as text, while runForOutput only says that there is no answer. A watched start needs an
 * event loop on the calling thread, because the end of the process is delivered as a signal.
 */
#include "platform/os/Process.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace vtx::platform::os {

QString findProgram(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (trimmed.contains(QLatin1Char('/'))) {
        const QFileInfo info(trimmed);
        // isFile is tested as well because directories usually carry the execute bit too.
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(trimmed);
}

std::optional<Command> firstAvailable(const QList<Command> &candidates)
{
    for (const Command &c : candidates) {
        const QString path = findProgram(c.program);
        if (!path.isEmpty())
            return Command{path, c.arguments};
    }
    return std::nullopt;
}

// No shell is involved, so $, * and backslashes stay ordinary characters. Three double quotes in a
// row stand for one literal quote.
QStringList splitArguments(const QString &text)
{
    return QProcess::splitCommand(text);
}

bool startProgram(const QString &program, const QStringList &arguments, QString *error)
{
    // Resolved here so that a name never reaches the system's own search with a different PATH.
    const QString path = findProgram(program);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("The program '%1' was not found.").arg(program);
        return false;
    }
    // startDetached leaves the child independent, so this local object can go away as soon as the
    // function returns.
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        if (error)
            *error = QStringLiteral("The program '%1' could not be started.").arg(path);
        return false;
    }
    return true;
}

bool startProgram(const Command &command, QString *error)
{
    return startProgram(command.program, command.arguments, error);
}

namespace {

// How a hand-over program ended, as a clause: "xdg-open found no program for it (code 3)".
QString endedText(const QString &name, int code, QProcess::ExitStatus status)
{
    // An exit code means something only after a normal exit, so a crash is told apart first.
    if (status != QProcess::NormalExit)
        return QStringLiteral("%1 stopped unexpectedly").arg(name);
    // The freedesktop opener's documented results.
    if (name == QLatin1String("xdg-open")) {
        if (code == 2)
            return QStringLiteral("%1 found no such file (code 2)").arg(name);
        if (code == 3)
            return QStringLiteral("%1 found no program for it (code 3)").arg(name);
        if (code == 4)
            return QStringLiteral("the program %1 chose for it failed (code 4)").arg(name);
    }
    return QStringLiteral("%1 ended with error code %2").arg(name).arg(code);
}

} // namespace

bool startWatched(const Command &command, std::function<void(const QString &reason)> failed, QString *error)
{
    const QString path = findProgram(command.program);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("The program '%1' was not found.").arg(command.program);
        return false;
    }
    // No parent: a hand-over still running when this program ends is not killed with it. Its output goes
    // nowhere and its error text to ours, so that nothing it starts writes into a closed pipe.
    auto *process = new QProcess;
    process->setProgram(path);
    process->setArguments(command.arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
    // Blocks until the program runs or fails to; errorString has to be read before the object is
    // deleted.
    if (!process->waitForStarted()) {
        if (error)
            *error = QStringLiteral("The program '%1' could not be started (%2).").arg(path, process->errorString());
        delete process;
        return false;
    }
    // The bare file name, because endedText recognises xdg-open by name while `path` is absolute.
    const QString name = QFileInfo(path).fileName();
    QObject::connect(process, &QProcess::finished, process,
                     [process, name, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
                         // Deferred, since the object is still emitting the signal that called
                         // this. A normal end with code 0 is not reported.
                         process->deleteLater();
                         if ((status != QProcess::NormalExit || code != 0) && failed)
                             failed(endedText(name, code, status));
                     });
    return true;
}

// Blocks the caller. The limit applies to the start and to the run separately, so with 5000 ms and
// a helper that has to be killed the wait can come near 11 seconds.
std::optional<QString> runForOutput(const QString &program, const QStringList &arguments, int timeoutMs,
                                    const char *locale)
{
    const QString path = findProgram(program);
    if (path.isEmpty())
        return std::nullopt;
    QProcess process;
    // Helpers are asked for machine-read answers: keep their texts untranslated.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables; only the helper's copy of the environment
    // changes.
    env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(path, arguments);
    if (!process.waitForStarted(timeoutMs))
        return std::nullopt;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    // Success with no output gives an empty string, which callers can tell from nothing.
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace vtx::platform::os
