#pragma once
// Codes of Airplane::gearState. The gear goes up -> extending -> down -> retracting -> up; a
// request while it moves is dropped.

namespace ail::gear_state {

inline constexpr int kUp = 1;
inline constexpr int kDown = 2;
inline constexpr int kRetracting = -1;
inline constexpr int kExtending = -2;

}  // namespace ail::gear_state
