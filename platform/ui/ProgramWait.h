#pragma once
// Waiting for an outside program that works for the user (a word processor converting a document) without
// freezing this one: its windows repaint and answer while the program runs, and a window says what is
// waited for, with a Cancel button. Cancel ends the program and whatever it started.

#include <QString>
#include <QStringList>

class QProcess;

namespace vtx::platform {

enum class ProgramWaitResult { Finished, FailedToStart, Cancelled, TimedOut };

// Starts the program in a process group of its own, so that it can be ended with what it starts.
void startInOwnGroup(QProcess &process, const QString &program, const QStringList &arguments);

// Waits for the process, started by startInOwnGroup, to end, showing `text` in the wait window
// (frmProgramWait) over the window that asks. Cancelled or past `timeoutMs`, the process and what it
// started are ended.
ProgramWaitResult waitForProgram(QProcess &process, const QString &text, int timeoutMs);

} // namespace vtx::platform
