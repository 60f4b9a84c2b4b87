#pragma once
// A label placed by hand keeps the height it was given for the font it was first laid out in; the fonts
// installed here may need a pixel or a line more. Such a label is made as tall as its text needs at its
// width (each wrapped line counted), growing downward and rising where it would pass its parent's bottom.

class QLabel;

namespace vtx::platform {

void fitLabelHeight(QLabel *label);

} // namespace vtx::platform
