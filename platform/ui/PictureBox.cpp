/*
 * Puts a pixmap on a label, shrinking it only when its size in logical pixels exceeds the label's
 * contents area.
 */
#include "platform/ui/PictureBox.h"

#include <QLabel>
#include <QPixmap>

namespace vtx::platform {

void showPicture(QLabel *box, const QPixmap &picture)
{
    if (!box)
        return;
    const QSize room = box->contentsRect().size();
    const QSize size = picture.deviceIndependentSize().toSize();
    if (picture.isNull() || room.isEmpty() || (size.width() <= room.width() && size.height() <= room.height())) {
        box->setPixmap(picture);
        return;
    }
    const qreal ratio = picture.devicePixelRatio();
    // Scaled in device pixels: 400x200 at ratio 2 in a 100x100 box becomes 200x100, shown as
    // 100x50.
    QPixmap scaled = picture.scaled(room * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    box->setPixmap(scaled);
}

} // namespace vtx::platform
