/*
 * Compacts, repairs and inspects a datafile through a connection opened just for that work. Each
 * operation tests that the file exists, takes a lock, opens the file and checks the password
 * before it reads anything else. Compaction and repair build their result under a temporary name
 * and rename it into place as the last step, so the final path never shows a half-written file.
 */
#include "platform/db/Workspace.h"

#include "platform/db/Connection_p.h"
#include "platform/db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>

namespace vtx::platform::db {

namespace {
QString siblingTemp(const QString &target)
{
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    // For /data/a.db the name is like /data/.a.db.1f3c.part, where the hexadecimal part is random.
    const QFileInfo fi(target);
    return fi.absolutePath() + QLatin1String("/.") + fi.fileName() + QLatin1String(".") +
           QString::number(QRandomGenerator::global()->generate(), 16) + QLatin1String(".part");
}

void renameOver(const QString &from, const QString &to)
{
    // The rename replaces an existing file in one step. If it fails, the old file is still there
    // and only the temporary one is removed.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(from);
        throw DbError(SQLITE_CANTOPEN, QStringLiteral("Could not replace '%1'.").arg(to));
    }
}
} // namespace

void Workspace::compactDatabase(const QString &source, const QString &target, const QString &connect)
{
    if (!QFileInfo::exists(source))
        throw DbError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(source));
    if (QFileInfo::exists(target))
        throw DbError(err::DatabaseExists, QStringLiteral("Database already exists."));
    const int lockFd = takeLock(source, true, false);
    auto c = openConnection(source, false, true);
    c->lockFd = lockFd;
    checkPassword(*c, QStringLiteral("main"), parseConnect(connect).value(QStringLiteral("PWD")));
    const QString tmp = siblingTemp(target);
    try {
        // VACUUM INTO refuses a file that already has content, which is why it gets a fresh random
        // name.
        execInternal(*c, QStringLiteral("VACUUM INTO ?"), {tmp});
    } catch (...) {
        QFile::remove(tmp);
        throw;
    }
    c->shut();
    renameOver(tmp, target);
}

bool Workspace::repairDatabase(const QString &path, const QString &connect)
{
    if (!QFileInfo::exists(path))
        throw DbError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    const int lockFd = takeLock(path, true, false);
    auto c = openConnection(path, false, false);
    c->lockFd = lockFd;
    checkPassword(*c, QStringLiteral("main"), parseConnect(connect).value(QStringLiteral("PWD")));
    bool healthy = false;
    {
        InternalScope scope(*c);
        try {
            Stmt st(prepare(*c, QStringLiteral("PRAGMA integrity_check")));
            // A sound file gives a single row, "ok"; a damaged one gives descriptions of the
            // damage instead. A check that cannot even be prepared throws and counts as damage
            // too.
            healthy = sqlite3_step(st.s) == SQLITE_ROW &&
                      qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 0)), "ok") == 0;
        } catch (const DbError &) {
            healthy = false;
        }
    }
    // False means the file was sound and is left as it is; true, at the end, means it was replaced
    // by a rebuilt copy.
    if (healthy)
        return false;

    // Rebuild: the schema first, then every row that can still be read, table by table.
    const QString tmp = siblingTemp(path);
    {
        auto out = openConnection(tmp, true, false);
        InternalScope si(*c);
        InternalScope so(*out);
        struct Obj {
            QString type, name, sql;
        };
        std::vector<Obj> objs;
        {
            // Automatic indexes have no SQL text and are left out, since SQLite makes them again
            // with their table. The underscore is escaped because in LIKE it would match any
            // character, and a table called "sqliteX" would be lost.
            Stmt st(prepare(*c, QStringLiteral("SELECT type, name, sql FROM main.sqlite_schema WHERE sql IS NOT "
                                               "NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY "
                                               "CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 ELSE 2 END")));
            while (sqlite3_step(st.s) == SQLITE_ROW) {
                objs.push_back({QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 0))),
                                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 1))),
                                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 2)))});
            }
        }
        // One transaction spans the whole rebuild, which spares a commit for each row.
        execInternal(*out, QStringLiteral("BEGIN IMMEDIATE"));
        for (const Obj &o : objs) {
            if (o.type != QLatin1String("table"))
                continue;
            try {
                execInternal(*out, o.sql);
            } catch (const DbError &) {
                // Without its table there is nowhere to put the rows, so the copy goes on with the
                // next one.
                continue;
            }
            try {
                Stmt rd(prepare(*c, QStringLiteral("SELECT * FROM main.%1").arg(quoteIdentifier(o.name))));
                const int n = sqlite3_column_count(rd.s);
                QStringList qs;
                for (int i = 0; i < n; ++i)
                    qs << QStringLiteral("?");
                Stmt wr(prepare(
                    *out,
                    QStringLiteral("INSERT INTO main.%1 VALUES (%2)").arg(quoteIdentifier(o.name), qs.join(u','))));
                // The loop ends at the last row or at the first read error, so the rows before a
                // damaged spot are kept.
                while (sqlite3_step(rd.s) == SQLITE_ROW) {
                    // Values pass over with their stored type, without conversion. Columns count
                    // from 0 and parameters from 1.
                    for (int i = 0; i < n; ++i)
                        sqlite3_bind_value(wr.s, i + 1, sqlite3_column_value(rd.s, i));
                    sqlite3_step(wr.s);
                    // SQLite accepts new values only on a statement that has been reset. Old ones
                    // need no clearing, as every parameter is bound again for the next row.
                    sqlite3_reset(wr.s);
                }
            } catch (const DbError &) {
                // Keep what was copied of a damaged table.
            }
        }
        // Indexes, views and triggers wait until the rows are in, so triggers do not fire on
        // copied rows. An object that cannot be made, such as a unique index over duplicate
        // values, is passed over and the rest still follow.
        for (const Obj &o : objs) {
            if (o.type == QLatin1String("table"))
                continue;
            try {
                execInternal(*out, o.sql);
            } catch (const DbError &) {
            }
        }
        execInternal(*out, QStringLiteral("COMMIT"));
        out->shut();
    }
    // Shut before the rename, so the old file is no longer open here when the new one takes its
    // path.
    c->shut();
    renameOver(tmp, path);
    return true;
}
Workspace::FileCheck Workspace::inspectDatabase(const QString &path, const QString &connect)
{
    if (!QFileInfo::exists(path))
        throw DbError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    const int lockFd = takeLock(path, false, true);
    auto c = openConnection(path, false, true);
    c->lockFd = lockFd;
    checkPassword(*c, QStringLiteral("main"), parseConnect(connect).value(QStringLiteral("PWD")));
    FileCheck check;
    InternalScope scope(*c);
    try {
        Stmt st(prepare(*c, QStringLiteral("PRAGMA integrity_check")));
        check.intact = sqlite3_step(st.s) == SQLITE_ROW &&
                       qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 0)), "ok") == 0;
    } catch (const DbError &) {
        check.intact = false;
    }
    // The lists stay unfilled for a damaged file, since its schema may not be readable.
    if (!check.intact)
        return check;
    Stmt st(prepare(*c, QStringLiteral("SELECT type, name FROM main.sqlite_schema WHERE name NOT LIKE "
                                       "'sqlite\\_%' ESCAPE '\\'")));
    while (sqlite3_step(st.s) == SQLITE_ROW) {
        const QString type = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 0)));
        const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.s, 1)));
        if (type == QLatin1String("table"))
            check.tables << name;
        else if (type != QLatin1String("index"))
            check.otherObjects << type + QLatin1Char(' ') + name;
    }
    return check;
}

} // namespace vtx::platform::db
