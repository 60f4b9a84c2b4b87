#include "platform/ui/Twips.h"

#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/WindowManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace vtx::platform {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultTwipsPerPixel = 15.0; // 96 dots per inch, when there is no screen

double twipsPerPixel(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return kDefaultTwipsPerPixel;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? kTwipsPerInch / dpi : kDefaultTwipsPerPixel;
}

int toInt(double v)
{
    return static_cast<int>(std::lround(v));
}

} // namespace

double twipsPerPixelX()
{
    return twipsPerPixel(true);
}

double twipsPerPixelY()
{
    return twipsPerPixel(false);
}

int pixelsToTwipsX(int pixels)
{
    return toInt(pixels * twipsPerPixelX());
}

int pixelsToTwipsY(int pixels)
{
    return toInt(pixels * twipsPerPixelY());
}

int twipsToPixelsX(int twips)
{
    return toInt(twips / twipsPerPixelX());
}

int twipsToPixelsY(int twips)
{
    return toInt(twips / twipsPerPixelY());
}

namespace {

// Where moveWindowTwips put the window: its frame's corner as the window manager frames it, read back from
// its inside where Qt may not have heard of the frame (fluxbox) or may have forgotten it once the window
// was hidden; a window reopened at a corner read from its inside would stand a title bar lower each time.
QPoint placedAt(const QWidget *window)
{
    if (!window->isWindow() || !framesComeAfterShowing())
        return window->pos();
    return windowFrame(window).topLeft();
}

} // namespace

int windowLeftTwips(const QWidget *window)
{
    return pixelsToTwipsX(placedAt(window).x());
}

int windowTopTwips(const QWidget *window)
{
    return pixelsToTwipsY(placedAt(window).y());
}

int windowWidthTwips(const QWidget *window)
{
    return pixelsToTwipsX(window->width());
}

int windowHeightTwips(const QWidget *window)
{
    return pixelsToTwipsY(window->height());
}

void moveWindowTwips(QWidget *window, int left, int top, bool kept)
{
    placeFrameAt(window, QPoint(twipsToPixelsX(left), twipsToPixelsY(top)), kept);
}

void resizeWindowTwips(QWidget *window, int width, int height)
{
    window->resize(twipsToPixelsX(width), twipsToPixelsY(height));
}

} // namespace vtx::platform
