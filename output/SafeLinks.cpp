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

bool isWebAddress(const QString &address)
{
    // The one check of datafile addresses, here with the scheme written out.
    static const QRegularExpression scheme(QStringLiteral("^\\s*https?://"), QRegularExpression::CaseInsensitiveOption);
    return scheme.match(address).hasMatch() && !core::checkedWebAddress(address).isEmpty();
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
