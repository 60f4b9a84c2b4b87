#pragma once
// A user's action that the controls hand to a window (a click on a list row or header, a key, a toolbar
// button, a grid cell, a menu item, a button, box or option, a timer's tick) runs through the one guard the
// program installs, so that a failure of the window's handler ends that handler and never leaves the event
// loop. Without a guard it runs as it is.
//
//   runHandler(this, [&] { emit itemClick(item); });
//
// A window connects its controls' signals to its handlers through the guard; the handler takes as many of
// the signal's arguments as it asks for:
//
//   connectHandler(cmdMore, &QPushButton::clicked, this, [this] { showMore(); });

#include <QObject>
#include <QWidget>

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace vtx::platform {

using HandlerGuard = std::function<void(QWidget *source, const std::function<void()> &handler)>;
void setHandlerGuard(HandlerGuard guard);
void runHandler(QWidget *source, const std::function<void()> &handler);
// A window's event filter (a click on a label, a key in a box) runs through the guard too; an event whose
// handler failed counts as not taken:
//
//   bool frmX::eventFilter(QObject *watched, QEvent *event)
//   {
//       return runFilter(this, [&]() -> bool { ...; return ListWindow::eventFilter(watched, event); });
//   }
bool runFilter(QWidget *source, const std::function<bool()> &filter);

namespace detail {

template <class F> struct GuardedHandler {
    QWidget *source;
    F handler;
    // Offered only for the arguments the handler takes, so that the signal passes just those.
    template <class... A>
    requires std::invocable<F &, A...>
    void operator()(A &&...args)
    {
        runHandler(source, [&] { std::invoke(handler, std::forward<A>(args)...); });
    }
};

} // namespace detail

// Connects `signal` of `sender` to `handler`, a step of `window` (a window or a widget in it, which also
// ends the connection when it goes). The handler may be one of the window's own: &frmX::tick.
template <class Sender, class Signal, class Window, class F>
QMetaObject::Connection connectHandler(const Sender *sender, Signal signal, Window *window, F handler)
{
    if constexpr (std::is_member_function_pointer_v<F>) {
        return connectHandler(sender, signal, window,
                              [window, handler](auto &&...args)
                                  -> decltype(std::invoke(handler, window, std::forward<decltype(args)>(args)...)) {
                                  return std::invoke(handler, window, std::forward<decltype(args)>(args)...);
                              });
    } else {
        return QObject::connect(sender, signal, window,
                                detail::GuardedHandler<F>{static_cast<QWidget *>(window), std::move(handler)});
    }
}

} // namespace vtx::platform
