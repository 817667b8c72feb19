#pragma once
// The mission camera as the aircraft and the targets see it: its mode (0 gameplay, 1 cinematic),
// the gun-fire shake and the step to the next view. The camera behaviour implements it; the
// mission controller holds the camera object in `GameCam`.
//
// The subject cue is plain data that hits, kills and released weapons write and the camera reads:
// `bomb` the object to show, `CamSet` false to make the camera re-frame it, `TargetCamCount` the
// seconds left to show it (the camera counts it down by the frame time).
#include "platform/core/Ref.h"

namespace ail {

class MissionCamera {
 public:
  virtual ~MissionCamera() = default;
  Ref<GameObject> bomb;
  bool CamSet = true;
  float TargetCamCount = 0;  // s

  virtual int CameraMode() const = 0;
  virtual void SetShake(bool shake) = 0;
  virtual void NextView() = 0;  // the view button
};

}  // namespace ail
