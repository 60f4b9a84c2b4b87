#pragma once
// The program's fourteen sound events and their place in the sound scheme of the per-user registry.

#include <QString>

namespace vtx::core {

// One sound event. Events 3 and 4 (browsing) belong to the desktop: they have no label, wave file or
// display name of the program's own and are never registered.
struct SoundEvent {
    int event;
    const char *label;       // key below the application key, e.g. "Varsitex-Startup"
    const char *waveFile;    // in the Sounds folder
    const char *displayName; // as the scheme lists it
    int *soundSwitch;        // the event's switch, section Sound
};

// The table of events 0 to 13, in event order.
const SoundEvent *soundEvents();
inline constexpr int kSoundEventCount = 14;

// The sound scheme's keys below HKEY_CURRENT_USER.
QString soundSchemeAppKey();      // "AppEvents\Schemes\Apps\VarsitexFootball\"
QString soundSchemeExplorerKey(); // "AppEvents\Schemes\Apps\Explorer\"

// Plays the event's sound when sounds are on and its switch is 1: the file the user's scheme holds for
// it, asynchronously unless wait is -1. Returns the player's result (1 played or started), or 0 when
// nothing is played.
int Play_Sound(int event, int wait = 0);

// Writes the program's own twelve events, their wave files in g_SoundsDir and their display names into
// the sound scheme; each result is ignored.
void Register_Sound_Events();

// The entry of the speech buttons; speech is not offered, so it does nothing.
void Speak_Text(const QString &text);

} // namespace vtx::core
