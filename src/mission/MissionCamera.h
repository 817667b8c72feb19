#pragma once
// The mission camera as the aircraft and the targets see it: its mode (0 gameplay, 1 cinematic),
// the gun-fire shake and the step to the next view. The camera behaviour (camera/CameraControl)
// implements it; the mission controller holds the camera object in `GameCam`.
//
// The subject cue is plain data that hits, kills and released weapons write and the camera reads:
// `bomb` the object to show, `CamSet` false to make the camera re-frame it, `TargetCamCount` the
// seconds left to show it (the camera counts it down by the frame time).
#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace ail {

class MissionCamera {
 public:
  virtual ~MissionCamera() = default;
  Ref<GameObject> bomb;
  bool CamSet = true;
  float TargetCamCount = 0;  // s

  // Steering by the mission script: the object the views follow and the followed aircraft's
  // offsets, the home view hints, the user view (0 play, 2 replay), the cinematic sub-mode, and
  // a cinematic's field of view, look point and drift.
  Ref<GameObject> target;
  glm::vec3 ThirdCam{0, 3.5f, -15};
  glm::vec3 FPCam{0, 1, -1};
  Ref<GameObject> homeCam;
  int compCamDir = 1;
  int UICamMode = 0;
  int CineCamMode = 0;
  float fieldOfView = 60;
  glm::vec3 newTargetPosition{0.0f};
  glm::vec3 FlyVel{0.0f};

  // Raised for one camera frame on every cut (a view set up afresh): camera-facing scenery turns
  // to the new view at once.
  bool CamChange = false;

  virtual int CameraMode() const = 0;
  // 0 gameplay, 1 cinematic. A camera with the gameplay view only keeps it.
  virtual void SetCameraMode(int mode) { (void)mode; }
  virtual void SetShake(bool shake) = 0;
  virtual void NextView() = 0;  // the view button
};

}  // namespace ail
