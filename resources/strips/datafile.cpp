// The sample datafile: names and colours, when it is there.
#include "strips.h"

#include <QFile>
#include <QHash>
#include <QVariant>
#include <sqlite3.h>

namespace strips {

namespace {

using Row = QHash<QString, QVariant>; // field name in lower case -> value

// Reads a whole table into memory, one hash per row. A null handle or a statement that won't
// prepare gives an empty list, so a database without the table simply adds nothing in readData.
std::vector<Row> readTable(sqlite3 *db, const char *table)
{
    std::vector<Row> rows;
    if (!db)
        return rows;
    // The table names hold spaces, so the name goes inside double quotes. SQLite cannot bind a
    // table name as a parameter, so it is joined into the text and must not contain a double quote
    // itself.
    const QByteArray sql = QByteArray("SELECT * FROM \"") + table + "\"";
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        return rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        Row r;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            // Lower case here and in text() and number() makes field lookups independent of the
            // case used in the database.
            const QString name = QString::fromUtf8(sqlite3_column_name(st, c)).toLower();
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                r.insert(name, static_cast<qlonglong>(sqlite3_column_int64(st, c)));
                break;
            case SQLITE_FLOAT:
                r.insert(name, sqlite3_column_double(st, c));
                break;
            case SQLITE_NULL:
                r.insert(name, QVariant());
                break;
            default:
                // Text and blobs both end here. SQLite owns the returned bytes only until the next
                // step, so they are copied into a QString at once.
                r.insert(name, QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c))));
            }
        }
        rows.push_back(r);
    }
    // Has to come before sqlite3_close, which refuses to close a connection that still has an open
    // statement.
    sqlite3_finalize(st);
    return rows;
}

QString text(const Row &r, const char *field)
{
    return r.value(QString::fromLatin1(field).toLower()).toString();
}
// A missing field, a null or text that is not a number gives 0, which is why callers test for an
// icon above 0.
int number(const Row &r, const char *field)
{
    return r.value(QString::fromLatin1(field).toLower()).toInt();
}

// Red sits in the lowest byte and blue in the highest: 255 gives pure red, 16711680 (0xFF0000)
// pure blue. Null, non-numeric or out-of-range values give the fallback.
QColor fromValue(const QVariant &v, const QColor &fallback)
{
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || v.isNull() || n < 0 || n > 0xFFFFFF)
        return fallback;
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

} // namespace

Data readData(const QString &path)
{
    Data d;
    if (path.isEmpty() || !QFile::exists(path))
        return d;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        return d;
    }
    for (const Row &r : readTable(db, "Team Lookup")) {
        const int icon = number(r, "Icon ID");
        if (icon <= 0)
            continue;
        QString label = text(r, "Abbreviated Name");
        if (label.isEmpty())
            label = text(r, "Varsitex Short Name");
        if (label.isEmpty())
            label = text(r, "Varsitex Full Name");
        d.teams.insert(icon, {label, fromValue(r.value(QStringLiteral("color 1")), QColor(90, 90, 90)),
                              fromValue(r.value(QStringLiteral("color 2")), QColor(230, 230, 230))});
    }
    for (const Row &r : readTable(db, "TV Networks"))
        if (number(r, "Icon ID") > 0)
            d.networks.insert(number(r, "Icon ID"), text(r, "Abbreviation"));
    QHash<QString, int> radioIcons; // by service code
    for (const Row &r : readTable(db, "Radio Networks"))
        if (number(r, "Icon ID") > 0) {
            d.networks.insert(number(r, "Icon ID"), text(r, "Short Name"));
            // Keyed in upper case to match the one-letter codes in the splits table below.
            radioIcons.insert(text(r, "Code").toUpper(), number(r, "Icon ID"));
        }
    // A game on both satellite services shows one picture of the two, each service's side by its key.
    const std::pair<const char *, std::pair<const char *, const char *>> splits[] = {
        {"SPLITRADIOICONID_SIRIUSX2", {"S", "S"}},
        {"SPLITRADIOICONID_SIRIUSXM", {"S", "X"}},
        {"SPLITRADIOICONID_XMX2", {"X", "X"}},
        {"SPLITRADIOICONID_XMSIRIUS", {"X", "S"}}};
    QHash<QString, int> keys;
    for (const Row &r : readTable(db, "Tolvar Registry"))
        keys.insert(text(r, "Key").toUpper(), text(r, "Value").toInt());
    for (const auto &[key, sides] : splits) {
        const int id = keys.value(QString::fromLatin1(key));
        // An unknown code or key yields 0, so the test below drops a split unless its own icon and
        // both halves exist.
        const int left = radioIcons.value(QString::fromLatin1(sides.first));
        const int right = radioIcons.value(QString::fromLatin1(sides.second));
        if (id > 0 && left > 0 && right > 0)
            d.splitRadio.insert(id, {left, right});
    }
    std::vector<Row> confs = readTable(db, "Conferences - Expanded");
    // Sorting first decides two things below: which name wins a shared icon number, and the order
    // of the picker list.
    std::sort(confs.begin(), confs.end(),
              [](const Row &a, const Row &b) { return number(a, "Display Order") < number(b, "Display Order"); });
    for (const Row &r : confs) {
        const int id = number(r, "ID");
        // The first conference in display order keeps the icon; later ones with the same number
        // are passed over.
        if (!d.conferences.contains(number(r, "Icon Number")))
            d.conferences.insert(number(r, "Icon Number"), text(r, "Abbreviated Name"));
        // Accepts 10, 20 and so on up to 110; 15 and 120 are left out.
        if (id >= 10 && id <= 110 && id % 10 == 0)
            d.pickerConferences << text(r, "Short Name");
    }
    for (const Row &r : readTable(db, "Bowls"))
        if (number(r, "Icon ID") > 0)
            d.bowls.insert(number(r, "Icon ID"), text(r, "Short Name"));
    sqlite3_close(db);
    return d;
}

} // namespace strips
