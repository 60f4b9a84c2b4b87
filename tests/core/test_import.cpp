// Importing a datafile and compacting one: every failure leaves the datafile in use intact and open (a
// named pipe or a device chosen is refused without waiting on it), an interrupted import never leaves a
// broken file, and a leftover compaction copy blocks nothing.

#include "core/DatafileImport.h"
#include "core/Datafiles.h"
#include "core/Maintenance.h"
#include "core/ProgramFolder.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "support/OpenDatafiles.h"
#include "support/PipeWatch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace vtx::core;
using vtx::platform::MessageBox;
namespace db = vtx::platform::db;

namespace {

// Tells one copy of the datafile from another. The sample has no row under this key, so an empty
// mark means the datafile in use was not replaced.
const char *kMarkKey = "IMPORTMARK";

// A copy of the sample weekly datafile that says which it is.
QString markedCopy(const QString &from, const QString &to, const QString &mark)
{
    // QFile::copy does not overwrite, so a copy left under this name has to go first.
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to));
    sqlite3 *h = nullptr;
    sqlite3_open(QFile::encodeName(to).constData(), &h);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, "INSERT OR REPLACE INTO \"Tolvar Registry\" (\"Key\", \"Value\") VALUES (?, ?)", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, kMarkKey, -1, SQLITE_TRANSIENT);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text. That is needed here because the
    // QByteArray from toUtf8() is a temporary that is gone before sqlite3_step runs.
    sqlite3_bind_text(st, 2, mark.toUtf8().constData(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    // The statement goes before the connection: sqlite3_close refuses to close while a prepared
    // statement is still outstanding, and the file would stay open during the import.
    sqlite3_finalize(st);
    sqlite3_close(h);
    return to;
}

// Goes straight through SQLite, so a case can plant a trigger or a view in a file before it is
// offered.
void runSql(const QString &file, const char *sql)
{
    sqlite3 *h = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &h);
    char *err = nullptr;
    EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    // The text belongs to SQLite and must be released with sqlite3_free, which accepts the null
    // left by a successful call.
    sqlite3_free(err);
    sqlite3_close(h);
}

// The mark of the weekly datafile in the data folder, read by a fresh engine with the password: "" when
// it has none (the original), or a failure when the file does not open or is damaged.
QString markOf(const QString &dataPath)
{
    const QString path = dataPath + QLatin1String("/zezidudu.sdf");
    // The pages are checked before anything is read. EXPECT does not stop the helper, so the mark
    // is still read and reported for a damaged file that opens.
    const db::Workspace::FileCheck check = db::Workspace::inspectDatabase(path, datafileConnect());
    EXPECT_TRUE(check.intact);
    db::Workspace ws(QStringLiteral("check"));
    db::Database d = ws.openDatabase(path, false, true, datafileConnect());
    db::Recordset rs = d.openSql(QStringLiteral("SELECT \"Value\" FROM \"Tolvar Registry\" WHERE \"Key\" = ?"),
                                 {QLatin1String(kMarkKey)});
    return rs.eof() ? QString() : rs.value(0).toString();
}

// Appends blocks of zeros to a file from a thread of its own, as a download or a copy still under way does,
// until stopped or until `cap` bytes are written.
class Appender {
public:
    Appender(const QString &path, qint64 cap)
        : m_thread([this, cap, name = QFile::encodeName(path)] {
              // No O_CREAT: for a missing file the descriptor is -1, the loop is skipped and
              // written() stays 0. O_APPEND puts each block at whatever the end of the file is at
              // that moment.
              const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
              const QByteArray block(256 * 1024, '\0');
              // The cap is tested before each block, so the total can pass it by less than one
              // block. With the cap of 64 MiB used below it is met exactly, after 256 blocks of
              // 256 KiB.
              while (fd >= 0 && !m_stop.load() && m_written.load() < cap) {
                  // A short or failed write ends the thread without being counted, so written()
                  // tells of whole blocks only.
                  if (::write(fd, block.constData(), size_t(block.size())) != block.size())
                      break;
                  m_written += block.size();
                  // With this pause 256 blocks take at least a quarter of a second, so the file
                  // keeps growing while the import copies it.
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
              if (fd >= 0)
                  ::close(fd);
          })
    {
    }
    // Joining here is a must: destroying a std::thread that is still joinable ends the program,
    // and the thread uses the two counters through `this` until it returns.
    ~Appender() { stop(); }
    Appender(const Appender &) = delete;
    Appender &operator=(const Appender &) = delete;

    qint64 written() const { return m_written.load(); }
    void stop()
    {
        m_stop = true;
        // After the first join the thread is no longer joinable, so a test may call stop() itself
        // and the destructor may call it again.
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_written{0};
    // Declared last on purpose. Members are initialised in the order of declaration, and the
    // thread starts running in its initialiser, so both atomics must already exist by then.
    std::thread m_thread;
};

// Each file of a folder with its size and the time it was last written.
std::string folderState(const QString &path)
{
    std::string state;
    // Sorting by name makes two walks over an unchanged folder give the same string. QDir::Hidden
    // brings in names that begin with a dot, such as the import's own ".import-" copies.
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : entries) {
        state += (info.fileName() + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ') +
                  QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('\n'))
                     .toStdString();
        // The entries of a subfolder follow the line of the folder itself, so a file that appears
        // in or vanishes from the backup folder changes the result too.
        if (info.isDir())
            state += folderState(info.filePath());
    }
    return state;
}

// Fixture of the import tests. The base class supplies a program folder with open datafiles, and
// m_offers is a separate folder for the files the user might choose. A test makes a file with
// offered(), passes it through the real import with import(), and then asks weeklyMark() which
// datafile the program is using.
class ImportTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        OpenDatafilesTest::SetUp();
        // The name rule compares the two digits after "fb" with this value, so the names offered
        // begin with "fb08", and "fb07rx05.sdf" is refused.
        g_NextSeasonYY = QStringLiteral("08");
    }
    void TearDown() override
    {
        // Hooks outlive a test unless they are cleared. The copy hook set below captures local
        // variables by reference, and a later import would call it after they are gone.
        setImportStepHook({});
        setImportCopyHook({});
        vtx::platform::setNextFileDialogAnswers({});
        OpenDatafilesTest::TearDown();
    }
    // Copies the weekly datafile of this test's own folder, so the offer has the right tables and
    // password and differs from the one in use by its mark alone.
    QString offered(const char *name, const QString &mark)
    {
        return markedCopy(m_folder.dataPath() + QLatin1String("/zezidudu.sdf"),
                          m_offers.path() + QLatin1Char('/') + QLatin1String(name), mark);
    }
    bool import(const QString &file)
    {
        vtx::platform::setNextFileDialogAnswers({vtx::platform::FileDialogAnswer{file, 1}});
        // Kind 1 is the weekly datafile, whose file names carry "rx"; the "hs" names belong to
        // kind 0.
        return Import_Datafile(1);
    }
    QString weeklyMark()
    {
        // Asks the connection the program itself holds, unlike markOf(), which opens the file
        // anew. It therefore also shows that the program has gone over to the new file, or has
        // stayed with the old one.
        db::Recordset rs = g_WeeklyDatafile.openSql(
            QStringLiteral("SELECT \"Value\" FROM \"Tolvar Registry\" WHERE \"Key\" = ?"), {QLatin1String(kMarkKey)});
        return rs.eof() ? QString() : rs.value(0).toString();
    }

    QTemporaryDir m_offers;
};

TEST_F(ImportTest, AGoodFileReplacesTheWeeklyDatafileWithABackup)
{
    const QString file = offered("fb08RX05.SDF", QStringLiteral("new"));
    ASSERT_TRUE(import(file));
    EXPECT_TRUE(g_WeeklyDatafile.isOpen());
    EXPECT_EQ(weeklyMark(), "new");
    EXPECT_TRUE(QFile::exists(m_folder.dataPath() + QLatin1String("/backup/zezidudu.old")));
    // ASSERT rather than EXPECT, because constLast() must not be called on an empty list.
    ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
    const QString text = MessageBox::shownMessages().constLast().text;
    EXPECT_TRUE(text.startsWith(QLatin1String("A new Weekly Statistics Datafile has been successfully imported.")));
    // The message names the folder the backup is really in.
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(m_folder.dataPath() + QLatin1String("/backup")) +
                              QLatin1String(" as 'zezidudu.old'.")))
        << text.toStdString();
    EXPECT_EQ(g_ImportPath, m_offers.path());
    const QStringList leftovers = {QStringLiteral(".import-*"), QStringLiteral("..import-*")};
    // Both patterns name hidden files. Without QDir::Hidden the list would come back empty even if
    // something had been left there.
    EXPECT_TRUE(QDir(m_folder.dataPath()).entryList(leftovers, QDir::Hidden | QDir::Files).isEmpty())
        << "neither the copy nor the lock file of the copy stays behind";

    // A second import replaces the earlier backup with the file it replaces.
    ASSERT_TRUE(import(offered("fb08rx06.sdf", QStringLiteral("newer"))));
    EXPECT_EQ(weeklyMark(), "newer");
}

// Each round offers a fresh copy marked "bad", spoils it, and imports it. If any of it got
// through, weeklyMark() would say "bad" instead of nothing, and the folder's state would differ.
TEST_F(ImportTest, EveryFaultLeavesTheDatafileInUseIntactAndOpen)
{
    // `spoil` stays empty when the name alone is the fault. `message` is a piece of text that the
    // last message box has to contain, so each fault must be refused for its own reason and not
    // for some other one.
    struct Case {
        const char *what;
        const char *name;
        std::function<void(const QString &)> spoil;
        const char *message;
        bool pipe = false; // no program writes to it: opening it would wait for good
    };
    // Turns f into a symbolic link to the target. The copy is removed first, since a link cannot
    // be made where a file already is.
    const auto replaceBy = [](const QString &f, const QString &target) {
        QFile::remove(f);
        ASSERT_TRUE(QFile::link(target, f));
    };
    const auto pipeAt = [](const QString &f) {
        QFile::remove(f);
        ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0);
    };
    const QString historic = m_folder.dataPath() + QLatin1String("/vtxmain.sdf");
    // An empty file is reported as lacking a table because SQLite opens a file of zero bytes as an
    // empty database; a file cut to 1 MiB is refused on opening instead. The last case makes the
    // file (1 << 30) + 1 bytes long, one byte over 1 GiB.
    const Case cases[] = {
        {"a wrong name", "fb07rx05.sdf", {}, "was not a validly named"},
        {"the wrong kind code", "fb08hs05.sdf", {}, "was not a validly named"},
        {"a wrong extension", "fb08rx05.mdb", {}, "was not a validly named"},
        {"a damaged file", "fb08rx10.sdf",
         [](const QString &f) {
             QFile file(f);
             file.open(QIODevice::ReadWrite);
             // Leaves the first 4096 bytes alone, and with them the SQLite header, so the file
             // still looks like a database and the fault lies in its pages.
             file.seek(4096);
             file.write(QByteArray(8192, '\x5a'));
         },
         "was NOT imported"},
        {"a file that is not a database", "fb08rx15.sdf",
         [](const QString &f) {
             QFile file(f);
             file.open(QIODevice::ReadWrite);
             // Overwrites the 100 bytes of the SQLite file header and nothing after them, so the
             // file keeps its length but no longer counts as a database.
             file.write(QByteArray(100, '\x5a'));
         },
         "Cannot open database 'fb08rx15.sdf'"},
        {"a file of the other kind", "fb08rx11.sdf",
         [historic](const QString &f) {
             // The historic datafile is a proper database under a valid weekly name; the tables it
             // lacks give it away.
             QFile::remove(f);
             QFile::copy(historic, f);
         },
         "has no table"},
        {"a wrong password", "fb08rx12.sdf",
         [](const QString &f) {
             db::Workspace ws(QStringLiteral("spoil"));
             db::Database d = ws.openDatabase(f, true, false, datafileConnect());
             // The file stays whole; from here on the program's own password no longer opens it.
             d.newPassword(datafilePassword(), QStringLiteral("another"));
         },
         "Not a valid password"},
        {"a trigger that would write elsewhere", "fb08rx13.sdf",
         [](const QString &f) {
             runSql(f, "CREATE TRIGGER spoil AFTER UPDATE ON \"Team Lookup\" BEGIN "
                       "DELETE FROM \"Schedule & Results\"; END");
         },
         "more than tables"},
        {"a view", "fb08rx14.sdf",
         [](const QString &f) { runSql(f, "CREATE VIEW v AS SELECT 1"); }, "more than tables"},
        {"a named pipe", "fb08rx16.sdf", pipeAt, "not an ordinary file", true},
        {"a link to a named pipe", "fb08rx17.sdf",
         [&](const QString &f) {
             // The pipe lies beside the offered name, which becomes a link to it, so the kind of
             // file has to be judged by what the link leads to.
             pipeAt(f + QLatin1String(".pipe"));
             replaceBy(f, f + QLatin1String(".pipe"));
         },
         "not an ordinary file", true},
        {"a device without end", "fb08rx18.sdf", [&](const QString &f) { replaceBy(f, QStringLiteral("/dev/zero")); },
         "not an ordinary file"},
        {"an empty file", "fb08rx22.sdf", [](const QString &f) { ASSERT_TRUE(QFile::resize(f, 0)); }, "has no table"},
        {"a file cut short", "fb08rx23.sdf", [](const QString &f) { ASSERT_TRUE(QFile::resize(f, 1 << 20)); },
         "Cannot open database 'fb08rx23.sdf'"},
        {"a file larger than any datafile", "fb08rx19.sdf",
         [](const QString &f) { ASSERT_TRUE(QFile::resize(f, (qint64(1) << 30) + 1)); }, "The file is too large."},
    };
    // Taken once for all the cases, as none may leave a trace. Something left behind by one case
    // therefore fails the cases after it as well.
    const std::string before = folderState(m_folder.dataPath());
    for (const Case &c : cases) {
        MessageBox::clearShownMessages();
        const QString file = offered(c.name, QStringLiteral("bad"));
        if (c.spoil)
            c.spoil(file);
        std::unique_ptr<vtx::test::PipeWatch> watch;
        // Opening a pipe for reading blocks until some program opens it for writing. The import
        // runs on this very thread, so the watch has to be in place before it starts.
        if (c.pipe)
            watch = std::make_unique<vtx::test::PipeWatch>(file);
        EXPECT_FALSE(import(file)) << c.what;
        if (watch) {
            EXPECT_FALSE(watch->stop()) << c.what << ": the import waited for a program to write to the pipe";
        }
        EXPECT_TRUE(g_WeeklyDatafile.isOpen()) << c.what;
        EXPECT_EQ(weeklyMark(), QString()) << c.what << ": the datafile in use is the old one";
        EXPECT_EQ(folderState(m_folder.dataPath()), before) << c.what;
        ASSERT_FALSE(MessageBox::shownMessages().isEmpty()) << c.what;
        const QString text = MessageBox::shownMessages().constLast().text;
        EXPECT_TRUE(text.contains(QLatin1String(c.message))) << c.what << ": " << text.toStdString();
        // The file checked is the program's own copy of the chosen one; the box speaks of the chosen one.
        EXPECT_FALSE(text.contains(QLatin1String(".import-"))) << c.what << ": " << text.toStdString();
    }
    // An answer without a value stands for a dialog the user cancelled.
    vtx::platform::setNextFileDialogAnswers({std::nullopt});
    MessageBox::clearShownMessages();
    EXPECT_FALSE(Import_Datafile(1));
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << "a cancelled dialog is silent";
}

// A file another program is still writing is refused with the reason, and the data folder stays as it was.
TEST_F(ImportTest, AFileStillBeingWrittenIsRefused)
{
    const QString file = offered("fb08rx20.sdf", QStringLiteral("growing"));
    // Zeros past its pages leave a datafile whole; they make the copy long enough for the file to grow
    // while it runs.
    ASSERT_TRUE(QFile::resize(file, 64 << 20));
    const std::string before = folderState(m_folder.dataPath());
    // Bounded, should the import follow the file as it grows.
    Appender appender(file, 64 << 20);
    // The import may start only once the file is really growing; otherwise the copy could be over
    // before the first block arrives.
    ASSERT_TRUE(vtx::test::waitUntil([&] { return appender.written() > 0; }));
    const bool imported = import(file);
    // Stopped before the sizes are read for the failure message, so that the file has its final
    // length by then.
    appender.stop();
    EXPECT_FALSE(imported) << "imported " << QFileInfo(m_folder.dataPath() + QLatin1String("/zezidudu.sdf")).size()
                           << " bytes of a file that grew to " << QFileInfo(file).size();
    ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
    const QString text = MessageBox::shownMessages().constLast().text;
    EXPECT_TRUE(text.contains(QLatin1String("fb08rx20.sdf was NOT imported"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("The file changed while it was being copied"))) << text.toStdString();
    EXPECT_TRUE(g_WeeklyDatafile.isOpen());
    EXPECT_EQ(weeklyMark(), QString());
    EXPECT_EQ(folderState(m_folder.dataPath()), before);
}

// While a long copy runs the windows answer, and a wait window says so, with a Cancel that stops it:
// nothing is said and nothing has changed.
TEST_F(ImportTest, TheWindowsAnswerWhileALongCopyRunsAndCancelStopsIt)
{
    const QString file = offered("fb08rx21.sdf", QStringLiteral("new"));
    const std::string before = folderState(m_folder.dataPath());
    // The copy stalls after its first block, as on a slow disk, until the user cancels: only windows that
    // answer meanwhile let it end.
    std::atomic<bool> cancelled{false};
    // The hook sleeps while the timer below has to fire, so the test can pass only if the copy
    // runs off the window thread; that is why `cancelled` is atomic. The wait is bounded: 4000
    // rounds of 5 ms are about 20 seconds, after which the copy goes on and the expectations fail
    // instead of the test hanging.
    setImportCopyHook([&](qint64) {
        for (int i = 0; i < 4000 && !cancelled.load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    QString waitText;
    // Stays at -1 if no wait window with progress ever appears, and then the check for a value
    // above 0 fails.
    int shownValue = -1;
    bool modal = false;
    // Plays the user. The wait window comes and goes inside import(), so it can be reached only
    // from an event that is handled meanwhile.
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("frmCopyWait") || !w->isVisible() || cancelled.load())
                continue;
            auto *bar = w->findChild<QProgressBar *>(QStringLiteral("prgProgress"));
            // Shown with how far the copy has come.
            if (!bar || bar->value() <= 0)
                continue;
            // Everything is read before the click, since the click may close the window.
            waitText = w->findChild<QLabel *>(QStringLiteral("lblMsg"))->text();
            shownValue = bar->value();
            modal = w->isModal();
            w->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
            // Set after the click, so that when the hook lets the copy go on, the cancel has
            // already been asked for.
            cancelled = true;
        }
    });
    user.start();
    const bool imported = import(file);
    user.stop();
    EXPECT_FALSE(imported);
    EXPECT_EQ(waitText.toStdString(), "Importing Weekly Statistics Datafile...");
    EXPECT_GT(shownValue, 0);
    EXPECT_LT(shownValue, 1000);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << MessageBox::shownMessages().value(0).text.toStdString();
    EXPECT_TRUE(g_WeeklyDatafile.isOpen());
    EXPECT_EQ(weeklyMark(), QString());
    EXPECT_EQ(folderState(m_folder.dataPath()), before);
}

// Run in a child process by the test below: imports the file named in the environment and dies at the
// step named there, as a crash or a power cut would.
TEST(ImportChild, DISABLED_DiesAtAStep)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // This test has no fixture, so the program folder, the data folder and the season are set by
    // hand before the datafiles are opened.
    setProgramFolder(env.value(QStringLiteral("VTX_CHILD_PROGRAM")));
    g_DataPath = env.value(QStringLiteral("VTX_CHILD_DATA"));
    g_NextSeasonYY = QStringLiteral("08");
    const int dieAt = env.value(QStringLiteral("VTX_CHILD_STEP")).toInt();
    Open_Datafiles();
    // _exit skips destructors, exit handlers and the flushing of buffers, so nothing tidies up, as
    // in a real crash. Code 3 tells the parent that the step was reached; an import that runs to
    // its end leaves with 0.
    setImportStepHook([dieAt](int step) {
        if (step == dieAt)
            ::_exit(3);
    });
    vtx::platform::setNextFileDialogAnswers(
        {vtx::platform::FileDialogAnswer{env.value(QStringLiteral("VTX_CHILD_FILE")), 1}});
    Import_Datafile(1);
    ::_exit(0);
}

// Starts this test program again as a child for each step, with a new folder every time, and looks
// at the datafile once the child is dead.
TEST(ImportInterrupted, TheDatafileIsAlwaysWholeAndTheNextImportWorks)
{
    for (int step = 1; step <= 6; ++step) {
        vtx::test::ProgramFolder folder;
        QTemporaryDir offers;
        const QString file = markedCopy(folder.dataPath() + QLatin1String("/zezidudu.sdf"),
                                        offers.path() + QLatin1String("/fb08rx07.sdf"), QStringLiteral("new"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VTX_CHILD_PROGRAM"), folder.path());
        env.insert(QStringLiteral("VTX_CHILD_DATA"), folder.dataPath());
        env.insert(QStringLiteral("VTX_CHILD_STEP"), QString::number(step));
        env.insert(QStringLiteral("VTX_CHILD_FILE"), file);
        child.setProcessEnvironment(env);
        // The filter picks the child test alone, and the second argument is needed because its
        // DISABLED_ prefix keeps it out of ordinary runs.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ImportChild.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitCode(), 3) << "the child died at step " << step;
        const QString mark = markOf(folder.dataPath());
        EXPECT_TRUE(mark.isEmpty() || mark == QLatin1String("new")) << "step " << step << ": " << mark.toStdString();
        // At steps 1 to 4 the mark must be empty, the old file; at steps 5 and 6 it must be "new".
        EXPECT_EQ(mark.isEmpty(), step < 5) << "the rename is the one moment the file changes";
    }
}

TEST_F(ImportTest, CompactionKeepsEveryRowAndALeftoverCopyBlocksNothing)
{
    // Compaction and repair work on the file by its name, so the program's own connections are
    // closed first.
    g_WeeklyDatafile.close();
    g_HistoricDatafile.close();
    const QString path = m_folder.dataPath() + QLatin1String("/zezidudu.sdf");
    // The workspace and the database are local to the lambda, so the count keeps no connection
    // that could stand in the way of the compaction.
    auto rows = [&] {
        db::Workspace ws(QStringLiteral("count"));
        db::Database d = ws.openDatabase(path, false, true, datafileConnect());
        return d.openSql(QStringLiteral("SELECT COUNT(*) FROM \"Schedule & Results\"")).value(0).toInt();
    };
    const int before = rows();
    // With no rows at all the comparisons below would hold even if compaction lost everything.
    ASSERT_GT(before, 0);
    // This is the name of the compaction's own copy, and the text in it is no database, so the
    // leftover has to be replaced, not reused.
    vtx::test::writeFile(m_folder.dataPath() + QLatin1String("/temp.sdf"), "left over");
    MessageBox::clearShownMessages();
    Compact_Datafile(QStringLiteral("zezidudu.sdf"));
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
    EXPECT_EQ(rows(), before);
    EXPECT_FALSE(QFile::exists(m_folder.dataPath() + QLatin1String("/temp.sdf")));
    Repair_Datafile(QStringLiteral("zezidudu.sdf"));
    EXPECT_EQ(rows(), before);
}

TEST(ImportNames, TheNameRuleIgnoresCase)
{
    g_NextSeasonYY = QStringLiteral("08");
    EXPECT_TRUE(isImportFileName(QStringLiteral("/x/fb08RX05.SDF"), 1));
    // Blanks around the name do not count, and an "hs" name needs no number after it.
    EXPECT_TRUE(isImportFileName(QStringLiteral(" fb08hs.sdf "), 0));
    // Each of the three refused names breaks one part of the rule: the kind, the season, the
    // extension.
    EXPECT_FALSE(isImportFileName(QStringLiteral("fb08hs05.sdf"), 1));
    EXPECT_FALSE(isImportFileName(QStringLiteral("fb07rx05.sdf"), 1));
    EXPECT_FALSE(isImportFileName(QStringLiteral("fb08rx05.mdb"), 1));
}

} // namespace
