/*
 * Gives the tests their surroundings: a throwaway program folder with datafiles, changed
 * environment variables, fake external programs, a chosen clock and a screen of known size.
 * Helpers that check something report through googletest, so they belong inside a running test. A
 * test needing another screen is started again in a child process; an environment variable marks
 * that child so that it does not start one more, and the parent judges the child by its exit code
 * and printed result.
 */
#include "support/TestSupport.h"

#include "core/GameTime.h"
#include "core/ProgramFolder.h"
#include "core/globals.h"
#include "tools/DatafileBuilder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>

namespace vtx::test {

QString sourceDir()
{
    return QStringLiteral(VTX_SOURCE_DIR);
}
QString dataSourceDir()
{
    return sourceDir() + QLatin1String("/data");
}
QString builtProgramDir()
{
    return QStringLiteral(VTX_BUILT_PROGRAM_DIR);
}
QString builtDatafilesDir()
{
    return QStringLiteral(VTX_SAMPLE_DATAFILES_DIR);
}
QString testPassword()
{
    return tools::readPasswordConfig(dataSourceDir() + QLatin1String("/datafile.conf"));
}

// Returns nothing because ASSERT_TRUE needs a void function. A failed build ends only this
// function; the caller carries on unless it checks for a fatal failure.
void buildDatafiles(const QString &outDir, const QStringList &sources)
{
    tools::BuildOptions o;
    o.sources = sources.isEmpty() ? QStringList{dataSourceDir()} : sources;
    o.outDir = outDir;
    o.password = testPassword();
    o.force = true;
    QString error;
    ASSERT_TRUE(tools::buildDatafiles(o, &error)) << error.toStdString();
}

ProgramFolder::ProgramFolder(const QStringList &sources)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("System"));
    QDir(m_dir.path()).mkpath(QStringLiteral("Sounds"));
    // The copy goes in before the datafiles do, whichever way those are made.
    QFile::copy(dataSourceDir() + QLatin1String("/datafile.conf"),
                m_dir.path() + QLatin1String("/System/datafile.conf"));
    if (sources.isEmpty()) {
        // The sample datafiles are built once per build; each test works on its own copy of the build's
        // untouched one, never of the program folder's, which a run of the program changes.
        for (const char *f : {"vtxmain.sdf", "zezidudu.sdf", "vtxnote.sdf"}) {
            const QString name = QString::fromLatin1(f);
            // A missing file is recorded as a failure without stopping the constructor, so the
            // remaining files are still tried and the folder is still set.
            if (!QFile::copy(builtDatafilesDir() + QLatin1Char('/') + name, dataPath() + QLatin1Char('/') + name))
                ADD_FAILURE() << "no built sample datafile " << f;
        }
    } else {
        buildDatafiles(dataPath(), sources);
    }
    core::setProgramFolder(m_dir.path());
}

// This body runs before m_dir is destroyed, so the core library lets go of the folder before it is
// deleted. It sets an empty folder, not the one in force before; of two objects alive together,
// the first to go clears the setting for both.
ProgramFolder::~ProgramFolder()
{
    core::setProgramFolder(QString());
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write fails as well as a failed open, since the byte count must match the content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size())
        << qPrintable(path);
}

// The old value is read in the initialisers, before the body changes the variable.
ScopedEnv::ScopedEnv(const char *name, const QString &value)
    : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
{
    // Only a null string removes the variable; an empty one that is not null sets it to empty
    // text.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value.toLocal8Bit());
}

ScopedEnv::~ScopedEnv()
{
    // The old value alone cannot tell an unset variable from one set to nothing, as both read as
    // empty; m_had keeps them apart.
    if (m_had)
        qputenv(m_name.constData(), m_old);
    else
        qunsetenv(m_name.constData());
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of 0, and one met during the last pause still counts.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns at once when nothing is pending; the pause keeps the loop from
        // spinning.
        QThread::msleep(5);
    }
    return true;
}

void writeScript(const QString &path, const QByteArray &content)
{
    writeFile(path, content);
    // Adds the right to run to the permissions the new file already has.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// The script takes the word after --outdir as the target folder, skips other options, and keeps
// the last remaining word as the source, so the source must come last. With --outdir /out and
// /in/letter.rtf it writes /out/letter.doc. It sets its own PATH, so printf, cat and head are
// found whatever PATH the caller passes on.
void writeWordConverter(const QString &folder, bool wordFile, int padding)
{
    writeScript(folder + QLatin1String("/soffice"),
                QByteArray("#!/bin/sh\nPATH=/usr/bin:/bin\n"
                           "while [ $# -gt 0 ]; do case \"$1\" in --outdir) shift; out=\"$1\";; -*) ;; *) src=\"$1\";; "
                           "esac; shift; done\nn=\"${src##*/}\"\n{ ") +
                    (wordFile ? "printf '\\320\\317\\021\\340\\241\\261\\032\\341'; " : "") + "cat \"$src\"; " +
                    (padding > 0 ? "head -c " + QByteArray::number(padding) + " /dev/zero; " : "") +
                    "} > \"$out/${n%.*}.doc\"\n");
}

// The side file is emptied first, so a call without arguments still leaves a file and nothing
// remains from an earlier call. NUL can't occur inside an argument, which makes it a separator
// that keeps spaces and line breaks intact.
void writeArgvRecorder(const QString &path)
{
    // Written to a side file and renamed, so that a reader never sees half of it.
    writeScript(path, "#!/bin/sh\n"
                      "PATH=/usr/bin:/bin\n"
                      ": > \"$0.argv.part\"\n"
                      "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$0.argv.part\"; done\n"
                      "mv \"$0.argv.part\" \"$0.argv\"\n");
}

QStringList recordedArguments(const QString &recorderPath)
{
    QFile f(recorderPath + QLatin1String(".argv"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList args = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\0'));
    // Two arguments "a" and "b" are stored with a NUL after each and split into "a", "b" and "".
    // An empty file splits into one empty text, which goes too and leaves no arguments.
    args.removeLast(); // after the last terminator
    return args;
}

QDateTime wall(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

QDateTime wall(const char *text)
{
    const QDateTime dt = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
    // The parsed date and time are relabelled as UTC, not converted: "09:00" stays 09:00 whatever
    // zone the machine is in.
    return QDateTime(dt.date(), dt.time(), Qt::UTC);
}

std::string sizeText(const QSize &size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

QString writeScreenConfig(const QString &folder, const QSize &size, int dpi, bool thinFrames)
{
    QFile config(QDir(folder).filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        return QString();
    // The numbered places are filled lowest first, wherever they stand in the text, so the frame
    // setting comes last here though it is first in the file. A dpi of 120 over the base of 96
    // asks for 1.25 times the size.
    config.write(QStringLiteral(R"({"windowFrameMargins": %4, "screens": [{"name": "Screen", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(dpi)
                     .arg(thinFrames ? QStringLiteral("true") : QStringLiteral("false"))
                     .toUtf8());
    // The file is closed as the function returns, so the whole text is written before the caller
    // hands the path on.
    return config.fileName();
}

QString runThisTestAgain(QProcessEnvironment environment, const QString &launcher, const QStringList &launcherArguments)
{
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // This is null outside a running test, so the function can be called only from within one.
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QStringList test{QCoreApplication::applicationFilePath(),
                           QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name()))};
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    if (launcher.isEmpty())
        run.start(test.first(), test.mid(1));
    else
        run.start(launcher, launcherArguments + test);
    EXPECT_TRUE(run.waitForStarted()) << qPrintable(launcher.isEmpty() ? test.first() : launcher) << " did not start";
    // No time limit: a child that hangs holds up this test too.
    run.waitForFinished(-1);
    const QString output = QString::fromUtf8(run.readAll());
    EXPECT_TRUE(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0) << qPrintable(output);
    // A skipped test, or a filter that matches nothing, also exits with 0; requiring one passed
    // test catches both.
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << qPrintable(output);
    return output;
}

bool onScreenOfSize(const QSize &size, int dpi, const QProcessEnvironment &more)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Qt gives sizes in scaled, rounded units. A width of 1366 at ratio 1.25 is reported as
        // 1093, and 1093 * 1.25 = 1366.25, so a difference below one ratio counts as equal. The
        // dpi is scaled back likewise: 96 * 1.25 = 120.
        const qreal ratio = screen->devicePixelRatio();
        if (std::abs(screen->size().width() * ratio - size.width()) < ratio &&
            std::abs(screen->size().height() * ratio - size.height()) < ratio &&
            std::lround(screen->logicalDotsPerInchX() * ratio) == dpi)
            return true;
    }
    // A run made for its screen that did not get it must not start another.
    const char *const marker = "VTX_TEST_SCREEN";
    EXPECT_TRUE(qEnvironmentVariableIsEmpty(marker)) << "the offscreen platform did not take the screen size";
    if (!qEnvironmentVariableIsEmpty(marker))
        return false;
    // Must outlive the child, which reads its screen file from here; runThisTestAgain returns only
    // after the child has ended.
    QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    const QString config = writeScreenConfig(folder.path(), size, dpi);
    EXPECT_FALSE(config.isEmpty()) << "no screen file could be written";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String("offscreen:configfile=") + config);
    environment.insert(QLatin1String(marker), QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(dpi));
    // Added last, so the caller's values win over those set above. DISPLAY and WAYLAND_DISPLAY are
    // still removed by runThisTestAgain.
    environment.insert(more);
    runThisTestAgain(environment);
    return false;
}

bool onXScreenOfSize(const QSize &size, int dpi, QString *missing)
{
    const char *const marker = "VTX_TEST_X_SCREEN";
    // The marker means this is the child, already on its X screen. A wrong platform or scale is
    // recorded as a failure, yet the test body still runs.
    if (!qEnvironmentVariableIsEmpty(marker)) {
        // The desktop's text size reaches the program as the size of its pixels.
        const QScreen *screen = QGuiApplication::primaryScreen();
        EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        EXPECT_TRUE(screen && screen->devicePixelRatio() == dpi / 96.0) << "Xft.dpi " << dpi << " was not taken";
        return true;
    }
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString xrdb = QStandardPaths::findExecutable(QStringLiteral("xrdb"));
    if (xvfbRun.isEmpty() || xrdb.isEmpty()) {
        *missing = QStringLiteral("Not tried on an X screen: %1 is not installed")
                       .arg(xvfbRun.isEmpty() ? QStringLiteral("xvfb-run (xvfb)")
                                              : QStringLiteral("xrdb (x11-xserver-utils)"));
        return false;
    }
    // DISPLAY is dropped by runThisTestAgain and set anew by xvfb-run. In the shell command "sh"
    // fills $0 and the dpi $1; after the shift, "$@" is the test program with its filter. The dpi
    // must be merged before exec, because Qt reads it when it starts.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QLatin1String(marker), QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(dpi));
    // The server keeps the desktop's settings once xrdb, the client that set them, has gone.
    runThisTestAgain(environment, xvfbRun,
                     {QStringLiteral("--auto-servernum"),
                      QStringLiteral("--server-args=-screen 0 %1x%2x24 -noreset").arg(size.width()).arg(size.height()),
                      QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                      QStringLiteral("printf 'Xft.dpi: %s\\n' \"$1\" | xrdb -nocpp -merge && shift && exec \"$@\""),
                      QStringLiteral("sh"), QString::number(dpi)});
    // False here means the child has done the testing, and `missing` is left untouched; only an
    // absent tool fills it.
    return false;
}

void setProgramDay(const QDateTime &wall)
{
    // The clock and both dates must agree. The former values are not kept, so the day stays set
    // after the test unless something changes it.
    core::setPresentMoment(wall);
    core::g_VarsitexDate = wall;
    core::g_LastSystemDate = wall;
}

} // namespace vtx::test
