#pragma once
// The mission camera as the aircraft and the targets see it: its mode (0 gameplay, 1 cinematic),
// the gun-fire shake and the step to the next view. The camera behaviour implements it; the
// mission controller holds the camera object in `GameCam`.
namespace ail {

class MissionCamera {
 public:
  virtual ~MissionCamera() = default;
  virtual int CameraMode() const = 0;
  virtual void SetShake(bool shake) = 0;
  virtual void NextView() = 0;  // the view button
};

}  // namespace ail
