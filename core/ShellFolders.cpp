/*
 * Finds the system and special folders, deletes and copies files with a message on failure, and
 * manages the run's temporary files and the export folder's icon entry. Deleting and copying
 * return 0 for success and a Qt file error code otherwise. makeTempFile notes each file it creates
 * in a list held for the whole run, and Delete_Temp_Files works through that list and empties it,
 * so files made afterwards need another call.
 */
#include "core/ShellFolders.h"

#include "core/ProgramFolder.h"
#include "core/globals.h"
#include "platform/app/SpecialFolders.h"
#include "platform/os/WholeFile.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <unistd.h>

namespace vtx::core {

using platform::MessageBox;

namespace {

// The temporary files this run has made, for Delete_Temp_Files.
QStringList &madeTempFiles()
{
    static QStringList files;
    return files;
}

// Gives a code that is never 0, because Shell_Delete_File takes 0 as success. A failed operation
// that left no error set is returned as UnspecifiedError.
int failureCode(const QFileDevice &file)
{
    const int code = static_cast<int>(file.error());
    return code != 0 ? code : static_cast<int>(QFileDevice::UnspecifiedError);
}

// The source as it stood when opened, in place of the target only once all of it is written.
int copyFile(const QString &source, const QString &target)
{
    QString reason;
    // A stopped copy counts as a write failure. The reason text is not passed on; callers get only
    // the code.
    switch (platform::os::copyWhole(source, target, &reason)) {
    case platform::os::CopyResult::Copied:
        return 0;
    case platform::os::CopyResult::ReadFailed:
        return static_cast<int>(QFileDevice::ReadError);
    case platform::os::CopyResult::WriteFailed:
    case platform::os::CopyResult::Stopped:
        break;
    }
    return static_cast<int>(QFileDevice::WriteError);
}

} // namespace

QString Get_Windows_Directory()
{
    return platform::windowsFolder();
}

QString Get_System_Directory()
{
    return platform::systemFolder();
}

QString Get_Special_Folder(long id)
{
    const QString path = platform::specialFolder(int(id));
    // An id without a folder gives the Windows folder, not an empty path.
    return path.isEmpty() ? g_WindowsDir : path;
}

bool File_Exists(const QString &path)
{
    // Folders do not count as files. QFileInfo follows links, so a link whose target is gone gives
    // false.
    const QFileInfo fi(path);
    return !path.isEmpty() && fi.exists() && !fi.isDir();
}

int Shell_Delete_File(const QString &path, int toRecycleBin)
{
    QFile file(path);
    int result = 0;
    // The trash lives in the user's data folder, which a new account may not have yet.
    if (toRecycleBin == -1)
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    // Folders and missing paths are refused. The link test lets a broken link through, since
    // isFile looks at the target and would be false for it.
    if (!QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
        result = static_cast<int>(QFileDevice::RemoveError);
    else if (!(toRecycleBin == -1 ? file.moveToTrash() : file.remove()))
        result = failureCode(file);
    if (result != 0)
        MessageBox::show(QLatin1String("Unable to delete file:") + g_CrLf2 + QLatin1String("  ") + path +
                             QLatin1Char('.') + g_CrLf2 + QLatin1String("Please check the filename and try again."),
                         MessageBox::Exclamation);
    return result;
}

int Shell_Copy_File(const QString &source, const QString &target, int /*allowUndo*/)
{
    // A folder as target receives the file under its own name: copying /a/b.txt to /c writes
    // /c/b.txt. The message below still shows the target as it was given.
    QString to = target;
    if (QFileInfo(target).isDir())
        to = QDir(target).filePath(QFileInfo(source).fileName());
    const int result = copyFile(source, to);
    if (result != 0)
        MessageBox::show(QLatin1String("Unable to copy file:") + g_CrLf2 + QLatin1String("  ") + source + g_CrLf2 +
                             QLatin1String("to") + g_CrLf2 + QLatin1String("  ") + target + g_CrLf2 +
                             QLatin1String("Please check source file and destination path and try again."),
                         MessageBox::Exclamation);
    return result;
}

QString makeTempFile(const QString &extension)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    if (g_TempDir.isEmpty())
        return QString();
    const QDir dir(g_TempDir);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = QStringLiteral("~VX");
        // The array size is 37 with its closing zero, so the bound is 36 and the index runs from 0
        // to 35. Four characters give 36 x 36 x 36 x 36 = 1679616 names.
        for (int i = 0; i < 4; ++i)
            name += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)]);
        name += QLatin1Char('.') + extension.toUpper();
        // Made new or not at all: an existing file of that name may be someone else's.
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            madeTempFiles().append(file.fileName());
            return file.fileName();
        }
        // A name already taken is worth another try, up to 100 in all; any other failure would
        // only repeat itself.
        if (file.exists())
            continue;
        return QString(); // the folder cannot be written
    }
    return QString();
}

void Delete_Temp_Files()
{
    const uint me = ::geteuid();
    for (const QString &path : std::as_const(madeTempFiles())) {
        const QFileInfo fi(path);
        // A name swapped for a link or another user's file since we made it is not ours to delete.
        if (fi.isSymLink() || !fi.isFile() || fi.ownerId() != me)
            continue;
        QFile::remove(path);
    }
    // Skipped files leave the list as well, so a second call does not look at them again.
    madeTempFiles().clear();
}

QString exportFolderIconFile()
{
    return QDir(g_ExportPath).filePath(QStringLiteral(".directory"));
}

void Write_Export_Folder_Icon()
{
    // An empty path would otherwise place the entry in the current folder.
    if (g_ExportPath.isEmpty() || !QFileInfo(g_ExportPath).isDir())
        return;
    QSaveFile f(exportFolderIconFile());
    if (!f.open(QIODevice::WriteOnly))
        return;
    // QSaveFile holds the text in a temporary file, so an existing entry stays whole until the
    // commit.
    f.write(QByteArrayLiteral("[Desktop Entry]\nIcon=") +
            QDir(systemFilesFolder()).filePath(QStringLiteral("mystats.png")).toUtf8() + '\n');
    platform::os::commitWhole(f);
}

} // namespace vtx::core
