#pragma once
#include <QSize>
// Fixtures shared by the tests: temporary folders and datafiles made by the real builder.

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <string>

namespace vtx::test {

QString sourceDir();         // the repository
QString dataSourceDir();     // the repository's data/ folder
QString builtProgramDir();   // the build's program folder
QString builtDatafilesDir(); // the sample datafiles as the build made them; copy, never open
QString testPassword();      // the datafile password of data/datafile.conf

// Builds the three datafiles from `sources` (default: the repository's data/) into `outDir`.
void buildDatafiles(const QString &outDir, const QStringList &sources = {});

// A temporary program folder: Data/ with the sample datafiles of the build (or datafiles freshly built
// from `sources`) and System/datafile.conf. It becomes
// the program folder of the core library for as long as it lives.
class ProgramFolder {
public:
    explicit ProgramFolder(const QStringList &sources = {});
    ~ProgramFolder();
    QString path() const { return m_dir.path(); }
    QString dataPath() const { return m_dir.path() + QLatin1String("/Data"); }

private:
    QTemporaryDir m_dir;
};

// A wall-clock time as the database engine hands it out (timeSpec UTC, whatever zone it stands for).
QDateTime wall(int y, int mo, int d, int h = 10, int mi = 0);
// The same from "yyyy-MM-dd HH:mm".
QDateTime wall(const char *text);

// The program's clock and date read `wall` as if it had started then: the timer that follows the calendar
// finds no new day to move the program's date to.
void setProgramDay(const QDateTime &wall);

// A size as "width x height", as a failed comparison reads it.
std::string sizeText(const QSize &size);

// Writes a small text file, making folders as needed.
void writeFile(const QString &path, const QByteArray &content);

// Sets an environment variable (or removes it, for a null value) and puts the old value back at the end.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QString &value);
    ~ScopedEnv();

private:
    QByteArray m_name;
    QByteArray m_old;
    bool m_had;
};

// Runs the event loop until `done` holds or `timeoutMs` pass; returns whether it held.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000);

// Writes an offscreen platform's file for one screen of `size` with text at `dpi` dots an inch (120 for a
// desktop's 125% text, 144 for 150%) into `folder`, its windows without frames or, with `thinFrames`, each
// in a frame of two of the screen's pixels; gives its path, or an empty text when it could not be written.
QString writeScreenConfig(const QString &folder, const QSize &size, int dpi = 96, bool thinFrames = false);

// The running test once more in a program of its own, with `environment` (less the desktop's display,
// which the caller adds back if it wants one), started through `launcher` and its arguments where given;
// its result is checked here. Gives all the run printed.
QString runThisTestAgain(QProcessEnvironment environment, const QString &launcher = {},
                         const QStringList &launcherArguments = {});

// Whether the test program runs on an offscreen screen of `size`, in the screen's own pixels, with the
// desktop's text at `dpi` dots an inch (which scales the program's pixels, as an X desktop's Xft.dpi does).
// When it does not, the running test is run again in a program of its own on such a screen, with `more` added
// to its environment, its result checked here: the caller then returns.
bool onScreenOfSize(const QSize &size, int dpi = 96, const QProcessEnvironment &more = {});

// The same on a virtual X screen of `size` without a window manager, the desktop's text at `dpi` dots an inch
// as Xft.dpi sets it. Gives false, and names the missing programs in `missing` (the caller then skips), where
// xvfb-run or xrdb is not installed.
bool onXScreenOfSize(const QSize &size, int dpi, QString *missing);

// Writes an executable script.
void writeScript(const QString &path, const QByteArray &content);
// A stand-in for LibreOffice's conversion, `soffice` in `folder`: its "Word document" is the rich text behind a
// Word file's signature, or without one (as AbiWord's is) when `wordFile` is false, followed by `padding` zero
// bytes.
void writeWordConverter(const QString &folder, bool wordFile = true, int padding = 0);
// An executable shell script that writes each argument it gets, NUL-terminated, to `<path>.argv`.
void writeArgvRecorder(const QString &path);
// The arguments a recorder got; empty until it has run.
QStringList recordedArguments(const QString &recorderPath);

} // namespace vtx::test
