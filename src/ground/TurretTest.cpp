/*
 * Aims a turret from the input axes, one physics step at a time. OnStep smooths the input, adds it
 * to the angles kept in lastEuler, holds the result inside the limits and sets it, then gives a
 * body, if there is one, the matching spin. Last it removes the roll and stores the angles for the
 * next step.
 */
#include "ground/TurretTest.h"

#include <cmath>
#include <fmt/format.h>

#include "platform/core/DebugGui.h"
#include "platform/core/Fields.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Rigidbody.h"

namespace ail {

namespace {
constexpr float kDegreesPerStep = 1.911f;  // at full stick and turnRate 1
constexpr float kFollow = 0.6f;            // of the way the stick moves to the input each step
}  // namespace

AIL_REGISTER_COMPONENT(TurretTest, Behaviour) {
  f.Add("limitUp", &TurretTest::limitUp, FieldRange{0, 360});
  f.Add("limitDown", &TurretTest::limitDown, FieldRange{0, 360});
  f.Add("limitLeft", &TurretTest::limitLeft, FieldRange{0, 360});
  f.Add("limitRight", &TurretTest::limitRight, FieldRange{0, 360});
  f.Add("turnRate", &TurretTest::turnRate, FieldRange{0, 100});
}

// Starts from the pose set in the scene, so the first step does not jump to zero.
void TurretTest::OnSceneStart() { lastEuler = transform().localEulerAngles(); }

// The desktop's steering axes; the stick follows them with a little lag.
void TurretTest::ReadInput() {
  temp_acc = {Input::GetAxis("Horizontal") * 0.5f, Input::GetAxis("Vertical") * 0.5f, Input::GetAxis("Rudder") * 0.25f};
  // An input held at 0.5 moves the stick from 0 to 0.3, then 0.42, then 0.468.
  joystick += kFollow * (temp_acc - joystick);
}

void TurretTest::OnStep() {
  ReadInput();
  glm::vec3 euler = lastEuler + kDegreesPerStep * turnRate * glm::vec3(joystick.y, joystick.x, 0);
  // fmod keeps the sign of its input, hence the second pass: -10 becomes 350 and 370 becomes 10.
  euler.x = std::fmod(std::fmod(euler.x, 360.0f) + 360.0f, 360.0f);
  bool pitchHeld = false, yawHeld = false;
  // Pitch above the horizon reads as 270 to 360 and below it as 0 to 90, so each limit tests its
  // own quarter: with the defaults 295 is held at 300 and 65 at 60.
  if (euler.x > 270 && euler.x < limitUp) euler.x = limitUp, pitchHeld = true;
  if (euler.x > limitDown && euler.x < 90) euler.x = limitDown, pitchHeld = true;
  if (euler.y < limitLeft) euler.y = limitLeft, yawHeld = true;
  if (euler.y > limitRight) euler.y = limitRight, yawHeld = true;
  Transform& t = transform();
  t.SetLocalEulerAngles(euler);

  const Transform* parent = t.parent();
  const glm::vec3 up = parent ? parent->up() : glm::vec3(0, 1, 0);
  if (Rigidbody* body = GetComponent<Rigidbody>()) {
    const glm::vec3 yaw = parent ? parent->TransformDirection({0, joystick.x, 0}) : glm::vec3(0, joystick.x, 0);
    const glm::vec3 pitch = t.TransformDirection({joystick.y, 0, 0});
    // An axis stopped by its limit adds no spin, or the body would go on turning past it. Yaw
    // turns about the parent's up axis and pitch about the turret's own side axis.
    body->SetAngularVelocity(turnRate * ((yawHeld ? glm::vec3(0.0f) : yaw) + (pitchHeld ? glm::vec3(0.0f) : pitch)));
  }
  t.SetRotation(LookRotation(t.forward(), up));  // no roll
  // Read back after the roll is gone, so the next step builds on the pose really set.
  lastEuler = t.localEulerAngles();
}

void TurretTest::OnDebugGui(DebugGui& gui) {
  const glm::vec3 e = transform().localEulerAngles();
  gui.AddLabel({10, 10}, fmt::format("EulerAngles: ({:.1f}, {:.1f}, {:.1f})", e.x, e.y, e.z));
}

}  // namespace ail
