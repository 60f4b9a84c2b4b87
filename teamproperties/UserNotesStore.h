#pragma once
// The user-notes datafile vtxnote.sdf in the datafile folder: one row of rich text per team, read and
// written through GET_USER_NOTES. The file is not held open: each load and save opens it through the
// shared workspace (exclusively unless the datafiles are shared with other users) and closes it again.

#include <QString>
#include <functional>

class QTextDocument;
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

// How a save of notes that another copy of the program may have changed went.
enum class NotesSave {
    Written, // the stored notes were still the ones this copy read: replaced
    Merged,  // another copy had stored other notes: both were stored together
    Refused, // another copy had stored notes the merge could not take whole: nothing was written
};

// The same for a copy that read `expected` (nothing for Null): when another copy of the program stored
// other notes meanwhile, `merge` is given those notes and its result is stored instead, in the same
// transaction, so that neither copy's words are lost (nothing from `merge` writes nothing). Notes the other
// copy emptied are replaced: no words are lost. `written` gets what was stored.
NotesSave saveUserNotes(int teamId, const QString &rtf, const std::optional<QString> &expected,
                        const std::function<std::optional<QString>(const QString &theirs)> &merge, QString *written);

// The notes to store when another copy stored `theirs` after this copy read `base` (nothing for Null) and
// changed it into `ours`. Only what this copy changed since it read the notes is added to theirs: in its
// place when the other copy changed another part (words both added at one place: theirs first, then this
// copy's), otherwise below `marker` at the end, and not at all when those words are there already.
// Nothing when theirs cannot be read whole, so that no part of them is dropped. `belowMarker` tells whether
// the marker was added.
std::optional<QString> mergeUserNotes(const QString &theirs, const std::optional<QString> &base,
                                      const QTextDocument &ours, const QString &marker, bool *belowMarker = nullptr);

} // namespace vtx::teamproperties
