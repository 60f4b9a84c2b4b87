#include "output/SaveDialog.h"

#include "core/Settings.h"
#include "core/globals.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace vtx::output {

std::optional<SaveDialogAnswer> Show_Save_Dialog(const SaveDialogRequest &request)
{
    SaveDialogRequest r = request;
    r.kind = SaveDialogRequest::Save;
    std::optional<SaveDialogAnswer> answer = platform::showFileDialog(r);
    if (!answer)
        return answer;
    // A name typed without an extension takes the chosen kind's, so the desktop knows what opens it; the
    // dialog asked about the name as typed.
    static const QRegularExpression star(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QString pattern = request.filter.split(QLatin1Char('|')).value((answer->filterIndex - 1) * 2 + 1);
    const QString suffix = star.match(pattern).captured(1);
    if (QFileInfo(answer->path).suffix().isEmpty() && !suffix.isEmpty()) {
        answer->path += QLatin1Char('.') + suffix;
        if (QFileInfo::exists(answer->path) &&
            platform::MessageBox::show(QFileInfo(answer->path).fileName() +
                                           QLatin1String(" already exists.\nDo you want to replace it?"),
                                       platform::MessageBox::Exclamation, platform::MessageBox::YesNo, request.title,
                                       2) != platform::MessageBox::Yes)
            return std::nullopt;
    }
    return answer;
}

QString exportStartFolder()
{
    if (!core::g_ExportPath.isEmpty() && QDir(core::g_ExportPath).exists())
        return core::g_ExportPath;
    const QString setting = core::Read_Setting(QStringLiteral("Paths"), QStringLiteral("ExportPath"));
    if (setting != QLatin1String("-1") && !setting.isEmpty() && QDir(setting).exists())
        return setting;
    return QDir::homePath();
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
