#pragma once
// Makes a file type known to the desktop the freedesktop way: a shared-mime-info package that names the
// type and its file-name pattern, and a desktop entry that opens such files with the program (the file
// after "--"). Both go in the user's own data folder ($XDG_DATA_HOME).

#include <QString>

namespace vtx::platform {

struct FileTypeRegistration {
    QString id;              // file names of the package and entry: "<id>.xml", "<id>.desktop"
    QString mimeType;        // "application/varsitexfootball"
    QString comment;         // what a file of the type is
    QString globPattern;     // "*.sdf"
    QString applicationName; // the name the desktop shows for the program
    QString program;         // the full path of the program that opens the files
};

// Writes both files, each replaced atomically; false with the reason when one cannot be written.
bool registerFileType(const FileTypeRegistration &registration, QString *error = nullptr);
QString mimePackagePath(const QString &id);
QString desktopEntryPath(const QString &id);

// One argument of a desktop entry's Exec key, quoted so that any path survives: blanks, quotes, "$",
// "`", "\" and "%" included.
QString desktopExecArgument(const QString &argument);
// A desktop entry's string value with its escapes (\\, \n, \t, \r).
QString desktopStringValue(const QString &value);
// Writes a file whole or not at all, making its folder; false with the reason.
bool writeFileAtomically(const QString &path, const QByteArray &content, QString *error = nullptr);

// Whether registerFileType runs the desktop's database tools afterwards (off unless the program turns it
// on, so that tests never touch them).
void setRefreshDesktopDatabases(bool on);

} // namespace vtx::platform
