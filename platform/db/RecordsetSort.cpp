#include "platform/db/Recordset.h"

#include "platform/db/RecordsetData_p.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>

namespace vtx::platform::db {

namespace {
struct SortKey {
    int col;
    bool desc;
};

// Null first, numbers as numbers (Yes is -1), dates as dates, text without regard to case (Jet's order).
int compareCells(const QVariant &a, const QVariant &b)
{
    const bool an = a.isNull() || !a.isValid(), bn = b.isNull() || !b.isValid();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const int ta = a.typeId(), tb = b.typeId();
    auto isNum = [](int t) {
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::Bool;
    };
    if (isNum(ta) && isNum(tb)) {
        auto num = [](const QVariant &v) {
            return v.typeId() == QMetaType::Bool ? (v.toBool() ? -1 : 0) : v.toLongLong();
        };
        if (ta == QMetaType::Bool || tb == QMetaType::Bool) {
            const qint64 x = num(a), y = num(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        if (ta != QMetaType::Double && tb != QMetaType::Double) {
            const qint64 x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ta == QMetaType::QDateTime && tb == QMetaType::QDateTime) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

std::vector<SortKey> parseSort(const RecordsetData &r, const QString &sort)
{
    std::vector<SortKey> keys;
    // Split on commas outside brackets: field names may hold commas.
    QStringList parts;
    QString cur;
    int depth = 0;
    for (QChar ch : sort) {
        if (ch == QLatin1Char('['))
            ++depth;
        else if (ch == QLatin1Char(']'))
            depth = std::max(0, depth - 1);
        if (ch == QLatin1Char(',') && depth == 0) {
            parts << cur;
            cur.clear();
        } else {
            cur += ch;
        }
    }
    parts << cur;
    for (QString part : parts) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        bool desc = false;
        QString name = part;
        if (part.startsWith(QLatin1Char('['))) {
            const int close = part.indexOf(QLatin1Char(']'));
            if (close < 0)
                throw DbError(err::UnknownField, QStringLiteral("The sort '%1' is not valid.").arg(part));
            name = part.mid(1, close - 1);
            const QString rest = part.mid(close + 1).trimmed().toUpper();
            if (rest == QLatin1String("DESC"))
                desc = true;
            else if (!rest.isEmpty() && rest != QLatin1String("ASC"))
                throw DbError(err::UnknownField, QStringLiteral("The sort '%1' is not valid.").arg(part));
        } else {
            const QStringList w = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString last = w.last().toUpper();
            if (w.size() > 1 && (last == QLatin1String("ASC") || last == QLatin1String("DESC"))) {
                desc = last == QLatin1String("DESC");
                name = w.mid(0, w.size() - 1).join(QLatin1Char(' '));
            }
        }
        const int vi = r.indexOf(name);
        if (vi < 0)
            throw DbError(
                err::UnknownField,
                QStringLiteral("The engine does not recognize '%1' as a valid field name or expression.").arg(name));
        keys.push_back({r.visible[size_t(vi)], desc});
    }
    return keys;
}
} // namespace

void Recordset::setSort(const QString &sort)
{
    auto &r = need(d);
    if (r.isForward())
        throw DbError(err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
    parseSort(r, sort); // checked now, so a bad sort fails where it is set
    r.sort = sort;
}

QString Recordset::sort() const
{
    return need(d).sort;
}

Recordset Recordset::openRecordset() const
{
    auto &r = need(d);
    if (r.isForward())
        throw DbError(err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
    const std::vector<SortKey> keys = parseSort(r, r.sort);
    std::vector<int> order(size_t(r.rows));
    for (int i = 0; i < r.rows; ++i)
        order[size_t(i)] = i;
    if (!keys.empty()) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (const SortKey &k : keys) {
                const int c = compareCells(r.raw(a, k.col), r.raw(b, k.col));
                if (c != 0)
                    return k.desc ? c > 0 : c < 0;
            }
            return false;
        });
    }
    auto n = std::make_unique<RecordsetData>();
    n->conn = r.conn;
    n->type = r.type == RecordsetType::Table ? RecordsetType::Dynaset : r.type;
    n->cols = r.cols;
    n->visible = r.visible;
    n->byName = r.byName;
    n->rowidCol = r.rowidCol;
    n->rangeSlots = r.rangeSlots;
    n->baseTable = r.baseTable;
    n->rows = r.rows;
    n->cells.reserve(r.cells.size());
    const size_t w = r.cols.size();
    for (int row : order)
        n->cells.insert(n->cells.end(), r.cells.begin() + ptrdiff_t(size_t(row) * w),
                        r.cells.begin() + ptrdiff_t(size_t(row + 1) * w));
    n->pos = 0;
    return Recordset(std::move(n));
}
} // namespace vtx::platform::db
