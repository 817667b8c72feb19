#pragma once
// Codes of an aircraft's (and a mission's) `sec_weapon`.

namespace ail::sec_weapon {

inline constexpr int kNone = 0;       // guns only
inline constexpr int kRockets = 1;
inline constexpr int kTorpedo = 2;
inline constexpr int kBomb = 3;
inline constexpr int kUnarmed = 4;    // no secondary weapon and no guns
inline constexpr int kBombBay = 5;    // a scripted bomb-bay load (AI bomber run)
inline constexpr int kRouteAfterTakeoff = 6;  // marks an AI aircraft that flies its route after take-off

inline constexpr int kCount = 7;

}  // namespace ail::sec_weapon
