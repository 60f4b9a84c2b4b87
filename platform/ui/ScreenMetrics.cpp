#include "platform/ui/ScreenMetrics.h"

#include "platform/ui/WindowManager.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cmath>
#include <map>

namespace vtx::platform {

namespace {

QStyle *style()
{
    return QApplication::style();
}

// The frames the window manager last put round windows of the program, by the kind of window: the frame a
// window it has not framed yet will get, where the window manager does not say so itself. A window manager
// frames a dialog otherwise than a main window (marco's themes), and one the user can size otherwise than
// one of a fixed size (openbox's grip below it).
using FrameKind = std::pair<int, bool>;

FrameKind frameKind(const QWidget *window)
{
    return {int(window->windowType()), window->minimumSize() != window->maximumSize()};
}

std::map<FrameKind, QMargins> &lastFrames()
{
    static std::map<FrameKind, QMargins> frames;
    return frames;
}

std::optional<QMargins> lastFrame(const QWidget *window)
{
    const auto &frames = lastFrames();
    if (const auto same = frames.find(frameKind(window)); same != frames.end())
        return same->second;
    // Else the largest of any kind: a frame counted too large leaves the window whole in the work area.
    std::optional<QMargins> largest;
    for (const auto &[kind, frame] : frames)
        largest = largest
                      ? QMargins(std::max(largest->left(), frame.left()), std::max(largest->top(), frame.top()),
                                 std::max(largest->right(), frame.right()), std::max(largest->bottom(), frame.bottom()))
                      : frame;
    return largest;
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
    // Where the desktop's text is larger than the screen's pixels (1.25, 2), the area in the program's pixels
    // is rounded from the screen's and may reach past it by part of a pixel (a work area 1,055 of the
    // screen's pixels tall at 200%): only whole pixels of the program's that lie inside are the work area.
    QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != 1) {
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
        lastFrames()[frameKind(window)] = frame;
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
    const int border = sizingBorderMultiplier();
    if (onX11()) {
        if (const auto last = lastFrame(window))
            return *last;
        // A window manager that has framed nothing of the program yet and does not answer for a frame
        // (marco, Window Maker) is counted a frame as large as window managers give: a title bar and thick
        // borders, and a bar to size the window by below (Window Maker's 9 pixels). Counted too small, the
        // first window (the countdown at the bottom right) would pass the work area once framed.
        const int thick = std::max(border, 5);
        return QMargins(thick, captionHeightPixels() + thick, thick, 2 * thick);
    }
    return QMargins(border, captionHeightPixels() + border, border, border);
}

QRect windowFrame(const QWidget *window)
{
    const QMargins frame = windowFrameMargins(window);
    const QSize size = window->size().grownBy(frame);
    // Where the window was seen, its frame's corner as the server had it.
    if (const auto corner = frameCorner(window))
        return QRect(*corner, size);
    return QRect(window->geometry().topLeft() - QPoint(frame.left(), frame.top()), size);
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
