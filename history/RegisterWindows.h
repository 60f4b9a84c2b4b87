#pragma once

namespace vtx::history {

// Registers the history and reference windows with core's window registry by their names.
void registerWindows();

} // namespace vtx::history
