#pragma once
// Addresses and numbers that come from a datafile, made safe before they reach the desktop: a web address
// opens only when it is http or https, and a number to dial keeps only its digits and a leading "+".

#include <QString>

namespace vtx::output {

// True for an absolute http or https address with a host.
bool isWebAddress(const QString &address);
// Opens an http/https address in the default browser. Any other address is refused with the browser
// error box, as is a browser that cannot be started; false then.
bool Open_Web_Address(const QString &address);
// The digits of a telephone number (with a "+" kept only in front); "" when there are none.
QString Dial_Digits(const QString &number);

} // namespace vtx::output
