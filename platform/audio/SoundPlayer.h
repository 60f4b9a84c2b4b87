#pragma once
// Feedback sounds: wave files played through ALSA on one worker thread, so that the caller never
// waits for a sound unless it asks to. No audio device means silence, never an error.

#include <QString>

#include <functional>

namespace vtx::platform::audio {

// Plays a wave file; a sound still playing stops first. Without `wait` the call returns at once and
// gives true when the file was read and handed to the player; with `wait` it returns when the sound
// has ended and gives true when it was played. A missing or unreadable file plays nothing and gives
// false; so does a missing audio device when waiting.
bool playWaveFile(const QString &path, bool wait);
void stopSound();

// The number of PCM playback devices of all sound cards that ALSA sees; 0 when there is none or the
// cards cannot be read.
int outputDeviceCount();

// The ALSA device the player opens, "default" unless set.
void setOutputDevice(const QString &name);
QString outputDevice();

// Called with every file asked of playWaveFile, before it is read: lets tests see which sound a
// routine chose without listening for it.
using PlayObserver = std::function<void(const QString &path, bool wait)>;
void setPlayObserver(PlayObserver observer);

} // namespace vtx::platform::audio
