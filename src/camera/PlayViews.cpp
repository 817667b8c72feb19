// The play views: chase and cockpit for the player, director, orbit and fly-by for replays.
#include <algorithm>
#include <cmath>

#include "aircraft/Airplane.h"
#include "camera/CameraControl.h"
#include "camera/CameraMath.h"
#include "platform/core/Engine.h"
#include "platform/math/Vector.h"
#include "weapons/Bomb.h"
#include "weapons/Torpedo.h"

namespace ail {

namespace {
constexpr float kClampHigh = 400;  // m: the clamped views find ground this far above them
float Now(const Engine& e) { return static_cast<float>(e.time().time); }
}  // namespace

void CameraControl::FPCamera(bool init) {
  const GameObject* framed = target.get();
  if (!framed) return;
  if (init) SetFieldOfView(25);
  const Transform& t = framed->transform();
  transform().SetPositionAndRotation(t.position() + FPCam.x * t.right() + FPCam.y * t.up() + FPCam.z * t.forward(),
                                     t.rotation());
}

// Behind along the smoothed travel, above along the smoothed up; sideslip and climb shift the
// look point so the aircraft leans into the picture.
void CameraControl::ThirdPCamera(bool init) {
  const GameObject* framed = target.get();
  if (!framed) return;
  if (init) SetFieldOfView(55);
  const glm::vec3 p = framed->transform().position();
  const glm::vec3 raised = p + 0.8f * ThirdCam.y * upV;
  transform().SetPosition(raised - ThirdCam.z * toV);
  // From the aircraft's height down: a camera under a bridge the aircraft flies beneath stays there.
  GroundClamp(std::max(p.y - transform().position().y, 0.0f) + kGroundClearance);
  LookAt(raised - 0.1f * (relativeX * transform().right() + relativeY * transform().up()), upV);
}

// The director: the camera stands beyond the target, looking past it at `bomb`.
void CameraControl::TargetCamera(bool init) {
  const GameObject* framed = target.get();
  const GameObject* subject = bomb.get();
  if (!framed || !subject) return;
  const Transform& t = framed->transform();
  const glm::vec3 p = t.position();
  const bool dropped = subject->GetComponent<Bomb>() || subject->GetComponent<Torpedo>();
  const glm::vec3 towards = Direction(subject->transform().position() - p, cross_ur);
  const float dt = engine().time().deltaTime;
  glm::vec3 d;
  if (init) {
    d = dropped ? Direction(-0.7f * t.forward() + 0.3f * t.right() - 0.7f * kWorldUp, towards) : towards;
    initRight = Direction(glm::cross(d, kWorldUp), initRight);
  } else {
    d = Slerp(cross_ur, towards, dropped ? 0.7f * dt : dt);
    initRight = Lerp(initRight, Direction(glm::cross(d, kWorldUp), initRight), dt);
  }
  cross_ur = d;
  cross_fu = Direction(glm::cross(d, kWorldUp), cross_fu);
  SetFieldOfView(40);
  lookat = p - ThirdCam.z * d;
  transform().SetPosition(p + 1.2f * ThirdCam.z * (d + 0.5f * initRight));
  GroundClamp(kClampHigh);
  LookAt(lookat, init ? kWorldUp : UpTowardsWorld(0.5f * dt));
  const float now = Now(engine());
  Wobble(1.5f * std::sin(3.1f * now), 1.5f * std::sin(3.7f * now));
}

void CameraControl::RotateCamera(bool init) {
  const GameObject* framed = target.get();
  if (!framed) return;
  if (init) SetFieldOfView(30);
  SpinPivot(engine().time().deltaTime);
  const glm::vec3 p = framed->transform().position();
  transform().SetPosition(p + 1.5f * (ThirdCam.y * kWorldUp - ThirdCam.z * PivotForward()));
  GroundClamp(kClampHigh);
  LookAt(p, kWorldUp);
}

// A watcher beside the flight path ahead (or at the mission's home vantage point) who turns to
// follow the aircraft and is re-placed once it has flown too far away.
void CameraControl::FlybyCamera(bool init) {
  const GameObject* framed = target.get();
  if (!framed) return;
  const Airplane* plane = player();
  flyMax = std::clamp(3.0f * static_cast<float>(plane ? plane->knots : 0), 100.0f, 400.0f);
  const Transform& t = framed->transform();
  const glm::vec3 p = t.position();
  const GameObject* home = homeCam.get();
  const bool place = init || reset;
  if (place) {
    SetFieldOfView(20);
    if (isHome && home) {
      pivot = home->transform().position();
    } else if (home && glm::length(home->transform().position() - p) < flyMax - 10) {
      pivot = home->transform().position();
      isHome = true;
      randXY = 10.0f * random_.InsideUnitCircle();
    } else {
      isHome = false;
      pivot = p - flyMax * toV - 30.0f * t.right();  // ahead of the aircraft and to its left
      randXY = 10.0f * random_.InsideUnitCircle();
    }
  }
  transform().SetPosition(0.2f * p + 0.8f * pivot);
  GroundClamp(kClampHigh);
  if (place) {
    LookAt(p, kWorldUp);
    reset = false;
  } else {
    LookAt(p, UpTowardsWorld(1.5f * engine().time().deltaTime));
  }
  if (glm::length(transform().position() - p) > flyMax + 10) {
    reset = true;
    isHome = false;
  } else if (home && !isHome && glm::length(home->transform().position() - p) < flyMax - 10) {
    reset = true;
    isHome = true;
  }
  const float now = Now(engine());
  Wobble(2 * std::sin(0.31f * now + randXY.x), 2 * std::sin(0.37f * now + randXY.y));
}

}  // namespace ail
