#pragma once
// A camera turned by the device's gyroscope: every frame its local rotation is the device
// attitude carried into the game's left-handed frame.
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class VRCam : public Behaviour {
  AIL_COMPONENT(VRCam)

 public:
  static constexpr float kGyroInterval = 0.0133f;  // seconds between gyroscope readings

  // Device attitude (x, y, z, w) to the game's frame: (x, z, y, -w).
  static glm::quat GyroToUnity(float x, float y, float z, float w);

  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace ail
