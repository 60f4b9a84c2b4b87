#pragma once
// Starting outside programs: always a program and an argument list, never a shell command line.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vtx::platform::os {

// A program with its arguments, ready to start.
struct Command {
    QString program;
    QStringList arguments;
};

// The executable that `name` stands for: a name with a slash is taken as a path and must be an executable
// file; a bare name is looked up on the PATH. Empty when there is none.
QString findProgram(const QString &name);

// The first of the candidates whose program is found; its program becomes the full path.
std::optional<Command> firstAvailable(const QList<Command> &candidates);

// Splits a parameter text into arguments the way a user types them: blanks separate, double quotes keep
// blanks together, nothing else is special.
QStringList splitArguments(const QString &text);

// Starts the program detached from this one. On failure returns false and, when asked, the reason.
bool startProgram(const QString &program, const QStringList &arguments, QString *error = nullptr);
bool startProgram(const Command &command, QString *error = nullptr);

// Starts a short-lived hand-over program (the desktop's opener) and watches how it ends: false with the
// reason when it cannot start; when it ends in failure later (no program for the address, a crash),
// `failed` is called on this thread with the reason. A hand-over still running when this program ends
// is left to finish: what it started lives on.
bool startWatched(const Command &command, std::function<void(const QString &reason)> failed,
                  QString *error = nullptr);

// Runs a short-lived helper and gives its standard output, or nothing when it cannot run, fails or
// takes longer than `timeoutMs`. It runs in `locale` (LC_ALL), untranslated: "C.UTF-8" for a helper that
// reads or prints text beyond ASCII, such as a file's name.
std::optional<QString> runForOutput(const QString &program, const QStringList &arguments, int timeoutMs = 5000,
                                    const char *locale = "C");

} // namespace vtx::platform::os
