#pragma once
// What the columns of the datafiles' tables can mean, declared once for every window that reads them: a
// count is never below 0, the year a stadium was built or a school began football never after the
// datafile's season. A value outside reads as missing wherever it is read, as a value too wide for its
// field does, so each window shows it as it shows a missing value.

namespace vtx::core {

// Declares the meanings for the season in g_SeasonYear (no bound on years while it is unknown).
void Declare_Column_Meanings();

} // namespace vtx::core
