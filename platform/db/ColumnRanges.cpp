/*
 * Keeps numeric ranges by column for the whole process. A name is resolved to a slot number, and
 * values are then checked by slot alone, without any string work. Slots index a list that only
 * grows, so a slot once given out stays valid, and a changed or cleared range takes effect through
 * it.
 */
#include "platform/db/ColumnRanges.h"

#include <QHash>
#include <QMutex>
#include <atomic>
#include <deque>

namespace vtx::platform::db {

namespace {

struct Ranges {
    QMutex mutex;
    QHash<QString, int> byColumn; // folded "table.column" -> slot
    std::deque<ValueRange> ranges; // by slot
    // Lets a lookup skip the lock and the key until a first range is declared. It stays true after
    // a clear.
    std::atomic<bool> any{false};
};

Ranges &ranges()
{
    static Ranges r;
    return r;
}

QString key(const QString &table, const QString &column)
{
    // The separator keeps "ab" + "c" apart from "a" + "bc".
    return table.toCaseFolded() + QLatin1Char('\x1f') + column.toCaseFolded();
}

} // namespace

void setColumnRange(const QString &table, const QString &column, ValueRange range)
{
    Ranges &r = ranges();
    QMutexLocker lock(&r.mutex);
    const QString k = key(table, column);
    if (const auto it = r.byColumn.constFind(k); it != r.byColumn.constEnd()) {
        r.ranges[size_t(*it)] = range;
    } else {
        r.byColumn.insert(k, int(r.ranges.size()));
        r.ranges.push_back(range);
    }
    r.any = true;
}

void clearColumnRanges()
{
    Ranges &r = ranges();
    QMutexLocker lock(&r.mutex);
    // Slots already handed out stay valid: their ranges are opened up instead of removed.
    for (ValueRange &range : r.ranges)
        range = ValueRange{};
}

int columnRangeSlot(const QString &table, const QString &column)
{
    Ranges &r = ranges();
    if (!r.any || table.isEmpty() || column.isEmpty())
        return -1;
    QMutexLocker lock(&r.mutex);
    return r.byColumn.value(key(table, column), -1);
}

bool columnRangesDeclared()
{
    return ranges().any;
}

bool withinColumnRange(int slot, const QVariant &value)
{
    if (slot < 0 || value.isNull())
        return true;
    const int type = value.typeId();
    // Values of other types, text among them, pass whatever the range.
    if (type != QMetaType::Int && type != QMetaType::LongLong && type != QMetaType::Double)
        return true;
    Ranges &r = ranges();
    QMutexLocker lock(&r.mutex);
    const ValueRange range = r.ranges[size_t(slot)];
    lock.unlock();
    const double v = value.toDouble();
    // Both ends belong to the range. A NaN fails both comparisons, so it lies outside even the
    // open default range.
    return v >= range.low && v <= range.high;
}

} // namespace vtx::platform::db
