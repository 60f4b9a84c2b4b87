// The team list's fills on the sample datafiles: Fill_Records(0) for every conference (each team's next
// game recomputed and written back) and Fill_Records(-1), each against the bare SQLite work of the same
// queries in the same run; and the start from process start to a filled, shown main window.
// Targets: Fill_Records(0) within 2x of its bare queries; start-up under 0.5 s on a warm machine.
#include "bench/BestOf.h"
#include "core/Conferences.h"
#include "core/Datafiles.h"
#include "core/ProgramFolder.h"
#include "core/StoredQueries.h"
#include "core/globals.h"
#include "mainwindow/frmMain.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

using namespace vtx;
using Clock = std::chrono::steady_clock;

namespace {

// Initialised before main() is entered, so the start-up time also covers the making of
// QApplication and the copying of the datafiles.
const auto g_processStart = Clock::now();
// Each number is the bottom of a range of ten IDs: bareFill binds 40 as 40 to 49.
const int kConferences[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};

double ms(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }


// A name that is not among the weekly queries gives an empty text. The returned array is a
// temporary, which lives until the end of the full expression, long enough for the prepare calls
// that take its constData().
QByteArray sqlOf(const char *name) { return core::weeklyQueries().find(QLatin1String(name)).value_or(QString()).toUtf8(); }

// The same reads and writes through the bare library on the same connection.
void bareFill(sqlite3 *db, int conference, bool writeBack)
{
    sqlite3_stmt *records = nullptr, *games = nullptr, *update = nullptr;
    sqlite3_prepare_v2(db, sqlOf("GET_RECORDS").constData(), -1, &records, nullptr);
    sqlite3_prepare_v2(db, sqlOf("MAIN_FILL_SCHEDULES").constData(), -1, &games, nullptr);
    sqlite3_prepare_v2(db,
                       "UPDATE \"Records\" SET \"Date & Time (UTC)\"=?1, \"Date & Time (ET)\"=?2, \"Opponent\"=?3, "
                       "\"Opponent ID\"=?4, \"Where\"=?5, \"site\"=?6, \"Homecoming\"=?7, \"Conference ID\"=?8 "
                       "WHERE rowid=?9",
                       -1, &update, nullptr);
    sqlite3_bind_int(records, sqlite3_bind_parameter_index(records, ":IDBottom"), conference);
    sqlite3_bind_int(records, sqlite3_bind_parameter_index(records, ":IDTop"), conference + 9);
    // The same moment that main() puts in g_VarsitexDate, so both sides look from the same date.
    // It is bound once for all teams: sqlite3_reset keeps bindings, and only :WhichTeam changes
    // from row to row.
    sqlite3_bind_text(games, sqlite3_bind_parameter_index(games, ":VarsitexDate"), "2007-11-10 10:00:00", -1,
                      SQLITE_STATIC);
    // One transaction around all the updates. Without it SQLite would commit after each UPDATE,
    // and the time would be mostly that of the commits.
    if (writeBack)
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // The rank shown after each team and opponent: the poll name and week from the key/value table, then
    // the team's place, as the list asks them.
    sqlite3_stmt *key = nullptr, *rank = nullptr;
    sqlite3_prepare_v2(db, sqlOf("READ_TOLVAR_REGISTRY").constData(), -1, &key, nullptr);
    sqlite3_prepare_v2(db, sqlOf("GET_TEAM_RANKING").constData(), -1, &rank, nullptr);
    // The text is copied into a QString before the reset, since SQLite's pointer is no longer
    // valid after it. A key without a row gives an empty string.
    auto readKey = [key](const char *name) {
        sqlite3_bind_text(key, 1, name, -1, SQLITE_STATIC);
        QString v;
        if (sqlite3_step(key) == SQLITE_ROW)
            v = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(key, 0)));
        sqlite3_reset(key);
        return v;
    };
    // Poll name and week are read again for every rank, so one call costs three queries. The
    // rank's row is stepped to but not read. SQLITE_TRANSIENT makes SQLite copy the texts, because
    // the bindings outlast the local arrays they come from.
    auto rankOf = [&](const unsigned char *school) {
        const QByteArray poll = readKey("TEAMPOLLRANKINGPOLLNAME").toUtf8();
        const QByteArray week = readKey("CURRENT_POLL_WEEK_NUMBER").toUtf8();
        sqlite3_bind_text(rank, sqlite3_bind_parameter_index(rank, ":SchoolName"),
                          reinterpret_cast<const char *>(school), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(rank, sqlite3_bind_parameter_index(rank, ":pollname"), poll.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(rank, sqlite3_bind_parameter_index(rank, ":PollWeek"), week.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(rank);
        sqlite3_reset(rank);
    };
    // Column names are known as soon as the statement is prepared, so the position is looked up
    // once, before the first step.
    const int teamColumn = [records] {
        for (int i = 0; i < sqlite3_column_count(records); ++i)
            if (qstrcmp(sqlite3_column_name(records, i), "Varsitex Full Name") == 0)
                return i;
        return 0;
    }();
    const int opponentColumn = [records] {
        for (int i = 0; i < sqlite3_column_count(records); ++i)
            if (qstrcmp(sqlite3_column_name(records, i), "Opponent") == 0)
                return i;
        return 0;
    }();
    while (sqlite3_step(records) == SQLITE_ROW) {
        // Fetches every column as text, so that the cost of getting the values out is counted and
        // not just that of stepping.
        for (int i = 0; i < sqlite3_column_count(records); ++i)
            sqlite3_column_text(records, i);
        rankOf(sqlite3_column_text(records, teamColumn));
        // A row without an opponent costs one rank lookup instead of two.
        if (sqlite3_column_type(records, opponentColumn) != SQLITE_NULL)
            rankOf(sqlite3_column_text(records, opponentColumn));
        // The read-only pass ends here for each row; games and update are prepared but never
        // stepped.
        if (!writeBack)
            continue;
        sqlite3_bind_text(games, sqlite3_bind_parameter_index(games, ":WhichTeam"),
                          reinterpret_cast<const char *>(sqlite3_column_text(records, 2)), -1, SQLITE_TRANSIENT);
        // Only the first row of the query is used, as the team's game.
        const bool found = sqlite3_step(games) == SQLITE_ROW;
        // UTC, ET, name, id, Where, site, Homecoming, conference of MAIN_FILL_SCHEDULES's columns.
        const int from[8] = {2, 3, 4, 7, 0, 1, 8, 9};
        // Parameter i + 1 takes column from[i]: ?1 comes from column 2, ?5 from column 0.
        // sqlite3_bind_value keeps each value's own type. With no game found, all eight are bound
        // to NULL, so the row's old game is cleared rather than left standing.
        for (int i = 0; i < 8; ++i)
            found ? (void)sqlite3_bind_value(update, i + 1, sqlite3_column_value(games, from[i]))
                  : (void)sqlite3_bind_null(update, i + 1);
        // Column 0 of GET_RECORDS serves as the rowid of the row to update, column 2 above as the
        // team to look up.
        sqlite3_bind_int64(update, 9, sqlite3_column_int64(records, 0));
        sqlite3_step(update);
        sqlite3_reset(update);
        // Reset only after the update has taken its values, which belong to the current row of
        // this statement.
        sqlite3_reset(games);
    }
    if (writeBack)
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(key);
    sqlite3_finalize(rank);
    sqlite3_finalize(records);
    sqlite3_finalize(games);
    sqlite3_finalize(update);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString built = QCoreApplication::applicationDirPath() + QLatin1String("/../bin");
    // QFile::copy does not create folders, so both must exist before the loop. The benchmark
    // writes into the copies, and the built samples stay as they are.
    QDir().mkpath(dir.path() + QLatin1String("/Data"));
    QDir().mkpath(dir.path() + QLatin1String("/System"));
    for (const char *name : {"Data/vtxmain.sdf", "Data/zezidudu.sdf", "Data/vtxnote.sdf", "System/datafile.conf"})
        QFile::copy(built + QLatin1Char('/') + QLatin1String(name), dir.path() + QLatin1Char('/') + QLatin1String(name));
    // The folder, the data path and the date are set before the datafiles are opened and the
    // window is filled. The fixed date keeps the games found the same whatever day the benchmark
    // runs.
    core::setProgramFolder(dir.path());
    core::g_DataPath = dir.path() + QLatin1String("/Data");
    core::g_VarsitexDate = QDateTime(QDate(2007, 11, 10), QTime(10, 0), Qt::UTC);

    core::Open_Datafiles();
    mainwindow::frmMain window;
    window.Fill_Conference_Tree();
    core::g_CurrentConferenceID = 40;
    window.Fill_Records(0);
    window.show();
    // Handles the events that show() has queued, so that the clock is read after them and not
    // merely after the request to show.
    QApplication::processEvents();
    const double startup = ms(g_processStart);

    auto fillAll = [&window](int sortOnly) {
        for (int conference : kConferences) {
            core::g_CurrentConferenceID = conference;
            window.Fill_Records(sortOnly);
        }
    };
    // The handle of the program's own open datafile: the bare queries run on the same connection,
    // with the same page cache, as the window's fills.
    sqlite3 *db = core::g_WeeklyDatafile.handle();
    auto bareAll = [db](bool writeBack) {
        for (int conference : kConferences)
            bareFill(db, conference, writeBack);
    };
    // Each bare pass follows the fill it is compared with: true includes the write-back, as
    // Fill_Records(0) does, and false only reads, for Fill_Records(-1).
    const double full = vtx::bench::bestOf(5, [&] { fillAll(0); });
    const double bareFull = vtx::bench::bestOf(5, [&] { bareAll(true); });
    const double sortOnly = vtx::bench::bestOf(5, [&] { fillAll(-1); });
    const double bareSort = vtx::bench::bestOf(5, [&] { bareAll(false); });

    // The lower bound of 1e-6 ms keeps the division defined should a bare time come out as zero.
    std::printf("Fill_Records(0), all conferences:  %8.2f ms   bare SQLite %8.2f ms   ratio %.2f (target <= 2)\n", full,
                bareFull, full / std::max(bareFull, 1e-6));
    std::printf("Fill_Records(-1), all conferences: %8.2f ms   bare SQLite %8.2f ms   ratio %.2f\n", sortOnly, bareSort,
                sortOnly / std::max(bareSort, 1e-6));
    std::printf("start-up to a filled, shown main window: %.1f ms (target < 500 ms)\n", startup);
    return 0;
}
