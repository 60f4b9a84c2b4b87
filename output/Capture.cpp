/*
 * Takes pictures of windows and controls, saves them as BMP files, and sets or clears the desktop
 * wallpaper. Capture_Wallpaper asks the user, then calls Save_Capture, which takes the picture
 * through Capture_Window for the whole window or Capture_Control for one control. Capture_Control
 * works out where the control sits and hands that rectangle to Capture_Window, except for a grid
 * that paints itself. A null QImage means failure along this path, and Save_Capture turns it into
 * false. The file has to be complete before the desktop is asked to use it, because the desktop is
 * given a path and not the picture.
 */
#include "output/Capture.h"

#include "core/Settings.h"
#include "core/Startup.h"
#include "core/StatusBar.h"
#include "core/globals.h"
#include "platform/os/WholeFile.h"
#include "platform/shell/Wallpaper.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

namespace vtx::output {

using platform::MessageBox;
using platform::MousePointer;
using platform::setMousePointer;

namespace {

// An 8-bit screen's colours: the 6 x 6 x 6 colour cube and a ramp of greys, 256 in all.
QList<QRgb> eightBitPalette()
{
    QList<QRgb> colours;
    // Six levels per channel, 51 apart, reach from 0 to 255 (5 * 51) and give 216 colours.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colours.append(qRgb(r * 51, g * 51, b * 51));
    // The 40 places left after the cube take greys from 8 (i = 0) up to 242 (39 * 6 + 8). The loop
    // stops at 256 entries, the limit of an indexed 8-bit image.
    for (int i = 0; colours.size() < 256; ++i)
        colours.append(qRgb(i * 6 + 8, i * 6 + 8, i * 6 + 8));
    return colours;
}

} // namespace

// The path stays the same as long as the program title does, so a new capture replaces the last
// one. The folder may not exist yet; Capture_Wallpaper creates it before saving.
QString wallpaperFile()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/varsitex");
    return QDir(folder).filePath(core::programTitle() + QLatin1String(" Wallpaper.bmp"));
}

QImage Create_Bitmap_Picture(const QImage &bitmap, const QList<QRgb> &palette)
{
    // An empty palette means no conversion, and a null picture stays null so that callers can
    // still test for it.
    if (palette.isEmpty() || bitmap.isNull())
        return bitmap;
    return bitmap.convertToFormat(QImage::Format_Indexed8, palette);
}

QImage Capture_Window(QWidget *window, int client, int x, int y, int width, int height)
{
    if (!window || width <= 0 || height <= 0)
        return QImage();
    QScreen *screen = window->screen();
    QPixmap shot;
    // A hidden window has no pixels on the screen to grab, so it goes straight to the painting
    // below.
    if (screen && window->isVisible()) {
        if (client) {
            shot = screen->grabWindow(window->winId(), x, y, width, height);
        } else {
            // Window id 0 stands for the screen, so x and y are moved by the frame's corner: with
            // the frame at (100, 50), a request for (10, 10) grabs from (110, 60).
            const QRect frame = window->frameGeometry();
            shot = screen->grabWindow(0, frame.x() + x, frame.y() + y, width, height);
        }
    }
    // A grab of any other size than asked counts as failed too. The size is in the pixmap's own
    // pixels, so at a screen scale of 2 a request for 800 x 600 comes back as 1600 x 1200 and the
    // window paints itself.
    if (shot.isNull() || shot.size() != QSize(width, height)) {
        // Desktops that keep the screen to themselves: the window paints the picture instead.
        QPoint origin(x, y);
        // QWidget::grab counts from the inside corner, while x and y count from the frame's corner
        // here. With a border 8 wide and a title bar 30 high, (0, 0) becomes (-8, -30).
        if (!client)
            origin -= window->geometry().topLeft() - window->frameGeometry().topLeft();
        shot = window->grab(QRect(origin, QSize(width, height)));
    }
    const bool paletteScreen = screen && screen->depth() == 8;
    return Create_Bitmap_Picture(shot.toImage(), paletteScreen ? eightBitPalette() : QList<QRgb>());
}

QImage Capture_Control(QWidget *window, QWidget *control, int /*inContainer*/)
{
    if (!control)
        return QImage();
    // The grid paints its own cells, also where it is scrolled or covered.
    if (control->objectName() == QLatin1String("vsfMain"))
        return control->grab().toImage();
    // mapTo needs an ancestor of the control. A null window, or one the control does not sit in,
    // gives way to the control's own top-level window; if the control is that window, the position
    // is simply (0, 0).
    if (!window || !window->isAncestorOf(control))
        window = control->window();
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    return Capture_Window(window, 1, at.x(), at.y(), control->width(), control->height());
}

bool Save_Capture(QWidget *window, const QString &path, int wholeWindow, QWidget *control, int inContainer)
{
    // -1 without a window falls through to the control, and a null control then yields a null
    // picture and false.
    const QImage picture = wholeWindow == -1 && window
                               ? Capture_Window(window, 1, 0, 0, window->width(), window->height())
                               : Capture_Control(window, control, inContainer);
    if (picture.isNull())
        return false;
    // Written beside the old picture and put in its place only when whole: on a full disk the picture the
    // desktop shows now stays as it was.
    QSaveFile file(path);
    // The steps stop at the first failure. Without a commit, QSaveFile discards its temporary file
    // when it goes out of scope.
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "BMP") && platform::os::commitWhole(file);
}

void Capture_Wallpaper(QWidget *control, int wholeWindow, int inContainer)
{
    // Fixed before the question opens, because a message box becomes the active window while it is
    // shown.
    QWidget *window = QApplication::activeWindow();
    if (!window && control)
        window = control->window();

    const auto answer = MessageBox::show(
        QLatin1String("Capture current screen as your desktop wallpaper?") + core::g_CrLf2 +
            QLatin1String("NOTE: This process will overwrite your current wallpaper settings and can take a few "
                          "seconds to complete."),
        MessageBox::Question, MessageBox::OkCancel, QString(), 2);
    if (answer != MessageBox::OkButton)
        return;

    setMousePointer(MousePointer::Hourglass);
    core::Show_Status_Text(QStringLiteral("Capturing screen as wallpaper..."));
    core::Show_Progress(50);
    const QString path = wallpaperFile();
    // QSaveFile does not create folders, so the first capture would fail to open its file without
    // this.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The window repaints where the question stood before its picture is taken.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QString reason;
    bool set = false;
    // The desktop is asked only after a successful save. The two failures get different texts: a
    // refused wallpaper still leaves a usable file, whose path is added to the reason, while a
    // failed save names the path that could not be written.
    if (window && Save_Capture(window, path, wholeWindow, control, inContainer)) {
        set = platform::shell::setDesktopWallpaper(path, &reason);
        // The picture is there for the desktop's own wallpaper settings.
        if (!set)
            reason += QLatin1String("  The picture of your screen is saved as ") + path + QLatin1Char('.');
    } else
        reason = QLatin1String("The picture of the screen could not be saved as ") + path + QLatin1Char('.');
    setMousePointer(MousePointer::Default);
    core::Show_Progress(90);
    core::Show_Progress(100);
    // Stands for the system's asterisk sound that ends the capture.
    QApplication::beep();

    if (!set) {
        MessageBox::show(QLatin1String("Your screen could not be set as your desktop wallpaper.") + core::g_CrLf2 +
                             reason,
                         MessageBox::Exclamation);
        return;
    }
    // The reminder appears only while the setting reads "1"; answering No below stores "0" and
    // silences it for later captures.
    if (core::Read_Setting(QStringLiteral("Alerts"), QStringLiteral("NewWallpaper")) != QLatin1String("1"))
        return;
    const auto again = MessageBox::show(
        QLatin1String("An image of your current screen has been set as your desktop wallpaper.") + core::g_CrLf2 +
            QLatin1String("NOTE: Please do not confuse your new wallpaper with the ") + core::programTitle() +
            QLatin1String(" program.  The desktop wallpaper image is merely a static picture and does not accept "
                          "input from your mouse or keyboard.") +
            core::g_CrLf2 +
            QLatin1String("To update your wallpaper in the future, simply repeat this capture process.") +
            core::g_CrLf2 + QLatin1Char('\n') +
            QLatin1String("Would you like to see this reminder message again in the future?"),
        MessageBox::Question, MessageBox::YesNo);
    if (again == MessageBox::No)
        core::Write_Setting(QStringLiteral("Alerts"), QStringLiteral("NewWallpaper"), QStringLiteral("0"));
}

void Clear_Wallpaper()
{
    const auto answer = MessageBox::show(
        QLatin1String("Clear your current desktop wallpaper?") + core::g_CrLf2 +
            QLatin1String("NOTE: This process will clear your current desktop wallpaper, even if if was not originally "
                          "set by ") +
            core::programTitle() + QLatin1String(", and can take a few seconds to complete."),
        MessageBox::Question, MessageBox::OkCancel, QString(), 2);
    if (answer != MessageBox::OkButton)
        return;

    setMousePointer(MousePointer::Hourglass);
    core::Show_Status_Text(QStringLiteral("Clearing wallpaper..."));
    // 50, 90 and 100 are fixed marks around one blocking call, not a measure of its work.
    core::Show_Progress(50);
    QString reason;
    const bool cleared = platform::shell::clearDesktopWallpaper(&reason);
    core::Show_Progress(90);
    core::Show_Progress(100);
    QApplication::beep();
    setMousePointer(MousePointer::Default);
    if (!cleared)
        MessageBox::show(QLatin1String("Your desktop wallpaper could not be cleared.") + core::g_CrLf2 + reason,
                         MessageBox::Exclamation);
}

} // namespace vtx::output
