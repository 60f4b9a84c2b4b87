#include "mainwindow/frmSplash.h"

#include "core/Placement.h"
#include "core/Toolbars.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace vtx::mainwindow {

frmSplash::frmSplash(QWidget *parent)
    // Past the window manager: one that does not take a window's wish for no frame (twm) framed it, a title bar
    // past the bottom of the screen.
    : QDialog(parent,
              Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setWindowIcon(core::Load_Res_Icon(1));

    imgSplash = new QLabel(this);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgSplash);
    // Without its picture the splash is a black window of its size.
    platform::ImageList pictures;
    QSize size(platform::twipsToPixelsX(6075), platform::twipsToPixelsY(9105));
    if (core::Load_ImageList_Strip(&pictures, core::Pick_By_Color_Depth(QStringLiteral("spl16.dll"),
                                                                        QStringLiteral("spl32.dll")),
                                   1) &&
        pictures.count() > 0) {
        imgSplash->setPixmap(pictures.picture(1));
        // The window is its picture, whatever the desktop's text size: larger text does not enlarge it.
        size = pictures.picture(1).deviceIndependentSize().toSize();
    }
    // A picture larger than the work area (larger desktop text on a laptop's screen) is shown whole, smaller.
    if (const auto area = platform::workArea();
        area && (size.width() > area->width() || size.height() > area->height())) {
        size = size.scaled(area->size(), Qt::KeepAspectRatio);
        imgSplash->setScaledContents(true);
    }
    setFixedSize(size);
    core::Center_In_Work_Area(this);
}

} // namespace vtx::mainwindow
