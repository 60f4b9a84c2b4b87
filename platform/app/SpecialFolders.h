#pragma once
// The folders a Windows program finds through the system, mapped to their nearest meaning here.

#include <QString>

namespace vtx::platform {

// The folder of the user's own system-wide files: the home folder.
QString windowsFolder();
// The folder of the system's shared libraries.
QString systemFolder();
// The system's temporary folder (TMPDIR, else /tmp).
QString systemTempFolder();
// A shell special folder by its number (0 desktop, 5 documents, 13 music, 14 videos, 16 desktop folder,
// 20 fonts, 26 per-user settings, 28 per-user data, 39 pictures); empty when there is no such folder here
// or it does not exist.
QString specialFolder(int id);

} // namespace vtx::platform
