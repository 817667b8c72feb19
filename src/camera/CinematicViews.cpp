// The cinematic views: cut-scenes, the bomb run, the mission-complete shots, the death view, and
// two views no mode selects (a bomb-bay view and a fixed far watcher).
#include <algorithm>
#include <cmath>

#include "aircraft/Airplane.h"
#include "camera/CameraControl.h"
#include "camera/CameraMath.h"
#include "platform/core/Engine.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"

namespace ail {

namespace {
constexpr float kClampHigh = 400;     // m: the clamped views find ground this far above them
constexpr float kFixedClampHigh = 500;
constexpr float kShotSeconds = 8;     // each completion shot, physics time
}  // namespace

// Drifts from the scripted start point at `FlyVel`, turning to keep the target in view.
void CameraControl::CineCamera(bool init) {
  const GameObject* framed = target.get();
  if (!framed) return;
  const float dt = engine().time().deltaTime;
  if (init) {
    SetFieldOfView(fieldOfView);
    transform().SetPosition(newTargetPosition);
  }
  transform().SetPosition(transform().position() + FlyVel * dt);
  GroundClamp(kClampHigh);
  LookAt(framed->transform().position(), init ? kWorldUp : UpTowardsWorld(1.5f * dt));
}

void CameraControl::BombingCamera(bool init) {
  const GameObject* framed = target.get();
  if (!framed) return;
  if (init) SetFieldOfView(30);
  SpinPivot(engine().time().deltaTime);
  const glm::vec3 p = framed->transform().position();
  transform().SetPosition(p - 0.2f * ThirdCam.y * kWorldUp - 1.5f * ThirdCam.z * PivotForward());
  GroundClamp(kClampHigh);
  LookAt(p, kWorldUp);
}

void CameraControl::CompInit() {
  const Airplane* plane = player();
  const GameObject* framed = plane ? &plane->gameObject() : target.get();
  if (!framed) return;
  const size_t shot = static_cast<size_t>(comp_i);
  CamChange = true;
  SetFieldOfView(compFOV[shot]);
  FlyVel = Expand(compVel[shot]);
  const glm::vec3 p = framed->transform().position();
  transform().SetPosition(p - ThirdCam.z * Expand(compPos[shot]));
  GroundClamp(kClampHigh);
  LookAt(p - ThirdCam.z * Expand(compLookat[shot]), kWorldUp);
}

// Three slow drifting shots round the stopped aircraft, each held for kShotSeconds.
void CameraControl::CompleteCamera(bool init) {
  const double now = engine().time().fixedTime;
  if (init) {
    camStartTime = static_cast<float>(now);
    comp_i = 0;
    CompInit();
  }
  const float dt = engine().time().deltaTime;
  transform().SetPosition(transform().position() - ThirdCam.z * FlyVel * dt);
  GroundClamp(kClampHigh);
  transform().Rotate(compRot[static_cast<size_t>(comp_i)] * dt);
  if (now - camStartTime > kShotSeconds) {
    camStartTime = static_cast<float>(now);
    comp_i = comp_i >= 2 ? 0 : comp_i + 1;
    CompInit();
  }
}

// Circles the lost aircraft or target, looking a little above it; a wreck under the sea is
// watched at the surface.
void CameraControl::DeathCamera(bool init) {
  if (init) SetFieldOfView(40);
  if (!target)
    if (Airplane* plane = player()) target = &plane->gameObject();
  const GameObject* framed = target.get();
  if (!framed) return;
  SpinPivot(engine().time().deltaTime);
  glm::vec3 q = framed->transform().position();
  q.y = std::max(q.y, 2.0f);
  transform().SetPosition(q - 1.5f * ThirdCam.z * (0.4f * kWorldUp + PivotForward()));
  GroundClamp(kClampHigh);
  LookAt(q, kWorldUp);
  Wobble(-3, 0);
}

void CameraControl::BombCamera() {
  const GameObject* framed = target.get();
  if (!framed) return;
  const Transform& t = framed->transform();
  cross_fu = glm::cross(kWorldUp, t.forward());
  cross_ur = Direction(glm::cross(cross_fu, kWorldUp), cross_ur);
  const glm::vec3 q = t.position() - 10.0f * kWorldUp;
  transform().SetPosition(q + 14.0f * kWorldUp - 30.0f * cross_ur);
  GroundClamp(kClampHigh);
  LookAt(q, kWorldUp);
}

void CameraControl::FixedCamera(bool init) {
  const GameObject* framed = target.get();
  if (!framed) return;
  const Transform& t = framed->transform();
  if (init || reset) {
    SetFieldOfView(15);
    transform().SetPosition(t.position() + 500.0f * t.forward() - 30.0f * t.right());
    GroundClamp(kFixedClampHigh);
    reset = false;
  }
  LookAt(t.position(), kWorldUp);
  if (glm::length(transform().position() - t.position()) > 410) reset = true;
}

}  // namespace ail
