#pragma once
// A list column stretched to the list's edge: it takes the room the other columns leave, less the
// vertical scroll bar while the rows need one, now and whenever the list is resized or its rows come
// and go, so that it is stretched on the list's final width and not the one it had while its window
// loaded. Where the other columns leave it less than its caption needs, the list scrolls sideways to it,
// and it keeps its caption and its cells whole.

namespace vtx::platform {

class ListView;

// column from 1; 0 ends the stretch (as clearing the list's columns does).
void setFillColumn(ListView *list, int column);
int fillColumn(const ListView *list);

// The least width, in pixels, of a column stretched to its list's edge (column from 1): its caption whole,
// beside its sort arrow where it shows one.
int leastFillWidth(ListView *list, int column);

} // namespace vtx::platform
