#include "platform/os/WholeFile.h"

#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>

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

std::optional<QByteArray> readWhole(const QString &path, qint64 limit, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return refuse(error, qt_error_string(errno));
    // Opening a pipe waits for a program to write to it; a device may never end.
    if (!S_ISREG(st.st_mode))
        return refuse(error, notOrdinary());
    if (st.st_size > limit)
        return refuse(error, tooLarge());
    // Without waiting, should the name have been given to a pipe since.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refuse(error, qt_error_string(errno));
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &st) != 0)
        return refuse(error, qt_error_string(errno));
    if (!S_ISREG(st.st_mode))
        return refuse(error, notOrdinary());
    // The size read above is only a hint: a file that grows, or a file of the system's that says it is empty,
    // is read up to one byte past the limit and no further.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(std::max<qint64>(st.st_size, 0), limit) + 1));
    constexpr qint64 kChunk = 1 << 16;
    while (bytes.size() <= limit) {
        const qint64 want = std::min<qint64>(kChunk, limit + 1 - bytes.size());
        const qsizetype had = bytes.size();
        bytes.resize(had + qsizetype(want));
        const ssize_t got = ::read(fd, bytes.data() + had, size_t(want));
        const int failure = got < 0 ? errno : 0;
        bytes.resize(had + qsizetype(std::max<ssize_t>(got, 0)));
        if (failure == EINTR)
            continue;
        if (failure != 0)
            return refuse(error, qt_error_string(failure));
        if (got == 0)
            break;
    }
    if (bytes.size() > limit)
        return refuse(error, tooLarge());
    return bytes;
}

} // namespace vtx::platform::os
