#include "output/SafeLinks.h"

#include "core/GameCells.h"
#include "core/globals.h"
#include "output/WebLinks.h"
#include "platform/ui/MessageBox.h"

#include <QRegularExpression>

namespace vtx::output {

namespace {

void browserError(const QString &reason)
{
    platform::MessageBox::show(QLatin1String("Unable to run default web browser at this time.") + core::g_CrLf2 +
                                   reason + core::g_CrLf2 +
                                   QLatin1String("Please check your web browser and your desktop's Default "
                                                 "Applications settings and try again."),
                               platform::MessageBox::Exclamation);
}

} // namespace

QString linkScheme(const QString &value)
{
    static const QRegularExpression scheme(QStringLiteral("^\\s*([A-Za-z][A-Za-z0-9+.-]*):(.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression port(QStringLiteral("^\\d+(?:[/?#]|$)"));
    const QRegularExpressionMatch m = scheme.match(value);
    if (!m.hasMatch() || port.match(m.captured(2)).hasMatch())
        return QString();
    return m.captured(1).toLower();
}

QString joinLink(const QString &prefix, const QString &value, const QString &suffix)
{
    if (!linkScheme(value).isEmpty())
        return value.trimmed();
    return prefix + value + suffix;
}

bool isForeignLink(const QString &address)
{
    const QString scheme = linkScheme(address);
    return !scheme.isEmpty() && scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
           scheme != QLatin1String("mailto");
}

bool refuseForeignLink(const QString &address)
{
    if (!isForeignLink(address))
        return false;
    const QString scheme = linkScheme(address);
    platform::MessageBox::show(QLatin1String("The link '") + address.trimmed() + QLatin1String("' was not opened.") +
                                   core::g_CrLf2 + QLatin1String("ERROR = Its scheme, '") + scheme +
                                   QLatin1String(":', is not a web (http, https) or mail (mailto) address, and "
                                                 "no other kind of link is opened.") +
                                   core::g_CrLf2 + QLatin1String("Please check your datafiles and try again."),
                               platform::MessageBox::Exclamation);
    return true;
}

bool isWebAddress(const QString &address)
{
    // The one check of datafile addresses, here with the scheme written out.
    static const QRegularExpression scheme(QStringLiteral("^\\s*https?://"), QRegularExpression::CaseInsensitiveOption);
    return scheme.match(address).hasMatch() && !core::checkedWebAddress(address).isEmpty();
}

bool Open_Web_Address(const QString &address)
{
    if (refuseForeignLink(address))
        return false;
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
