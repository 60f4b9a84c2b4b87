/*
 * Keeps a program's log-on start as one desktop entry per id, and the file is the only state there
 * is. Writing, reading and removing all find it through autostartEntryPath, so the same id must be
 * used throughout. The writer records "off" under two keys, and the reader takes either of them as
 * off.
 */
#include "platform/app/Autostart.h"

#include "platform/app/FileTypeRegistration.h"

#include <QFile>
#include <QStandardPaths>

namespace vtx::platform {

QString autostartEntryPath(const QString &id)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/autostart/") +
           id + QLatin1String(".desktop");
}

bool writeAutostartEntry(const AutostartEntry &entry, bool enabled, QString *error)
{
    // Each argument is quoted by itself; the joined line is escaped once more as a string value
    // below. A backslash in a path therefore ends up as four.
    QString exec = desktopExecArgument(entry.program);
    for (const QString &a : entry.arguments)
        exec += QLatin1Char(' ') + desktopExecArgument(a);
    const char *on = enabled ? "true" : "false";
    const QString text = QLatin1String("[Desktop Entry]\nType=Application\nName=") + desktopStringValue(entry.name) +
                         QLatin1String("\nExec=") + desktopStringValue(exec) + QLatin1String("\nTerminal=false\n") +
                         QLatin1String("Hidden=") + QLatin1String(enabled ? "false" : "true") +
                         QLatin1String("\nX-GNOME-Autostart-enabled=") + QLatin1String(on) + QLatin1Char('\n');
    return writeFileAtomically(autostartEntryPath(entry.id), text.toUtf8(), error);
}

AutostartState autostartState(const QString &id)
{
    QFile f(autostartEntryPath(id));
    if (!f.open(QIODevice::ReadOnly))
        return AutostartState::Missing;
    bool inMain = false;
    // An entry that names neither key counts as enabled.
    bool enabled = true;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Keys in other groups of the file are ignored.
            inMain = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMain)
            continue;
        if (line.compare(QLatin1String("Hidden=true"), Qt::CaseInsensitive) == 0 ||
            line.compare(QLatin1String("X-GNOME-Autostart-enabled=false"), Qt::CaseInsensitive) == 0)
            enabled = false;
    }
    return enabled ? AutostartState::Enabled : AutostartState::Disabled;
}

bool removeAutostartEntry(const QString &id)
{
    const QString path = autostartEntryPath(id);
    // A missing entry counts as removed.
    return !QFile::exists(path) || QFile::remove(path);
}

} // namespace vtx::platform
