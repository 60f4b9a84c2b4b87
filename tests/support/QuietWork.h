#pragma once
// What the program does while nothing is asked of it: a window that has settled asks nothing of the X server,
// lays nothing out again and keeps no processor busy.

#include <QString>
#include <QStringList>

namespace vtx::test {

struct QuietWork {
    int periodMs = 0;
    double busyMs = 0; // processor time of the program's main thread
    int layoutRequests = 0;
    // The events handled most often, with their count: "LayoutRequest to QWidget picScrolledContent: 312".
    QStringList frequent;

    // Busy for at most a twentieth of the time.
    bool idle() const { return busyMs * 20 <= periodMs; }
    QString text() const;
};

// Events handled as they come for `ms`, nothing asked of the program meanwhile: its work then.
QuietWork workWhileQuiet(int ms = 100);

// Whether the program is idle: a quiet time of `ms` in which it is, of up to `tries` (a piece of work the
// last thing asked left, such as a delayed repaint, ends; work that feeds itself does not). Gives the work of
// the last time measured.
QuietWork idleOnceSettled(int ms = 100, int tries = 3);

} // namespace vtx::test
