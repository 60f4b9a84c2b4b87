#pragma once

namespace vtx::schedules {

// Registers frmThisWeeksGames and frmTVSchedule with core's window registry.
void registerWindows();

} // namespace vtx::schedules
