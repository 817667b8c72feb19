/*
 * Moves a camera after an aircraft each frame. It either sits at the cockpit point or trails at an
 * offset that turns with the heading but not with roll or pitch. The trailing position is eased
 * towards its goal, lifted clear of the ground and only then aimed ahead of the aircraft.
 */
#include "devtools/fly/ChaseCamera.h"

#include <algorithm>

#include "aircraft/Airplane.h"
#include "aircraft/PlaneShadow.h"
#include "aircraft/Propeller.h"
#include "platform/core/Engine.h"
#include "platform/physics/RaycastHit.h"

namespace ail {

namespace {
constexpr float kProbeFrom = 1000;  // m above the camera: finds the surface even from below it
}  // namespace

AIL_REGISTER_COMPONENT(ChaseCamera, Behaviour) {
  f.Add("follow", &ChaseCamera::follow);
  f.Add("cockpit", &ChaseCamera::cockpit);
}

void ChaseCamera::OnFrame() {
  GameObject* followed = target.get();
  Airplane* plane = followed ? followed->GetComponent<Airplane>() : nullptr;
  Airplane* hidden = cockpit ? plane : nullptr;
  // Runs before the early return below, so that clearing the target also shows the propellers
  // again.
  if (inCockpit_.get() != hidden) {
    if (Airplane* shown = inCockpit_.get()) ShowPropellers(shown->gameObject(), true);
    if (hidden) ShowPropellers(hidden->gameObject(), false);
    inCockpit_ = hidden;
  }
  if (!plane) return;
  const Transform& t = plane->transform();
  if (cockpit) {
    transform().SetPositionAndRotation(t.TransformPoint(plane->FPCam), t.rotation());
    return;
  }
  // Behind and above along the heading, so a roll does not swing the camera round.
  glm::vec3 f = t.forward();
  // With the nose nearly straight up or down there is no usable heading to normalize, so world +z
  // stands in.
  glm::vec3 flat = glm::length(glm::vec2(f.x, f.z)) > 1e-3f ? glm::normalize(glm::vec3(f.x, 0, f.z)) : glm::vec3(0, 0, 1);
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), flat);
  const glm::vec3& o = plane->ThirdCam;
  glm::vec3 goal = t.position() + o.x * right + o.y * glm::vec3(0, 1, 0) + o.z * flat;
  // The first placement jumps to the goal. After that, follow 5 at 0.02 s per frame gives k = 0.1,
  // a tenth of the gap; the clamp stops a long frame from overshooting.
  float k = placed_ ? std::clamp(follow * engine().time().deltaTime, 0.0f, 1.0f) : 1.0f;
  placed_ = true;
  glm::vec3 at = transform().position();
  transform().SetPosition(at + (goal - at) * k);
  KeepAboveGround();
  transform().LookAt(t.position() + f * 10.0f);
}

void ChaseCamera::KeepAboveGround() {
  glm::vec3 p = transform().position();
  RaycastHit ground;
  if (!ProbeGround(engine(), p + glm::vec3(0, kProbeFrom, 0), ground)) return;
  float lowest = ground.point.y + kGroundClearance;
  if (p.y < lowest) transform().SetPosition({p.x, lowest, p.z});
}

}  // namespace ail
