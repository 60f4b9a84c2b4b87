#include "platform/ui/GiveUpHeight.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace vtx::platform {

namespace {

// The least height a layout gives the part: its own least height where one is set, else its hint's.
int leastHeight(const QWidget *part)
{
    if (part->minimumHeight() > 0)
        return part->minimumHeight();
    const bool shrinks = part->sizePolicy().verticalPolicy() & QSizePolicy::ShrinkFlag;
    return std::min(shrinks ? part->minimumSizeHint().height() : part->sizeHint().height(), part->maximumHeight());
}

// A part inside another scrolling part scrolls with it.
bool insideAnotherScrollingPart(const QWidget *part, const QWidget *window)
{
    for (const QWidget *p = part->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

} // namespace

int giveUpScrollingHeight(QWidget *window, int excess)
{
    QList<QAbstractScrollArea *> parts;
    for (QAbstractScrollArea *part : window->findChildren<QAbstractScrollArea *>())
        if (part->window() == window && part->isVisibleTo(window) && !insideAnotherScrollingPart(part, window))
            parts << part;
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
        // The rows it no longer shows are scrolled to; a part of a fixed width widens for the scroll bar
        // rather than hide its last column under it.
        if (part->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            part->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            if (part->minimumWidth() == part->maximumWidth())
                part->setFixedWidth(part->minimumWidth() + part->verticalScrollBar()->sizeHint().width());
        }
        taken += take;
    }
    return taken;
}

} // namespace vtx::platform
