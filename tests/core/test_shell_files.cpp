// File tests, copy and delete, the program's temporary files and the export folder's icon, on real
// files in temporary folders.
#include "core/ProgramFolder.h"
#include "core/ShellFolders.h"
#include "core/globals.h"
#include "platform/ui/MessageBox.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::platform::MessageBox;
using vtx::test::writeFile;

namespace {

// An unreadable or missing file also gives an empty array, so a comparison with non-empty content
// proves that the file exists as well as what it holds.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own m_dir, which is removed with its content when the test object is
// destroyed. There is no TearDown, so a test that sets program globals has to put them back
// itself.
class ShellFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No test here runs Main, which otherwise leaves this global with the same value. The
        // expected failure messages contain these line breaks.
        g_CrLf2 = QStringLiteral("\r\n\r\n");
        MessageBox::setUnattended(true);
        // The record of shown boxes is static and outlives a test, so it is emptied here.
        // Otherwise the size checks would count the messages of earlier tests.
        MessageBox::clearShownMessages();
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    static QList<MessageBox::Shown> boxes() { return MessageBox::shownMessages(); }

    QTemporaryDir m_dir;
};

TEST_F(ShellFiles, FileExistsFindsHiddenFilesButNotFolders)
{
    writeFile(path(QStringLiteral("games.vcs")), "x");
    writeFile(path(QStringLiteral(".hidden")), "x");
    QDir(m_dir.path()).mkdir(QStringLiteral("folder"));
    const struct {
        QString path;
        bool exists;
    } cases[] = {
        {path(QStringLiteral("games.vcs")), true},
        {path(QStringLiteral(".hidden")), true},
        {path(QStringLiteral("folder")), false},
        {path(QStringLiteral("missing.vcs")), false},
        {QString(), false},
    };
    // A folder counts as missing, and so does a null path, although the folder is really there on
    // disk.
    for (const auto &c : cases)
        EXPECT_EQ(File_Exists(c.path), c.exists) << c.path.toStdString();
}

TEST_F(ShellFiles, DeleteToTheTrashCanBeUndoneDeleteForGoodCannot)
{
    // In the freedesktop trash layout the trashed files themselves lie under Trash/files in the
    // user's data folder.
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/Trash/files");
    writeFile(path(QStringLiteral("undoable.sdf")), "keep me");
    writeFile(path(QStringLiteral("gone.sdf")), "bye");

    // The last argument selects the kind of delete: -1 moves the file to the trash, 0 removes it
    // for good. A result of 0 means success in both cases.
    EXPECT_EQ(Shell_Delete_File(path(QStringLiteral("undoable.sdf")), -1), 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("undoable.sdf"))));
    EXPECT_EQ(readAll(trash + QLatin1String("/undoable.sdf")), QByteArray("keep me"));

    EXPECT_EQ(Shell_Delete_File(path(QStringLiteral("gone.sdf")), 0), 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("gone.sdf"))));
    // Checking the trash as well tells a permanent delete from a move, since the file has left its
    // old place either way.
    EXPECT_FALSE(QFileInfo::exists(trash + QLatin1String("/gone.sdf")));
    EXPECT_TRUE(boxes().isEmpty()) << "no question and no message on success";
}

TEST_F(ShellFiles, FailedDeleteIsToldAndReported)
{
    const QString missing = path(QStringLiteral("missing.sdf"));
    EXPECT_NE(Shell_Delete_File(missing, 0), 0);
    // This must be an ASSERT, because first() below may not be called on an empty list.
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().first().icon, MessageBox::Exclamation);
    EXPECT_EQ(boxes().first().text, QLatin1String("Unable to delete file:\r\n\r\n  ") + missing +
                                        QLatin1String(".\r\n\r\nPlease check the filename and try again."));
}

TEST_F(ShellFiles, CopyReplacesTheTargetOrFillsAFolder)
{
    const QString source = path(QStringLiteral("vtxmain.sdf"));
    writeFile(source, "historic data");
    // The old content has 22 bytes and the new one 13. A copy that overwrote without truncating
    // would leave "historic datar content", which the comparison below would catch.
    writeFile(path(QStringLiteral("old.sdf")), "old and longer content");
    QDir(m_dir.path()).mkdir(QStringLiteral("Backup"));

    EXPECT_EQ(Shell_Copy_File(source, path(QStringLiteral("copy.sdf")), -1), 0);
    EXPECT_EQ(readAll(path(QStringLiteral("copy.sdf"))), QByteArray("historic data"));
    EXPECT_EQ(Shell_Copy_File(source, path(QStringLiteral("old.sdf")), 0), 0);
    EXPECT_EQ(readAll(path(QStringLiteral("old.sdf"))), QByteArray("historic data"));
    // The target is an existing folder here, so the copy goes inside it under the source's own
    // name, Backup/vtxmain.sdf.
    EXPECT_EQ(Shell_Copy_File(source, path(QStringLiteral("Backup")), 0), 0);
    EXPECT_EQ(readAll(path(QStringLiteral("Backup/vtxmain.sdf"))), QByteArray("historic data"));
    EXPECT_EQ(readAll(source), QByteArray("historic data"));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(ShellFiles, FailedCopyIsToldAndLeavesTheTargetAlone)
{
    const QString target = path(QStringLiteral("target.sdf"));
    writeFile(target, "still here");
    const QString missing = path(QStringLiteral("missing.sdf"));
    // The source is missing while the target exists. The target may therefore not be emptied or
    // removed before the source is known to be readable.
    EXPECT_NE(Shell_Copy_File(missing, target, 0), 0);
    EXPECT_EQ(readAll(target), QByteArray("still here"));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().first().text, QLatin1String("Unable to copy file:\r\n\r\n  ") + missing +
                                        QLatin1String("\r\n\r\nto\r\n\r\n  ") + target +
                                        QLatin1String("\r\n\r\nPlease check source file and destination path and "
                                                      "try again."));

    // Now the source exists but the destination folder does not. The first box has not been
    // cleared, so a second message brings the count to 2.
    EXPECT_NE(Shell_Copy_File(target, path(QStringLiteral("no/such/folder/x.sdf")), 0), 0);
    EXPECT_EQ(boxes().size(), 2);
}

TEST_F(ShellFiles, ExitDeletesOnlyTheTemporaryFilesThisRunMade)
{
    g_TempDir = m_dir.path();
    const QString vcs = makeTempFile(QStringLiteral("vcs"));
    const QString tmp = makeTempFile(QStringLiteral("TMP"));
    // The extension comes out in capitals whatever the caller passes: "vcs" has to give a name
    // such as ~VXABCD.VCS.
    const QRegularExpression pattern(QStringLiteral("^~VX[A-Z0-9]{4}\\.(VCS|TMP)$"));
    EXPECT_TRUE(pattern.match(QFileInfo(vcs).fileName()).hasMatch()) << vcs.toStdString();
    EXPECT_TRUE(pattern.match(QFileInfo(tmp).fileName()).hasMatch()) << tmp.toStdString();
    // Neither the group nor others may read the file: mode 0600 passes, while 0640 leaves
    // ReadGroup set and fails.
    EXPECT_EQ(QFileInfo(vcs).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // Same-looking names that another program left in the shared folder.
    const QString foreign = path(QStringLiteral("~VXABCD.TMP"));
    // This name fits the pattern above exactly, so a cleanup that deleted by pattern would take it
    // too. It survives only if the cleanup goes by the names this run made.
    writeFile(foreign, "someone else's");
    // A name of ours that was swapped for a link to somebody's file meanwhile.
    const QString victim = path(QStringLiteral("victim.txt"));
    writeFile(victim, "precious");
    // The name has to come from makeTempFile first, so that it belongs to this run, before the
    // file is replaced by a link.
    const QString swapped = makeTempFile(QStringLiteral("TMP"));
    QFile::remove(swapped);
    ASSERT_TRUE(QFile::link(victim, swapped));

    Delete_Temp_Files();
    EXPECT_FALSE(QFileInfo::exists(vcs));
    EXPECT_FALSE(QFileInfo::exists(tmp));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_EQ(readAll(victim), QByteArray("precious"));
    // The link itself must stay as well as the file behind it: a name that no longer holds what
    // this run made is left alone.
    EXPECT_TRUE(QFileInfo(swapped).isSymLink());
    // The global outlives the test while the folder does not, so it may not go on naming it.
    g_TempDir.clear();
}

TEST_F(ShellFiles, ExportFolderGetsItsIconEntryAndAMissingFolderIsLeftAlone)
{
    // The program folder is only named and never created. The entry is written all the same, so
    // the icon's path is checked as text and the picture need not exist.
    setProgramFolder(path(QStringLiteral("program")));
    g_ExportPath = path(QStringLiteral("My Stats"));
    Write_Export_Folder_Icon();
    EXPECT_FALSE(QFileInfo::exists(g_ExportPath)) << "the export folder is not made";

    QDir(m_dir.path()).mkdir(QStringLiteral("My Stats"));
    Write_Export_Folder_Icon();
    ASSERT_TRUE(File_Exists(exportFolderIconFile()));
    EXPECT_EQ(QFileInfo(exportFolderIconFile()).dir().path(), g_ExportPath);
    // The entry is read back as an INI file, where "Desktop Entry/Icon" means the key Icon in the
    // group [Desktop Entry].
    QSettings entry(exportFolderIconFile(), QSettings::IniFormat);
    EXPECT_EQ(entry.value(QStringLiteral("Desktop Entry/Icon")).toString(),
              QDir(systemFilesFolder()).filePath(QStringLiteral("mystats.png")));
    g_ExportPath.clear();
    setProgramFolder(QString());
}

TEST_F(ShellFiles, SpecialFoldersFallBackOnTheWindowsFolder)
{
    // HOME has to be changed before Get_Windows_Directory is called, because that function answers
    // with the home folder.
    vtx::test::ScopedEnv home("HOME", m_dir.path());
    g_WindowsDir = Get_Windows_Directory();
    EXPECT_EQ(g_WindowsDir, m_dir.path());
    EXPECT_EQ(Get_Special_Folder(999), g_WindowsDir);
    // The new home folder is empty, so the documents folder is created before folder number 5 is
    // asked for. The unknown number 999 above gets the Windows folder.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(Get_Special_Folder(5), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

} // namespace
