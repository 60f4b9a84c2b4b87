// vtxsounds: writes the program's feedback sounds (short 16-bit mono wave files) into a folder.
// The sounds are synthesised, so the build needs no recorded audio and every build makes the same files.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Synthesises a fixed set of short sounds in memory and writes each one out as a wave file. The
// main function walks the table from sounds(), runs each entry's make function to get a buffer of
// doubles, and passes it to writeWave, which turns it into 16-bit samples. Makers build a sound by
// mixing tones and noise bursts into a buffer; both helpers add to what is there and lengthen the
// buffer when needed, so layers may overlap. Synthesis and the file header share this sample rate,
// so changing it alters neither pitch nor length.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

Buffer silence(double seconds)
{
    return Buffer(static_cast<size_t>(seconds * kRate), 0.0);
}

// A tone gliding from f0 to f1 with harmonics, a short attack and an exponential decay.
void addTone(Buffer &b, double at, double seconds, double f0, double f1, double amp, double decay,
             std::vector<double> harmonics = {1.0})
{
    const size_t start = static_cast<size_t>(at * kRate);
    const size_t n = static_cast<size_t>(seconds * kRate);
    // The buffer grows when this tone runs past its end and is not shortened, so a brief layer can
    // be laid over a longer one without cutting its tail.
    if (b.size() < start + n)
        b.resize(start + n, 0.0);
    // Phase is summed sample by sample because the frequency moves. For a glide from 900 to 300
    // Hz, sin(2 * pi * f * t) would sweep twice as far and end at an effective -300 Hz.
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 + (f1 - f0) * (t / seconds);
        phase += 2 * kPi * f / kRate;
        // Ramps of 4 ms at the start and 6 ms at the end bring the wave in from zero and back
        // towards it, so a tone doesn't begin or stop with an audible click.
        const double attack = std::min(1.0, t / 0.004);
        const double release = std::min(1.0, (seconds - t) / 0.006);
        // The decay is a time constant in seconds: with 0.025, the level has dropped to about 37%
        // after 25 ms.
        const double env = attack * release * std::exp(-t / decay);
        double v = 0.0;
        for (size_t h = 0; h < harmonics.size(); ++h)
            v += harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
        b[start + i] += amp * env * v;
    }
}

// A burst of noise through a one-pole filter: clicks and key strikes.
void addNoise(Buffer &b, double at, double seconds, double amp, double decay, double smoothing)
{
    const size_t start = static_cast<size_t>(at * kRate);
    const size_t n = static_cast<size_t>(seconds * kRate);
    if (b.size() < start + n)
        b.resize(start + n, 0.0);
    // The seed restarts on each call, which keeps the output repeatable. The unsigned arithmetic
    // below wraps by definition, so overflow is harmless.
    uint32_t seed = 0x9E3779B9u;
    double low = 0.0;
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits are scaled to the range from -1 up to, but not including, 1.
        const double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        // A higher smoothing makes the low-pass follow more slowly and so leaves more noise in
        // (white - low). With 0.2, low covers 80% of the gap and 20% of it is left to be heard, so
        // amp alone doesn't give the loudness.
        low += (white - low) * (1.0 - smoothing);
        const double t = static_cast<double>(i) / kRate;
        b[start + i] += amp * std::exp(-t / decay) * (white - low); // the high part of the noise
    }
}

// A referee's pea whistle: a high tone trilled by the pea, with some breath.
Buffer whistle()
{
    const double seconds = 0.9;
    Buffer b = silence(seconds);
    double phase = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double trill = std::sin(2 * kPi * 32.0 * t);
        // The trill swings the pitch between 2630 and 2870 Hz, 32 times a second, and the same
        // value moves the loudness between half and full, so the two rise and fall together.
        phase += 2 * kPi * (2750.0 + 120.0 * trill) / kRate;
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (seconds - t) / 0.09);
        b[i] = 0.32 * env * (0.75 + 0.25 * trill) * (std::sin(phase) + 0.15 * std::sin(2 * phase));
    }
    addNoise(b, 0.0, seconds, 0.03, 0.8, 0.3);
    return b;
}

bool writeWave(const std::filesystem::path &path, const Buffer &b)
{
    std::vector<int16_t> pcm(b.size());
    // Clamping comes before the conversion so that layers summing past full scale flatten instead
    // of overflowing the 16-bit value.
    for (size_t i = 0; i < b.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(b[i], -1.0, 1.0) * 32767.0));
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    // Both helpers emit the low byte first, the order RIFF requires, whatever the byte order of
    // the machine running this.
    auto u32 = [&out](uint32_t v) {
        const char c[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
        out.write(c, 4);
    };
    auto u16 = [&out](uint16_t v) {
        const char c[2] = {char(v & 0xFF), char(v >> 8)};
        out.write(c, 2);
    };
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
    // chunk's header, plus the samples. With 1000 samples it is 2036, in a file of 2044 bytes.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    // Bytes per second, then bytes per sample frame and bits per sample. The three depend on the
    // mono 16-bit layout and must change together with it.
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (int16_t s : pcm)
        u16(static_cast<uint16_t>(s));
    return static_cast<bool>(out);
}

struct Sound {
    const char *file;
    std::function<Buffer()> make;
};

const std::vector<double> kBell = {1.0, 0.3, 0.1};
const std::vector<double> kSoft = {1.0, 0.15};

std::vector<Sound> sounds()
{
    return {
        {"startup.wav",
         [] {
             Buffer b;
             const double notes[] = {523.25, 659.25, 783.99, 1046.50};
             // Each note starts 0.11 s after the one before and is shortened by the same amount,
             // so the four end together at 1.0 s. Their peaks add up to at most 4 * 0.16 * 1.4 =
             // 0.896, below the clamp.
             for (int i = 0; i < 4; ++i)
                 addTone(b, 0.11 * i, 1.0 - 0.11 * i, notes[i], notes[i], 0.16, 0.35, kBell);
             return b;
         }},
        {"sortasc.wav",
         [] {
             Buffer b;
             addTone(b, 0.0, 0.05, 880, 880, 0.3, 0.03, kSoft);
             addTone(b, 0.07, 0.06, 1320, 1320, 0.3, 0.03, kSoft);
             return b;
         }},
        {"sortdesc.wav",
         [] {
             Buffer b;
             addTone(b, 0.0, 0.05, 1320, 1320, 0.3, 0.03, kSoft);
             addTone(b, 0.07, 0.06, 880, 880, 0.3, 0.03, kSoft);
             return b;
         }},
        {"pop.wav",
         [] {
             Buffer b;
             addTone(b, 0.0, 0.07, 900, 300, 0.45, 0.025);
             return b;
         }},
        {"click.wav",
         [] {
             Buffer b;
             addNoise(b, 0.0, 0.02, 0.35, 0.004, 0.5);
             addTone(b, 0.0, 0.02, 2000, 2000, 0.15, 0.005);
             return b;
         }},
        {"type.wav",
         [] {
             Buffer b;
             addNoise(b, 0.0, 0.035, 0.4, 0.006, 0.2);
             addTone(b, 0.0, 0.03, 160, 120, 0.3, 0.01);
             return b;
         }},
        {"kickoff.wav", whistle},
        {"push.wav",
         [] {
             Buffer b;
             addTone(b, 0.0, 0.06, 240, 200, 0.45, 0.02, kSoft);
             addNoise(b, 0.0, 0.01, 0.2, 0.003, 0.4);
             return b;
         }},
        {"winopen.wav",
         [] {
             Buffer b;
             addTone(b, 0.0, 0.15, 400, 900, 0.25, 0.12, kSoft);
             return b;
         }},
        {"winclose.wav",
         [] {
             Buffer b;
             addTone(b, 0.0, 0.15, 900, 400, 0.25, 0.12, kSoft);
             return b;
         }},
        {"ddopen.wav",
         [] {
             Buffer b;
             addTone(b, 0.0, 0.025, 1200, 1200, 0.25, 0.01);
             addTone(b, 0.035, 0.03, 1600, 1600, 0.25, 0.01);
             return b;
         }},
        {"ddclose.wav",
         [] {
             Buffer b;
             addTone(b, 0.0, 0.03, 1400, 1000, 0.25, 0.012);
             return b;
         }},
        // Browsing, when the desktop's sound theme has no navigation sounds of its own.
        {"navstart.wav",
         [] {
             Buffer b;
             addTone(b, 0.0, 0.02, 1500, 1500, 0.2, 0.006);
             return b;
         }},
        {"navend.wav",
         [] {
             Buffer b;
             addTone(b, 0.0, 0.08, 660, 660, 0.18, 0.05, kSoft);
             addTone(b, 0.06, 0.12, 990, 990, 0.18, 0.06, kSoft);
             return b;
         }},
    };
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vtxsounds <folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code ec;
    // The error-code overload doesn't throw. If the folder can't be made, opening the files in it
    // fails and is reported below.
    std::filesystem::create_directories(folder, ec);
    int failures = 0;
    // A failed file doesn't stop the loop, so one run names each file that couldn't be opened; the
    // exit code is then 1, against 2 for wrong usage.
    for (const Sound &s : sounds()) {
        if (!writeWave(folder / s.file, s.make())) {
            std::fprintf(stderr, "vtxsounds: cannot write %s\n", (folder / s.file).string().c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
