#include "core/Sound.h"

namespace vtx::core {

// Silent until the sound events are built.
void Play_Sound(int, bool) {}
void Register_Sound_Events() {}

} // namespace vtx::core
