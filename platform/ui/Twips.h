#pragma once
// Window and control coordinates are kept in twips (1/1440 inch); the screen works in pixels. The
// conversion follows the primary screen's logical resolution: 15 twips a pixel at 96 dots per inch.

class QWidget;

namespace vtx::platform {

double twipsPerPixelX();
double twipsPerPixelY();

// Rounded to whole twips or pixels.
int pixelsToTwipsX(int pixels);
int pixelsToTwipsY(int pixels);
int twipsToPixelsX(int twips);
int twipsToPixelsY(int twips);

// A top-level window in twips: its position is that of its frame, its size that of its inside, so
// that a size read and written back does not grow by the frame the window manager adds.
int windowLeftTwips(const QWidget *window);
int windowTopTwips(const QWidget *window);
int windowWidthTwips(const QWidget *window);
int windowHeightTwips(const QWidget *window);
// `kept`: the place is one the window keeps (where the user left it), as placeFrameAt has it.
void moveWindowTwips(QWidget *window, int left, int top, bool kept = false);
void resizeWindowTwips(QWidget *window, int width, int height);

} // namespace vtx::platform
