#pragma once
// A file written through QSaveFile replaces the old one only once every byte of it is on the disk; a file
// read whole or copied is an ordinary file, read no further than a limit or its end.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <limits>
#include <optional>

class QFile;
class QIODevice;
class QSaveFile;

namespace vtx::platform::os {

// Writes all of `bytes` to the file. A write the disk took only part of is tried again for the rest, so that
// a failure leaves the system's reason ("No space left on device") in the file's errorString().
bool writeAll(QIODevice &file, QByteArrayView bytes);

// Writes what the file still holds in its buffer and, only when all of it was written, puts the new file in
// place of the old. On a failure the old file stays as it was, no new file is left, and the file's
// errorString() gives the reason (a full disk, a size limit).
bool commitWhole(QSaveFile &file);

// Opens `file` for reading when its name is an ordinary file, for a file read in parts. A named pipe, a
// device or a socket is refused without being opened, so that nothing waits on it and nothing is read
// without end. False with the reason otherwise.
bool openOrdinary(QFile &file, QString *error);

// How much a copy may take, and who watches it. A file larger than `limit` is refused unread. `progress`,
// when set, is called after each block, on the thread that copies, with the bytes copied and the whole;
// false stops the copy.
struct CopyOptions {
    qint64 limit = std::numeric_limits<qint64>::max();
    std::function<bool(qint64 copied, qint64 whole)> progress;
};

// Copies the ordinary file `from` to `to` in blocks, as openOrdinary opens it, and puts the copy in place as
// commitWhole does. What is copied is the file as it stood when opened, its size then and no more: a file
// that changes meanwhile (another program still writing it) is refused, since the copy would be of no one
// moment of it. On a failure or when stopped, `to` is as it was; which side failed, with the reason in
// `error`.
enum class CopyResult { Copied, ReadFailed, WriteFailed, Stopped };
CopyResult copyWhole(const QString &from, const QString &to, QString *error, const CopyOptions &options = {});

// The bytes of an ordinary file of at most `limit` bytes. A named pipe, a device or a socket is refused
// without being opened, so that nothing waits on it, and no more than the limit is read whatever the file
// says of its size. nullopt with the reason otherwise.
std::optional<QByteArray> readWhole(const QString &path, qint64 limit, QString *error);

} // namespace vtx::platform::os
