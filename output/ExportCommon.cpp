/*
 * Gathers the steps that exports share: asking for a file, building file names and the credit
 * line, copying text and telling the user what went wrong. askForFile first lets resolveFolder
 * find a folder to start in, then translates the filters for the dialog. File names and credit
 * lines take their date from datafileDate. Whether Word documents can be written is looked up once
 * by wordDocumentsWritable and kept in g_WordVersion, a global that outlives the single export.
 */
#include "output/ExportCommon.h"

#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/os/WordDocument.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLocale>

namespace vtx::output::exportcommon {

using namespace vtx::core;

// Tries the caller's folder, the saved setting, g_WindowsDir and the home folder, in that order.
// The caller's variable is changed in place, so the folder found stays there even if the dialog is
// then cancelled.
void resolveFolder(QString &folder, const QString &pathKey)
{
    // The empty text needs its own test, because QDir takes it for the current directory, which
    // exists.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        const QString setting = Read_Setting(QStringLiteral("Paths"), pathKey);
        if (!setting.isEmpty() && QDir(setting).exists())
            folder = setting;
        else
            folder = QDir(g_WindowsDir).exists() ? g_WindowsDir : QDir::homePath();
    }
}

std::optional<FileChoice> askForFile(bool save, const QString &title, const QStringList &filters, int filterIndex,
                                     const QString &fileName, QString &folder, const QString &pathKey)
{
    resolveFolder(folder, pathKey);
    // Qt's filter names ("Name (*.a *.b)") as the dialog's "Name (*.a *.b)|*.a;*.b" entries.
    QStringList entries;
    // The last pair of brackets holds the patterns, since a name may have brackets of its own:
    // "Text (Tab delimited) (*.txt)" gives "*.txt". Each filter adds exactly two entries, with an
    // empty pattern if it has no brackets; otherwise names and patterns would slip out of step and
    // filterIndex would point at the wrong kind.
    for (const QString &f : filters) {
        const int open = int(f.lastIndexOf(QLatin1Char('('))), close = int(f.lastIndexOf(QLatin1Char(')')));
        const QString patterns = open >= 0 && close > open ? f.mid(open + 1, close - open - 1) : QString();
        entries << f << patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(';'));
    }
    platform::FileDialogRequest request;
    request.kind = save ? platform::FileDialogRequest::Save : platform::FileDialogRequest::Open;
    request.title = title;
    request.filter = entries.join(QLatin1Char('|'));
    request.filterIndex = filterIndex;
    request.fileName = fileName;
    request.folder = folder;
    const std::optional<platform::FileDialogAnswer> answer = platform::showFileDialog(request);
    if (!answer)
        return std::nullopt;
    FileChoice choice;
    choice.path = answer->path;
    choice.filterIndex = answer->filterIndex;
    return choice;
}

QString datafileDate(bool longForm)
{
    // The C locale reads English month names whatever language the user's system has. A text that
    // does not parse goes back unchanged, whichever form was asked for.
    const QDate date = QLocale::c().toDate(g_DatafileDate, QStringLiteral("MMMM d, yyyy"));
    if (!date.isValid())
        return g_DatafileDate;
    return QLocale::c().toString(date, longForm ? QStringLiteral("MMMM d, yyyy") : QStringLiteral("M/d/yyyy"));
}

QString defaultFileName(const QString &title, const QString &separator, bool roundBrackets)
{
    QString name = title + separator + QLatin1String("(from ") + g_ProgramTitle + QLatin1String(" - ") +
                   datafileDate(true) + QLatin1Char(')');
    // A slash would split the name into folders, so "Home/Away" becomes "Home-Away". Of a line
    // break "\r\n" the "\n" turns into a space and the "\r" goes, which leaves one space and not
    // two.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    name.remove(QLatin1Char('\r'));
    if (roundBrackets) {
        name.replace(QLatin1Char('['), QLatin1Char('('));
        name.replace(QLatin1Char(']'), QLatin1Char(')'));
    }
    return name;
}

QString creditLine(bool longDate, bool brackets)
{
    QString site;
    try {
        site = Read_Datafile_Registry(QStringLiteral("TOLVARURL"));
    } catch (const platform::db::DbError &) {
        // Without the datafile the line names no site; the export itself goes on.
    }
    const QString line = QLatin1String("Created using ") + g_ProgramTitle + QLatin1String(" (Datafile Date of ") +
                         datafileDate(longDate) + QLatin1String(") - Available for FREE DOWNLOAD AND TRIAL at ") + site;
    return brackets ? QLatin1Char('[') + line + QLatin1Char(']') : line;
}

QString activeCaption()
{
    // There is no active window while the user works in another program; the caption is then
    // empty.
    const QWidget *w = QApplication::activeWindow();
    return w ? w->windowTitle() : QString();
}

QString crLf2()
{
    // Keeps the paragraphs of a message apart even while the global is still empty.
    return g_CrLf2.isEmpty() ? QStringLiteral("\r\n\r\n") : g_CrLf2;
}

void warn(const QStringList &paragraphs)
{
    platform::MessageBox::show(paragraphs.join(crLf2()), platform::MessageBox::Exclamation);
}

bool copyTextToClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard)
        clipboard->setText(text);
    // setText reports nothing, so the text is read back and compared. A mismatch is told to the
    // user here, which lets a caller ignore the result.
    if (clipboard && clipboard->text() == text)
        return true;
    warn({QStringLiteral("Unable to copy data to clipboard at this time."),
          QStringLiteral("ERROR = The clipboard did not take the data."),
          QStringLiteral("Please check your system resources and try again.")});
    return false;
}

void exportFailed(const QString &first, const QString &fileName, const QString &error, bool tabbedName)
{
    // The paragraphs read on as one sentence: what failed, the file name in quotes, then "at this
    // time."
    warn({first,
          (tabbedName ? QLatin1String("\t") : QLatin1String("")) + QLatin1String("  '") + fileName + QLatin1Char('\''),
          QStringLiteral("at this time."), QLatin1String("ERROR = ") + error,
          QStringLiteral("Please check your filename and destination drive and try again.")});
}

bool wordDocumentsWritable()
{
    // -1 means not looked yet. The answer is then kept as 0 or 1, so a word processor installed
    // later goes unnoticed while that value stands.
    if (core::g_WordVersion == -1)
        core::g_WordVersion = platform::os::wordDocumentWriter() ? 1 : 0;
    return core::g_WordVersion > 0;
}

void refuseWordDocument()
{
    warn({QStringLiteral("ERROR:  A word processor that writes Word documents, such as LibreOffice Writer, "
                         "must be installed on your computer in order to export to the Microsft Word file format "
                         "(*.DOC).  Since no such word processor could be found installed on this computer, the file "
                         "was unable to be exported."),
          QStringLiteral("A good alternative is to export to the Rich Text file format which can be read into "
                         "LibreOffice Writer, AbiWord, and other wordprocessors.")});
}

QByteArray wordDocumentOrRichText(const QByteArray &rtf, QString *why)
{
    // The caller gets bytes to save either way: the Word document, or the rich text it passed in.
    // `why` is written without a test, so it must not be null.
    if (!wordDocumentsWritable()) {
        *why = QStringLiteral("No word processor that writes Word documents is installed.");
        return rtf;
    }
    std::optional<QByteArray> word = platform::os::wordDocumentFromRtf(rtf, why);
    return word ? std::move(*word) : rtf;
}

void noticeRichTextUnderWordName(const QString &path, const QString &why)
{
    if (g_WordRichTextNoticed == -1)
        return;
    // Set before the box opens, so the notice is not repeated for later files, nor for one
    // finished while the box is still open.
    g_WordRichTextNoticed = -1;
    platform::MessageBox::show(
        QStringLiteral("The file") + crLf2() + QStringLiteral("  '") + path + QStringLiteral("'") + crLf2() +
            QStringLiteral("holds rich text under its .doc name: it could not be made a Word document.") + crLf2() +
            QStringLiteral("REASON = ") + why + crLf2() +
            QStringLiteral("Word processors open it all the same, as they open a Word document."),
        platform::MessageBox::Information);
}

} // namespace vtx::output::exportcommon
