/*
 * Keeps the mixed state in dynamic properties of the button's QAction, so every ToolButton copy
 * for that action sees it. Entering it stores the icon and shows a faded copy; leaving it puts the
 * stored icon back.
 */
#include "platform/ui/ToolButtonMixed.h"

#include <QAction>
#include <QIcon>
#include <QPainter>

namespace vtx::platform {

namespace {
const char *const kMixed = "vtxMixedState";
const char *const kIcon = "vtxUnmixedIcon";

QIcon faded(const QIcon &icon)
{
    QIcon out;
    // An icon that lists no sizes, such as a null one, comes out null.
    for (const QSize &size : icon.availableSizes()) {
        const QPixmap normal = icon.pixmap(size);
        QPixmap pale(normal.size());
        pale.fill(Qt::transparent);
        QPainter painter(&pale);
        painter.setOpacity(0.4);
        painter.drawPixmap(0, 0, normal);
        painter.end();
        out.addPixmap(pale);
    }
    return out;
}
} // namespace

bool mixedState(const ToolButton &button)
{
    return !button.isNull() && button.action()->property(kMixed).toBool();
}

void setMixedState(ToolButton button, bool mixed)
{
    // Stopping at an unchanged state keeps a second call from storing the faded icon as the
    // original.
    if (button.isNull() || !button.action()->isCheckable() || mixedState(button) == mixed)
        return;
    QAction *action = button.action();
    if (mixed) {
        button.setPressed(false);
        action->setProperty(kIcon, QVariant::fromValue(action->icon()));
        action->setIcon(faded(action->icon()));
    } else {
        // Only the picture comes back; the button stays unpressed.
        action->setIcon(action->property(kIcon).value<QIcon>());
    }
    action->setProperty(kMixed, mixed);
}

} // namespace vtx::platform
