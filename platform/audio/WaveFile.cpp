/*
 * Turns the bytes of a RIFF/WAVE file into a Wave whose frames keep the file's own layout.
 * readWave loads the file under a size limit and hands it to parseWave, which walks the chunks in
 * file order. The format chunk must come before the data chunk, since the frame size is needed to
 * cut the data, and the first data chunk ends the walk.
 */
#include "platform/audio/WaveFile.h"

#include "platform/os/WholeFile.h"

#include <QtEndian>

#include <cstring>

namespace vtx::platform::audio {

namespace {
constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;
// Feedback sounds are short; a bigger file is not one of ours.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// Reads from any address, aligned or not.
quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}
} // namespace

int Wave::bytesPerFrame() const
{
    int bytes = 0;
    switch (sample) {
    case Sample::Unsigned8:
        bytes = 1;
        break;
    case Sample::Signed16:
        bytes = 2;
        break;
    case Sample::Signed24:
        bytes = 3;
        break;
    case Sample::Signed32:
    case Sample::Float32:
        bytes = 4;
        break;
    }
    // 24-bit stereo gives 3 * 2 = 6. A fresh Wave has no channels and gives 0, which frameCount()
    // tests before it divides.
    return bytes * channels;
}

std::optional<Wave> parseWave(const QByteArray &bytes)
{
    const char *d = bytes.constData();
    const qint64 size = bytes.size();
    if (size < 12 || memcmp(d, "RIFF", 4) != 0 || memcmp(d + 8, "WAVE", 4) != 0)
        return std::nullopt;

    Wave w;
    bool haveFormat = false;
    qint64 pos = 12;
    // A chunk header is a 4-byte id and a 4-byte length; fewer than 8 bytes left end the walk.
    while (pos + 8 <= size) {
        const char *id = d + pos;
        // 64 bits keep a length near 4 GiB positive in the comparison below.
        qint64 len = u32(d + pos + 4);
        const qint64 body = pos + 8;
        if (len > size - body) {
            // A truncated data chunk still plays what is there; any other truncated chunk is damage.
            if (memcmp(id, "data", 4) != 0)
                return std::nullopt;
            len = size - body;
        }
        if (memcmp(id, "fmt ", 4) == 0) {
            if (len < 16)
                return std::nullopt;
            quint16 tag = u16(d + body);
            w.channels = u16(d + body + 2);
            // A rate too big for an int turns negative here and fails the range check further
            // down.
            w.sampleRate = static_cast<int>(u32(d + body + 4));
            const int bits = u16(d + body + 14);
            if (tag == kFormatExtensible) {
                if (len < 40)
                    return std::nullopt;
                // The sub-format GUID starts with the plain format tag.
                tag = u16(d + body + 24);
            }
            if (tag == kFormatPcm && bits == 8)
                w.sample = Wave::Sample::Unsigned8;
            else if (tag == kFormatPcm && bits == 16)
                w.sample = Wave::Sample::Signed16;
            else if (tag == kFormatPcm && bits == 24)
                w.sample = Wave::Sample::Signed24;
            else if (tag == kFormatPcm && bits == 32)
                w.sample = Wave::Sample::Signed32;
            else if (tag == kFormatFloat && bits == 32)
                w.sample = Wave::Sample::Float32;
            else
                return std::nullopt;
            // The lower limits also keep zero out of later divisions, by the frame size here and
            // by the sample rate in the player.
            if (w.channels < 1 || w.channels > 8 || w.sampleRate < 1000 || w.sampleRate > 384000)
                return std::nullopt;
            haveFormat = true;
        } else if (memcmp(id, "data", 4) == 0) {
            if (!haveFormat)
                return std::nullopt;
            // Cuts off a partial last frame: 1003 bytes of 16-bit stereo, 4 to a frame, give 250 *
            // 4 = 1000.
            const qint64 usable = len / w.bytesPerFrame() * w.bytesPerFrame();
            w.frames = bytes.mid(body, usable);
            return w;
        }
        pos = body + len + (len & 1); // chunks are padded to even length
    }
    return std::nullopt;
}

std::optional<Wave> readWave(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    // A named pipe or a device named in the settings is neither waited on nor read without end.
    const std::optional<QByteArray> bytes = os::readWhole(path, kMaxFileSize, nullptr);
    if (!bytes)
        return std::nullopt;
    return parseWave(*bytes);
}

} // namespace vtx::platform::audio
