#include "platform/db/Recordset.h"

#include "platform/db/RecordsetData_p.h"

namespace vtx::platform::db {

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;
Recordset::Recordset(std::unique_ptr<RecordsetData> data) : d(std::move(data)) {}

std::unique_ptr<RecordsetData> openOver(std::shared_ptr<Connection> conn, sqlite3_stmt *st, RecordsetType type,
                                        const QString &sql)
{
    auto d = std::make_unique<RecordsetData>();
    d->conn = std::move(conn);
    d->type = type;
    d->stmt = st;
    d->stmtSql = sql;
    // The first step comes before the columns are read: a statement kept from before a schema change
    // is prepared again by it, and only then names the columns it gives now.
    settleForStatement(*d->conn, st);
    const int first = sqlite3_step(st);
    d->setColumns(*d->conn->columnsOf(sql, st));
    if (type == RecordsetType::ForwardOnly) {
        d->takeStep(first);
        return d;
    }
    d->loadAll(st, first);
    d->decideBaseTable();
    d->conn->release(sql, st);
    d->stmt = nullptr;
    return d;
}

bool Recordset::isOpen() const
{
    return d != nullptr;
}
RecordsetType Recordset::type() const
{
    return need(d).type;
}

bool Recordset::eof() const
{
    auto &r = need(d);
    if (r.isForward())
        return r.fwdEof;
    return r.rows == 0 || r.pos >= r.rows;
}

bool Recordset::bof() const
{
    auto &r = need(d);
    if (r.isForward())
        return r.fwdCount == 0;
    return r.rows == 0 || r.pos < 0;
}

int Recordset::recordCount() const
{
    auto &r = need(d);
    return r.isForward() ? r.fwdCount : r.rows;
}

void Recordset::moveNext()
{
    auto &r = need(d);
    r.mode = RecordsetData::EditMode::None;
    r.pending.clear();
    if (r.isForward()) {
        if (r.fwdEof)
            throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
        r.stepForward();
        return;
    }
    if (r.pos >= r.rows)
        throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
    ++r.pos;
}

void Recordset::movePrevious()
{
    auto &r = need(d);
    if (r.isForward())
        throw DbError(err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
    if (r.pos < 0)
        throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
    --r.pos;
}

void Recordset::moveFirst()
{
    auto &r = need(d);
    if (r.isForward())
        throw DbError(err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
    if (r.rows == 0)
        throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
    r.pos = 0;
}

void Recordset::moveLast()
{
    auto &r = need(d);
    if (r.isForward())
        throw DbError(err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
    if (r.rows == 0)
        throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
    r.pos = r.rows - 1;
}

int Recordset::absolutePosition() const
{
    auto &r = need(d);
    return r.isForward() ? r.fwdCount - 1 : (r.hasCurrent() ? r.pos : -1);
}

int Recordset::fieldCount() const
{
    return int(need(d).visible.size());
}

QString Recordset::fieldName(int index) const
{
    auto &r = need(d);
    if (index < 0 || index >= int(r.visible.size()))
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
    return r.cols[size_t(r.visible[size_t(index)])].name;
}

FieldType Recordset::fieldType(int index) const
{
    auto &r = need(d);
    if (index < 0 || index >= int(r.visible.size()))
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
    return r.cols[size_t(r.visible[size_t(index)])].type;
}

int Recordset::fieldIndex(const QString &name) const
{
    return need(d).indexOf(name);
}
QVariant Recordset::value(int index) const
{
    return need(d).valueAt(index);
}
QVariant Recordset::value(const QString &name) const
{
    auto &r = need(d);
    return r.valueAt(r.requireIndex(name));
}

void Recordset::close()
{
    d.reset();
}
} // namespace vtx::platform::db
