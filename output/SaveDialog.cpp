#include "output/SaveDialog.h"

#include "core/globals.h"
#include "output/ExportCommon.h"

#include <QDir>

namespace vtx::output {

std::optional<SaveDialogAnswer> Show_Save_Dialog(const SaveDialogRequest &request)
{
    SaveDialogRequest r = request;
    r.kind = SaveDialogRequest::Save;
    return platform::showFileDialog(r);
}

QString exportStartFolder()
{
    QString folder = core::g_ExportPath;
    exportcommon::resolveFolder(folder, QStringLiteral("ExportPath"));
    return folder;
}

QString cleanFileName(const QString &name)
{
    QString out;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            out += QLatin1Char('-');
        else if (c.unicode() < 0x20 || QStringLiteral(":*?\"<>|").contains(c))
            out += QLatin1Char('_');
        else
            out += c;
    }
    out = out.trimmed();
    // A name of dots alone would name a folder.
    if (out.isEmpty() || out.count(QLatin1Char('.')) == out.size())
        out = QStringLiteral("export") + out.remove(QLatin1Char('.'));
    return out;
}

void setNextSaveDialogAnswers(const QList<std::optional<SaveDialogAnswer>> &answers)
{
    platform::setNextFileDialogAnswers(answers);
}

QList<SaveDialogRequest> saveDialogRequests()
{
    return platform::fileDialogRequests();
}

} // namespace vtx::output
