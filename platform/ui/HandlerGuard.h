#pragma once
// A user's action that the controls hand to a window (a click on a list row or header, a key, a toolbar
// button, a grid cell) runs through the one guard the program installs, so that a failure of the
// window's handler ends that handler and never leaves the event loop. Without a guard it runs as it is.
//
//   runHandler(this, [&] { emit itemClick(item); });

#include <functional>

class QWidget;

namespace vtx::platform {

using HandlerGuard = std::function<void(QWidget *source, const std::function<void()> &handler)>;
void setHandlerGuard(HandlerGuard guard);
void runHandler(QWidget *source, const std::function<void()> &handler);

} // namespace vtx::platform
