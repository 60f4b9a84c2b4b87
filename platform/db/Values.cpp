/*
 * Carries values between QVariant and SQLite in both directions, and names and type declarations
 * along with them. bindValue chooses the SQLite form by the variant's own type, whereas readColumn
 * goes by the field's type and falls back on how the cell is stored. toStorage and fromStorage
 * apply the field's rules to a value with no statement at hand, so a row just written can be shown
 * as if read again. Dates travel as ISO text and yes as -1, and these forms must agree across all
 * four.
 */
#include "platform/db/Connection_p.h"

#include "platform/db/DateText.h"

#include <QByteArray>
#include <QDateTime>
#include <climits>

namespace vtx::platform::db {

// Parameters count from 1, as SQLite numbers them. The variant's type alone decides the form; no
// field type is consulted here.
void bindValue(Connection &c, sqlite3_stmt *st, int idx, const QVariant &v)
{
    int rc = SQLITE_OK;
    if (v.isNull() || !v.isValid()) {
        rc = sqlite3_bind_null(st, idx);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(st, idx, v.toBool() ? -1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Char:
            rc = sqlite3_bind_int64(st, idx, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(st, idx, v.toDouble());
            break;
        case QMetaType::QDate:
            // Midnight is taken in UTC because a local zone may skip that hour when its clocks
            // change. The UTF-8 text is a temporary that dies with this statement, so
            // SQLITE_TRANSIENT has SQLite make its own copy.
            rc = sqlite3_bind_text(st, idx, toIsoText(v.toDate().startOfDay(Qt::UTC)).toUtf8().constData(), -1,
                                   SQLITE_TRANSIENT);
            break;
        case QMetaType::QDateTime:
            rc = sqlite3_bind_text(st, idx, toIsoText(v.toDateTime()).toUtf8().constData(), -1, SQLITE_TRANSIENT);
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray u = v.toString().toUtf8();
            // The length is passed, so a text holding a zero character is bound whole.
            rc = sqlite3_bind_text(st, idx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        c.fail(rc);
}

namespace {

// 40000 is missing for an Integer field, whose top is 32767, but stays 40000 for a Long. Any type
// other than Integer gets the 32-bit limits.
QVariant wholeNumber(qint64 n, FieldType t)
{
    // A value the field's width cannot hold (a signed 16-bit or 32-bit value) is no value of the field: it
    // reads as a missing one.
    const qint64 low = t == FieldType::Integer ? SHRT_MIN : INT_MIN;
    const qint64 high = t == FieldType::Integer ? SHRT_MAX : INT_MAX;
    if (n < low || n > high)
        return {};
    return int(n);
}

} // namespace

QVariant readColumn(sqlite3_stmt *st, int i, FieldType t)
{
    // Asked before any value is fetched: a fetch may convert the cell, after which SQLite no
    // longer defines the type it reports.
    const int storage = sqlite3_column_type(st, i);
    if (storage == SQLITE_NULL)
        return {};
    // A case that breaks out leaves the value to the switch on storage below, which returns it in
    // its stored kind.
    switch (t) {
    case FieldType::Text:
    case FieldType::Memo: {
        // The text is fetched before its byte count, so the count is that of the UTF-8 form, even
        // for a cell stored as a number.
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
        return QString::fromUtf8(p, sqlite3_column_bytes(st, i));
    }
    case FieldType::Long:
    case FieldType::Integer: {
        if (storage == SQLITE_TEXT) // a text in a number column: keep it readable rather than 0
            break;
        return wholeNumber(sqlite3_column_int64(st, i), t);
    }
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency:
        if (storage == SQLITE_TEXT)
            break;
        return sqlite3_column_double(st, i);
    case FieldType::YesNo:
        // Any whole number but 0 is yes, so files that store 1 read the same as those with -1.
        return sqlite3_column_int64(st, i) != 0;
    case FieldType::DateTime: {
        if (storage != SQLITE_TEXT)
            break;
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
        const QDateTime dt = parseIsoText(p, sqlite3_column_bytes(st, i));
        if (dt.isValid())
            return dt;
        // A text that does not parse as a date is shown as it stands, not lost as a missing value.
        return QString::fromUtf8(p);
    }
    case FieldType::Unknown:
        break;
    }
    switch (storage) {
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_column_int64(st, i);
        // The variant's type follows the size: 2147483647 comes as an int, 2147483648 as a 64-bit
        // number. Callers must accept both.
        if (n >= INT_MIN && n <= INT_MAX)
            return int(n);
        return n;
    }
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, i);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
    default: {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
        return QString::fromUtf8(p, sqlite3_column_bytes(st, i));
    }
    }
}

// The value as the column stores it, so a written row reads back as a fresh read would give it.
QVariant toStorage(const QVariant &v, FieldType t)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (t) {
    case FieldType::YesNo:
        if (v.typeId() == QMetaType::QString) {
            // QVariant's own toBool takes nearly any text as true, "no" included, so texts are
            // judged here: " Yes " and "2" give -1, "no" gives 0.
            const QString s = v.toString().trimmed().toLower();
            return (s == QLatin1String("true") || s == QLatin1String("yes") || s.toInt() != 0) ? -1 : 0;
        }
        return v.toBool() ? -1 : 0;
    case FieldType::DateTime:
        if (v.typeId() == QMetaType::QString) {
            const QDateTime dt = parseDateText(v.toString());
            // Text that is no date is kept as typed, and fromStorage hands it back as text.
            return dt.isValid() ? QVariant(toIsoText(dt)) : v;
        }
        if (v.typeId() == QMetaType::QDate)
            return toIsoText(v.toDate().startOfDay(Qt::UTC));
        return toIsoText(v.toDateTime());
    case FieldType::Long:
    case FieldType::Integer: {
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        // "12" becomes the number 12; "abc" does not convert and stays a text. The field's width
        // is not checked until fromStorage.
        return ok ? QVariant(n) : v;
    }
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? QVariant(d) : v;
    }
    default:
        return v.toString();
    }
}

// Undoes toStorage: -1 becomes true, and ISO text becomes a date.
QVariant fromStorage(const QVariant &v, FieldType t)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (t) {
    case FieldType::YesNo:
        return v.toLongLong() != 0;
    case FieldType::DateTime: {
        const QString s = v.toString();
        const QByteArray u = s.toUtf8();
        const QDateTime dt = parseIsoText(u.constData(), int(u.size()));
        return dt.isValid() ? QVariant(dt) : QVariant(s);
    }
    case FieldType::Long:
    case FieldType::Integer:
        return wholeNumber(v.toLongLong(), t);
    default:
        return v;
    }
}

QString quoteIdentifier(const QString &name)
{
    QString s = name;
    // A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier
    // early.
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

FieldType fieldTypeFromDecl(const char *d)
{
    if (!d)
        return FieldType::Unknown;
    const QByteArray t = QByteArray(d).trimmed().toUpper();
    // Matched by their beginning, since a length may follow, as in TEXT(50). The number, yes/no
    // and date types below must match whole: "DOUBLE PRECISION" is Unknown.
    if (t.startsWith("TEXT") || t.startsWith("VARCHAR") || t.startsWith("CHAR"))
        return FieldType::Text;
    if (t.startsWith("MEMO")) // declared "MEMO TEXT" so SQLite gives it text affinity
        return FieldType::Memo;
    if (t == "INTEGER" || t == "LONG" || t == "INT" || t == "COUNTER" || t == "AUTOINCREMENT")
        return FieldType::Long;
    if (t == "SHORT" || t == "SMALLINT" || t == "BYTE")
        return FieldType::Integer;
    // REAL and FLOAT count as Single, yet readColumn returns a full double for them, so no digits
    // are lost in reading.
    if (t == "SINGLE" || t == "REAL" || t == "FLOAT")
        return FieldType::Single;
    if (t == "DOUBLE")
        return FieldType::Double;
    if (t == "CURRENCY")
        return FieldType::Currency;
    if (t == "YESNO" || t == "BOOLEAN" || t == "BIT")
        return FieldType::YesNo;
    if (t == "DATETIME" || t == "DATE")
        return FieldType::DateTime;
    // Unknown is no error: readColumn then goes by how each cell is stored.
    return FieldType::Unknown;
}
} // namespace vtx::platform::db
