/*
 * Stores pictures in a list and maps case-folded keys to 1-based indexes, so that a lookup by key
 * ends in the lookup by index. Changes emit changed() once the containers are updated, so a slot
 * reads the new state.
 */
#include "platform/ui/ImageList.h"

#include <QIcon>
#include <QPainter>

namespace vtx::platform {

ImageList::ImageList(QObject *parent) : QObject(parent) {}

QSize ImageList::imageSize() const
{
    return m_pictures.isEmpty() ? QSize() : m_pictures.first().deviceIndependentSize().toSize();
}

bool ImageList::add(const QPixmap &picture, const QString &key)
{
    if (!key.isEmpty()) {
        const QString folded = key.toCaseFolded();
        if (m_keys.contains(folded))
            return false;
        // Taken before the append: with two pictures held, the new key maps to 3, the picture's
        // index once it is in.
        m_keys.insert(folded, count() + 1);
    }
    m_pictures.append(picture);
    emit changed();
    return true;
}

void ImageList::add(const QList<QPixmap> &pictures)
{
    if (pictures.isEmpty())
        return;
    m_pictures.append(pictures);
    emit changed();
}

void ImageList::clear()
{
    if (m_pictures.isEmpty())
        return;
    m_pictures.clear();
    m_keys.clear();
    emit changed();
}

QPixmap ImageList::picture(int index) const
{
    return index >= 1 && index <= count() ? m_pictures.at(index - 1) : QPixmap();
}

QPixmap ImageList::picture(const QString &key) const
{
    return picture(indexOf(key));
}

QIcon ImageList::icon(int index) const
{
    const QPixmap pm = picture(index);
    return pm.isNull() ? QIcon() : QIcon(pm);
}

int ImageList::indexOf(const QString &key) const
{
    // An unknown key gives 0, which is below the first index, so picture() returns a null pixmap
    // for it.
    return m_keys.value(key.toCaseFolded(), 0);
}

void ImageList::draw(QPainter &painter, int index, int x, int y) const
{
    const QPixmap pm = picture(index);
    if (!pm.isNull())
        painter.drawPixmap(x, y, pm);
}

} // namespace vtx::platform
