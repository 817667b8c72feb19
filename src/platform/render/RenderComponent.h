#pragma once
// Base of the components that put something on screen (meshes, particles, billboards, trails,
// shadows). While its object is active it is listed with the scene's RenderSystem, which lets it
// advance once per frame and asks it, per camera, for its draws.
#include "platform/core/Component.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class RenderQueue;

class RenderComponent : public Component {
  AIL_COMPONENT(RenderComponent)
 public:
  bool enabled = true;

  // Once per rendered frame, before any camera draws; dt in seconds of scaled game time.
  virtual void Advance(float dt) {}
  // Adds this frame's draws for one camera (culling is the component's own business).
  virtual void Collect(RenderQueue& queue) const = 0;

 protected:
  void OnActiveChanged(bool active) override;
  void OnDetached() override;
  // Whether the object's layer is drawn by the queue's camera at `distance` metres.
  bool LayerVisible(const RenderQueue& queue, float distance) const;
};

}  // namespace ail
