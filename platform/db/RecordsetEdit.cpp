#include "platform/db/Recordset.h"

#include "platform/db/RecordsetData_p.h"

#include <QStringList>

namespace vtx::platform::db {

namespace {
void requireUpdatable(const RecordsetData &r)
{
    if (r.isForward() || r.rowidCol < 0 || r.baseTable.isEmpty() || r.conn->readOnly)
        throw DbError(err::ReadOnly, QStringLiteral("Cannot update.  Database or object is read-only."));
}
} // namespace

void Recordset::edit()
{
    auto &r = need(d);
    requireUpdatable(r);
    if (!r.hasCurrent())
        throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
    r.mode = RecordsetData::EditMode::Edit;
    r.pending.clear();
}

void Recordset::addNew()
{
    auto &r = need(d);
    requireUpdatable(r);
    r.mode = RecordsetData::EditMode::Add;
    r.pending.clear();
}

void Recordset::setValue(const QString &name, const QVariant &value)
{
    auto &r = need(d);
    if (r.mode == RecordsetData::EditMode::None)
        throw DbError(err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    const int vi = r.requireIndex(name);
    const Column &c = r.cols[size_t(r.visible[size_t(vi)])];
    if (c.table != r.baseTable || c.origin.isEmpty())
        throw DbError(err::ReadOnly, QStringLiteral("Field '%1' can't be updated.").arg(c.name));
    r.pending.insert(vi, fromStorage(toStorage(value, c.type), c.type));
}

void Recordset::update()
{
    auto &r = need(d);
    if (r.mode == RecordsetData::EditMode::None)
        throw DbError(err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    Connection &c = *r.conn;
    QStringList names;
    QVariantList vals;
    for (auto it = r.pending.constBegin(); it != r.pending.constEnd(); ++it) {
        const Column &col = r.cols[size_t(r.visible[size_t(it.key())])];
        names << quoteIdentifier(col.origin);
        vals << toStorage(it.value(), col.type);
    }
    const size_t w = r.cols.size();
    if (r.mode == RecordsetData::EditMode::Edit) {
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString &n : names)
                sets << n + QLatin1String(" = ?");
            vals << r.raw(r.pos, r.rowidCol);
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                    .arg(quoteIdentifier(r.baseTable), sets.join(QLatin1String(", ")));
            InternalScope scope(c);
            sqlite3_stmt *st = acquire(c, sql);
            bindAll(c, sql, st, vals);
            stepToEndAndRelease(c, sql, st);
            for (auto it = r.pending.constBegin(); it != r.pending.constEnd(); ++it)
                r.cells[size_t(r.pos) * w + size_t(r.visible[size_t(it.key())])] = it.value();
        }
    } else {
        QStringList qs;
        for (int i = 0; i < names.size(); ++i)
            qs << QStringLiteral("?");
        const QString sql =
            names.isEmpty()
                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(r.baseTable))
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoteIdentifier(r.baseTable), names.join(QLatin1String(", ")), qs.join(QLatin1String(", ")));
        InternalScope scope(c);
        Stmt st(prepare(c, sql));
        for (int i = 0; i < vals.size(); ++i)
            bindValue(c, st.s, i + 1, vals[i]);
        settleForStatement(c, st.s);
        const int rc = sqlite3_step(st.s);
        if (rc != SQLITE_DONE)
            c.fail(rc);
        // The new row joins the end of the set, read back so defaults show.
        const qint64 rowid = sqlite3_last_insert_rowid(c.db);
        std::vector<QVariant> row(w);
        row[size_t(r.rowidCol)] = rowid;
        QStringList sel;
        std::vector<int> which;
        for (size_t i = 0; i < w; ++i)
            if (int(i) != r.rowidCol && r.cols[i].table == r.baseTable && !r.cols[i].origin.isEmpty()) {
                sel << quoteIdentifier(r.cols[i].origin);
                which.push_back(int(i));
            }
        if (!sel.isEmpty()) {
            Stmt q(prepare(c, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                  .arg(sel.join(QLatin1String(", ")), quoteIdentifier(r.baseTable))));
            bindValue(c, q.s, 1, rowid);
            if (sqlite3_step(q.s) == SQLITE_ROW)
                for (size_t k = 0; k < which.size(); ++k)
                    row[size_t(which[k])] = readColumn(q.s, int(k), r.cols[size_t(which[k])].type);
        }
        const bool wasEmpty = r.rows == 0;
        r.cells.insert(r.cells.end(), row.begin(), row.end());
        ++r.rows;
        if (wasEmpty)
            r.pos = 0;
    }
    r.mode = RecordsetData::EditMode::None;
    r.pending.clear();
}

void Recordset::cancelUpdate()
{
    auto &r = need(d);
    r.mode = RecordsetData::EditMode::None;
    r.pending.clear();
}
} // namespace vtx::platform::db
