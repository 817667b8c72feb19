#pragma once
// The wave rig's boat: a ship that rides the rig's travelling waves instead of a flat sea and is
// steered by hand (the "Horizontal" and "Throttle" axes). Its grip, drive, buoyancy and righting
// all grow with the hull's immersion `dd`, so on a crest with the keel out of the water it only
// falls. Dead, it sinks and fades as any ship does.
#include <glm/vec3.hpp>

#include "ground/TargetShip.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class WaveTest;

class WaveShip : public TargetShip {
  AIL_COMPONENT(WaveShip)

 public:
  glm::vec3 relativeAV{0.0f};  // angular velocity in the boat's own frame
  float xx = 0, zz = 0;        // the wave phases at the boat
  glm::vec3 hitpos{0.0f};      // the water surface under the boat
  glm::vec3 hitnrm{0, 1, 0};   // its normal
  float dd = 0;                // immersion of the hull, 0 .. hullMax
  float throttle = 0;          // smoothed
  glm::vec3 joystick{0.0f};    // smoothed steering (x)
  float aeroFactor = 0;        // grip: clamp(dd × aeroDD, 0, 1)
  float aeroPower = 1;
  float aeroDD = 0.1f;
  float aeroTurn = 1;
  float aeroTrack = 0.3f;
  float aeroLevel = 20;
  float aeroLevelX = 10;
  float hullBottom = 4;
  float hullMax = 7;
  float floatFactor = 0.1f;
  Ref<WaveTest> wave;

  void OnSceneStart() override;
  void OnStep() override;
  void OnFrame() override;

 private:
  void Ride();
};

}  // namespace ail
