#include "platform/app/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

namespace vtx::platform {

namespace {
std::function<void(int)> &handler()
{
    static std::function<void(int)> h;
    return h;
}
} // namespace

void endProcess(int code)
{
    if (handler())
        handler()(code);
    // Settings are written atomically and the datafiles are not in a transaction here, so nothing is
    // lost by skipping the destructors of a running Qt application.
    std::fflush(nullptr);
    std::_Exit(code);
}

void setEndProcessHandler(std::function<void(int)> h)
{
    handler() = std::move(h);
}

} // namespace vtx::platform
