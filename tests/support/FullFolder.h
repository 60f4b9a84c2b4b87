#pragma once
// A folder on a disk that is full, for the tests of what the program does when it cannot write.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vtx::test {

// A folder on a file system of 256 KB and 128 files, filled to its last byte or its last file, where the test
// may mount one.
class FullFolder {
public:
    FullFolder() : m_path(m_dir.filePath(QStringLiteral("full")))
    {
        QDir().mkpath(m_path);
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0, "size=256k,nr_inodes=128") == 0;
    }
    ~FullFolder()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString folder() const { return m_path; }
    QString path(const QString &name) const { return m_path + QLatin1Char('/') + name; }
    QStringList entries() const
    {
        return QDir(m_path).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Files that are there before the disk fills.
    void put(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
        ASSERT_TRUE(f.flush()) << "no room for " << name.toStdString();
    }
    // Fills the disk, then gives back `leave` bytes of it.
    void fill(off_t leave = 0)
    {
        const int fd =
            ::open(QFile::encodeName(path(QStringLiteral("filler"))).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const char block[4096] = {};
        for (size_t size = sizeof block; size > 0; size /= 2)
            while (::write(fd, block, size) == ssize_t(size)) {
            }
        const off_t end = ::lseek(fd, 0, SEEK_END);
        ASSERT_GE(end, leave);
        ASSERT_EQ(::ftruncate(fd, end - leave), 0);
        ::close(fd);
    }

    // Takes every file the disk can hold, leaving bytes to spare but no room for another file.
    void fillNames()
    {
        for (int n = 0;; ++n) {
            const int fd = ::open(QFile::encodeName(path(QStringLiteral("name-%1").arg(n))).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) {
                ASSERT_EQ(errno, ENOSPC);
                return;
            }
            ::close(fd);
        }
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
};

} // namespace vtx::test
