// A copy takes a file as it stood when opened: one that changes while it is copied is refused, one past the
// limit is refused unread, and a copy refused or stopped leaves the target as it was.
#include "platform/os/WholeFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <sys/time.h>

using namespace vtx::platform::os;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(CopyWhole, AFileThatChangesWhileCopiedIsRefusedAndTheTargetStaysAsItWas)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from.sdf")), to = dir.filePath(QStringLiteral("to.sdf"));
    QByteArray content(3 << 20, '\0');
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 % 251);
    const auto write = [&](const char *mode, qint64 at, const QByteArray &bytes) {
        QFile f(from);
        ASSERT_TRUE(f.open(*mode == 'a' ? QIODevice::Append : QIODevice::ReadWrite));
        if (*mode != 'a')
            f.seek(at);
        f.write(bytes);
    };
    const struct Case {
        const char *what;
        std::function<void()> spoil; // after the first block
        CopyResult result;
        const char *reason;
        qint64 limit = std::numeric_limits<qint64>::max();
        bool stop = false;
    } cases[] = {
        {"unchanged", {}, CopyResult::Copied, ""},
        {"grown", [&] { write("a", 0, "more"); }, CopyResult::ReadFailed, "changed while it was being copied"},
        {"written in place", [&] { write("w", 10, "over"); }, CopyResult::ReadFailed,
         "changed while it was being copied"},
        // The name given to another file: what was opened is still the file as it stood.
        {"replaced",
         [&] {
             vtx::test::writeFile(from + QLatin1String(".new"), "another file");
             ASSERT_EQ(::rename(QFile::encodeName(from + QLatin1String(".new")).constData(),
                                QFile::encodeName(from).constData()),
                       0);
         },
         CopyResult::Copied, ""},
        {"cut short", [&] { ASSERT_TRUE(QFile::resize(from, (3 << 20) / 2)); }, CopyResult::ReadFailed,
         "changed while it was being copied"},
        {"larger than the limit", {}, CopyResult::ReadFailed, "The file is too large.", (3 << 20) - 1},
        {"stopped", {}, CopyResult::Stopped, "", std::numeric_limits<qint64>::max(), true},
    };
    for (const Case &c : cases) {
        vtx::test::writeFile(from, content);
        // Written long ago, so that a change now tells by its time as well as by its size.
        const struct timeval past[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(from).constData(), past), 0);
        vtx::test::writeFile(to, "the old file");
        CopyOptions options;
        options.limit = c.limit;
        int blocks = 0;
        qint64 seen = 0;
        options.progress = [&](qint64 copied, qint64 whole) {
            EXPECT_EQ(whole, content.size()) << c.what;
            EXPECT_GT(copied, seen) << c.what;
            seen = copied;
            if (++blocks == 1 && c.spoil)
                c.spoil();
            return !c.stop;
        };
        QString error;
        EXPECT_EQ(copyWhole(from, to, &error, options), c.result) << c.what;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.what << ": " << error.toStdString();
        if (c.result == CopyResult::Copied) {
            EXPECT_EQ(readAll(to), content) << c.what;
        } else {
            EXPECT_EQ(readAll(to), "the old file") << c.what;
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << c.what << ": nothing left";
        if (c.limit < content.size()) {
            EXPECT_EQ(blocks, 0) << c.what << ": refused unread";
        }
    }
}
