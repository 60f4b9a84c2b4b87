#pragma once
// Makes the schedule, standings and statistics windows known to core's openers by their names.

namespace vtx::schedules {

void registerWindows();

} // namespace vtx::schedules
