#pragma once
// A road vehicle (a Vehicle): starts at 40 × `speed`, and without goal or circuit it weaves,
// turning at `steer` with a swing of `sine` on the mission's step clock. A hard collision
// (relative speed over 60, or over 15 along the contact's normal) blows it up.
#include "ground/Vehicle.h"

namespace ail {

class Car : public Vehicle {
  AIL_COMPONENT(Car)

 public:
  static constexpr float kCrashSpeed = 60;    // m/s of relative speed
  static constexpr float kCrashClosing = 15;  // m/s along the contact normal

  void OnSceneStart() override;
  void OnContactBegin(const Contact& contact) override;

 protected:
  glm::vec2 DeadDrag() const override { return {0.2f, 0.1f}; }
  glm::vec3 FreeTorque() const override;
};

}  // namespace ail
