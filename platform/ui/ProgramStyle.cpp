#include "platform/ui/ProgramStyle.h"

#include <QApplication>
#include <QStyleOption>
#include <QWidget>

namespace vtx::platform {

ProgramStyle::ProgramStyle(QStyle *base) : QProxyStyle(base) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The arrows and the like point the other way for right-to-left text: one kept icon for each direction.
    const Qt::LayoutDirection direction = option   ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    const quint64 key = (quint64(icon) << 1) | (direction == Qt::RightToLeft ? 1 : 0);
    const auto kept = m_icons.constFind(key);
    if (kept != m_icons.constEnd())
        return *kept;
    QIcon loaded = QProxyStyle::standardIcon(icon, option, widget);
    m_icons.insert(key, loaded);
    return loaded;
}

// A new desktop theme or style brings its own icons.
void ProgramStyle::polish(QApplication *app)
{
    m_icons.clear();
    QProxyStyle::polish(app);
}

void ProgramStyle::unpolish(QApplication *app)
{
    m_icons.clear();
    QProxyStyle::unpolish(app);
}

void applyProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
}

} // namespace vtx::platform
