/*
 * Takes apart and inverts the "|"-separated tags of lists, splits texts without empty parts and
 * handles colours packed in one integer. The tag routines cut at the bars, and
 * checkedSortDirection builds on Get_Tag_Tail; the colour routines agree on red in the lowest
 * byte, then green, then blue.
 */
#include "core/ListTags.h"

#include <algorithm>

namespace vtx::core {

QString Sort_Tag_Default(const QString &tag)
{
    if (tag.isEmpty())
        return QStringLiteral("ASC");
    const qsizetype bar = tag.indexOf(QLatin1Char('|'));
    return bar < 0 ? tag : tag.left(bar);
}

QString Get_Tag_Tail(const QString &tag)
{
    const qsizetype bar = tag.indexOf(QLatin1Char('|'));
    // Without a bar the whole tag is the tail, so a plain "DESC" still reads as descending in
    // checkedSortDirection.
    return bar < 0 ? tag : tag.mid(bar + 1);
}

QString Get_Tag_Field(const QString &tag, int n)
{
    if (n < 1)
        return {};
    // Empty fields keep their place: field 3 of "12||x" is "x", and a number past the end gives an
    // empty text.
    return tag.split(QLatin1Char('|')).value(n - 1);
}

QString Invert_Sort_Tag(const QString &tag)
{
    if (tag == QLatin1String("ASC|ASC"))
        return QStringLiteral("DESC|DESC");
    if (tag == QLatin1String("DESC|DESC"))
        return QStringLiteral("ASC|ASC");
    if (tag == QLatin1String("ASC|DESC"))
        return QStringLiteral("DESC|ASC");
    if (tag == QLatin1String("DESC|ASC"))
        return QStringLiteral("ASC|DESC");
    return {};
}

QString Sort_Order_Name(const QString &direction)
{
    return direction == QLatin1String("ASC") ? QStringLiteral("Ascending") : QStringLiteral("Descending");
}

QString checkedSortDirection(const QString &tag)
{
    return Get_Tag_Tail(tag).trimmed().compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0 ? QStringLiteral("DESC")
                                                                                                : QStringLiteral("ASC");
}

QStringList Split_No_Empty(const QString &text, const QString &delimiter, int limit, Qt::CaseSensitivity compare)
{
    QStringList parts;
    if (text.isEmpty() || limit == 0)
        return parts;
    if (delimiter.isEmpty()) {
        parts.append(text);
        return parts;
    }
    qsizetype from = 0;
    // The limit counts pieces before empty ones are dropped. "a,b,c" with limit 2 yields "a" and
    // the rest "b,c", which is removed below because it still holds a comma; a negative limit
    // splits throughout.
    while (limit < 0 || parts.size() < limit - 1) {
        const qsizetype at = text.indexOf(delimiter, from, compare);
        if (at < 0)
            break;
        parts.append(text.mid(from, at - from));
        from = at + delimiter.size();
    }
    parts.append(text.mid(from));
    parts.removeIf([](const QString &p) { return p.isEmpty(); });
    // With a limit the last part may still hold delimiters; it is not a clean part.
    if (!parts.isEmpty() && limit > 0 && parts.last().contains(delimiter, compare))
        parts.removeLast();
    return parts;
}

int Get_Color_Component(qint32 colour, int part)
{
    // Unsigned, because % on a negative colour would give a negative remainder.
    const quint32 c = static_cast<quint32>(colour);
    switch (part) {
    case 0:
        return static_cast<int>(c % 256);
    case 1:
        return static_cast<int>((c / 256) % 256);
    case 2:
        return static_cast<int>((c / 65536) % 256);
    default:
        return 0;
    }
}

qint32 shadeForWindowColor(qint32 windowColour)
{
    const int r = Get_Color_Component(windowColour, 0);
    const int g = Get_Color_Component(windowColour, 1);
    const int b = Get_Color_Component(windowColour, 2);
    if (r == 255 && g == 255 && b == 255)
        return 247 | (247 << 8) | (247 << 16);
    // With all parts below 248 the colour is lightened: 200 becomes 220, and 240 is capped at 255.
    // Otherwise it is darkened: 255, 250, 240 become 247, 242, 232.
    const double factor = r < 248 && g < 248 && b < 248 ? 1.1 : 0.97;
    const auto scale = [factor](int v) { return std::min(255, static_cast<int>(v * factor)); };
    return scale(r) | (scale(g) << 8) | (scale(b) << 16);
}

qint32 Parse_RGB(const QString &text, qint32 defaultColour)
{
    if (text.isEmpty() || text == QLatin1String(" ") || text == QLatin1String("-1"))
        return defaultColour;
    const QStringList p = text.split(QLatin1Char(','));
    if (p.size() < 3)
        return defaultColour;
    const int r = p[0].trimmed().toInt(), g = p[1].trimmed().toInt(), b = p[2].trimmed().toInt();
    // Only the low byte of a number is kept, so 256 counts as 0, as does a text that is no number;
    // fields after the third are ignored.
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

} // namespace vtx::core
