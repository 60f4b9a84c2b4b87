// Running a stored query and reading every field of 100,000 rows through the engine, against the
// same SELECT through the bare SQLite API in the same run. Prints the ratio (target: at most 1.5x).
#include "bench/BestOf.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

using namespace vtx::platform::db;

namespace {
// Builds a scratch database through the engine, closes it, and opens it again with the query
// catalog attached. Two timed loops then read the same file: one goes through query, parameter and
// recordset, the other through prepare, bind and step. Both add to one counter that is printed at
// the end, so the values read are used. The rows must be committed before either loop starts.
constexpr int kRows = 100000;
// The only parameter is :first, so the bare side binds it at index 1. IDs start at 0, so binding 0
// selects the whole table.
const char *kSql = "SELECT \"ID\", \"Name\", \"Rating\", \"Kickoff\", \"Home\", \"Notes\" FROM \"Games\" WHERE \"ID\" >= :first";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1String("/bench.sdf");
    QueryCatalog cat;
    cat.add(QStringLiteral("ALL_GAMES"), QString::fromUtf8(kSql));
    {
        // This scope destroys the writing workspace and database before the file is opened again
        // for the timings.
        Workspace ws(QStringLiteral("bench"));
        Database db = ws.createDatabase(path);
        db.execute(QStringLiteral("CREATE TABLE \"Games\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT COLLATE NOCASE, "
                                  "\"Rating\" SINGLE, \"Kickoff\" DATETIME, \"Home\" YESNO, \"Notes\" MEMO TEXT)"));
        // One transaction spans the whole load; otherwise SQLite would commit each INSERT
        // separately, which is far slower.
        ws.beginTrans();
        // Row 29, for example, gets rating 14.5, day 1 + 29 % 28 = 2, Home -1 and a null note;
        // only multiples of 3 carry a note.
        for (int i = 0; i < kRows; ++i)
            db.execute(QStringLiteral("INSERT INTO \"Games\" VALUES (?, ?, ?, ?, ?, ?)"),
                       {i, QStringLiteral("Team %1").arg(i), i * 0.5, QStringLiteral("2007-11-%1 19:30:00").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                        i % 2 ? -1 : 0, i % 3 ? QVariant() : QVariant(QStringLiteral("note"))});
        ws.commitTrans();
    }

    Workspace ws(QStringLiteral("bench"));
    Database db = ws.openDatabase(path, false, true, {}, &cat);
    const QStringList names = {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Rating"),
                               QStringLiteral("Kickoff"), QStringLiteral("Home"), QStringLiteral("Notes")};
    long long sink = 0;

    const double engine = vtx::bench::bestOf(9, [&] {
        // Looked up inside the timed body, so finding the query and binding count here just as
        // prepare and bind do below.
        QueryDef q = db.queryDef(QStringLiteral("ALL_GAMES"));
        q.setParameter(QStringLiteral("first"), 0);
        Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            for (const QString &n : names) {
                const QVariant v = rs.value(n);
                sink += v.isNull() ? 0 : 1;
            }
    });

    sqlite3 *raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const double bare = vtx::bench::bestOf(9, [&] {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(raw, kSql, -1, &st, nullptr);
        sqlite3_bind_int(st, 1, 0);
        while (sqlite3_step(st) == SQLITE_ROW) {
            // The same values a reader needs: numbers, text as QString, the date parsed.
            sink += sqlite3_column_int(st, 0) >= 0;
            sink += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)),
                                      sqlite3_column_bytes(st, 1)).size() > 0;
            sink += sqlite3_column_double(st, 2) >= 0;
            const char *k = reinterpret_cast<const char *>(sqlite3_column_text(st, 3));
            // Relies on fixed positions: in "2007-11-05 19:30:00" the month starts at 5, the day
            // at 8 and the hour at 11, and atoi stops at the first non-digit.
            sink += QDateTime(QDate(atoi(k), atoi(k + 5), atoi(k + 8)), QTime(atoi(k + 11), atoi(k + 14), atoi(k + 17)), Qt::UTC).isValid();
            sink += sqlite3_column_int(st, 4) != 0;
            if (sqlite3_column_type(st, 5) != SQLITE_NULL)
                sink += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 5))).size() > 0;
        }
        // Needed on each run: sqlite3_close refuses to close a connection that still has
        // unfinalized statements.
        sqlite3_finalize(st);
    });
    sqlite3_close(raw);

    std::printf("engine: stored query, %d rows, every field by name: %.1f ms\n", kRows, engine);
    std::printf("bare SQLite, same SELECT:                          %.1f ms\n", bare);
    std::printf("ratio engine/bare: %.2fx (target <= 1.5x)   [%lld]\n", engine / bare, sink % 7);
    return 0;
}
