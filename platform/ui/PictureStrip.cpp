/*
 * Cuts a decoded PNG into equal cells and keeps them in memory between calls. Both loaders go
 * through keptStrip, which checks the file on disk at each call and decodes it when nothing is
 * kept or the file has changed. Pixmaps are built from the kept images on first request and live
 * in the same entry, so a changed file drops both together.
 */
#include "platform/ui/PictureStrip.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <sys/stat.h>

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
    // Integer division: a 100-pixel strip of 3 cells gives 33-pixel cells, and the last column is
    // left out.
    const int cellWidth = strip.width() / cellCount;
    cells.reserve(cellCount);
    for (int i = 0; i < cellCount; ++i)
        cells.append(strip.copy(i * cellWidth, 0, cellWidth, strip.height()));
    return cells;
}

namespace {

// A strip's cells as decoded, and their pixmaps once a window has asked for them.
struct KeptStrip {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    QList<QImage> cells;
    QList<QPixmap> pixmaps;
};

// Windows read their strips at every opening: each file is decoded once, and again only when it changes
// on disk. One stat a reading tells that (size and modification time).
KeptStrip *keptStrip(const QString &path, int cellCount)
{
    static QHash<QString, KeptStrip> kept;
    // The count is part of the key, since the same file cut differently gives other cells.
    const QString key = path + QLatin1Char('\n') + QString::number(cellCount);
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        kept.remove(key);
        return nullptr;
    }
    const qint64 modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (const auto found = kept.find(key);
        found != kept.end() && found->size == qint64(st.st_size) && found->modifiedNs == modifiedNs)
        return &*found;
    // Dropped before decoding, so a failed read leaves no stale cells; failures are not kept, and
    // the next call tries again.
    kept.remove(key);
    QImageReader reader(path, "png");
    QImage strip;
    if (!reader.read(&strip))
        return nullptr;
    QList<QImage> cells = cutPictureStrip(strip, cellCount);
    if (cells.isEmpty())
        return nullptr;
    // The pointer leads into the static hash, which a later call may change: use it before calling
    // keptStrip again.
    return &*kept.insert(key, KeptStrip{qint64(st.st_size), modifiedNs, std::move(cells), {}});
}

} // namespace

std::optional<QList<QImage>> loadPictureStrip(const QString &path, int cellCount)
{
    if (const KeptStrip *strip = keptStrip(path, cellCount))
        return strip->cells;
    return std::nullopt;
}

std::optional<QList<QPixmap>> loadPictureStripPixmaps(const QString &path, int cellCount)
{
    KeptStrip *strip = keptStrip(path, cellCount);
    if (!strip)
        return std::nullopt;
    if (strip->pixmaps.isEmpty()) {
        strip->pixmaps.reserve(strip->cells.size());
        for (const QImage &cell : std::as_const(strip->cells))
            strip->pixmaps.append(QPixmap::fromImage(cell));
    }
    return strip->pixmaps;
}

} // namespace vtx::platform
