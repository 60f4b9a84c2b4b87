#pragma once
// The program's sound events (0 start-up ... 13 drop-down close).

namespace vtx::core {

// Plays the event's sound when sounds are on and the event's switch is 1.
void Play_Sound(int event, bool wait = false);
// Registers the program's own events and their wave files with the desktop's sound scheme.
void Register_Sound_Events();

} // namespace vtx::core
