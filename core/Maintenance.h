#pragma once
// Keeping the datafiles healthy: each routine backs the file up into the datafile folder's "backup"
// folder, then runs the engine's repair or compaction on it. A failure is reported in a message box and
// the caller goes on.

#include <QString>

namespace vtx::core {

// fileName is the bare name of a datafile in g_DataPath ("vtxmain.sdf").
void Repair_Datafile(const QString &fileName);
void Compact_Datafile(const QString &fileName);

} // namespace vtx::core
