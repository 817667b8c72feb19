#pragma once
// A directional light (the sun): light travels along the object's +z. The first enabled light
// lights the scene; with none, a default sun from above and behind the viewer is used.
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class Light : public Component {
  AIL_COMPONENT(Light)
 public:
  bool enabled = true;
  glm::vec4 color{1.0f, 0.96f, 0.9f, 1.0f};
  float intensity = 1.0f;

 protected:
  void OnActiveChanged(bool active) override;
  void OnDetached() override;
};

}  // namespace ail
