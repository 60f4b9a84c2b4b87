#include "platform/ui/ElidedText.h"

#include <algorithm>

namespace vtx::platform {

QString elidedLine(const QFontMetrics &metrics, const QString &line, int room)
{
    room = std::max(room, 0);
    // Every character drawn takes at least a pixel: past room + 1 of them the rest is cut off anyway.
    qsizetype shaped = qsizetype(room) + 2;
    if (line.size() <= shaped)
        return metrics.elidedText(line, Qt::ElideRight, room);
    if (line.at(shaped - 1).isHighSurrogate())
        ++shaped;
    const QChar ellipsis(0x2026);
    QString shown = metrics.elidedText(line.left(shaped), Qt::ElideRight, room);
    // Empty where not even the "..." fits.
    if (shown.isEmpty() || shown.endsWith(ellipsis))
        return shown;
    // Characters that take no room (joiners, accents) let the whole part fit: it is still cut short.
    while (!shown.isEmpty() && metrics.horizontalAdvance(shown + ellipsis) > room)
        shown.chop(1);
    return shown + ellipsis;
}

} // namespace vtx::platform
