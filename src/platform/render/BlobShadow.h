#pragma once
// A soft dark disc lying in its object's local x-z plane: the cheap shadow under aircraft, ships
// and vehicles. The game places and turns the object (on the ground under the aircraft, along the
// water's normal); the disc is drawn over the ground with depth test, without writing depth.
#include <glm/vec2.hpp>

#include "platform/core/ComponentDecl.h"
#include "platform/render/RenderComponent.h"

namespace ail {

class BlobShadow : public RenderComponent {
  AIL_COMPONENT(BlobShadow)
 public:
  glm::vec2 size{10.0f, 10.0f};  // m along local x and z, multiplied by the object's scale
  float opacity = 0.5f;          // 0..1 at the centre
  float lift = 0.05f;            // m along local up, so the disc does not fight the ground

  void Collect(RenderQueue& queue) const override;
};

}  // namespace ail
