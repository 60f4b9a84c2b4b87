#pragma once
// An image list: numbered pictures (1-based, optionally keyed) that list views, toolbars and combo boxes
// show by index. Several controls may share one list; they redraw when it changes.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

class QIcon;
class QPainter;

namespace vtx::platform {

class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(QObject *parent = nullptr);

    int count() const { return static_cast<int>(m_pictures.size()); }
    // The size of the first picture; the pictures of one list share it.
    QSize imageSize() const;

    // Adds a picture as the next index; a key, when given, must not be taken yet.
    bool add(const QPixmap &picture, const QString &key = {});
    // Adds unkeyed pictures as the next indexes; the controls showing the list redraw once.
    void add(const QList<QPixmap> &pictures);
    void clear();

    // Null pictures and icons for an index that is not in the list.
    QPixmap picture(int index) const;
    QPixmap picture(const QString &key) const;
    QIcon icon(int index) const;
    int indexOf(const QString &key) const;

    // Draws a picture with its transparency kept; nothing for an index outside the list.
    void draw(QPainter &painter, int index, int x, int y) const;

signals:
    void changed();

private:
    QList<QPixmap> m_pictures;
    QHash<QString, int> m_keys; // folded key -> index
};

} // namespace vtx::platform
