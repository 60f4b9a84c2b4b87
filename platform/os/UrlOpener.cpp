/*
 * Routes QDesktopServices::openUrl for a few schemes to the desktop's opener and reports openings
 * that fail. installDesktopUrlOpener registers one handler object for them; UnreportedOpenings
 * silences its reports on the current thread while an instance lives. Without an opener, the
 * handler falls back on Qt's own search.
 */
#include "platform/os/UrlOpener.h"

#include "platform/os/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QObject>

namespace vtx::platform::os {

namespace {

const char *const kSchemes[] = {"http", "https", "mailto", "file"};

// A count rather than a flag, so that nested instances keep reports off until the outermost ends.
thread_local int t_unreported = 0;

class DesktopUrlOpener : public QObject {
    Q_OBJECT
public:
    explicit DesktopUrlOpener(std::function<void(const QUrl &, const QString &)> failed)
        : QObject(QCoreApplication::instance()), m_failed(std::move(failed))
    {
    }

public slots:
    void open(const QUrl &url)
    {
        // A local file goes as a plain path, with %20 turned back into a blank; other URLs stay
        // percent-encoded.
        const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
        QString error;
        if (desktopOpenCommand(target)) {
            if (t_unreported > 0) {
                openWithDesktop(target);
                return;
            }
            // The later callback holds its own copy, so it does not depend on this object still
            // existing.
            auto failed = m_failed;
            if (!openWithDesktop(target, &error, [url, failed](const QString &reason) { failed(url, reason); }))
                m_failed(url, error);
            return;
        }
        // Qt's own search ($BROWSER and a few browsers by name) while this handler steps aside.
        const QString scheme = url.scheme();
        // Left registered, this slot would be called again by openUrl without end.
        QDesktopServices::unsetUrlHandler(scheme);
        const bool opened = QDesktopServices::openUrl(url);
        QDesktopServices::setUrlHandler(scheme, this, "open");
        if (!opened && t_unreported == 0)
            m_failed(url, QStringLiteral("This desktop has no program that opens '%1' (looked for: xdg-open, gio "
                                         "and a web browser).")
                              .arg(target));
    }

private:
    std::function<void(const QUrl &, const QString &)> m_failed;
};

} // namespace

UnreportedOpenings::UnreportedOpenings()
{
    ++t_unreported;
}

UnreportedOpenings::~UnreportedOpenings()
{
    --t_unreported;
}

void installDesktopUrlOpener(std::function<void(const QUrl &url, const QString &reason)> failed)
{
    auto *opener = new DesktopUrlOpener(std::move(failed));
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), opener, "open");
}

} // namespace vtx::platform::os

#include "UrlOpener.moc"
