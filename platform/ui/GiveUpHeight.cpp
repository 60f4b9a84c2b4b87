#include "platform/ui/GiveUpHeight.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace vtx::platform {

namespace {

// The width a part without a scroll bar of its own was given with one.
constexpr char kWidenedTo[] = "widenedForScrollBar";

// The least height a layout gives the part: its own least height where one is set, else its hint's.
int leastHeight(const QWidget *part)
{
    if (part->minimumHeight() > 0)
        return part->minimumHeight();
    const bool shrinks = part->sizePolicy().verticalPolicy() & QSizePolicy::ShrinkFlag;
    return std::min(shrinks ? part->minimumSizeHint().height() : part->sizeHint().height(), part->maximumHeight());
}

// The least width a layout gives the part, as for its height.
int leastWidth(const QWidget *part)
{
    if (part->minimumWidth() > 0)
        return part->minimumWidth();
    const bool shrinks = part->sizePolicy().horizontalPolicy() & QSizePolicy::ShrinkFlag;
    return std::min(shrinks ? part->minimumSizeHint().width() : part->sizeHint().width(), part->maximumWidth());
}

// A part inside another scrolling part scrolls with it.
bool insideAnotherScrollingPart(const QWidget *part, const QWidget *window)
{
    for (const QWidget *p = part->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

// The window's parts that scroll their own content.
QList<QAbstractScrollArea *> scrollingParts(QWidget *window)
{
    QList<QAbstractScrollArea *> parts;
    for (QAbstractScrollArea *part : window->findChildren<QAbstractScrollArea *>())
        if (part->window() == window && part->isVisibleTo(window) && !insideAnotherScrollingPart(part, window))
            parts << part;
    return parts;
}

} // namespace

int giveUpScrollingHeight(QWidget *window, int excess)
{
    QList<QAbstractScrollArea *> parts = scrollingParts(window);
    std::stable_sort(parts.begin(), parts.end(),
                     [](const QWidget *a, const QWidget *b) { return leastHeight(a) > leastHeight(b); });
    int taken = 0;
    for (QAbstractScrollArea *part : parts) {
        if (taken >= excess)
            break;
        const int least = leastHeight(part);
        // Still a few rows of its text, and its frame and scroll bar.
        const int floor = 4 * part->fontMetrics().height() + 2 * part->frameWidth() +
                          part->horizontalScrollBar()->sizeHint().height();
        const int take = std::min(excess - taken, least - floor);
        if (take <= 0)
            continue;
        const bool fixedHeight = part->minimumHeight() == part->maximumHeight();
        if (fixedHeight)
            part->setFixedHeight(least - take);
        else
            part->setMinimumHeight(least - take);
        // The rows it no longer shows are scrolled to. A part as wide as its columns, which had no scroll
        // bar, widens for one rather than hide its last column under it, each time its fill sets its width.
        if (part->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            part->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            part->setProperty(kWidenedTo, 0);
        }
        const QVariant widened = part->property(kWidenedTo);
        if (widened.isValid() && part->minimumWidth() == part->maximumWidth() &&
            part->minimumWidth() != widened.toInt()) {
            part->setFixedWidth(part->minimumWidth() + part->verticalScrollBar()->sizeHint().width());
            part->setProperty(kWidenedTo, part->minimumWidth());
        }
        taken += take;
    }
    return taken;
}

int giveUpScrollingWidth(QWidget *window, int excess)
{
    QList<QAbstractScrollArea *> parts = scrollingParts(window);
    std::stable_sort(parts.begin(), parts.end(),
                     [](const QWidget *a, const QWidget *b) { return leastWidth(a) > leastWidth(b); });
    int taken = 0;
    for (QAbstractScrollArea *part : parts) {
        if (taken >= excess)
            break;
        const int least = leastWidth(part);
        // Still some characters of its text, and its frame and scroll bar.
        const int floor = 12 * part->fontMetrics().averageCharWidth() + 2 * part->frameWidth() +
                          part->verticalScrollBar()->sizeHint().width();
        const int take = std::min(excess - taken, least - floor);
        if (take <= 0)
            continue;
        if (part->minimumWidth() == part->maximumWidth())
            part->setFixedWidth(least - take);
        else
            part->setMinimumWidth(least - take);
        if (part->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            part->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        taken += take;
    }
    return taken;
}

} // namespace vtx::platform
