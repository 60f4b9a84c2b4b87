#include "platform/db/Recordset.h"

#include "platform/db/RecordsetData_p.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vtx::platform::db {

namespace {
struct SortKey {
    int col;
    bool desc;
};

// Where a value sorts among the kinds a column can mix: Null, numbers, dates, then texts (and anything
// else, by its text). A double that is no number (NaN) sorts by its text with the texts.
enum class Rank { Null, Number, Date, Text };

bool isNumberType(int t)
{
    return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::Bool;
}

Rank rankOf(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return Rank::Null;
    const int t = v.typeId();
    if (t == QMetaType::Double && std::isnan(v.toDouble()))
        return Rank::Text;
    if (isNumberType(t))
        return Rank::Number;
    if (t == QMetaType::QDateTime)
        return Rank::Date;
    return Rank::Text;
}

template <typename T>
int threeWay(T x, T y)
{
    return x < y ? -1 : (y < x ? 1 : 0);
}

// A whole number against a double, exactly: neither is rounded to the other's type.
int compareWholeToDouble(qint64 whole, double d)
{
    constexpr double twoTo63 = 9223372036854775808.0;
    if (d >= twoTo63)
        return -1;
    if (d < -twoTo63)
        return 1;
    const double truncated = std::trunc(d); // within [-2^63, 2^63): held by a 64-bit whole number
    const auto t = static_cast<qint64>(truncated);
    if (whole != t)
        return threeWay(whole, t);
    return threeWay(0.0, d - truncated);
}

int compareNumbers(const QVariant &a, const QVariant &b)
{
    // Yes is -1, as Jet sorts it.
    auto whole = [](const QVariant &v) {
        return v.typeId() == QMetaType::Bool ? (v.toBool() ? qint64(-1) : qint64(0)) : v.toLongLong();
    };
    const bool aDouble = a.typeId() == QMetaType::Double, bDouble = b.typeId() == QMetaType::Double;
    if (aDouble && bDouble)
        return threeWay(a.toDouble(), b.toDouble());
    if (aDouble)
        return -compareWholeToDouble(whole(b), a.toDouble());
    if (bDouble)
        return compareWholeToDouble(whole(a), b.toDouble());
    return threeWay(whole(a), whole(b));
}

// One order over every value a column can hold, so that a sort never meets two rows it cannot place:
// Null first, numbers as numbers, dates as dates, text without regard to case (Jet's order).
int compareCells(const QVariant &a, const QVariant &b)
{
    const Rank ra = rankOf(a), rb = rankOf(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (ra) {
    case Rank::Null:
        return 0;
    case Rank::Number:
        return compareNumbers(a, b);
    case Rank::Date:
        return threeWay(a.toDateTime(), b.toDateTime());
    case Rank::Text:
        break;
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
