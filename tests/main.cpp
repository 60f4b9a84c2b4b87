// Shared test entry: a QApplication on the offscreen platform when there is no display, and settings
// and data folders of its own so that no test touches the user's.
#include "platform/ui/DropsAsCopies.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QtMessageHandler s_defaultHandler = nullptr;

// The offscreen platform says at every change of a window's sizes that it cannot tell them to a window
// manager: thousands of lines in a failing test's output, and nothing a test reads.
void withoutSizeHintNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    s_defaultHandler(type, context, message);
}

// A run asked for under a locale (VTX_TEST_LOCALE, with LANG and LC_ALL naming it) that the machine lacks
// would run under "C" and prove nothing: its tests are skipped with a line saying so.
class AskedLocale : public ::testing::Environment {
public:
    void SetUp() override
    {
        const QByteArray asked = qgetenv("VTX_TEST_LOCALE");
        if (asked.isEmpty())
            return;
        const char *numeric = std::setlocale(LC_NUMERIC, nullptr);
        if (!numeric || qstrcmp(numeric, asked) != 0)
            GTEST_SKIP() << "the locale " << asked.constData()
                         << " is not installed (tools/setup.sh generates it with locale-gen)";
    }
};

// A run ended from outside (a timeout's TERM) says where it stood: each thread's stack, as gdb reads it where
// it is installed. Everything the handler needs is made before any signal can come.
QByteArray s_gdb;
QByteArray s_pid;

void tellWhereItStood(int)
{
    static const char note[] = "\n[ ENDED    ] ended from outside; where each thread stood:\n";
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, note, sizeof note - 1);
    if (!s_gdb.isEmpty()) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(STDOUT_FILENO, STDERR_FILENO);
            ::execl(s_gdb.constData(), "gdb", "-nx", "-batch", "-p", s_pid.constData(), "-ex", "thread apply all bt",
                    static_cast<char *>(nullptr));
            ::_exit(127);
        }
        if (child > 0)
            ::waitpid(child, nullptr, 0);
    }
    std::signal(SIGTERM, SIG_DFL);
    std::raise(SIGTERM);
}

} // namespace

int main(int argc, char **argv)
{
    // Line by line into a pipe too: a run ended from outside (a timeout's kill) still shows how far it came.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    s_defaultHandler = qInstallMessageHandler(withoutSizeHintNotes);
    // An offscreen platform asked for with its own options (a screen size) keeps them.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QLatin1String("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QLatin1String("/data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home.path() + QLatin1String("/run")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QLatin1String("/cache")).toUtf8());
    // Desktop settings (the wallpaper) are kept in a file under the folders above, never in the user's desktop.
    qputenv("GSETTINGS_BACKEND", "keyfile");
    QApplication app(argc, argv);
    s_gdb = QStandardPaths::findExecutable(QStringLiteral("gdb")).toLocal8Bit();
    s_pid = QByteArray::number(qint64(::getpid()));
    std::signal(SIGTERM, tellWhereItStood);
    // No test waits for a user: message boxes give their default answer and modal windows close at once,
    // unless a test queues answers or installs its own handler.
    vtx::platform::MessageBox::setUnattended(true);
    vtx::platform::closeModalsAtOnce();
    // Drops are taken as the programs take them.
    vtx::platform::takeDropsFromElsewhereAsCopies();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new AskedLocale);
    const int failed = RUN_ALL_TESTS();
    // A runner that starts the program once a suite learns so when every test of the run skipped.
    const ::testing::UnitTest *unit = ::testing::UnitTest::GetInstance();
    bool asked = false;
    const int skippedCode = qEnvironmentVariableIntValue("VTX_ALL_SKIPPED_EXIT_CODE", &asked);
    if (asked && failed == 0 && unit->successful_test_count() == 0 && unit->skipped_test_count() > 0)
        return skippedCode;
    return failed;
}
