/*
 * Derives the program's folders, the datafile password and the connect text from one root: the
 * executable's folder, or an override set through setProgramFolder.
 */
#include "core/ProgramFolder.h"

#include "platform/db/PasswordConfig.h"

#include <QCoreApplication>

namespace vtx::core {

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    // Looked up on each call, so a new override moves the derived folders too; an empty one
    // restores the executable's folder.
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString &folder) { overrideFolder() = folder; }

QString systemFilesFolder() { return programFolder() + QLatin1String("/System"); }
QString soundFilesFolder() { return programFolder() + QLatin1String("/Sounds"); }
QString defaultDataFolder() { return programFolder() + QLatin1String("/Data"); }

QString datafilePassword()
{
    return platform::db::readPasswordConfig(systemFilesFolder() + QLatin1String("/datafile.conf"));
}

QString datafileConnect() { return QStringLiteral(";PWD=") + datafilePassword(); }

} // namespace vtx::core
