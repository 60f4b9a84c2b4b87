#include "tools/DatafileBuilder.h"

#include "platform/db/Database.h"
#include "platform/db/DateText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cstdio>
#include <sqlite3.h>

namespace vtx::tools {

using namespace vtx::platform::db;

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

QString readPasswordConfig(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed().compare(QLatin1String("password"), Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

QList<QStringList> parseCsv(const QByteArray &bytes, QString *error)
{
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(bytes);
    QStringList row;
    QString field;
    bool quoted = false, wasQuoted = false, inQuotes = false;
    int line = 1;
    auto endField = [&] {
        if (wasQuoted && field.isEmpty())
            row << QString(QLatin1String("")); // the empty text, not Null
        else
            row << (field.isEmpty() ? QString() : field);
        field = QString(); // keeps a null QString for the next empty field
        wasQuoted = false;
        quoted = false;
    };
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (!field.isEmpty() || quoted) {
                if (error)
                    *error = QStringLiteral("line %1: a quote inside an unquoted field").arg(line);
                return {};
            }
            inQuotes = true;
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            endField();
        } else if (c == QLatin1Char('\r')) {
            continue;
        } else if (c == QLatin1Char('\n')) {
            endField();
            if (!(row.size() == 1 && row[0].isNull()))
                rows << row;
            row.clear();
            ++line;
        } else {
            if (quoted) {
                if (error)
                    *error = QStringLiteral("line %1: text after a closing quote").arg(line);
                return {};
            }
            field += c;
        }
    }
    if (inQuotes) {
        if (error)
            *error = QStringLiteral("line %1: a quoted field is not closed").arg(line);
        return {};
    }
    if (!field.isEmpty() || wasQuoted || !row.isEmpty()) {
        endField();
        rows << row;
    }
    return rows;
}

namespace {

// Splits a schema file into whole statements.
QStringList splitStatements(const QString &sql)
{
    QStringList out;
    QString cur;
    const QStringList lines = sql.split(QLatin1Char('\n'));
    for (const QString &l : lines) {
        cur += l + QLatin1Char('\n');
        const QByteArray u = cur.toUtf8();
        if (sqlite3_complete(u.constData())) {
            if (!cur.trimmed().isEmpty())
                out << cur.trimmed();
            cur.clear();
        }
    }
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
    QMap<QString, Table> out;
    for (const QString &src : sources) {
        const QDir dir(src + QLatin1String("/tables/") + kind);
        for (const QFileInfo &fi : dir.entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
            out.insert(fi.completeBaseName().toCaseFolded(), {fi.absoluteFilePath(), fi.completeBaseName()});
    }
    return out;
}

bool loadTable(sqlite3 *db, Database &database, const Table &t, QString *error)
{
    QFile f(t.file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot be read").arg(t.file);
        return false;
    }
    QString perr;
    const QList<QStringList> rows = parseCsv(f.readAll(), &perr);
    if (!perr.isEmpty()) {
        *error = QStringLiteral("%1: %2").arg(t.file, perr);
        return false;
    }
    if (rows.isEmpty())
        return true;
    Recordset shape;
    try {
        shape = database.openSql(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quoteIdentifier(t.name)));
    } catch (const DbError &e) {
        *error = QStringLiteral("%1: no table \"%2\" in the schema (%3)").arg(t.file, t.name, e.description());
        return false;
    }
    const QStringList header = rows.first();
    std::vector<FieldType> types;
    QStringList cols;
    for (const QString &h : header) {
        const int idx = shape.fieldIndex(h);
        if (idx < 0) {
            *error = QStringLiteral("%1: the table has no field \"%2\"").arg(t.file, h);
            return false;
        }
        types.push_back(shape.fieldType(idx));
        cols << quoteIdentifier(shape.fieldName(idx));
    }
    QStringList qs;
    for (int i = 0; i < header.size(); ++i)
        qs << QStringLiteral("?");
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quoteIdentifier(t.name), cols.join(u','), qs.join(u','))
                               .toUtf8();
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        *error = QStringLiteral("%1: %2").arg(t.file, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_finalize(st);
        return false;
    }
    for (int r = 1; r < rows.size(); ++r) {
        const QStringList &row = rows[r];
        if (row.size() != header.size()) {
            *error = QStringLiteral("%1: record %2 has %3 fields, the header %4")
                         .arg(t.file)
                         .arg(r + 1)
                         .arg(row.size())
                         .arg(header.size());
            sqlite3_finalize(st);
            return false;
        }
        for (int c = 0; c < row.size(); ++c) {
            QVariant v;
            if (!convert(row[c], types[size_t(c)], &v)) {
                *error = QStringLiteral("%1: record %2, field \"%3\": \"%4\" is not a valid value")
                             .arg(t.file)
                             .arg(r + 1)
                             .arg(header[c], row[c]);
                sqlite3_finalize(st);
                return false;
            }
            if (v.isNull())
                sqlite3_bind_null(st, c + 1);
            else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
                sqlite3_bind_int64(st, c + 1, v.toLongLong());
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(st, c + 1, v.toDouble());
            else {
                const QByteArray u = v.toString().toUtf8();
                sqlite3_bind_text(st, c + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            *error = QStringLiteral("%1: record %2: %3").arg(t.file).arg(r + 1).arg(QString::fromUtf8(sqlite3_errmsg(db)));
            sqlite3_finalize(st);
            return false;
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return true;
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
    QFile::remove(tmp);
    bool ok = false;
    {
        Workspace ws(QStringLiteral("builder"));
        try {
            Database db = ws.createDatabase(tmp);
            for (const QString &src : options.sources) {
                QFile schema(src + QLatin1String("/schema/") + kind + QLatin1String(".sql"));
                if (!schema.exists())
                    continue;
                if (!schema.open(QIODevice::ReadOnly))
                    throw DbError(0, QStringLiteral("%1: cannot be read").arg(schema.fileName()));
                for (const QString &stmt : splitStatements(QString::fromUtf8(schema.readAll()))) {
                    try {
                        db.execute(stmt);
                    } catch (const DbError &e) {
                        throw DbError(0, QStringLiteral("%1: %2 in\n%3")
                                             .arg(schema.fileName(), e.description(), stmt.left(200)));
                    }
                }
            }
            ws.beginTrans();
            bool loaded = true;
            for (const Table &t : collectTables(options.sources, kind))
                if (!(loaded = loadTable(db.handle(), db, t, error)))
                    break;
            if (!loaded) {
                ws.rollback();
            } else {
                ws.commitTrans();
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
        QFile::remove(QFileInfo(tmp).absolutePath() + QLatin1String("/.") + QFileInfo(tmp).fileName() + QLatin1String(".lck"));
        return false;
    }
    QFile::remove(QFileInfo(tmp).absolutePath() + QLatin1String("/.") + QFileInfo(tmp).fileName() + QLatin1String(".lck"));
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
    for (const QString &kind : datafileKinds())
        if (!buildDatafile(options, kind, options.outDir + QLatin1Char('/') + datafileName(kind), error))
            return false;
    return true;
}

} // namespace vtx::tools
