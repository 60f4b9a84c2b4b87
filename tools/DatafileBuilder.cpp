/*
 * Turns schema text and CSV files into SQLite datafiles, each built under a temporary name and
 * renamed into place once complete. buildDatafiles hands each kind to buildDatafile, which runs
 * the schema, loads the tables, makes the indexes that runSchema held back, commits, and sets the
 * password last. loadTable streams a CSV through forEachCsvRecord and inserts through the raw
 * handle of the Database that ran the schema. Faults travel two ways, a false return with a
 * message from loadTable or a thrown DbError from the schema and index steps, and buildDatafile
 * turns both into false and an error text.
 */
#include "tools/DatafileBuilder.h"

#include "platform/db/Database.h"
#include "platform/db/DateText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace vtx::tools {

using namespace vtx::platform::db;

// An unknown kind gives a null string. Each name in datafileKinds needs a branch here, since
// buildDatafiles joins the result to the output folder without checking it.
QString datafileName(const QString &kind)
{
    if (kind == QLatin1String("historic"))
        return QStringLiteral("vtxmain.sdf");
    if (kind == QLatin1String("weekly"))
        return QStringLiteral("zezidudu.sdf");
    if (kind == QLatin1String("notes"))
        return QStringLiteral("vtxnote.sdf");
    return {};
}

QStringList datafileKinds() { return {QStringLiteral("historic"), QStringLiteral("weekly"), QStringLiteral("notes")}; }

// Each turn of the outer loop reads one field, and the row is handed on when no comma follows it.
// `error` is written for faults in the text only; when `record` stops the walk it stays as it was,
// so a caller such as loadTable keeps its own message for that case.
bool forEachCsvRecord(const QByteArray &bytes, const std::function<bool(const QStringList &)> &record, QString *error)
{
    // Record by record, so that a table of a hundred thousand rows never sits in memory as cells.
    const QString text = QString::fromUtf8(bytes);
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    // The end of the text closes a field like a line break does, so the last record needs none. A
    // lone carriage return also ends the record.
    auto endOfField = [&](qsizetype i) {
        return i >= n || p[i] == QLatin1Char(',') || p[i] == QLatin1Char('\n') || p[i] == QLatin1Char('\r');
    };
    qsizetype i = 0;
    int line = 1;
    QStringList row;
    while (i < n) {
        if (p[i] == QLatin1Char('"')) {
            QString field(QLatin1String("")); // a quoted empty field is the empty text, not Null
            const int opened = line;
            qsizetype start = ++i;
            for (;;) {
                if (i >= n)
                    return fail(QStringLiteral("line %1: a quoted field is not closed").arg(opened));
                if (p[i] == QLatin1Char('"')) {
                    field.append(p + start, i - start);
                    // Two quotes in a row stand for one: the text so far and a single quote are
                    // appended, and start moves past the pair. The quoted field "a""b" becomes
                    // a"b.
                    if (i + 1 < n && p[i + 1] == QLatin1Char('"')) {
                        field.append(QLatin1Char('"'));
                        i += 2;
                        start = i;
                        continue;
                    }
                    ++i;
                    break;
                }
                // A line break inside quotes belongs to the field, but it is counted so that later
                // messages name the line of the file and not the number of the record.
                if (p[i] == QLatin1Char('\n'))
                    ++line;
                ++i;
            }
            if (!endOfField(i))
                return fail(QStringLiteral("line %1: text after a closing quote").arg(line));
            row << field;
        } else {
            const qsizetype start = i;
            while (!endOfField(i)) {
                if (p[i] == QLatin1Char('"'))
                    return fail(QStringLiteral("line %1: a quote inside an unquoted field").arg(line));
                ++i;
            }
            row << (i > start ? QString(p + start, i - start) : QString()); // an empty field is Null
        }
        if (i < n && p[i] == QLatin1Char(',')) {
            ++i;
            // The row is kept and the next turn reads its next field. If a line break follows the
            // comma, that turn finds an empty field, so "a," gives a and Null in mid-file too; at
            // the very end the loop would stop first, hence the extra field below.
            if (i < n)
                continue;
            row << QString(); // a comma at the very end: one more empty field
        }
        if (i < n && p[i] == QLatin1Char('\r'))
            ++i;
        if (i < n && p[i] == QLatin1Char('\n')) {
            ++i;
            ++line;
        }
        // A line holding just "" is still a record, because its one field is empty but not Null.
        if (!(row.size() == 1 && row[0].isNull()) && !record(row)) // blank lines are no records
            return false;
        row.clear();
    }
    return true;
}

// A fault discards the rows already read and gives an empty list, as an empty input does. `error`
// is written on a fault only, so a caller must clear it beforehand to tell the two apart.
QList<QStringList> parseCsv(const QByteArray &bytes, QString *error)
{
    QList<QStringList> rows;
    if (!forEachCsvRecord(
            bytes,
            [&](const QStringList &r) {
                rows << r;
                return true;
            },
            error))
        return {};
    return rows;
}

namespace {

// A CREATE INDEX statement, after any comment lines.
bool isIndex(const QString &stmt)
{
    // The first line that is neither blank nor a "--" comment decides. Comments can stand in front
    // because splitStatements keeps them with the statement that follows.
    for (const QString &l : stmt.split(QLatin1Char('\n'))) {
        const QString t = l.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1String("--")))
            continue;
        return t.startsWith(QLatin1String("CREATE INDEX"), Qt::CaseInsensitive) ||
               t.startsWith(QLatin1String("CREATE UNIQUE INDEX"), Qt::CaseInsensitive);
    }
    return false;
}

// Splits a schema file into whole statements.
QStringList splitStatements(const QString &sql)
{
    QStringList out;
    QString cur;
    const QStringList lines = sql.split(QLatin1Char('\n'));
    for (const QString &l : lines) {
        cur += l + QLatin1Char('\n');
        const QByteArray u = cur.toUtf8();
        // sqlite3_complete looks for a closing semicolon outside strings, comments and trigger
        // bodies, so the semicolons within a CREATE TRIGGER do not cut it apart. The test runs at
        // line ends, so two statements on one line come back as one entry.
        if (sqlite3_complete(u.constData())) {
            if (!cur.trimmed().isEmpty())
                out << cur.trimmed();
            cur.clear();
        }
    }
    // The remainder has no closing semicolon. It still counts as a statement if it holds more than
    // comments.
    if (!cur.trimmed().isEmpty()) {
        // Comments alone are no statement.
        QString rest;
        for (const QString &l : cur.split(QLatin1Char('\n')))
            if (!l.trimmed().startsWith(QLatin1String("--")))
                rest += l;
        if (!rest.trimmed().isEmpty())
            out << cur.trimmed();
    }
    return out;
}

// False means the text does not fit the type. A quoted empty field is not Null, so it goes on to
// the switch: a Long column refuses it, a text column stores it as empty text.
bool convert(const QString &text, FieldType type, QVariant *out)
{
    if (text.isNull()) {
        *out = QVariant();
        return true;
    }
    bool ok = true;
    switch (type) {
    case FieldType::Long:
    case FieldType::Integer: {
        const qint64 n = text.trimmed().toLongLong(&ok);
        *out = n;
        return ok;
    }
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency: {
        const double d = text.trimmed().toDouble(&ok);
        *out = d;
        return ok;
    }
    // Whichever spelling the CSV uses, the column holds -1 or 0: "Yes", "TRUE" and "1" all become
    // -1.
    case FieldType::YesNo: {
        const QString t = text.trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("-1") || t == QLatin1String("1"))
            *out = -1;
        else if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("0"))
            *out = 0;
        else
            return false;
        return true;
    }
    case FieldType::DateTime: {
        const QDateTime dt = parseDateText(text);
        if (!dt.isValid())
            return false;
        *out = toIsoText(dt);
        return true;
    }
    default:
        *out = text;
        return true;
    }
}

struct Table {
    QString file;
    QString name;
};

// The CSV of each table, later source folders replacing earlier ones of the same name.
QMap<QString, Table> collectTables(const QStringList &sources, const QString &kind)
{
    // The key is the case-folded name, so a later folder's teams.csv replaces an earlier Teams.csv
    // as a whole; their rows are not merged. QMap walks its keys in order, so tables load by
    // folded name and not in the order of the schema.
    QMap<QString, Table> out;
    for (const QString &src : sources) {
        const QDir dir(src + QLatin1String("/tables/") + kind);
        for (const QFileInfo &fi : dir.entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
            out.insert(fi.completeBaseName().toCaseFolded(), {fi.absoluteFilePath(), fi.completeBaseName()});
    }
    return out;
}

// The first record is the header and prepares one INSERT, which each later record binds and steps.
// An empty file never reaches insertRecord and counts as success with no rows. `error` must not be
// null here; buildDatafile sees to that.
bool loadTable(sqlite3 *db, Database &database, const Table &t, QString *error)
{
    QFile f(t.file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot be read").arg(t.file);
        return false;
    }
    // Opened for its field names and types, not for rows. It also makes a CSV without a matching
    // table stop the build.
    Recordset shape;
    try {
        shape = database.openSql(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quoteIdentifier(t.name)));
    } catch (const DbError &e) {
        *error = QStringLiteral("%1: no table \"%2\" in the schema (%3)").arg(t.file, t.name, e.description());
        return false;
    }
    QStringList header;
    std::vector<FieldType> types;
    sqlite3_stmt *st = nullptr;
    int record = 0;
    QString fault;
    auto insertRecord = [&](const QStringList &row) {
        // The header counts too, so the first data row is record 2. Blank lines are not counted
        // and a field may span lines, so this can differ from the line in the file.
        ++record;
        if (header.isEmpty()) {
            header = row;
            QStringList cols, qs;
            for (const QString &h : header) {
                // The CSV may list the columns in any order and leave some out; those take the
                // default of the schema. types runs parallel to header, so types[c] belongs to
                // row[c].
                const int idx = shape.fieldIndex(h);
                if (idx < 0) {
                    fault = QStringLiteral("%1: the table has no field \"%2\"").arg(t.file, h);
                    return false;
                }
                types.push_back(shape.fieldType(idx));
                cols << quoteIdentifier(shape.fieldName(idx));
                qs << QStringLiteral("?");
            }
            const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(quoteIdentifier(t.name), cols.join(u','), qs.join(u','))
                                       .toUtf8();
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
                fault = QStringLiteral("%1: %2").arg(t.file, QString::fromUtf8(sqlite3_errmsg(db)));
                return false;
            }
            return true;
        }
        if (row.size() != header.size()) {
            fault = QStringLiteral("%1: record %2 has %3 fields, the header %4")
                        .arg(t.file)
                        .arg(record)
                        .arg(row.size())
                        .arg(header.size());
            return false;
        }
        for (int c = 0; c < row.size(); ++c) {
            QVariant v;
            if (!convert(row[c], types[size_t(c)], &v)) {
                fault = QStringLiteral("%1: record %2, field \"%3\": \"%4\" is not a valid value")
                            .arg(t.file)
                            .arg(record)
                            .arg(header[c], row[c]);
                return false;
            }
            // SQLite numbers parameters from 1 and the row counts from 0, hence c + 1.
            if (v.isNull())
                sqlite3_bind_null(st, c + 1);
            else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
                sqlite3_bind_int64(st, c + 1, v.toLongLong());
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(st, c + 1, v.toDouble());
            else {
                const QByteArray u = v.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes now, because u is gone by the time
                // sqlite3_step reads them.
                sqlite3_bind_text(st, c + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            fault =
                QStringLiteral("%1: record %2: %3").arg(t.file).arg(record).arg(QString::fromUtf8(sqlite3_errmsg(db)));
            return false;
        }
        // The reset keeps the old bindings, but the size check above makes sure that each
        // parameter is bound anew for the next record.
        sqlite3_reset(st);
        return true;
    };
    QString perr;
    const bool ok = forEachCsvRecord(f.readAll(), insertRecord, &perr);
    // Finalized on success and failure alike, before the caller ends the transaction. st is still
    // null if no header was prepared, which SQLite accepts as a no-op.
    sqlite3_finalize(st);
    if (!ok) {
        *error = fault.isEmpty() ? QStringLiteral("%1: %2").arg(t.file, perr) : fault;
        return false;
    }
    return true;
}

// Runs the schema of one datafile kind from every source folder, in folder order. Indexes are returned
// to be made after the rows are in: that is several times faster than keeping them up to date.
QStringList runSchema(Database &db, const QStringList &sources, const QString &kind)
{
    QStringList indexes;
    for (const QString &src : sources) {
        QFile schema(src + QLatin1String("/schema/") + kind + QLatin1String(".sql"));
        // A source folder may bring tables without a schema of its own.
        if (!schema.exists())
            continue;
        if (!schema.open(QIODevice::ReadOnly))
            throw DbError(0, QStringLiteral("%1: cannot be read").arg(schema.fileName()));
        for (const QString &stmt : splitStatements(QString::fromUtf8(schema.readAll()))) {
            if (isIndex(stmt)) {
                indexes << stmt;
                continue;
            }
            try {
                db.execute(stmt);
            } catch (const DbError &e) {
                // Number 0 marks a message that is complete as it stands; buildDatafile puts the
                // target path before the others.
                throw DbError(0,
                              QStringLiteral("%1: %2 in\n%3").arg(schema.fileName(), e.description(), stmt.left(200)));
            }
        }
    }
    return indexes;
}

// A unique index is checked against the loaded rows here, so duplicates show up as a failure of
// this step and not at the record that brought them.
void makeIndexes(Database &db, const QStringList &indexes)
{
    for (const QString &stmt : indexes) {
        try {
            db.execute(stmt);
        } catch (const DbError &e) {
            throw DbError(0, QStringLiteral("%1 in\n%2").arg(e.description(), stmt.left(200)));
        }
    }
}

} // namespace

bool buildDatafile(const BuildOptions &options, const QString &kind, const QString &target, QString *error)
{
    QString dummy;
    if (!error)
        error = &dummy;
    if (QFileInfo::exists(target) && !options.force) {
        *error = QStringLiteral("%1 exists; use --force to replace it").arg(target);
        return false;
    }
    const QString tmp = target + QLatin1String(".building");
    // Clears what an interrupted run may have left under the temporary name.
    QFile::remove(tmp);
    bool ok = false;
    {
        // The block ends the life of ws before the lock file is removed and the datafile renamed
        // below.
        Workspace ws(QStringLiteral("builder"));
        try {
            Database db = ws.createDatabase(tmp);
            // One transaction for the whole file: a commit per schema statement costs a disk sync each.
            ws.beginTrans();
            bool loaded = true;
            try {
                const QStringList indexes = runSchema(db, options.sources, kind);
                for (const Table &t : collectTables(options.sources, kind))
                    if (!(loaded = loadTable(db.handle(), db, t, error)))
                        break;
                if (loaded)
                    makeIndexes(db, indexes);
            } catch (...) {
                // Undoes the work before passing the exception on; the outer catch makes a message
                // of a DbError, and other types leave the function.
                ws.rollback();
                throw;
            }
            if (!loaded) {
                ws.rollback();
            } else {
                ws.commitTrans();
                // Comes after the commit but before ok is set, so a failure here still discards
                // the file.
                if (kind != QLatin1String("notes") && !options.password.isEmpty())
                    db.newPassword(QString(), options.password);
                ok = true;
            }
            db.close();
        } catch (const DbError &e) {
            *error = e.number() == 0 ? e.description() : QStringLiteral("%1: %2").arg(target, e.description());
            ok = false;
        }
    }
    if (!ok) {
        QFile::remove(tmp);
        // For the target out/vtxmain.sdf this is out/.vtxmain.sdf.building.lck.
        QFile::remove(QFileInfo(tmp).absolutePath() + QLatin1String("/.") + QFileInfo(tmp).fileName() + QLatin1String(".lck"));
        return false;
    }
    QFile::remove(QFileInfo(tmp).absolutePath() + QLatin1String("/.") + QFileInfo(tmp).fileName() + QLatin1String(".lck"));
    // On POSIX the C rename replaces an existing target in one step, where QFile::rename refuses
    // to overwrite. Both names lie in one folder, so nothing is copied between file systems, and
    // until this line an old datafile is untouched.
    if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(target).constData()) != 0) {
        *error = QStringLiteral("%1 could not be replaced").arg(target);
        QFile::remove(tmp);
        return false;
    }
    return true;
}

bool buildDatafiles(const BuildOptions &options, QString *error)
{
    if (!QDir().mkpath(options.outDir)) {
        if (error)
            *error = QStringLiteral("%1 cannot be made").arg(options.outDir);
        return false;
    }
    // Stops at the first kind that fails; datafiles already finished stay in place, and a second
    // run without force refuses to replace them.
    for (const QString &kind : datafileKinds())
        if (!buildDatafile(options, kind, options.outDir + QLatin1Char('/') + datafileName(kind), error))
            return false;
    return true;
}

} // namespace vtx::tools
