/*
 * Plays parsed wave files on a worker thread that takes one job at a time from a single pending
 * slot. The caller's thread reads the file and submits the job; the worker opens the device anew
 * for each sound, writes the frames and waits for them to play out. A generation counter ties the
 * two together: submit and stop raise it, and the worker gives up a sound whose number is out of
 * date. Counting devices runs apart from the player, on the caller's thread, with its own lock and
 * cached result.
 */
#include "platform/audio/SoundPlayer.h"

#include "platform/audio/WaveFile.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <sys/stat.h>

namespace vtx::platform::audio {

namespace {

using Clock = std::chrono::steady_clock;

// The player writes in small steps and gives up on a device that stops taking data, so that a
// waiting caller can never hang on a broken device.
constexpr int kWaitStepMs = 100;
// The 21st stall without a successful write in between ends the sound: about 2.1 s when each wait
// runs its full 100 ms.
constexpr int kMaxStalls = 20;
constexpr unsigned kLatencyUs = 100000;

void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

// alsa-lib prints to stderr when there is no card; a machine without sound is normal, not an error.
void quietAlsa()
{
    static std::once_flag once;
    // The handler is global to alsa-lib, so one call serves the whole process; playing and
    // counting may both get here first, on different threads.
    std::call_once(once, [] { snd_lib_error_set_handler(&ignoreAlsaError); });
}

snd_pcm_format_t alsaFormat(Wave::Sample s)
{
    switch (s) {
    case Wave::Sample::Unsigned8:
        return SND_PCM_FORMAT_U8;
    case Wave::Sample::Signed16:
        return SND_PCM_FORMAT_S16_LE;
    case Wave::Sample::Signed24:
        return SND_PCM_FORMAT_S24_3LE;
    case Wave::Sample::Signed32:
        return SND_PCM_FORMAT_S32_LE;
    case Wave::Sample::Float32:
        return SND_PCM_FORMAT_FLOAT_LE;
    }
    return SND_PCM_FORMAT_UNKNOWN;
}

struct PcmCloser {
    void operator()(snd_pcm_t *pcm) const { snd_pcm_close(pcm); }
};
using PcmHandle = std::unique_ptr<snd_pcm_t, PcmCloser>;

// Whoever takes a job out of the pending slot owes its promise exactly one value: the worker once
// it has played, or submit, stop and shutdown when they discard it. A promise destroyed without a
// value would make the waiting get() throw.
struct Job {
    std::shared_ptr<const Wave> wave;
    std::shared_ptr<std::promise<bool>> done; // only for a waiting caller
};

// The mutex guards the pending job, the generation, the quit flag and the device name. run() lets
// go of it before playing, so submit and stop do not wait for the device.
class Player {
public:
    static Player &instance()
    {
        static Player player;
        return player;
    }

    ~Player()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
            // Ends a sound in progress at its next superseded() check, so that join() does not
            // wait for its full length.
            ++m_generation;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    std::future<bool> submit(std::shared_ptr<const Wave> wave, bool wait)
    {
        Job job{std::move(wave), wait ? std::make_shared<std::promise<bool>>() : nullptr};
        // Taken before the job moves into the slot. Without `wait` the future is invalid and must
        // not be asked for a value.
        std::future<bool> result = job.done ? job.done->get_future() : std::future<bool>();
        {
            std::lock_guard lock(m_mutex);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
            // Only the newest request survives. If B still waits for A to stop when C arrives, B
            // is never played and its caller gets false.
            if (m_pending && m_pending->done)
                m_pending->done->set_value(false);
            m_pending = std::move(job);
            ++m_generation; // stops the sound now playing
        }
        m_wake.notify_all();
        return result;
    }

    // Needs no wake-up: an idle worker has nothing to do, and a playing one sees the new
    // generation at its next check. The call can return before the sound has fallen silent.
    void stop()
    {
        std::lock_guard lock(m_mutex);
        if (m_pending && m_pending->done)
            m_pending->done->set_value(false);
        m_pending.reset();
        ++m_generation;
    }

    void setDevice(const QString &name)
    {
        std::lock_guard lock(m_mutex);
        // Holds from the next job on, as run() copies the name when it takes a job.
        m_device = name.toUtf8();
    }

    QString device()
    {
        std::lock_guard lock(m_mutex);
        return QString::fromUtf8(m_device);
    }

private:
    void run()
    {
        for (;;) {
            Job job;
            quint64 generation = 0;
            QByteArray device;
            {
                std::unique_lock lock(m_mutex);
                // The predicate also catches a job submitted before the thread got here, whose
                // notification nobody was waiting for.
                m_wake.wait(lock, [this] { return m_quit || m_pending.has_value(); });
                if (m_quit) {
                    if (m_pending && m_pending->done)
                        m_pending->done->set_value(false);
                    return;
                }
                job = std::move(*m_pending);
                m_pending.reset();
                // Read under the same lock that hands over the job, so the number belongs to it:
                // an earlier submit would have replaced the job, a later one raises the counter
                // and stops it.
                generation = m_generation;
                device = m_device;
            }
            const bool played = play(*job.wave, device, generation);
            if (job.done)
                job.done->set_value(played);
        }
    }

    bool superseded(quint64 generation)
    {
        std::lock_guard lock(m_mutex);
        return generation != m_generation;
    }

    bool play(const Wave &wave, const QByteArray &device, quint64 generation)
    {
        quietAlsa();
        snd_pcm_t *raw = nullptr;
        // Non-blocking open: a device held by another program must not stall us.
        if (snd_pcm_open(&raw, device.constData(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
            return false;
        PcmHandle pcm(raw);
        // The 1 lets ALSA resample, so the file's rate need not be one the hardware offers.
        if (snd_pcm_set_params(raw, alsaFormat(wave.sample), SND_PCM_ACCESS_RW_INTERLEAVED,
                               static_cast<unsigned>(wave.channels), static_cast<unsigned>(wave.sampleRate), 1,
                               kLatencyUs) < 0)
            return false;

        const int frameBytes = wave.bytesPerFrame();
        const char *data = wave.frames.constData();
        snd_pcm_uframes_t left = static_cast<snd_pcm_uframes_t>(wave.frameCount());
        int stalls = 0;
        while (left > 0) {
            if (superseded(generation)) {
                // Drop discards what is still buffered, so the old sound does not play on under
                // the new one.
                snd_pcm_drop(raw);
                return false;
            }
            snd_pcm_sframes_t n = snd_pcm_writei(raw, data, left);
            if (n == -EAGAIN) {
                // The buffer is full. The short wait brings the loop back to the superseded()
                // check; only a wait that ends without room counts as a stall.
                if (snd_pcm_wait(raw, kWaitStepMs) <= 0 && ++stalls > kMaxStalls)
                    return false;
                continue;
            }
            if (n < 0) {
                // Recovers from an underrun or a suspend; the next round writes the same frames
                // again, as `data` has not moved.
                if (snd_pcm_recover(raw, static_cast<int>(n), 1) < 0 || ++stalls > kMaxStalls)
                    return false;
                continue;
            }
            stalls = 0;
            // `n` counts frames and may be less than asked for: 1000 frames of 16-bit stereo move
            // `data` by 4000 bytes.
            data += n * frameBytes;
            left -= static_cast<snd_pcm_uframes_t>(n);
        }

        // A sound shorter than the start threshold has not started yet.
        if (snd_pcm_state(raw) == SND_PCM_STATE_PREPARED)
            snd_pcm_start(raw);
        // Let the device play out what it holds, still giving way to a newer sound.
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(raw, &delay) < 0)
            delay = 0;
        // The time the queued frames need plus one second: 4410 frames at 44100 Hz give 100 + 1000
        // ms. A delay that never falls then cannot hold the worker for good.
        const auto deadline = Clock::now() + std::chrono::milliseconds(delay * 1000 / wave.sampleRate + 1000);
        // Running dry takes the device out of the running state; that, like a delay of zero,
        // counts as a sound played to its end.
        while (snd_pcm_state(raw) == SND_PCM_STATE_RUNNING) {
            if (snd_pcm_delay(raw, &delay) < 0 || delay <= 0)
                break;
            if (superseded(generation) || Clock::now() > deadline) {
                snd_pcm_drop(raw);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        snd_pcm_drop(raw);
        return true;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_pending;
    quint64 m_generation = 0;
    bool m_quit = false;
    QByteArray m_device = "default";
    std::thread m_thread;
};

PlayObserver &observer()
{
    static PlayObserver o;
    return o;
}

} // namespace

bool playWaveFile(const QString &path, bool wait)
{
    if (observer())
        observer()(path, wait);
    // Reading comes before submitting, so a missing, damaged or empty file leaves the sound now
    // playing alone.
    std::optional<Wave> wave = readWave(path);
    if (!wave || wave->frameCount() == 0)
        return false;
    std::future<bool> result = Player::instance().submit(std::make_shared<const Wave>(std::move(*wave)), wait);
    return wait ? result.get() : true;
}

void stopSound()
{
    Player::instance().stop();
}

namespace {

// The cards' playback devices, counted by asking each card slot in turn.
int countOutputDevices()
{
    quietAlsa();
    int count = 0;
    int card = -1;
    snd_pcm_info_t *info = nullptr;
    if (snd_pcm_info_malloc(&info) < 0)
        return 0;
    // snd_card_next sets `card` back to -1 after the last card, which ends the loop.
    while (snd_card_next(&card) >= 0 && card >= 0) {
        char name[32];
        std::snprintf(name, sizeof name, "hw:%d", card);
        snd_ctl_t *ctl = nullptr;
        if (snd_ctl_open(&ctl, name, 0) < 0)
            continue;
        int dev = -1;
        while (snd_ctl_pcm_next_device(ctl, &dev) >= 0 && dev >= 0) {
            snd_pcm_info_set_device(info, static_cast<unsigned>(dev));
            snd_pcm_info_set_subdevice(info, 0);
            snd_pcm_info_set_stream(info, SND_PCM_STREAM_PLAYBACK);
            // A device that only records has no playback stream, so this query fails and it is not
            // counted.
            if (snd_ctl_pcm_info(ctl, info) >= 0)
                ++count;
        }
        snd_ctl_close(ctl);
    }
    snd_pcm_info_free(info);
    return count;
}

} // namespace

int outputDeviceCount()
{
    // Asking every card slot costs dozens of file look-ups, and windows ask at each opening: the count is
    // kept until the folder of the sound device nodes changes, as it does when a card comes or goes.
    static std::mutex guard;
    static std::optional<std::pair<struct stat, int>> kept;
    struct stat folder {};
    // With no such folder the compared fields are all zero and match on the next call, so the
    // absence is remembered too.
    if (::stat("/dev/snd", &folder) != 0)
        folder = {};
    // Held through the count, so that callers arriving together can share one answer.
    const std::lock_guard<std::mutex> lock(guard);
    const auto same = [&folder](const struct stat &was) {
        return was.st_dev == folder.st_dev && was.st_ino == folder.st_ino &&
               was.st_mtim.tv_sec == folder.st_mtim.tv_sec && was.st_mtim.tv_nsec == folder.st_mtim.tv_nsec;
    };
    // The folder was looked at before the count, so a card that comes or goes meanwhile shows as a
    // difference on the next call.
    if (!kept || !same(kept->first))
        kept.emplace(folder, countOutputDevices());
    return kept->second;
}

void setOutputDevice(const QString &name)
{
    Player::instance().setDevice(name);
}
QString outputDevice()
{
    return Player::instance().device();
}

void setPlayObserver(PlayObserver o)
{
    observer() = std::move(o);
}

} // namespace vtx::platform::audio
