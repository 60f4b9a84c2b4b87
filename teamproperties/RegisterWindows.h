#pragma once
// The windows of the team properties library, registered by name with core.

namespace vtx::teamproperties {

void registerWindows();

} // namespace vtx::teamproperties
