#pragma once
// A label placed by hand keeps the height it was given for the font it was first laid out in; the fonts
// installed here may need a pixel or a line more. Such a label is made as tall as its text needs at its
// width (each wrapped line counted), growing downward and rising where it would pass its parent's bottom,
// though never over a shown part above it: where the free room above is too little, it passes its
// parent's bottom, and a window of fixed size makes room for it.

#include <QString>

class QFontMetrics;
class QLabel;
class QWidget;

namespace vtx::platform {

// How many lines a label lays a text out in without wrapping.
int textLines(const QString &text);

// The height of `lines` lines of the font, laid out as a label lays them out: a glyph drawn from another
// face (a fallback font for Chinese, with a taller line) does not make a line taller.
int fontLinesHeight(const QFontMetrics &metrics, int lines, int flags);

void fitLabelHeight(QLabel *label);

// Keeps a hand-placed label at least one line of its font tall, now and whenever its font changes later:
// the face a desktop gives for a named family may have a taller line (Nimbus Sans for Arial) than the
// box's twips were measured for. The label grows from the edge its text is aligned to (downward for
// top-aligned text, both ways for centred text, upward for bottom-aligned text), within its parent.
void holdFontLine(QLabel *label);

// A label whose text comes later, with the window's data, keeps from the start the height of `lines` lines
// of its font: a text of up to that many lines moves nothing when it comes, nor does an empty one.
void keepLines(QLabel *label, int lines);

// A part hidden for some rows of the window's data keeps its room while hidden: showing and hiding it moves
// nothing.
void keepRoomWhenHidden(QWidget *part);

} // namespace vtx::platform
