#include "platform/ui/SortKeys.h"

#include "platform/db/DateText.h"
#include "platform/ui/ListView.h"

#include <QDateTime>
#include <cmath>
#include <limits>

namespace vtx::platform {

namespace {

double numberFromText(const QString &text, bool *ok)
{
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

} // namespace

SortKey makeSortKey(const QVariant &ownKey, const QString &text, SortType type)
{
    SortKey k;
    if (ownKey.isValid() && !ownKey.isNull()) {
        switch (ownKey.typeId()) {
        case QMetaType::QDateTime:
            k.number = static_cast<double>(ownKey.toDateTime().toMSecsSinceEpoch());
            return k;
        case QMetaType::QDate:
            k.number = static_cast<double>(ownKey.toDate().toJulianDay());
            return k;
        case QMetaType::QString:
            k.text = ownKey.toString();
            k.number = std::numeric_limits<double>::quiet_NaN();
            return k;
        default: {
            bool ok = false;
            k.number = ownKey.toDouble(&ok);
            k.missing = !ok;
            return k;
        }
        }
    }
    switch (type) {
    case SortType::Text:
        k.text = text;
        k.number = std::numeric_limits<double>::quiet_NaN();
        k.missing = text.trimmed().isEmpty();
        return k;
    case SortType::Number: {
        bool ok = false;
        k.number = numberFromText(text, &ok);
        k.missing = !ok;
        return k;
    }
    case SortType::Date: {
        const QDateTime dt = db::parseDateText(text);
        k.missing = !dt.isValid();
        if (!k.missing)
            k.number = static_cast<double>(dt.toMSecsSinceEpoch());
        return k;
    }
    }
    return k;
}

bool sortKeyLess(const SortKey &a, const SortKey &b, bool descending)
{
    if (a.missing != b.missing)
        return b.missing;
    if (a.missing)
        return false;
    int cmp;
    if (std::isnan(a.number) || std::isnan(b.number))
        cmp = a.text.compare(b.text, Qt::CaseInsensitive);
    else
        cmp = a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    return descending ? cmp > 0 : cmp < 0;
}

} // namespace vtx::platform
