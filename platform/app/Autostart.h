#pragma once
// Starting a program at log-on the freedesktop way: a desktop entry in $XDG_CONFIG_HOME/autostart. A
// switched-off entry stays in place marked Hidden, so that it can be switched on again later.

#include <QString>
#include <QStringList>

namespace vtx::platform {

enum class AutostartState { Missing, Enabled, Disabled };

struct AutostartEntry {
    QString id;        // the file name: "<id>.desktop"
    QString name;      // what the desktop's session settings show
    QString program;   // full path
    QStringList arguments;
};

QString autostartEntryPath(const QString &id);
// Writes the entry whole, switched on or off; false with the reason.
bool writeAutostartEntry(const AutostartEntry &entry, bool enabled, QString *error = nullptr);
AutostartState autostartState(const QString &id);
bool removeAutostartEntry(const QString &id);

} // namespace vtx::platform
