#include "platform/ui/ScreenMetrics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cmath>

namespace vtx::platform {

namespace {

QStyle *style()
{
    return QApplication::style();
}

} // namespace

std::optional<QRect> workArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}

int logicalDotsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchX())) : 96;
}

int screenDepth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

int sizingBorderMultiplier()
{
    return style() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 1;
}

int captionHeightPixels()
{
    return style() ? style()->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
}

int menuBarHeightPixels()
{
    // The style gives no single figure for a menu bar: measure one with an item in it.
    QMenuBar bar;
    bar.addMenu(QStringLiteral("File"));
    return bar.sizeHint().height();
}

int verticalScrollBarWidthPixels()
{
    return style() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
}

QMargins windowFrameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    if (frame != inside)
        return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                        frame.bottom() - inside.bottom());
    const int border = sizingBorderMultiplier();
    return QMargins(border, captionHeightPixels() + border, border, border);
}

bool framesComeAfterShowing()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool isFramed(const QWidget *window)
{
    return window->frameGeometry() != window->geometry();
}

QStringList fontFamilies()
{
    return QFontDatabase::families();
}

} // namespace vtx::platform
