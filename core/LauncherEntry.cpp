/*
 * Names the launcher and switches its log-on entry through the platform's autostart routines.
 * Write_Launcher_Logon_Entry hands over id, title and program path, and launcherLogonEntryState
 * asks by the same id and translates the answer into the launcher's own states.
 */
#include "core/LauncherEntry.h"

#include "core/ProgramFolder.h"
#include "core/Startup.h"
#include "platform/app/Autostart.h"

namespace vtx::core {

namespace {

// Writing and asking must use the same id, or the state would be that of another entry.
const QString entryId = QStringLiteral("varsitex-football-readyrun");

} // namespace

QString launcherTitle()
{
    return programTitle() + QLatin1String(" Readyrun");
}

QString launcherProgram()
{
    return programFolder() + QLatin1String("/vtxquick");
}

bool Write_Launcher_Logon_Entry(bool enabled, QString *error)
{
    platform::AutostartEntry entry;
    entry.id = entryId;
    entry.name = launcherTitle();
    entry.program = launcherProgram();
    return platform::writeAutostartEntry(entry, enabled, error);
}

LauncherEntryState launcherLogonEntryState()
{
    switch (platform::autostartState(entryId)) {
    case platform::AutostartState::Enabled:
        return LauncherEntryState::Enabled;
    case platform::AutostartState::Disabled:
        return LauncherEntryState::Parked;
    case platform::AutostartState::Missing:
        break;
    }
    return LauncherEntryState::None;
}

} // namespace vtx::core
