#pragma once
// Small text formatters shared by the list windows, print titles, exports and dialling. Each returns a
// new text and keeps no state; only Get_Folder_Part and Add_As_Of_Date read start-up values.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace vtx::core {

QString Format_Yes_No(int value);
QString Escape_Ampersands(const QString &text);
QString Strip_Ampersand(const QString &text);
QString Slash_To_Dash(const QString &text);
// Paths may be written with "\" or "/"; either counts as the separator.
QString Get_Folder_Part(const QString &path);
QString Trim_Null(const QString &text);
QString Format_TeamLine_Code(int code);
QString Format_ZIP(const QString &zip);
QString Format_Ordinal(int n);
// `value` is a datafile field: a null QVariant gives "NA".
QString Format_Point_Spread(const QVariant &value, bool isSigned);
// Without a date the weekly datafile's date text is used.
QString Add_As_Of_Date(const QString &title);
QString Add_As_Of_Date(const QString &title, const QDate &date);
QString Format_UTC_Stamp(const QDateTime &moment);
QString Shorten_Path(const QString &path);
QString Phone_Letters_To_Digits(const QString &text);

} // namespace vtx::core
