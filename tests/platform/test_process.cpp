// Outside programs get their parameters as arguments, never through a shell, and the desktop's tools are
// found on the PATH.
#include "platform/os/Desktop.h"
#include "platform/os/Process.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vtx::platform::os;
using vtx::test::ScopedEnv;

namespace {

// The default script only succeeds, which is enough where a test merely looks a program up; a test
// that reads a tool's answer passes its own body.
void writeExecutable(const QString &path, const QByteArray &body = "#!/bin/sh\nexit 0\n")
{
    vtx::test::writeScript(path, body);
}

} // namespace

TEST(SplitArguments, QuotedTextStaysOneArgumentAndShellSignsStayText)
{
    // Blanks separate and quotes group, nothing more: "a  b" gives two arguments with no empty one
    // between them, commas do not split, and the backslash ending "C:\" stays as it is.
    const struct {
        const char *text;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"/n,/e,C:\\", {QStringLiteral("/n,/e,C:\\")}},
        {"\"/home/pat/My Stats/readme.txt\"", {QStringLiteral("/home/pat/My Stats/readme.txt")}},
        {"a  b", {QStringLiteral("a"), QStringLiteral("b")}},
        {"\"x; rm -rf ~\" $(id) `id` |cat",
         {QStringLiteral("x; rm -rf ~"), QStringLiteral("$(id)"), QStringLiteral("`id`"), QStringLiteral("|cat")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(splitArguments(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(StartProgram, ParameterWithBlanksAndShellSignsArrivesAsOneArgumentAndRunsNoShell)
{
    QTemporaryDir dir;
    const QString recorder = dir.filePath(QStringLiteral("recorder"));
    vtx::test::writeArgvRecorder(recorder);
    const QString marker = dir.filePath(QStringLiteral("pwned"));
    // arg() replaces all four %1 with the marker's path. Each piece would create the marker if a
    // shell read it: a command after a semicolon, two forms of command substitution and a
    // redirection. The path itself must hold no blanks, or the unquoted pieces would split further
    // than expected below.
    const QString params = QStringLiteral("\"a b; touch %1\" $(touch %1) `touch %1` >%1").arg(marker);

    ASSERT_TRUE(startProgram(recorder, splitArguments(params)));

    // The program runs on its own after startProgram returns, so its record has to be waited for.
    ASSERT_TRUE(vtx::test::waitUntil([&] { return QFile::exists(recorder + QLatin1String(".argv")); }));
    // Six arguments: the quoted part whole with its quotes removed, then "$(touch" and the path
    // with ")", "`touch" and the path with a backquote, and ">" joined to the path.
    EXPECT_EQ(vtx::test::recordedArguments(recorder),
              (QStringList{QStringLiteral("a b; touch ") + marker, QStringLiteral("$(touch"), marker + QLatin1Char(')'),
                           QStringLiteral("`touch"), marker + QLatin1Char('`'), QLatin1Char('>') + marker}));
    // Checked only after the recorder has run, when a shell would have had its chance to act on
    // the text.
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(StartProgram, MissingOrNonExecutableProgramFailsWithReason)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("notes.txt"));
    vtx::test::writeFile(plain, "text");
    // The PATH holds nothing but the test's directory, so no program installed on the machine can
    // answer.
    ScopedEnv path("PATH", dir.path());

    // Three ways to fail: a name not on the PATH, an existing file that may not be executed, and
    // an empty name.
    for (const QString &program : {QStringLiteral("no-such-program"), plain, QString()}) {
        // A fresh string each time, so a reason left by the case before cannot pass for this
        // one's.
        QString error;
        EXPECT_FALSE(startProgram(program, {}, &error)) << program.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(FindProgram, BareNameComesFromThePathAndAPathMustBeExecutable)
{
    QTemporaryDir dir;
    writeExecutable(dir.filePath(QStringLiteral("tool")));
    vtx::test::writeFile(dir.filePath(QStringLiteral("data")), "x");
    ScopedEnv path("PATH", dir.path());

    // A bare name comes back as the full path of the file found; a path to an executable comes
    // back unchanged.
    EXPECT_EQ(findProgram(QStringLiteral("tool")), dir.filePath(QStringLiteral("tool")));
    EXPECT_EQ(findProgram(dir.filePath(QStringLiteral("tool"))), dir.filePath(QStringLiteral("tool")));
    // Being on the PATH is not enough: a file that may not be executed counts as not found, by
    // name or by path.
    EXPECT_TRUE(findProgram(QStringLiteral("data")).isEmpty());
    EXPECT_TRUE(findProgram(dir.filePath(QStringLiteral("data"))).isEmpty());
}

TEST(DesktopTool, RunningDesktopsOwnToolWinsAndNoneFoundIsSaid)
{
    QTemporaryDir dir;
    // Two calculators are present, so the choice between them has to come from the desktop's name.
    writeExecutable(dir.filePath(QStringLiteral("gnome-calculator")));
    writeExecutable(dir.filePath(QStringLiteral("kcalc")));
    writeExecutable(dir.filePath(QStringLiteral("systemsettings")));
    ScopedEnv path("PATH", dir.path());

    // The variable may hold several names parted by colons, so "ubuntu:GNOME" has to match by one
    // of them. With no desktop named, the GNOME calculator is expected although kcalc is there
    // too. The last two rows expect nothing, as no program for them was written to the directory.
    const struct {
        const char *desktop;
        DesktopTool tool;
        const char *program; // nullptr: none
        QStringList arguments;
    } cases[] = {
        {"KDE", DesktopTool::Calculator, "kcalc", {}},
        {"ubuntu:GNOME", DesktopTool::Calculator, "gnome-calculator", {}},
        {"", DesktopTool::Calculator, "gnome-calculator", {}},
        {"KDE", DesktopTool::DisplaySettings, "systemsettings", {QStringLiteral("kcm_kscreen")}},
        {"KDE", DesktopTool::TimeZoneSettings, "systemsettings", {QStringLiteral("kcm_clock")}},
        {"GNOME", DesktopTool::TextEditor, nullptr, {}},
        {"GNOME", DesktopTool::SystemInformation, nullptr, {}},
    };
    for (const auto &c : cases) {
        ScopedEnv desktop("XDG_CURRENT_DESKTOP", QString::fromLatin1(c.desktop));
        const std::optional<Command> found = findDesktopTool(c.tool);
        if (!c.program) {
            EXPECT_FALSE(found) << desktopToolName(c.tool).toStdString();
            // Nothing more to compare; the checks below read the command found, which is absent
            // here.
            continue;
        }
        ASSERT_TRUE(found) << c.desktop << " " << c.program;
        EXPECT_EQ(found->program, dir.filePath(QString::fromLatin1(c.program))) << c.desktop;
        EXPECT_EQ(found->arguments, c.arguments) << c.desktop;
    }
}

TEST(DesktopOpener, HandsTheTargetToXdgOpenAsOneArgument)
{
    QTemporaryDir dir;
    // The recorder takes the name of the desktop's opener, so the lookup on the PATH finds it and
    // it records what it was handed.
    const QString recorder = dir.filePath(QStringLiteral("xdg-open"));
    vtx::test::writeArgvRecorder(recorder);
    ScopedEnv path("PATH", dir.path());

    // The blank and the semicolon would break the target apart if it went through a shell or were
    // split into arguments.
    const QString target = QStringLiteral("/home/pat/My Stats; ls");
    ASSERT_TRUE(openWithDesktop(target));
    ASSERT_TRUE(vtx::test::waitUntil([&] { return QFile::exists(recorder + QLatin1String(".argv")); }));
    EXPECT_EQ(vtx::test::recordedArguments(recorder), QStringList{target});
}

TEST(DesktopOpener, NoOpenerIsAFailureWithReason)
{
    QTemporaryDir dir;
    // The directory is empty, so no opener can be found.
    ScopedEnv path("PATH", dir.path());
    QString error;
    EXPECT_FALSE(openWithDesktop(QStringLiteral("/tmp"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SchemeHandler, ReadFromTheDesktopsMimeToolOrEmptyWithoutOne)
{
    QTemporaryDir dir;
    ScopedEnv path("PATH", dir.path());
    // Asked while the PATH holds no tool at all. The same question is asked again below once a
    // tool exists, so an empty answer must not be kept.
    EXPECT_TRUE(defaultSchemeHandler(QStringLiteral("tel")).isEmpty());

    // A stand-in for xdg-mime that knows one handler, for the query it is asked.
    writeExecutable(dir.filePath(QStringLiteral("xdg-mime")),
                    "#!/bin/sh\n"
                    "[ \"$1 $2 $3\" = \"query default x-scheme-handler/tel\" ] && echo org.example.Dialer.desktop\n"
                    "exit 0\n");
    EXPECT_EQ(defaultSchemeHandler(QStringLiteral("tel")), QStringLiteral("org.example.Dialer.desktop"));
    // For any other query the script prints nothing yet still exits with 0: success with no output
    // has to read as no handler.
    EXPECT_TRUE(defaultSchemeHandler(QStringLiteral("sip")).isEmpty());
}

TEST(SchemeHandler, GioAnswerIsReadWhenXdgMimeIsMissing)
{
    QTemporaryDir dir;
    ScopedEnv path("PATH", dir.path());
    writeExecutable(dir.filePath(QStringLiteral("gio")),
                    "#!/bin/sh\n"
                    "if [ \"$2\" = x-scheme-handler/tel ]; then\n"
                    "  echo \"Default application for 'x-scheme-handler/tel': org.example.Dialer.desktop\"\n"
                    "  echo 'Registered applications:'\n"
                    "else\n"
                    "  echo \"No default applications for '$2'\"\n"
                    "fi\n");
    EXPECT_EQ(defaultSchemeHandler(QStringLiteral("tel")), QStringLiteral("org.example.Dialer.desktop"));
    // Here the tool does print a line, one that names no handler, and it must not be taken for an
    // answer.
    EXPECT_TRUE(defaultSchemeHandler(QStringLiteral("sip")).isEmpty());
}
