// What a click pays for its sound: Play_Sound without waiting (the scheme read from the registry
// store, the wave file read and handed to the player thread) against the bare work of reading that wave
// file. Prints the ratio; the call must stay far below the sound's own length.
#include "bench/BestOf.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/WaveFile.h"
#include "platform/registry/Registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace vtx;

namespace {
constexpr int kCalls = 200;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir store, sounds;
    const QString wave = sounds.filePath(QStringLiteral("type.wav"));
    // The build's own typing sound, the event played on every key.
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QLatin1String("/../bin/Sounds/type.wav"), wave)) {
        std::fprintf(stderr, "bench_sound: build the sounds first (target 'sounds')\n");
        return 1;
    }
    platform::Registry::setStoreFolder(store.path());
    core::g_SoundsDir = sounds.path();
    core::Register_Sound_Events();
    core::g_UseSoundEffects = 1;
    core::g_SoundType = 1;
    platform::audio::setOutputDevice(QStringLiteral("null"));

    const double bare = vtx::bench::bestOf(5, [&] {
        for (int i = 0; i < kCalls; ++i)
            platform::audio::readWave(wave);
    });
    const double played = vtx::bench::bestOf(5, [&] {
        for (int i = 0; i < kCalls; ++i)
            core::Play_Sound(7, 0);
    });
    platform::audio::stopSound();
    const auto w = platform::audio::readWave(wave);
    const double soundMs = w ? 1000.0 * double(w->frameCount()) / w->sampleRate : 0.0;
    std::printf("Play_Sound (async), %d calls: %.2f ms; reading the wave file: %.2f ms; ratio %.2f\n", kCalls,
                played, bare, played / std::max(bare, 1e-6));
    std::printf("per call %.3f ms against a sound of %.0f ms\n", played / kCalls, soundMs);
    return 0;
}
