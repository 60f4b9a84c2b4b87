/*
 * Finds a sound as a .wav file below sounds/freedesktop in the data folders. Stereo is tried in
 * all of them before mono, and the first file found is given back.
 */
#include "platform/audio/SoundTheme.h"

#include <QStandardPaths>

namespace vtx::platform::audio {

QString findThemeSound(const QString &name)
{
    // The name becomes part of a path, so it may not bring folders of its own.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    for (const char *output : {"stereo", "mono"}) {
        const QString relative = QLatin1String("sounds/freedesktop/") + QLatin1String(output) + QLatin1Char('/') +
                                 name + QLatin1String(".wav");
        const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace vtx::platform::audio
