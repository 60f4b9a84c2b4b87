#pragma once
// What the export and import routines share: the Save and Open dialog with the folder rules, the default
// file name, the credit line and the failure message.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vtx::output::exportcommon {

struct FileChoice {
    QString path;
    int filterIndex = 1; // position of the chosen entry, from 1
};

// The export (or import) folder: the variable when it is a folder, else the setting in Paths `pathKey`,
// else the system folder, which then become the variable.
void resolveFolder(QString &folder, const QString &pathKey);
// The dialog on the export (or import) folder: the variable when it is a folder, else the setting in Paths
// `pathKey`, else the system folder, which then become the variable. nullopt when cancelled.
std::optional<FileChoice> askForFile(bool save, const QString &title, const QStringList &filters, int filterIndex,
                                     const QString &fileName, QString &folder, const QString &pathKey);

// title + separator + "(from " + program title + " - " + datafile date + ")", with "/" as "-", line feeds
// as blanks and, for lists, square brackets as round ones.
QString defaultFileName(const QString &title, const QString &separator, bool roundBrackets);

// The datafile date as "December 2, 2007" (long) or "12/2/2007".
QString datafileDate(bool longForm);

// "[Created using ... ]"; without brackets in spreadsheets.
QString creditLine(bool longDate, bool brackets);

// The caption of the active window.
QString activeCaption();

// A warning made of paragraphs.
void warn(const QStringList &paragraphs);

// "Unable to export data to file" and the rest, naming the file and the failure.
// Puts a list's text on the clipboard and reads it back; a clipboard that did not take it (another
// program holding it, no clipboard service) is reported in the copy's own warning.
bool copyTextToClipboard(const QString &text);
void exportFailed(const QString &first, const QString &fileName, const QString &error, bool tabbedName = false);

// The paragraph break of messages.
QString crLf2();

// -1 once the user was told that a .doc file holds rich text; said once a run.
inline int g_WordRichTextNoticed = 0;

// Whether a Word document can be written here: a word processor that writes one, looked for once a run.
bool wordDocumentsWritable();
// Says that the Word kind cannot be written without such a word processor, and that rich text is the good
// alternative.
void refuseWordDocument();
// The Word document the word processor makes of the rich text. Where that cannot be done it is the rich text
// itself, `why` saying why: such a file keeps rich text under its .doc name.
QByteArray wordDocumentOrRichText(const QByteArray &rtf, QString *why);
// Tells the user, the first time, that the file written holds rich text under its .doc name, and why.
void noticeRichTextUnderWordName(const QString &path, const QString &why);

} // namespace vtx::output::exportcommon
