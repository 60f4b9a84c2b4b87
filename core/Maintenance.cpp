/*
 * Repairs a datafile in place, or compacts it into a temporary file that then takes its name. Both
 * routines copy the file first, so a failed backup stops them before the engine touches the
 * datafile. File steps throw MaintenanceError and the engine throws DbError; each routine catches
 * both, ends the wait message and passes the text to one shared message box.
 */
#include "core/Maintenance.h"

#include "core/ProgramFolder.h"
#include "core/WaitMessage.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/os/WholeFile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace vtx::core {

using platform::MessageBox;

namespace {

// Carries a failed file step to the catch blocks of the two routines, beside the engine's own
// DbError.
struct MaintenanceError {
    QString description;
};

// Needs a bare file name: QDir::filePath returns an absolute path unchanged, which would leave
// g_DataPath out.
QString datafilePath(const QString &fileName) { return QDir(g_DataPath).filePath(fileName); }

// A plain copy that replaces the target, of the file as it stood when the copy began.
void copyReplacing(const QString &from, const QString &to)
{
    QString reason;
    switch (platform::os::copyWhole(from, to, &reason)) {
    case platform::os::CopyResult::Copied:
        return;
    case platform::os::CopyResult::ReadFailed:
        throw MaintenanceError{QStringLiteral("Cannot read '%1': %2").arg(from, reason)};
    case platform::os::CopyResult::WriteFailed:
    case platform::os::CopyResult::Stopped:
        break;
    }
    // Stopped is reported like a failed write, so every result but Copied ends in a throw.
    throw MaintenanceError{QStringLiteral("Cannot write '%1': %2").arg(to, reason)};
}

// The backup folder is not part of a fresh installation; without it every backup would fail.
void backUp(const QString &fileName)
{
    const QString folder = QDir(g_DataPath).filePath(QStringLiteral("backup"));
    // mkpath also returns true when the folder already exists, so only a real failure throws.
    if (!QDir().mkpath(folder))
        throw MaintenanceError{QStringLiteral("Cannot make the folder '%1'").arg(folder)};
    // The backup keeps the datafile's name, so each run replaces the backup of the run before.
    copyReplacing(datafilePath(fileName), QDir(folder).filePath(fileName));
}

// `verb` is both shown and tested: "repair" runs the closing contact sentence on in the same
// paragraph, while "compact" puts g_CrLf2 before it.
void showFailure(const QString &verb, const QString &fileName, const QString &description)
{
    MessageBox::show(g_ProgramTitle + QLatin1String(" could not ") + verb + QLatin1String(" the datafile '") +
                         fileName + QLatin1String("'") + g_CrLf2 + QLatin1String("at this time.") + g_CrLf2 +
                         QLatin1String("ERROR = ") + description + g_CrLf2 +
                         QLatin1String("Please make sure the file is not in use by another user and/or is not "
                                       "marked as 'Read Only.'  ") +
                         (verb == QLatin1String("repair") ? QString() : g_CrLf2) +
                         QLatin1String("Please contact Tolvar Software using any of the methods listed in the About "
                                       "Box if problems persist."),
                     MessageBox::Exclamation);
}

} // namespace

void Repair_Datafile(const QString &fileName)
{
    Show_Wait_Message(-1, QLatin1String("Attempting to repair datafile '") + fileName + QLatin1String(".'") + g_CrLf2 +
                              QLatin1String("One moment please..."));
    try {
        backUp(fileName);
        // Only these two names, matched case-sensitively, are opened with datafileConnect(); other
        // datafiles get an empty connect string.
        const bool secured = fileName == QLatin1String("vtxmain.sdf") || fileName == QLatin1String("zezidudu.sdf");
        platform::db::Workspace::repairDatabase(datafilePath(fileName), secured ? datafileConnect() : QString());
        Show_Wait_Message(0);
    } catch (const MaintenanceError &e) {
        Show_Wait_Message(0);
        showFailure(QStringLiteral("repair"), fileName, e.description);
    } catch (const platform::db::DbError &e) {
        Show_Wait_Message(0);
        showFailure(QStringLiteral("repair"), fileName, e.description());
    }
}

void Compact_Datafile(const QString &fileName)
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    const bool secured = fileName == QLatin1String("vtxmain.sdf") || fileName == QLatin1String("zezidudu.sdf");
    Show_Wait_Message(-1, QLatin1String("Performing periodic maintenance on datafile '") + fileName +
                              QLatin1String("'.") + g_CrLf2 + QLatin1String("One moment please..."));
    // The temporary file lies in the datafile's own folder because rename cannot move a file
    // across file systems. Its name is fixed, so two compactions in one folder would share it.
    const QString temp = datafilePath(QStringLiteral("temp.sdf"));
    // A copy left by an interrupted compaction would block this one.
    QFile::remove(temp);
    try {
        backUp(fileName);
        // The engine writes its result to temp, so the datafile keeps its name and place until the
        // rename below.
        platform::db::Workspace::compactDatabase(datafilePath(fileName), temp,
                                                 secured ? datafileConnect() : QString());
        // One rename replaces the file: a failure leaves either the old file or the new one, never neither.
        if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(datafilePath(fileName)).constData()) != 0)
            throw MaintenanceError{QStringLiteral("Cannot replace '%1'").arg(fileName)};
    } catch (const MaintenanceError &e) {
        Show_Wait_Message(0);
        platform::setMousePointer(platform::MousePointer::Default);
        // After a failed rename temp holds a finished copy, but it is dropped and the datafile
        // under its own name stays in use.
        QFile::remove(temp);
        showFailure(QStringLiteral("compact"), fileName, e.description);
        return;
    } catch (const platform::db::DbError &e) {
        Show_Wait_Message(0);
        platform::setMousePointer(platform::MousePointer::Default);
        QFile::remove(temp);
        showFailure(QStringLiteral("compact"), fileName, e.description());
        return;
    }
    Show_Wait_Message(0);
    platform::setMousePointer(platform::MousePointer::Default);
}

} // namespace vtx::core
