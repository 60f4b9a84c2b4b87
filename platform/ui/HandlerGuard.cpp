/*
 * Keeps one replaceable callable for the process and passes handlers and filters through it, or
 * calls them directly while it is empty.
 */
#include "platform/ui/HandlerGuard.h"

namespace vtx::platform {

namespace {
HandlerGuard &guard()
{
    // Built on first use, whatever the order of static initialisation.
    static HandlerGuard g;
    return g;
}
} // namespace

void setHandlerGuard(HandlerGuard g)
{
    guard() = std::move(g);
}

void runHandler(QWidget *source, const std::function<void()> &handler)
{
    if (guard())
        guard()(source, handler);
    else
        handler();
}

bool runFilter(QWidget *source, const std::function<bool()> &filter)
{
    bool taken = false;
    runHandler(source, [&] { taken = filter(); });
    return taken;
}

} // namespace vtx::platform
