#pragma once
// Codes of Target::type: what kind of thing was hit, for kill counts, effects and the HUD.

namespace ail::target_kind {

inline constexpr int kBoss = -2;       // a boss aircraft
inline constexpr int kPlayer = -1;     // the player's aircraft
inline constexpr int kAircraft = 0;
inline constexpr int kShip = 1;
inline constexpr int kRoadVehicle = 2;
inline constexpr int kBuilding = 5;

}  // namespace ail::target_kind
