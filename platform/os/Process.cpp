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

std::optional<QString> runForOutput(const QString &program, const QStringList &arguments, int timeoutMs)
{
    const QString path = findProgram(program);
    if (path.isEmpty())
        return std::nullopt;
    QProcess process;
    // Helpers are asked for machine-read answers: keep their texts untranslated.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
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
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace vtx::platform::os
