/*
 * Turns a list of ground points into one strip mesh in a single pass at creation. The points are
 * resampled into a dense centre line; each sample kept gives a left and a right vertex at the
 * land's height, and two triangles join it to the sample laid before it. Samples with an edge on
 * low ground or an airfield are dropped, which splits the strip into pieces within the same mesh.
 * The terrain has to be built already, because its heights and flats are read only here.
 */
#include "scenery/Road.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "data/PhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/SharedMaterials.h"
#include "scenery/Terrain.h"

namespace ail {

namespace {
constexpr float kStep = 10;          // m between cross-sections: the land's cells are 40 m
constexpr float kLift = 0.35f;       // m above the land's bilinear height
constexpr float kShore = 1.5f;       // m: lower than this the road is under the beach or the water
constexpr float kClearOfFlats = 0.5f;

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the path, so consecutive
// segments meet without a kink.
glm::vec2 CatmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// A triangle wound to face up (counter-clockwise from above, as the mesh builder winds its own).
void FacingUp(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const auto& p = mesh.positions;
  // The sign of the normal's y tells the winding, so callers may pass the corners in either order.
  if (glm::cross(p[c] - p[a], p[b] - p[a]).y < 0.0f) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}
}  // namespace

AIL_REGISTER_COMPONENT(Road, Behaviour) {
  f.Add("terrain", &Road::terrain);
  f.Add("points", &Road::points);
  f.Add("width", &Road::width, FieldRange{1, 100});
  f.Add("color", &Road::color);
}

void Road::OnCreate() {
  Terrain* land = terrain.get();
  if (!land) land = engine().FindObjectOfType<Terrain>();
  if (!land || !land->built()) return;
  if (points.size() < 2) {
    LogWarning("scenery", "road {}: needs two points at least", gameObject().name);
    return;
  }
  // The curve's cross-sections, each kept or not.
  std::vector<glm::vec2> centre;
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    // The first and last segments lack an outer neighbour, so their own end point stands in for
    // it.
    const glm::vec2 p0 = points[k > 0 ? k - 1 : k], p1 = points[k], p2 = points[k + 1];
    const glm::vec2 p3 = points[std::min(k + 2, points.size() - 1)];
    // Spacing goes by the straight distance: 45 m gives 4 steps, 7 m still gives 1. Each segment
    // leaves out its own end, which the next one starts with.
    const int steps = std::max(1, static_cast<int>(glm::distance(p1, p2) / kStep));
    for (int s = 0; s < steps; ++s) centre.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / steps));
  }
  centre.push_back(points.back());
  auto onLand = [&](glm::vec2 p) {
    if (land->HeightAt(p.x, p.y) < kShore) return false;
    return std::none_of(land->relief.flats.begin(), land->relief.flats.end(),
                        [&](const TerrainFlat& f) { return FlatWeight(f, p) > kClearOfFlats; });
  };
  Mesh mesh;
  const glm::vec4 paint(color, 1.0f);
  bool open = false;  // the previous cross-section was laid
  for (size_t k = 0; k < centre.size(); ++k) {
    const glm::vec2 ahead = centre[std::min(k + 1, centre.size() - 1)] - centre[k > 0 ? k - 1 : 0];
    if (glm::length(ahead) < 1e-3f) continue;  // a point given twice
    const glm::vec2 along = glm::normalize(ahead);
    // Heading along +z with a width of 7, side is (3.5, 0), so left lies at x - 3.5.
    const glm::vec2 side = 0.5f * width * glm::vec2(along.y, -along.x);
    const glm::vec2 left = centre[k] - side, right = centre[k] + side;
    if (!onLand(left) || !onLand(right)) {
      // The next section laid must not be joined across the gap.
      open = false;
      continue;
    }
    for (glm::vec2 p : {left, right}) {
      mesh.positions.push_back({p.x, land->HeightAt(p.x, p.y) + kLift, p.y});
      mesh.normals.push_back({0, 1, 0});
      mesh.colors.push_back(paint);
    }
    if (open) {
      const auto n = static_cast<uint32_t>(mesh.positions.size());
      // Each laid section adds exactly two vertices, so the last four are the previous section and
      // this one: 0, 1, 2, 3 for the first pair.
      const uint32_t backLeft = n - 4, backRight = n - 3, frontLeft = n - 2, frontRight = n - 1;
      FacingUp(mesh, backLeft, frontLeft, frontRight);
      FacingUp(mesh, frontRight, backRight, backLeft);
    }
    open = true;
  }
  if (mesh.indices.empty()) return;
  mesh.CompleteAttributes();
  mesh.RecalculateBounds();
  GameObject* ribbon = engine().CreateObject("Ribbon", &transform());
  ribbon->SetLayer(layer::kNearScenery);
  auto* renderer = ribbon->AddComponent<MeshRenderer>();
  renderer->mesh = std::make_shared<Mesh>(std::move(mesh));
  renderer->material = scenery::VertexColourMaterial(engine().assets());
  renderer->decalLayer = 1;
}

}  // namespace ail
