#pragma once
#include <cstdint>

// The physics layers the game's rules rely on (0..13; the others are free for scene data).

namespace ail::layer {

inline constexpr int kDefault = 0;
inline constexpr int kWheelsUp = 2;     // the player's wheels with the gear up: they meet nothing
inline constexpr int kWater = 4;        // the sea surface
inline constexpr int kHull = 5;         // ships and bridge wrecks: they float and sink by their own forces, through the sea
inline constexpr int kGround = 9;       // terrain, runways, anything an aircraft can roll or crash on
inline constexpr int kPlayer = 10;      // the player's aircraft, and its wheels with the gear down
inline constexpr int kNearScenery = 12; // trees, houses, rocks: drawn only, culled beyond 4000 m
inline constexpr int kFarScenery = 13;  // distant scenery, culled beyond 8000 m

// The ray-cast mask bit of a layer.
inline constexpr uint32_t Bit(int layer) { return 1u << layer; }

}  // namespace ail::layer
