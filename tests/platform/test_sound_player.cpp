// Wave files and their playback through ALSA, observed without a speaker.
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/WaveFile.h"
#include "support/PipeWatch.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vtx::platform::audio;

namespace {

// Builds wave files byte by byte in memory, so the reader meets known formats, lengths and faults,
// then plays some through ALSA outputs that need no sound card. The helpers nest: little-endian
// numbers make up a fmt body, chunk() frames a body and riff() wraps the chunks. Parsing tests
// hand the bytes straight to parseWave(); playing tests write them to a temporary directory first,
// as playWaveFile() takes a path. Output device and observer are set through free functions and
// outlive a call, so each playing test picks its device before its first play and the fixture
// resets both afterwards.
QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// Copies exactly four bytes of the id, which is why "fmt " is passed with its trailing space.
QByteArray chunk(const char *id, const QByteArray &body)
{
    // The size field gives the length without padding. "abc" is stored with size 3, yet takes 4 +
    // 4 + 3 + 1 = 12 bytes, because an odd body is followed by a zero byte that keeps the next
    // chunk on an even offset.
    QByteArray c = QByteArray(id, 4) + le32(static_cast<quint32>(body.size())) + body;
    if (body.size() & 1)
        c += '\0';
    return c;
}

QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    // Bytes per frame: 16-bit stereo gives 2 * 16 / 8 = 4, so a rate of 44100 makes 176400 bytes a
    // second. The division drops fractions, so the 4-bit mono case gets 0.
    const quint16 align = static_cast<quint16>(channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

QByteArray riff(const QByteArray &chunks)
{
    // The RIFF size counts the four letters of "WAVE" and the chunks, but not the eight bytes
    // before them.
    return "RIFF" + le32(4 + static_cast<quint32>(chunks.size())) + "WAVE" + chunks;
}

// A quiet tone of 16-bit mono samples.
QByteArray pcm16(int frames)
{
    QByteArray d;
    // A ramp that repeats every 40 samples, from -20 * 200 = -4000 up to 19 * 200 = 3800. Going
    // through qint16 keeps the sign bits when the value is stored as unsigned.
    for (int i = 0; i < frames; ++i)
        d += le16(static_cast<quint16>(static_cast<qint16>((i % 40 - 20) * 200)));
    return d;
}

QString writeWave(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    vtx::test::writeFile(path, bytes);
    return path;
}

// Restores the player's device and observer whatever a test did.
class PlayerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Comes first, since a test can end while a play that was not waited for is still running.
        stopSound();
        setOutputDevice(QStringLiteral("default"));
        // An observer may hold references to locals of the test body, which are gone by now.
        setPlayObserver({});
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST(WaveFile, readsTheSampleFormatsAndRejectsWhatCannotBePlayed)
{
    // For a refused row the sample, channels and frames are placeholders that are not compared.
    struct Case {
        const char *what;
        QByteArray bytes;
        bool readable;
        Wave::Sample sample;
        int channels;
        qint64 frames;
    };
    const QByteArray fmt16 = chunk("fmt ", fmtBody(1, 1, 22050, 16));
    // The extension's length, 22, counts what follows it: 2 + 4 + 2 + 14 bytes. The outer tag
    // 0xFFFE only says that the real format tag, here 1, opens the last sixteen bytes. The 14
    // filler bytes are not the standard ending, so the row passes only with a reader that does not
    // insist on it.
    QByteArray extensible =
        fmtBody(0xFFFE, 2, 44100, 16) + le16(22) + le16(16) + le32(3) + le16(1) + QByteArray(14, '\x01');
    // Frames are data bytes divided by bytes per frame: 64 bytes of 8-bit stereo make 32, 40 bytes
    // of mono float make 10. The odd-sized "LIST" chunk makes the reader step over a padding byte
    // to find the format. The shortened row is put together without chunk(), which would write the
    // true length: it claims 1000 bytes and holds 20, so 10 frames.
    const Case cases[] = {
        {"16-bit mono", riff(fmt16 + chunk("data", pcm16(100))), true, Wave::Sample::Signed16, 1, 100},
        {"8-bit stereo", riff(chunk("fmt ", fmtBody(1, 2, 8000, 8)) + chunk("data", QByteArray(64, '\x80'))), true,
         Wave::Sample::Unsigned8, 2, 32},
        {"float", riff(chunk("fmt ", fmtBody(3, 1, 48000, 32)) + chunk("data", QByteArray(40, '\0'))), true,
         Wave::Sample::Float32, 1, 10},
        {"extensible PCM", riff(chunk("fmt ", extensible) + chunk("data", QByteArray(40, '\0'))), true,
         Wave::Sample::Signed16, 2, 10},
        {"other chunks before data",
         riff(chunk("LIST", "abc") + fmt16 + chunk("fact", le32(5)) + chunk("data", pcm16(5))), true,
         Wave::Sample::Signed16, 1, 5},
        {"data cut short plays what is there", riff(fmt16 + QByteArray("data") + le32(1000) + pcm16(10)), true,
         Wave::Sample::Signed16, 1, 10},
        {"compressed (ADPCM)",
         riff(chunk("fmt ", fmtBody(2, 1, 22050, 4)) + chunk("data", QByteArray(10, 'x'))),
         false,
         {},
         0,
         0},
        {"data before its format", riff(chunk("data", pcm16(10)) + fmt16), false, {}, 0, 0},
        {"not a wave file", QByteArray("ID3\x03 some mp3 bytes"), false, {}, 0, 0},
        {"empty", QByteArray(), false, {}, 0, 0},
        {"no data chunk", riff(fmt16), false, {}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Wave> w = parseWave(c.bytes);
        ASSERT_EQ(w.has_value(), c.readable);
        if (!w)
            continue;
        EXPECT_EQ(w->sample, c.sample);
        EXPECT_EQ(w->channels, c.channels);
        EXPECT_EQ(w->frameCount(), c.frames);
    }
}

// A sound's file is named in the settings: a named pipe there is not waited on, and a device is not read
// without end.
TEST(WaveFile, aPipeOrADeviceNamedAsASoundIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.wav"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Has to be watching before readWave() runs, as stop() reports on what happened in between.
    vtx::test::PipeWatch watch(pipe);
    EXPECT_FALSE(readWave(pipe).has_value());
    EXPECT_FALSE(watch.stop()) << "the pipe was opened, and waited on until something wrote to it";
    const QString zero = dir.filePath(QStringLiteral("zero.wav"));
    // The link gives the device a .wav name, so a check of the suffix alone would not refuse it.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    EXPECT_FALSE(readWave(zero).has_value());
}

TEST_F(PlayerTest, everyRequestNamesItsFileToTheObserver)
{
    QStringList asked;
    QList<bool> waited;
    setPlayObserver([&](const QString &path, bool wait) {
        asked << path;
        waited << wait;
    });
    setOutputDevice(QStringLiteral("null"));
    const QString good = writeWave(m_dir, QStringLiteral("good.wav"),
                                   riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", pcm16(2205))));
    const QString missing = m_dir.filePath(QStringLiteral("missing.wav"));

    EXPECT_TRUE(playWaveFile(good, false));
    EXPECT_FALSE(playWaveFile(missing, false)) << "a missing file plays nothing";
    EXPECT_FALSE(playWaveFile(QString(), true)) << "no file named plays nothing";
    // Read straight after the calls, so the observer must have run by the time each one returns,
    // also for the two requests that play nothing.
    EXPECT_EQ(asked, (QStringList{good, missing, QString()}));
    EXPECT_EQ(waited, (QList<bool>{false, false, true}));
}

TEST_F(PlayerTest, waitingPlayEndsOnADeviceThatTakesTheSound)
{
    // ALSA's null device takes every frame without a sound card, so the whole playing path runs.
    setOutputDevice(QStringLiteral("null"));
    const QString path = writeWave(m_dir, QStringLiteral("tone.wav"),
                                   riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", pcm16(4410))));
    EXPECT_TRUE(playWaveFile(path, true));
    // A sound still playing gives way to the next one.
    EXPECT_TRUE(playWaveFile(path, false));
    EXPECT_TRUE(playWaveFile(path, true));
}

TEST_F(PlayerTest, theDeviceReceivesTheWholeSoundUnchanged)
{
    // ALSA's tee device passes the sound on to the null device and keeps a wave copy of what it got.
    const QString heard = m_dir.filePath(QStringLiteral("heard.wav"));
    setOutputDevice(QStringLiteral("tee:null,'%1',wav").arg(heard));
    const struct {
        const char *what;
        QByteArray fmt;
        QByteArray data;
    } cases[] = {
        {"16-bit mono", fmtBody(1, 1, 22050, 16), pcm16(3000)},
        {"16-bit stereo", fmtBody(1, 2, 44100, 16), pcm16(4000)},
        {"8-bit mono", fmtBody(1, 1, 8000, 8), QByteArray(2000, '\x90')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a play that wrote no copy could be compared with the one left by the
        // previous case.
        QFile::remove(heard);
        const QString path =
            writeWave(m_dir, QStringLiteral("sound.wav"), riff(chunk("fmt ", c.fmt) + chunk("data", c.data)));
        // Waits for the end, because the copy must be complete before it is read back.
        ASSERT_TRUE(playWaveFile(path, true));
        // Both files go through the same reader, so format and samples are compared, not the
        // header bytes.
        const std::optional<Wave> sent = readWave(path);
        const std::optional<Wave> got = readWave(heard);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->sampleRate, sent->sampleRate);
        EXPECT_EQ(got->channels, sent->channels);
        EXPECT_EQ(got->sample, sent->sample);
        EXPECT_EQ(got->frames, sent->frames);
    }
}

// The waited play can report the failure, the other has returned before it is known. The third
// call shows that the failed background play does not block the next one.
TEST_F(PlayerTest, missingAudioDeviceIsSilentAndNeverHangs)
{
    setOutputDevice(QStringLiteral("vtx_no_such_device"));
    const QString path = writeWave(m_dir, QStringLiteral("tone.wav"),
                                   riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", pcm16(2205))));
    EXPECT_FALSE(playWaveFile(path, true)) << "nothing can be played without a device";
    EXPECT_TRUE(playWaveFile(path, false)) << "an asynchronous play is handed over and fails quietly";
    EXPECT_FALSE(playWaveFile(path, true));
}

TEST(OutputDevices, machineWithoutSoundCardsCountsNone)
{
    const int count = outputDeviceCount();
    EXPECT_GE(count, 0);
    // With sound cards present the right count depends on the machine, so an exact number is
    // checked only where ALSA's card list does not exist.
    if (!QFileInfo::exists(QStringLiteral("/proc/asound/cards"))) {
        EXPECT_EQ(count, 0);
    }
}
