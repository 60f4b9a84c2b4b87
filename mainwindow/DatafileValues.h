#pragma once
// Values of the datafile's key/value table as the main window's menus and load read them: a key that is
// missing, or a datafile that cannot answer, reads as "".

#include <QString>

namespace vtx::mainwindow {

QString datafileValue(const char *key);
// A switch read as a number; missing or not a number is 0.
int datafileNumber(const char *key);

} // namespace vtx::mainwindow
