#pragma once
// Picture strips: one PNG file whose equal cells, side by side in one row, are the pictures of an image
// list (the program's "tools32.dll" is the file tools32.png).

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <optional>

namespace vtx::platform {

// The file of a strip the program names the old way ("tools32.dll"): the same base name with ".png".
QString pictureStripFileName(const QString &programFileName);

// The cells of a strip, left to right; empty when the picture is narrower than the cell count.
QList<QImage> cutPictureStrip(const QImage &strip, int cellCount);

// Nothing when the file is missing or unreadable, or the count does not fit it.
std::optional<QList<QImage>> loadPictureStrip(const QString &path, int cellCount);

// The same cells as pixmaps, made once a run for each reading of the file.
std::optional<QList<QPixmap>> loadPictureStripPixmaps(const QString &path, int cellCount);

} // namespace vtx::platform
