/*
 * Makes a ship float on the travelling waves and answer the controls. Each physics step Ride
 * samples the wave under the boat, turns the hull's depth into dd and scales its forces by it.
 * OnFrame reuses the hitpos and hitnrm that Ride stored to lay the shadow on the water, after the
 * base class has had its turn. A dead or kinematic boat is left to TargetShip's own step.
 */
#include "devtools/waverig/WaveShip.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "devtools/waverig/WaveTest.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Rigidbody.h"

namespace ail {

AIL_REGISTER_COMPONENT(WaveShip, TargetShip) {
  f.Add("throttle", &WaveShip::throttle);
  f.Add("aeroPower", &WaveShip::aeroPower);
  f.Add("aeroDD", &WaveShip::aeroDD);
  f.Add("aeroTurn", &WaveShip::aeroTurn);
  f.Add("aeroTrack", &WaveShip::aeroTrack);
  f.Add("aeroLevel", &WaveShip::aeroLevel);
  f.Add("aeroLevelX", &WaveShip::aeroLevelX);
  f.Add("hullBottom", &WaveShip::hullBottom);
  f.Add("hullMax", &WaveShip::hullMax, FieldRange{0, 1e3});
  f.Add("floatFactor", &WaveShip::floatFactor);
  f.Add("wave", &WaveShip::wave);
}

void WaveShip::OnSceneStart() {
  TargetShip::OnSceneStart();
  randCount = static_cast<int>(55 * engine().random().Value() + 5);
  // The waves hold it up where it is immersed; out of the water it falls.
  if (Rigidbody* rb = body()) rb->SetUseGravity(true);
}

void WaveShip::OnFrame() {
  TargetShip::OnFrame();  // the wake's scroll (and a flat shadow, put on the wave below)
  if (GameObject* s = shadow.get())
    s->transform().SetPositionAndRotation({transform().position().x, hitpos.y, transform().position().z},
                                          LookRotation(hitnrm, -transform().forward()));
}

void WaveShip::OnStep() {
  if (isDead || isKinematic || !body()) {
    TargetShip::OnStep();  // sinking and fading, or a kinematic boat lying still
    return;
  }
  Ride();
}

void WaveShip::Ride() {
  Rigidbody& rb = *body();
  const glm::quat toLocal = glm::inverse(transform().rotation());
  relativeSpeed = toLocal * rb.velocity();
  relativeAV = toLocal * rb.angularVelocity();
  addForce.x = -aeroTrack * relativeSpeed.x;
  addForce.y = -4 * relativeSpeed.y;

  const WaveSurface surface = wave ? wave->surface() : WaveSurface{};
  const double t = engine().time().fixedTime;
  const glm::vec3 at = transform().position();
  xx = surface.PhaseX(at.x, t);
  zz = surface.PhaseZ(at.z, t);
  hitpos = {at.x, surface.Height(xx, zz), at.z};
  // With the water at 0 and the default hullBottom and hullMax, a boat at y = 1 gives dd = 3, at 4
  // or higher 0, and at -3 or lower the full 7. The default aeroDD turns dd = 3 into a grip of
  // 0.3.
  dd = std::clamp(hitpos.y + hullBottom - at.y, 0.0f, hullMax);
  aeroFactor = std::clamp(dd * aeroDD, 0.0f, 1.0f);
  hitnrm = WaveSurface::Normal(xx, zz);
  // The cross product is the axis that turns the boat's up towards the wave normal, and is zero
  // when they agree.
  levelTorq = toLocal * (aeroLevel * dd * glm::cross(transform().up(), hitnrm));
  levelTorq.x *= aeroLevelX;
  rb.SetDrag(0.05f * dd + 0.1f);
  rb.SetAngularDrag(0.2f * dd + 0.4f);

  joystick.x += (Input::GetAxis("Horizontal") * 0.5f - joystick.x) * 0.2f;
  const float wanted = (1.1f * Input::GetAxis("Throttle") - 1) * -0.5f;  // 1.05 at -1, -0.05 at +1
  throttle += (wanted - throttle) * 0.3f;
  // Steering is multiplied by throttle, so it does nothing at zero drive; the -2 term damps yaw.
  addTorq = {0, joystick.x * aeroTurn * 20 * throttle - 2 * relativeAV.y, joystick.x * aeroTurn * 5 * throttle};
  addForce.z = throttle * aeroPower;

  rb.AddRelativeForce(aeroFactor * addForce, ForceMode::Acceleration);
  // Buoyancy acts in world space along the wave normal and scales with dd itself, not with the
  // clamped grip.
  rb.AddForce(floatFactor * dd * hitnrm, ForceMode::Acceleration);
  rb.AddRelativeTorque(levelTorq + aeroFactor * addTorq, ForceMode::Acceleration);
}

}  // namespace ail
