#pragma once
// The datafile password is configuration, not source: one "password=..." line of a small text file
// (datafile.conf), read the same way by the program and by the datafile builder.

#include <QString>

namespace vtx::platform::db {

// The value of the first "password=" line ('#' starts a comment line, the key is read without regard
// to case, blanks around key and value are dropped); empty when the file or the line is missing.
QString readPasswordConfig(const QString &path);

} // namespace vtx::platform::db
