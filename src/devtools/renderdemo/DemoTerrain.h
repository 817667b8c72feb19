#pragma once
// An island for the viewer: fractal value noise shaped by a radial falloff, so the land rises
// from the sea in the middle and sinks below it at the edges.
#include <cstdint>

#include "platform/render/MeshBuilder.h"

namespace ail::app {

// samples × samples heights `cellSize` metres apart; peaks near `peak` metres.
TerrainShape MakeIsland(int samples, float cellSize, float peak, uint32_t seed);

}  // namespace ail::app
