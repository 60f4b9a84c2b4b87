#pragma once
// Where the program lives: the folder of the executable, with Data/, System/ and Sounds/ beside it.

#include "core/TestHooks.h"

#include <QString>

namespace vtx::core {

// Tests and tools point the program at another folder (setProgramFolder, core/TestHooks.h).
QString programFolder();

// The folders beside the program, spelt one way for both programs.
QString systemFilesFolder(); // picture strips and other resource files
QString soundFilesFolder();
QString defaultDataFolder(); // the datafile folder until Paths\DataPath says otherwise

// The datafile password, from System/datafile.conf ("password=..."); empty when it cannot be read.
// It is configuration shared with the datafile builder, never a literal in the program.
QString datafilePassword();
// The connect text for opening a protected datafile.
QString datafileConnect();

} // namespace vtx::core
