#pragma once
// The program's own font. Window sizes and list column widths are written in twips for an 8-point font
// whose digits are 6 pixels wide and whose letters average about 6 pixels at 96 dots per inch; the usual
// desktop font is a third wider and cuts captions and cells laid out that way. The program font is the
// largest size, up to 8 points, of an installed sans family that keeps within those widths (the
// condensed family first, for its height).

#include <QFont>

namespace vtx::platform {

QFont programFont();

// Makes it the font of every widget; once at start, before any window is made.
void applyProgramFont();

} // namespace vtx::platform
