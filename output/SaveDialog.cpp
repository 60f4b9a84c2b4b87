#include "output/SaveDialog.h"

#include "core/Settings.h"
#include "core/globals.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace vtx::output {

namespace {

QList<std::optional<SaveDialogAnswer>> &queuedAnswers()
{
    static QList<std::optional<SaveDialogAnswer>> answers;
    return answers;
}

QList<SaveDialogRequest> &requests()
{
    static QList<SaveDialogRequest> list;
    return list;
}

// "A (*.a)|*.a|B (*.b)|*.b|" as Qt's filter list: the names, which carry their patterns.
QStringList qtFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts.at(i);
        if (!name.contains(QLatin1Char('(')))
            name += QLatin1String(" (") + QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                    QLatin1Char(')');
        out << name;
    }
    return out;
}

} // namespace

std::optional<SaveDialogAnswer> Show_Save_Dialog(const SaveDialogRequest &request)
{
    requests().append(request);
    if (requests().size() > 50)
        requests().removeFirst();
    if (!queuedAnswers().isEmpty())
        return queuedAnswers().takeFirst();

    const QStringList filters = qtFilters(request.filter);
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setNameFilters(filters);
    const int index = qBound(1, request.filterIndex, qMax(1, int(filters.size())));
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.at(index - 1));
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    SaveDialogAnswer answer;
    answer.path = dialog.selectedFiles().constFirst();
    answer.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (answer.filterIndex < 1)
        answer.filterIndex = index;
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
    queuedAnswers() = answers;
    requests().clear();
}

QList<SaveDialogRequest> saveDialogRequests()
{
    return requests();
}

} // namespace vtx::output
