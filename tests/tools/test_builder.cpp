// The datafile builder's source rules: CSV records, field conversion by declared type, the faults it
// names, and the indexes it makes after loading.
#include "platform/db/Database.h"
#include "support/TestSupport.h"
#include "tools/DatafileBuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vtx::platform::db;

namespace {

// One parser input with the records it must give; the name is printed when a comparison fails.
struct CsvCase {
    const char *name;
    const char *text;
    QList<QStringList> rows;
};

// A field with nothing between its commas, which the parser must keep apart from a quoted empty
// one.
QString null()
{
    return QString();
}
// Built from a non-null pointer, so the string has no characters and yet isNull() is false.
QString empty()
{
    return QString(QLatin1String(""));
}

// Compares cell by cell, Null apart from the empty text.
void expectRows(const QList<QStringList> &got, const QList<QStringList> &want, const char *name)
{
    // The sizes are asserted before anything is indexed, so a short result cannot be read out of
    // range. A failed ASSERT leaves only this helper, and the caller goes on to its next case.
    ASSERT_EQ(got.size(), want.size()) << name;
    for (int r = 0; r < got.size(); ++r) {
        ASSERT_EQ(got[r].size(), want[r].size()) << name << " row " << r;
        for (int c = 0; c < got[r].size(); ++c) {
            EXPECT_EQ(got[r][c], want[r][c]) << name << " row " << r << " field " << c;
            // QString's == holds a null and an empty string equal, so the line above passes for
            // either; only this check tells them apart.
            EXPECT_EQ(got[r][c].isNull(), want[r][c].isNull()) << name << " row " << r << " field " << c << " Null";
        }
    }
}

} // namespace

TEST(BuilderCsv, RecordsFollowTheQuotingRules)
{
    // The inputs are C++ literals, so the doubled quotes case is the text "say ""hi""",x in the
    // file and must give the two fields say "hi" and x. A line break inside quotes belongs to the
    // field and does not end the record.
    const CsvCase cases[] = {
        {"plain fields", "a,b,c\n", {{"a", "b", "c"}}},
        {"an unquoted empty field is Null", "a,,c\n", {{"a", null(), "c"}}},
        {"a quoted empty field is the empty text", "a,\"\",c\n", {{"a", empty(), "c"}}},
        {"doubled quotes inside quotes", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
        {"commas and line breaks inside quotes", "\"1,2\",\"line\nbreak\"\n", {{"1,2", "line\nbreak"}}},
        {"CRLF line ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"no line end after the last record", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a comma at the very end adds a Null field", "a,b,", {{"a", "b", null()}}},
        {"a comma before the line end adds a Null field", "a,\nb,c\n", {{"a", null()}, {"b", "c"}}},
        {"blank lines are no records", "a\n\n\nb\n", {{"a"}, {"b"}}},
        {"text is UTF-8",
         "Caf\xc3\xa9,\xc2\xae\n",
         {{QString::fromUtf8("Caf\xc3\xa9"), QString::fromUtf8("\xc2\xae")}}},
    };
    for (const CsvCase &c : cases) {
        QString error;
        expectRows(vtx::tools::parseCsv(QByteArray(c.text), &error), c.rows, c.name);
        EXPECT_TRUE(error.isEmpty()) << c.name << ": " << error.toStdString();
    }
}

TEST(BuilderCsv, MalformedRecordsNameTheirLine)
{
    const struct {
        const char *text;
        const char *fault;
    } cases[] = {
        {"a,b\nc,\"open\n", "line 2: a quoted field is not closed"},
        {"a\nb\n\"q\"x,y\n", "line 3: text after a closing quote"},
        {"a\nb\"c\n", "line 2: a quote inside an unquoted field"},
    };
    for (const auto &c : cases) {
        QString error;
        // The result is empty even though good records come before each fault: a malformed text
        // gives no partial list.
        EXPECT_TRUE(vtx::tools::parseCsv(QByteArray(c.text), &error).isEmpty()) << c.text;
        EXPECT_EQ(error, QString::fromLatin1(c.fault)) << c.text;
    }
}

TEST(BuilderCsv, StreamingStopsWhenTheReaderSaysSo)
{
    int seen = 0;
    QString error;
    // The reader returns true for "a" (1 < 2) and false for "b" (2 < 2), so "c" is never delivered
    // and seen stays at 2. A stop by the reader also returns false but leaves the error empty,
    // which is how a caller tells it from a malformed text.
    const bool ok = vtx::tools::forEachCsvRecord(
        QByteArray("a\nb\nc\n"), [&](const QStringList &) { return ++seen < 2; }, &error);
    EXPECT_FALSE(ok);
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(error.isEmpty());
}

namespace {

// A source folder with one weekly table of every field type.
class BuilderFixture : public ::testing::Test {
protected:
    // Writes only the schema; the rows come from each call of build(). The index is declared here
    // so that a test can look for it in the built datafile.
    void SetUp() override
    {
        vtx::test::writeFile(
            m_src.path() + QLatin1String("/schema/weekly.sql"),
            "-- every type the builder converts\n"
            "CREATE TABLE \"Kinds\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT(50) COLLATE NOCASE,\n"
            "  \"Flag\" YESNO, \"Small\" SHORT, \"Real\" SINGLE, \"Money\" CURRENCY, \"When\" DATETIME,\n"
            "  \"Notes\" MEMO TEXT COLLATE NOCASE);\n"
            "CREATE INDEX \"Kinds by Name\" ON \"Kinds\" (\"Name\");\n");
    }
    // Builds the datafile from the schema and this one table. A test may call it again with other
    // rows, as the fault cases do; on failure it returns false and the reason is in error.
    bool build(const QByteArray &csv, QString *error)
    {
        vtx::test::writeFile(m_src.path() + QLatin1String("/tables/weekly/Kinds.csv"), csv);
        vtx::tools::BuildOptions o;
        o.sources = {m_src.path()};
        o.outDir = m_out.path();
        o.force = true;
        return vtx::tools::buildDatafiles(o, error);
    }
    // The weekly schema ends up in zezidudu.sdf. The caller owns the workspace and declares it
    // before the database, so the database is destroyed first.
    Database open(Workspace &ws) { return ws.openDatabase(m_out.path() + QLatin1String("/zezidudu.sdf"), false, true); }

    // googletest makes a new fixture object for each test, so no test finds another's sources or
    // output here.
    QTemporaryDir m_src, m_out;
};

} // namespace

TEST_F(BuilderFixture, ValuesArriveAsTheirDeclaredTypes)
{
    QString error;
    // Yes, true and -1 must all load as true, no and 0 as false. Dates with slashes are month
    // first, so 11/12/2007 is November 12, and a date without a time means midnight. The
    // spelled-out date is quoted because of its comma.
    ASSERT_TRUE(build("ID,Name,Flag,Small,Real,Money,When,Notes\n"
                      "1,Yes word,yes,7,1.5,2.25,2007-11-12 19:30:00,\"\"\n"
                      "2,True word,true,-3,0.5,0,11/12/2007,\n"
                      "3,Minus one,-1,0,,,11/12/2007 7:45 PM,text\n"
                      "4,No word,no,,,,\"November 12, 2007\",\n"
                      "5,Zero,0,,,,2007-11-12,\n",
                      &error))
        << error.toStdString();
    Workspace ws(QStringLiteral("t"));
    Database db = open(ws);
    Recordset rs = db.openSql(QStringLiteral("SELECT * FROM \"Kinds\" ORDER BY \"ID\""));
    // One entry for each row above, in ID order. An invalid QVariant stands for a Null number,
    // from the empty Small fields of rows 4 and 5. The times are given in UTC because QDateTime
    // compares instants, and local times would make the result depend on the machine's zone.
    const struct {
        bool flag;
        QVariant small;
        QDateTime when;
        bool notesNull;
    } want[] = {
        {true, 7, QDateTime(QDate(2007, 11, 12), QTime(19, 30), Qt::UTC), false},
        {true, -3, QDateTime(QDate(2007, 11, 12), QTime(0, 0), Qt::UTC), true},
        {true, 0, QDateTime(QDate(2007, 11, 12), QTime(19, 45), Qt::UTC), false},
        {false, QVariant(), QDateTime(QDate(2007, 11, 12), QTime(0, 0), Qt::UTC), true},
        {false, QVariant(), QDateTime(QDate(2007, 11, 12), QTime(0, 0), Qt::UTC), true},
    };
    for (const auto &w : want) {
        // Stops the test if rows are missing, before any value is read past the end.
        ASSERT_FALSE(rs.eof());
        const QString row = rs.value(QStringLiteral("Name")).toString();
        EXPECT_EQ(rs.value(QStringLiteral("Flag")).toBool(), w.flag) << row.toStdString();
        EXPECT_EQ(rs.value(QStringLiteral("Small")), w.small) << row.toStdString();
        EXPECT_EQ(rs.value(QStringLiteral("When")).toDateTime(), w.when) << row.toStdString();
        EXPECT_EQ(rs.isNull(QStringLiteral("Notes")), w.notesNull) << row.toStdString();
        rs.moveNext();
    }
    // A quoted empty field stays the empty text, and the index was made after the rows.
    EXPECT_EQ(db.openSql(QStringLiteral("SELECT count(*) AS n FROM \"Kinds\" WHERE \"Notes\" = ''"))
                  .value(QStringLiteral("n")),
              1);
    // The datafile is an SQLite database, so its own catalogue lists the index under the name the
    // schema gave it.
    EXPECT_EQ(db.openSql(QStringLiteral(
                             "SELECT count(*) AS n FROM sqlite_schema WHERE type = 'index' AND name = 'Kinds by Name'"))
                  .value(QStringLiteral("n")),
              1);
}

TEST_F(BuilderFixture, AFaultNamesTheFileRecordAndField)
{
    // The header counts as record 1, so the first row of data is record 2, and the lone "2" in the
    // fifth case is record 3 with one field against the header's two.
    const struct {
        const char *csv;
        const char *fault;
    } cases[] = {
        {"ID,Flag\n1,maybe\n", "record 2, field \"Flag\": \"maybe\" is not a valid value"},
        {"ID,Small\n1,seven\n", "record 2, field \"Small\": \"seven\" is not a valid value"},
        {"ID,When\n1,not a date\n", "record 2, field \"When\""},
        {"ID,Colour\n1,red\n", "the table has no field \"Colour\""},
        {"ID,Name\n1,a\n2\n", "record 3 has 1 fields, the header 2"},
        {"ID,Name\n1,\"open\n", "a quoted field is not closed"},
    };
    for (const auto &c : cases) {
        // A fresh string for each case, so a message left by the case before cannot satisfy the
        // checks.
        QString error;
        EXPECT_FALSE(build(c.csv, &error)) << c.csv;
        EXPECT_TRUE(error.contains(QLatin1String("Kinds.csv"))) << error.toStdString();
        // Only a part of the message is compared, so the wording around it may differ; the date
        // case checks no further than the record and field.
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.fault))) << error.toStdString();
        // A failed build leaves no datafile behind.
        EXPECT_FALSE(QFile::exists(m_out.path() + QLatin1String("/zezidudu.sdf.building")));
    }
}
