#pragma once
// Desktops on virtual X screens for the walks over the windows: this test program run once more on an X
// screen of a size and a text size, the window manager that run starts, and the waits for the program and
// the window manager to be done with a window.

#include "support/QuietWork.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace vtx::test {

class ShownFrames;

// Events handled as they come until `done` holds or `ms` have gone by; gives `done`. `done` is asked again
// at least every 10 ms, for what the program does not hear of (the test's own connection to the server).
bool waitOnScreen(const std::function<bool()> &done, int ms = 30000);

// A desktop on a virtual X screen: its window manager (none: a bare X session), its screen, and its text
// size as the desktop sets it (Xft.dpi: 120 for text at 125%, which scales the program's pixels).
struct XDesktop {
    const char *windowManager = nullptr;
    QSize screen;
    int dpi = 96;
};

// Why the desktop cannot be tried on this machine, a missing program named with its package; empty where it
// can.
QString cannotTry(const XDesktop &desktop);

// A run of this test program on a virtual X screen: its output, and whether it ran to its end.
struct XRun {
    QString output;
    bool ended = false;
};

// The tests `filter` names (a --gtest_filter) run once more in a program of their own on a virtual X screen
// of the desktop's size and text size, with `variable` set to `value` in their environment.
XRun runOnXScreen(const XDesktop &desktop, const QString &filter, const char *variable, const QString &value);

// The part of a run's output from the start of one test to its end line, empty where it never started;
// `end` is its end mark ("[       OK ]", "[  FAILED  ]", "[  SKIPPED ]"), empty where it never ended.
QString testPart(const QString &output, const QString &test, QString *end);

// The test passes as its run on the X screen passed it: that run's part of the output shown where it did not,
// skipped where it was skipped there (`followSkips`), and the lines that part reports under one of `shown`
// repeated here.
void passAsOnXScreen(const XRun &run, const QString &test, const QStringList &shown = {}, bool followSkips = false);

// The window manager of the run on a desktop, started once for all its tests on its own defaults (not the
// settings of whoever runs the tests) and ended with the run: up once it frames a window, and once its
// taskbar (fluxbox's toolbar, jwm's tray) has taken its room. Fails the test where it does not come up.
void startWindowManager(const char *name);
void stopWindowManager();

// The window moved by `by` in the server's pixels as the user moves it with the window manager's own command
// (bspwm's bspc); false where the window manager of the run has none.
bool moveByTheWindowManager(const QWidget *window, const QPoint &by);
// The next window the window manager maps is tiled by a rule of its own, whatever place it asks for (a rule of
// bspwm's); false where the run's window manager has no such rule.
bool tileTheNextWindow();

// The window manager held still, as a busy one is, until it is let go: meanwhile it frames, moves and reads
// nothing the program asks.
void holdWindowManager(bool held);

// Whether the program still watches over a shown window: its placing, until its frame has kept its place,
// and its look at where the frame landed that it asked for.
bool watchedByTheProgram(const QWidget *window);

// The program's work over a quiet time (see idleOnceSettled) once it watches over none of its windows.
QuietWork workOnceEveryWindowSettled();

// Until the program and the window manager are done with the window: the program's watches over it have
// ended, and a round in which the window manager has caught up with all that was asked of it brings the
// window no change. Gives its frame as the server shows it then.
std::optional<QRect> settledFrame(ShownFrames &shown, QWidget *window);

} // namespace vtx::test
