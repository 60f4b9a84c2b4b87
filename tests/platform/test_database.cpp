// The database engine against real datafiles made by the builder.
#include "platform/db/ColumnRanges.h"
#include "platform/db/Database.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>

using namespace vtx::platform::db;
using vtx::test::testPassword;

namespace {

QString engineFixture()
{
    return vtx::test::sourceDir() + QLatin1String("/tests/data/engine");
}

QueryCatalog &catalog()
{
    static QueryCatalog c = [] {
        QueryCatalog q;
        q.add(QStringLiteral("GET_TEAM_BY_ID"), QStringLiteral("SELECT * FROM \"Team Lookup\" WHERE \"ID\" = :teamid"));
        q.add(QStringLiteral("GET_TEAM_BY_NAME"),
              QStringLiteral("SELECT \"ID\" FROM \"Team Lookup\" WHERE \"Varsitex Full Name\" = :teamname"));
        q.add(QStringLiteral("GAMES_FROM"),
              QStringLiteral("SELECT \"Opponent\", \"Date & Time (ET)\" FROM \"Schedule & Results\" "
                             "WHERE \"Date & Time (ET)\" >= :dater ORDER BY \"Date & Time (ET)\""));
        q.add(QStringLiteral("GAME_AT_TEXT"),
              QStringLiteral("SELECT \"we\", \"they\" FROM \"Schedule & Results\" WHERE \"Opponent\" = :Teamer "
                             "AND \"Date & Time (ET)\" = cdate(:dater)"));
        q.add(QStringLiteral("TEAMS_EDITABLE"),
              QStringLiteral("SELECT \"Team Lookup\".rowid AS \"__rowid\", \"ID\", \"Varsitex Full Name\", \"Rating\" "
                             "FROM \"Team Lookup\" ORDER BY \"ID\""));
        q.add(QStringLiteral("ALL_TEAMS"), QStringLiteral("SELECT * FROM \"Team Lookup\" ORDER BY \"ID\""));
        q.add(QStringLiteral("LINKED_SCHEDULE"),
              QStringLiteral("SELECT count(*) AS \"n\" FROM \"Schedule & Results\""));
        return q;
    }();
    return c;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vtx::test::buildDatafiles(m_dir.path(), {engineFixture()});
        m_weekly = m_dir.path() + QLatin1String("/zezidudu.sdf");
        m_historic = m_dir.path() + QLatin1String("/vtxmain.sdf");
        m_notes = m_dir.path() + QLatin1String("/vtxnote.sdf");
    }
    QString pwd() const { return QStringLiteral(";PWD=") + testPassword(); }
    Database openWeekly(Workspace &ws, bool exclusive = false)
    {
        return ws.openDatabase(m_weekly, exclusive, false, pwd(), &catalog());
    }

    QTemporaryDir m_dir;
    QString m_weekly, m_historic, m_notes;
};

int countRows(Database &db, const QString &table)
{
    Recordset rs = db.openSql(QStringLiteral("SELECT count(*) AS n FROM %1").arg(quoteIdentifier(table)));
    return rs.value(QStringLiteral("n")).toInt();
}

} // namespace

TEST_F(EngineTest, NamedParametersOfEachTypeSelectTheirRows)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);

    QueryDef byId = db.queryDef(QStringLiteral("get_team_by_id")); // names compare without case
    byId.setParameter(QStringLiteral("TEAMID"), 545);
    Recordset rs = byId.openRecordset(RecordsetType::ForwardOnly);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(QStringLiteral("Varsitex Full Name")).toString(), QStringLiteral("Pittsburgh"));

    QueryDef byName = db.queryDef(QStringLiteral("GET_TEAM_BY_NAME"));
    byName.setParameter(QStringLiteral("teamname"), QStringLiteral("west VIRGINIA")); // Jet compares text without case
    EXPECT_EQ(byName.openRecordset(RecordsetType::ForwardOnly).value(QStringLiteral("ID")).toInt(), 768);

    QueryDef from = db.queryDef(QStringLiteral("GAMES_FROM"));
    from.setParameter(QStringLiteral("dater"), QDateTime(QDate(2007, 11, 20), QTime(0, 0), Qt::UTC));
    Recordset games = from.openRecordset(RecordsetType::Dynaset);
    ASSERT_EQ(games.recordCount(), 3);
    EXPECT_EQ(games.value(QStringLiteral("Opponent")).toString(), QStringLiteral("Auburn"));
    EXPECT_EQ(games.value(QStringLiteral("Date & Time (ET)")).toDateTime(),
              QDateTime(QDate(2007, 11, 24), QTime(14, 30), Qt::UTC));

    // A US-style date text compared through cdate(), as the box-score look-ups do.
    QueryDef atText = db.queryDef(QStringLiteral("GAME_AT_TEXT"));
    atText.setParameter(QStringLiteral("teamer"), QStringLiteral("Cincinnati"));
    atText.setParameter(QStringLiteral("dater"), QStringLiteral("11/17/2007 12:00 PM"));
    Recordset score = atText.openRecordset(RecordsetType::ForwardOnly);
    ASSERT_FALSE(score.eof());
    EXPECT_EQ(score.value(QStringLiteral("we")).toInt(), 28);

    QueryDef missing = db.queryDef(QStringLiteral("GET_TEAM_BY_ID"));
    EXPECT_THROW(missing.openRecordset(), DbError) << "an unset parameter is an error, not a Null";
    EXPECT_THROW(db.queryDef(QStringLiteral("NO_SUCH_QUERY")), DbError);
}

TEST_F(EngineTest, FieldsReadByNameWithTypesAndNulls)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    Recordset rs = db.openRecordset(QStringLiteral("ALL_TEAMS"), RecordsetType::Dynaset);
    ASSERT_EQ(rs.recordCount(), 5);
    // Row order: 9, 12, 100, 545, 768.
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 9);
    EXPECT_EQ(rs.value(QStringLiteral("ACTIVE")).typeId(), QMetaType::Bool);
    EXPECT_TRUE(rs.value(QStringLiteral("Active")).toBool());
    EXPECT_EQ(rs.value(QStringLiteral("Founded")).toDateTime().date(), QDate(1831, 4, 12));
    rs.moveNext();
    EXPECT_TRUE(rs.isNull(QStringLiteral("Rating"))) << "an empty CSV field is Null";
    EXPECT_FALSE(rs.isNull(QStringLiteral("Notes"))) << "a quoted empty CSV field is the empty text";
    EXPECT_EQ(rs.value(QStringLiteral("Notes")).toString(), QString());
    EXPECT_FALSE(rs.value(QStringLiteral("Active")).toBool());
    rs.moveNext();
    EXPECT_TRUE(rs.isNull(QStringLiteral("Founded")));
    EXPECT_EQ(rs.value(QStringLiteral("Notes")).toString(), QStringLiteral("007")) << "long text stays text";
    rs.moveLast();
    EXPECT_EQ(rs.value(QStringLiteral("Notes")).toString(), QStringLiteral("Mountaineers, \"Let's go\""));
    EXPECT_FLOAT_EQ(rs.value(QStringLiteral("Rating")).toFloat(), 88.5f);
    EXPECT_THROW(rs.value(QStringLiteral("No Such Field")), DbError);
    EXPECT_FALSE(rs.hasField(QStringLiteral("__rowid"))) << "the row id stays hidden";
    EXPECT_EQ(rs.fieldCount(), 6);
}

TEST_F(EngineTest, ForwardOnlyAndDynasetCounts)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    Recordset fwd = db.openRecordset(QStringLiteral("Team Lookup"), RecordsetType::ForwardOnly);
    EXPECT_EQ(fwd.recordCount(), 1) << "a forward-only result counts the rows reached";
    int seen = 0;
    while (!fwd.eof()) {
        ++seen;
        fwd.moveNext();
    }
    EXPECT_EQ(seen, 5);
    EXPECT_THROW(fwd.moveFirst(), DbError);

    Recordset dyn = db.openRecordset(QStringLiteral("Team Lookup"), RecordsetType::Dynaset);
    EXPECT_EQ(dyn.recordCount(), 5);

    QueryDef none = db.queryDef(QStringLiteral("GET_TEAM_BY_ID"));
    none.setParameter(QStringLiteral("teamid"), 1);
    for (RecordsetType t : {RecordsetType::ForwardOnly, RecordsetType::Dynaset}) {
        Recordset empty = none.openRecordset(t);
        EXPECT_EQ(empty.recordCount(), 0);
        EXPECT_TRUE(empty.eof());
        EXPECT_THROW(empty.value(QStringLiteral("ID")), DbError);
    }
}

TEST_F(EngineTest, SortAndReopenOrdersByTypedValues)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    Recordset rs = db.openRecordset(QStringLiteral("Team Lookup"), RecordsetType::Dynaset);

    struct Case {
        QString sort;
        QList<int> ids;
    } cases[] = {
        {QStringLiteral("[Rating] DESC"), {9, 768, 545, 100, 12}},           // numbers as numbers, Null last in DESC
        {QStringLiteral("[Rating] ASC"), {12, 100, 545, 768, 9}},            // Null first
        {QStringLiteral("[varsitex full name]"), {9, 12, 100, 545, 768}},    // text, no case
        {QStringLiteral("[Active] DESC, [ID] ASC"), {12, 100, 9, 545, 768}}, // Yes is -1, as Jet sorts it
        {QStringLiteral("[Founded] ASC"), {100, 545, 9, 768, 12}},           // dates as dates
    };
    for (const Case &c : cases) {
        rs.setSort(c.sort);
        Recordset sorted = rs.openRecordset();
        QList<int> ids;
        for (; !sorted.eof(); sorted.moveNext())
            ids << sorted.value(QStringLiteral("ID")).toInt();
        EXPECT_EQ(ids, c.ids) << c.sort.toStdString();
    }
    // Sort texts are parsed against the fields, never run.
    for (const QString &bad : {QStringLiteral("[Nope] ASC"), QStringLiteral("[ID] SIDEWAYS"),
                               QStringLiteral("[ID]; DROP TABLE \"Team Lookup\"")})
        EXPECT_THROW(rs.setSort(bad), DbError) << bad.toStdString();
    EXPECT_EQ(countRows(db, QStringLiteral("Team Lookup")), 5);
}

// A column of a datafile can mix whole numbers at the ends of 64 bits, doubles, dates and texts such as
// "NaN": its sort is one order whichever way the rows were stored: Null, numbers by their exact value, then
// texts without regard to case, and the reverse in a descending sort.
TEST_F(EngineTest, SortOfAMixedColumnIsOneOrderWhateverTheRowsOrder)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    db.execute(QStringLiteral("CREATE TABLE \"Mixed\" (\"n\" INTEGER, \"v\")"));
    const QStringList values = {QStringLiteral("10"),
                                QStringLiteral("9"),
                                QStringLiteral("'5x'"),
                                QStringLiteral("'NaN'"),
                                QStringLiteral("'abc'"),
                                QStringLiteral("9223372036854775807"),
                                QStringLiteral("9223372036854775806"),
                                QStringLiteral("9223372036854775808.0"),
                                QStringLiteral("-9223372036854775808"),
                                QStringLiteral("1e308"),
                                QStringLiteral("-1e308"),
                                QStringLiteral("NULL"),
                                QStringLiteral("2.5")};
    const std::string ascending = "NULL|-1e+308|-9223372036854775808|2.5|9|10|9223372036854775806|"
                                  "9223372036854775807|9.22337e+18|1e+308|5x|abc|NaN";
    const std::string descending = "NaN|abc|5x|1e+308|9.22337e+18|9223372036854775807|9223372036854775806|10|9|2.5|"
                                   "-9223372036854775808|-1e+308|NULL";
    for (int rotation = 0; rotation < values.size(); ++rotation) {
        db.execute(QStringLiteral("DELETE FROM \"Mixed\""));
        for (int i = 0; i < values.size(); ++i)
            db.execute(QStringLiteral("INSERT INTO \"Mixed\" VALUES (%1, %2)")
                           .arg(i)
                           .arg(values.at((i + rotation) % values.size())));
        Recordset rs = db.openSql(QStringLiteral("SELECT \"v\" FROM \"Mixed\" ORDER BY \"n\""), {},
                                  RecordsetType::Dynaset);
        for (const auto &[sort, expected] : {std::pair{"[v] ASC", ascending}, std::pair{"[v] DESC", descending}}) {
            rs.setSort(QLatin1String(sort));
            QStringList got;
            for (Recordset sorted = rs.openRecordset(); !sorted.eof(); sorted.moveNext()) {
                const QVariant v = sorted.value(QStringLiteral("v"));
                got << (v.isNull()                             ? QStringLiteral("NULL")
                        : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 6)
                                                               : v.toString());
            }
            EXPECT_EQ(got.join(QLatin1Char('|')).toStdString(), expected) << sort << ", rotation " << rotation;
        }
    }
}

TEST_F(EngineTest, EditUpdateAndAddNewPersist)
{
    {
        Workspace ws(QStringLiteral("t"));
        Database db = openWeekly(ws);
        Recordset table = db.openRecordset(QStringLiteral("Team Lookup"), RecordsetType::Table);
        table.moveLast(); // 768
        table.edit();
        table.setValue(QStringLiteral("rating"), 91.5);
        table.setValue(QStringLiteral("Active"), false);
        EXPECT_DOUBLE_EQ(table.value(QStringLiteral("Rating")).toDouble(), 91.5) << "an edit reads back its value";
        table.update();

        Recordset q = db.openRecordset(QStringLiteral("TEAMS_EDITABLE"), RecordsetType::Dynaset);
        q.moveFirst();
        q.edit();
        q.setValue(QStringLiteral("Varsitex Full Name"), QStringLiteral("Alabama Crimson"));
        q.update();
        q.addNew();
        q.setValue(QStringLiteral("ID"), 2);
        q.setValue(QStringLiteral("Varsitex Full Name"), QStringLiteral("Air Force"));
        q.update();
        EXPECT_EQ(q.recordCount(), 6);

        EXPECT_THROW(q.setValue(QStringLiteral("Rating"), 1), DbError) << "setValue needs edit or addNew";
        Recordset fwd = db.openRecordset(QStringLiteral("ALL_TEAMS"), RecordsetType::ForwardOnly);
        EXPECT_THROW(fwd.edit(), DbError) << "a forward-only result is read-only";
    }
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    QueryDef q = db.queryDef(QStringLiteral("GET_TEAM_BY_ID"));
    q.setParameter(QStringLiteral("teamid"), 768);
    Recordset wv = q.openRecordset(RecordsetType::ForwardOnly);
    EXPECT_DOUBLE_EQ(wv.value(QStringLiteral("Rating")).toDouble(), 91.5);
    EXPECT_FALSE(wv.value(QStringLiteral("Active")).toBool());
    q.setParameter(QStringLiteral("teamid"), 9);
    EXPECT_EQ(q.openRecordset().value(QStringLiteral("Varsitex Full Name")).toString(),
              QStringLiteral("Alabama Crimson"));
    q.setParameter(QStringLiteral("teamid"), 2);
    EXPECT_EQ(q.openRecordset().value(QStringLiteral("Varsitex Full Name")).toString(), QStringLiteral("Air Force"));
}

TEST_F(EngineTest, RolledBackTransactionLeavesNoTrace)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    ws.beginTrans();
    Recordset table = db.openRecordset(QStringLiteral("Team Lookup"), RecordsetType::Table);
    for (; !table.eof(); table.moveNext()) {
        table.edit();
        table.setValue(QStringLiteral("Rating"), 0);
        table.update();
    }
    ws.rollback();
    Recordset check = db.openSql(QStringLiteral("SELECT count(*) AS n FROM \"Team Lookup\" WHERE \"Rating\" = 0"));
    EXPECT_EQ(check.value(QStringLiteral("n")).toInt(), 0);

    ws.beginTrans();
    db.execute(QStringLiteral("UPDATE \"Team Lookup\" SET \"Rating\" = ? WHERE \"ID\" = ?"), {1, 12});
    ws.commitTrans();
    EXPECT_THROW(ws.commitTrans(), DbError) << "commit without a transaction";
    Recordset after = db.openSql(QStringLiteral("SELECT \"Rating\" FROM \"Team Lookup\" WHERE \"ID\" = ?"), {12});
    EXPECT_EQ(after.value(0).toInt(), 1);
}

TEST_F(EngineTest, ExclusiveOpeningShutsOutOthers)
{
    struct Case {
        bool firstExclusive, secondExclusive, secondAllowed;
    } cases[] = {{true, false, false}, {true, true, false}, {false, false, true}, {false, true, false}};
    for (const Case &c : cases) {
        Workspace a(QStringLiteral("a")), b(QStringLiteral("b"));
        Database first = openWeekly(a, c.firstExclusive);
        try {
            Database second = openWeekly(b, c.secondExclusive);
            EXPECT_TRUE(c.secondAllowed);
            EXPECT_EQ(countRows(second, QStringLiteral("Team Lookup")), 5);
        } catch (const DbError &e) {
            EXPECT_FALSE(c.secondAllowed);
            EXPECT_EQ(e.number(), err::FileInUse);
        }
    }
    // Closing releases the lock.
    Workspace a(QStringLiteral("a"));
    Database first = openWeekly(a, true);
    first.close();
    EXPECT_NO_THROW(openWeekly(a, true));
}

TEST_F(EngineTest, PasswordsAreChecked)
{
    Workspace ws(QStringLiteral("t"));
    for (const QString &connect : {QStringLiteral(";PWD=wrong"), QString(), QStringLiteral(";PWD=")}) {
        try {
            ws.openDatabase(m_weekly, false, false, connect);
            ADD_FAILURE() << "opened with " << connect.toStdString();
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), err::BadPassword);
            EXPECT_FALSE(e.description().contains(testPassword())) << "the password is never shown";
        }
    }
    EXPECT_NO_THROW(ws.openDatabase(m_notes, false, false)) << "the notes datafile has no password";
    try {
        ws.openDatabase(m_dir.path() + QLatin1String("/missing.sdf"), false, false, pwd());
        ADD_FAILURE();
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), err::FileNotFound);
    }
    vtx::test::writeFile(m_dir.path() + QLatin1String("/junk.sdf"), QByteArray(4096, 'x'));
    vtx::test::writeFile(m_dir.path() + QLatin1String("/empty.sdf"), QByteArray());
    for (const char *file : {"/junk.sdf", "/empty.sdf"}) {
        try {
            ws.openDatabase(m_dir.path() + QLatin1String(file), false, false, pwd());
            ADD_FAILURE() << file;
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), err::NotADatabase) << file;
        }
    }
    EXPECT_EQ(QFileInfo(m_dir.path() + QLatin1String("/empty.sdf")).size(), 0);
}

TEST_F(EngineTest, LinksFollowTheWeeklyFileWhereverItIs)
{
    QueryCatalog hist;
    hist.add(QStringLiteral("COUNT_GAMES"), QStringLiteral("SELECT count(*) AS \"n\" FROM \"Schedule & Results\""));
    for (int round = 0; round < 2; ++round) {
        Workspace ws(QStringLiteral("t"));
        Database h = ws.openDatabase(m_historic, true, false, pwd(), &hist);
        Database w = ws.openDatabase(m_weekly, true, false, pwd(), &catalog()); // exclusive does not stop our own link
        for (const QString &t : {QStringLiteral("Team Lookup"), QStringLiteral("Schedule & Results")})
            h.appendLink(t, QStringLiteral(";DATABASE=%1;PWD=%2;").arg(m_weekly, testPassword()), t);
        EXPECT_EQ(h.openRecordset(QStringLiteral("COUNT_GAMES")).value(QStringLiteral("n")).toInt(), 4);
        const auto def = h.tableDef(QStringLiteral("team lookup"));
        ASSERT_TRUE(def.has_value());
        EXPECT_EQ(def->attributes & AttachedTable, AttachedTable);
        EXPECT_FALSE(def->connect.contains(testPassword())) << "a link keeps no password";
        EXPECT_NO_THROW(h.refreshLink(QStringLiteral("Team Lookup")));
        w.close();
        h.close();

        // Nothing of the link stays in the historic file.
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(m_historic).constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(raw, "SELECT group_concat(sql) FROM sqlite_schema", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        const QString schema = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        EXPECT_FALSE(schema.contains(QLatin1String("zezidudu")));
        sqlite3_finalize(st);
        sqlite3_close(raw);

        if (round == 1)
            break;
        // Move both files to another folder and go again.
        const QString moved = m_dir.path() + QLatin1String("/moved");
        QDir().mkpath(moved);
        ASSERT_TRUE(QFile::rename(m_weekly, moved + QLatin1String("/zezidudu.sdf")));
        ASSERT_TRUE(QFile::rename(m_historic, moved + QLatin1String("/vtxmain.sdf")));
        m_weekly = moved + QLatin1String("/zezidudu.sdf");
        m_historic = moved + QLatin1String("/vtxmain.sdf");
    }
    Workspace ws(QStringLiteral("t"));
    Database h = ws.openDatabase(m_historic, false, false, pwd());
    EXPECT_THROW(h.appendLink(QStringLiteral("Team Lookup"), QStringLiteral(";DATABASE=%1;PWD=bad;").arg(m_weekly),
                              QStringLiteral("Team Lookup")),
                 DbError);
    EXPECT_THROW(h.appendLink(QStringLiteral("Team Lookup"),
                              QStringLiteral(";DATABASE=%1/gone.sdf;PWD=%2;").arg(m_dir.path(), testPassword()),
                              QStringLiteral("Team Lookup")),
                 DbError);
}

TEST_F(EngineTest, CompactionAndRepairKeepEveryRow)
{
    const QString target = m_dir.path() + QLatin1String("/temp.sdf");
    Workspace::compactDatabase(m_weekly, target, pwd());
    EXPECT_THROW(Workspace::compactDatabase(m_weekly, target, pwd()), DbError) << "the target must not exist";
    EXPECT_THROW(
        Workspace::compactDatabase(m_weekly, m_dir.path() + QLatin1String("/x.sdf"), QStringLiteral(";PWD=no")),
        DbError);
    {
        Workspace ws(QStringLiteral("t"));
        Database c = ws.openDatabase(target, false, false, pwd());
        EXPECT_EQ(countRows(c, QStringLiteral("Team Lookup")), 5);
        EXPECT_EQ(countRows(c, QStringLiteral("Schedule & Results")), 4);
        EXPECT_THROW(ws.openDatabase(target, false, false, QStringLiteral(";PWD=no")), DbError)
            << "the compacted copy keeps its password";
    }
    EXPECT_FALSE(Workspace::repairDatabase(m_weekly, pwd())) << "a healthy file needs no rebuild";

    // Damage an index page of a bigger file: the rebuild keeps every row that can be read.
    const QString big = m_dir.path() + QLatin1String("/big.sdf");
    {
        Workspace ws(QStringLiteral("t"));
        Database db = ws.createDatabase(big);
        db.execute(QStringLiteral("CREATE TABLE \"T\" (\"N\" INTEGER, \"S\" TEXT COLLATE NOCASE)"));
        ws.beginTrans();
        for (int i = 0; i < 3000; ++i)
            db.execute(QStringLiteral("INSERT INTO \"T\" VALUES (?, ?)"), {i, QStringLiteral("row %1").arg(i)});
        ws.commitTrans();
        db.execute(QStringLiteral("CREATE INDEX \"TS\" ON \"T\" (\"S\")"));
    }
    int indexRoot = 0;
    {
        Workspace ws(QStringLiteral("t"));
        Database db = ws.openDatabase(big, false, false);
        indexRoot = db.openSql(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'TS'")).value(0).toInt();
    }
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(qint64(indexRoot - 1) * 4096 + 8);
        f.write(QByteArray(64, '\xff'));
    }
    EXPECT_TRUE(Workspace::repairDatabase(big));
    Workspace ws(QStringLiteral("t"));
    Database db = ws.openDatabase(big, false, false);
    EXPECT_EQ(countRows(db, QStringLiteral("T")), 3000);
    EXPECT_EQ(
        db.openSql(QStringLiteral("SELECT count(*) FROM \"T\" INDEXED BY \"TS\" WHERE \"S\" > ''")).value(0).toInt(),
        3000)
        << "the index was rebuilt too";
}

TEST_F(EngineTest, HostileDatafileDoesNoHarm)
{
    const QString evil = QStringLiteral("x\"; DROP TABLE \"Team Lookup\"; --");
    const QString outside = m_dir.path() + QLatin1String("/outside.db");
    {
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(m_weekly).constData(), &raw), SQLITE_OK);
        const QByteArray sql =
            QStringLiteral("CREATE TABLE %1 (a TEXT);"
                           "CREATE VIEW \"Sneaky\" AS SELECT load_extension('/nonexistent/evil.so') AS a;"
                           "CREATE TRIGGER \"t\" AFTER UPDATE ON \"Team Lookup\" BEGIN "
                           "  INSERT INTO %1 SELECT sqlite_version(); END;")
                .arg(quoteIdentifier(evil))
                .toUtf8();
        char *msg = nullptr;
        ASSERT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, &msg), SQLITE_OK) << msg;
        sqlite3_close(raw);
    }
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    bool listed = false;
    for (const TableDefInfo &t : db.tableDefs())
        listed = listed || t.name == evil;
    EXPECT_TRUE(listed);
    EXPECT_NO_THROW(db.openRecordset(evil, RecordsetType::Dynaset)) << "a strange name is quoted, not run";
    EXPECT_THROW(db.openRecordset(QStringLiteral("Sneaky")), DbError);
    EXPECT_THROW(db.openSql(QStringLiteral("SELECT * FROM \"Sneaky\"")), DbError) << "no extension loads";
    for (const QString &sql :
         {QStringLiteral("ATTACH DATABASE '%1' AS x").arg(outside), QStringLiteral("VACUUM INTO '%1'").arg(outside),
          QStringLiteral("PRAGMA writable_schema = 1")})
        EXPECT_THROW(db.execute(sql), DbError) << sql.toStdString();
    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_EQ(countRows(db, QStringLiteral("Team Lookup")), 5);
}

TEST_F(EngineTest, TableDefinitionsCreatedListedAndDeleted)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    db.createTable(QStringLiteral("ExportTemp"), {{QStringLiteral("Team"), FieldType::Text, 255, true},
                                                  {QStringLiteral("Pts"), FieldType::Single, 0, true}});
    EXPECT_THROW(db.createTable(QStringLiteral("exporttemp"), {}), DbError);
    db.execute(QStringLiteral("INSERT INTO \"ExportTemp\" VALUES (?, ?)"), {QString(), 1.5});
    Recordset rs = db.openRecordset(QStringLiteral("ExportTemp"), RecordsetType::Table);
    EXPECT_EQ(rs.fieldType(0), FieldType::Text);
    EXPECT_EQ(rs.fieldType(1), FieldType::Single);
    EXPECT_TRUE(db.tableDef(QStringLiteral("EXPORTTEMP")).has_value());
    db.deleteTableDef(QStringLiteral("ExportTemp"));
    EXPECT_FALSE(db.tableDef(QStringLiteral("ExportTemp")).has_value());
    const auto msys = db.tableDef(QStringLiteral("MSysPassword"));
    ASSERT_TRUE(msys.has_value());
    EXPECT_EQ(msys->attributes, SystemObject);
}

TEST_F(EngineTest, ReopenedStatementSeesARebuiltTablesColumns)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    const QString all = QStringLiteral("SELECT * FROM \"ExportTemp\"");
    db.createTable(QStringLiteral("ExportTemp"), {{QStringLiteral("Team"), FieldType::Text, 255, true}});
    db.execute(QStringLiteral("INSERT INTO \"ExportTemp\" VALUES (?)"), {QStringLiteral("Pittsburgh")});
    for (int pass = 0; pass < 2; ++pass) { // the second read reuses what the first learnt of the columns
        Recordset rs = db.openSql(all);
        ASSERT_EQ(rs.fieldCount(), 1);
        EXPECT_EQ(rs.value(QStringLiteral("team")).toString(), QStringLiteral("Pittsburgh"));
    }
    db.deleteTableDef(QStringLiteral("ExportTemp"));
    db.createTable(QStringLiteral("ExportTemp"), {{QStringLiteral("Team"), FieldType::Long, 0, true},
                                                  {QStringLiteral("Pts"), FieldType::Single, 0, true}});
    db.execute(QStringLiteral("INSERT INTO \"ExportTemp\" VALUES (?, ?)"), {7, 1.5});
    Recordset rs = db.openSql(all);
    ASSERT_EQ(rs.fieldCount(), 2);
    EXPECT_EQ(rs.fieldType(0), FieldType::Long);
    EXPECT_EQ(rs.value(QStringLiteral("Pts")).toDouble(), 1.5);
}

TEST_F(EngineTest, DatesCrossAsIsoTextAndCdateReadsEachForm)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    struct Case {
        QVariant given;
        const char *expected; // nullptr: no date
    } cases[] = {
        {QDateTime(QDate(2007, 9, 1), QTime(19, 0), Qt::UTC), "2007-09-01 19:00:00"},
        {QDateTime(QDate(999, 1, 2), QTime(0, 0, 5), Qt::UTC), "0999-01-02 00:00:05"},
        {QDateTime(QDate(2008, 12, 31), QTime(23, 59, 59), Qt::UTC), "2008-12-31 23:59:59"},
        {QStringLiteral("2007-11-10 12:30:00"), "2007-11-10 12:30:00"},
        {QStringLiteral("2007-11-10T12:30:00"), "2007-11-10 12:30:00"},
        {QStringLiteral("2007-11-10"), "2007-11-10 00:00:00"},
        {QStringLiteral("11/10/2007 7:05 PM"), "2007-11-10 19:05:00"},
        {QStringLiteral("2007-13-10 12:30:00"), nullptr},
        {QStringLiteral("2007-11-10 12-30-00"), nullptr},
        {QStringLiteral("not a date"), nullptr},
    };
    for (const Case &c : cases) {
        Recordset rs = db.openSql(QStringLiteral("SELECT cdate(?) AS \"d\""), {c.given});
        const QVariant got = rs.value(0);
        if (c.expected)
            EXPECT_EQ(got.toString(), QLatin1String(c.expected)) << c.given.toString().toStdString();
        else
            EXPECT_TRUE(got.isNull()) << c.given.toString().toStdString();
    }
}

// A whole number the field's width cannot hold reads as a missing value, in the way it is read (a
// forward-only read, a dynaset); a value the field holds reads as itself.
TEST_F(EngineTest, WholeNumbersPastTheirFieldsWidthReadAsMissing)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    db.execute(QStringLiteral("CREATE TABLE \"Widths\" (\"n\" INTEGER, \"Short\" SHORT, \"Long\" INTEGER)"));
    const struct {
        qint64 shortValue, longValue;
        QVariant shortRead, longRead;
    } cases[] = {
        {1869, 60000, 1869, 60000},
        {-32768, -2147483647 - 1, -32768, -2147483647 - 1},
        {32767, 2147483647, 32767, 2147483647},
        {32768, 2147483648LL, QVariant(), QVariant()},
        {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), QVariant(), QVariant()},
    };
    int n = 0;
    for (const auto &c : cases)
        db.execute(QStringLiteral("INSERT INTO \"Widths\" VALUES (?, ?, ?)"), {++n, c.shortValue, c.longValue});
    for (const RecordsetType type : {RecordsetType::ForwardOnly, RecordsetType::Dynaset}) {
        Recordset rs =
            db.openSql(QStringLiteral("SELECT \"Short\", \"Long\" FROM \"Widths\" ORDER BY \"n\""), {}, type);
        for (const auto &c : cases) {
            ASSERT_FALSE(rs.eof());
            EXPECT_EQ(rs.isNull(QStringLiteral("Short")), c.shortRead.isNull()) << c.shortValue;
            EXPECT_EQ(rs.isNull(QStringLiteral("Long")), c.longRead.isNull()) << c.longValue;
            if (!c.shortRead.isNull()) {
                EXPECT_EQ(rs.value(QStringLiteral("Short")).toLongLong(), c.shortRead.toLongLong());
            }
            if (!c.longRead.isNull()) {
                EXPECT_EQ(rs.value(QStringLiteral("Long")).toLongLong(), c.longRead.toLongLong());
            }
            rs.moveNext();
        }
    }
}

// A value outside the range declared for its table's column reads as missing, in whatever query reads
// the column and under whatever name; the same value in an undeclared column reads as itself.
TEST_F(EngineTest, ValuesOutsideTheirColumnsDeclaredRangeReadAsMissing)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    db.execute(QStringLiteral("CREATE TABLE \"Halls\" (\"n\" INTEGER, \"Seats\" INTEGER, \"Opened\" SHORT, "
                              "\"Other\" INTEGER)"));
    setColumnRange(QStringLiteral("halls"), QStringLiteral("SEATS"), ValueRange{0});
    setColumnRange(QStringLiteral("Halls"), QStringLiteral("Opened"), ValueRange{-1e300, 2007});
    const struct {
        int seats, opened;
        bool seatsRead, openedRead;
    } cases[] = {{-50000, 32767, false, false}, {60000, 1924, true, true}, {0, 2007, true, true}, {1, 2008, true, false}};
    int n = 0;
    for (const auto &c : cases)
        db.execute(QStringLiteral("INSERT INTO \"Halls\" VALUES (?, ?, ?, ?)"), {++n, c.seats, c.opened, c.seats});
    for (const RecordsetType type : {RecordsetType::ForwardOnly, RecordsetType::Dynaset}) {
        Recordset rs = db.openSql(QStringLiteral("SELECT h.\"Seats\" AS \"Capacity\", h.\"Opened\", h.\"Other\" "
                                                 "FROM \"Halls\" AS h ORDER BY h.\"n\""),
                                  {}, type);
        for (const auto &c : cases) {
            ASSERT_FALSE(rs.eof());
            EXPECT_EQ(rs.isNull(QStringLiteral("Capacity")), !c.seatsRead) << c.seats;
            EXPECT_EQ(rs.isNull(QStringLiteral("Opened")), !c.openedRead) << c.opened;
            EXPECT_EQ(rs.value(QStringLiteral("Other")).toInt(), c.seats) << "an undeclared column reads as itself";
            if (c.seatsRead) {
                EXPECT_EQ(rs.value(QStringLiteral("Capacity")).toInt(), c.seats);
            }
            rs.moveNext();
        }
    }
    clearColumnRanges();
}
