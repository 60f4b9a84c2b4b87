#include "output/SafeLinks.h"

#include "core/globals.h"
#include "output/WebLinks.h"
#include "platform/ui/MessageBox.h"

#include <QUrl>

namespace vtx::output {

namespace {

void browserError(const QString &reason)
{
    platform::MessageBox::show(QLatin1String("Unable to run default web browser at this time.") + core::g_CrLf2 +
                                   reason + core::g_CrLf2 +
                                   QLatin1String("Please check your web browser and Control Panel Internet settings "
                                                 "and try again."),
                               platform::MessageBox::Exclamation);
}

} // namespace

bool isWebAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool Open_Web_Address(const QString &address)
{
    if (!isWebAddress(address)) {
        browserError(QLatin1String("\"") + address + QLatin1String("\" is not a web address."));
        return false;
    }
    return Launch_Browser(address.trimmed()) == 1;
}

QString Dial_Digits(const QString &number)
{
    QString out;
    for (const QChar c : number) {
        if (c.isDigit() && c.unicode() < 128)
            out += c;
        else if (c == QLatin1Char('+') && out.isEmpty())
            out += c;
    }
    return out == QLatin1String("+") ? QString() : out;
}

} // namespace vtx::output
