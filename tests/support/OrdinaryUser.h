#pragma once
// One test of this program run again in a child process as an ordinary user, for the cases the superuser
// would pass for the wrong reason (it writes into any folder and over any file).

#include <QProcessEnvironment>
#include <QString>

#include <sys/types.h>

namespace vtx::test {

inline constexpr uid_t kNobody = 65534;

struct ChildRun {
    enum State { Ran, CannotSwitchUser, CannotReachProgram } state = Ran;
    int exitCode = -1;
    QString output; // standard output and error together
};

// Runs the test named by `filter` (disabled tests too) as `user` and `group` without supplementary groups,
// with `environment` and in `workingFolder` when one is given.
ChildRun runTestAsUser(const QString &filter, uid_t user, gid_t group, const QProcessEnvironment &environment,
                       const QString &workingFolder = QString());

} // namespace vtx::test
