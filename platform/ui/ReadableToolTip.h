#pragma once
// A tool tip holds the whole of a text cut short elsewhere, and a text from a datafile may run to thousands of
// characters without a blank. Shown as it comes, such a tip is one line past both edges of the screen; made
// readable, it is broken into lines of about eighty characters (a word too long for a line broken too) and
// lies on the screen. Every tip is shown as plain text: a text from a datafile is never read as markup.

#include <QString>

class QFont;
class QPoint;

namespace vtx::platform {

// The text broken into lines no wider than `width` pixels in `font`, each break a line separator; the
// text's own line breaks are kept.
QString wrappedText(const QString &text, const QFont &font, int width);

// The tool tip on the screen now, asked for at `globalPos`, shown as plain text, and broken into lines and
// placed on the screen when it is wider than a readable line.
void makeShownToolTipReadable(const QPoint &globalPos);

// The text a tool tip shows without the line breaks made for it.
QString withoutBreaks(const QString &shown);

} // namespace vtx::platform
