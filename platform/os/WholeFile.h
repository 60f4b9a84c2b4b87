#pragma once
// A file written through QSaveFile replaces the old one only once every byte of it is on the disk.

class QSaveFile;

namespace vtx::platform::os {

// Writes what the file still holds in its buffer and, only when all of it was written, puts the new file in
// place of the old. On a failure the old file stays as it was, no new file is left, and the file's
// errorString() gives the reason (a full disk, a size limit).
bool commitWhole(QSaveFile &file);

} // namespace vtx::platform::os
