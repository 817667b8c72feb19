#pragma once
// Spent bullets are kept, inactive, and fired again instead of building a new copy of the
// template each shot: a gun firing 6 shots a second never allocates once its bullets circulate.
// One pool per engine, added on first use; it forgets its bullets when the scene unloads. A
// retired bullet reads as removed to every handle to it (see TemplatePool).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/TemplatePool.h"

namespace ail {

class Bullet;

class BulletPool : public EngineSystem {
 public:
  // A bullet of `tree` at the pose, flying from this step on: a spent one brought back, or a new
  // copy. Null without a template or when the template has no Bullet.
  static Bullet* Fire(Engine& engine, const std::shared_ptr<ObjectTemplate>& tree, const glm::vec3& at,
                      const glm::quat& rotation);

  // Takes a spent bullet out of the scene until it is fired again.
  void Retire(Bullet& bullet);
  size_t spare() const { return copies_.spare(); }  // bullets waiting to be fired

  void OnSceneUnloaded(Engine& engine) override { copies_.Clear(); }

 private:
  TemplatePool copies_;
};

}  // namespace ail
