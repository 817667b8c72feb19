#pragma once
// Flak that fills the sky around a heavy battery: a burst of smoke every 10 to 60 steps (the gap
// drawn from Perlin noise over the physics clock) at a random point of a flat ellipsoid 800 m wide
// and 200 m high about the emitter. It does no damage. Bursts come from the effect pool, so a
// battery firing all mission long makes no new copies once its bursts circulate.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

struct ObjectTemplate;

class AntiAirFlak : public Behaviour {
  AIL_COMPONENT(AntiAirFlak)

 public:
  static constexpr float kBurstLife = 10.1f;  // s a burst stays before it goes back to the pool

  std::shared_ptr<ObjectTemplate> explosion;  // the burst
  Ref<GameObject> thisExplosion;              // the last burst
  glm::vec3 pos{0.0f};                        // where it burst
  int randCount = 0;                          // steps to the next burst
  float cc = 0;                               // the last noise value

  void OnSceneStart() override;
  void OnStep() override;
};

}  // namespace ail
