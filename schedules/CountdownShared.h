#pragma once
// What the countdown window's source files share: its settings section and its rectangles in twips.

#include "platform/ui/Twips.h"

#include <QRect>
#include <QString>

namespace vtx::schedules {

inline const QString kCountdownSection = QStringLiteral("Options");

inline QRect countdownRect(int x, int y, int w, int h)
{
    return {platform::twipsToPixelsX(x), platform::twipsToPixelsY(y), platform::twipsToPixelsX(w),
            platform::twipsToPixelsY(h)};
}

} // namespace vtx::schedules
