/*
 * Names the values the mission state takes and groups the two ended ones, so a paused mission (10)
 * is not over.
 */
#pragma once
// Codes of GameControl::gameState.

namespace ail::game_state {

inline constexpr int kNone = 0;       // before start-up
inline constexpr int kStarting = 1;
inline constexpr int kPlaying = 2;
inline constexpr int kComplete = 3;
inline constexpr int kFailed = 4;
inline constexpr int kPaused = 10;

inline constexpr bool IsOver(int state) { return state == kComplete || state == kFailed; }

}  // namespace ail::game_state
