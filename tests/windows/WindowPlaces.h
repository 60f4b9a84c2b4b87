#pragma once
// Where a window stands, as the walks judge and report it.

#include "platform/ui/ScreenMetrics.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace vtx::test {

// The frame a window has, counted from its corner where no window manager gives one.
inline QRect frameOrMargins(const QWidget *window)
{
    return window->frameGeometry() != window->geometry()
               ? window->frameGeometry()
               : QRect(window->pos(), window->size().grownBy(platform::windowFrameMargins(window)));
}

// "W x H at X,Y".
inline QString placeText(const QRect &r)
{
    return QStringLiteral("%1 x %2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// What a frame outside the work area is reported as.
inline QString outsideText(const QRect &frame, const QRect &area)
{
    return QStringLiteral("frame %1, outside the work area %2 x %3")
        .arg(placeText(frame))
        .arg(area.width())
        .arg(area.height());
}

} // namespace vtx::test
