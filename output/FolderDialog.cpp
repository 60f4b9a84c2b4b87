#include "output/FolderDialog.h"

#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace vtx::output {

namespace {

// The titles are written as captions are, "&x" marking an access key and "&&" one ampersand; a window
// title has no access key, so it shows the words alone.
QString withoutAccessKeys(const QString &caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

} // namespace

QString Browse_For_Folder(QWidget *owner, const QString &title)
{
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QDir(start).exists())
        start = QDir::homePath();
    QFileDialog dialog(owner, withoutAccessKeys(title), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (platform::showModal(&dialog) != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : QDir::cleanPath(chosen.first());
}

} // namespace vtx::output
