#pragma once
// A modeless window that stays on top steps aside while a modal window of the program is open: it would
// cover that window's buttons, and its own buttons would do nothing until the modal window closes. It is
// hidden then and comes back where it was, without taking the focus, once no modal window blocks it.

class QWidget;

namespace vtx::platform {

void stepAsideWhileModal(QWidget *window);

} // namespace vtx::platform
