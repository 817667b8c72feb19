/*
 * Switches the gyroscope on at creation and copies its attitude to the camera each frame.
 */
#include "mission/VRCam.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace ail {

AIL_REGISTER_COMPONENT(VRCam, Behaviour) {}

// glm::quat takes w first. Swapping y and z mirrors the axes, which reverses the sense of
// rotation, hence the negated w.
glm::quat VRCam::GyroToUnity(float x, float y, float z, float w) { return glm::quat(-w, x, z, y); }

void VRCam::OnCreate() {
  Input::SetGyroEnabled(true);
  Input::SetGyroUpdateInterval(kGyroInterval);
}

void VRCam::OnFrame() {
  glm::quat a = Input::gyroAttitude();
  transform().SetLocalRotation(GyroToUnity(a.x, a.y, a.z, a.w));
}

}  // namespace ail
