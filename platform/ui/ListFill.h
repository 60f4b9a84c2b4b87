#pragma once
// A list column stretched to the list's edge: it takes the room the other columns leave, less the
// vertical scroll bar while the rows need one, now and whenever the list is resized or its rows come
// and go, so that it is stretched on the list's final width and not the one it had while its window
// loaded. A list too narrow for its other columns leaves the column as it is.

namespace vtx::platform {

class ListView;

// column from 1; 0 ends the stretch (as clearing the list's columns does).
void setFillColumn(ListView *list, int column);
int fillColumn(const ListView *list);

} // namespace vtx::platform
