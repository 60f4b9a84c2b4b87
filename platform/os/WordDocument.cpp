#include "platform/os/WordDocument.h"

#include "platform/ui/ProgramWait.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace vtx::platform::os {

namespace {

// A Word 97 document is an OLE2 compound file; a converter that leaves anything else under the name (AbiWord's
// "doc" is rich text) has not made one.
bool isWordDocument(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
}

std::optional<QByteArray> fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace

std::optional<Command> wordDocumentWriter()
{
    return firstAvailable({Command{QStringLiteral("soffice"), {}}, Command{QStringLiteral("libreoffice"), {}},
                           Command{QStringLiteral("lowriter"), {}}});
}

std::optional<QByteArray> wordDocumentFromRtf(const QByteArray &rtf, QString *error, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    const std::optional<Command> writer = wordDocumentWriter();
    if (!writer)
        return fail(error, QStringLiteral("No word processor that writes Word documents is installed."));
    QTemporaryDir work;
    if (!work.isValid())
        return fail(error, work.errorString());
    // The word processor reads the file by its extension, and writes its result beside it.
    const QString source = work.filePath(QStringLiteral("document.rtf"));
    const QString made = work.filePath(QStringLiteral("document.doc"));
    QFile rich(source);
    if (!rich.open(QIODevice::WriteOnly) || rich.write(rtf) != rtf.size() || !rich.flush())
        return fail(
            error,
            QStringLiteral("The rich text could not be written for the word processor: %1").arg(rich.errorString()));
    rich.close();
    // A profile of its own, so that a word processor the user has open is neither asked nor disturbed.
    const QStringList arguments = {QStringLiteral("-env:UserInstallation=") +
                                       QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                                   QStringLiteral("--headless"),
                                   QStringLiteral("--convert-to"),
                                   QStringLiteral("doc:MS Word 97"),
                                   QStringLiteral("--outdir"),
                                   work.path(),
                                   source};
    // The window stays responsive while the word processor works, and the user may stop it.
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    startInOwnGroup(process, writer->program, arguments);
    switch (waitForProgram(process, QStringLiteral("Please wait while the word processor makes the Word document..."),
                           120000)) {
    case ProgramWaitResult::Finished:
        break;
    case ProgramWaitResult::FailedToStart:
        return fail(error, QStringLiteral("The word processor could not be started: %1").arg(process.errorString()));
    case ProgramWaitResult::Cancelled:
        if (cancelled)
            *cancelled = true;
        return fail(error, QStringLiteral("The Word document was cancelled."));
    case ProgramWaitResult::TimedOut:
        return fail(error, QStringLiteral("The word processor did not finish the Word document."));
    }
    QFile result(made);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || result.size() == 0 ||
        !result.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("The word processor could not write the Word document."));
    QByteArray bytes = result.readAll();
    if (!isWordDocument(bytes))
        return fail(error, QStringLiteral("The word processor wrote no Word document."));
    return bytes;
}

} // namespace vtx::platform::os
