/*
 * Gives each cell a typed key to sort by and compares two such keys. makeSortKey takes the cell's
 * own value where it has one and otherwise reads its text as the column's type; both ways end in
 * numberKey or textKey, which leave the key Missing when there is nothing to sort by. sortKeyLess
 * then orders the keys.
 */
#include "platform/ui/SortKeys.h"

#include "platform/db/DateText.h"
#include "platform/ui/ListView.h"

#include <QDateTime>
#include <cmath>

namespace vtx::platform {

namespace {

double numberFromText(const QString &text, bool *ok)
{
    // Text that is a plain number is taken as it stands; the rest is stripped and read again, so
    // "$1,250" gives 1250 and "45%" gives 45, not 0.45.
    const double plain = text.toDouble(ok);
    if (*ok)
        return plain;
    QString s = text.trimmed();
    if (s.startsWith(QLatin1Char('$')))
        s.remove(0, 1);
    if (s.endsWith(QLatin1Char('%')))
        s.chop(1);
    s.remove(QLatin1Char(','));
    return s.toDouble(ok);
}

// A number key; NaN is no number and sorts with the missing ones.
SortKey numberKey(double value, bool ok)
{
    SortKey k;
    if (ok && !std::isnan(value)) {
        k.kind = SortKey::Kind::Number;
        k.number = value;
    }
    return k;
}

SortKey textKey(const QString &text)
{
    SortKey k;
    if (!text.trimmed().isEmpty()) {
        k.kind = SortKey::Kind::Text;
        k.text = text;
    }
    return k;
}

} // namespace

SortKey makeSortKey(const QVariant &ownKey, const QString &text, SortType type)
{
    if (ownKey.isValid() && !ownKey.isNull()) {
        switch (ownKey.typeId()) {
        case QMetaType::QDateTime: {
            const QDateTime dt = ownKey.toDateTime();
            return numberKey(static_cast<double>(dt.toMSecsSinceEpoch()), dt.isValid());
        }
        case QMetaType::QDate: {
            const QDate d = ownKey.toDate();
            return numberKey(static_cast<double>(d.toJulianDay()), d.isValid());
        }
        case QMetaType::QString:
            // An own key that is a string sorts as text, even in a number or date column.
            return textKey(ownKey.toString());
        default: {
            bool ok = false;
            const double value = ownKey.toDouble(&ok);
            return numberKey(value, ok);
        }
        }
    }
    switch (type) {
    case SortType::Text:
        return textKey(text);
    case SortType::Number: {
        bool ok = false;
        const double value = numberFromText(text, &ok);
        return numberKey(value, ok);
    }
    case SortType::Date: {
        const QDateTime dt = db::parseDateText(text);
        return numberKey(static_cast<double>(dt.toMSecsSinceEpoch()), dt.isValid());
    }
    }
    return {};
}

bool sortKeyLess(const SortKey &a, const SortKey &b, bool descending)
{
    using Kind = SortKey::Kind;
    // Decided before the direction is looked at, which keeps missing keys last when descending
    // too.
    if ((a.kind == Kind::Missing) != (b.kind == Kind::Missing))
        return b.kind == Kind::Missing;
    if (a.kind == Kind::Missing)
        return false;
    int cmp;
    // Descending turns the kinds round with the values: texts then come before numbers.
    if (a.kind != b.kind)
        cmp = a.kind == Kind::Number ? -1 : 1;
    else if (a.kind == Kind::Text)
        cmp = a.text.compare(b.text, Qt::CaseInsensitive);
    else
        cmp = a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    return descending ? cmp > 0 : cmp < 0;
}

} // namespace vtx::platform
