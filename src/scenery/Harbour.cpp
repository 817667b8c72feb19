/*
 * Builds a whole harbour once, at creation, from the terrain's heights and a seed. OnCreate works
 * in shore coordinates, u along the quay and t out over the water, which Point turns into world
 * positions. ShoreAt finds the waterline at several places to fix the quay's front and back, and
 * the later steps are placed from that front. The part methods add shapes to one shared
 * MeshBuilder, and Block can add a matching collider through Solid. Berths are listed before boats
 * are put in them, and the finished mesh goes to a single renderer last.
 */
#include "scenery/Harbour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/PhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/SharedMaterials.h"
#include "scenery/Terrain.h"

namespace ail {

namespace {
constexpr float kReach = 400;        // m either side of `at` searched for the shore
constexpr float kSearchStep = 5;     // m
// Must stay above 1: the spacing of the samples divides by this number less one.
constexpr int kShoreSamples = 7;     // along the quay
constexpr float kQuayOut = 6;        // m the quay's front stands out in the water
constexpr float kYard = 36;          // m of yard behind the shore, at most
constexpr float kMinYard = 8;        // m, however steep the bank
constexpr float kFoot = -7;          // m: walls and piles reach down below the waterline
constexpr float kPierWidth = 9;      // m
constexpr float kCraneStrip = 12;    // m kept free along the front for the cranes
constexpr float kMaxShedRise = 10;   // m of land above the quay beyond which a shed is not built
const glm::vec3 kCabin{0.90f, 0.89f, 0.84f};
const glm::vec3 kTank{0.80f, 0.80f, 0.78f};
const glm::vec3 kLightRed{0.75f, 0.16f, 0.12f};

struct Mooring {
  glm::vec3 centre;
  float heading, length;
};

// The list must not be empty; OnCreate checks that before the first call. The index relies on
// Range leaving out its upper bound.
template <class T>
const T& Pick(Random& random, const std::vector<T>& list) {
  return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}
}  // namespace

AIL_REGISTER_COMPONENT(Harbour, Behaviour) {
  f.Add("terrain", &Harbour::terrain);
  f.Add("at", &Harbour::at);
  f.Add("facing", &Harbour::facing);
  f.Add("length", &Harbour::length, FieldRange{40, 2000});
  f.Add("quayTop", &Harbour::quayTop, FieldRange{3.5, 20});
  f.Add("piers", &Harbour::piers, FieldRange{0, 8});
  f.Add("pierLength", &Harbour::pierLength, FieldRange{10, 400});
  f.Add("cranes", &Harbour::cranes, FieldRange{0, 12});
  f.Add("warehouses", &Harbour::warehouses, FieldRange{0, 20});
  f.Add("tanks", &Harbour::tanks, FieldRange{0, 10});
  f.Add("boats", &Harbour::boats, FieldRange{0, 60});
  f.Add("breakwater", &Harbour::breakwater, FieldRange{0, 800});
  f.Add("seed", &Harbour::seed);
  f.Add("stone", &Harbour::stone);
  f.Add("timber", &Harbour::timber);
  f.Add("crane", &Harbour::crane);
  f.Add("walls", &Harbour::walls);
  f.Add("roofs", &Harbour::roofs);
  f.Add("hulls", &Harbour::hulls);
}

// With facing 0, u runs along +x and t along +z; with facing 90, t runs along +x and u along -z.
// The second component of `at` is a world z.
glm::vec3 Harbour::Point(float u, float t, float y) const {
  const float a = glm::radians(facing);
  return {at.x + u * std::cos(a) + t * std::sin(a), y, at.y - u * std::sin(a) + t * std::cos(a)};
}

// Walks outwards from 400 m on the land side and takes the first step that goes from dry (height
// above 0) to wet. Halving that 5 m step eight times places the waterline to about 2 cm.
std::optional<float> Harbour::ShoreAt(const Terrain& land, float u) const {
  auto height = [&](float t) {
    const glm::vec3 p = Point(u, t, 0);
    return land.HeightAt(p.x, p.z);
  };
  for (float t = -kReach; t < kReach; t += kSearchStep) {
    if (height(t) <= 0 || height(t + kSearchStep) > 0) continue;
    float dry = t, wet = t + kSearchStep;
    for (int k = 0; k < 8; ++k) {
      const float mid = 0.5f * (dry + wet);
      (height(mid) > 0 ? dry : wet) = mid;
    }
    // The wet end keeps a height of 0 or less through the halving, so the result lies on the
    // water's side of the line.
    return wet;
  }
  return std::nullopt;
}

// Adds a collider without any mesh. The size is set before the shape is refreshed, so the shape
// can take it up.
void Harbour::Solid(glm::vec3 centre, glm::vec3 size, float heading) {
  GameObject* o = engine().CreateObject("Solid", &transform());
  o->SetLayer(layer::kGround);
  o->transform().SetPositionAndRotation(centre, Euler({0, heading, 0}));
  auto* box = o->AddComponent<BoxCollider>();
  box->size = size;
  box->RefreshShape();
}

// The drawn box and the collider share centre, extent and heading, so what is seen and what is hit
// agree. `turn` is in degrees on top of `facing`.
void Harbour::Block(MeshBuilder& b, float u, float t, float y0, float y1, glm::vec2 size, const glm::vec3& color,
                    bool solid, float turn) {
  const glm::vec3 centre = Point(u, t, 0.5f * (y0 + y1)), extent{size.x, y1 - y0, size.y};
  b.AddBox(extent, {centre, {0, facing + turn, 0}}, glm::vec4(color, 1.0f));
  if (solid) Solid(centre, extent, facing + turn);
}

void Harbour::Pier(MeshBuilder& b, float u, float front) {
  const float deck = quayTop - 0.4f;
  // The deck runs from 2 m behind the quay's front to pierLength beyond it, so no gap shows at the
  // joint. With quayTop 4.5 its top is at 4.1 m and its underside at 3.4 m.
  Block(b, u, front + 0.5f * pierLength - 1, deck - 0.7f, deck, {kPierWidth, pierLength + 2}, timber, true);
  // Pairs of piles every 12 m: a 90 m pier has seven, from 6 to 78 m out. They are drawn without
  // colliders.
  for (float t = front + 6; t < front + pierLength; t += 12)
    for (float side : {-1.0f, 1.0f})
      Block(b, u + side * (0.5f * kPierWidth - 0.4f), t, kFoot, deck - 0.7f, {0.7f, 0.7f}, timber * 0.7f, false);
}

void Harbour::Crane(MeshBuilder& b, float u, float t, const glm::vec3& color) {
  const float top = quayTop + 13;
  for (float du : {-3.2f, 3.2f})
    for (float dt : {-3.2f, 3.2f}) Block(b, u + du, t + dt, quayTop, top, {0.7f, 0.7f}, color, false);
  Block(b, u, t, top, top + 4.5f, {6, 7}, color * 0.9f, false);
  Block(b, u, t - 5, top + 1, top + 3.5f, {3, 3}, color * 0.6f, false);  // counterweight
  // The jib starts 1 m ahead of the centre and 3 m above the legs, and its box is placed by its
  // middle. The -22 degree pitch must match `tilt`, or the cable would miss the tip, which is
  // about 27 m out from the crane's centre.
  const float tilt = glm::radians(22.0f), jib = 28;
  const glm::vec3 middle = Point(u, t + 1 + 0.5f * jib * std::cos(tilt), top + 3 + 0.5f * jib * std::sin(tilt));
  b.AddBox({0.9f, 0.9f, jib}, {middle, {-22, facing, 0}}, glm::vec4(color, 1.0f));
  const float tipT = t + 1 + jib * std::cos(tilt), tipY = top + 3 + jib * std::sin(tilt);
  Block(b, u, tipT, tipY - 11, tipY, {0.15f, 0.15f}, glm::vec3(0.15f), false);  // the hook's cable
}

void Harbour::Warehouse(MeshBuilder& b, const Terrain& land, float u, float t, glm::vec2 size, float height,
                        const glm::vec3& wall, const glm::vec3& roof) {
  // The land is sampled at the four corners of the floor plan, and the highest and lowest decide
  // how the shed stands.
  float lo = std::numeric_limits<float>::max(), hi = -lo;
  for (float du : {-0.5f, 0.5f})
    for (float dt : {-0.5f, 0.5f}) {
      const glm::vec3 p = Point(u + du * size.x, t + dt * size.y, 0);
      const float h = land.HeightAt(p.x, p.z);
      lo = std::min(lo, h);
      hi = std::max(hi, h);
    }
  if (hi > quayTop + kMaxShedRise) return;  // into the hillside
  // The floor is level with the highest corner or the quay, whichever is higher, and the walls go
  // down past the lowest. With the quay at 4.5 m and corners from 3 to 9 m, the floor is at 9 and
  // the walls start at 2.5.
  const float base = std::max(quayTop, hi);
  Block(b, u, t, std::min(quayTop, lo) - 0.5f, base + height, size, wall, true);
  // Two wedges, each over half the depth and turned opposite ways, make the roof. Its rise stops
  // growing at a depth of 20 m.
  const float rise = std::min(6.0f, 0.3f * size.y);
  for (float side : {-1.0f, 1.0f})
    b.AddWedge({size.x, rise, 0.5f * size.y},
               {Point(u, t + side * 0.25f * size.y, base + height + 0.5f * rise), {0, facing + (side > 0 ? 0.0f : 180.0f), 0}},
               glm::vec4(roof, 1.0f));
  // Wide doors on the quay side.
  Block(b, u, t + 0.5f * size.y + 0.05f, base, base + 0.6f * height, {0.5f * size.x, 0.2f}, wall * 0.45f, false);
}

// `centre` is at the waterline, so the hull reaches from 0.7 m below it to 1.2 m above, where the
// cabin and mast begin.
void Harbour::Boat(MeshBuilder& b, glm::vec3 centre, float heading, float length, const glm::vec3& hull) {
  const float a = glm::radians(heading), w = std::max(3.0f, 0.3f * length);
  const glm::vec3 forward{std::sin(a), 0, std::cos(a)};
  auto at = [&](float up, float ahead) { return centre + glm::vec3(0, up, 0) + forward * ahead; };
  const glm::vec4 c(hull, 1.0f);
  b.AddBox({w, 1.9f, 0.8f * length}, {at(0.25f, -0.1f * length), {0, heading, 0}}, c);
  // A square turned by 45 degrees: its diagonal equals the beam w, so its side corners meet the
  // hull's sides and its front corner makes the point.
  b.AddBox({w * 0.7071f, 1.9f, w * 0.7071f}, {at(0.25f, 0.3f * length), {0, heading + 45, 0}}, c);  // the bow
  b.AddBox({0.6f * w, 1.8f, 0.22f * length}, {at(2.1f, -0.22f * length), {0, heading, 0}}, glm::vec4(kCabin, 1.0f));
  b.AddCylinder(0.12f, 0.35f * length, 4, {at(1.2f + 0.175f * length, 0.1f * length), {0, heading, 0}},
                glm::vec4(timber * 0.6f, 1.0f));
}

// An L in plan: one arm runs straight out, the other turns back across the quay's front for 0.6 of
// that length. For 200 m the second arm is 120 m.
void Harbour::Breakwater(MeshBuilder& b, float u, float front) {
  const glm::vec3 rock = stone * 0.8f;
  const float top = quayTop - 0.5f, start = front - 10, bend = 0.6f * breakwater;
  Block(b, u, start + 0.5f * breakwater, kFoot - 2, top, {10, breakwater}, rock, true);
  // The extra 10 m of length fills the corner and carries the arm 5 m past the light.
  Block(b, u - 0.5f * bend, start + breakwater, kFoot - 2, top, {bend + 10, 10}, rock, true);
  const glm::vec3 foot = Point(u - bend, start + breakwater, top);
  b.AddCylinder(2, 12, 8, {foot + glm::vec3(0, 6, 0)}, glm::vec4(kCabin, 1.0f));
  b.AddCylinder(2.3f, 2, 8, {foot + glm::vec3(0, 13, 0)}, glm::vec4(kLightRed, 1.0f));
  b.AddCone(2.5f, 2.5f, 8, {foot + glm::vec3(0, 15.25f, 0)}, glm::vec4(kLightRed * 0.8f, 1.0f));
}

void Harbour::OnCreate() {
  Terrain* land = terrain.get();
  if (!land) land = engine().FindObjectOfType<Terrain>();
  // The terrain must already be built when this runs, since the heights are read here and not
  // again.
  if (!land || !land->built()) return;
  if (walls.empty() || roofs.empty() || hulls.empty()) {
    LogWarning("scenery", "harbour {}: walls, roofs and hulls each need a colour", gameObject().name);
    return;
  }
  // The front stands out from the shore's furthest-out point; the yard reaches back from each
  // point of the shore until the land rises above the quay, so no part of it is buried in a bank.
  float front = -std::numeric_limits<float>::max(), back = -front;
  for (int k = 0; k < kShoreSamples; ++k) {
    // For a 300 m quay the samples are at -150, -100 and so on to 150.
    const float u = length * (static_cast<float>(k) / (kShoreSamples - 1) - 0.5f);
    const std::optional<float> shore = ShoreAt(*land, u);
    if (!shore) continue;
    front = std::max(front, *shore);
    float yard = kMinYard;
    // The yard grows 8, 13, 18 m and so on, stopping at the first point as high as the quay or
    // once it reaches kYard, which these steps pass at 38 m.
    for (glm::vec3 p = Point(u, *shore - yard, 0); yard < kYard && land->HeightAt(p.x, p.z) < quayTop;
         p = Point(u, *shore - yard, 0))
      yard += kSearchStep;
    back = std::min(back, *shore - yard);
  }
  // True when no sample found a shore, as both still hold their starting extremes.
  if (back > front) {
    LogWarning("scenery", "harbour {}: no shore within {} m of ({}, {})", gameObject().name, kReach, at.x, at.y);
    return;
  }
  front += kQuayOut;
  // One sequence serves all the choices below, so an added or removed draw changes what follows
  // it.
  Random random(seed);
  MeshBuilder b;
  Block(b, 0, 0.5f * (front + back), kFoot, quayTop, {length, front - back}, stone, true);
  Block(b, 0, front - 0.6f, quayTop, quayTop + 0.3f, {length, 1.2f}, stone * 1.15f, false);  // the coping

  std::vector<float> pierAt;
  // Even gaps, the ends included: two piers on 300 m stand at -50 and 50.
  for (int k = 0; k < piers; ++k) pierAt.push_back(length * ((k + 1.0f) / (piers + 1.0f) - 0.5f));
  for (float u : pierAt) Pier(b, u, front);
  auto clearOfPiers = [&](float u, float room) {
    return std::none_of(pierAt.begin(), pierAt.end(), [&](float p) { return std::abs(u - p) < 0.5f * kPierWidth + room; });
  };
  for (int k = 0; k < cranes; ++k) {
    float u = length * ((k + 0.5f) / cranes - 0.5f) + random.Range(-6.0f, 6.0f);
    // A crane whose centre is within 9.5 m of a pier's middle moves 15 m along the quay.
    if (!clearOfPiers(u, 5)) u += kPierWidth + 6;
    Crane(b, u, front - 5, crane);
  }

  // Sheds, then tanks, in a row behind the cranes' strip.
  float u = -0.5f * length + 8;
  // The row ends near the quay's end, so fewer may be built than asked for.
  for (int k = 0; k < warehouses + tanks && u < 0.5f * length - 10; ++k) {
    if (k < warehouses) {
      const glm::vec2 size{random.Range(30.0f, 46.0f), random.Range(18.0f, 24.0f)};
      Warehouse(b, *land, u + 0.5f * size.x, front - kCraneStrip - 0.5f * size.y, size, random.Range(7.0f, 11.0f),
                Pick(random, walls), Pick(random, roofs));
      // The space is used up even when Warehouse builds nothing because of the hillside.
      u += size.x + 8;
    } else {
      const glm::vec3 p = Point(u + 8, front - kCraneStrip - 9, 0);
      const float base = std::max(quayTop, land->HeightAt(p.x, p.z));
      b.AddCylinder(7, 10, 12, {glm::vec3(p.x, base + 5, p.z)}, glm::vec4(kTank, 1.0f));
      u += 18;
    }
  }

  // Berths along both sides of each pier and along the quay between them; boats take some.
  std::vector<Mooring> berths;
  for (float p : pierAt)
    for (float side : {-1.0f, 1.0f})
      for (float t = front + 8; t < front + pierLength - 10;) {
        const float l = random.Range(10.0f, 24.0f), w = std::max(3.0f, 0.3f * l);
        // The boat lies parallel to the pier with 1 m of water between them, heading out or in
        // with equal chance.
        berths.push_back({Point(p + side * (0.5f * kPierWidth + 0.5f * w + 1), t + 0.5f * l, 0),
                          facing + (random.Range(0, 2) ? 0.0f : 180.0f), l});
        t += l + 5;
      }
  for (float along = -0.5f * length + 10; along < 0.5f * length - 10;) {
    const float l = random.Range(14.0f, 34.0f), w = std::max(3.0f, 0.3f * l);
    // Turned by 90 degrees to lie along the quay. The position moves on even when the berth is
    // dropped for being near a pier.
    if (clearOfPiers(along, 2) && clearOfPiers(along + l, 2))
      berths.push_back({Point(along + 0.5f * l, front + 0.5f * w + 1.5f, 0), facing + 90 + (random.Range(0, 2) ? 0.0f : 180.0f), l});
    along += l + 8;
  }
  for (int k = 0; k < boats && !berths.empty(); ++k) {
    const size_t i = static_cast<size_t>(random.Range(0, static_cast<int>(berths.size())));
    Boat(b, berths[i].centre, berths[i].heading, berths[i].length, Pick(random, hulls));
    // The last berth replaces the taken one, so no berth is used twice and the boats stop when the
    // berths run out.
    berths[i] = berths.back();
    berths.pop_back();
  }
  if (breakwater > 0) Breakwater(b, 0.5f * length + 6, front);

  GameObject* model = engine().CreateObject("Model", &transform());
  model->SetLayer(layer::kNearScenery);
  auto* renderer = model->AddComponent<MeshRenderer>();
  renderer->mesh = b.BuildShared();
  renderer->material = scenery::VertexColourMaterial(engine().assets());
}

}  // namespace ail
