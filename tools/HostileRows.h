#pragma once
// A datafile made hostile, for the tests and measurements of long texts: one row of every table, and every
// row of one team, given a long text in each of its text columns. The program's own tables (versions,
// keys, the datafile date) stay as start-up needs them.

#include <QString>

namespace vtx::tools {

// False, with the engine's message, when the file cannot be opened or a table cannot be changed.
bool makeRowsHostile(const QString &datafilePath, int teamId, int length, QString *error = nullptr);

} // namespace vtx::tools
