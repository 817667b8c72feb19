#pragma once
// A plain camera for flying on the test field: it follows the aircraft (the view's `target`) from behind at its
// `ThirdCam` offset (or sits at `FPCam` in the cockpit after the view button), easing towards the
// new place at `follow` per second (the first frame jumps there). It stands in for the mission
// camera: gameplay mode only, no shake. It never goes below the ground (a wreck's own camera
// included), and in the cockpit it hides the aircraft's own propellers, which would otherwise
// turn in front of the gun sight.
#include "mission/MissionCamera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace ail {

class Airplane;

class ChaseCamera : public Behaviour, public MissionCamera {
  AIL_COMPONENT(ChaseCamera)

 public:
  static constexpr float kGroundClearance = 2;  // m the chase view keeps above the ground

  float follow = 6;  // share of the way per second
  bool cockpit = false;

  int CameraMode() const override { return 0; }
  void SetShake(bool) override {}
  void NextView() override { cockpit = !cockpit; }

  void OnFrame() override;

 private:
  void KeepAboveGround();

  bool placed_ = false;  // the first frame jumps to the aircraft
  Ref<Airplane> inCockpit_;  // the aircraft whose propellers the cockpit view hides
};

}  // namespace ail
