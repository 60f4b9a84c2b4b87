#pragma once
// The kick-off countdown's digit strip as numbers: which picture cell each of the nine digit places
// shows for a number of seconds to or since kick-off, and which phase the count is in.

#include <QString>
#include <array>

namespace vtx::schedules {

enum class CountdownPhase { Before, KickOff, After };

// Cells of "countdwn.dll", counted from 1: three sets of 13, each a blank digit, the digits 0 to 9 and
// two idle faces. Set 1 counts down, set 2 counts up after kick-off, set 3 is the kick-off second.
constexpr int kCountdownSetSize = 13;
constexpr int kIdleFaceGame = 12;   // set 1, a game is monitored
constexpr int kIdleFaceNoGame = 13; // set 1, no game

struct CountdownFace {
    CountdownPhase phase = CountdownPhase::Before;
    // Days (three places), hours (two), minutes (two), seconds (two).
    std::array<int, 9> cells{};
};

// secondsToKickoff > 0 before kick-off, 0 in the kick-off second, < 0 after it.
CountdownFace countdownFace(qint64 secondsToKickoff);

// The caption of each phase.
QString countdownCaption(CountdownPhase phase);

} // namespace vtx::schedules
