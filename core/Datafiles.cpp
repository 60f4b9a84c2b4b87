/*
 * Opens the historic and weekly datafiles through one shared workspace, links three weekly tables
 * into the historic one, and reads single values and the dates out of the weekly one.
 * Open_Datafiles has to run first, as the linking and the readers work on the global handles it
 * fills. Failures are graded: a datafile that will not open ends the program, a failed link shows
 * a box and is remembered, and a failed key lookup gives "" with at most one box until a lookup
 * works again.
 */
#include "core/Datafiles.h"

#include "core/ColumnMeanings.h"
#include "core/MainWindowServices.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/StoredQueries.h"
#include "core/globals.h"
#include "platform/app/ProgramEnd.h"
#include "platform/db/Database.h"
#include "platform/db/DateText.h"
#include "platform/db/FailureListener.h"
#include "platform/db/ReadSpan.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace vtx::core {

using platform::MessageBox;
using namespace platform::db;

// Declared ahead of the two databases, so that at program end it is destroyed after them.
std::unique_ptr<Workspace> g_Workspace;
Database g_HistoricDatafile;
Database g_WeeklyDatafile;

namespace {

// These names must agree with the base names in the import's table of kinds, or an import would
// replace a file that is not the one opened here.
const QString kWeeklyName = QStringLiteral("zezidudu.sdf");
const QString kHistoricName = QStringLiteral("vtxmain.sdf");

QString inDataFolder(const QString &name)
{
    return QDir(g_DataPath).filePath(name);
}

// The locale is fixed, so the text does not change with the system's language: 7 September 2024
// gives "September 7, 2024". The time of day is dropped.
QString longDate(const QDateTime &date)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date.date(), QStringLiteral("MMMM d, yyyy"));
}

// Said once per opening of the datafiles and again only after a read succeeded in between: a damaged
// key/value table would otherwise answer every one of the many readers with a box.
bool keyTableFailureShown = false;
// The load (read span) in which the key/value table failed: its other readers take "" without asking.
quint64 keyTableFailedIn = 0;

// The linked tables whose link failed, and was said, at the last linking.
QStringList &unlinkedTables()
{
    static QStringList tables;
    return tables;
}
int keyTableReads = 0;

// Silent while the weekly datafile is not open, since then the key/value table is not what failed.
// The flag is set before the box is shown, so a reader that fails while the box is up does not
// raise a second one.
void reportKeyTableFailure(const DbError &e)
{
    if (keyTableFailureShown || !g_WeeklyDatafile.isOpen())
        return;
    keyTableFailureShown = true;
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    MessageBox::show(QLatin1String("Unable to read the values of the weekly statistics datafile at this time.") +
                         crlf2 + QLatin1String("ERROR = ") + e.description() + crlf2 +
                         QLatin1String("Please check your datafiles and try again."),
                     MessageBox::Exclamation, MessageBox::Ok, programTitle());
}

} // namespace

void Open_Datafiles()
{
    // A never-written value (-1) counts as shared too.
    const bool shared = settingNumber(Read_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"))) != 0;
    if (!g_Workspace)
        g_Workspace = std::make_unique<Workspace>(programTitle());
    // A fresh opening starts with a clean record: the next failure is said again, and no load is
    // marked as failed.
    keyTableFailureShown = false;
    keyTableFailedIn = 0;
    try {
        g_HistoricDatafile = g_Workspace->openDatabase(inDataFolder(kHistoricName), !shared, false, datafileConnect(),
                                                       &historicQueries());
        g_WeeklyDatafile =
            g_Workspace->openDatabase(inDataFolder(kWeeklyName), !shared, false, datafileConnect(), &weeklyQueries());
    } catch (const DbError &e) {
        const QString crlf2 = QStringLiteral("\r\n\r\n");
        MessageBox::show(QLatin1String("Unable to open ") + programTitle() + QLatin1String(" datafiles at this time.") +
                             crlf2 + QLatin1String("ERROR = ") + e.description() + crlf2 +
                             QLatin1String("Please check your datafiles and try again.  Now exiting ") +
                             programTitle() + QLatin1Char('.'),
                         MessageBox::Critical, MessageBox::Ok, programTitle());
        platform::endProcess(0);
    }
    Declare_Column_Meanings();
    // Comes last, because the links are made inside the historic datafile, which must be open by
    // then.
    Link_Datafile_Tables();
}

// The list of failed links is emptied first, so it describes this run alone. Link_Table handles
// its own DbError, so one table that cannot be linked does not keep the others from being tried.
void Link_Datafile_Tables()
{
    unlinkedTables().clear();
    const QString weekly = inDataFolder(kWeeklyName);
    for (const char *table : {"Conferences - Expanded", "Team Lookup", "Schedule & Results"})
        Link_Table(weekly, g_HistoricDatafile, QString::fromLatin1(table));
}

// Ends in one of three ways: an entry that already points to this datafile is refreshed, a link to
// another path is deleted and made again, and a name not found is linked for the first time.
void Link_Table(const QString &datafilePath, const Database &database, const QString &tableName)
{
    try {
        for (const TableDefInfo &t : database.tableDefs()) {
            if (t.name != tableName)
                continue;
            // A link made from another folder would keep reading the old file: make it afresh.
            const QString linked = parseConnect(t.connect).value(QStringLiteral("DATABASE"));
            if (t.attributes == AttachedTable &&
                QFileInfo(linked).absoluteFilePath() != QFileInfo(datafilePath).absoluteFilePath()) {
                database.deleteTableDef(tableName);
                // Leaves the loop for appendLink below, whereas the return after refreshLink skips
                // it.
                break;
            }
            database.refreshLink(tableName);
            return;
        }
        database.appendLink(
            tableName, QLatin1String(";DATABASE=") + datafilePath + datafileConnect() + QLatin1Char(';'), tableName);
    } catch (const DbError &e) {
        // Recorded before the box is shown, so Is_Said_Link_Failure already knows the table while
        // the user is reading the message.
        unlinkedTables().append(tableName);
        const QString crlf2 = QStringLiteral("\r\n\r\n");
        MessageBox::show(QLatin1String("Unable to link a table at this time.") + crlf2 + QLatin1String("ERROR = ") +
                             e.description() + crlf2 +
                             QLatin1String("Please check that your datafiles are all in the same folder and try "
                                           "again."),
                         MessageBox::Information, MessageBox::Ok, programTitle());
    }
}

QString Read_Datafile_Registry(const QString &key)
{
    // Some sixty readers run at any moment, many inside event handlers: a failure gives "" to all of
    // them instead of ending the program, and the reader says so itself, once.
    const platform::db::FailuresHandledHere handled;
    const quint64 load = ReadSpan::current();
    // The test for 0 matters: keyTableFailedIn is 0 until something fails, so without it a read
    // whose span is 0 would get "" at once and never reach the datafile.
    if (load != 0 && load == keyTableFailedIn)
        return QString(QLatin1String(""));
    ++keyTableReads;
    try {
        QueryDef q = g_WeeklyDatafile.queryDef(QStringLiteral("READ_TOLVAR_REGISTRY"));
        q.setParameter(QStringLiteral("keyfield"), key);
        Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
        // The query has run, so the table works again and a later failure may be said anew. This
        // holds for a missing key as well, since the flag is cleared before eof() is looked at.
        keyTableFailureShown = false;
        if (rs.eof())
            return QString(QLatin1String(""));
        const QVariant v = rs.value(QStringLiteral("Value"));
        return v.isNull() ? QString(QLatin1String("")) : v.toString();
    } catch (const DbError &e) {
        // With a span of 0 this stores 0, which suppresses nothing: the next such read asks the
        // datafile again.
        keyTableFailedIn = load;
        reportKeyTableFailure(e);
        return QString(QLatin1String(""));
    }
}

// Looks for the table's name anywhere in the message, in any case, so a text that merely mentions
// "Team Lookup" counts once that link has failed.
bool Is_Said_Link_Failure(const QString &description)
{
    for (const QString &table : unlinkedTables())
        if (description.contains(table, Qt::CaseInsensitive))
            return true;
    return false;
}

int datafileRegistryReads()
{
    return keyTableReads;
}

// The datafile's own date is required and throws when Null, before any of the globals is changed.
// The statistics date is optional, because its reader answers a database failure with "" and does
// not throw.
void Read_Datafile_Date()
{
    Recordset rs = g_WeeklyDatafile.openRecordset(QStringLiteral("Date"), RecordsetType::Table);
    const QVariant date = rs.value(QStringLiteral("Date"));
    if (date.isNull())
        throw DbError(err::NoCurrentRecord, QStringLiteral("The datafile has no date."));
    g_DatafileDate = longDate(date.toDateTime());
    mainWindow().setStatusPanelText(2, QLatin1String("Data current as of ") + g_DatafileDate);
    // A text that is no date stays as it is.
    const QString stats = Read_Datafile_Registry(QStringLiteral("DATENCAASTATS"));
    const QDateTime statsDate = parseDateText(stats);
    g_StatsDate = statsDate.isValid() ? longDate(statsDate) : stats;
}

} // namespace vtx::core
