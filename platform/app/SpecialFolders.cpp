/*
 * Answers with Qt's standard folders, or a fixed path for the libraries; a numbered folder is
 * first turned into a QStandardPaths location. It keeps no state and creates no folder.
 */
#include "platform/app/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

namespace vtx::platform {

QString windowsFolder()
{
    return QDir::homePath();
}

QString systemFolder()
{
    return QStringLiteral("/usr/lib");
}

QString systemTempFolder()
{
    return QDir::tempPath();
}

QString specialFolder(int id)
{
    std::optional<QStandardPaths::StandardLocation> where;
    switch (id) {
    case 0:
    case 16:
        where = QStandardPaths::DesktopLocation;
        break;
    case 5:
        where = QStandardPaths::DocumentsLocation;
        break;
    case 13:
        where = QStandardPaths::MusicLocation;
        break;
    case 14:
        where = QStandardPaths::MoviesLocation;
        break;
    case 20:
        where = QStandardPaths::FontsLocation;
        break;
    case 26:
        where = QStandardPaths::GenericConfigLocation;
        break;
    case 28:
        where = QStandardPaths::GenericDataLocation;
        break;
    case 39:
        where = QStandardPaths::PicturesLocation;
        break;
    default:
        break;
    }
    // An unlisted number leaves `where` unset, so 1 gives an empty string and not some default
    // folder.
    if (!where)
        return {};
    const QString path = QStandardPaths::writableLocation(*where);
    // Qt can name a location that is not on disk, so the path is checked: a deleted folder, or a
    // plain file in its place, gives empty.
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

} // namespace vtx::platform
