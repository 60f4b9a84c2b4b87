// The sound events: which file each event chooses from the sound scheme, observed without a speaker.
#include "core/Registry.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/WaveFile.h"
#include "platform/registry/Registry.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vtx::core;
namespace audio = vtx::platform::audio;

namespace {

// The order is not that of the event numbers: the files of events 3 and 4, navstart.wav and
// navend.wav, come last. Do not index this list by event.
const char *const kOwnSounds[] = {"startup.wav", "sortasc.wav", "sortdesc.wav", "pop.wav",     "click.wav",
                                  "type.wav",    "kickoff.wav", "push.wav",     "winopen.wav", "winclose.wav",
                                  "ddopen.wav",  "ddclose.wav", "navstart.wav", "navend.wav"};

// Twelve switches serve fourteen events, because g_SoundColumnSort covers events 1 and 2 and
// g_SoundNavigate covers 3 and 4. Pointers let setAll write every switch in one loop.
int *const kSwitches[] = {&g_SoundStartup,    &g_SoundColumnSort,  &g_SoundOptionButtonSelect, &g_SoundCheckBoxCheck,
                          &g_SoundType,       &g_SoundButtonPush,  &g_SoundKickoffAnnounce,    &g_SoundNavigate,
                          &g_SoundWindowOpen, &g_SoundWindowClose, &g_SoundDropdownOpen,       &g_SoundDropdownClose};

// A program folder with the build's generated sounds, an empty registry store and no desktop sound
// theme; every request to the player is recorded and goes to ALSA's null device. Registering writes many
// values, so it runs once for the suite and each test that wants it starts from a copy of that store.
class SoundEventsTest : public ::testing::Test {
protected:
    // The sounds folder and the store folder must both be set before Register_Sound_Events, which
    // writes paths of that sounds folder into that store. s_program has to live as long as the
    // suite, since the copied stores go on naming its files.
    static void SetUpTestSuite()
    {
        s_program = new QTemporaryDir;
        s_registered = new QTemporaryDir;
        QDir(s_program->path()).mkpath(QStringLiteral("Sounds"));
        // The result of the copy is not looked at here. SetUp checks before each test that all the
        // files have arrived.
        for (const char *f : kOwnSounds)
            QFile::copy(vtx::test::builtProgramDir() + QLatin1String("/Sounds/") + QLatin1String(f),
                        s_program->path() + QLatin1String("/Sounds/") + QLatin1String(f));
        g_SoundsDir = s_program->path() + QLatin1String("/Sounds");
        vtx::platform::Registry::setStoreFolder(s_registered->path());
        Register_Sound_Events();
        // The store is detached again, so that nothing a test writes can reach the registered
        // original.
        vtx::platform::Registry::setStoreFolder(QString());
    }

    static void TearDownTestSuite()
    {
        delete s_program;
        delete s_registered;
        g_SoundsDir.clear();
    }

    // A failed ASSERT in SetUp makes gtest skip the test body, so a missing sound is reported by
    // its name and not as a string of wrong choices.
    void SetUp() override
    {
        for (const char *f : kOwnSounds)
            ASSERT_TRUE(QFileInfo::exists(own(f))) << "the build made no " << f;
        // The store starts empty for each test. Those that need the registered scheme call
        // useRegisteredScheme themselves.
        vtx::platform::Registry::setStoreFolder(m_store.path());
        g_SoundsDir = soundsDir();
        audio::setOutputDevice(QStringLiteral("null"));
        // The observer keeps a pointer to this test object, so TearDown has to remove it before
        // the object is destroyed. It records path and wait flag in step, one entry in each list
        // per request.
        audio::setPlayObserver([this](const QString &path, bool wait) {
            m_played << path;
            m_waited << wait;
        });
        // Every switch and the main option start at 1, so silence in a test comes from the scheme
        // or the device unless the test changes them.
        setAll(1);
        g_UseSoundEffects = 1;
    }

    void TearDown() override
    {
        // Playback is stopped before the observer, device and store are put back, so no sound of
        // this test runs on into the next one's settings.
        audio::stopSound();
        audio::setPlayObserver({});
        audio::setOutputDevice(QStringLiteral("default"));
        vtx::platform::Registry::setStoreFolder(QString());
        setAll(0);
        g_UseSoundEffects = 0;
    }

    // The store as Register_Sound_Events leaves it.
    void useRegisteredScheme()
    {
        // QFile::copy does not replace an existing file, so this has to run before the test writes
        // anything of its own to m_store.
        for (const QFileInfo &f : QDir(s_registered->path()).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), m_store.filePath(f.fileName()));
        // The desktop scheme's navigation events, which the program does not register itself.
        for (const auto &[label, file] : {std::pair{"Navigating", "navstart.wav"}, {"ActivatingDocument", "navend.wav"}})
            Write_Registry_String(HKEY_CURRENT_USER,
                                  QLatin1String("AppEvents\\Schemes\\Apps\\Explorer\\") + QLatin1String(label) +
                                      QLatin1String("\\.current"),
                                  QString(), own(file));
    }

    static void setAll(int value)
    {
        for (int *s : kSwitches)
            *s = value;
    }

    static QString soundsDir() { return s_program->path() + QLatin1String("/Sounds"); }
    static QString own(const char *file) { return soundsDir() + QLatin1Char('/') + QLatin1String(file); }

    // The events 0-13 that choose a file.
    QList<int> eventsThatChoose()
    {
        // An event counts when the player is asked for a file, whatever Play_Sound returns.
        // m_played is emptied before each event and once more at the end, so callers find it
        // empty.
        QList<int> events;
        for (int e = 0; e < kSoundEventCount; ++e) {
            m_played.clear();
            Play_Sound(e, 0);
            if (!m_played.isEmpty())
                events << e;
        }
        m_played.clear();
        return events;
    }

    // These are pointers so that SetUpTestSuite can create the folders and TearDownTestSuite can
    // remove them at a definite time, rather than at static initialisation and program exit.
    static inline QTemporaryDir *s_program = nullptr;
    static inline QTemporaryDir *s_registered = nullptr;
    QTemporaryDir m_store;
    QTemporaryDir m_scratch;
    QTemporaryDir m_themeData;
    // Members are initialised in the order of declaration, so m_themeData must stay above this
    // line, which uses its path. Pointing XDG_DATA_DIRS at that empty folder hides the sound
    // themes installed there on the machine.
    vtx::test::ScopedEnv m_dataDirs{"XDG_DATA_DIRS", m_themeData.path()};
    QStringList m_played;
    QList<bool> m_waited;
};

} // namespace

TEST_F(SoundEventsTest, registeredSchemeGivesEachEventItsOwnFile)
{
    useRegisteredScheme();
    const struct {
        int event;
        const char *file;
    } cases[] = {{0, "startup.wav"},  {1, "sortasc.wav"},   {2, "sortdesc.wav"}, {3, "navstart.wav"}, {4, "navend.wav"},
                 {5, "pop.wav"},      {6, "click.wav"},     {7, "type.wav"},     {8, "kickoff.wav"},  {9, "push.wav"},
                 {10, "winopen.wav"}, {11, "winclose.wav"}, {12, "ddopen.wav"},  {13, "ddclose.wav"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.event);
        m_played.clear();
        EXPECT_EQ(Play_Sound(c.event, 0), 1);
        // Comparing the whole list also shows that each event makes exactly one request: event 8
        // must give kickoff.wav once and nothing else.
        EXPECT_EQ(m_played, QStringList{own(c.file)});
    }
}

TEST_F(SoundEventsTest, schemeEntriesAreWrittenUnderTheDesignKeys)
{
    // This registers afresh into the test's own empty store, so the values read below come from
    // this call and not from the suite's copy.
    Register_Sound_Events();
    auto read = [](const QString &key) {
        return Read_Registry_Value(HKEY_CURRENT_USER, key, QString(), QStringLiteral("<none>")).toString();
    };
    EXPECT_EQ(read(QStringLiteral("AppEvents\\Schemes\\Apps\\VarsitexFootball")), QStringLiteral("Varsitex Football"));
    // The same file is entered under all six scheme names. Of these, .Current is the one whose
    // change alters what Play_Sound plays, as a later test shows.
    for (const char *scheme : {".Current", ".Default", "Musica0", "Jungle0", "Robotz0", "Utopia0"}) {
        SCOPED_TRACE(scheme);
        EXPECT_EQ(read(QLatin1String("AppEvents\\Schemes\\Apps\\VarsitexFootball\\Varsitex-Kickoff\\") +
                       QLatin1String(scheme)),
                  own("kickoff.wav"));
    }
    EXPECT_EQ(read(QStringLiteral("AppEvents\\EventLabels\\Varsitex-Check-Box-Check")),
              QStringLiteral("Checkbox Check"));
    EXPECT_EQ(read(QStringLiteral("AppEvents\\EventLabels\\Varsitex-Column-Sort-Descending")),
              QStringLiteral("Column Sort Descending"));
    // The browsing events stay the desktop's: nothing is written for them.
    EXPECT_EQ(read(QStringLiteral("AppEvents\\Schemes\\Apps\\Explorer\\Navigating\\.Current")),
              QStringLiteral("<none>"));
}

TEST_F(SoundEventsTest, eachEventPlaysOnlyWhenSoundsAreOnAndItsSwitchIsOne)
{
    useRegisteredScheme();
    const struct {
        int *soundSwitch;
        QList<int> events;
    } cases[] = {
        {&g_SoundStartup, {0}},         {&g_SoundColumnSort, {1, 2}},
        {&g_SoundNavigate, {3, 4}},     {&g_SoundOptionButtonSelect, {5}},
        {&g_SoundCheckBoxCheck, {6}},   {&g_SoundType, {7}},
        {&g_SoundKickoffAnnounce, {8}}, {&g_SoundButtonPush, {9}},
        {&g_SoundWindowOpen, {10}},     {&g_SoundWindowClose, {11}},
        {&g_SoundDropdownOpen, {12}},   {&g_SoundDropdownClose, {13}},
    };
    for (const auto &c : cases) {
        // Only the exact value 1 switches a sound on. With g_SoundColumnSort at 1 events 1 and 2
        // choose a file, while with 2 or -1 none does, although both are non-zero.
        for (int value : {-1, 0, 2, 1}) {
            SCOPED_TRACE(testing::Message() << "events " << c.events.first() << ", switch " << value);
            // All switches go off first, so any event that still chooses a file depends on the one
            // switch set next.
            setAll(0);
            *c.soundSwitch = value;
            EXPECT_EQ(eventsThatChoose(), value == 1 ? c.events : QList<int>());
        }
    }
    // Sounds off silences every switch that is on.
    setAll(1);
    // Every switch is on here, so the silence can only come from g_UseSoundEffects. Both 0 and -1
    // count as off.
    for (int off : {0, -1}) {
        g_UseSoundEffects = off;
        EXPECT_EQ(eventsThatChoose(), QList<int>());
        for (int e = 0; e < kSoundEventCount; ++e)
            EXPECT_EQ(Play_Sound(e, -1), 0);
    }
    // The main option is back on, so the calls below return 0 because of the event number alone.
    // 14 is the first number past the last event, 13.
    g_UseSoundEffects = 1;
    for (int outside : {-1, 14, 32767})
        EXPECT_EQ(Play_Sound(outside, 0), 0);
    // eventsThatChoose leaves the list empty, so this covers the waiting calls in the loop above
    // and the numbers outside the range.
    EXPECT_TRUE(m_played.isEmpty());
}

TEST_F(SoundEventsTest, theSchemeDecidesTheFileAndAnEmptyOrMissingOneIsSilence)
{
    // Not registered: the scheme holds nothing, so nothing is played.
    EXPECT_EQ(Play_Sound(9, 0), 0);
    EXPECT_TRUE(m_played.isEmpty());

    // The user's own choice in the scheme is played.
    const QString mine = m_scratch.path() + QLatin1String("/mine.wav");
    // The copy is a playable sound under a path the program never registered, so only the scheme
    // entry can lead to it.
    ASSERT_TRUE(QFile::copy(own("kickoff.wav"), mine));
    Write_Registry_String(HKEY_CURRENT_USER,
                          QStringLiteral("AppEvents\\Schemes\\Apps\\VarsitexFootball\\Varsitex-Button-Push\\.Current"),
                          QString(), mine);
    EXPECT_EQ(Play_Sound(9, 0), 1);
    EXPECT_EQ(m_played.last(), mine);

    // A file that is gone plays nothing, and no other sound stands in for it.
    QFile::remove(mine);
    m_played.clear();
    EXPECT_EQ(Play_Sound(9, 0), 0);
    // The request is recorded although the file is gone, so the scheme's choice was passed on
    // unchanged. Only the result 0 tells that nothing was played.
    EXPECT_EQ(m_played, QStringList{mine});
}

TEST_F(SoundEventsTest, browsingPlaysOnlyTheSchemesNavigationSounds)
{
    // No scheme entry: silence, even with a desktop theme that has a navigation sound.
    const QString theme = m_themeData.path() + QLatin1String("/sounds/freedesktop/stereo/link-pressed.wav");
    // QFile::copy creates no folders, so the theme's folder chain has to exist first. It lies
    // under m_themeData, where XDG_DATA_DIRS points.
    QDir().mkpath(QFileInfo(theme).absolutePath());
    ASSERT_TRUE(QFile::copy(own("click.wav"), theme));
    EXPECT_EQ(Play_Sound(3, 0), 0);
    EXPECT_EQ(Play_Sound(4, 0), 0);
    EXPECT_TRUE(m_played.isEmpty());

    // The scheme's own entry for Explorer's event is played.
    Write_Registry_String(HKEY_CURRENT_USER, QStringLiteral("AppEvents\\Schemes\\Apps\\Explorer\\Navigating\\.current"),
                          QString(), own("pop.wav"));
    EXPECT_EQ(Play_Sound(3, 0), 1);
    // Event 4 has no entry of its own and does not borrow the one just written for event 3.
    EXPECT_EQ(Play_Sound(4, 0), 0);
    EXPECT_EQ(m_played, QStringList{own("pop.wav")});
}

TEST_F(SoundEventsTest, onlyWaitMinusOneWaitsForTheSound)
{
    useRegisteredScheme();
    const struct {
        int wait;
        bool waits;
    } cases[] = {{0, false}, {1, false}, {-1, true}};
    // Of the two non-zero values only -1 waits, so the argument is not a plain true or false: 1
    // behaves like 0.
    for (const auto &c : cases) {
        m_waited.clear();
        EXPECT_EQ(Play_Sound(8, c.wait), 1);
        EXPECT_EQ(m_waited, QList<bool>{c.waits});
    }
}

TEST_F(SoundEventsTest, missingAudioDeviceIsSilentNotAnError)
{
    useRegisteredScheme();
    audio::setOutputDevice(QStringLiteral("vtx_no_such_device"));
    // A call that waits can report the failure, hence 0. The recorded path below shows that the
    // event had chosen its file and that only the playing failed.
    EXPECT_EQ(Play_Sound(0, -1), 0);
    EXPECT_EQ(m_played, QStringList{own("startup.wav")});
    Play_Sound(9, 0); // handed over without waiting: it fails quietly on the player's side
    // The failed call before this one must not block or upset the player: a further waiting call
    // still comes back, again with 0.
    EXPECT_EQ(Play_Sound(11, -1), 0);
}

// This needs no fixture, since it reads the generated files straight from the build's program
// folder and plays nothing.
TEST(GeneratedSounds, everyEventHasAShortDistinctPlayableSound)
{
    QSet<QByteArray> seen;
    for (const char *f : kOwnSounds) {
        SCOPED_TRACE(f);
        const QString path = vtx::test::builtProgramDir() + QLatin1String("/Sounds/") + QLatin1String(f);
        const std::optional<audio::Wave> w = audio::readWave(path);
        // The optional is dereferenced below, so an unreadable file has to end the test here.
        ASSERT_TRUE(w.has_value());
        EXPECT_GT(w->frameCount(), 0);
        // The limit is two seconds: at 22050 frames a second, 44100 frames still pass. The rate is
        // widened to 64 bits before it is doubled.
        EXPECT_LE(w->frameCount(), qint64(w->sampleRate) * 2) << "a feedback sound is short";
        // The sample data is compared, not the whole file, so two files that differ only in their
        // headers would still count as the same sound.
        EXPECT_FALSE(seen.contains(w->frames)) << "each event sounds different";
        seen.insert(w->frames);
    }
}
