#include "platform/ui/PictureStrip.h"

#include <QFileInfo>
#include <QImageReader>

namespace vtx::platform {

QString pictureStripFileName(const QString &programFileName)
{
    const QFileInfo info(programFileName);
    const QString base = info.completeBaseName();
    return base.isEmpty() ? QString() : base + QLatin1String(".png");
}

QList<QImage> cutPictureStrip(const QImage &strip, int cellCount)
{
    QList<QImage> cells;
    if (strip.isNull() || cellCount <= 0 || strip.width() < cellCount)
        return cells;
    const int cellWidth = strip.width() / cellCount;
    cells.reserve(cellCount);
    for (int i = 0; i < cellCount; ++i)
        cells.append(strip.copy(i * cellWidth, 0, cellWidth, strip.height()));
    return cells;
}

std::optional<QList<QImage>> loadPictureStrip(const QString &path, int cellCount)
{
    QImageReader reader(path, "png");
    QImage strip;
    if (!reader.read(&strip))
        return std::nullopt;
    QList<QImage> cells = cutPictureStrip(strip, cellCount);
    if (cells.isEmpty())
        return std::nullopt;
    return cells;
}

} // namespace vtx::platform
