#include "platform/app/InstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace vtx::platform {

namespace {
std::unique_ptr<QLockFile> &held()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}
} // namespace

QString instanceLockPath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString safe = name;
    for (QChar &c : safe)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('-');
    return folder + QLatin1Char('/') + safe + QLatin1String(".lock");
}

bool acquireInstanceLock(const QString &name)
{
    const QString path = instanceLockPath(name);
    if (held() && held()->fileName() == path)
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(path);
    // Only a dead owner makes the lock stale, never its age: a copy may run for weeks.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    static bool releasedWithApplication = false;
    if (!releasedWithApplication) {
        // Tests end with the application, not with the process.
        qAddPostRoutine(releaseInstanceLock);
        releasedWithApplication = true;
    }
    held() = std::move(lock);
    return true;
}

void releaseInstanceLock()
{
    held().reset();
}

} // namespace vtx::platform
