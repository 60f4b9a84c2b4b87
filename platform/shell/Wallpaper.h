#pragma once
// The desktop wallpaper, set through the desktop's own setting where the desktop has one we know.
// Nothing here pretends: a desktop without such a setting, or one that refuses, gives false and a
// reason the user can read.

#include <QString>

namespace vtx::platform::shell {

// Makes the picture file the wallpaper, centred, neither stretched nor tiled.
bool setDesktopWallpaper(const QString &imagePath, QString *reason = nullptr);
// Leaves the desktop without a wallpaper picture.
bool clearDesktopWallpaper(QString *reason = nullptr);

} // namespace vtx::platform::shell
