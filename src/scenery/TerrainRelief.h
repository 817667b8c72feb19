#pragma once
// The shape of a theatre's land, made from a seed and a few authored features: hills, atoll rings,
// mountain ridges, plateaus, river channels and flat pads for airfields, over fractal noise. The
// sea surface is y = 0; everything an aircraft rolls on is a flat well above it.
//
// Coordinates are world metres (x right, z forward); heights are metres above the sea.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace ail {

struct TerrainFeature {
  std::string kind = "hill";  // hill | plateau | ring | ridge | channel
  glm::vec2 at{0.0f};         // centre; start of ridges and channels
  glm::vec2 to{0.0f};         // end of ridges and channels
  float radius = 1000;        // hills, plateaus: reach; rings: mean radius; ridges, channels: half width
  float width = 300;          // rings: half width of the reef; plateaus: the slope round the top
  float height = 100;         // added at the centre (negative: a bay); channels: the bed's height
};

// A rectangle levelled to `height` (a runway and its apron), blending into the land over `margin`.
struct TerrainFlat {
  glm::vec2 at{0.0f};
  glm::vec2 size{100.0f, 1000.0f};  // along x and z before turning
  float angle = 0;                  // degrees about y, clockwise seen from above
  float height = 10;
  float margin = 200;
};

struct TerrainReliefSettings {
  uint32_t seed = 1;
  int samples = 257;        // per side
  float cellSize = 40;      // m
  float baseHeight = -40;   // open sea floor
  float noiseHeight = 30;   // m of rolling fractal noise
  float noiseScale = 1800;  // m, the largest noise feature
  float roughness = 0;      // m of ridged noise on high ground (mountains)
  float edgeHeight = -40;   // the grid's border sinks to this, so the land never ends in a wall
  float edgeFade = 1500;    // m
  std::vector<TerrainFeature> features;
  std::vector<TerrainFlat> flats;
};

// samples × samples heights, row by row along +z, centred on the origin.
std::vector<float> MakeRelief(const TerrainReliefSettings& s);
// 1 inside the flat, falling to 0 at its margin's edge.
float FlatWeight(const TerrainFlat& f, glm::vec2 p);

template <>
struct FieldCodec<TerrainReliefSettings> {
  static bool Read(const nlohmann::json& j, TerrainReliefSettings& out, FieldReadContext& ctx);
  static nlohmann::json Write(const TerrainReliefSettings& v, const FieldWriteContext& ctx);
};
template <>
struct FieldCodec<TerrainFeature> {
  static bool Read(const nlohmann::json& j, TerrainFeature& out, FieldReadContext& ctx);
  static nlohmann::json Write(const TerrainFeature& v, const FieldWriteContext& ctx);
};
template <>
struct FieldCodec<TerrainFlat> {
  static bool Read(const nlohmann::json& j, TerrainFlat& out, FieldReadContext& ctx);
  static nlohmann::json Write(const TerrainFlat& v, const FieldWriteContext& ctx);
};

}  // namespace ail
