/*
 * Routes chosen URL schemes to an object for as long as it lives, and separately runs Python
 * scripts that print a file's content as JSON for tests to compare.
 */
#include "support/UrlCatcher.h"

#include "support/TestSupport.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

namespace vtx::test {

UrlCatcher::UrlCatcher(const QStringList &schemes, QUrl::FormattingOptions format) : schemes(schemes), format(format)
{
    // Qt calls the handler by name, so "open" must remain an invokable method taking a QUrl.
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlCatcher::~UrlCatcher()
{
    // Without this, Qt would keep a handler pointing at a destroyed object.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

namespace {

QJsonObject runReader(const char *script, const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {sourceDir() + QLatin1String("/tests/data/vobject/") + QLatin1String(script), path});
    p.waitForFinished(20000);
    // The failure is recorded but parsing goes on; output that isn't JSON yields an empty object.
    if (p.exitCode() != 0)
        ADD_FAILURE() << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

} // namespace

QJsonObject parseWithVobject(const QString &path)
{
    return runReader("dump.py", path);
}

QJsonObject parseAsVersion21(const QString &path)
{
    return runReader("read21.py", path);
}

} // namespace vtx::test
