#pragma once

namespace vtx::matchups {

// Registers the matchup windows with core's window registry by their names.
void registerWindows();

} // namespace vtx::matchups
