/*
 * Starts this test program again through QProcess, with the child dropping to the given user
 * before the program is loaded, and sorts the outcome into a ChildRun.
 */
#include "support/OrdinaryUser.h"

#include <QCoreApplication>
#include <QProcess>

#include <grp.h>
#include <unistd.h>

namespace vtx::test {

namespace {
constexpr int kCannotSwitch = 3;
}

ChildRun runTestAsUser(const QString &filter, uid_t user, gid_t group, const QProcessEnvironment &environment,
                       const QString &workingFolder)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        child.setWorkingDirectory(workingFolder);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([user, group] {
        // Groups go first: once setuid has given up root, the child may no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
            ::_exit(kCannotSwitch);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + filter});
    ChildRun run;
    // The modifier runs before the program is loaded, so a failure to load it already happens with
    // the other user's rights.
    if (!child.waitForStarted(60000)) {
        // The program's folder is closed to that user.
        run.state = ChildRun::CannotReachProgram;
        run.output = child.errorString();
        return run;
    }
    child.waitForFinished(120000);
    run.output = QString::fromLocal8Bit(child.readAll());
    // A child ended by a signal has no exit code of its own and gives -1.
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    if (run.exitCode == kCannotSwitch)
        run.state = ChildRun::CannotSwitchUser;
    return run;
}

} // namespace vtx::test
