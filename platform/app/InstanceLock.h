#pragma once
// One running copy per program: a lock file in the user's runtime folder, held until the process ends.
// A lock left by a process that died is taken over.

#include <QString>

namespace vtx::platform {

// True when this process holds, or now takes, the lock named `name`; false when another running process
// holds it.
bool acquireInstanceLock(const QString &name);
// Lets go of the lock this process holds (tests).
void releaseInstanceLock();
QString instanceLockPath(const QString &name);

} // namespace vtx::platform
