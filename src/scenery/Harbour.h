#pragma once
// A harbour where a theatre's land meets the water, built when the object is created: a straight
// stone quay along the shore found near `at` (its front a few metres out in the water, its yard
// reaching back into the land), timber piers running out from it, cranes on its edge, warehouses
// and tanks on its yard, boats moored along the piers and the quay, and a breakwater with a light
// at its end. Everything is one mesh in world space on the near-scenery layer (one draw, culled
// with the trees); the quay, the piers, the sheds and the breakwater are solid on the ground layer.
// The quay stands `quayTop` above the sea, so what stands on it is on dry land. The object stands
// at the origin.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class MeshBuilder;
class Terrain;

class Harbour : public Behaviour {
  AIL_COMPONENT(Harbour)

 public:
  Ref<Terrain> terrain;        // the land it is built on; none: the scene's
  glm::vec2 at{0.0f};          // m, a point near the shore
  float facing = 0;            // degrees: the heading from the land out over the water
  float length = 300;          // m of quay along the shore
  float quayTop = 4.5f;        // m above the sea
  int piers = 2;
  float pierLength = 90;       // m
  int cranes = 3;
  int warehouses = 4;
  int tanks = 0;
  int boats = 10;
  float breakwater = 0;        // m out from the quay's right end; 0: none
  uint32_t seed = 1;
  glm::vec3 stone{0.58f, 0.56f, 0.52f};
  glm::vec3 timber{0.42f, 0.33f, 0.24f};
  glm::vec3 crane{0.70f, 0.52f, 0.18f};
  std::vector<glm::vec3> walls{{0.62f, 0.36f, 0.28f}, {0.66f, 0.62f, 0.55f}};
  std::vector<glm::vec3> roofs{{0.34f, 0.36f, 0.38f}, {0.55f, 0.28f, 0.22f}};
  std::vector<glm::vec3> hulls{{0.20f, 0.22f, 0.26f}, {0.55f, 0.18f, 0.14f}, {0.18f, 0.30f, 0.45f}, {0.85f, 0.85f, 0.82f}};

  void OnCreate() override;

 private:
  // A point `u` along the shore (to the right looking out) and `t` out over the water from `at`.
  glm::vec3 Point(float u, float t, float y) const;
  // How far out from `at` the land meets the water, `u` along the shore; none if not within reach.
  std::optional<float> ShoreAt(const Terrain& land, float u) const;
  // A box of `size` (along the shore, up, out) centred at (u, t) between heights y0 and y1.
  void Block(MeshBuilder& b, float u, float t, float y0, float y1, glm::vec2 size, const glm::vec3& color,
             bool solid, float turn = 0);
  void Solid(glm::vec3 centre, glm::vec3 size, float heading);
  void Pier(MeshBuilder& b, float u, float front);
  void Crane(MeshBuilder& b, float u, float t, const glm::vec3& color);
  void Warehouse(MeshBuilder& b, const Terrain& land, float u, float t, glm::vec2 size, float height,
                 const glm::vec3& wall, const glm::vec3& roof);
  void Boat(MeshBuilder& b, glm::vec3 centre, float heading, float length, const glm::vec3& hull);
  void Breakwater(MeshBuilder& b, float u, float front);
};

}  // namespace ail
