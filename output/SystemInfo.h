#pragma once
// The program's own system information window: the facts a support question needs about this computer
// (system, desktop, screens, libraries, where the program keeps its files), in a text the user can copy.

#include <QString>

namespace vtx::output {

// The facts, one "name: value" line each, screens one line apiece.
QString systemInformationText();

} // namespace vtx::output
