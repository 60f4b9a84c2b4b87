#pragma once
// Replacing the historic or the weekly datafile by a newer file the user picked. The new file is checked
// (it opens with the password, passes the integrity check, has the tables of its kind and carries nothing
// but tables) before anything is replaced; the replacement is one atomic rename; on any failure the old
// file is back in place and open, so the program never runs without its datafiles.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace vtx::core {

// kind 0 historic, 1 weekly. True when the new file was imported.
bool Import_Datafile(int kind);

// The name a file offered for import must have: "fb", the next season's two digits and the kind code
// ("hs" or "rx"), anything, ".sdf"; case does not matter.
bool isImportFileName(const QString &fileName, int kind);

// Tests: called with the number of each step the import reaches (1 copied in, 2 checked, 3 closed,
// 4 backed up, 5 replaced, 6 reopened).
void setImportStepHook(std::function<void(int step)> hook);

// Tests: called on the copying thread after each block of the chosen file is copied in, with the bytes
// copied so far.
void setImportCopyHook(std::function<void(qint64 copied)> hook);

} // namespace vtx::core
