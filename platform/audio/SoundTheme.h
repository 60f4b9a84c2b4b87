#pragma once
// Sounds of the desktop's freedesktop sound theme, for events the desktop rather than the program owns.

#include <QString>

namespace vtx::platform::audio {

// The wave file of a sound name ("link-pressed") in the freedesktop theme of the data folders, or empty.
// Only wave files count, as they are what the player plays.
QString findThemeSound(const QString &name);

} // namespace vtx::platform::audio
