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
// The scheme a datafile value names, in lower case ("file" for "file:///etc/passwd", "javascript" for
// "javascript:..."); empty when it names none ("www.example.edu:8080/" names a port, not a scheme).
QString linkScheme(const QString &value);
// A datafile value joined to its prefix and suffix. A value that names a scheme of its own is a whole
// address and stays as it is: a file or script link is then refused by name when opened, never turned
// into a web address by the prefix.
QString joinLink(const QString &prefix, const QString &value, const QString &suffix = QString());
// Whether the address names a scheme other than http, https or mailto: such a link is never opened.
bool isForeignLink(const QString &address);
// When the address is a foreign link: says so, naming its scheme, and gives true.
bool refuseForeignLink(const QString &address);
// The digits of a telephone number (with a "+" kept only in front); "" when there are none.
QString Dial_Digits(const QString &number);

} // namespace vtx::output
