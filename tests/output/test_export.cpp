// List, grid and rich-text export, and the rich-text import: every kind written through the Save dialog
// as a user picks it, then read back by a reader that is not ours.
#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "output/Export.h"
#include "output/ExportCommon.h"
#include "output/ExportWriters.h"
#include "platform/db/Database.h"
#include "platform/os/Process.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "support/ExportFixture.h"
#include "support/OrdinaryUser.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDate>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace vtx;
using namespace vtx::core;
using vtx::platform::MessageBox;

namespace {

// The sample list: values with commas, quotes, line breaks and letters beyond ASCII, a numeric column
// with a "½", a right-aligned date column that stays text, and a cell whose text is in its tool tip.
struct SampleList {
    platform::ListView lsv;
    // The cells are chosen so that the writers have to change or protect something: "Coach*" comes
    // out as "Coach", "Tressel, Jim" needs quotes in comma-separated text, "3½" has to become 3.5
    // where numbers are stored as numbers, and "n/a" cannot become one. A change here has to be
    // carried into kHeader and kRows, which spell out the same table as the text exports give it.
    SampleList()
    {
        auto h = lsv.columnHeaders();
        h.add({}, QStringLiteral("Team  [Poll Rank]"), 2000);
        h.add({}, QStringLiteral("Coach*"), 2000);
        h.add({}, QStringLiteral("Pts."), 800, platform::ColumnAlignment::Right);
        h.add({}, QStringLiteral("Game Date"), 1200, platform::ColumnAlignment::Right);
        h.add(QStringLiteral("NoteWiden"), QStringLiteral("Note"), 3000);
        // Sub-items are appended in column order, so the arguments after the team must follow the
        // headers above. The item returned still refers to the row in the list: the tool tip set
        // through `third` below is what the exports find.
        auto add = [&](const char *team, const char *coach, const char *pts, const char *date, const char *note) {
            platform::ListItem item = lsv.listItems().add({}, QString::fromUtf8(team));
            item.listSubItems().add(QString::fromUtf8(coach));
            item.listSubItems().add(QString::fromUtf8(pts));
            item.listSubItems().add(QString::fromUtf8(date));
            item.listSubItems().add(QString::fromUtf8(note));
            return item;
        };
        add("Ohio State", "Tressel, Jim", "3\u00bd", "11/17/2007", "He said \"go\"");
        add("M\u00fcnster", "Line\nBreak", "n/a", "12/1/2007", "na\u00efve, caf\u00e9");
        platform::ListItem third = add("Texas A&M", "", "7", "", "plain");
        // Sub-item 1 is the second column, because the item's own text fills the first. The coach
        // cell is empty here, so the export has to take the tool tip instead, and kRows expects
        // "Fran, Dennis" in that place.
        third.listSubItems().item(1).setToolTipText(QStringLiteral("Fran, Dennis"));
    }
};

// The titles as the text exports write them. The asterisk of "Coach*" is gone, while the brackets,
// the two blanks and the dot of "Pts." stay. The spreadsheet test copies this list and replaces
// the two names that are cut down further there.
const QStringList kHeader = {QStringLiteral("Team  [Poll Rank]"), QStringLiteral("Coach"), QStringLiteral("Pts."),
                             QStringLiteral("Game Date"), QStringLiteral("Note")};
// Row r here is row r + 1 of what is read back, since the header comes first. The empty date of
// the third row is a null QString, which compares equal to the empty text a reader returns.
const QList<QStringList> kRows = {
    {QStringLiteral("Ohio State"), QStringLiteral("Tressel, Jim"), QString::fromUtf8("3\u00bd"),
     QStringLiteral("11/17/2007"), QStringLiteral("He said \"go\"")},
    {QString::fromUtf8("M\u00fcnster"), QStringLiteral("Line\nBreak"), QStringLiteral("n/a"),
     QStringLiteral("12/1/2007"), QString::fromUtf8("na\u00efve, caf\u00e9")},
    {QStringLiteral("Texas A&M"), QStringLiteral("Fran, Dennis"), QStringLiteral("7"), QString(),
     QStringLiteral("plain")},
};

// Rows read back by Python's own csv, zipfile and XML readers; values as text, numbers as numbers.
QJsonArray readWithPython(const char *kind, const QString &path)
{
    // Failures in here are recorded with EXPECT, so the function still returns to its test. A
    // reader that cannot start, fails or prints no valid JSON gives an empty array, which is why
    // the callers that index into the result first assert its size.
    QProcess p;
    p.start(QStringLiteral("python3"),
            {test::sourceDir() + QLatin1String("/tests/data/export/read_table.py"), QLatin1String(kind), path});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// Brings a row to text, so that one comparison serves readers that give strings and readers that
// give numbers: 3.5 becomes "3.5", 7 becomes "7". A JSON null becomes an empty string, so a test
// that must tell an empty cell from a missing value looks at the JSON value itself.
QStringList texts(const QJsonValue &row)
{
    QStringList out;
    for (const QJsonValue &v : row.toArray())
        out << (v.isDouble() ? QString::number(v.toDouble()) : v.toString());
    return out;
}

// The program's own Save dialog shown as the user sees it, with the box the name is typed in and its
// buttons; all null for another dialog.
struct SaveDialog {
    QFileDialog *dialog = nullptr;
    QLineEdit *name = nullptr;
    QDialogButtonBox *buttons = nullptr;
    // Explicit, so it serves in conditions without turning into a number by accident. All three
    // pointers are needed: a dialog whose name box or buttons were not found counts as no Save
    // dialog, and the callers may use the members freely once this is true.
    explicit operator bool() const { return dialog && name && buttons; }
};

SaveDialog showSaveDialog(QDialog *d)
{
    // A dialog of another kind gives null here and so an empty SaveDialog; the modal handlers
    // below answer such a dialog with Rejected, so that the export does not wait for a user.
    auto *f = qobject_cast<QFileDialog *>(d);
    if (!f)
        return {};
    // Set before the dialog is shown. Only Qt's own dialog has child widgets that can be found by
    // name and typed into; a native one would leave `fileNameEdit` and `buttonBox` without effect
    // on what the user sees.
    f->setOption(QFileDialog::DontUseNativeDialog);
    f->show();
    return {f, f->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")),
            f->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))};
}

using ExportTest = test::ExportFixture;

QByteArray readAll(const QString &path)
{
    // A file that is missing or cannot be opened reads as empty. A comparison with expected bytes
    // still fails for it, but a check for emptiness alone cannot tell a missing file from one of
    // no length.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(ExportTest, DelimitedTextReadsBackWithEveryValueIntact)
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    SampleList list;
    // The two text kinds differ in more than their separator: the credit line of the
    // comma-separated file has the short date 12/2/2007, that of the tab-separated one the date in
    // words, which holds a comma.
    const struct {
        const char *pattern;
        const char *file;
        const char *kind;
        const char *credit;
    } cases[] = {{"*.csv", "list.csv", "csv", "Datafile Date of 12/2/2007"},
                 {"*.txt", "list.txt", "tsv", "Datafile Date of December 2, 2007"}};
    for (const auto &c : cases) {
        // The choice has to be in place before the export starts, because the Save dialog is
        // opened and answered inside Export_ListView and the call returns only when the file is
        // done.
        choose(QLatin1String(c.pattern), path(c.file));
        output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
        const QJsonArray rows = readWithPython(c.kind, path(c.file));
        // Five rows are the header, the three of the list and the credit line. The count also
        // shows that the line break inside "Line\nBreak" stayed within its quotes; unquoted it
        // would have made a sixth row.
        ASSERT_EQ(rows.size(), 5) << c.file;
        EXPECT_EQ(texts(rows[0]), kHeader);
        for (int r = 0; r < kRows.size(); ++r)
            EXPECT_EQ(texts(rows[r + 1]), kRows[r]) << c.file << " row " << r;
        // The cells are joined again with commas, so the credit text is found whether the reader
        // took the last line as one cell or split it at a comma.
        EXPECT_TRUE(texts(rows[4]).join(QLatin1Char(',')).contains(QLatin1String(c.credit)));
        EXPECT_TRUE(readAll(path(c.file)).endsWith("www.varsitex.example]\r\n"));
        EXPECT_EQ(m_dialogTitles.value(0), QStringLiteral("Export Data"));
    }
    // The setting holds the place of the last kind written, which is the tab-separated text of the
    // second pass. The typed-extension test further down shows the same numbering: "5" for .txt
    // and "6" for .csv.
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexLSV")), QStringLiteral("5"));
    EXPECT_EQ(g_ExportPath, m_dir.path());
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(ExportTest, LongTextExportReadsBackWholeAcrossItsWriteBlocks)
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // Well over one write block, with one cell larger than a block in letters of two UTF-8 bytes.
    platform::ListView lsv;
    lsv.columnHeaders().add({}, QStringLiteral("Team"), 2000);
    lsv.columnHeaders().add({}, QStringLiteral("Note"), 2000);
    // 700,000 letters of two bytes make 1,400,000 bytes, and the five characters of the quoted
    // word follow. The quotes at the very end force the cell to be quoted and its last characters
    // to be doubled, after all the block boundaries inside it.
    const QString huge = QString(700000, QChar(0xE9)) + QLatin1String("\"end\"");
    constexpr int kCount = 40000;
    // The huge cell goes into row 20,000, with ordinary rows before and after it. Text lost or
    // repeated around a block boundary would then show in the rows that follow, not just in the
    // big cell.
    for (int i = 0; i < kCount; ++i)
        lsv.listItems()
            .add({}, QStringLiteral("M\u00fcnster %1").arg(i))
            .setSubItem(1, i == kCount / 2 ? huge : QStringLiteral("at \"Rival\", %1").arg(i));
    // The number is the quoting asked for: 0 quotes a cell where its content calls for it, -1
    // quotes them all, as the check on all.csv below the loop shows. Both must read back to the
    // same rows, as the quotes are not part of the value.
    for (const auto &[quote, file] : {std::pair{0, "long.csv"}, {-1, "all.csv"}}) {
        ASSERT_TRUE(output::Export_ListView_Text(&lsv, path(file), QLatin1Char(','), quote));
        const QJsonArray rows = readWithPython("csv", path(file));
        // 40,002 rows are the header, the 40,000 of the list and one closing line. List row n is
        // therefore rows[n + 1], which puts the huge cell at 20,001 and the last list row, number
        // 39,999, at rows[40000].
        ASSERT_EQ(rows.size(), kCount + 2) << file;
        EXPECT_EQ(texts(rows[1]), (QStringList{QStringLiteral("M\u00fcnster 0"), QStringLiteral("at \"Rival\", 0")}));
        EXPECT_EQ(rows[kCount / 2 + 1].toArray()[1].toString(), huge) << file;
        EXPECT_EQ(texts(rows[kCount]),
                  (QStringList{QStringLiteral("M\u00fcnster 39999"), QStringLiteral("at \"Rival\", 39999")}));
    }
    // The raw bytes are checked as well, because a reader would give the same values for a file
    // with fewer quotes. Quotes inside a cell are doubled: at "Rival", 0 is written as "at
    // ""Rival"", 0".
    EXPECT_TRUE(
        readAll(path("all.csv")).startsWith("\"Team\",\"Note\"\r\n\"M\xc3\xbcnster 0\",\"at \"\"Rival\"\", 0\"\r\n"));
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(ExportTest, TextExportEncodesEachCellOnItsOwn)
{
    // A broken surrogate pair stays in its cell, as a replacement character, and takes nothing from the next.
    platform::ListView lsv;
    lsv.columnHeaders().add({}, QStringLiteral("A"), 1000);
    lsv.columnHeaders().add({}, QStringLiteral("B"), 1000);
    // 0xD83C is the first half of a surrogate pair and 0xDFC8, which begins the next cell, a
    // second half; together they would be the single character U+1F3C8. An encoder that carried
    // its state from one cell to the next could hold the first half back and join the two across
    // the separator.
    const QString broken = QStringLiteral("x") + QChar(0xD83C);
    lsv.listItems().add({}, broken).setSubItem(1, QString(QChar(0xDFC8)) + QLatin1String("y"));
    ASSERT_TRUE(output::Export_ListView_Text(&lsv, path("broken.csv"), QLatin1Char(','), 0));
    // EF BF BD is the replacement character U+FFFD in UTF-8. There is one on each side of the
    // comma, so each half was replaced within its own cell and the letters x and y are both still
    // there.
    EXPECT_TRUE(readAll(path("broken.csv")).startsWith("A,B\r\nx\xef\xbf\xbd,\xef\xbf\xbdy\r\n"));
}

TEST_F(ExportTest, TextExportIntoAFolderThatIsGoneSaysSo)
{
    SampleList list;
    // The folder `gone` is not created beforehand, and the export must not create it either. The
    // function reports the failure in two ways, by returning false and by one message box.
    EXPECT_FALSE(output::Export_ListView_Text(&list.lsv, path("gone/list.csv"), QLatin1Char(','), 0));
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_TRUE(MessageBox::shownMessages()[0].text.startsWith(QLatin1String("Unable to export data to file")));
    // AllEntries and Hidden make the listing cover folders and dot files too, so neither a new
    // `gone` folder nor a temporary file can slip past this check.
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(ExportTest, SpreadsheetsReadBackWithNumbersAsNumbers)
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    SampleList list;
    // Both spreadsheet kinds get the same expectations. What they hold differs from the text
    // exports in the field names and in the typed numeric column; the date column is right-aligned
    // like the points but has to stay text.
    for (const auto &[pattern, file, kind] :
         {std::tuple{"*.xlsx", "list.xlsx", "xlsx"}, {"*.xml", "list.xml", "xmlss"}}) {
        choose(QLatin1String(pattern), path(file));
        output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
        const QJsonArray rows = readWithPython(kind, path(file));
        ASSERT_EQ(rows.size(), 5) << file;
        QStringList fields = kHeader;
        fields[0] = QStringLiteral("Team"); // nor the poll-rank mark or the blanks before it
        fields[2] = QStringLiteral("Pts");  // field names hold no dots
        EXPECT_EQ(texts(rows[0]), fields);
        EXPECT_EQ(rows[1].toArray()[2].toDouble(), 3.5) << "3\u00bd is a number";
        // "n/a" has no numeric value, so its cell reads back as null. The raw JSON value is
        // tested, because texts() would show an empty string for a null and for an empty text
        // alike.
        EXPECT_TRUE(rows[2].toArray()[2].isNull()) << "a text in a numeric column leaves the cell empty";
        EXPECT_EQ(rows[1].toArray()[3].toString(), QStringLiteral("11/17/2007")) << "a date column stays text";
        EXPECT_EQ(rows[2].toArray()[1].toString(), QStringLiteral("Line\nBreak"));
        EXPECT_EQ(rows[2].toArray()[4].toString(), QString::fromUtf8("na\u00efve, caf\u00e9"));
        EXPECT_TRUE(rows[4].toArray()[0].toString().startsWith(
            QLatin1String("Created using Varsitex Football 2008 (Datafile Date of December 2, 2007)")));
    }
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(ExportTest, SpreadsheetsFitTheirColumnsAndCarryAnyTextAndNumber)
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // 38 characters long, and the widest text of its column apart from the credit line. In the XML
    // spreadsheet that asks for a width of at least 38 × 5.25 = 199.5 points.
    const QString longName = QStringLiteral("Bowling Green State University Falcons");
    // The NUL has to be added as a QChar, since a literal handed over as a C string would end at
    // it. Of the characters here XML 1.0 allows the tab, but not the NUL, the bell or the lone
    // surrogate 0xD800 at the end.
    const QString controls =
        QLatin1String("Nul") + QChar(0) + QLatin1String("Bel") + QChar(7) + QLatin1String("Tab\tEnd") + QChar(0xD800);
    platform::ListView lsv;
    lsv.columnHeaders().add({}, QStringLiteral("Team"), 2000);
    lsv.columnHeaders().add({}, QStringLiteral("Pts"), 800, platform::ColumnAlignment::Right);
    // Number parsers commonly read "inf" as infinity, which has no numeric form in these file
    // formats. The cell must therefore be written as text, unlike "n/a" in the sample list, whose
    // cell stays empty.
    lsv.listItems().add({}, longName).setSubItem(1, QStringLiteral("inf"));
    lsv.listItems().add({}, controls).setSubItem(1, QStringLiteral("7"));
    for (const auto &[pattern, file, kind] :
         {std::tuple{"*.xlsx", "fit.xlsx", "xlsx"}, {"*.xml", "fit.xml", "xmlss"}}) {
        choose(QLatin1String(pattern), path(file));
        output::Export_ListView(&lsv, 1, 0, QStringLiteral("Team List"), 0);
        // Checked before the file is read, so that a refused export shows its own message instead
        // of a puzzling failure of the Python reader. The conditional keeps the output from
        // indexing an empty list.
        EXPECT_TRUE(MessageBox::shownMessages().isEmpty())
            << file << ": "
            << (MessageBox::shownMessages().isEmpty() ? std::string()
                                                      : MessageBox::shownMessages()[0].text.toStdString());
        const QJsonArray rows = readWithPython(kind, path(file));
        ASSERT_EQ(rows.size(), 4) << file;
        EXPECT_EQ(rows[1].toArray()[1].toString(), QStringLiteral("inf")) << file << ": an infinite number as text";
        EXPECT_EQ(rows[2].toArray()[1].toDouble(), 7) << file;
        if (QByteArray(kind) == "xmlss") {
            EXPECT_EQ(rows[2].toArray()[0].toString(), QStringLiteral("NulBelTab\tEnd"))
                << "characters XML cannot carry are dropped";
        }
        // Each column as wide as its longest text, at about seven pixels (5.25 points) a character.
        const bool workbook = QByteArray(kind) == "xlsx";
        // The second reader mode returns the column widths in place of the rows. The workbook
        // counts widths in characters, the XML spreadsheet in points; 7 pixels at 96 to the inch
        // are 7 × 72 / 96 = 5.25 points.
        const QJsonArray widths = readWithPython(workbook ? "xlsx-columns" : "xmlss-columns", path(file));
        ASSERT_EQ(widths.size(), 2) << file;
        const double perCharacter = workbook ? 1 : 5.25;
        EXPECT_GE(widths[0].toDouble(), longName.size() * perCharacter) << file;
        // The longest text in this column has three characters, so the limit of eight leaves room
        // for padding. It fails if a column gets a fixed width or that of its neighbour: at eight
        // characters the points limit is 42.
        EXPECT_LT(widths[1].toDouble(), 8 * perCharacter) << file;
    }
}

TEST_F(ExportTest, DatabaseTableKeepsOtherTablesAndTakesAnyName)
{
    SampleList list;
    // A database with a table of its own already in it.
    sqlite3 *db = nullptr;
    // The table made here must outlive the export. It shows that the list is added to an existing
    // database rather than written as a new file over it.
    ASSERT_EQ(sqlite3_open(path("stats.sqlite").toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE Keep (x); INSERT INTO Keep VALUES (1);", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    // The name has a double quote followed by what would be a statement of its own. Written as an
    // identifier with its inner quote doubled, all of it is just a table name; pasted in as it
    // stands, it would end the identifier early and drop Keep.
    const QString name = QStringLiteral("Scores\"; DROP TABLE Keep; --");
    choose(QStringLiteral("*.sqlite"), path("stats.sqlite"), name);
    output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
    // "Table1" is what the name prompt offered before the chosen name replaced it. The prompt
    // belongs to the database kind, and its title is recorded with those of the other dialogs.
    EXPECT_EQ(m_inputDefault, QStringLiteral("Table1"));
    EXPECT_TRUE(m_dialogTitles.contains(QStringLiteral("Table Name")));

    ASSERT_EQ(sqlite3_open(path("stats.sqlite").toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt *st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM Keep", -1, &st, nullptr), SQLITE_OK);
    sqlite3_step(st);
    // One row in Keep means that the old table and its content are both still there. Had the table
    // been dropped, the prepare above would already have failed.
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    sqlite3_finalize(st);
    // The query doubles the inner quotes of the name in the same way, so it finds the table only
    // if it was created under exactly the name typed. typeof is added as a sixth column to show
    // how the points are stored, which their text alone would not tell.
    const QByteArray select = "SELECT \"Team\", \"Coach\", \"Pts\", \"Game Date\", \"Note\", typeof(\"Pts\") FROM \"" +
                              name.toUtf8().replace("\"", "\"\"") + "\" ORDER BY rowid";
    ASSERT_EQ(sqlite3_prepare_v2(db, select.constData(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    QList<QStringList> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList row;
        // SQLite returns a null pointer as the text of a NULL, and QString::fromUtf8 turns that
        // into a null string. The missing points of the second row thus look empty at index 2, and
        // index 5 says "null".
        for (int i = 0; i < 6; ++i)
            row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
        rows << row;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Three rows and no fourth: a table takes no credit line, so the rows match the list one for
    // one.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mid(0, 2), kRows[0].mid(0, 2));
    EXPECT_EQ(rows[0][2], QStringLiteral("3.5"));
    // "3½" went in as the number 3.5 with storage class real. Text that merely looks like a number
    // would give the same 3.5 in the check above but "text" here.
    EXPECT_EQ(rows[0][5], QStringLiteral("real"));
    EXPECT_EQ(rows[1][5], QStringLiteral("null"));
    EXPECT_EQ(rows[1][1], QStringLiteral("Line\nBreak"));
    EXPECT_EQ(rows[1][4], kRows[1][4]);
}

// A dBASE table as dbfread reads it: the header's language driver and date, a code page file's encoding.
QJsonObject readDbf(const QString &path)
{
    QProcess p;
    // This takes the interpreter at a fixed path, whereas readWithPython takes the python3 that
    // PATH finds. The dBASE tests have no skip of their own, so without it the wait fails and the
    // test with it. As in that function, a failure is recorded and an empty object returned.
    p.start(QStringLiteral("/usr/bin/python3"),
            {test::sourceDir() + QLatin1String("/tests/data/export/read_dbf.py"), path});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

TEST_F(ExportTest, DbfReadsBackInDbfreadWithNumbersAndNulls)
{
    SampleList list;
    choose(QStringLiteral("*.dbf"), path("list.dbf"));
    output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
    // The reader returns an object: the field names, the rows and the header's values each have a
    // key. A key that is absent gives an undefined value, which reads as an empty array, an empty
    // string or 0.
    const QJsonObject table = readDbf(path("list.dbf"));
    EXPECT_EQ(table.value(QLatin1String("fields")).toArray().at(2).toString(), QStringLiteral("Pts"));
    const QJsonArray rows = table.value(QLatin1String("rows")).toArray();
    ASSERT_EQ(rows.size(), 3) << "no credit line in a dBASE table";
    EXPECT_EQ(rows[0].toArray()[2].toDouble(), 3.5);
    EXPECT_TRUE(rows[1].toArray()[2].isNull());
    // Row and field numbers start with the first record here, because the field names are not
    // among the rows. Hence rows[1] matches kRows[1], where the text tests need an offset of one.
    EXPECT_EQ(texts(rows[1]).value(0), kRows[1][0]);
    EXPECT_EQ(texts(rows[0]).value(4), kRows[0][4]);
    EXPECT_EQ(texts(rows[2]).value(1), QStringLiteral("Fran, Dennis"));
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(ExportTest, DbfIsWindows1252WhenEveryTextFitsAndUtf8WithItsCodePageFileOtherwise)
{
    // Both cases are exported under the same file name, and their order matters. The UTF-8 table
    // comes first and leaves accents.cpg beside it; the Windows-1252 table that replaces it has to
    // take that file away, or readers would decode the new bytes as UTF-8.
    struct Case {
        const char *what;
        QString text;
        int languageDriver;
        const char *cpg; // nullptr: no code page file
    } cases[] = {
        // The second table is written over the first: its code page file must not stay behind.
        {"beyond Windows-1252", QStringLiteral("\u0141\u00f3d\u017a \u2192 Krak\u00f3w"), 0, "UTF-8"},
        {"Windows-1252", QStringLiteral("T\u00e9xas \u20ac5 \u2013 na\u00efve \u201cgo\u201d"), 0x57, nullptr},
    };
    for (const Case &c : cases) {
        platform::ListView lsv;
        lsv.columnHeaders().add({}, QStringLiteral("Team"), 2000);
        lsv.columnHeaders().add({}, QStringLiteral("Note"), 2000);
        // 300 letters are more than a field takes in either encoding. In Windows-1252 "é" is one
        // byte, so 254 remain; in UTF-8 it is two, so 127 do, which is again 254 bytes.
        lsv.listItems().add({}, c.text).setSubItem(1, QString(300, QChar(0xE9)));
        choose(QStringLiteral("*.dbf"), path("accents.dbf"));
        output::Export_ListView(&lsv, 1, 0, QStringLiteral("Team List"), 0);

        const QJsonObject table = readDbf(path("accents.dbf"));
        EXPECT_EQ(table.value(QLatin1String("language_driver")).toInt(), c.languageDriver) << c.what;
        // For the case without a code page file c.cpg is null. A QLatin1String made from it is
        // empty and equals the empty string read for an absent value, so one comparison covers
        // both cases.
        EXPECT_EQ(table.value(QLatin1String("cpg")).toString(), QLatin1String(c.cpg)) << c.what;
        EXPECT_EQ(QFile::exists(path("accents.cpg")), c.cpg != nullptr) << c.what;
        EXPECT_EQ(table.value(QLatin1String("date")).toString(), QDate::currentDate().toString(Qt::ISODate))
            << "the header's date is the export's";
        const QJsonArray rows = table.value(QLatin1String("rows")).toArray();
        ASSERT_EQ(rows.size(), 1) << c.what;
        EXPECT_EQ(rows[0].toArray()[0].toString(), c.text) << c.what;
        // A field holds 254 bytes, cut at a whole character.
        const QString note = rows[0].toArray()[1].toString();
        // The expected length follows from the encoding: 127 letters when there is a code page
        // file, which means UTF-8, and 254 otherwise. A cut in the middle of a letter would show
        // as a replacement character or a missing one.
        EXPECT_EQ(note, QString(c.cpg ? 127 : 254, QChar(0xE9))) << c.what;
    }
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(ExportTest, ExportedFilesGetTheUsersUsualPermissions)
{
    SampleList list;
    test::writeFile(path("reference.txt"), "any new file of the user");
    // The expected permissions are taken from a file made here, not written as a number, because
    // they depend on the umask the tests run under. A writer that renames a private temporary file
    // into place would hand on that file's narrower permissions.
    const QFileDevice::Permissions usual = QFileInfo(path("reference.txt")).permissions();
    for (const char *kind : {"xlsx", "dbf", "sqlite", "csv"}) {
        const QByteArray name = QByteArray("list.") + kind;
        choose(QLatin1String("*.") + QLatin1String(kind), path(name.constData()), QStringLiteral("Table1"));
        output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
        EXPECT_EQ(QFileInfo(path(name.constData())).permissions(), usual) << kind;
    }
    // Replacing a file keeps what its owner gave it.
    QFile::setPermissions(path("list.xlsx"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    choose(QStringLiteral("*.xlsx"), path("list.xlsx"));
    output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
    const QFileDevice::Permissions kept = QFileInfo(path("list.xlsx")).permissions();
    // The flags are tested one by one, because on Unix the value Qt returns also holds flags for
    // the current user, which would make a comparison with the two owner flags fail.
    EXPECT_TRUE(kept.testFlag(QFileDevice::ReadOwner) && !kept.testFlag(QFileDevice::ReadGroup) &&
                !kept.testFlag(QFileDevice::ReadOther));
}

TEST_F(ExportTest, AFailedExportLeavesTheOldFileAndSaysSo)
{
    SampleList list;
    // Not a database: the table cannot be written into it.
    test::writeFile(path("old.sqlite"), "keep these bytes");
    // The old file has plain text under a database name, so SQLite cannot use it. The failure
    // therefore comes while the table is being written, not from the dialog or from missing
    // permissions.
    choose(QStringLiteral("*.sqlite"), path("old.sqlite"), QStringLiteral("Table1"));
    Write_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexLSV"), QStringLiteral("6"));
    output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
    EXPECT_EQ(readAll(path("old.sqlite")), QByteArray("keep these bytes"));
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_TRUE(MessageBox::shownMessages()[0].text.startsWith(QLatin1String("Unable to export data to file")));
    // The setting was "6", the comma-separated kind, before the export. It stays so, because the
    // kind tried is remembered only once its file has been written.
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexLSV")), QStringLiteral("6"));
    // The exact list of names, hidden ones included, shows that the old file is the sole thing in
    // the folder. A journal or a working copy left by the failed attempt would be a second entry.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.sqlite")})
        << "no temporary file is left behind";
}

TEST_F(ExportTest, ClipboardGetsTheListUnquotedAndChangesNoSetting)
{
    SampleList list;
    Write_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexLSV"), QStringLiteral("6"));
    // A folder that does not exist, so that any change made by the export would show. With 2 as
    // the second argument the list goes to the clipboard, without a Save dialog whose folder and
    // kind could be remembered.
    g_ExportPath = QStringLiteral("/nowhere");
    output::Export_ListView(&list.lsv, 2, 0, QStringLiteral("Big Ten [2007]/Week 13"), 0);
    const QString text = QGuiApplication::clipboard()->text();
    // The title is rewritten: square brackets become round ones and the slash a hyphen, so
    // "[2007]/Week 13" reads "(2007)-Week 13". The column titles are left as they are, "[Poll
    // Rank]" with its brackets.
    EXPECT_TRUE(text.startsWith(QLatin1String("Big Ten (2007)-Week 13  (from Varsitex Football 2008 - December 2, "
                                              "2007)\r\n\r\nTeam  [Poll Rank]\tCoach\tPts.\t")));
    EXPECT_TRUE(text.contains(QLatin1String("\r\nOhio State\tTressel, Jim\t")));
    // The text ends with the closing bracket of the credit line. Exported files have a line break
    // after it, which is checked in the delimited text test.
    EXPECT_TRUE(text.endsWith(QLatin1String("www.varsitex.example]")));
    EXPECT_EQ(g_ExportPath, QStringLiteral("/nowhere"));
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexLSV")), QStringLiteral("6"));
}

TEST_F(ExportTest, GridExportsItsCellsWithTheSeasonYearAndCreditLine)
{
    platform::GridView grid;
    grid.setRows(4);
    grid.setCols(2);
    // Two header rows, so the first data row is row 2. The cells left unset have to come out as
    // empty ones, each with its separator, so that the columns stay in line.
    grid.setFixedRows(2);
    grid.setTextMatrix(0, 0, QStringLiteral("Composite"));
    grid.setTextMatrix(1, 1, QStringLiteral("Pre- season"));
    grid.setTextMatrix(2, 0, QStringLiteral("Sep 1"));
    grid.setTextMatrix(2, 1, QStringLiteral("Ohio\nState*"));
    grid.setTextMatrix(3, 0, QStringLiteral("Totals, all"));
    choose(QStringLiteral("*.csv"), path("grid.csv"));
    output::Export_FlexGrid(&grid, 1, 0, QStringLiteral("Schedule"), 0);
    // Each cell shows a rule: "Pre- season" is joined to "Preseason", the line break in
    // "Ohio\nState*" becomes two blanks and its asterisk goes, and "Sep 1" gets the season year.
    // The comma this brings in makes the cell quoted, as in "Totals, all", which is no date and
    // gets no year.
    EXPECT_EQ(readAll(path("grid.csv")), QByteArray("Composite,\r\n,Preseason\r\n\"2007, Sep 1\",Ohio  State\r\n"
                                                    "\"Totals, all\",\r\n[Created using Varsitex Football 2008 "
                                                    "(Datafile Date of 12/2/2007) - Available for FREE DOWNLOAD "
                                                    "AND TRIAL at www.varsitex.example]\r\n"));
    // The grid's dialog has its own setting and its own numbering: comma-separated text is "3"
    // here and "6" for lists. The two values must not be carried from one to the other.
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexFG")), QStringLiteral("3"));
}

// The composite schedule has one header row: its first week is a data row and carries the year too.
TEST_F(ExportTest, GridOfOneHeaderRowGivesEveryWeekItsYear)
{
    platform::GridView grid;
    grid.setRows(4);
    grid.setCols(2);
    // With one header row the week in row 1 is data. Counting two header rows regardless would
    // leave "Sep 1" without its year, while "Sep 8" below it had one.
    grid.setFixedRows(1);
    grid.setTextMatrix(0, 0, QStringLiteral("Week"));
    grid.setTextMatrix(0, 1, QStringLiteral("Ohio State"));
    grid.setTextMatrix(1, 0, QStringLiteral("Sep 1"));
    grid.setTextMatrix(2, 0, QStringLiteral("Sep 8"));
    grid.setTextMatrix(3, 0, QStringLiteral("Bowl Games"));
    choose(QStringLiteral("*.txt"), path("grid.txt"));
    output::Export_FlexGrid(&grid, 1, 0, QStringLiteral("Schedule"), 0);
    // The lines end in CR LF and are split at the LF, so the CR stays on each expected line. The
    // tab before it is the separator of the empty second cell.
    const QList<QByteArray> lines = readAll(path("grid.txt")).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "Week\tOhio State\r");
    EXPECT_EQ(lines[1], "\"2007, Sep 1\"\t\r");
    EXPECT_EQ(lines[2], "\"2007, Sep 8\"\t\r");
    // "Bowl Games" is in the week column of a data row but is not a date, so it gets neither a
    // year nor quotes.
    EXPECT_EQ(lines[3], "Bowl Games\t\r");
}

TEST_F(ExportTest, ChartExportsItsDataAndItsPicture)
{
    auto *set = new QBarSet(QStringLiteral("Points"));
    *set << 24 << 17.5;
    auto *series = new QBarSeries;
    series->append(set);
    auto *chart = new QChart;
    // The order of these calls matters to Qt: the series and the axis must both be in the chart
    // before attachAxis can join them. The chart then owns both and the series owns its set, so
    // none of them is deleted here.
    chart->addSeries(series);
    auto *axis = new QBarCategoryAxis;
    axis->append({QStringLiteral("Week 1"), QStringLiteral("Week 2")});
    chart->addAxis(axis, Qt::AlignBottom);
    series->attachAxis(axis);
    // The slash cannot be part of a file name, so a title with one exercises the name the dialog
    // suggests. The file itself is written under the chosen path, as the reads below show.
    chart->setTitle(QStringLiteral("Scoring/Game"));
    QChartView view(chart);
    view.resize(400, 300);

    choose(QStringLiteral("*.txt"), path("graph.txt"));
    output::Export_Graph(&view, 1);
    EXPECT_EQ(m_dialogTitles.value(0), QStringLiteral("Export Graph"));
    // The first line begins with a tab, because the corner above the set names is empty. Each bar
    // set makes a row below the category names, the values keep their short form (24, not 24.0),
    // and no credit line follows.
    EXPECT_EQ(readAll(path("graph.txt")), QByteArray("\tWeek 1\tWeek 2\r\nPoints\t24\t17.5\r\n"));

    choose(QStringLiteral("*.bmp"), path("graph.bmp"));
    output::Export_Graph(&view, 1);
    const QImage picture(path("graph.bmp"));
    // An image that cannot be loaded has no size, so this also shows that the file is a readable
    // picture. It has to cover the whole 400 by 300 view.
    EXPECT_EQ(picture.size(), view.size());
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexGraph")), QStringLiteral("2"));
}

TEST_F(ExportTest, DatafileDocumentsRoundTripThroughRtf)
{
    for (const char *key : {"VARSITEXNOTES", "WHATSNEWINTHISVERSION", "VARSITEX_RATINGS_DESCRIPTION",
                            "FORMER_NAMES_OF_NFL_FRANCHISES", "RULECHANGES", "HOF_REQUIREMENTS"}) {
        // The documents are the ones the program ships in its datafile, so real formatting goes
        // through the reader and writer, not samples made for the test.
        const QString stored = Read_Datafile_Registry(QLatin1String(key));
        QTextDocument first;
        ASSERT_TRUE(platform::rtf::readRtf(platform::rtf::toBytes(stored), &first)) << key;
        EXPECT_FALSE(first.toPlainText().trimmed().isEmpty()) << key;
        // The stored text is not compared with what is written, as the writer has its own way of
        // putting things. What must hold is that nothing changes after the first writing: reading
        // it back gives the same text, and writing that again gives the same bytes.
        const QByteArray written = platform::rtf::writeRtf(first);
        QTextDocument second;
        ASSERT_TRUE(platform::rtf::readRtf(written, &second)) << key;
        EXPECT_EQ(second.toPlainText(), first.toPlainText()) << key;
        EXPECT_EQ(platform::rtf::writeRtf(second), written) << key;
    }
}

TEST_F(ExportTest, RichTextExportsAndImportsBack)
{
    QTextEdit box;
    QTextDocument source;
    platform::rtf::readRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b Notes} for M\\u252?nster\\par second}",
                           &source);
    box.setDocument(&source);
    // The name has no extension, so the export must add the one of the chosen kind; the file is
    // looked for as notes.rtf.
    choose(QStringLiteral("*.rtf"), path("notes"));
    output::Export_RTF(&box, QStringLiteral("Export User Notes"), QStringLiteral("Notes 12/2/2007"));
    EXPECT_EQ(m_dialogTitles.value(0), QStringLiteral("Export User Notes"));
    ASSERT_TRUE(QFile::exists(path("notes.rtf"))) << QDir(m_dir.path()).entryList().join(QLatin1Char(' ')).toStdString()
                                                  << MessageBox::shownMessages().value(0).text.toStdString();
    EXPECT_EQ(platform::rtf::plainText(readAll(path("notes.rtf"))),
              QString::fromUtf8("Notes for M\u00fcnster\nsecond"));

    // Imported into another box after the user confirms; a "No" leaves the box alone.
    QTextEdit notes;
    notes.setPlainText(QStringLiteral("old notes"));
    choose(QStringLiteral("*.rtf"), path("notes.rtf"));
    MessageBox::setNextAnswers({MessageBox::No});
    // The refused import must stop before the box is touched, although a file has been chosen. The
    // caller's sentence is given without a full stop; the prompt puts "WARNING:" before it and the
    // full stop and the question after it.
    output::Import_RTF(&notes, QStringLiteral("Import User Notes"), -1, QStringLiteral("This replaces the notes"));
    EXPECT_EQ(notes.toPlainText(), QStringLiteral("old notes"));
    ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
    EXPECT_EQ(MessageBox::shownMessages().last().title, QStringLiteral("Confirm Replacement"));
    EXPECT_EQ(MessageBox::shownMessages().last().text, QStringLiteral("WARNING:  This replaces the notes.") +
                                                           QStringLiteral("\r\n\r\n") +
                                                           QStringLiteral("Are you sure you wish to continue?"));

    // The answer is set again for the second import, since the "No" was used up by the first. The
    // import now replaces the old text entirely.
    MessageBox::setNextAnswers({MessageBox::Yes});
    output::Import_RTF(&notes, QStringLiteral("Import User Notes"), -1, QStringLiteral("This replaces the notes"));
    EXPECT_EQ(notes.toPlainText(), QString::fromUtf8("Notes for M\u00fcnster\nsecond"));
    QTextCursor c(notes.document());
    // charFormat gives the format of the character before the cursor, so the cursor is moved past
    // the first letter. That letter is the N of "Notes", the bold word, which shows that the
    // formatting came along and not just the text.
    c.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ImportFilterIndexRTF")), QStringLiteral("2"));
}

// Without a word processor that writes Word documents the Word kind is refused, nothing is written, and
// rich text, the good alternative, is offered the next time; in the list export and the notes' alike. AbiWord,
// whose own Word kind is rich text, is no such word processor.
TEST_F(ExportTest, WordKindWithoutAWordProcessorIsRefusedAndRichTextOfferedNext)
{
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    // The script looks through its arguments for --to-name= and writes a small rich text file to
    // the path after it. It thus behaves like a converter that succeeds, and is still not to be
    // taken for one that makes Word documents.
    test::writeScript(bin + QLatin1String("/abiword"),
                      "#!/bin/sh\nfor a in \"$@\"; do case \"$a\" in --to-name=*) printf '{\\\\rtf1 Notes}' "
                      "> \"${a#--to-name=}\";; esac; done\n");
    // The first search path is a folder that does not exist, so no program is found at all. The
    // second has nothing but the abiword script; both must lead to the same refusal.
    for (const QString &programs : {m_dir.filePath(QStringLiteral("no-programs")), bin}) {
        SCOPED_TRACE(programs.toStdString());
        test::ScopedEnv searched("PATH", programs);
        // The finding about the word processor is kept in this global, where 1 stands for an
        // installed one. It is put back for each search path, so that neither pass rests on what
        // another one found.
        g_WordVersion = -1;
        MessageBox::clearShownMessages();
        SampleList list;
        choose(QStringLiteral("*.doc"), path("list.doc"));
        output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
        EXPECT_FALSE(QFile::exists(path("list.doc")));
        ASSERT_EQ(MessageBox::shownMessages().size(), 1);
        const MessageBox::Shown refusal = MessageBox::shownMessages()[0];
        EXPECT_EQ(refusal.icon, MessageBox::Exclamation);
        EXPECT_TRUE(refusal.text.startsWith(QLatin1String("ERROR:  A word processor that writes Word documents, such "
                                                          "as LibreOffice Writer, must be installed")))
            << refusal.text.toStdString();
        EXPECT_TRUE(refusal.text.contains(QLatin1String("the file was unable to be exported.\r\n\r\nA good "
                                                        "alternative is to export to the Rich Text file format")))
            << refusal.text.toStdString();
        for (const char *windowsProgram : {"Microsoft Word ", "WordPad", " PC"})
            EXPECT_FALSE(refusal.text.contains(QLatin1String(windowsProgram))) << windowsProgram;
        // The refused kind is not remembered. Instead the setting moves to "4", which is rich text
        // in the list dialog, and the next dialog must open with *.rtf selected.
        EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexLSV")), QStringLiteral("4"));
        choose(QStringLiteral("*.rtf"), path("list.rtf"));
        output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
        EXPECT_TRUE(m_preselected.contains(QLatin1String("*.rtf"))) << m_preselected.toStdString();

        QTextEdit notes;
        notes.setPlainText(QStringLiteral("Notes"));
        MessageBox::clearShownMessages();
        choose(QStringLiteral("*.doc"), path("notes.doc"));
        output::Export_RTF(&notes, QStringLiteral("Export User Notes"), QStringLiteral("Notes"));
        EXPECT_FALSE(QFile::exists(path("notes.doc")));
        ASSERT_EQ(MessageBox::shownMessages().size(), 1);
        // The two exports must give the same message, word for word. In the notes' own dialog rich
        // text has the number "2", so the setting differs although the kind offered next is the
        // same.
        EXPECT_EQ(MessageBox::shownMessages()[0].text, refusal.text);
        EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexRTF")), QStringLiteral("2"));
    }
}

// With a word processor the Word kind is its Word document. Where it fails or leaves no Word file, the list's
// document keeps the rich text under the .doc name and the user is told so once; the notes' export says that
// it failed.
TEST_F(ExportTest, WordDocumentsComeFromTheWordProcessorAndRichTextUnderTheirNameIsSaidOnce)
{
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    test::writeWordConverter(bin);
    // PATH is set to this one folder, so the converter script made above is the only program the
    // export can find. It goes back to its old value when the object leaves the scope.
    test::ScopedEnv programs("PATH", bin);
    SampleList list;
    QTextEdit notes;
    notes.setPlainText(QStringLiteral("Notes"));
    // A Word file is recognised by the eight bytes it starts with. The test converter puts them
    // before the document it was given, so rich text right behind them proves that the file went
    // through the converter and carries the export's own content.
    const auto isWordFile = [](const QByteArray &bytes) {
        return bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") && platform::rtf::isRtf(bytes.mid(8));
    };
    choose(QStringLiteral("*.doc"), path("list.doc"));
    output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
    EXPECT_TRUE(isWordFile(readAll(path("list.doc"))));
    choose(QStringLiteral("*.doc"), path("notes.doc"));
    output::Export_RTF(&notes, QStringLiteral("Export User Notes"), QStringLiteral("Notes"));
    EXPECT_TRUE(isWordFile(readAll(path("notes.doc"))));
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());

    // One that fails, and one that leaves rich text where a Word file should be.
    for (const bool failing : {true, false}) {
        if (failing)
            test::writeScript(bin + QLatin1String("/soffice"), "#!/bin/sh\nexit 1\n");
        else
            test::writeWordConverter(bin, false);
        // The notice is given once per run of the program and the fact is kept in this global. It
        // is put back so that the second way of failing can be seen to give its notice too.
        output::exportcommon::g_WordRichTextNoticed = 0;
        MessageBox::clearShownMessages();
        // Both files must hold the rich text, but the single message names a.doc, the first of
        // them. A message for b.doc as well would make the count two.
        for (const char *name : {"a.doc", "b.doc"}) {
            choose(QStringLiteral("*.doc"), path(name));
            output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
            EXPECT_TRUE(platform::rtf::isRtf(readAll(path(name)))) << name;
        }
        ASSERT_EQ(MessageBox::shownMessages().size(), 1) << "said once";
        const QString notice = MessageBox::shownMessages()[0].text;
        EXPECT_TRUE(notice.contains(path("a.doc")) &&
                    notice.contains(QLatin1String("holds rich text under its .doc name")))
            << notice.toStdString();

        MessageBox::clearShownMessages();
        choose(QStringLiteral("*.doc"), path("notes2.doc"));
        output::Export_RTF(&notes, QStringLiteral("Export User Notes"), QStringLiteral("Notes"));
        ASSERT_EQ(MessageBox::shownMessages().size(), 1);
        // The notes' export treats the same failure as an error and does not put rich text under
        // the .doc name. Its message therefore begins differently from the list's notice.
        EXPECT_TRUE(MessageBox::shownMessages()[0].text.startsWith(QLatin1String("Unable to export to the file:")));
    }
}

namespace {

// A word processor that takes its time: as it begins it notes its own process and the one it starts in `ran`,
// and it makes its document only once the file `go` is there (giving up after some seconds, so that a program
// that waits for it without answering fails rather than hangs).
void writeSlowWordConverter(const QString &bin, const QString &quick, const QString &ran, const QString &go)
{
    // The working converter goes into a folder of its own, because both scripts are called
    // soffice. The slow one hands over to it at the end with its arguments unchanged.
    test::writeWordConverter(quick);
    // The script sets its own PATH, as the test's has nothing but `bin` and sleep and mv would not
    // be found. The two process numbers are written to a .part file that is then renamed, so
    // whoever sees `ran` reads both. The wait for `go` takes 200 rounds of 0.05 seconds, ten
    // seconds at least, and without `go` the script ends with an error.
    test::writeScript(
        bin + QLatin1String("/soffice"),
        "#!/bin/sh\nPATH=/usr/bin:/bin\nsleep 60 &\nchild=$!\necho $$ $child > '" + QFile::encodeName(ran) +
            ".part'\nmv '" + QFile::encodeName(ran) + ".part' '" + QFile::encodeName(ran) + "'\ni=0\nwhile [ ! -e '" +
            QFile::encodeName(go) + "' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\nkill $child\n[ -e '" +
            QFile::encodeName(go) + "' ] || exit 1\nexec '" + QFile::encodeName(quick) + "/soffice' \"$@\"\n");
}

// Whether the process has ended (it may wait for its parent to collect it).
bool ended(qint64 pid)
{
    // Linux lists a process here while it runs and also after its end, until its parent collects
    // it. No file means that it is gone; the state letter Z means ended but not yet collected,
    // which counts as ended too.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The program's name stands in parentheses and may itself hold blanks or parentheses, so the
    // last closing one is searched for. In "812 (sleep) S 1" it is at index 10, and the state
    // letter follows two places on, at 12.
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) == "Z";
}

} // namespace

// While the word processor makes the notes' Word document the windows answer, and a wait window says what
// is waited for: finished meanwhile, the document is written; cancelled, the word processor and what it
// started are ended, nothing is written and nothing more is said.
TEST_F(ExportTest, TheWindowsAnswerWhileTheWordProcessorWorksAndCancelEndsIt)
{
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    const QString ran = path("ran"), go = path("go");
    writeSlowWordConverter(bin, m_dir.filePath(QStringLiteral("quick")), ran, go);
    test::ScopedEnv programs("PATH", bin);
    QTextEdit notes;
    notes.setPlainText(QStringLiteral("Notes"));
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "finished");
        // Both marks of the pass before must go. A leftover `go` would let the converter finish at
        // once, and a leftover `ran` would make the user below act before the converter is at
        // work.
        QFile::remove(go);
        QFile::remove(ran);
        const QString target = path(cancel ? "cancelled.doc" : "finished.doc");
        MessageBox::clearShownMessages();
        QString waitText;
        // The timer plays the user. Export_RTF does not return until the document is done, so
        // these ticks can run only if the export keeps handling events while it waits; if it
        // blocked, waitText would stay empty and the check after the call would fail.
        QTimer user;
        user.setInterval(10);
        QObject::connect(&user, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                // The user reads the window once the word processor is at work.
                if (w->objectName() != QLatin1String("frmProgramWait") || !w->isVisible() || !waitText.isEmpty() ||
                    !QFile::exists(ran))
                    continue;
                // Storing the text also marks the job as done: the condition above passes over the
                // window once waitText is filled, so the click or the `go` file happens a single
                // time.
                waitText = w->findChild<QLabel *>(QStringLiteral("lblMsg"))->text();
                if (cancel)
                    w->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
                else
                    test::writeFile(go, "go");
            }
        });
        user.start();
        choose(QStringLiteral("*.doc"), target);
        output::Export_RTF(&notes, QStringLiteral("Export User Notes"), QStringLiteral("Notes"));
        user.stop();
        EXPECT_EQ(waitText.toStdString(), "Please wait while the word processor makes the Word document...")
            << "the wait window was seen while the word processor worked";
        if (cancel) {
            EXPECT_FALSE(QFile::exists(target));
            EXPECT_TRUE(MessageBox::shownMessages().isEmpty())
                << MessageBox::shownMessages().value(0).text.toStdString();
            // The first number is the script's own process, the second the `sleep 60` it started.
            // The second matters most: ending just the word processor would leave that one running
            // for a minute.
            const QList<QByteArray> pids = readAll(ran).trimmed().split(' ');
            ASSERT_EQ(pids.size(), 2);
            for (const QByteArray &pid : pids)
                EXPECT_TRUE(test::waitUntil([&] { return ended(pid.toLongLong()); })) << "process " << pid.constData();
        } else {
            // The cancelled pass must leave no file, whereas this one has to hold a real Word
            // file. It also shows that the wait window closes by itself when the converter is
            // done, as nobody clicks it here.
            EXPECT_TRUE(readAll(target).startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
            EXPECT_TRUE(MessageBox::shownMessages().isEmpty())
                << MessageBox::shownMessages().value(0).text.toStdString();
        }
    }
}

// A Word document whose file cannot be written is refused before the word processor is asked: an existing
// file made read-only, and a folder that is not there.
TEST_F(ExportTest, AWordDocumentThatCannotBeWrittenIsRefusedBeforeTheWordProcessorWorks)
{
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    const QString ran = path("ran"), go = path("go");
    writeSlowWordConverter(bin, m_dir.filePath(QStringLiteral("quick")), ran, go);
    // `go` is there from the start, so a converter that is asked by mistake finishes quickly. The
    // test then fails on the `ran` file it leaves and does not sit through the waiting time.
    test::writeFile(go, "go");
    test::ScopedEnv programs("PATH", bin);
    QTextEdit notes;
    notes.setPlainText(QStringLiteral("Notes"));
    const QString locked = path("locked.doc");
    test::writeFile(locked, "keep these bytes");
    // The file is made read-only after its content is written. The result of chmod is asserted,
    // because with a writable file the case would prove nothing.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0444), 0);
    const struct Case {
        QString target;
        const char *said;
    } cases[] = {{locked, "is not writable"}, {path("missing/notes.doc"), "is not writable"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        QFile::remove(ran);
        MessageBox::clearShownMessages();
        choose(QStringLiteral("*.doc"), c.target);
        output::Export_RTF(&notes, QStringLiteral("Export User Notes"), QStringLiteral("Notes"));
        // The converter makes `ran` as its first visible act, so a missing file shows that it was
        // not started. `ran` is removed before each case to keep the two apart.
        EXPECT_FALSE(QFile::exists(ran)) << "the word processor was asked";
        ASSERT_EQ(MessageBox::shownMessages().size(), 1);
        const QString text = MessageBox::shownMessages()[0].text;
        EXPECT_TRUE(text.startsWith(QLatin1String("Unable to export to the file:"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.said))) << text.toStdString();
    }
    EXPECT_EQ(readAll(locked), QByteArray("keep these bytes"));
}

// ---- read-only files and typed names ----

mode_t modeOf(const QString &path)
{
    struct stat st {};
    // The mask keeps the permission bits along with the set-id and sticky ones and drops the file
    // type. A file that is not there gives 0, which differs from the modes the tests expect.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The list kinds that write a file of their own through the Save dialog.
const char *const kFileKinds[] = {"txt", "csv", "sqlite", "xlsx", "xml", "dbf"};

// The kinds written through the print job fail as files do: the box names the file and the cause, and
// never sends the user to the printer.
TEST_F(ExportTest, APrintJobKindThatCannotWriteItsFileSaysTheCauseNotThePrinter)
{
    g_WordVersion = 1; // a word processor that writes Word documents is installed
    SampleList list;
    for (const char *kind : {"pdf", "htm", "doc", "rtf"}) {
        const QByteArray name = QByteArray("locked.") + kind;
        const QString target = path(name.constData());
        // An existing read-only file is the one obstacle, so the cause to be named is known. These
        // four kinds share the route of the printout, whose own errors speak of the printer.
        test::writeFile(target, "keep these bytes");
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
        MessageBox::clearShownMessages();
        choose(QLatin1String("*.") + QLatin1String(kind), target);
        output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
        EXPECT_EQ(readAll(target), QByteArray("keep these bytes")) << kind;
        ASSERT_EQ(MessageBox::shownMessages().size(), 1) << kind;
        const QString text = MessageBox::shownMessages()[0].text;
        EXPECT_TRUE(text.startsWith(QLatin1String("Unable to export data to file"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("Existing file ") + target + QLatin1String(" is not writable")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("printer"))) << text.toStdString();
    }
}

// A read-only target is refused with the text writer's message and left as it was, by every kind; the
// check is the file's own permission bits, so it holds for a user who may write any file as well.
TEST_F(ExportTest, EveryKindRefusesAReadOnlyFileAndAReplacedFileKeepsItsMode)
{
    SampleList list;
    for (const char *kind : kFileKinds) {
        const QByteArray name = QByteArray("locked.") + kind;
        const QString target = path(name.constData());
        // The same bytes go under every suffix, the database one included, although they are no
        // database. The message must still say that the file is not writable, so the permission
        // check has to come before the file is opened as its kind.
        test::writeFile(target, "keep these bytes");
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
        MessageBox::clearShownMessages();
        choose(QLatin1String("*.") + QLatin1String(kind), target, QStringLiteral("Table1"));
        output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
        EXPECT_EQ(readAll(target), QByteArray("keep these bytes")) << kind;
        EXPECT_EQ(modeOf(target), mode_t(0444)) << kind;
        ASSERT_EQ(MessageBox::shownMessages().size(), 1) << kind;
        EXPECT_TRUE(MessageBox::shownMessages()[0].text.startsWith(QLatin1String("Unable to export data to file")));
        EXPECT_TRUE(MessageBox::shownMessages()[0].text.contains(QLatin1String("Existing file ") + target +
                                                                 QLatin1String(" is not writable")))
            << kind << ": " << MessageBox::shownMessages()[0].text.toStdString();

        // Made writable for its owner alone, it is replaced and keeps that.
        const QByteArray fresh = QByteArray("fresh.") + kind;
        choose(QLatin1String("*.") + QLatin1String(kind), path(fresh.constData()), QStringLiteral("Table1"));
        output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
        // 0604 is a mode that a usual umask does not produce, so a file created anew would be told
        // apart from one that kept its mode. The export after it runs on the same choice and
        // replaces the file, for the database with a table name that is already in it.
        ASSERT_EQ(::chmod(QFile::encodeName(path(fresh.constData())).constData(), 0604), 0);
        const QByteArray before = readAll(path(fresh.constData()));
        output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
        EXPECT_EQ(modeOf(path(fresh.constData())), mode_t(0604)) << kind;
        EXPECT_FALSE(readAll(path(fresh.constData())).isEmpty()) << kind;
    }
    for (const char *kind : kFileKinds)
        ::chmod(QFile::encodeName(path((QByteArray("locked.") + kind).constData())).constData(), 0644);
    // The filter looks for a dot in front of "locked", which the targets themselves, such as
    // locked.csv, do not have. What it would catch is a hidden working file named after its
    // target.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Hidden | QDir::Files).filter(QLatin1String(".locked")), QStringList())
        << "no temporary file is left behind";
}

// The writers of every kind, the rich text and picture one included, run by an ordinary user on that
// user's own files: a rename over a read-only file would succeed in a writable folder.
void writeEveryKind(const QString &folder)
{
    // One text column and one numeric column, the boolean telling which. The data is as small as
    // can be, as the test asks whether the files are replaced and not what they hold.
    output::ExportData data;
    data.columns = {{QStringLiteral("Team"), false}, {QStringLiteral("Pts"), true}};
    data.rows = {{QStringLiteral("Ohio State"), QStringLiteral("7")}};
    for (const char *prefix : {"locked", "open"}) {
        const QString base = folder + QLatin1Char('/') + QLatin1String(prefix);
        // The errors are collected but not looked at, because this may run in another process. The
        // outcome is judged afterwards by the parent from the bytes and modes of the files.
        QString error;
        platform::ListView lsv;
        lsv.columnHeaders().add({}, QStringLiteral("Team"), 1000);
        lsv.listItems().add({}, QStringLiteral("Ohio State"));
        output::writeListText(base + QLatin1String(".csv"), &lsv, QLatin1Char(','), output::Quoting::WhenNeeded,
                              QString(), &error);
        output::writeSqliteTable(base + QLatin1String(".sqlite"), QStringLiteral("T"), data, &error);
        output::writeXlsx(base + QLatin1String(".xlsx"), data, QString(), &error);
        output::writeXmlSpreadsheet(base + QLatin1String(".xml"), data, QString(), &error);
        output::writeDbf(base + QLatin1String(".dbf"), data, &error);
        output::writeFileReplacing(base + QLatin1String(".rtf"), "{\\rtf1 new}", &error);
    }
}

// These must be the suffixes writeEveryKind writes. One missing there would leave its "open" file
// unchanged and fail the test below; one missing here would go unchecked.
const char *const kWriterSuffixes[] = {"csv", "sqlite", "xlsx", "xml", "dbf", "rtf"};
const char *const kAsUserFolder = "VTX_EXPORT_AS_USER_FOLDER";

// Run only as the child of the test below, as an ordinary user.
TEST(ExportAsUser, DISABLED_WritesEveryKind)
{
    // The DISABLED_ prefix keeps this out of an ordinary run. The folder comes through the
    // environment, since a test takes no arguments, and it must be set because the file names are
    // built from it.
    writeEveryKind(qEnvironmentVariable(kAsUserFolder));
}

TEST(ExportAsUser, AnOrdinaryUsersReadOnlyFileIsNeverReplaced)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // Permission bits do not hold root back, so under root the writers would prove nothing. The
    // files are then given to another user and the writers run as that user in a child process;
    // otherwise the present user does it directly.
    const bool root = ::geteuid() == 0;
    const uid_t user = root ? test::kNobody : ::geteuid();
    const gid_t group = root ? test::kNobody : ::getegid();
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), user, group), 0);
        // A temporary folder belongs to its maker alone. It is handed to the user, who may then
        // create and rename files in it, which is just the situation in which a rename could
        // replace a read-only file.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    }
    // The user's own files: one made read-only, one writable by its owner alone.
    for (const char *suffix : kWriterSuffixes)
        for (const auto &[prefix, mode] : {std::pair{"locked", 0444}, std::pair{"open", 0600}}) {
            const QString file =
                folder + QLatin1Char('/') + QLatin1String(prefix) + QLatin1Char('.') + QLatin1String(suffix);
            // The database has to be a real one. The "open" file is expected to change, and a
            // table cannot be written into a file that SQLite does not accept as a database.
            if (QLatin1String(suffix) == QLatin1String("sqlite")) {
                sqlite3 *db = nullptr;
                sqlite3_open(QFile::encodeName(file).constData(), &db);
                sqlite3_exec(db, "CREATE TABLE Old (x)", nullptr, nullptr, nullptr);
                sqlite3_close(db);
            } else {
                test::writeFile(file, "keep these bytes");
            }
            ASSERT_EQ(::chown(QFile::encodeName(file).constData(), user, group), 0);
            // The mode comes last: the content must be written before the file is read-only, and
            // under root the owner has to be right for the bits to apply to the user who will
            // write.
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
        }
    // Taken after all files are set up and before any writer runs. The key is the bare file name,
    // which is also how the checks at the end look the old bytes up.
    QHash<QString, QByteArray> before;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        before[name] = readAll(folder + QLatin1Char('/') + name);

    if (root) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kAsUserFolder), folder);
        const test::ChildRun run =
            test::runTestAsUser(QStringLiteral("ExportAsUser.DISABLED_WritesEveryKind"), user, group, env, folder);
        // Skipped when the system does not let the test change its user, for that says nothing
        // about the writers. A child that did run but failed is an error, and its output is shown.
        if (run.state != test::ChildRun::Ran)
            GTEST_SKIP() << "cannot run as an ordinary user here";
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    } else {
        writeEveryKind(folder);
    }
    for (const char *suffix : kWriterSuffixes) {
        const QString locked = folder + QLatin1String("/locked.") + QLatin1String(suffix);
        const QString open = folder + QLatin1String("/open.") + QLatin1String(suffix);
        EXPECT_EQ(readAll(locked), before.value(QFileInfo(locked).fileName())) << suffix;
        EXPECT_EQ(modeOf(locked), mode_t(0444)) << suffix;
        // The writable files are the counterpart: without this check, writers that refused
        // everything would pass. Their mode of 0600 has to survive the replacement as well.
        EXPECT_NE(readAll(open), before.value(QFileInfo(open).fileName())) << suffix << " is replaced";
        EXPECT_EQ(modeOf(open), mode_t(0600)) << suffix;
    }
}

// The name typed decides what is written when its extension is one the dialog offers, whichever kind is
// chosen (a remembered "Web Page" among them); a name without an extension takes the chosen kind's, and
// one the dialog does not offer leaves the chosen kind. Each file is read back by what its name says.
TEST_F(ExportTest, ATypedExtensionTheDialogOffersPicksThatKind)
{
    SampleList list;
    struct Case {
        // `chosen` is the kind selected in the dialog and `typed` the name entered; `written` is
        // the file expected and `kept` the number of the kind remembered afterwards.
        const char *chosen, *typed, *written, *kept;
        QByteArray head; // what the file starts with
    };
    // In "teamstats.PDF" the extension counts despite its capitals, and the name is kept as typed.
    // "St. Louis stats" has a dot but no extension the dialog knows, so .csv is added.
    // "teamstats.dat" has one it does not offer: the name stays and the chosen kind,
    // comma-separated text, is written under it.
    const Case cases[] = {
        {"*.htm", "teamstats.csv", "teamstats.csv", "6", "Team  [Poll Rank],Coach,"},
        {"*.htm", "teamstats.PDF", "teamstats.PDF", "1", "%PDF-"},
        {"*.csv", "teamstats.txt", "teamstats.txt", "5", "Team  [Poll Rank]\tCoach\t"},
        {"*.htm", "teamstats.xlsx", "teamstats.xlsx", "8", "PK"},
        {"*.htm", "teamstats", "teamstats.htm", "2", "<"},
        {"*.csv", "St. Louis stats", "St. Louis stats.csv", "6", "Team  [Poll Rank],Coach,"},
        {"*.csv", "teamstats.dat", "teamstats.dat", "6", "Team  [Poll Rank],Coach,"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Put back to "2", the web page, before each case, so the number found afterwards comes
        // from that case's own export and not from the one before.
        Write_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexLSV"), QStringLiteral("2"));
        choose(QLatin1String(c.chosen), path(c.typed));
        output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team Stats"), 0);
        EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << MessageBox::shownMessages().value(0).text.toStdString();
        EXPECT_TRUE(readAll(path(c.written)).startsWith(c.head)) << readAll(path(c.written)).left(40).toStdString();
        EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexLSV")),
                  QLatin1String(c.kept));
    }
    // Skipping this late takes away only the two checks that follow; failures recorded in the loop
    // above still count. The pdftotext check reads the text out of the PDF, as its first bytes
    // alone would not show that the list is in it.
    if (vtx::platform::os::findProgram(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const auto text = vtx::platform::os::runForOutput(QStringLiteral("pdftotext"), {path("teamstats.PDF"), "-"});
    EXPECT_TRUE(text && text->contains(QLatin1String("Ohio State")));
    EXPECT_EQ(readWithPython("csv", path("teamstats.csv")).size(), 5);
}

// The same in the grid's, the graph's and the rich text's Save dialogs.
TEST_F(ExportTest, EverySaveDialogWritesTheKindTheTypedExtensionNames)
{
    platform::GridView grid;
    grid.setRows(2);
    grid.setCols(2);
    grid.setTextMatrix(1, 0, QStringLiteral("Sep 1"));
    grid.setTextMatrix(1, 1, QStringLiteral("Ohio State"));
    // The kind chosen and the extension typed disagree on purpose, here and in the exports below.
    // The graph and the rich text are tried in both directions, so neither kind can win just by
    // being a default.
    choose(QStringLiteral("*.pdf"), path("grid.csv"));
    output::Export_FlexGrid(&grid, 1, 0, QStringLiteral("Schedule"), 0);
    EXPECT_TRUE(readAll(path("grid.csv")).startsWith(",\r\nSep 1,Ohio State\r\n"))
        << readAll(path("grid.csv")).left(40).toStdString();

    auto *set = new QBarSet(QStringLiteral("Points"));
    *set << 24;
    auto *series = new QBarSeries;
    series->append(set);
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(QStringLiteral("Scoring"));
    QChartView view(chart);
    view.resize(200, 150);
    choose(QStringLiteral("*.bmp"), path("graph.txt"));
    output::Export_Graph(&view, 1);
    EXPECT_TRUE(readAll(path("graph.txt")).contains("Points\t24")) << readAll(path("graph.txt")).left(40).toStdString();
    // The capitals in .BMP must be understood by the graph's dialog too. The picture is loaded
    // again by its name and has to be as large as the view.
    choose(QStringLiteral("*.txt"), path("graph.BMP"));
    output::Export_Graph(&view, 1);
    EXPECT_EQ(QImage(path("graph.BMP")).size(), view.size());

    QTextEdit box;
    box.setHtml(QStringLiteral("<b>Notes</b> for the game"));
    choose(QStringLiteral("*.rtf"), path("notes.txt"));
    output::Export_RTF(&box, QStringLiteral("Export User Notes"), QStringLiteral("Notes"));
    // The whole content is compared: plain text takes the words without the bold tags and adds
    // neither a line break nor a credit line.
    EXPECT_EQ(readAll(path("notes.txt")), QByteArray("Notes for the game"));
    choose(QStringLiteral("*.txt"), path("notes.rtf"));
    output::Export_RTF(&box, QStringLiteral("Export User Notes"), QStringLiteral("Notes"));
    EXPECT_EQ(platform::rtf::plainText(readAll(path("notes.rtf"))), QStringLiteral("Notes for the game"));
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << MessageBox::shownMessages().value(0).text.toStdString();
}

// A name typed with double quotes, which the dialog would read as a list of names: refused with a word,
// nothing written anywhere; the name typed next is written where it says.
TEST_F(ExportTest, ANameTheSaveDialogWouldSplitIsRefusedNotWrittenElsewhere)
{
    SampleList list;
    Write_Setting(QStringLiteral("Options"), QStringLiteral("ExportFilterIndexLSV"), QStringLiteral("6"));
    // The handler below holds this list by reference, so giving it new names later is enough to
    // use the same handler for the second export.
    QStringList typed = {QStringLiteral("x \"dq\" y.csv"), QStringLiteral("\"a.csv\" \"b.csv\""),
                         QStringLiteral("plain.csv")};
    int refusals = 0;
    // The handler acts inside the export, at the point where the dialog would wait for the user.
    // What it returns is taken as the dialog's result.
    platform::setModalHandler([&](QDialog *d) {
        const SaveDialog save = showSaveDialog(d);
        if (!save)
            return int(QDialog::Rejected);
        QFileDialog *f = save.dialog;
        QLineEdit *edit = save.name;
        QDialogButtonBox *buttons = save.buttons;
        for (const QString &name : typed) {
            edit->setText(name);
            buttons->button(QDialogButtonBox::Save)->click();
            // After a refusal the dialog stays open and its result is not Accepted, so the next
            // name is typed into the same dialog. The loop ends at the first name that is taken;
            // two are refused and plain.csv is the third.
            if (f->result() == QDialog::Accepted)
                break;
            ++refusals;
        }
        return f->result();
    });
    output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
    EXPECT_EQ(refusals, 2);
    const QList<MessageBox::Shown> shown = MessageBox::shownMessages();
    // One message for each refusal, and none for plain.csv. The first one repeats the name as it
    // was typed, quotes included.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("The name x \"dq\" y.csv holds a double quote")))
        << shown[0].text.toStdString();
    // The dialog would have read the second entry as the two names a.csv and b.csv. The exact
    // listing shows that neither those nor a piece of the first entry became a file.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plain.csv")})
        << "nothing is written under another name";
    EXPECT_FALSE(readAll(path("plain.csv")).isEmpty());

    // One name in quotes alone means that name.
    typed = {QStringLiteral("\"quoted name.csv\"")};
    MessageBox::clearShownMessages();
    output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
    // The quotes around a single name are taken off before the file is made, so the name on disk
    // has the blank but no quotes.
    EXPECT_TRUE(QFileInfo::exists(path("quoted name.csv")));
}

// A name longer than the folder takes greys out Save (the dialog's own rule); the dialog says why beside
// it, and stops saying so once the name is short enough.
TEST_F(ExportTest, ANameLongerThanTheFolderTakesSaysWhySaveIsGreyedOut)
{
    SampleList list;
    // The first two defaults are the opposite of what is expected for the long name. If the dialog
    // or its label is not found, the handler leaves them as they are and the checks on `tooLong`
    // fail.
    struct Seen {
        bool saveEnabled = true;
        bool said = false;
        QString text;
    } tooLong, shortened;
    platform::setModalHandler([&](QDialog *d) {
        const SaveDialog save = showSaveDialog(d);
        auto *why = save ? save.dialog->findChild<QLabel *>(QStringLiteral("lblNameTooLong")) : nullptr;
        if (!why)
            return int(QDialog::Rejected);
        QFileDialog *f = save.dialog;
        QLineEdit *edit = save.name;
        QDialogButtonBox *buttons = save.buttons;
        // Takes down the state right after the text was changed, without letting events run in
        // between. The button and the label must therefore be brought up to date by the change
        // itself.
        auto look = [&](Seen *seen) {
            seen->saveEnabled = buttons->button(QDialogButtonBox::Save)->isEnabled();
            seen->said = why->isVisibleTo(f);
            seen->text = why->text();
        };
        // 296 letters and the four characters of ".csv" make the 300 that the message must name.
        // That is above 255, the limit of the usual Linux file systems.
        edit->setText(QString(296, QLatin1Char('a')) + QLatin1String(".csv"));
        look(&tooLong);
        edit->setText(QStringLiteral("short.csv"));
        look(&shortened);
        // The dialog is given up after both looks, so the export must end without writing; the
        // empty folder checked at the end confirms it.
        return int(QDialog::Rejected);
    });
    output::Export_ListView(&list.lsv, 1, 0, QStringLiteral("Team List"), 0);
    EXPECT_FALSE(tooLong.saveEnabled) << "the dialog refuses the name";
    EXPECT_TRUE(tooLong.said);
    EXPECT_TRUE(tooLong.text.startsWith(QLatin1String("The file name is too long"))) << tooLong.text.toStdString();
    EXPECT_TRUE(tooLong.text.contains(QLatin1String("this one has 300"))) << tooLong.text.toStdString();
    EXPECT_TRUE(shortened.saveEnabled);
    EXPECT_FALSE(shortened.said) << "a name that fits is not called too long";
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
