/*
 * Tries `count` random spots on the land and turns those that pass the height, slope and airfield
 * tests into simple coloured shapes. OnCreate sorts the accepted spots into a grid of squares and
 * has AddOne write each one twice, into a detailed and a coarse builder of the same square. Each
 * square that holds something then becomes one child object whose renderer carries both meshes.
 * The terrain must be built beforehand. The layout follows from the seed and the order of the
 * random draws, so an inserted draw changes it.
 */
#include "scenery/Scatter.h"

#include <algorithm>
#include <cmath>

#include "data/PhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/math/Random.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/SharedMaterials.h"
#include "scenery/Terrain.h"

namespace ail {

namespace {
constexpr float kClearOfFlats = 0.02f;  // flat weight above which the ground belongs to an airfield
const glm::vec4 kTrunk{0.36f, 0.27f, 0.18f, 1.0f};
// m from the camera to a square's centre beyond which its simple shapes are drawn: the nearest of
// them is then over a kilometre away, a few pixels tall.
constexpr float kFarDetail = 2000;
}  // namespace

AIL_REGISTER_COMPONENT(Scatter, Behaviour) {
  f.Add("terrain", &Scatter::terrain);
  f.Add("kind", &Scatter::kind);
  f.Add("count", &Scatter::count, FieldRange{0, 20000});
  f.Add("seed", &Scatter::seed);
  f.Add("center", &Scatter::center);
  f.Add("radius", &Scatter::radius, FieldRange{0, 1e6});
  f.Add("minHeight", &Scatter::minHeight);
  f.Add("maxHeight", &Scatter::maxHeight);
  f.Add("maxSlope", &Scatter::maxSlope, FieldRange{0, 1});
  f.Add("size", &Scatter::size, FieldRange{0.1, 1000});
  f.Add("colors", &Scatter::colors);
  f.Add("cells", &Scatter::cells, FieldRange{1, 32});
}

// Dimensions are fractions of `s`, and all kinds but the rock have their foot at `at`. Nothing
// random is chosen here: the near and far calls get the same values, so their shapes line up.
void Scatter::AddOne(MeshBuilder& b, glm::vec3 at, float s, float turn, const glm::vec3& color, bool far) const {
  const glm::vec4 c(color, 1.0f);
  const glm::vec3 rot{0, turn, 0};
  // Far away a tree is a few pixels: its crown alone, in a handful of triangles, and no trunk.
  if (kind == "conifer") {
    if (!far) b.AddCylinder(0.06f * s, 0.3f * s, 3, {at + glm::vec3(0, 0.15f * s, 0), rot}, kTrunk, false);
    b.AddCone(0.28f * s, 0.85f * s, far ? 3 : 5, {at + glm::vec3(0, 0.6f * s, 0), rot}, c);
  } else if (kind == "broadleaf") {
    if (!far) b.AddCylinder(0.06f * s, 0.45f * s, 3, {at + glm::vec3(0, 0.22f * s, 0), rot}, kTrunk, false);
    b.AddSphere(1.0f, far ? 4 : 5, far ? 2 : 3, {at + glm::vec3(0, 0.68f * s, 0), rot, glm::vec3(0.36f, 0.32f, 0.36f) * s},
                c);
  } else if (kind == "palm") {
    // The trunk leans 4 degrees about one axis and up to 7.2 about another (turn × 0.02). The
    // crown stays straight above `at` and is wide enough to cover the shifted tip.
    if (!far)
      b.AddCylinder(0.035f * s, 0.9f * s, 3, {at + glm::vec3(0, 0.45f * s, 0), {turn * 0.02f, turn, 4}}, kTrunk, false);
    b.AddCone(0.4f * s, 0.14f * s, far ? 3 : 6, {at + glm::vec3(0, 0.9f * s, 0), rot}, c);
  } else if (kind == "house") {
    const glm::vec3 body{0.8f * s, 0.5f * s, 0.6f * s};
    b.AddBox(body, {at + glm::vec3(0, body.y * 0.5f, 0), rot}, c);
    const glm::vec4 roof{0.62f, 0.30f, 0.22f, 1.0f};
    // Far away one slope over the whole house reads as the same red roof.
    if (far) {
      b.AddWedge({body.x, 0.28f * s, body.z}, {at + glm::vec3(0, body.y + 0.14f * s, 0), rot}, roof);
      return;
    }
    // Two wedges of half the depth, each moved a quarter of the depth along the house's turned z
    // axis, mirror each other. For s = 12 the depth is 7.2 m, so they sit 1.8 m from the middle.
    for (float side : {-1.0f, 1.0f})
      b.AddWedge({body.x, 0.28f * s, body.z * 0.5f},
                 {at + glm::vec3(std::sin(glm::radians(turn)), 0, std::cos(glm::radians(turn))) * (side * body.z * 0.25f) +
                      glm::vec3(0, body.y + 0.14f * s, 0),
                  {0, turn + (side > 0 ? 0.0f : 180.0f), 0}},
                 roof);
  } else {  // rock
    // Any kind not named above ends here too. The centre is at `at`, so about half the rock is
    // buried.
    b.AddSphere(1.0f, far ? 4 : 5, far ? 2 : 3, {at, rot, glm::vec3(0.6f, 0.35f, 0.5f) * s}, c);
  }
}

void Scatter::OnCreate() {
  Terrain* land = terrain.get();
  if (!land) land = engine().FindObjectOfType<Terrain>();
  if (!land || !land->built() || colors.empty()) return;
  const float reach = radius > 0 ? radius : land->halfSize();
  // Without a radius the area is the land's whole square and `center` is ignored.
  const glm::vec2 middle = radius > 0 ? center : glm::vec2(land->transform().position().x, land->transform().position().z);
  const glm::vec2 low = middle - glm::vec2(reach);
  const float cellSize = 2.0f * reach / cells;
  std::vector<MeshBuilder> parts(static_cast<size_t>(cells) * cells), farParts(parts.size());
  Random random(seed);
  for (int k = 0; k < count; ++k) {
    // All draws for a spot come before the tests below, so a rejected spot uses them up too, and
    // changing a height or slope limit does not move the other spots.
    glm::vec2 p = radius > 0 ? middle + random.InsideUnitCircle() * reach
                             : middle + glm::vec2(random.Range(-reach, reach), random.Range(-reach, reach));
    const float scale = size * random.Range(0.7f, 1.3f), turn = random.Range(0.0f, 360.0f);
    const glm::vec3& color = colors[static_cast<size_t>(random.Range(0, static_cast<int>(colors.size())))];
    const float shade = random.Range(0.85f, 1.15f);
    const float h = land->HeightAt(p.x, p.y);
    // Rejected spots are not replaced, so `count` is an upper limit.
    if (h < minHeight || h > maxHeight || land->SlopeAt(p.x, p.y) > maxSlope) continue;
    if (std::any_of(land->relief.flats.begin(), land->relief.flats.end(),
                    [&](const TerrainFlat& f) { return FlatWeight(f, p) > kClearOfFlats; }))
      continue;
    // With a reach of 1000 and 8 cells a square is 250 m wide; a point exactly on the far border
    // would give 8 and is clamped to 7.
    const int ci = std::clamp(static_cast<int>((p.x - low.x) / cellSize), 0, cells - 1);
    const int cj = std::clamp(static_cast<int>((p.y - low.y) / cellSize), 0, cells - 1);
    const size_t cell = static_cast<size_t>(cj) * cells + ci;
    // Sinking the base by 0.3 m keeps its downhill side from hovering on gentle slopes.
    AddOne(parts[cell], {p.x, h - 0.3f, p.y}, scale, turn, color * shade, false);
    AddOne(farParts[cell], {p.x, h - 0.3f, p.y}, scale, turn, color * shade, true);
  }
  auto material = scenery::VertexColourMaterial(engine().assets());
  for (size_t cell = 0; cell < parts.size(); ++cell) {
    const MeshBuilder& part = parts[cell];
    if (part.vertexCount() == 0) continue;
    GameObject* o = engine().CreateObject(kind, &transform());
    o->SetLayer(layer::kNearScenery);
    auto* renderer = o->AddComponent<MeshRenderer>();
    renderer->mesh = part.BuildShared();
    renderer->material = material;
    renderer->farMesh = farParts[cell].BuildShared();
    renderer->farDistance = kFarDetail;
  }
}

}  // namespace ail
