#pragma once
// Trees, houses or rocks scattered over a theatre's land when the object is created, seeded, kept
// off the airfields, the sea and the steep slopes, and merged into a few meshes (one per square of
// `cells` × `cells` over the area) on the near-scenery layer, so a forest costs a few draws and is
// culled by parts beyond the camera's near-scenery distance; squares far from the camera are drawn
// in simpler shapes. The meshes are in world space: the object stands at the origin.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class MeshBuilder;
class Terrain;

class Scatter : public Behaviour {
  AIL_COMPONENT(Scatter)

 public:
  Ref<Terrain> terrain;          // the land stood on
  std::string kind = "conifer";  // conifer | broadleaf | palm | house | rock
  int count = 500;
  uint32_t seed = 1;
  glm::vec2 center{0.0f};        // m
  float radius = 0;              // m; 0: the whole land
  float minHeight = 6, maxHeight = 600;  // m above the sea
  float maxSlope = 0.25f;        // 1 - normal.y
  float size = 12;               // m, typical height
  std::vector<glm::vec3> colors{{0.18f, 0.33f, 0.16f}};
  int cells = 8;

  void OnCreate() override;

 private:
  // One tree, house or rock; `far` its few-triangle shape for the distance.
  void AddOne(MeshBuilder& b, glm::vec3 at, float scale, float turn, const glm::vec3& color, bool far) const;
};

}  // namespace ail
