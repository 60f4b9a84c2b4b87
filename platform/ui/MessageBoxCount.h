#pragma once
// How many message boxes were asked for since the program started: a routine that would say what another
// box already said can tell whether one came in between.

#include <QtGlobal>

namespace vtx::platform {

quint64 messageBoxesAsked();

} // namespace vtx::platform
