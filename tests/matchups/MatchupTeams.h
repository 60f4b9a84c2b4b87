#pragma once
// Sample teams that more than one of the matchup tests opens.

namespace vtx::test {

inline constexpr int kFloridaState = 234;
inline constexpr int kNorthCarolina = 457;

} // namespace vtx::test
