/*
 * Swaps one of the two open datafiles for a file the user picks and tells the user how it went.
 * The picked file is copied into the data folder under a temporary name and that copy is checked;
 * then the live handle is closed, the old file backed up, the copy renamed over it and the handle
 * opened again. The order matters, because the old file stays untouched up to the rename. The
 * helpers report trouble by throwing, and the failure handler reads two flags, closed and
 * replaced, to get a datafile open again.
 */
#include "core/DatafileImport.h"

#include "core/Conferences.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/MainWindowServices.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/StatusBar.h"
#include "core/StoredQueries.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/os/WholeFile.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ProgramWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>

namespace vtx::core {

using platform::MessageBox;
using platform::db::DbError;
using platform::db::Workspace;

namespace {

struct Kind {
    const char *base;
    const char *code;
    const char *label;
    QStringList requiredTables;
};

// Pass 0 or 1. Any other number also picks the weekly entry here and in handleOf, but the
// weekly-only steps of the import test for exactly 1 and would be skipped.
const Kind &kindOf(int kind)
{
    static const Kind kinds[] = {
        {"vtxmain", "hs", "Historic Information Datafile", {QStringLiteral("Version"), QStringLiteral("Historic Results")}},
        {"zezidudu", "rx", "Weekly Statistics Datafile",
         {QStringLiteral("Tolvar Registry"), QStringLiteral("Team Lookup"), QStringLiteral("Schedule & Results")}},
    };
    return kinds[kind == 0 ? 0 : 1];
}

// The static lives inside the function, so it is built on first use and the setter and step()
// share the one object through the reference. An empty function means no hook, which step() tests
// before calling.
std::function<void(int)> &stepHook()
{
    static std::function<void(int)> hook;
    return hook;
}

void step(int n)
{
    if (stepHook())
        stepHook()(n);
}

std::function<void(qint64)> &copyHook()
{
    static std::function<void(qint64)> hook;
    return hook;
}

// Carries one failure to the handler in Import_Datafile, which shows the number in [brackets]
// followed by the description. A DbError is turned into this type first, because the outer try has
// no handler for DbError.
struct ImportFailure {
    int number;
    QString description;
};

// A type of its own, so that a cancelled copy ends with a status text and no message box, unlike
// an ImportFailure.
struct ImportCancelled {};

// Far more than any datafile, far less than a disk: a file chosen in error is refused unread.
constexpr qint64 kMaxDatafileSize = qint64(1) << 30;

// Returns the global itself and not a copy: the import closes it, empties it and assigns the
// reopened database through this reference.
platform::db::Database &handleOf(int kind)
{
    return kind == 0 ? g_HistoricDatafile : g_WeeklyDatafile;
}

QString dataFile(const Kind &k)
{
    return QDir(g_DataPath).filePath(QLatin1String(k.base) + QLatin1String(".sdf"));
}

// Turns a copy result into control flow: it returns only for Copied, so code after a copy may
// count on the target being complete. Stopped becomes ImportCancelled, the other two an
// ImportFailure naming the file at fault, the source for a read and the target for a write.
void throwFailure(platform::os::CopyResult result, const QString &from, const QString &to, const QString &reason)
{
    switch (result) {
    case platform::os::CopyResult::Copied:
        return;
    case platform::os::CopyResult::ReadFailed:
        throw ImportFailure{75, QStringLiteral("Cannot read '%1': %2").arg(from, reason)};
    case platform::os::CopyResult::WriteFailed:
        throw ImportFailure{75, QStringLiteral("Cannot write '%1': %2").arg(to, reason)};
    case platform::os::CopyResult::Stopped:
        throw ImportCancelled{};
    }
}

// Only an ordinary file is read: a named pipe chosen would hold the program until something wrote to it, and
// a device may never end. The file is taken as it stood when the copy began; while it is copied the windows
// repaint, and a long copy can be cancelled.
void copyIn(const QString &from, const QString &to, const QString &text)
{
    platform::os::CopyOptions options;
    options.limit = kMaxDatafileSize;
    // The hook is captured by value, so the running copy keeps its own function even if
    // setImportCopyHook replaces the shared one meanwhile.
    if (const std::function<void(qint64)> hook = copyHook())
        options.progress = [hook](qint64 copied, qint64) {
            hook(copied);
            return true;
        };
    QString reason;
    throwFailure(platform::copyWaiting(from, to, text, options, &reason), from, to, reason);
}

// The program's own datafile, closed, into the backup folder and back.
void copyWhole(const QString &from, const QString &to)
{
    QString reason;
    throwFailure(platform::os::copyWhole(from, to, &reason), from, to, reason);
}

// Files an interrupted import may have left behind, with the lock files that opening a copy leaves beside it.
void removeStaleImportCopies()
{
    // Both name patterns begin with a dot, which makes the files hidden, so without QDir::Hidden
    // the listing would leave them out. The copy ".import-1f.sdf" has the lock file
    // "..import-1f.sdf.lck", one more dot in front and ".lck" behind.
    const QDir dir(g_DataPath);
    for (const QString &name : dir.entryList({QStringLiteral(".import-*.sdf"), QStringLiteral("..import-*.sdf.lck")},
                                             QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

// Opens whatever file now stands under the datafile's name, old or new, and throws DbError when it
// will not open. The sharing setting, password text and stored queries are those Open_Datafiles
// uses, so a change to one belongs in the other too.
void reopen(int kind)
{
    const bool shared = settingNumber(Read_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"))) != 0;
    if (!g_Workspace)
        g_Workspace = std::make_unique<Workspace>(programTitle());
    handleOf(kind) = g_Workspace->openDatabase(dataFile(kindOf(kind)), !shared, false, datafileConnect(),
                                               kind == 0 ? &historicQueries() : &weeklyQueries());
}

// Throws at the first thing wrong, going from the general to the particular: integrity, then the
// tables of the kind, then objects that are not tables. Table names match in any case. A file that
// cannot be opened at all leaves as a DbError, which the caller rewords.
void checkNewFile(const QString &path, const Kind &k)
{
    const Workspace::FileCheck check = Workspace::inspectDatabase(path, datafileConnect());
    if (!check.intact)
        throw ImportFailure{3049, QStringLiteral("The file is damaged: it does not pass the integrity check.")};
    for (const QString &table : k.requiredTables)
        if (!check.tables.contains(table, Qt::CaseInsensitive))
            throw ImportFailure{3078, QStringLiteral("The file is not a %1: it has no table '%2'.")
                                          .arg(QLatin1String(k.label), table)};
    if (!check.otherObjects.isEmpty())
        throw ImportFailure{3045, QStringLiteral("The file carries more than tables (%1), which a datafile never "
                                                 "does.")
                                      .arg(check.otherObjects.join(QLatin1String(", ")))};
}

// Run before the message box is shown, so that the box does not appear under an hourglass with the
// progress half way.
void failed(const Kind &k)
{
    Show_Status_Text(QLatin1String(k.label) + QLatin1String(" import failed"));
    Show_Progress(100);
    platform::setMousePointer(platform::MousePointer::Default);
}

} // namespace

// Only the last part of a path counts, without blanks around it. The prefix is 2 + 2 + 2 = 6
// characters, hence left(6): with the season "25" and kind 0 it is "fb25hs", so "FB25HS07.SDF"
// passes, and so does "fb25hs.sdf" with nothing in between.
bool isImportFileName(const QString &fileName, int kind)
{
    const QString name = QFileInfo(fileName.trimmed()).fileName().trimmed();
    const QString start = QLatin1String("fb") + g_NextSeasonYY + QLatin1String(kindOf(kind).code);
    return name.left(6).compare(start, Qt::CaseInsensitive) == 0 &&
           name.right(4).compare(QLatin1String(".sdf"), Qt::CaseInsensitive) == 0;
}

void setImportStepHook(std::function<void(int)> hook)
{
    stepHook() = std::move(hook);
}

void setImportCopyHook(std::function<void(qint64 copied)> hook)
{
    copyHook() = std::move(hook);
}

// Returns true only after the new file is in place and reopened. On each return of false the user
// has already been told by the status bar or a box, so the caller need not add a message.
bool Import_Datafile(int kind)
{
    const Kind &k = kindOf(kind);
    const QString label = QLatin1String(k.label);
    const QString pattern = QLatin1String("fb") + g_NextSeasonYY + QLatin1String(k.code) + QLatin1String("*.sdf");

    QString folder = g_ImportPath;
    // The folder of the last successful import wins while it still exists. Otherwise the saved
    // setting is read again, and "-1", the answer for a setting never written, falls through to
    // g_WindowsDir.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        g_ImportPath = Read_Setting(QStringLiteral("Paths"), QStringLiteral("ImportPath"));
        folder = QDir(g_ImportPath).exists() && g_ImportPath != QLatin1String("-1") ? g_ImportPath : g_WindowsDir;
    }
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Open;
    request.title = QLatin1String("Import ") + label;
    request.filter = label + QLatin1String(" (") + pattern + QLatin1String(")|") + pattern;
    request.filterIndex = 1;
    request.folder = folder;
    const std::optional<platform::FileDialogAnswer> chosen = platform::showFileDialog(request);
    // The hourglass is not set yet, so this return has no pointer to put back.
    if (!chosen) {
        Show_Status_Text(QStringLiteral("User canceled import"));
        Show_Progress(100);
        return false;
    }
    const QString chosenPath = chosen->path;
    const QString chosenName = QFileInfo(chosenPath).fileName();

    platform::setMousePointer(platform::MousePointer::Hourglass);
    Show_Status_Text(QLatin1String("Importing ") + label + QLatin1String("..."));
    Show_Progress(30);

    // Tested before anything is written to the data folder, so a refused name leaves nothing to
    // clear away and the open datafile is not touched.
    if (!isImportFileName(chosenName, kind)) {
        failed(k);
        const QString convention = QLatin1String("FB") + g_NextSeasonYY + QString::fromLatin1(k.code).toUpper() +
                                   QLatin1String("??") + QLatin1String(".sdf");
        MessageBox::show(QLatin1String("The file ") + chosenName + QLatin1String(" was NOT imported.") + g_CrLf2 +
                             QLatin1String("The file you attempted to import was not a validly named ") +
                             programTitle() + QLatin1Char(' ') + label +
                             QLatin1String(".  Valid files follow the naming convention '") + convention +
                             QLatin1String("'.") + g_CrLf2 + QLatin1String("Please obtain the latest valid ") + label +
                             QLatin1String(" from our Internet website:") + g_CrLf2 + QLatin1String("     ") +
                             Read_Datafile_Registry(QStringLiteral("TOLVARURL")),
                         MessageBox::Exclamation);
        return false;
    }

    const QString target = dataFile(k);
    const QString backupFolder = QDir(g_DataPath).filePath(QStringLiteral("backup"));
    const QString backup = QDir(backupFolder).filePath(QLatin1String(k.base) + QLatin1String(".old"));
    // Must come before the new copy is made, since the sweep matches by pattern and would delete
    // that copy as well.
    removeStaleImportCopies();
    // The new file is copied in beside the datafile first, so that what is checked is what replaces it and
    // the replacement is a rename within one folder.
    const QString incoming = QDir(g_DataPath).filePath(QLatin1String(".import-") +
                                                       QString::number(QRandomGenerator::global()->generate(), 16) +
                                                       QLatin1String(".sdf"));
    // closed is true from the moment the handle is given up until reopen() succeeds; replaced is
    // true once the rename is through. Set each right after the step it records, because the
    // failure handler chooses its way back from them.
    bool closed = false;
    bool replaced = false;
    try {
        copyIn(chosenPath, incoming, QLatin1String("Importing ") + label + QLatin1String("..."));
        step(1);
        try {
            checkNewFile(incoming, k);
        } catch (const DbError &e) {
            // The copy stands in for the user's file: the box names the file the user chose.
            QString description = e.description();
            const QFileInfo copy(incoming);
            // The longest form goes first. With the copy at "/data/.import-1f.sdf", replacing the
            // bare name first would leave "/data/" standing before the user's file name, a path
            // that does not exist.
            description.replace(copy.absoluteFilePath(), chosenPath)
                .replace(incoming, chosenPath)
                .replace(copy.fileName(), chosenName);
            throw ImportFailure{e.number(), description};
        }
        step(2);

        handleOf(kind).close();
        // Assigning an empty Database drops the old handle altogether, so nothing holds the file
        // open while it is backed up and replaced.
        handleOf(kind) = platform::db::Database();
        closed = true;
        step(3);

        Show_Status_Text(QLatin1String("Backing up OLD ") + label + QLatin1String("..."));
        Show_Progress(40);
        if (!QDir().mkpath(backupFolder))
            throw ImportFailure{75, QStringLiteral("Cannot make the folder '%1'.").arg(backupFolder)};
        // Must succeed before the rename: after it, this backup is the only copy of the old
        // datafile, and the failure handler may need it.
        copyWhole(target, backup);
        step(4);

        Show_Status_Text(QLatin1String("Pulling in NEW ") + label + QLatin1String("..."));
        Show_Progress(50);
        // rename() puts the new file over the existing one in a single step, so the datafile's
        // name refers to either the old or the new file and not to a half-written one. Afterwards
        // nothing is left under the temporary name.
        if (::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(target).constData()) != 0)
            throw ImportFailure{75, QStringLiteral("Cannot replace '%1'.").arg(target)};
        replaced = true;
        step(5);

        Show_Progress(60);
        Show_Progress(90);
        try {
            reopen(kind);
            closed = false;
            step(6);
            if (kind == 1) {
                Read_Datafile_Date();
                // The new file names its conferences and divisions its own way.
                Fill_Conference_Tree(mainWindow().conferenceTree());
                // Set only around the refill. The DbError handler below resets it as well, or a
                // failed refill would leave the program believing one is still running.
                g_RefillInProgress = -1;
                mainWindow().Fill_Records(0);
                g_RefillInProgress = 0;
            }
        } catch (const DbError &e) {
            g_RefillInProgress = 0;
            throw ImportFailure{e.number(), e.description()};
        }
        Show_Progress(100);
        // Needed for both kinds: a new historic file has to be given its links to the weekly
        // tables, and after a new weekly file the existing links must be refreshed.
        Link_Datafile_Tables();
        removeStaleImportCopies();
    } catch (const ImportCancelled &) {
        // Only the copy in can be cancelled: nothing else has changed yet.
        QFile::remove(incoming);
        removeStaleImportCopies();
        Show_Status_Text(QStringLiteral("User canceled import"));
        Show_Progress(100);
        platform::setMousePointer(platform::MousePointer::Default);
        return false;
    } catch (const ImportFailure &e) {
        // Does nothing when the rename has already happened, because the temporary name is then
        // gone.
        QFile::remove(incoming);
        removeStaleImportCopies();
        // Whatever happened, the datafile of this kind is open again: the new one when it replaced the old
        // and opens, else the old one, put back from its backup.
        if (closed || !handleOf(kind).isOpen()) {
            // The first try opens what stands under the datafile's name: the old file if the
            // rename was not reached, else the new one. Only when that fails after a rename is the
            // backup copied over it and opened.
            try {
                reopen(kind);
            } catch (const DbError &) {
                if (replaced) {
                    try {
                        copyWhole(backup, target);
                        reopen(kind);
                    } catch (...) {
                    }
                }
            }
            if (kind == 1 && handleOf(kind).isOpen())
                Read_Datafile_Date();
            try {
                Link_Datafile_Tables();
            } catch (const DbError &) {
            }
        }
        failed(k);
        MessageBox::show(
            QLatin1String("The file ") + chosenName + QLatin1String(" was NOT imported.") + g_CrLf2 +
                QLatin1String("    [") + QString::number(e.number) + QLatin1String("] - ") + e.description + g_CrLf2 +
                QLatin1String("Please make sure of the following:") +
                QLatin1String("\r\n   *That you have writeable access to the folder '") + g_DataPath +
                QLatin1String("'\r\n   *That no other users are currently sharing your datafiles over a network"
                              "\r\n   *That your disk is not full, or near full"
                              "\r\n   *That your current datafiles AND backup datafiles have not been set to 'read "
                              "only'") +
                g_CrLf2 +
                QLatin1String("If problems persist beyond these possible remedies, please make a note of the error "
                              "number in [brackets] and the error description and then contact Tolvar Software "
                              "technical support via any of the methods listed in the About Box."),
            MessageBox::Exclamation);
        return false;
    }

    QString text = QLatin1String("A new ") + label + QLatin1String(" has been successfully imported.") + g_CrLf2 +
                   QLatin1String("Your old datafile has been backed up in the folder ") +
                   QDir::toNativeSeparators(backupFolder) + QLatin1String(" as '") + QLatin1String(k.base) +
                   QLatin1String(".old'.");
    // g_DatafileDate is already the new file's date, since Read_Datafile_Date ran right after the
    // reopening.
    if (kind == 1)
        text += g_CrLf2 + QLatin1String("NOTE:  Your new datafile date is ") + g_DatafileDate.toUpper() +
                QLatin1Char('.');
    MessageBox::show(text, MessageBox::Information);
    // Both values come from the file just imported, because the reader queries the reopened weekly
    // handle. The notes open by themselves only if the file asks for it with "1" and has a text to
    // show.
    if (kind == 1 && Read_Datafile_Registry(QStringLiteral("VARSITEXNOTESSHOWAFTERIMPORT")) == QLatin1String("1") &&
        !Read_Datafile_Registry(QStringLiteral("VARSITEXNOTES")).isEmpty())
        Show_Notes();
    Enable_Notes_Menu();
    // Remembered only after a success, so a cancelled or failed import does not change where the
    // next dialog opens.
    g_ImportPath = Get_Folder_Part(chosenPath);
    platform::setMousePointer(platform::MousePointer::Default);
    return true;
}

} // namespace vtx::core
