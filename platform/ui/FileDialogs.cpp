#include "platform/ui/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace vtx::platform {

namespace {

QList<std::optional<FileDialogAnswer>> &queuedAnswers()
{
    static QList<std::optional<FileDialogAnswer>> answers;
    return answers;
}

QList<FileDialogRequest> &requests()
{
    static QList<FileDialogRequest> list;
    return list;
}

// "A (*.a)|*.a|B (*.b)|*.b|" as Qt's filter list: the names, which carry their patterns.
QStringList qtFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts.at(i);
        const QString pattern = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!name.contains(QLatin1Char('(')) || !name.contains(pattern))
            name += QLatin1String(" (") + pattern + QLatin1Char(')');
        out << name;
    }
    return out;
}

} // namespace

std::optional<FileDialogAnswer> showFileDialog(const FileDialogRequest &request)
{
    requests().append(request);
    if (requests().size() > 50)
        requests().removeFirst();
    if (!queuedAnswers().isEmpty())
        return queuedAnswers().takeFirst();

    const QStringList filters = qtFilters(request.filter);
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder);
    if (request.kind == FileDialogRequest::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setNameFilters(filters);
    const int index = qBound(1, request.filterIndex, qMax(1, int(filters.size())));
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.at(index - 1));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogAnswer answer;
    answer.path = dialog.selectedFiles().constFirst();
    answer.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (answer.filterIndex < 1)
        answer.filterIndex = index;
    return answer;
}

void setNextFileDialogAnswers(const QList<std::optional<FileDialogAnswer>> &answers)
{
    queuedAnswers() = answers;
    requests().clear();
}

QList<FileDialogRequest> fileDialogRequests()
{
    return requests();
}

} // namespace vtx::platform
