#include "tools/HostileRows.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <sqlite3.h>

namespace vtx::tools {

namespace {

// Makes a name an SQL identifier: a quote within it is doubled, so names with blanks or quotes can
// be spliced into a statement. Names cannot be bound as parameters, which is why the statements
// here are put together as text.
QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// Copies the text, because SQLite's own buffer is valid only until the next step or finalize of
// the statement. A NULL cell gives a null string.
QString columnText(sqlite3_stmt *st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, column)));
}

// The names are gathered and the statement finalized before the caller changes anything, so no
// open read runs alongside the updates. SQLite's internal tables and those starting with MSys are
// left out.
QStringList tablesOf(sqlite3 *db)
{
    QStringList names;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM main.sqlite_schema WHERE type = 'table'", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString name = columnText(st, 0);
        if (!name.startsWith(QLatin1String("sqlite_")) && !name.startsWith(QLatin1String("MSys")))
            names << name;
    }
    sqlite3_finalize(st);
    return names;
}

// The columns of a table that no two rows may share: its unique indexes' and its text primary key's.
QStringList uniqueColumns(sqlite3 *db, const QString &table)
{
    // Two passes, since st serves both queries: first the names of the unique indexes, then the
    // columns of each. In index_list column 1 is the name and column 2 the unique flag; in
    // index_info column 2 is the column name. A column of a unique index over several columns is
    // listed too, even if it may repeat on its own.
    QStringList indexes;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, ("PRAGMA index_list(" + quoted(table) + ")").toUtf8().constData(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        if (sqlite3_column_int(st, 2) != 0)
            indexes << columnText(st, 1);
    sqlite3_finalize(st);
    QStringList columns;
    for (const QString &index : std::as_const(indexes)) {
        sqlite3_prepare_v2(db, ("PRAGMA index_info(" + quoted(index) + ")").toUtf8().constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            columns << columnText(st, 2);
        sqlite3_finalize(st);
    }
    return columns;
}

// A declared text type in any of the datafiles' spellings: TEXT, TEXT(50), MEMO, MEMO TEXT.
bool isTextType(const QString &declared)
{
    const QString type = declared.trimmed().toUpper();
    return type.startsWith(QLatin1String("TEXT")) || type.startsWith(QLatin1String("MEMO"));
}

// A declared number type in the datafiles' spellings (Yes/No columns are not numbers here).
bool isNumberType(const QString &declared)
{
    // The whole type must match, unlike in isTextType, where the start is enough so that a length
    // such as TEXT(50) may follow.
    static const QStringList kinds = {QStringLiteral("SHORT"),   QStringLiteral("SMALLINT"), QStringLiteral("BYTE"),
                                      QStringLiteral("INTEGER"), QStringLiteral("INT"),      QStringLiteral("LONG"),
                                      QStringLiteral("SINGLE"),  QStringLiteral("REAL"),     QStringLiteral("FLOAT"),
                                      QStringLiteral("DOUBLE"),  QStringLiteral("CURRENCY")};
    return kinds.contains(declared.trimmed().toUpper());
}

bool isDateType(const QString &declared)
{
    const QString type = declared.trimmed().toUpper();
    return type == QLatin1String("DATETIME") || type == QLatin1String("DATE");
}

// Compared with regard to case in the loops below, whereas isKindColumn ignores case.
const QStringList kProgramTables = {QStringLiteral("Version"), QStringLiteral("Latest Historic Datafile Version"),
                                    QStringLiteral("Tolvar Registry"), QStringLiteral("Date")};

// The columns a query picks rows by a word the program itself passes (the kind of a web link: "TEAM",
// "WEATHER"): made long, the menus they fill would show nothing to judge.
const std::vector<std::pair<QString, QString>> kKindColumns = {{QStringLiteral("Web Links"), QStringLiteral("Type")}};

bool isKindColumn(const QString &table, const QString &column)
{
    return std::any_of(kKindColumns.begin(), kKindColumns.end(), [&](const auto &kept) {
        return kept.first.compare(table, Qt::CaseInsensitive) == 0 &&
               kept.second.compare(column, Qt::CaseInsensitive) == 0;
    });
}

// The datafile opened to be changed; null, with the reason in `error`, where it cannot be.
sqlite3 *openToChange(const QString &datafilePath, QString *error)
{
    sqlite3 *db = nullptr;
    // Without the CREATE flag a missing file is an error and not a new, empty database. The caller
    // owns the returned handle and must close it.
    if (sqlite3_open_v2(datafilePath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        // SQLite usually gives a handle even when opening fails, and it has to be closed. The
        // message is read first because it belongs to that handle.
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

} // namespace

// Parameters in the built UPDATE: ?1 is the run of W, ?2 the team and ?3 the length. A table that
// fails does not stop the others; the result is then false and `error` keeps the first message.
bool makeRowsHostile(const QString &datafilePath, int teamId, int length, QString *error)
{
    sqlite3 *db = openToChange(datafilePath, error);
    if (!db)
        return false;
    const QByteArray hostile(length, 'W');
    bool ok = true;
    for (const QString &table : tablesOf(db)) {
        if (kProgramTables.contains(table))
            continue;
        QStringList texts;
        QStringList teamKeys;
        const QStringList unique = uniqueColumns(db, table);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, ("PRAGMA table_info(" + quoted(table) + ")").toUtf8().constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString column = columnText(st, 1);
            const QString type = columnText(st, 2);
            if (isKindColumn(table, column))
                continue;
            // One value for all the changed rows would break a unique index. With length 10, row
            // 123 gets seven W and then 123, row 7 gets nine W and then 7.
            if (isTextType(type) && unique.contains(column, Qt::CaseInsensitive))
                // Each changed row's text ends in its own row number, as long as the others.
                texts << quoted(column) + QLatin1String(" = substr(?1, 1, ?3 - length(rowid)) || rowid");
            else if (isTextType(type))
                texts << quoted(column) + QLatin1String(" = ?1");
            else if (column == QLatin1String("ID") || column.endsWith(QLatin1String(" ID")) ||
                     column == QLatin1String("TeamID"))
                teamKeys << quoted(column) + QLatin1String(" = ?2");
        }
        sqlite3_finalize(st);
        if (texts.isEmpty())
            continue;
        // The first row is changed in each table that has texts, even if the table has no key
        // column or the team does not occur in it.
        QString where = QLatin1String("rowid = (SELECT min(rowid) FROM ") + quoted(table) + QLatin1Char(')');
        if (!teamKeys.isEmpty())
            where += QLatin1String(" OR ") + teamKeys.join(QLatin1String(" OR "));
        const QByteArray sql = (QLatin1String("UPDATE ") + quoted(table) + QLatin1String(" SET ") +
                                texts.join(QLatin1String(", ")) + QLatin1String(" WHERE ") + where)
                                   .toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        // SQLITE_STATIC lets SQLite read the bytes in place, which works because hostile outlives
        // the statement. A table without key or unique text columns does not use ?2 or ?3; binding
        // a number beyond the last one used just returns an error, which is ignored.
        sqlite3_bind_text(st, 1, hostile.constData(), int(hostile.size()), SQLITE_STATIC);
        sqlite3_bind_int(st, 2, teamId);
        sqlite3_bind_int(st, 3, length);
        if (sqlite3_step(st) != SQLITE_DONE && ok) {
            ok = false;
            if (error)
                *error = table + QLatin1String(": ") + QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return ok;
}

namespace {

// Every text cell of every row of the datafile set by `cell`, an expression over the cell's own text (`own`,
// never Null) in which ?1 is the padding, ?2 the length of a row's text and ?3 the first row's.
bool lengthenEveryText(const QString &datafilePath, const QByteArray &padding, int length, int firstRowLength,
                       int mostRows, const std::function<QString(const QString &own, const QString &length)> &cell,
                       QString *error)
{
    // BEGIN, the changes to each table, then COMMIT or ROLLBACK, all through run. The padding must
    // hold at least as many characters as the larger of the two lengths, or texts come out short.
    sqlite3 *db = openToChange(datafilePath, error);
    if (!db)
        return false;
    bool ok = true;
    // Runs one statement that returns no rows and notes only the first failure; later calls still
    // run, and ok decides at the end whether the work is kept. A failed prepare leaves st null,
    // which finalize accepts.
    const auto run = [&](const QString &table, const QString &sql, bool bind) {
        sqlite3_stmt *st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
        if (rc == SQLITE_OK && bind) {
            sqlite3_bind_text(st, 1, padding.constData(), int(padding.size()), SQLITE_STATIC);
            sqlite3_bind_int(st, 2, length);
            sqlite3_bind_int(st, 3, firstRowLength);
        }
        if (rc == SQLITE_OK)
            rc = sqlite3_step(st);
        if (rc != SQLITE_DONE && ok) {
            ok = false;
            if (error)
                *error = table + QLatin1String(": ") + QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
    };
    run(QString(), QStringLiteral("BEGIN"), false);
    for (const QString &table : tablesOf(db)) {
        if (kProgramTables.contains(table))
            continue;
        // With row numbers 1 to 1000 and mostRows 100 this deletes up to 900 and keeps 901 to
        // 1000. In an empty table max(rowid) is Null, so nothing matches. It has to run before the
        // UPDATE, whose first row is the lowest one still there.
        if (mostRows > 0)
            run(table,
                QLatin1String("DELETE FROM ") + quoted(table) +
                    QLatin1String(" WHERE rowid <= (SELECT max(rowid) FROM ") + quoted(table) + QLatin1String(") - ") +
                    QString::number(mostRows),
                false);
        const QString lengthHere = QLatin1String("(CASE WHEN rowid = (SELECT min(rowid) FROM ") + quoted(table) +
                                   QLatin1String(") THEN ?3 ELSE ?2 END)");
        QStringList texts;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, ("PRAGMA table_info(" + quoted(table) + ")").toUtf8().constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            if (!isTextType(columnText(st, 2)) || isKindColumn(table, columnText(st, 1)))
                continue;
            const QString column = quoted(columnText(st, 1));
            // coalesce turns Null into empty text, so Null cells are filled as well; without it
            // the joined text would be Null again.
            texts << column + QLatin1String(" = ") +
                         cell(QLatin1String("coalesce(") + column + QLatin1String(", '')"), lengthHere);
        }
        sqlite3_finalize(st);
        if (!texts.isEmpty())
            run(table,
                QLatin1String("UPDATE ") + quoted(table) + QLatin1String(" SET ") + texts.join(QLatin1String(", ")),
                true);
    }
    run(QString(), ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"), false);
    // VACUUM cannot run inside a transaction, so it follows the commit. It gives the space of the
    // deleted rows back to the file system.
    if (ok)
        run(QString(), QStringLiteral("VACUUM"), false);
    sqlite3_close(db);
    return ok;
}

} // namespace

bool makeEveryTextLong(const QString &datafilePath, int length, int firstRowLength, int mostRows, QString *error)
{
    // With length 10, "New York" becomes New_York and two W. A text that is already longer takes
    // no padding and is not cut, since the count stops at 0.
    return lengthenEveryText(
        datafilePath, QByteArray(std::max(length, firstRowLength), 'W'), length, firstRowLength, mostRows,
        [](const QString &text, const QString &lengthHere) {
            const QString own = QLatin1String("replace(") + text + QLatin1String(", ' ', '_')");
            return own + QLatin1String(" || substr(?1, 1, max(0, ") + lengthHere + QLatin1String(" - length(") + own +
                   QLatin1String(")))");
        },
        error);
}

// Gives `length` UTF-16 units, or one fewer where the cut would split a surrogate pair. Zero or
// less gives an empty string.
QString wordyRun(int length)
{
    // Three line breaks (one of them "\r\n") and a tab in every 80 characters or so, markup and ampersands
    // near the start, where a label cut short still shows them.
    const QString words = QStringLiteral("<b>bold</b> Cr\u00e8me br\u00fbl\u00e9e & \u0396\u03b5\u03cd\u03c2\t"
                                         "\u041c\u043e\u0441\u043a\u0432\u0430\n\u0391\u03b8\u03ae\u03bd\u03b1 "
                                         "\u0401\u043b\u043a\u0430\n\u6771\u4eac\u5927\u5b66 "
                                         "\u0627\u0644\u0642\u0627\u0647\u0631\u0629 \U0001F3C8 &Universit\u00e9 "
                                         "A&M\r\n");
    QString run;
    while (run.size() < length)
        run += words;
    // Cut at a character, never within the emoji's pair.
    qsizetype end = length;
    // A high surrogate just before the cut has its other half just after it; left alone it would
    // be no valid character when turned into UTF-8.
    if (end > 0 && end < run.size() && run.at(end - 1).isHighSurrogate())
        --end;
    return run.left(end);
}

bool makeEveryTextWordy(const QString &datafilePath, int length, int firstRowLength, int mostRows, QString *error)
{
    // Twice the length, because QString counts UTF-16 units and SQLite's substr counts characters:
    // an emoji is two of the former and one of the latter. So the padding holds enough characters
    // for either length.
    return lengthenEveryText(
        datafilePath, wordyRun(std::max(length, firstRowLength) * 2).toUtf8(), length, firstRowLength, mostRows,
        [](const QString &own, const QString &lengthAll) {
            // Every other row's text as short as a name or caption: neighbouring rows' texts differ in length.
            const QString lengthHere = QLatin1String("(CASE WHEN rowid % 2 = 0 AND ") + lengthAll +
                                       QLatin1String(" = ?2 THEN ?2 / 4 ELSE ") + lengthAll + QLatin1String(" END)");
            // The own text, a blank and the words, cut where the text is long enough; an
            // empty text the words alone.
            return QLatin1String("(CASE WHEN ") + own + QLatin1String(" = '' THEN substr(?1, 1, ") + lengthHere +
                   QLatin1String(") ELSE substr(") + own + QLatin1String(" || ' ' || ?1, 1, max(length(") + own +
                   QLatin1String("), ") + lengthHere + QLatin1String(")) END)");
        },
        error);
}

bool makeNumbersExtreme(const QString &datafilePath, QString *error)
{
    sqlite3 *db = openToChange(datafilePath, error);
    if (!db)
        return false;
    bool ok = true;
    // sqlite3_exec allocates the message, so it is freed on each call; freeing a null one does
    // nothing. As in lengthenEveryText, the first failure is kept and leads to the rollback.
    const auto run = [&](const QString &table, const QString &sql) {
        char *message = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK && ok) {
            ok = false;
            if (error)
                *error = table + QLatin1String(": ") + QString::fromUtf8(message);
        }
        sqlite3_free(message);
    };
    run(QString(), QStringLiteral("BEGIN"));
    for (const QString &table : tablesOf(db)) {
        if (kProgramTables.contains(table))
            continue;
        QStringList numbers, dates;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, ("PRAGMA table_info(" + quoted(table) + ")").toUtf8().constData(), -1, &st, nullptr);
        // at counts all columns, not just the ones changed, and shifts the round of values from
        // column to column.
        for (int at = 0; sqlite3_step(st) == SQLITE_ROW; ++at) {
            const QString column = columnText(st, 1);
            const QString type = columnText(st, 2);
            // Keys stay, so that rows still find each other.
            const bool key = sqlite3_column_int(st, 5) != 0 || column.endsWith(QLatin1String("ID"));
            // The cell's turn: each row starts its round of values one further than the row before.
            const QString turn = QLatin1String("((rowid + ") + QString::number(at) + QLatin1String(") % ");
            // In column 2, row 4 gives (4 + 2) % 6 = 0 and so the largest 64-bit integer, row 5
            // the smallest, and row 9 gives 5 and keeps its number. In column 3 the same round
            // starts one row earlier.
            if (isNumberType(type) && !key)
                numbers << quoted(column) + QLatin1String(" = CASE ") + turn +
                               QLatin1String("6) WHEN 0 THEN 9223372036854775807 WHEN 1 THEN -9223372036854775808 "
                                             "WHEN 2 THEN 1e308 WHEN 3 THEN -1e308 WHEN 4 THEN 'NaN' ELSE ") +
                               quoted(column) + QLatin1String(" END");
            else if (isDateType(type))
                dates << quoted(column) + QLatin1String(" = CASE ") + turn +
                             QLatin1String("3) WHEN 0 THEN '0001-01-01 00:00:00' WHEN 1 THEN '9999-12-31 23:59:00' "
                                           "ELSE ") +
                             quoted(column) + QLatin1String(" END");
        }
        sqlite3_finalize(st);
        const QStringList cells = numbers + dates;
        // OR IGNORE skips a row whose new values break a unique or NOT NULL rule and goes on with
        // the next. The skipped row keeps all its old cells, not just the one in conflict.
        if (!cells.isEmpty())
            run(table, QLatin1String("UPDATE OR IGNORE ") + quoted(table) + QLatin1String(" SET ") +
                           cells.join(QLatin1String(", ")));
    }
    run(QString(), ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    sqlite3_close(db);
    return ok;
}

} // namespace vtx::tools
