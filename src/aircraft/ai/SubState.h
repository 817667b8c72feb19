#pragma once
// Codes of Airplane::sub_state, the step within an AI behaviour.

namespace ail {

namespace chase_step {
inline constexpr int kBreakAway = 1;   // head-on pass or about to collide: pull and roll right
inline constexpr int kUnlimited = 2;   // far off, or the nose on the aim: no skill limit
inline constexpr int kPursuit = 3;     // enemy ahead
inline constexpr int kLevelTurn = 4;   // enemy behind: level turn towards it
inline constexpr int kRunHome = 5;     // enemy on the tail, home far away
inline constexpr int kWeave = 6;       // enemy on the tail near home
}  // namespace chase_step

namespace attack_step {
inline constexpr int kApproach = 0;  // towards a point 500 m above the target
inline constexpr int kDive = 1;      // attack dive, guns within 800 m
inline constexpr int kClimbOut = 2;  // straight on and up to 300..600 m, then approach again
}  // namespace attack_step

}  // namespace ail
