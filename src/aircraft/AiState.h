#pragma once
// Codes of Airplane::ai_state (and next_state): the AI pilot's behaviour.

namespace ail::ai_state {

inline constexpr int kWaypoints = 0;
inline constexpr int kWingman = 1;
inline constexpr int kPatrol = 2;
inline constexpr int kChase = 3;
inline constexpr int kGroundAttack = 4;
inline constexpr int kTakeoff = 5;
inline constexpr int kBombingRun = 6;
inline constexpr int kBreak = 7;

}  // namespace ail::ai_state
