#pragma once
// Inside the engine: what a recordset holds, shared by its files (Recordset.cpp for opening, moving and
// reading, RecordsetSort.cpp, RecordsetEdit.cpp).

#include "platform/db/ColumnRanges.h"
#include "platform/db/Connection_p.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace vtx::platform::db {

struct RecordsetData {
    std::shared_ptr<Connection> conn;
    RecordsetType type = RecordsetType::Dynaset;
    std::vector<Column> cols;   // every result column
    std::vector<int> visible;   // indexes of the visible ones
    QHash<QString, int> byName; // exact and folded names -> visible index
    int rowidCol = -1;          // the hidden row id, when rows can be written back
    std::vector<int> rangeSlots; // per column: the slot of its declared range, -1 none; empty when none has one
    QString baseTable;          // the table written by edit/update/addNew
    QString sort;

    // Forward-only: the live statement.
    sqlite3_stmt *stmt = nullptr;
    bool fwdEof = true;
    int fwdCount = 0;

    // Dynaset and table: every row, already converted.
    std::vector<QVariant> cells;
    int rows = 0;
    int pos = 0; // current row; -1 = before first, rows = after last

    // Editing.
    enum class EditMode { None, Edit, Add } mode = EditMode::None;
    QHash<int, QVariant> pending; // visible index -> value

    QString stmtSql; // the statement goes back to the connection's idle ones

    ~RecordsetData()
    {
        if (stmt && conn)
            conn->release(stmtSql, stmt);
        else
            sqlite3_finalize(stmt);
    }

    int colCount() const { return int(cols.size()); }
    bool isForward() const { return type == RecordsetType::ForwardOnly; }

    // The shared table is copied member by member: its strings and hash are shared, not rebuilt.
    void setColumns(const ColumnTable &t)
    {
        cols = t.cols;
        visible = t.visible;
        byName = t.byName;
        rowidCol = t.rowidCol;
        rangeSlots.clear();
        if (!columnRangesDeclared())
            return;
        bool any = false;
        for (const Column &c : cols) {
            rangeSlots.push_back(columnRangeSlot(c.table, c.origin));
            any = any || rangeSlots.back() >= 0;
        }
        if (!any)
            rangeSlots.clear();
    }

    int indexOf(const QString &name) const
    {
        // Callers mostly spell names as the query does: a plain scan beats hashing for a few fields.
        if (visible.size() <= 24)
            for (size_t i = 0; i < visible.size(); ++i)
                if (cols[size_t(visible[i])].name == name)
                    return int(i);
        auto it = byName.constFind(name);
        if (it != byName.constEnd())
            return *it;
        it = byName.constFind(fold(name));
        if (it != byName.constEnd())
            return *it;
        QString bare = name.trimmed();
        if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
            return indexOf(bare.mid(1, bare.size() - 2));
        return -1;
    }

    int requireIndex(const QString &name) const
    {
        const int i = indexOf(name);
        if (i < 0)
            throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
        return i;
    }

    bool hasCurrent() const { return isForward() ? !fwdEof : (pos >= 0 && pos < rows); }

    QVariant raw(int row, int col) const { return cells[size_t(row) * cols.size() + size_t(col)]; }

    QVariant valueAt(int vi) const
    {
        if (vi < 0 || vi >= int(visible.size()))
            throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
        if (mode != EditMode::None) {
            const auto it = pending.constFind(vi);
            if (it != pending.constEnd())
                return *it;
            if (mode == EditMode::Add)
                return {};
        }
        if (!hasCurrent())
            throw DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
        const int c = visible[size_t(vi)];
        QVariant v = isForward() ? readColumn(stmt, c, cols[size_t(c)].type) : raw(pos, c);
        // A value its column cannot mean reads as missing.
        if (!rangeSlots.empty() && !withinColumnRange(rangeSlots[size_t(c)], v))
            return {};
        return v;
    }

    void stepForward() { takeStep(sqlite3_step(stmt)); }

    void takeStep(int rc)
    {
        if (rc == SQLITE_ROW) {
            fwdEof = false;
            ++fwdCount;
        } else {
            fwdEof = true;
            if (rc != SQLITE_DONE)
                conn->fail(rc);
        }
    }

    // `rc` is the result of the statement's first step.
    void loadAll(sqlite3_stmt *st, int rc)
    {
        const int n = colCount();
        for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
            for (int i = 0; i < n; ++i)
                cells.push_back(readColumn(st, i, cols[size_t(i)].type));
            ++rows;
        }
        if (rc != SQLITE_DONE)
            conn->fail(rc);
        pos = rows > 0 ? 0 : -1;
        if (rows == 0)
            pos = 0; // eof and bof together
    }

    void decideBaseTable()
    {
        if (rowidCol < 0)
            return;
        if (!cols[size_t(rowidCol)].table.isEmpty()) {
            baseTable = cols[size_t(rowidCol)].table;
            return;
        }
        for (const Column &c : cols)
            if (!c.hidden && !c.table.isEmpty()) {
                baseTable = c.table;
                return;
            }
    }
};

inline RecordsetData &need(const std::unique_ptr<RecordsetData> &d)
{
    if (!d)
        throw DbError(3420, QStringLiteral("Object invalid or no longer set."));
    return *d;
}

// Opens a result over a prepared statement of `sql` with its parameters already bound; the statement
// goes back to the connection when the result is done with it.
std::unique_ptr<RecordsetData> openOver(std::shared_ptr<Connection> conn, sqlite3_stmt *st, RecordsetType type,
                                        const QString &sql);

} // namespace vtx::platform::db
