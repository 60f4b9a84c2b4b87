#include "platform/ui/ScreenMetrics.h"

#include "platform/ui/WindowManager.h"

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

// The frame the window manager last put round a window of the program: the frame a window it has not
// framed yet will get, where the window manager does not say so itself.
std::optional<QMargins> &lastFrame()
{
    static std::optional<QMargins> frame;
    return frame;
}

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

std::optional<QRect> workArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    // Where the desktop's text is larger than the screen's pixels by a part (1.25, 1.5), the area in the
    // program's pixels is rounded from the screen's and may reach past it by part of a pixel: only whole
    // pixels of the program's that lie inside are the work area.
    QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != std::floor(ratio)) {
        const QRect whole = screen->geometry();
        area.adjust(area.left() > whole.left() ? 1 : 0, area.top() > whole.top() ? 1 : 0, -1, -1);
    }
    return area;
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
    // A window that asks for no frame (the splash) gets none.
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    if (frame != inside) {
        lastFrame() = QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                               frame.bottom() - inside.bottom());
        return *lastFrame();
    }
    if (onX11()) {
        if (!x11WindowManagerRunning())
            return QMargins(); // nothing frames the window
        if (const auto answered = frameExtents(const_cast<QWidget *>(window), false))
            return *answered;
        if (lastFrame())
            return *lastFrame();
    }
    const int border = sizingBorderMultiplier();
    return QMargins(border, captionHeightPixels() + border, border, border);
}

bool framesComeAfterShowing()
{
    return onX11() && x11WindowManagerRunning();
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
