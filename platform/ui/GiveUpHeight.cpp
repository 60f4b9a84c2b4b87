#include "platform/ui/GiveUpHeight.h"

#include <QAbstractScrollArea>
#include <QChartView>
#include <QLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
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

// A part inside another scrolling part scrolls with it.
bool insideAnotherScrollingPart(const QWidget *part, const QWidget *window)
{
    for (const QWidget *p = part->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

// Whether the window's layouts size the part: a part its code places (the main window's team list) keeps the
// size its code gives it, which a least size would overrule.
bool laidOut(const QWidget *part, const QWidget *window)
{
    for (const QWidget *w = part; w && w != window; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent ||
            !(parent->layout() || qobject_cast<const QSplitter *>(parent) || qobject_cast<const QTabWidget *>(parent)))
            return false;
    }
    return true;
}

// The window's parts that scroll their own content. A chart draws all it holds at the height it has: lower,
// it would scroll to nothing and squeeze its bars and its axis past reading.
QList<QAbstractScrollArea *> scrollingParts(QWidget *window)
{
    QList<QAbstractScrollArea *> parts;
    for (QAbstractScrollArea *part : window->findChildren<QAbstractScrollArea *>())
        if (part->window() == window->window() && part->isVisibleTo(window) && !qobject_cast<QChartView *>(part) &&
            !insideAnotherScrollingPart(part, window) && laidOut(part, window))
            parts << part;
    return parts;
}

// The part whose height the scrolling part takes: the scrolling part itself, or the box of fixed height
// round it that holds nothing else shown (a text pane, a stack's page), which would keep its height.
QWidget *heightHolder(QWidget *part, const QWidget *window)
{
    QWidget *holder = part;
    for (QWidget *child = part, *box = part->parentWidget(); box && box != window;
         child = box, box = box->parentWidget()) {
        for (const QWidget *other : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (other != child && other->isVisibleTo(box) && !other->isWindow())
                return holder;
        if (box->minimumHeight() == box->maximumHeight())
            holder = box;
    }
    return holder;
}

// A part's least size changed: each box round it keeps the least size it had measured until told, and a
// window measured now, before those boxes lay out again, would keep the room the part gave up.
void remeasureBoxesRound(QWidget *part, const QWidget *window)
{
    for (QWidget *box = part->parentWidget(); box && box != window; box = box->parentWidget())
        box->updateGeometry();
}

} // namespace

int leastHeightAtWidth(const QWidget *window)
{
    const QLayout *layout = window->layout();
    if (layout && layout->hasHeightForWidth())
        return std::max(layout->totalMinimumHeightForWidth(window->width()), window->minimumSizeHint().height());
    return window->minimumSizeHint().height();
}

int giveUpScrollingHeight(QWidget *window, int excess)
{
    QLayout *layout = window->layout();
    if (!layout)
        return 0;
    // The window's least height at its width, its layouts (and those inside its parts) measured afresh.
    const auto leastWindowHeight = [window, layout] {
        for (QLayout *inner : window->findChildren<QLayout *>())
            inner->invalidate();
        layout->activate();
        return leastHeightAtWidth(window);
    };
    QList<QAbstractScrollArea *> parts = scrollingParts(window);
    const auto holderHeight = [window](QWidget *part) { return leastHeight(heightHolder(part, window)); };
    std::stable_sort(parts.begin(), parts.end(),
                     [&](QWidget *a, QWidget *b) { return holderHeight(a) > holderHeight(b); });

    struct Given {
        QAbstractScrollArea *part;
        QWidget *holder;
        QSize holderMinimum, holderMaximum, partMinimum, partMaximum;
        Qt::ScrollBarPolicy policy;
        QVariant widened;
        int take;
    };
    const auto give = [window](const Given &g) {
        QWidget *holder = g.holder;
        const int least = leastHeight(holder);
        if (holder->minimumHeight() == holder->maximumHeight())
            holder->setFixedHeight(least - g.take);
        else
            holder->setMinimumHeight(least - g.take);
        remeasureBoxesRound(holder, window);
        QAbstractScrollArea *part = g.part;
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
    };
    const auto takeBack = [window](const Given &g) {
        g.holder->setMinimumSize(g.holderMinimum);
        g.holder->setMaximumSize(g.holderMaximum);
        g.part->setMinimumSize(g.partMinimum);
        g.part->setMaximumSize(g.partMaximum);
        g.part->setVerticalScrollBarPolicy(g.policy);
        g.part->setProperty(kWidenedTo, g.widened);
        remeasureBoxesRound(g.holder, window);
    };

    int least = leastWindowHeight();
    int taken = 0;
    // Parts side by side each give up their height before the window is any lower: a part given up stays
    // given while the window is not lower yet, and is taken back when no other part lowers it after all.
    QList<Given> waiting;
    for (int round = 0; round < 64 && taken < excess; ++round) {
        QAbstractScrollArea *part = nullptr;
        for (QAbstractScrollArea *p : parts)
            if (std::none_of(waiting.begin(), waiting.end(), [p](const Given &g) { return g.part == p; })) {
                part = p;
                break;
            }
        if (!part)
            break;
        QWidget *holder = heightHolder(part, window);
        // Still a few rows of its text, and its frame and scroll bar.
        const int floor = 4 * part->fontMetrics().height() + 2 * part->frameWidth() +
                          part->horizontalScrollBar()->sizeHint().height();
        const int take = std::min(excess - taken, leastHeight(holder) - floor);
        if (take <= 0) {
            parts.removeOne(part);
            continue;
        }
        const Given given{part,
                          holder,
                          holder->minimumSize(),
                          holder->maximumSize(),
                          part->minimumSize(),
                          part->maximumSize(),
                          part->verticalScrollBarPolicy(),
                          part->property(kWidenedTo),
                          take};
        give(given);
        waiting << given;
        const int now = leastWindowHeight();
        if (now >= least)
            continue;
        // Lower: of the parts given up on the way, those that did not lower it have their rows back.
        for (qsizetype i = waiting.size() - 2; i >= 0; --i) {
            takeBack(waiting[i]);
            if (leastWindowHeight() > now)
                give(waiting[i]);
        }
        waiting.clear();
        taken += least - now;
        least = now;
    }
    for (const Given &g : waiting)
        takeBack(g);
    if (!waiting.isEmpty())
        leastWindowHeight();
    return taken;
}

} // namespace vtx::platform
