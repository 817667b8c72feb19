#pragma once
// An arrester wire across a carrier deck: a trigger tagged "hook" with the wire's mesh. When a
// landing aircraft's hook enters it (the aircraft itself is caught and stopped by its own hook
// rule), the middle of the wire, vertices 1 and 3 of the mesh, is drawn along with the hook until
// the aircraft is released, then springs back.
//
// The wire's frame: the span runs along local z through the origin, vertices 1 and 3 rest at the
// middle, and an aircraft landing pulls towards local -x (the mesh's bounds are widened that way
// so the stretched wire is never culled).
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Airplane;
class Mesh;

class Cable : public Behaviour {
  AIL_COMPONENT(Cable)

 public:
  static constexpr float kPull = 60;  // m of deck the stretched wire may reach back

  Ref<GameObject> target;  // the hook followed, none while free
  Ref<Airplane> player;    // the last aircraft that touched the wire
  glm::vec3 bmax{0.0f};

  void OnSceneStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  const Mesh* wire() const { return mesh_.get(); }

 private:
  void Bend(const glm::vec3& by);

  glm::vec3 target_pos{0.0f};
  glm::vec3 v1_pos{0.0f}, v3_pos{0.0f};
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace ail
