#pragma once
// Text dragged in from another program, or from another part of this one, is taken as a copy. A source
// told that its text moved deletes it, and we cannot promise that, least of all before the drop: a drop may
// still fail, and a move the source would carry out is not ours to make. Only a drag within one widget (a
// piece of a note moved further down) stays a move: the widget moves the text itself.
//
// One watch over every widget of the program, whenever made: what a drop target hears while a drag is over
// it and when it lands offers no move unless the drag began in that widget.

namespace vtx::platform {

// Once at start, before any window is made; again does nothing.
void takeDropsFromElsewhereAsCopies();

} // namespace vtx::platform
