/*
 * Places the camera each frame from the boat's position and one of two views. OnFrame eases upV
 * and toV towards the boat in both modes, so the chase view is already lined up when it is
 * switched to. CamSet is cleared by UICamera and set after a view has run, so a view sets its
 * field of view only on its first frame.
 */
#include "devtools/waverig/WaveCamera.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "scenery/Sky.h"

namespace ail {

AIL_REGISTER_COMPONENT(WaveCamera, Behaviour) {
  f.Add("target", &WaveCamera::target);
  f.Add("rotateCam", &WaveCamera::rotateCam);
  f.Add("ThirdCam", &WaveCamera::ThirdCam);
  f.Add("UICamMode", &WaveCamera::UICamMode);
  f.Add("sky", &WaveCamera::sky);
  f.Add("viewButton", &WaveCamera::viewButton);
}

namespace {
constexpr float kTurnRate = 3;      // per second: how fast the view's directions follow the boat
constexpr float kOrbitRate = 10;    // degrees per second
constexpr float kChaseFov = 55, kOrbitFov = 40;
}  // namespace

void WaveCamera::UICamera() {
  CamSet = false;
  UICamMode = UICamMode == 1 ? 0 : UICamMode + 1;
}

void WaveCamera::OnCreate() {
  camera_ = GetComponent<Camera>();
  if (RenderSystem* renderer = engine().system<RenderSystem>())
    if (const Sky* s = sky.get()) s->Apply(*renderer);
}

void WaveCamera::OnSceneStart() {
  if (ui::Button* b = viewButton.get()) b->onClick = [this] { UICamera(); };
  if (const GameObject* boat = target.get()) {
    toV = -glm::normalize(boat->transform().forward() + 0.3f * cross_ur);
    upV = boat->transform().up();
  }
}

void WaveCamera::OnFrame() {
  if (Input::GetKeyDown(KeyCode::V)) UICamera();
  const GameObject* boat = target.get();
  if (!boat) return;
  const float dt = engine().time().deltaTime;
  const Rigidbody* rb = boat->GetComponent<Rigidbody>();
  const glm::vec3 velocity = rb ? rb->velocity() : glm::vec3(0.0f);
  // kTurnRate * dt is the share of the gap closed this frame: 3 / 60 = 0.05 at 60 frames a second.
  upV = Slerp(upV, boat->transform().up(), kTurnRate * dt);
  // The velocity's weight makes the view lean towards the course: at 50 m/s it counts as much as
  // the heading.
  toV = Slerp(toV, -glm::normalize(0.02f * velocity + boat->transform().forward()), kTurnRate * dt);
  const bool setUp = !CamSet;
  if (UICamMode == 1) {
    shake = false;
    RotateCamera(*boat, setUp);
  } else if (UICamMode == 0) {
    ThirdPCamera(*boat, setUp);
  } else {
    return;
  }
  CamSet = true;
}

void WaveCamera::ThirdPCamera(const GameObject& boat, bool setUp) {
  if (setUp && camera_) camera_->fieldOfView = kChaseFov;
  const glm::vec3 at = boat.transform().position();
  // ThirdCam.z is negative and toV points astern, so the default {0, 3.5, -15} puts the eye 15
  // behind and 2.8 above, looking at a point 1.4 above the boat.
  const glm::vec3 eye = at + ThirdCam.y * 0.8f * upV - ThirdCam.z * toV;
  transform().SetPositionAndRotation(eye, LookRotation(at + 0.4f * ThirdCam.y * upV - eye));
}

void WaveCamera::RotateCamera(const GameObject& boat, bool setUp) {
  if (setUp && camera_) camera_->fieldOfView = kOrbitFov;
  GameObject* pivot = rotateCam.get();
  if (!pivot) return;
  Transform& p = pivot->transform();
  p.SetRotation(glm::angleAxis(glm::radians(kOrbitRate * engine().time().deltaTime), p.up()) * p.rotation());
  const glm::vec3 at = boat.transform().position();
  // The pivot gives only a direction; the orbit is centred on the boat, by default 22.5 out and
  // 5.25 up.
  const glm::vec3 eye = at + 1.5f * (ThirdCam.y * glm::vec3(0, 1, 0) - ThirdCam.z * p.forward());
  transform().SetPositionAndRotation(eye, LookRotation(at - eye));
}

}  // namespace ail
