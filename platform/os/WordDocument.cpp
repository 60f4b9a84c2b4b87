#include "platform/os/WordDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

namespace vtx::platform::os {

namespace {

bool isAbiWord(const Command &command)
{
    return QFileInfo(command.program).fileName() == QLatin1String("abiword");
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

std::optional<Command> wordDocumentWriter()
{
    return firstAvailable({Command{QStringLiteral("soffice"), {}}, Command{QStringLiteral("libreoffice"), {}},
                           Command{QStringLiteral("lowriter"), {}}, Command{QStringLiteral("abiword"), {}}});
}

bool convertToWordDocument(const QString &path, QString *error)
{
    const std::optional<Command> writer = wordDocumentWriter();
    if (!writer)
        return fail(error, QStringLiteral("No word processor that writes Word documents is installed."));
    QTemporaryDir work;
    if (!work.isValid())
        return fail(error, work.errorString());
    // The word processor reads the file by its extension, and writes its result beside it.
    const QString source = work.filePath(QStringLiteral("document.rtf"));
    const QString made = work.filePath(QStringLiteral("document.doc"));
    if (!QFile::copy(path, source))
        return fail(error, QStringLiteral("The rich text could not be read from '%1'.").arg(path));
    QStringList arguments;
    if (isAbiWord(*writer)) {
        arguments = {QStringLiteral("--to=doc"), QStringLiteral("--to-name=") + made, source};
    } else {
        // A profile of its own, so that a word processor the user has open is neither asked nor disturbed.
        arguments = {QStringLiteral("-env:UserInstallation=") +
                         QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                     QStringLiteral("--headless"),
                     QStringLiteral("--convert-to"),
                     QStringLiteral("doc:MS Word 97"),
                     QStringLiteral("--outdir"),
                     work.path(),
                     source};
    }
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(writer->program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished(2000);
        return fail(error, QStringLiteral("The word processor did not finish the Word document."));
    }
    QFile result(made);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || result.size() == 0 ||
        !result.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("The word processor could not write the Word document."));
    const QByteArray bytes = result.readAll();
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit())
        return fail(error, target.errorString());
    return true;
}

} // namespace vtx::platform::os
