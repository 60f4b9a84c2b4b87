#pragma once
// "Two Pages" in the preview: a page and the next one side by side, page 1 on the left as on paper laid
// out in pairs (the preview control on its own would start with page 1 alone on the right, as in a book).

class QPrintPreviewWidget;

namespace vtx::output {

// Whether the preview's pages already stand two to a row from page 1.
bool pagesInPairs(QPrintPreviewWidget *preview);
// Lays the pages out two to a row from page 1 and fits the pair holding `page` whole in view.
void showPairOfPages(QPrintPreviewWidget *preview, int page);

} // namespace vtx::output
