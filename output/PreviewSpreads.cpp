#include "output/PreviewSpreads.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrintPreviewWidget>

#include <algorithm>

namespace vtx::output {

namespace {

// The page pictures in page order (the control adds them to its scene one after the other).
QList<QGraphicsItem *> pageItems(QPrintPreviewWidget *preview, QGraphicsView **view)
{
    QList<QGraphicsItem *> pages;
    *view = preview->findChild<QGraphicsView *>();
    if (!*view || !(*view)->scene())
        return pages;
    for (QGraphicsItem *item : (*view)->scene()->items(Qt::AscendingOrder))
        if (!item->parentItem())
            pages << item;
    return pages;
}

// The view shows or hides its scroll bars for a new scene a moment later, which changes the room a page is
// fitted to: it does so now.
void layOutScrollBars(QGraphicsView *view)
{
    QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
}

QPointF pairPlace(const QList<QGraphicsItem *> &pages, int index)
{
    const QRectF cell = pages.first()->boundingRect();
    return {(index % 2) * cell.width(), (index / 2) * cell.height()};
}

} // namespace

bool pagesInPairs(QPrintPreviewWidget *preview)
{
    QGraphicsView *view = nullptr;
    const QList<QGraphicsItem *> pages = pageItems(preview, &view);
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i]->pos() != pairPlace(pages, i))
            return false;
    return true;
}

void showPairOfPages(QPrintPreviewWidget *preview, int page)
{
    QGraphicsView *view = nullptr;
    const QList<QGraphicsItem *> pages = pageItems(preview, &view);
    if (pages.isEmpty())
        return;
    for (int i = 0; i < pages.size(); ++i)
        pages[i]->setPos(pairPlace(pages, i));
    view->scene()->setSceneRect(view->scene()->itemsBoundingRect());
    layOutScrollBars(view);
    // The control's own fitting would lay the pages out again as a book.
    preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    const int first = (std::clamp(page, 1, int(pages.size())) - 1) / 2 * 2;
    QRectF pair = pages[first]->sceneBoundingRect();
    pair.setWidth(pair.width() * 2);
    view->fitInView(pair, Qt::KeepAspectRatio);
    view->centerOn(pair.center());
}

bool onlyPageShown(QPrintPreviewWidget *preview, int page)
{
    QGraphicsView *view = nullptr;
    const QList<QGraphicsItem *> pages = pageItems(preview, &view);
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i]->isVisible() != (i == page - 1))
            return false;
    return !pages.isEmpty();
}

void showOnePage(QPrintPreviewWidget *preview, int page)
{
    QGraphicsView *view = nullptr;
    const QList<QGraphicsItem *> pages = pageItems(preview, &view);
    if (pages.isEmpty())
        return;
    const int shown = std::clamp(page, 1, int(pages.size())) - 1;
    for (int i = 0; i < pages.size(); ++i)
        pages[i]->setVisible(i == shown);
    // Nothing to scroll to past the page; the control's own fitting would look for the page most in view.
    const QRectF rect = pages[shown]->sceneBoundingRect();
    view->scene()->setSceneRect(rect);
    layOutScrollBars(view);
    preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    view->fitInView(rect, Qt::KeepAspectRatio);
    view->centerOn(rect.center());
}

void showEveryPage(QPrintPreviewWidget *preview)
{
    QGraphicsView *view = nullptr;
    const QList<QGraphicsItem *> pages = pageItems(preview, &view);
    for (QGraphicsItem *item : pages)
        item->setVisible(true);
    if (view && view->scene())
        view->scene()->setSceneRect(view->scene()->itemsBoundingRect());
}

} // namespace vtx::output
