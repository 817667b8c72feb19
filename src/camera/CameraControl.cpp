/*
 * Runs one camera view per frame and keeps the smoothed aircraft motion for it. OnCreate fills the
 * completion-shot tables, and OnSceneStart seeds the axes and directions and may mirror those
 * tables. OnFrame then smooths, detects a cut, updates the propellers, dispatches to the selected
 * view and adds shake. CamSet links these steps: while it is false the next view runs with init
 * true, and Show sets it again afterwards.
 */
#include "camera/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "aircraft/Airplane.h"
#include "aircraft/Propeller.h"
#include "camera/CameraMath.h"
#include "data/PhysicsLayers.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace ail {

namespace {
constexpr int kViewsInPlay = 2;    // chase, cockpit
constexpr int kViewsInReplay = 4;  // chase, cockpit, director, orbit
// The share of the way the sideways and vertical speeds close per 1/30 s; the same per second at
// any frame rate.
constexpr float kSpeedFollow = 0.2f;
}  // namespace

// The completion tables other than compFOV are not fields, since OnCreate fills them in code. Of
// the compCamDir values only -1 has an effect, mirroring the shots.
AIL_REGISTER_COMPONENT(CameraControl, Behaviour) {
  f.Add("GCtrl", &CameraControl::GCtrl);
  f.Add<Ref<GameObject>>("target", &CameraControl::target);
  f.Add<Ref<GameObject>>("homeCam", &CameraControl::homeCam);
  f.Add("secCam", &CameraControl::secCam);
  f.Add("rotateCam", &CameraControl::rotateCam);
  f.Add<glm::vec3>("ThirdCam", &CameraControl::ThirdCam);
  f.Add<glm::vec3>("FPCam", &CameraControl::FPCam);
  f.Add<int>("UICamMode", &CameraControl::UICamMode, FieldRange{0, 3});
  f.Add<int>("compCamDir", &CameraControl::compCamDir, FieldRange{-1, 1});
  f.Add("compFOV", &CameraControl::compFOV);
}

CameraControl::CameraControl() {
  CamSet = false;
  UICamMode = 1;
}

void CameraControl::OnCreate() {
  if (Camera* cam = view()) {
    cam->layerCullDistances[layer::kFarScenery] = kFarSceneryCull;
    cam->layerCullSpherical = true;
  }
  // Entry k of each table belongs to the same shot. The last compRot entry is zero, so that shot
  // drifts without turning.
  compPos = {glm::vec3(-0.2f, 0, 1), glm::vec3(-0.8f, 0.3f, -0.5f), glm::vec3(1, 0, -0.7f)};
  compLookat = {glm::vec3(0.1f, 0.2f, 0), glm::vec3(0, 0.05f, -0.05f), glm::vec3(0, 0.08f, -0.7f)};
  compVel = {glm::vec3(-0.031f, 0.00625f, -0.0625f), glm::vec3(0.05f, -0.02f, -0.05f), glm::vec3(0, 0, 0.125f)};
  compRot = {glm::vec3(1.25f, -1.88f, -0.31f), glm::vec3(-1.2f, -4, 0.85f), glm::vec3(0.0f)};
}

void CameraControl::OnSceneStart() {
  const Airplane* plane = player();
  const GameObject* framed = target.get();
  const glm::vec3 forward = plane ? plane->transform().forward() : framed ? framed->transform().forward() : glm::vec3(0, 0, 1);
  // For a nose along +z this gives +x as right, and the next line gives +z as horizontal forward.
  // Neither is normalised: both shrink with the cosine of the pitch, to half length at 60 degrees
  // nose up.
  cross_fu = glm::cross(kWorldUp, forward);
  cross_ur = glm::cross(cross_fu, kWorldUp);
  toV = -Direction(forward + 0.3f * cross_ur, {0, 0, 1});
  upV = framed ? framed->transform().up() : kWorldUp;
  relativeX = relativeY = 0;
  randXY = 10.0f * random_.InsideUnitCircle();
  // Mirrors the shots left to right. Sideways offsets change sign, while in a reflection pitch
  // keeps its sign and yaw and roll flip: (1.25, -1.88, -0.31) becomes (1.25, 1.88, 0.31). It
  // works in place, so a second pass over the same tables would undo it.
  if (compCamDir == -1) {
    const glm::vec3 mirror{-1, 1, 1}, reverse{1, -1, -1};
    for (size_t k = 0; k < compPos.size(); ++k) {
      compPos[k] *= mirror;
      compLookat[k] *= mirror;
      compVel[k] *= mirror;
      compRot[k] *= reverse;
    }
  }
}

void CameraControl::OnFrame() {
  const float dt = engine().time().deltaTime;
  if (const Airplane* plane = player()) Smooth(*plane, dt);
  // A change of view is a cut even when whoever changed the mode left `CamSet` alone (the start
  // of play picks the first view after the camera may already have framed a frame).
  const glm::ivec3 selected{cameraMode_, UICamMode, CineCamMode};
  if (selected != shown_) CamSet = false;
  shown_ = selected;
  // A raised CamChange is dropped on the following frame, so a cut is signalled for one frame. A
  // reset counts as a cut even while CamSet is true.
  if (CamChange) {
    CamChange = false;
  } else if (!CamSet || reset) {
    CamChange = true;
    if (GameObject* overlay = secCam.get()) overlay->SetActive(cameraMode_ == 0 && UICamMode == 1);
  }
  ShowCockpitParts();
  Dispatch(dt);
  // Must follow Dispatch: the wobble is added to the rotation the view leaves, and the director,
  // orbit and cinematic branches clear shake there. The two rates differ so that the axes do not
  // swing in step.
  if (shake) {
    const float t = static_cast<float>(engine().time().time);
    Wobble(0.1f * std::sin(51 * t), 0.1f * std::sin(57 * t));
  }
}

// Wraps by comparing with the count, so a mode beyond the play views also returns to 0: leaving
// view 3 outside a replay gives 4 >= 2, hence chase. A missing GameControl counts as play.
void CameraControl::NextView() {
  CamSet = false;
  const GameControl* gc = GCtrl.get();
  const int views = gc && gc->isReplay ? kViewsInReplay : kViewsInPlay;
  UICamMode = UICamMode + 1 >= views ? 0 : UICamMode + 1;
}

// ---- per frame --------------------------------------------------------------------------------

void CameraControl::Smooth(const Airplane& plane, float dt) {
  const Transform& t = plane.transform();
  const Rigidbody* body = plane.body();
  const glm::vec3 velocity = body ? body->velocity() : glm::vec3(0.0f);
  // The share grows with the frame time: 0.05 of the way at 60 frames per second.
  upV = Slerp(upV, t.up(), 3 * dt);
  // Velocity outweighs the nose at speed: at 100 m/s it contributes 2 against the nose's 1, so the
  // camera trails the flight path. If the sum has no direction, the fallback yields the present
  // toV and nothing turns.
  const glm::vec3 behind = -Direction(0.02f * velocity + t.forward() + 0.3f * (1 - plane.aeroFactor) * plane.cross_ur, -toV);
  toV = Slerp(toV, behind, 3 * dt);
  // Makes the smoothing compound correctly. Half a step keeps 0.8^0.5, about 0.894, of the gap,
  // and two such frames keep 0.8, the same as one whole step.
  const float k = 1 - std::pow(1 - kSpeedFollow, dt * Time::kStepsPerSecond);
  relativeX += k * (plane.relativeSpeed.x - relativeX);
  relativeY += k * (plane.relativeSpeed.y - relativeY);
}

template <class View>
void CameraControl::Show(View show) {
  // Read before the view runs, since CamSet becomes true straight after it.
  const bool init = !CamSet;
  show(init);
  CamSet = true;
}

void CameraControl::Dispatch(float dt) {
  if (cameraMode_ == 0) {
    switch (UICamMode) {
      case 0: return Show([this](bool init) { ThirdPCamera(init); });
      case 1: return Show([this](bool init) { FPCamera(init); });
      case 2:
        shake = false;
        if (TargetCamCount > 0) {
          if (!bomb) {  // the subject is gone: straight to the fly-by
            TargetCamCount = 0;
            FlybyCamera(true);
            CamSet = true;
            return;
          }
          Show([this](bool init) { TargetCamera(init); });
          TargetCamCount -= dt;
          // Clearing CamSet after Show, which would otherwise set it again, makes the fly-by below
          // start with init true in this same frame.
          if (TargetCamCount < 0) {
            TargetCamCount = 0;
            CamSet = false;
            bomb = nullptr;
          }
        }
        if (TargetCamCount <= 0) Show([this](bool init) { FlybyCamera(init); });
        return;
      case 3:
        shake = false;
        return Show([this](bool init) { RotateCamera(init); });
      default: return;
    }
  }
  // Any other mode leaves the camera where it is.
  if (cameraMode_ != 1) return;
  shake = false;
  switch (CineCamMode) {
    case 0: return Show([this](bool init) { CineCamera(init); });
    case 1: {
      const Airplane* plane = player();
      // The completion shots need a stopped aircraft; while it still moves, or when there is none,
      // the fly-by runs.
      if (plane && plane->knots <= 0) return Show([this](bool init) { CompleteCamera(init); });
      return Show([this](bool init) { FlybyCamera(init); });
    }
    case 2: return Show([this](bool init) { DeathCamera(init); });
    case 3: return Show([this](bool init) { BombingCamera(init); });
    default: return;
  }
}

// The cockpit view hides the framed aircraft's own propellers, which would turn in front of the
// gun sight; any other view shows them again.
void CameraControl::ShowCockpitParts() {
  GameObject* framed = target.get();
  Airplane* inside = cameraMode_ == 0 && UICamMode == 1 && framed ? framed->GetComponent<Airplane>() : nullptr;
  // Work is done only when the aircraft changes. The previous one gets its propellers back before
  // the new one loses them, which also covers a change of target within the cockpit view.
  if (hiddenPropellers_.get() == inside) return;
  if (Airplane* shown = hiddenPropellers_.get()) ShowPropellers(shown->gameObject(), true);
  if (inside) ShowPropellers(inside->gameObject(), false);
  hiddenPropellers_ = inside;
}

// ---- helpers ----------------------------------------------------------------------------------

Airplane* CameraControl::player() const {
  // Null without a GameControl or a player, so callers must check.
  const GameControl* gc = GCtrl.get();
  return gc ? gc->player.get() : nullptr;
}

Camera* CameraControl::view() const { return gameObject().GetComponent<Camera>(); }

void CameraControl::SetFieldOfView(float degrees) const {
  if (Camera* cam = view()) cam->fieldOfView = degrees;
}

void CameraControl::GroundClamp(float from) {
  glm::vec3 p = transform().position();
  float lowest = kGroundClearance;  // the sea is y = 0 everywhere, with or without a water surface
  // The ray starts above the camera so that ground already over it is found. With the camera at 30
  // and from 10, it runs from 40 down to 28; ground at 29 lifts the camera to 31. The camera is
  // never lowered.
  if (const PhysicsWorld* world = engine().system<PhysicsWorld>();
      world && world->Raycast(p + from * kWorldUp, -kWorldUp, from + kGroundClearance, hit,
                              layer::Bit(layer::kWater) | layer::Bit(layer::kGround)))
    lowest = std::max(lowest, hit.point.y + kGroundClearance);
  if (p.y >= lowest) return;
  p.y = lowest;
  transform().SetPosition(p);
}

void CameraControl::LookAt(const glm::vec3& point, const glm::vec3& up) {
  // A point at the camera's own position gives no direction, so the rotation is kept.
  if (glm::length(point - transform().position()) > 1e-4f) transform().LookAt(point, up);
}

glm::vec3 CameraControl::UpTowardsWorld(float share) const { return Slerp(transform().up(), kWorldUp, share); }

void CameraControl::Wobble(float rightDegrees, float upDegrees) {
  // Multiplying on the right turns about the camera's own axes, not the world's.
  transform().SetRotation(transform().rotation() * AngleAxis(rightDegrees, {1, 0, 0}) * AngleAxis(upDegrees, {0, 1, 0}));
}

void CameraControl::SpinPivot(float dt) {
  if (GameObject* spun = rotateCam.get()) {
    Transform& t = spun->transform();
    // Ten degrees per second, a full turn in 36 s at any frame rate.
    t.SetRotation(t.rotation() * AngleAxis(10 * dt, {0, 1, 0}));
  }
}

glm::vec3 CameraControl::PivotForward() const {
  const GameObject* spun = rotateCam.get();
  // Without a pivot, the chase view's smoothed forward stands in.
  return spun ? spun->transform().forward() : -toV;
}

glm::vec3 CameraControl::Expand(const glm::vec3& entry) const {
  const Airplane* plane = player();
  // Uses the player's current axes, or those stored at scene start when there is no player. The
  // middle component follows world up, so bank does not tilt a shot.
  const glm::vec3 right = plane ? plane->cross_fu : cross_fu;
  const glm::vec3 ahead = plane ? plane->cross_ur : cross_ur;
  return entry.x * right + entry.y * kWorldUp + entry.z * ahead;
}

}  // namespace ail
