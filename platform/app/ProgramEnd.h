#pragma once
// Ending the process at once from deep inside a routine.

#include <functional>

namespace vtx::platform {

// Thrown by the handler that tests install, so that a test gets control back where the program would
// have ended.
struct ProcessEnded {
    int code;
};

// Flushes and ends the process at once; the open files and locks go with it. It does not return.
[[noreturn]] void endProcess(int code = 0);

// Tests: called in place of ending; it must not return (throw ProcessEnded).
void setEndProcessHandler(std::function<void(int)> handler);

} // namespace vtx::platform
