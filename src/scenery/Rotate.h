#pragma once
// Spins its object about its own axes every frame: propellers, radar dishes, spinners.
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class Rotate : public Behaviour {
  AIL_COMPONENT(Rotate)
 public:
  glm::vec3 Axis{0.0f};  // turn rate as a fraction of 1500 degrees per second, per local axis

  void OnFrame() override;
};

}  // namespace ail
