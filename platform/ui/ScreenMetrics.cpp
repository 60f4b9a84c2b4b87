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

QSize screenPixels()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The server knows them exactly; the program's pixels times their ratio may be one off, the program's
    // size having been rounded from the screen's.
    if (QGuiApplication::screens().size() == 1)
        if (const auto pixels = x11ScreenPixels())
            return *pixels;
    const qreal ratio = screen->devicePixelRatio();
    return QSize(static_cast<int>(std::lround(screen->size().width() * ratio)),
                 static_cast<int>(std::lround(screen->size().height() * ratio)));
}

int desktopDotsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchX() * screen->devicePixelRatio())) : 96;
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

namespace {

// The frame a window was last seen in, kept with it: where it was closed.
const char kSeenFrame[] = "vtxSeenFrame";

QMargins seen(const QWidget *window, const QMargins &frame)
{
    const_cast<QWidget *>(window)->setProperty(kSeenFrame, QVariant::fromValue(frame));
    if (window->isVisible())
        lastFrame() = frame;
    return frame;
}

} // namespace

QMargins windowFrameMargins(const QWidget *window)
{
    // A window that asks for no frame (the splash) gets none.
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    // Once hidden, the frame it was shown in: a window manager may tell a window it let go of that its frame
    // is nothing (openbox), and Qt may forget it.
    const QVariant kept = window->property(kSeenFrame);
    if (kept.isValid() && !window->isVisible())
        return kept.value<QMargins>();
    if (onX11()) {
        if (!x11WindowManagerRunning())
            return QMargins(); // nothing frames the window
        // As the window manager tells it, before Qt's reckoning: Qt may not hear of a frame the window manager
        // tells only once it has framed the window (fluxbox), and reckons one it found by itself in rounded
        // places of its own pixels, a pixel more or less with where the window stands.
        if (const auto told = frameExtents(const_cast<QWidget *>(window), false))
            return seen(window, *told);
    }
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    if (frame != inside)
        return seen(window, QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                                     frame.right() - inside.right(), frame.bottom() - inside.bottom()));
    if (kept.isValid())
        return kept.value<QMargins>();
    if (onX11() && lastFrame())
        return *lastFrame();
    const int border = sizingBorderMultiplier();
    return QMargins(border, captionHeightPixels() + border, border, border);
}

QRect windowFrame(const QWidget *window)
{
    const QMargins frame = windowFrameMargins(window);
    return QRect(window->geometry().topLeft() - QPoint(frame.left(), frame.top()), window->size().grownBy(frame));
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
