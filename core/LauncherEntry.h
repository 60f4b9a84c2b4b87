#pragma once
// The launcher's log-on entry. The launcher switches it on at every start; its Close question and the
// options dialog switch it on or park it (kept, but switched off) so that it can be switched on again.

#include <QString>

namespace vtx::core {

enum class LauncherEntryState { None, Enabled, Parked };

// "Varsitex Football Readyrun": the launcher's title, by which the main program closes it.
QString launcherTitle();
// The launcher program in the program folder.
QString launcherProgram();

// Writes the entry switched on (the Run entry) or parked (the Run- entry); false when it cannot be
// written.
bool Write_Launcher_Logon_Entry(bool enabled, QString *error = nullptr);
LauncherEntryState launcherLogonEntryState();

} // namespace vtx::core
