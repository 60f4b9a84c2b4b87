#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>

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
    QFile f(systemFilesFolder() + QLatin1String("/datafile.conf"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed().compare(QLatin1String("password"), Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

QString datafileConnect() { return QStringLiteral(";PWD=") + datafilePassword(); }

} // namespace vtx::core
