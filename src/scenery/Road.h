#pragma once
// A road or a track over a theatre's land, built when the object is created: a ribbon laid on the
// ground along a smooth curve through `points`, following the land's height, drawn as a decal on
// the land (one mesh, one draw, on the near-scenery layer). It breaks where the land dips to the
// water and where it meets an airfield's flat (the road ends at the field's edge). The object
// stands at the origin.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Terrain;

class Road : public Behaviour {
  AIL_COMPONENT(Road)

 public:
  Ref<Terrain> terrain;            // none: the scene's
  std::vector<glm::vec2> points;   // m, x and z, two at least
  float width = 7;                 // m
  glm::vec3 color{0.42f, 0.40f, 0.36f};

  void OnCreate() override;
};

}  // namespace ail
