#pragma once
// The mission camera: the single camera of a mission scene (and of the test field). It frames
// `target` (normally the player's aircraft) in one of the play views the player picks with the
// view button, or in one of the cinematic views the mission script, the outcome and the weapons
// ask for through the MissionCamera fields. It moves once per rendered frame, after the steps.
//
// Play views (`CameraMode` 0, `UICamMode`): 0 chase, 1 cockpit, 2 director (replays: cuts to
// released bombs and hit targets, else a fly-by), 3 orbit (replays).
// Cinematic views (`CameraMode` 1, `CineCamMode`): 0 cut-scene, 1 mission complete (three drifting
// shots of the stopped aircraft, else a fly-by), 2 death, 3 bomb run.
//
// A view initialises itself on the first frame after `CamSet` was cleared; that frame raises
// `CamChange` (a cut). Distances in metres, angles in degrees, fields of view vertical.
#include <array>
#include <glm/vec2.hpp>
#include <glm/ext/vector_int3.hpp>
#include <glm/vec3.hpp>

#include "mission/MissionCamera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "platform/math/Random.h"
#include "platform/physics/RaycastHit.h"

namespace ail {

class Airplane;
class Camera;
class GameControl;

class CameraControl : public Behaviour, public MissionCamera {
  AIL_COMPONENT(CameraControl)

 public:
  static constexpr float kFarSceneryCull = 8000;  // m: layer 13 is not drawn beyond
  static constexpr float kGroundClearance = 2;    // m the clamped views keep above ground and sea

  CameraControl();

  Ref<GameControl> GCtrl;
  Ref<GameObject> secCam;     // cockpit overlay, shown in the cockpit view only
  Ref<GameObject> rotateCam;  // pivot spun about its own up axis by the orbit views
  float camStartTime = 0;     // physics time the current completion shot began, s
  glm::vec3 toV{0, 0, -1};    // smoothed "behind" direction of the chase view
  glm::vec3 upV{0, 1, 0};     // smoothed up of the chase view
  float relativeX = 0, relativeY = 0;  // smoothed sideways and vertical local speed, m/s
  glm::vec3 lookat{0.0f};
  glm::vec3 initRight{1, 0, 0}, cross_ur{0, 0, 1}, cross_fu{1, 0, 0};
  glm::vec2 randXY{0.0f};  // phases of the fly-by's wobble
  bool shake = false;
  bool reset = false;   // the fly-by (or fixed) view re-places itself
  bool isHome = false;  // the fly-by watches from `homeCam`
  glm::vec3 pivot{0.0f};
  RaycastHit hit;
  int comp_i = 0;
  std::array<float, 3> compFOV{50, 40, 30};
  // Completion shots: (a, b, c) = a along the aircraft's horizontal right, b up, c its horizontal
  // forward; `compRot` in degrees per second about the camera's own axes.
  std::array<glm::vec3, 3> compPos, compLookat, compVel, compRot;
  float flyMax = 100;  // fly-by distance

  int CameraMode() const override { return cameraMode_; }
  void SetCameraMode(int mode) override { cameraMode_ = mode; }
  void SetShake(bool on) override { shake = on; }
  // The view button: play alternates chase and cockpit; a replay cycles all four play views.
  void NextView() override;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnFrame() override;

  // The views; `init` is true on the view's first frame.
  void FPCamera(bool init);
  void ThirdPCamera(bool init);
  void TargetCamera(bool init);
  void CineCamera(bool init);
  void RotateCamera(bool init);
  void BombingCamera(bool init);
  void CompInit();
  void CompleteCamera(bool init);
  void DeathCamera(bool init);
  void BombCamera();
  void FixedCamera(bool init);
  void FlybyCamera(bool init);

 private:
  Airplane* player() const;
  Camera* view() const;
  void SetFieldOfView(float degrees) const;
  void Smooth(const Airplane& plane, float dt);
  void Dispatch(float dt);
  // Runs `show` with init = !CamSet, then marks the view set.
  template <class View>
  void Show(View show);
  // Lifts the camera to kGroundClearance above ground or sea found within `from` above it.
  void GroundClamp(float from);
  // Faces `point` with `up` as the up hint.
  void LookAt(const glm::vec3& point, const glm::vec3& up);
  // The camera's up turned towards world up by `share` (0..1).
  glm::vec3 UpTowardsWorld(float share) const;
  void Wobble(float rightDegrees, float upDegrees);
  void SpinPivot(float dt);
  glm::vec3 PivotForward() const;
  // An entry of a completion table along the player's (cross_fu, up, cross_ur).
  glm::vec3 Expand(const glm::vec3& entry) const;
  void ShowCockpitParts();

  int cameraMode_ = 0;
  glm::ivec3 shown_{-1};  // CameraMode, UICamMode and CineCamMode of the last frame
  Ref<Airplane> hiddenPropellers_;  // the aircraft whose propellers the cockpit view hides
  // The wobble's phases draw from their own source: frames vary with the frame rate, and the
  // scene's source must repeat step for step (replays).
  Random random_;
};

}  // namespace ail
