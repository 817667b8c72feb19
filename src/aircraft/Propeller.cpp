/*
 * Spins the blades at a speed that follows the throttle of the aircraft above. OnSceneStart finds
 * that aircraft and prepares the hidden disc; then each OnFrame eases revs_ towards WantedRevs,
 * adds to the blade angle and lets blurred() choose between blades and disc.
 */
#include "aircraft/Propeller.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "aircraft/Airplane.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace ail {

AIL_REGISTER_COMPONENT(Propeller, Behaviour) {
  f.Add("blades", &Propeller::blades);
  f.Add("disc", &Propeller::disc);
  f.Add("axis", &Propeller::axis);
  f.Add("idleRevs", &Propeller::idleRevs);
  f.Add("fullRevs", &Propeller::fullRevs);
  f.Add("blurRevs", &Propeller::blurRevs);
  f.Add("spinUp", &Propeller::spinUp);
  f.Add("discAlpha", &Propeller::discAlpha);
}

void Propeller::OnSceneStart() {
  for (Transform* t = transform().parent(); t && !plane_; t = t->parent()) plane_ = t->gameObject().GetComponent<Airplane>();
  if (GameObject* d = disc.get()) {
    if (auto* renderer = d->GetComponent<MeshRenderer>()) {
      Material& m = renderer->InstanceMaterial();
      m.blend = BlendMode::Alpha;
      m.color.a = discAlpha;
    }
    d->SetActive(false);
  }
}

float Propeller::WantedRevs() const {
  const Airplane* plane = plane_.get();
  if (!plane || plane->isDead || plane->isMenu) return 0;
  // With the default revolutions, half throttle gives 6 + 0.5 * 24 = 18 per second, which is above
  // blurRevs, so the disc shows.
  return idleRevs + std::clamp(plane->throttle, 0.0f, 1.0f) * (fullRevs - idleRevs);
}

void Propeller::OnFrame() {
  float dt = time().deltaTime;
  // The clamp keeps a long frame from overshooting the wanted speed. At spinUp 1.5 a frame of 0.02
  // s closes 3% of the gap.
  revs_ += (WantedRevs() - revs_) * std::clamp(spinUp * dt, 0.0f, 1.0f);
  turns_ = std::fmod(turns_ + revs_ * dt, 1.0f);
  bool fast = blurred();
  if (GameObject* d = disc.get(); d && d->activeSelf() != fast) d->SetActive(fast);
  GameObject* b = blades.get();
  if (!b) return;
  if (b->activeSelf() == fast) b->SetActive(!fast);
  b->transform().SetLocalRotation(glm::angleAxis(turns_ * 6.2831853f, axis));
}

void ShowPropellers(GameObject& aircraft, bool shown) {
  std::vector<Propeller*> propellers;
  aircraft.GetComponentsInChildren(propellers, true);
  for (Propeller* p : propellers) p->gameObject().SetActive(shown);
}

}  // namespace ail
