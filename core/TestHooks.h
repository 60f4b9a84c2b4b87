#pragma once
// Every hook by which tests (and tools) pin what the program otherwise takes from the machine: the clock,
// the time zone, the program version, the command line and the program folder. The modules that own
// them include this header, so callers reach them as before; a reader finds them all here.
//
// The platform layer keeps its hooks with its facades: MessageBox::setNextAnswers, setUnattended and
// setModalHandler/closeModalsAtOnce (platform/ui/MessageBox.h), Registry::setStoreFolder
// (platform/registry/Registry.h), setEndProcessHandler (platform/app/ProgramEnd.h), setOutputDevice and
// setPlayObserver (platform/audio/SoundPlayer.h), releaseInstanceLock (platform/app/InstanceLock.h) and
// setRefreshDesktopDatabases (platform/app/FileTypeRegistration.h).

class QDateTime;
class QString;
class QTimeZone;

namespace vtx::core {

struct ProgramVersion;

// The clock (core/GameTime): the present moment on the user's clock, as a wall-clock value, or as an
// instant (UTC), which names either moment of a repeated hour; an invalid value returns to the real clock.
void setPresentMoment(const QDateTime &wallClock);
void setPresentInstant(const QDateTime &utc);

// The time zone (core/GameTime): the user's zone in place of the system's, until resetUserTimeZone().
void setUserTimeZone(const QTimeZone &zone);
void resetUserTimeZone();

// The program version (core/Startup); a default-constructed version goes back to the program's own.
void setProgramVersion(const ProgramVersion &version);

// The command line after the program name (core/Startup). The program sets it from its arguments at
// start; tests set the switches they try.
void setCommandLine(const QString &commandLine);

// The program folder (core/ProgramFolder); an empty text goes back to the executable's own folder.
void setProgramFolder(const QString &folder);

} // namespace vtx::core
