#pragma once
// The user-notes datafile vtxnote.sdf in the datafile folder: one row of rich text per team, read and
// written through GET_USER_NOTES. The file is not held open: each load and save opens it through the
// shared workspace (exclusively unless the datafiles are shared with other users) and closes it again.

#include <QString>
#include <optional>

namespace vtx::teamproperties {

// g_DataPath + "/vtxnote.sdf".
QString userNotesPath();

// The team's stored rich text; nothing when the team has no notes yet (Null, or no row). Throws
// platform::db::DbError when the file cannot be opened or read.
std::optional<QString> loadUserNotes(int teamId);

// Stores the rich text (a null text stores Null) in one transaction, so that the file holds either the old
// or the new notes whatever happens; a team without a row gets one. Throws platform::db::DbError.
void saveUserNotes(int teamId, const QString &rtf);

} // namespace vtx::teamproperties
