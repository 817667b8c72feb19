#pragma once
// A quad at its object's position that always faces the camera (clouds, glows, distant trees).
// With `lockY` it turns only about the world's up axis, as trees do.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "platform/core/ComponentDecl.h"
#include "platform/render/Material.h"
#include "platform/render/RenderComponent.h"

namespace ail {

class Billboard : public RenderComponent {
  AIL_COMPONENT(Billboard)
 public:
  glm::vec2 size{1.0f, 1.0f};  // m, multiplied by the object's scale
  glm::vec4 color{1.0f};       // vertex colour
  bool lockY = false;
  std::shared_ptr<Material> material;  // none: a soft white dot, alpha blended

  void Collect(RenderQueue& queue) const override;
};

}  // namespace ail
