#pragma once

namespace vtx::polls {

// Registers the poll and ranking windows with core's window registry by their names.
void registerWindows();

} // namespace vtx::polls
