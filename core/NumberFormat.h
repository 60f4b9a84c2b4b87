#pragma once
// Numbers shown through the format patterns the program and its datafiles use ("#.000", "0.0", "#,##0",
// "0.00%", "+0;-0;Even"). The pattern is read by a small interpreter, never handed to a printf-style call,
// so a pattern from a datafile can only change how a number looks.

#include <QString>
#include <QVariant>

namespace vtx::core {

// Digit placeholders "0" (always shown) and "#" (shown when significant), one "." and "," for thousands,
// "%" (the value times 100), literal text in double quotes or after a backslash, and up to three
// sections split by ";" for positive, negative and zero values. Halves round away from zero.
// The named formats "Fixed", "Standard", "Percent" and "General Number" are understood too.
QString Format_Number(double value, const QString &pattern);
// Null or a value that is not a number gives "".
QString Format_Number(const QVariant &value, const QString &pattern);

} // namespace vtx::core
