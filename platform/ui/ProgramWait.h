#pragma once
// Waiting for an outside program that works for the user (a word processor converting a document), or for
// a long copy, without freezing this one: its windows repaint while the work goes on, and a window says
// what is waited for, with a Cancel button. Cancel ends the program and whatever it started, or stops the
// copy with nothing written.

#include "platform/os/WholeFile.h"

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

// Copies as os::copyWhole does, on a thread of its own, while this program's windows repaint (what the user
// does meanwhile waits for the copy). A copy that takes more than a moment shows `text` in a wait window
// (frmCopyWait) with how far it has come; its Cancel stops the copy: Stopped, with `to` as it was.
// `options.progress`, when set, is called on the copying thread as copyWhole calls it.
os::CopyResult copyWaiting(const QString &from, const QString &to, const QString &text,
                           const os::CopyOptions &options, QString *error);

} // namespace vtx::platform
