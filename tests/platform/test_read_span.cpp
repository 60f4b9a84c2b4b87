// Read spans: a window's load reads each datafile in one read transaction, and every write made inside
// the load still lands and fails exactly as it does outside one. A second connection to the same file
// (another running copy of the program) tells whether a lock is held and what has been committed.
#include "platform/db/Database.h"
#include "platform/db/ReadSpan.h"
#include "support/TestSupport.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace vtx::platform::db;
using vtx::test::testPassword;

namespace {

const QString kRatingOf = QStringLiteral("SELECT \"Rating\" FROM \"Team Lookup\" WHERE \"ID\" = ?");
const QString kSetRating = QStringLiteral("UPDATE \"Team Lookup\" SET \"Rating\" = ? WHERE \"ID\" = ?");

// Another program's connection to the file: it never waits for a lock, so a held lock shows at once.
class OtherCopy {
public:
    explicit OtherCopy(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(m_db, 0);
    }
    ~OtherCopy() { sqlite3_close(m_db); }
    OtherCopy(const OtherCopy &) = delete;
    OtherCopy &operator=(const OtherCopy &) = delete;

    int exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    double rating(int id)
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT \"Rating\" FROM \"Team Lookup\" WHERE \"ID\" = ?", -1, &st, nullptr);
        sqlite3_bind_int(st, 1, id);
        const double r = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_double(st, 0) : -1;
        sqlite3_finalize(st);
        return r;
    }

private:
    sqlite3 *m_db = nullptr;
};

class ReadSpanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vtx::test::buildDatafiles(m_dir.path(), {vtx::test::sourceDir() + QLatin1String("/tests/data/engine")});
        m_weekly = m_dir.path() + QLatin1String("/zezidudu.sdf");
        m_historic = m_dir.path() + QLatin1String("/vtxmain.sdf");
    }
    QString pwd() const { return QStringLiteral(";PWD=") + testPassword(); }
    Database openWeekly(Workspace &ws) { return ws.openDatabase(m_weekly, false, false, pwd()); }
    static double rating(const Database &db, int id) { return db.openSql(kRatingOf, {id}).value(0).toDouble(); }
    static bool inTransaction(const Database &db) { return sqlite3_get_autocommit(db.handle()) == 0; }

    QTemporaryDir m_dir;
    QString m_weekly, m_historic;
};

} // namespace

TEST_F(ReadSpanTest, ReadsShareOneLockAndOneStateOfTheFile)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    OtherCopy other(m_weekly);
    rating(db, 12);
    EXPECT_FALSE(inTransaction(db)) << "outside a span every read lets go of the file";
    EXPECT_EQ(other.exec("UPDATE \"Team Lookup\" SET \"Rating\" = 50 WHERE \"ID\" = 12"), SQLITE_OK);
    {
        ReadSpan span;
        EXPECT_TRUE(ReadSpan::active());
        const double before = rating(db, 12);
        EXPECT_TRUE(inTransaction(db));
        EXPECT_EQ(other.exec("UPDATE \"Team Lookup\" SET \"Rating\" = 60 WHERE \"ID\" = 12"), SQLITE_BUSY)
            << "the span holds its shared lock between reads";
        EXPECT_DOUBLE_EQ(rating(db, 12), before);
        EXPECT_DOUBLE_EQ(before, 50);
    }
    EXPECT_FALSE(ReadSpan::active());
    EXPECT_FALSE(inTransaction(db));
    EXPECT_EQ(other.exec("UPDATE \"Team Lookup\" SET \"Rating\" = 60 WHERE \"ID\" = 12"), SQLITE_OK);
    EXPECT_DOUBLE_EQ(rating(db, 12), 60);
}

TEST_F(ReadSpanTest, NestedSpansEndWithTheOutermost)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    {
        ReadSpan outer;
        {
            ReadSpan inner;
            rating(db, 12);
            EXPECT_TRUE(inTransaction(db));
        }
        EXPECT_TRUE(inTransaction(db)) << "an inner span's end leaves the outer one's transaction";
        rating(db, 9);
    }
    EXPECT_FALSE(inTransaction(db));
}

TEST_F(ReadSpanTest, WritesInsideASpanAreCommittedAtOnce)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    OtherCopy other(m_weekly);
    ReadSpan span;
    rating(db, 12);
    EXPECT_EQ(db.execute(kSetRating, {77, 12}), 1);
    EXPECT_DOUBLE_EQ(other.rating(12), 77) << "the update is in the file before the span ends";
    EXPECT_FALSE(inTransaction(db));

    // A row written through a result, both as an edit and as a new row.
    Recordset table = db.openRecordset(QStringLiteral("Team Lookup"), RecordsetType::Table);
    table.moveFirst();
    const int firstId = table.value(QStringLiteral("ID")).toInt();
    table.edit();
    table.setValue(QStringLiteral("Rating"), 33);
    table.update();
    EXPECT_DOUBLE_EQ(other.rating(firstId), 33);
    table.addNew();
    table.setValue(QStringLiteral("ID"), 4);
    table.setValue(QStringLiteral("Rating"), 44);
    table.update();
    EXPECT_DOUBLE_EQ(other.rating(4), 44);

    // The span reads again after the writes, and sees them.
    EXPECT_DOUBLE_EQ(rating(db, 12), 77);
    EXPECT_TRUE(inTransaction(db));
}

TEST_F(ReadSpanTest, AFailingWriteStillRaisesItsError)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    ReadSpan span;
    rating(db, 12);
    // The same id twice breaks the table's key.
    try {
        db.execute(QStringLiteral("INSERT INTO \"Team Lookup\" (\"ID\") VALUES (?)"), {12});
        ADD_FAILURE() << "a duplicate key was written";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), SQLITE_CONSTRAINT);
    }
    EXPECT_FALSE(inTransaction(db));
    EXPECT_NO_THROW(rating(db, 12)) << "the span goes on reading";
}

TEST_F(ReadSpanTest, WorkspaceTransactionsCommitAndRollBackAsBefore)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    OtherCopy other(m_weekly);
    const double start = other.rating(12);
    ReadSpan span;
    rating(db, 12);

    ws.beginTrans();
    db.execute(kSetRating, {1, 12});
    EXPECT_DOUBLE_EQ(rating(db, 12), 1);
    ws.rollback();
    EXPECT_DOUBLE_EQ(other.rating(12), start);
    EXPECT_DOUBLE_EQ(rating(db, 12), start);

    ws.beginTrans();
    ws.beginTrans();
    db.execute(kSetRating, {2, 12});
    ws.commitTrans();
    EXPECT_EQ(other.exec("UPDATE \"Team Lookup\" SET \"Rating\" = 3 WHERE \"ID\" = 9"), SQLITE_BUSY)
        << "the workspace's transaction still holds the file";
    ws.commitTrans();
    EXPECT_DOUBLE_EQ(other.rating(12), 2);
    EXPECT_EQ(ws.transactionDepth(), 0);
    EXPECT_THROW(ws.commitTrans(), DbError) << "commit without a transaction";

    // A workspace transaction begun before the span read is left to the workspace.
    ws.beginTrans();
    db.execute(kSetRating, {5, 12});
    {
        ReadSpan inner;
        EXPECT_DOUBLE_EQ(rating(db, 12), 5);
    }
    EXPECT_TRUE(inTransaction(db));
    ws.rollback();
    EXPECT_DOUBLE_EQ(other.rating(12), 2);
}

TEST_F(ReadSpanTest, AnErrorLeavesTheConnectionInAutocommit)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    OtherCopy other(m_weekly);
    try {
        ReadSpan span;
        rating(db, 12);
        db.openSql(QStringLiteral("SELECT * FROM \"No Such Table\""));
        ADD_FAILURE();
    } catch (const DbError &) {
    }
    EXPECT_FALSE(ReadSpan::active());
    EXPECT_FALSE(inTransaction(db));
    EXPECT_EQ(other.exec("UPDATE \"Team Lookup\" SET \"Rating\" = 8 WHERE \"ID\" = 12"), SQLITE_OK);
}

TEST_F(ReadSpanTest, AWriteToALinkedFileIsNotHeldUpByReadsThroughTheLink)
{
    QueryCatalog hist;
    hist.add(QStringLiteral("COUNT_GAMES"), QStringLiteral("SELECT count(*) AS \"n\" FROM \"Schedule & Results\""));
    Workspace ws(QStringLiteral("t"));
    Database h = ws.openDatabase(m_historic, false, false, pwd(), &hist);
    Database w = openWeekly(ws);
    ReadSpan span;
    EXPECT_EQ(w.openSql(QStringLiteral("SELECT count(*) FROM \"Team Lookup\"")).value(0).toInt(), 5);
    // Linking attaches the weekly file, which no transaction may be open for.
    h.appendLink(QStringLiteral("Schedule & Results"),
                 QStringLiteral(";DATABASE=%1;PWD=%2;").arg(m_weekly, testPassword()),
                 QStringLiteral("Schedule & Results"));
    OtherCopy other(m_weekly);
    EXPECT_EQ(h.openRecordset(QStringLiteral("COUNT_GAMES")).value(0).toInt(), 4);
    EXPECT_EQ(other.exec("UPDATE \"Team Lookup\" SET \"Rating\" = 1 WHERE \"ID\" = 12"), SQLITE_BUSY)
        << "the read through the link holds the weekly file";
    // The weekly file's own connection writes while the historic one has read it through the link.
    EXPECT_EQ(w.execute(kSetRating, {66, 12}), 1);
    EXPECT_DOUBLE_EQ(other.rating(12), 66);
}

TEST_F(ReadSpanTest, ATransactionEndsWhileTheProgramWaitsForEvents)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    OtherCopy other(m_weekly);
    ReadSpan span;
    rating(db, 12);
    ASSERT_TRUE(inTransaction(db));
    // A message box or modal window waits in an event loop like this one.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(inTransaction(db));
    EXPECT_EQ(other.exec("UPDATE \"Team Lookup\" SET \"Rating\" = 9 WHERE \"ID\" = 12"), SQLITE_OK);
    EXPECT_DOUBLE_EQ(rating(db, 12), 9);
    EXPECT_TRUE(inTransaction(db)) << "a read after the wait begins again";
}

TEST_F(ReadSpanTest, AForwardOnlyResultReadsOnPastTheSpan)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    Recordset rs;
    {
        ReadSpan span;
        rs = db.openSql(QStringLiteral("SELECT \"ID\" FROM \"Team Lookup\" ORDER BY \"ID\""), {},
                        RecordsetType::ForwardOnly);
    }
    int n = 0;
    for (; !rs.eof(); rs.moveNext())
        ++n;
    EXPECT_EQ(n, 5);
    rs.close();
    EXPECT_FALSE(inTransaction(db));
}

TEST_F(ReadSpanTest, ClosingADatafileInsideASpanLetsGoOfIt)
{
    Workspace ws(QStringLiteral("t"));
    Database db = openWeekly(ws);
    OtherCopy other(m_weekly);
    ReadSpan span;
    rating(db, 12);
    db.close();
    EXPECT_EQ(other.exec("UPDATE \"Team Lookup\" SET \"Rating\" = 4 WHERE \"ID\" = 12"), SQLITE_OK);
}
