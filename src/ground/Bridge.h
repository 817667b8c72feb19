#pragma once
// A bridge: kinematic while it stands. Destroyed, it swaps its intact model `live` for the wreck
// `dead`, which falls as a simulated body, is slowed once its origin is below 5 m (the water),
// and comes to rest, kinematic again, once below 2 m. The wreck stays for the whole mission.
#include "platform/core/ComponentDecl.h"
#include "weapons/Target.h"

namespace ail {

class Rigidbody;

class Bridge : public Target {
  AIL_COMPONENT(Bridge)

 public:
  static constexpr float kWaterHeight = 5;  // m: the wreck's origin reaches the water
  static constexpr float kRestHeight = 2;   // m: and rests on the bottom

  bool isWater = false;

  void Explode() override;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnStep() override;

 private:
  Rigidbody* body_ = nullptr;
};

}  // namespace ail
