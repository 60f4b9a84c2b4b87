#include "platform/ui/PictureStrip.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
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
    // Windows read their strips at every opening: each file is decoded once, and again only when it
    // changes on disk.
    struct Kept {
        qint64 size;
        QDateTime modified;
        QList<QImage> cells;
    };
    static QHash<QString, Kept> kept;
    const QFileInfo file(path);
    const QString key = path + QLatin1Char('\n') + QString::number(cellCount);
    if (const auto found = kept.constFind(key);
        found != kept.constEnd() && file.exists() && found->size == file.size() && found->modified == file.lastModified())
        return found->cells;
    kept.remove(key);
    QImageReader reader(path, "png");
    QImage strip;
    if (!reader.read(&strip))
        return std::nullopt;
    QList<QImage> cells = cutPictureStrip(strip, cellCount);
    if (cells.isEmpty())
        return std::nullopt;
    kept.insert(key, Kept{file.size(), file.lastModified(), cells});
    return cells;
}

} // namespace vtx::platform
