#pragma once

namespace vtx::output {

// Registers the output library's windows (the document viewer) with core.
void registerWindows();

} // namespace vtx::output
