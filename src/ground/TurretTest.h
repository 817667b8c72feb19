#pragma once
// Developer rig: a turret aimed by hand. The steering axes turn it in pitch and yaw at up to
// 1.911 × `turnRate` degrees a step, held inside its limits (degrees: pitch up to `limitUp`, i.e.
// 360 - 60 above the horizon, down to `limitDown`; yaw from `limitLeft` to `limitRight`), with no
// roll. A debug label shows its local Euler angles.
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class TurretTest : public Behaviour {
  AIL_COMPONENT(TurretTest)

 public:
  glm::vec3 joystick{0.0f};
  float limitUp = 300, limitDown = 60, limitLeft = 10, limitRight = 170;  // degrees
  float turnRate = 1;
  glm::vec3 lastEuler{0.0f};  // degrees, local

  void OnSceneStart() override;
  void OnStep() override;
  void OnDebugGui(DebugGui& gui) override;

 private:
  void ReadInput();

  glm::vec3 temp_acc{0.0f};
};

}  // namespace ail
