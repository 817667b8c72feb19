#pragma once
// A glowing streak along its object's forward axis (gun tracers): the head at the object, the tail
// up to `length` metres behind it, never behind the point where the object appeared. The quad
// lies along that axis and turns about it to face the camera, so a shot crossing the view is drawn
// across it, the way it flies, not as an upright stroke.
//
// Close to the camera the streak is cut where it would come nearer than `nearLimit`, and neither
// end is drawn wider than `maxPixels` on screen, so a shot passing the cockpit does not become a
// bar across the view. Far away it stays `minPixels` wide, dimmed by as much as it was widened,
// so a distant shot keeps its brightness instead of shimmering in and out between pixels.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "platform/core/ComponentDecl.h"
#include "platform/render/Material.h"
#include "platform/render/RenderComponent.h"

namespace ail {

class Tracer : public RenderComponent {
  AIL_COMPONENT(Tracer)
 public:
  float length = 30.0f;      // m: a bullet's flight in one physics step, so successive pictures join
  float width = 0.35f;       // m
  glm::vec4 color{1.0f, 0.85f, 0.4f, 0.9f};
  float nearLimit = 4.0f;    // m in front of the camera
  float minPixels = 1.5f;
  float maxPixels = 6.0f;
  std::shared_ptr<Material> material;  // none: an additive soft glow

  void Collect(RenderQueue& queue) const override;

 protected:
  void OnActiveChanged(bool active) override;

 private:
  glm::vec3 origin_{0.0f};  // where the object was when it appeared: the tail stops there
};

}  // namespace ail
