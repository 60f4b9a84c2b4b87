/*
 * Plays the program's sound events and enters them in the per-user sound scheme, both driven by
 * one table. Registering writes a wave path for each labelled event; playing reads back the path
 * the scheme holds at that moment, so a sound changed there is the one heard. Nothing plays unless
 * g_UseSoundEffects and the event's own switch are both 1.
 */
#include "core/SoundEvents.h"

#include "core/ProgramFolder.h"
#include "core/Registry.h"
#include "core/globals.h"
#include "platform/audio/SoundPlayer.h"

#include <array>

namespace vtx::core {

namespace {

// Rows must stay in event order, because Play_Sound uses the event number as the index. The switch
// is held as a pointer, so a change to the global counts at the next sound. Events 1 and 2 share
// one switch, and so do 3 and 4.
const std::array<SoundEvent, kSoundEventCount> &table()
{
    static const std::array<SoundEvent, kSoundEventCount> events = {{
        {0, "Varsitex-Startup", "startup.wav", "Startup", &g_SoundStartup},
        {1, "Varsitex-Column-Sort-Ascending", "sortasc.wav", "Column Sort Ascending", &g_SoundColumnSort},
        {2, "Varsitex-Column-Sort-Descending", "sortdesc.wav", "Column Sort Descending", &g_SoundColumnSort},
        {3, nullptr, nullptr, nullptr, &g_SoundNavigate},
        {4, nullptr, nullptr, nullptr, &g_SoundNavigate},
        {5, "Varsitex-Option-Button-Select", "pop.wav", "Option Button Select", &g_SoundOptionButtonSelect},
        {6, "Varsitex-Check-Box-Check", "click.wav", "Checkbox Check", &g_SoundCheckBoxCheck},
        {7, "Varsitex-Type", "type.wav", "Type", &g_SoundType},
        {8, "Varsitex-Kickoff", "kickoff.wav", "Kickoff", &g_SoundKickoffAnnounce},
        {9, "Varsitex-Button-Push", "push.wav", "Button Push", &g_SoundButtonPush},
        {10, "Varsitex-Window-Open", "winopen.wav", "Window Open", &g_SoundWindowOpen},
        {11, "Varsitex-Window-Close", "winclose.wav", "Window Close", &g_SoundWindowClose},
        {12, "Varsitex-Dropdown-Open", "ddopen.wav", "Dropdown Open", &g_SoundDropdownOpen},
        {13, "Varsitex-Dropdown-Close", "ddclose.wav", "Dropdown Close", &g_SoundDropdownClose},
    }};
    return events;
}

// The browsing events 3 and 4 are the scheme's own navigation events.
constexpr const char *kNavigationLabels[2] = {"Navigating", "ActivatingDocument"};

QString soundsFolder()
{
    // Main fills g_SoundsDir; until then the folder is asked for directly.
    return g_SoundsDir.isEmpty() ? soundFilesFolder() : g_SoundsDir;
}

QString schemeFile(const QString &key)
{
    return Read_Registry_Value(HKEY_CURRENT_USER, key + QLatin1String("\\.current"), QString(), QString()).toString();
}

} // namespace

const SoundEvent *soundEvents()
{
    return table().data();
}

QString soundSchemeAppKey()
{
    return QStringLiteral("AppEvents\\Schemes\\Apps\\VarsitexFootball\\");
}
QString soundSchemeExplorerKey()
{
    return QStringLiteral("AppEvents\\Schemes\\Apps\\Explorer\\");
}

int Play_Sound(int event, int wait)
{
    // The range test has to come before the table access, which checks nothing itself.
    if (g_UseSoundEffects != 1 || event < 0 || event >= kSoundEventCount)
        return 0;
    const SoundEvent &e = table()[size_t(event)];
    // A switch whose setting was never written can still be -1, which is silent like 0.
    if (*e.soundSwitch != 1)
        return 0;

    QString file;
    if (e.label) {
        file = schemeFile(soundSchemeAppKey() + QLatin1String(e.label));
    } else {
        // Only events 3 and 4 lack a label, so the index is 0 or 1: event 4 gives
        // "ActivatingDocument".
        file = schemeFile(soundSchemeExplorerKey() + QLatin1String(kNavigationLabels[event - 3]));
    }
    // Never the desktop's default sound: no file in the scheme, or a missing file, is silence.
    if (file.isEmpty())
        return 0;
    // Only -1 waits for the sound to end; a wait of 1 plays asynchronously like 0.
    return platform::audio::playWaveFile(file, wait == -1) ? 1 : 0;
}

// Writes 12 labelled events under 6 schemes, 72 paths in all, then the 12 display names under a
// separate key. The current scheme is among the six, so a path already chosen there is replaced.
void Register_Sound_Events()
{
    const QString app = soundSchemeAppKey();
    Write_Registry_String(HKEY_CURRENT_USER, QStringLiteral("AppEvents\\Schemes\\Apps\\VarsitexFootball"), QString(),
                          QStringLiteral("Varsitex Football"));
    static const char *const schemes[] = {".Current", ".Default", "Musica0", "Jungle0", "Robotz0", "Utopia0"};
    const QString folder = soundsFolder();
    for (const SoundEvent &e : table()) {
        if (!e.label)
            continue;
        const QString file = folder + QLatin1Char('/') + QLatin1String(e.waveFile);
        for (const char *scheme : schemes)
            Write_Registry_String(HKEY_CURRENT_USER,
                                  app + QLatin1String(e.label) + QLatin1Char('\\') + QLatin1String(scheme), QString(),
                                  file);
    }
    for (const SoundEvent &e : table()) {
        if (e.label)
            Write_Registry_String(HKEY_CURRENT_USER, QLatin1String("AppEvents\\EventLabels\\") + QLatin1String(e.label),
                                  QString(), QLatin1String(e.displayName));
    }
}

void Speak_Text(const QString &) {}

} // namespace vtx::core
