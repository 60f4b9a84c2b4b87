#pragma once
// "Two Pages" in the preview: a page and the next one side by side, page 1 on the left as on paper laid
// out in pairs (the preview control on its own would start with page 1 alone on the right, as in a book).
// "Whole Page": one page alone, whole in view (the control on its own fits a page but draws its neighbours
// above and below it wherever the view is taller than the page, and calls the one most in view current).

class QPrintPreviewWidget;

namespace vtx::output {

// Whether the preview's pages already stand two to a row from page 1.
bool pagesInPairs(QPrintPreviewWidget *preview);
// Lays the pages out two to a row from page 1 and fits the pair holding `page` whole in view.
void showPairOfPages(QPrintPreviewWidget *preview, int page);

// Whether the page, and it alone, is drawn.
bool onlyPageShown(QPrintPreviewWidget *preview, int page);
// Draws the page alone and fits it whole in view.
void showOnePage(QPrintPreviewWidget *preview, int page);
// Draws every page again, for the zooms that show them one under another.
void showEveryPage(QPrintPreviewWidget *preview);

} // namespace vtx::output
