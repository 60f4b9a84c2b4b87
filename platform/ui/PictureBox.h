#pragma once
// A picture shown in a box of a window: at its own size where it fits, else scaled down to the box with
// its proportions kept, smoothly, so that a picture drawn for a larger box shows whole and not as the
// middle of itself.

class QLabel;
class QPixmap;

namespace vtx::platform {

void showPicture(QLabel *box, const QPixmap &picture);

} // namespace vtx::platform
