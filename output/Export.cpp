/*
 * Exports a list view to the clipboard or to a file of the kind the user picks. Export_ListView
 * copies tab-delimited text in mode 2; otherwise it asks for a file and takes one of three ways:
 * the print job for PDF, web page, Word and rich text, Export_ListView_Text for delimited text, or
 * exportTable for databases and spreadsheets. Each way answers whether a file was written, and a
 * success stores the folder and the kind for the next dialog. The document kinds are offered only
 * where output/PrintJob.h was present at build time.
 */
#include "output/Export.h"

#include "core/Format.h"
#include "core/Settings.h"
#include "core/StatusBar.h"
#include "core/globals.h"
#include "output/ExportCommon.h"
#include "output/ExportWriters.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#if __has_include("output/PrintJob.h")
#include "output/PrintJob.h"
// Without this the four document kinds are left out of listKinds, and printToFile and its call are
// not compiled.
#define VTX_HAVE_PRINT_JOB 1
#endif

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>

namespace vtx::output {

using namespace vtx::core;
using namespace exportcommon;

namespace {

// The kinds of the list export. The number is what Options\ExportFilterIndexLSV keeps, so that a
// remembered kind stays the same whichever kinds this build offers.
enum ListKind { Pdf = 1, Html = 2, Doc = 3, Rtf = 4, Txt = 5, Csv = 6, Database = 7, Xlsx = 8, XmlSheet = 9, Dbf = 13 };

// One entry of the dialog's kind list. Its position shifts with the build, so the fixed number
// travels beside the text.
struct KindEntry {
    ListKind kind;
    const char *filter;
};

// The order here is the order in the dialog, and Export_ListView turns the chosen position back
// into a kind through the same list. Csv, for example, is sixth with the document kinds and second
// without them.
QList<KindEntry> listKinds()
{
    QList<KindEntry> kinds;
#ifdef VTX_HAVE_PRINT_JOB
    kinds += {{Pdf, "Adobe Acrobat PDF (*.pdf)"},
              {Html, "Web Page (*.htm)"},
              {Doc, "Microsoft Word (*.doc)"},
              {Rtf, "Rich Text (*.rtf)"}};
#endif
    kinds += {{Txt, "Text (Tab delimited) (*.txt)"},    {Csv, "CSV (Comma delimited) (*.csv)"},
              {Database, "SQLite Database (*.sqlite)"}, {Xlsx, "Excel Workbook (*.xlsx)"},
              {XmlSheet, "XML Spreadsheet (*.xml)"},    {Dbf, "DBF 3 (dBASE III) (*.dbf)"}};
    return kinds;
}

// The credit line below a delimited list, quoted when the fields are or when it holds the separator.
QString listCredit(QChar separator, Quoting quoting, bool longDate)
{
    // The long date form contains a comma and the short one does not. Export_ListView_Text asks
    // for the long form only with tabs, so the date alone does not force quotes in a
    // comma-delimited file.
    const QString credit = creditLine(longDate, true);
    return quoting == Quoting::All || credit.contains(separator) ? quoteField(credit, separator, Quoting::All) : credit;
}

#ifdef VTX_HAVE_PRINT_JOB
bool printToFile(QWidget *object, ListKind kind, const QString &path, const QString &title, int rawTitle)
{
    // The path is not an argument of Print_Object; it reaches the print job through these globals.
    // All eight are set on each call, so that a flag or path left by an earlier export cannot
    // select a second kind.
    g_ExportPDF = kind == Pdf ? -1 : 0;
    g_ExportHTML = kind == Html ? -1 : 0;
    g_ExportDOC = kind == Doc ? -1 : 0;
    g_ExportRTF = kind == Rtf ? -1 : 0;
    g_ExportPDFFile = kind == Pdf ? path : QString();
    g_ExportHTMLFile = kind == Html ? path : QString();
    g_ExportDOCFile = kind == Doc ? path : QString();
    g_ExportRTFFile = kind == Rtf ? path : QString();
    Print_Object(object, title, 0, 1, 1, -1, rawTitle);
    return Print_Succeeded();
}
#endif

// The table kinds; false when nothing was written (a failure was reported, or the user gave no name).
bool exportTable(platform::ListView *list, QString fileName)
{
    platform::Hourglass hourglass;
    Show_Status_Text(QLatin1String("Saving '") + fileName + QLatin1String("'..."));
    // The extension decides which writer runs, not the kind picked in the dialog. Only the last
    // extension counts: "stats.csv" draws the warning and becomes "stats.csv.xlsx".
    QString suffix = QFileInfo(fileName).suffix();
    if (suffix != QLatin1String("sqlite") && suffix != QLatin1String("xlsx") && suffix != QLatin1String("xml") &&
        suffix != QLatin1String("dbf")) {
        warn({QLatin1String("The filename extension you provided (.") + suffix +
              QLatin1String(") does not match the output file type you selected.") + QLatin1String("\n\n") +
              QLatin1String("Now defaulting to Microsoft Excel format and appending its filename extension "
                            "(.xlsx) accordingly to the filename and extension you provided.")});
        fileName += QLatin1String(".xlsx");
        suffix = QStringLiteral("xlsx");
    }

    QString table;
    // Only a database needs a table name. A cancelled dialog or a blank name ends the export
    // before the list is read or a file is written.
    if (suffix == QLatin1String("sqlite")) {
        QInputDialog input(platform::dialogOwner());
        input.setWindowTitle(QStringLiteral("Table Name"));
        input.setLabelText(QLatin1String("Enter a name below for the table to be created in the exported database "
                                         "file:") +
                           crLf2() + QLatin1Char('\'') + fileName + QLatin1Char('\'') + crLf2() +
                           QLatin1String("CAUTION: Any pre-exiting table of the same name will be overwritten."));
        input.setTextValue(QStringLiteral("Table1"));
        if (platform::showModal(&input) != QDialog::Accepted || input.textValue().trimmed().isEmpty()) {
            Show_Progress(100);
            return false;
        }
        table = input.textValue().trimmed();
    }
    Show_Progress(30);

    ExportData data = listExportData(list, true);
    // Field names: no dots and no poll-rank mark; blank names become "-", "--" and so on, and a name
    // that is taken gets a number, since a table cannot hold two fields of one name.
    QString dashes;
    QStringList taken;
    for (ExportColumn &c : data.columns) {
        // Trimming comes last, to clear blanks the removals may leave at the ends. "Opp. [Poll
        // Rank]" loses its dot, then the mark, and ends as "Opp".
        c.name = c.name.remove(QLatin1Char('.')).remove(QLatin1String(" [Poll Rank]")).trimmed();
        if (c.name.isEmpty()) {
            dashes += QLatin1Char('-');
            c.name = dashes;
        }
        // Numbers are added to the unchanged base, so they do not pile up, and each try is checked
        // against all names taken so far, ignoring case: Pts, PTS, Pts become Pts, PTS 2, Pts 3.
        const QString base = c.name;
        for (int n = 2; taken.contains(c.name, Qt::CaseInsensitive); ++n)
            c.name = base + QLatin1Char(' ') + QString::number(n);
        taken.append(c.name);
    }
    Show_Progress(50);

    QString error;
    bool ok = false;
    // The suffix is one of four by now, so the last branch can only be dbf. The two spreadsheet
    // writers are also given a credit line; the database and dBASE writers are not.
    if (suffix == QLatin1String("sqlite"))
        ok = writeSqliteTable(fileName, table, data, &error);
    else if (suffix == QLatin1String("xlsx"))
        ok = writeXlsx(fileName, data, creditLine(true, false), &error);
    else if (suffix == QLatin1String("xml"))
        ok = writeXmlSpreadsheet(fileName, data, creditLine(true, false), &error);
    else
        ok = writeDbf(fileName, data, &error);
    Show_Progress(100);
    Show_Status_Text(QString());
    if (!ok)
        exportFailed(QStringLiteral("Unable to export data to file"), fileName, error);
    return ok;
}

} // namespace

// The result can be dropped: by now the user has been told of a failure or has given no table
// name.
void Export_ListView_Table(platform::ListView *list, const QString &fileName)
{
    exportTable(list, fileName);
}

bool Export_ListView_Text(platform::ListView *list, const QString &fileName, QChar separator, int quote)
{
    platform::Hourglass hourglass;
    const Quoting quoting = quote == -1 ? Quoting::All : Quoting::WhenNeeded;
    const bool tabbed = separator == QLatin1Char('\t');
    QString error;
    const bool ok = writeListText(fileName, list, separator, quoting, listCredit(separator, quoting, tabbed), &error);
    if (!ok)
        exportFailed(QStringLiteral("Unable to export data to file"), fileName, error);
    return ok;
}

void Export_ListView(platform::ListView *list, int mode, int quote, const QString &title, int rawTitle)
{
    if (!list)
        return;
    const QString docTitle = title.isEmpty() ? activeCaption() : title;
    // Used twice: as the first line of the clipboard text and as the name proposed in the dialog.
    const QString fileName = defaultFileName(docTitle, QStringLiteral("  "), true);

    // Copying returns before any setting is read or written, so the remembered kind and folder
    // stay as they are.
    if (mode == 2) {
        platform::Hourglass hourglass;
        // Pasted into a sheet or a mail, the text keeps its values as they are.
        const Quoting clipQuoting = quote == -1 ? Quoting::All : Quoting::None;
        const QString text = fileName + QLatin1String("\r\n\r\n") +
                             listDelimitedText(list, QLatin1Char('\t'), clipQuoting) + QLatin1String("\r\n") +
                             listCredit(QLatin1Char('\t'), clipQuoting, true);
        copyTextToClipboard(text);
        return;
    }

    const QList<KindEntry> kinds = listKinds();
    QStringList filters;
    // Positions count from 1, as the dialog's filter index does, which leaves 0 free for "not
    // found". A remembered 7 (Database) gives position 7 with the document kinds and 3 without. A
    // setting that is no number reads as 0, which no kind has, and so leads to CSV.
    int position = 0;
    int csvPosition = 1;
    const int remembered = Read_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexLSV")).toInt();
    for (const KindEntry &k : kinds) {
        filters.append(QLatin1String(k.filter));
        if (k.kind == remembered)
            position = int(filters.size());
        if (k.kind == Csv)
            csvPosition = int(filters.size());
    }
    if (position == 0)
        position = csvPosition; // a kind this build does not offer
    const auto choice = askForFile(true, QStringLiteral("Export Data"), filters, position, fileName, g_ExportPath,
                                   QStringLiteral("ExportPath"));
    if (!choice)
        return;
    // Back from the position counted from 1 to the kind. value() falls back to the first kind for
    // an index outside the list.
    const ListKind kind = kinds.value(choice->filterIndex - 1, kinds.first()).kind;

    bool ok = false;
    switch (kind) {
    case Doc:
        if (!wordDocumentsWritable()) {
            // Refused, not failed: the folder is kept and rich text is offered the next time.
            refuseWordDocument();
            g_ExportPath = Get_Folder_Part(choice->path);
            Write_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexLSV"), QString::number(Rtf));
            return;
        }
        [[fallthrough]];
    case Pdf:
    case Html:
    case Rtf: {
#ifdef VTX_HAVE_PRINT_JOB
        platform::Hourglass hourglass;
        ok = printToFile(list, kind, choice->path, docTitle, rawTitle);
#endif
        break;
    }
    case Txt:
    case Csv:
        ok = Export_ListView_Text(list, choice->path, kind == Txt ? QLatin1Char('\t') : QLatin1Char(','), quote);
        break;
    // Database, Xlsx, XmlSheet and Dbf. The kind is not passed on, since exportTable goes by the
    // path's extension.
    default:
        ok = exportTable(list, choice->path);
        break;
    }
    // A failed export leaves both values alone. The kind's fixed number is stored, not its
    // position, which another build may count differently.
    if (ok) {
        g_ExportPath = Get_Folder_Part(choice->path);
        Write_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexLSV"), QString::number(kind));
    }
}

} // namespace vtx::output
