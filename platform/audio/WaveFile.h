#pragma once
// Reading RIFF/WAVE files into interleaved PCM frames for the sound player.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vtx::platform::audio {

struct Wave {
    enum class Sample { Unsigned8, Signed16, Signed24, Signed32, Float32 };
    Sample sample = Sample::Signed16;
    int channels = 0;
    int sampleRate = 0;
    QByteArray frames; // interleaved, little-endian, as stored in the file

    int bytesPerFrame() const;
    qint64 frameCount() const { return bytesPerFrame() > 0 ? frames.size() / bytesPerFrame() : 0; }
};

// The PCM (or 32-bit float) contents of a wave file; nothing for a missing, damaged or compressed file.
std::optional<Wave> readWave(const QString &path);
std::optional<Wave> parseWave(const QByteArray &bytes);

} // namespace vtx::platform::audio
