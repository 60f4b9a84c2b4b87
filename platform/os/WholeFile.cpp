#include "platform/os/WholeFile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vtx::platform::os {

bool writeAll(QIODevice &file, QByteArrayView bytes)
{
    // Qt gives no reason for a write that came up short; the next one fails with the system's.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += qsizetype(written);
    }
    return true;
}

bool commitWhole(QSaveFile &file)
{
    // commit() closes the file over a failed write of its buffer and renames it all the same: a full disk
    // would leave an empty file for a finished one. The buffer is written here, where its failure is seen;
    // the file left open is removed with the QSaveFile.
    if (!file.isOpen())
        return false;
    if (!file.flush()) {
        // A buffer the disk took only part of fails without a reason: what is left, tried once more, gives it.
        file.flush();
        return false;
    }
    if (file.error() != QFileDevice::NoError)
        return false;
    return file.commit();
}

namespace {

std::optional<QByteArray> refuse(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

QString notOrdinary()
{
    return QStringLiteral("It is not an ordinary file but a device, a named pipe or a socket.");
}

QString tooLarge()
{
    return QStringLiteral("The file is too large.");
}

} // namespace

bool openOrdinary(QFile &file, QString *error)
{
    const auto refused = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QByteArray name = QFile::encodeName(file.fileName());
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return refused(qt_error_string(errno));
    // Opening a pipe waits for a program to write to it; a device may never end.
    if (!S_ISREG(st.st_mode))
        return refused(notOrdinary());
    // Without waiting, should the name have been given to a pipe since.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refused(qt_error_string(errno));
    const bool stated = ::fstat(fd, &st) == 0;
    if (!stated || !S_ISREG(st.st_mode)) {
        const QString reason = stated ? notOrdinary() : qt_error_string(errno);
        ::close(fd);
        return refused(reason);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused(file.errorString());
    }
    return true;
}

namespace {

QString changed()
{
    return QStringLiteral("The file changed while it was being copied: another program is still writing it.");
}

bool unchanged(const struct stat &now, const struct stat &then)
{
    return now.st_size == then.st_size && now.st_mtim.tv_sec == then.st_mtim.tv_sec &&
           now.st_mtim.tv_nsec == then.st_mtim.tv_nsec;
}

} // namespace

CopyResult copyWhole(const QString &from, const QString &to, QString *error, const CopyOptions &options)
{
    const auto failed = [error](CopyResult result, const QString &reason) {
        if (error)
            *error = reason;
        return result;
    };
    QFile source(from);
    QString reason;
    if (!openOrdinary(source, &reason))
        return failed(CopyResult::ReadFailed, reason);
    struct stat opened {};
    if (::fstat(source.handle(), &opened) != 0)
        return failed(CopyResult::ReadFailed, qt_error_string(errno));
    const qint64 whole = opened.st_size;
    if (whole > options.limit)
        return failed(CopyResult::ReadFailed, tooLarge());
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return failed(CopyResult::WriteFailed, target.errorString());
    // The file as it stood when opened: a file still growing would otherwise be copied until the disk is
    // full. Whether it stands so is asked after each block, so that a file being written is refused at once.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    struct stat now {};
    for (qint64 copied = 0; copied < whole;) {
        const qint64 got = source.read(buffer.data(), std::min<qint64>(buffer.size(), whole - copied));
        if (got < 0)
            return failed(CopyResult::ReadFailed, source.errorString());
        if (got == 0 || ::fstat(source.handle(), &now) != 0 || !unchanged(now, opened))
            return failed(CopyResult::ReadFailed, changed());
        if (!writeAll(target, QByteArrayView(buffer.constData(), qsizetype(got))))
            return failed(CopyResult::WriteFailed, target.errorString());
        copied += got;
        if (options.progress && !options.progress(copied, whole))
            return CopyResult::Stopped;
    }
    // Grown or written to since the last block.
    char more;
    const qint64 past = source.read(&more, 1);
    if (past < 0)
        return failed(CopyResult::ReadFailed, source.errorString());
    if (past > 0 || ::fstat(source.handle(), &now) != 0 || !unchanged(now, opened))
        return failed(CopyResult::ReadFailed, changed());
    if (!commitWhole(target))
        return failed(CopyResult::WriteFailed, target.errorString());
    return CopyResult::Copied;
}

std::optional<QByteArray> readWhole(const QString &path, qint64 limit, QString *error)
{
    QFile file(path);
    if (!openOrdinary(file, error))
        return std::nullopt;
    const qint64 size = file.size();
    if (size > limit)
        return refuse(error, tooLarge());
    // The size is only a hint: a file that grows, or a file of the system's that says it is empty, is read
    // up to one byte past the limit and no further.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(std::max<qint64>(size, 0), limit) + 1));
    constexpr qint64 kChunk = 1 << 16;
    while (bytes.size() <= limit) {
        const qint64 want = std::min<qint64>(kChunk, limit + 1 - bytes.size());
        const qsizetype had = bytes.size();
        bytes.resize(had + qsizetype(want));
        const qint64 got = file.read(bytes.data() + had, want);
        bytes.resize(had + qsizetype(std::max<qint64>(got, 0)));
        if (got < 0)
            return refuse(error, file.errorString());
        if (got == 0)
            break;
    }
    if (bytes.size() > limit)
        return refuse(error, tooLarge());
    return bytes;
}

} // namespace vtx::platform::os
