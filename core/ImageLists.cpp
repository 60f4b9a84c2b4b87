#include "core/ImageLists.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace vtx::core {

namespace {

// A small filled triangle in the desktop's shadow colour, pointing down or up.
QPixmap sortArrow(bool down)
{
    constexpr int size = 12;
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    if (down) {
        path.moveTo(2, 4);
        path.lineTo(10, 4);
        path.lineTo(6, 9);
    } else {
        path.moveTo(2, 8);
        path.lineTo(10, 8);
        path.lineTo(6, 3);
    }
    path.closeSubpath();
    p.fillPath(path, QGuiApplication::palette().color(QPalette::Dark));
    return pm;
}

} // namespace

MainImageLists::MainImageLists()
{
    imlLSVSortArrows.add(sortArrow(true));
    imlLSVSortArrows.add(sortArrow(false));
    // The style's own arrows, made once: asking the style for an icon costs a search of the icon theme.
    const struct {
        QStyle::StandardPixmap picture;
        const char *key;
    } steps[] = {{QStyle::SP_MediaSkipBackward, "bmonth"}, {QStyle::SP_MediaSeekBackward, "bweek"},
                 {QStyle::SP_ArrowLeft, "bday"},           {QStyle::SP_ArrowRight, "fday"},
                 {QStyle::SP_MediaSeekForward, "fweek"},   {QStyle::SP_MediaSkipForward, "fmonth"}};
    for (const auto &s : steps)
        imlTimeMachineIcons.add(QApplication::style()->standardIcon(s.picture).pixmap(16, 16),
                                QLatin1String(s.key));
}

MainImageLists &mainImageLists()
{
    // Never destroyed: pictures cannot be released once the application object is gone.
    static MainImageLists *lists = new MainImageLists;
    return *lists;
}

} // namespace vtx::core
