#include "platform/registry/Registry.h"

#include "platform/os/WholeFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vtx::platform {

namespace {

constexpr int kLockWaitMs = 10000;
const QLatin1String kFormatKey("varsitex-registry");
const QLatin1String kKeysKey("keys");

struct Value {
    QString name;
    QVariant data; // QString or quint32
};

struct Key {
    QString path;
    QHash<QString, Value> values; // folded name -> value
};

using Keys = QHash<QString, Key>; // folded path -> key

// Identifies one version of the store file: it is replaced as a whole, so a new version is a new inode.
struct Stamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    qint64 mtimeNs = 0;
    bool operator==(const Stamp &) const = default;
};

// An exclusive lock on the file beside the store; the system lets go of it when the process ends, so a
// program that dies never leaves the other one waiting.
class FileLock {
public:
    explicit FileLock(int fd) : m_fd(fd) {}
    ~FileLock() { ::close(m_fd); }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int m_fd;
};

// A store set aside keeps its writes in memory (Held) or replaces the file whole at the next write.
enum class Aside { None, Held, ReplaceOnWrite };

struct Store {
    QMutex mutex;
    Aside aside = Aside::None;
    bool cached = false;
    Stamp stamp;
    Keys keys;
    // An open batch holds the lock; its writes wait in `keys` until the commit.
    int batchDepth = 0;
    bool dirty = false;
    std::unique_ptr<FileLock> batchLock;
    // Since the last write failed and until one succeeds: what the system said went wrong ("" when nothing).
    std::optional<QString> failure;
};

QString &folderOverride()
{
    static QString folder;
    return folder;
}

Store &storeFor(RootKey root)
{
    static Store classes, user;
    return root == RootKey::ClassesRoot ? classes : user;
}

QString fileName(RootKey root)
{
    return root == RootKey::ClassesRoot ? QStringLiteral("file-types.json") : QStringLiteral("settings.json");
}

// The name the store had in earlier versions; a store found only under it is taken over once.
QString oldFileName(RootKey root)
{
    return root == RootKey::ClassesRoot ? QStringLiteral("HKEY_CLASSES_ROOT.json")
                                        : QStringLiteral("HKEY_CURRENT_USER.json");
}

QStringList pathParts(const QString &keyPath)
{
    return keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString fold(const QString &name)
{
    return name.toCaseFolded();
}

Stamp stampOf(const struct stat &st)
{
    Stamp s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

long parse(const QByteArray &bytes, Keys *keys)
{
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject() || !doc.object().contains(kFormatKey))
        return Registry::Corrupt;
    const QJsonValue all = doc.object().value(kKeysKey);
    if (!all.isObject())
        return Registry::Corrupt;
    Keys out;
    const QJsonObject obj = all.toObject();
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (!it.value().isObject())
            return Registry::Corrupt;
        const QString path = pathParts(it.key()).join(QLatin1Char('\\'));
        Key &k = out[fold(path)];
        if (k.path.isEmpty())
            k.path = path;
        const QJsonObject values = it.value().toObject();
        for (auto v = values.begin(); v != values.end(); ++v) {
            Value val;
            val.name = v.key();
            if (v.value().isString()) {
                val.data = v.value().toString();
            } else if (v.value().isDouble()) {
                const double d = v.value().toDouble();
                if (d < 0 || d > 4294967295.0 || d != double(quint64(d)))
                    return Registry::Corrupt;
                val.data = QVariant::fromValue(quint32(quint64(d)));
            } else {
                return Registry::Corrupt;
            }
            k.values.insert(fold(val.name), val);
        }
    }
    *keys = std::move(out);
    return Registry::Success;
}

QByteArray serialize(const Keys &keys)
{
    QJsonObject all;
    for (const Key &k : keys) {
        QJsonObject values;
        for (const Value &v : k.values) {
            if (v.data.typeId() == QMetaType::UInt)
                values.insert(v.name, double(v.data.toUInt()));
            else
                values.insert(v.name, v.data.toString());
        }
        all.insert(k.path, values);
    }
    QJsonObject top;
    top.insert(kFormatKey, 1);
    top.insert(kKeysKey, all);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

// Brings the cached copy up to date with the file. Called with the store's mutex held.
long refresh(RootKey root, Store &store)
{
    if (store.batchDepth > 0)
        return Registry::Success; // nobody else can write while the batch holds the lock
    if (store.aside != Aside::None)
        return Registry::Success; // the copy in memory is the store
    const QString path = Registry::storeFile(root);
    struct stat st;
    int found = ::stat(QFile::encodeName(path).constData(), &st);
    if (found != 0 && errno == ENOENT) {
        // Renamed whole, so that no setting of the earlier name is lost; a second copy of the program
        // doing the same at once finds the old name gone and the new one there.
        const QString old = Registry::storeFolder() + QLatin1Char('/') + oldFileName(root);
        if (::rename(QFile::encodeName(old).constData(), QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
            found = ::stat(QFile::encodeName(path).constData(), &st);
    }
    if (found != 0) {
        if (errno != ENOENT)
            return Registry::CannotRead;
        store.keys.clear();
        store.stamp = Stamp{};
        store.cached = true;
        return Registry::Success;
    }
    if (store.cached && store.stamp == stampOf(st))
        return Registry::Success;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Registry::CannotRead;
    // The stamp of the file actually read, in case it was replaced since the stat above.
    struct stat opened;
    if (::fstat(f.handle(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return Registry::CannotRead;
    Keys keys;
    const long rc = parse(f.readAll(), &keys);
    if (rc != Registry::Success) {
        store.cached = false;
        return rc;
    }
    store.keys = std::move(keys);
    store.stamp = stampOf(opened);
    store.cached = true;
    return Registry::Success;
}

Key *findKey(Store &store, const QString &keyPath)
{
    const QString path = pathParts(keyPath).join(QLatin1Char('\\'));
    auto it = store.keys.find(fold(path));
    return it == store.keys.end() ? nullptr : &it.value();
}

// The system's words for the last failed call.
QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Takes the store's lock, or says why not in `reason`. Called with the store's mutex held.
long takeLock(RootKey root, std::unique_ptr<FileLock> *lock, QString *reason)
{
    if (!QDir().mkpath(Registry::storeFolder())) {
        *reason = QStringLiteral("The folder %1 cannot be made.").arg(Registry::storeFolder());
        return Registry::AccessDenied;
    }
    const QByteArray path = QFile::encodeName(Registry::storeFile(root) + QLatin1String(".lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        *reason = systemReason();
        return Registry::AccessDenied;
    }
    auto l = std::make_unique<FileLock>(fd);
    // A write holds the lock for a few milliseconds: ask often rather than back off.
    QDeadlineTimer deadline(kLockWaitMs);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            *reason = systemReason();
            return Registry::AccessDenied;
        }
        if (deadline.hasExpired())
            return Registry::Busy;
        QThread::msleep(2);
    }
    *lock = std::move(l);
    return Registry::Success;
}

// Replaces the file with `keys`, or keeps the system's reason it could not. Called with the lock held.
long save(RootKey root, Store &store, Keys keys)
{
    const QString path = Registry::storeFile(root);
    QSaveFile out(path);
    bool written = out.open(QIODevice::WriteOnly);
    if (written) {
        out.write(serialize(keys));
        written = os::commitWhole(out);
    }
    if (!written) {
        store.failure = out.errorString();
        return Registry::AccessDenied;
    }
    store.failure.reset();
    // The lock is still held, so the file on disk is the one just written.
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        store.keys = std::move(keys);
        store.stamp = stampOf(st);
        store.cached = true;
    } else {
        store.cached = false;
    }
    return Registry::Success;
}

// Runs `change` on an up-to-date copy under the lock and writes the result back atomically.
template <typename Change> long modify(RootKey root, Change change)
{
    Store &store = storeFor(root);
    QMutexLocker guard(&store.mutex);
    if (store.batchDepth > 0) {
        const long rc = change(store.keys);
        if (rc == Registry::Success)
            store.dirty = true;
        return rc;
    }
    if (store.aside == Aside::Held)
        return change(store.keys);
    std::unique_ptr<FileLock> lock;
    QString reason;
    long rc = takeLock(root, &lock, &reason);
    if (rc == Registry::Success)
        rc = refresh(root, store);
    if (rc != Registry::Success) {
        store.failure = reason;
        return rc;
    }
    Keys keys = store.keys;
    rc = change(keys);
    if (rc != Registry::Success)
        return rc;
    if (store.aside == Aside::None)
        return save(root, store, std::move(keys));
    // The file set aside is replaced whole; when it cannot be, the copy in memory goes on alone.
    rc = save(root, store, keys);
    if (rc == Registry::Success) {
        store.aside = Aside::None;
    } else {
        store.keys = std::move(keys);
        store.aside = Aside::Held;
    }
    return rc;
}

// True when the store file already holds this value: windows write back their settings at every opening
// and closing, mostly unchanged, and each write replaces the file and waits for the disk.
bool holds(RootKey root, const QString &keyPath, const QString &valueName, const QVariant &data)
{
    Store &store = storeFor(root);
    QMutexLocker guard(&store.mutex);
    if (store.batchDepth > 0 || store.aside != Aside::None || refresh(root, store) != Registry::Success)
        return false;
    const Key *k = findKey(store, keyPath);
    if (!k)
        return false;
    const auto it = k->values.constFind(fold(valueName));
    return it != k->values.cend() && it->data.typeId() == data.typeId() && it->data == data;
}

long setValue(RootKey root, const QString &keyPath, const QString &valueName, const QVariant &data)
{
    const QStringList parts = pathParts(keyPath);
    if (parts.isEmpty())
        return Registry::NotFound;
    if (holds(root, keyPath, valueName, data))
        return Registry::Success;
    return modify(root, [&](Keys &keys) {
        QString path;
        for (const QString &part : parts) {
            path = path.isEmpty() ? part : path + QLatin1Char('\\') + part;
            Key &k = keys[fold(path)];
            if (k.path.isEmpty())
                k.path = path;
        }
        Key &k = keys[fold(path)];
        auto it = k.values.find(fold(valueName));
        if (it != k.values.end())
            it->data = data;
        else
            k.values.insert(fold(valueName), Value{valueName, data});
        return long(Registry::Success);
    });
}

} // namespace

long Registry::writeString(RootKey root, const QString &keyPath, const QString &valueName, const QString &data)
{
    return setValue(root, keyPath, valueName, data.isNull() ? QString(QLatin1String("")) : data);
}

long Registry::writeDword(RootKey root, const QString &keyPath, const QString &valueName, quint32 data)
{
    return setValue(root, keyPath, valueName, QVariant::fromValue(data));
}

std::optional<QVariant> Registry::readValue(RootKey root, const QString &keyPath, const QString &valueName, long *error)
{
    Store &store = storeFor(root);
    QMutexLocker guard(&store.mutex);
    long rc = refresh(root, store);
    std::optional<QVariant> out;
    if (rc == Success) {
        rc = NotFound;
        if (const Key *k = findKey(store, keyPath)) {
            auto it = k->values.find(fold(valueName));
            if (it != k->values.end()) {
                out = it->data;
                rc = Success;
            }
        }
    }
    if (error)
        *error = rc;
    return out;
}

bool Registry::keyExists(RootKey root, const QString &keyPath, long *error)
{
    Store &store = storeFor(root);
    QMutexLocker guard(&store.mutex);
    const long rc = refresh(root, store);
    if (error)
        *error = rc;
    return rc == Success && findKey(store, keyPath) != nullptr;
}

long Registry::deleteValue(RootKey root, const QString &keyPath, const QString &valueName)
{
    {
        // Nothing to write when there is nothing to delete.
        long rc = Success;
        if (!keyExists(root, keyPath, &rc))
            return rc == Success ? NotFound : rc;
    }
    return modify(root, [&](Keys &keys) {
        auto k = keys.find(fold(pathParts(keyPath).join(QLatin1Char('\\'))));
        if (k == keys.end() || k->values.remove(fold(valueName)) == 0)
            return long(NotFound);
        return long(Success);
    });
}

long Registry::beginBatch(RootKey root)
{
    Store &store = storeFor(root);
    QMutexLocker guard(&store.mutex);
    if (store.batchDepth > 0 || store.aside == Aside::Held) {
        ++store.batchDepth;
        return Success;
    }
    std::unique_ptr<FileLock> lock;
    QString reason;
    long rc = takeLock(root, &lock, &reason);
    if (rc != Success)
        return rc;
    rc = refresh(root, store);
    if (rc != Success)
        return rc;
    store.batchLock = std::move(lock);
    store.batchDepth = 1;
    store.dirty = false;
    return Success;
}

long Registry::commitBatch(RootKey root)
{
    Store &store = storeFor(root);
    QMutexLocker guard(&store.mutex);
    if (store.batchDepth == 0)
        return NotFound;
    if (--store.batchDepth > 0)
        return Success;
    long rc = Success;
    if (store.dirty && store.aside != Aside::Held) {
        Keys keys = store.keys;
        rc = save(root, store, std::move(keys));
        if (store.aside == Aside::ReplaceOnWrite)
            store.aside = rc == Success ? Aside::None : Aside::Held; // the gathered values stay in memory
        else if (rc != Success)
            store.cached = false; // the gathered values were not stored: read the file again
    }
    store.dirty = false;
    store.batchLock.reset();
    return rc;
}

bool Registry::inBatch(RootKey root)
{
    Store &store = storeFor(root);
    QMutexLocker guard(&store.mutex);
    return store.batchDepth > 0;
}

long Registry::check(RootKey root)
{
    Store &store = storeFor(root);
    QMutexLocker guard(&store.mutex);
    return refresh(root, store);
}

void Registry::setAside(RootKey root)
{
    Store &store = storeFor(root);
    QMutexLocker guard(&store.mutex);
    store.keys.clear();
    store.cached = true;
    store.aside = Aside::Held;
}

void Registry::letWritesThrough(RootKey root)
{
    Store &store = storeFor(root);
    QMutexLocker guard(&store.mutex);
    if (store.aside == Aside::Held)
        store.aside = Aside::ReplaceOnWrite;
}

QString Registry::errorText(long error)
{
    switch (error) {
    case Success:
        return QStringLiteral("The operation completed successfully.");
    case NotFound:
        return QStringLiteral("The system cannot find the key or value specified.");
    case AccessDenied:
        return QStringLiteral("Access is denied: the settings store cannot be written.");
    case Busy:
        return QStringLiteral("The settings store is locked by another program.");
    case CannotRead:
        return QStringLiteral("The settings store cannot be read.");
    case Corrupt:
        return QStringLiteral("The settings store is damaged.");
    default:
        return QStringLiteral("Unknown error %1.").arg(error);
    }
}

QString Registry::failureText(RootKey root, long error)
{
    Store &store = storeFor(root);
    QMutexLocker guard(&store.mutex);
    return store.failure && !store.failure->isEmpty() ? *store.failure : errorText(error);
}

bool Registry::writesFailing(RootKey root)
{
    Store &store = storeFor(root);
    QMutexLocker guard(&store.mutex);
    return store.failure.has_value();
}

QString Registry::storeFile(RootKey root)
{
    return storeFolder() + QLatin1Char('/') + fileName(root);
}

QString Registry::storeFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/varsitex");
}

void Registry::setStoreFolder(const QString &folder)
{
    folderOverride() = folder;
    for (RootKey root : {RootKey::ClassesRoot, RootKey::CurrentUser}) {
        Store &store = storeFor(root);
        QMutexLocker guard(&store.mutex);
        store.cached = false;
        store.keys.clear();
        store.aside = Aside::None;
        store.failure.reset();
    }
}

} // namespace vtx::platform
