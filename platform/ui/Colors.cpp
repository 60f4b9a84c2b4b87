#include "platform/ui/Colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace vtx::platform {

bool isSystemColorValue(qint32 value)
{
    return (static_cast<quint32>(value) & 0x80000000u) != 0;
}

QColor systemColor(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 0:  // scroll bar
    case 15: // button face
    case 4:  // menu
        return pal.color(QPalette::Button);
    case 1:  // desktop
    case 12: // application workspace
        return pal.color(QPalette::Dark);
    case 2:  // active caption
    case 13: // highlight
        return pal.color(QPalette::Highlight);
    case 3: // inactive caption
        return pal.color(QPalette::Inactive, QPalette::Highlight);
    case 5: // window
        return pal.color(QPalette::Base);
    case 6:  // window frame
    case 21: // 3D dark shadow
        return pal.color(QPalette::Shadow);
    case 7:  // menu text
    case 18: // button text
        return pal.color(QPalette::ButtonText);
    case 8: // window text
        return pal.color(QPalette::Text);
    case 9:  // caption text
    case 14: // highlight text
        return pal.color(QPalette::HighlightedText);
    case 10: // active border
    case 11: // inactive border
    case 22: // 3D light
        return pal.color(QPalette::Midlight);
    case 16: // button shadow
        return pal.color(QPalette::Dark);
    case 17: // grey text
        return pal.color(QPalette::Disabled, QPalette::Text);
    case 19: // inactive caption text
        return pal.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20: // button highlight
        return pal.color(QPalette::Light);
    case 23: // tool-tip text
        return pal.color(QPalette::ToolTipText);
    case 24: // tool-tip background
        return pal.color(QPalette::ToolTipBase);
    default:
        return QColor(Qt::black);
    }
}

QColor colorFromValue(qint32 value)
{
    if (isSystemColorValue(value))
        return systemColor(static_cast<int>(static_cast<quint32>(value) & 0xFFu));
    const quint32 v = static_cast<quint32>(value);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

qint32 colorValue(const QColor &colour)
{
    return rgbValue(colour.red(), colour.green(), colour.blue());
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    if (!colour.isValid()) {
        widget->setPalette(QPalette()); // nothing of its own: all inherited
        return;
    }
    QPalette p = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, colour);
    widget->setPalette(p);
}

} // namespace vtx::platform
