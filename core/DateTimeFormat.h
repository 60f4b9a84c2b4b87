#pragma once
// A date and time written through a format code as the "Date and Time Formats" table keeps them: d, dd,
// ddd, dddd; m, mm, mmm, mmmm (minutes right after an hour or before seconds); yy, yyyy; h, hh; n, nn;
// s, ss; AM/PM, am/pm, A/P, a/p (a 12-hour clock); "quoted words" and \x as they are. Names are English.

#include <QDateTime>
#include <QString>

namespace vtx::core {

QString formatDateTimeCode(const QDateTime &moment, const QString &code);

} // namespace vtx::core
