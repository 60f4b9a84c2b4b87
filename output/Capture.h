#pragma once
// Pictures of windows and controls, and the desktop wallpaper made from them.

#include <QImage>
#include <QList>
#include <QString>

class QWidget;

namespace vtx::output {

// Asks, then makes a picture of the active window (whole -1) or of `control` the desktop wallpaper.
// inContainer is kept for the callers; a control's place is found however deep it sits.
void Capture_Wallpaper(QWidget *control, int wholeWindow, int inContainer);
// Asks, then leaves the desktop without a wallpaper picture.
void Clear_Wallpaper();

// Saves a picture of the window's inside (whole -1) or of the control as a bitmap file.
bool Save_Capture(QWidget *window, const QString &path, int wholeWindow, QWidget *control, int inContainer);
// A rectangle in pixels of the window's inside (client non-zero) or of the window with its frame.
QImage Capture_Window(QWidget *window, int client, int x, int y, int width, int height);
QImage Capture_Control(QWidget *window, QWidget *control, int inContainer);
// The picture, or with a palette the picture in that palette's 8-bit colours.
QImage Create_Bitmap_Picture(const QImage &bitmap, const QList<QRgb> &palette = {});

// Where the wallpaper picture is kept: the user's own data folder.
QString wallpaperFile();

} // namespace vtx::output
