#include "history/ConferenceFacts.h"

#include "output/OutsidePrograms.h"

namespace vtx::history {

QStringList membershipEntries(const QString &field)
{
    QStringList entries = field.split(QLatin1Char('|'));
    entries.removeLast(); // what follows the last "|" is not an entry
    for (QString &entry : entries)
        entry = entry.trimmed();
    return entries;
}

QString entrySchool(const QString &entry)
{
    const int at = entry.indexOf(QLatin1String("  ("));
    return at < 0 ? entry : entry.left(at);
}

QString divisionMark(int id)
{
    switch (id) {
    case 11:
        return QStringLiteral("  (A)");
    case 12:
        return QStringLiteral("  (C)");
    case 31:
        return QStringLiteral("  (N)");
    case 32:
        return QStringLiteral("  (S)");
    case 51:
    case 61:
    case 91:
        return QStringLiteral("  (E)");
    case 52:
    case 62:
    case 92:
        return QStringLiteral("  (W)");
    default:
        return QString();
    }
}

QString divisionFamilyKey(int id)
{
    switch (id) {
    case 11:
    case 12:
        return QStringLiteral("  * Division Key:  (A) = Atlantic Division;  (C) = Coastal Division");
    case 31:
    case 32:
        return QStringLiteral("  * Division Key:  (N) = North Division;  (S) = South Division");
    case 51:
    case 52:
    case 61:
    case 62:
    case 91:
    case 92:
        return QStringLiteral("  * Division Key:  (E) = East Division;  (W) = West Division");
    default:
        return QString();
    }
}

QString bowlTieInsText(int conference, const QList<BowlTieIn> &bowls)
{
    QString text;
    for (const BowlTieIn &b : bowls) {
        QString place;
        if (b.conf1 == conference)
            place = b.place1;
        if (b.conf2 == conference)
            place = b.place2;
        text += b.shortName + place + QLatin1String(", ");
    }
    text.replace(QLatin1Char('('), QLatin1String(" ("));
    if (text.endsWith(QLatin1String(", ")))
        text.chop(2);
    return text;
}

QString formatTelephone(const QString &number)
{
    return number.isEmpty() ? QString() : output::telephoneLayout(number);
}

} // namespace vtx::history
