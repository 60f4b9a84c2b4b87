#pragma once
// Web, mail and file addresses reach the desktop through Qt's desktop services. The program makes the
// desktop's opener (xdg-open, or gio) their handler, so that an address the desktop cannot open is
// reported instead of lost: at once when nothing can take it, or when the opener ends in failure.

#include <QString>
#include <QUrl>
#include <functional>

namespace vtx::platform::os {

// Handles http, https, mailto and file addresses from now on; `failed` gets the address and the reason,
// which names it. Without an opener of the desktop's own, Qt's search for a browser it knows is tried.
void installDesktopUrlOpener(std::function<void(const QUrl &url, const QString &reason)> failed);

// While one lives, what is opened on this thread is not reported when it fails, then or later: for a file
// the program has just written whole, which the user asked to see opened as a convenience.
class UnreportedOpenings {
public:
    UnreportedOpenings();
    ~UnreportedOpenings();
    UnreportedOpenings(const UnreportedOpenings &) = delete;
    UnreportedOpenings &operator=(const UnreportedOpenings &) = delete;
};

} // namespace vtx::platform::os
