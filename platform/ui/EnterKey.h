#pragma once
// Return and Enter in a window of the program go where the focus is. Qt's dialog window makes a push button
// its default by itself where it was given none (the first one after the focus as it shows, or the first one
// that takes the focus) and presses it for the key pressed in a control that does not take it: Enter on a
// list's row would open the window of a button beside the list instead of acting on the row. In a window
// given to enterFollowsTheFocus(), a push button takes Return and Enter while it has the focus, as on the
// desktop, and the only default button, which takes the key from the other controls, is one the window makes
// so itself (QPushButton::setDefault).

class QDialog;

namespace vtx::platform {

void enterFollowsTheFocus(QDialog *window);

} // namespace vtx::platform
