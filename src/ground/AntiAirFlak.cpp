/*
 * Counts physics steps down to a burst, spawns it at a random point around the emitter and draws
 * the next gap from noise.
 */
#include "ground/AntiAirFlak.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/math/Noise.h"
#include "weapons/DamageEffects.h"

namespace ail {

namespace {
constexpr glm::vec3 kSpread{400, 100, 400};  // m: half-axes of the ellipsoid the bursts fill
}  // namespace

AIL_REGISTER_COMPONENT(AntiAirFlak, Behaviour) { f.Add("explosion", &AntiAirFlak::explosion); }

void AntiAirFlak::OnSceneStart() {
  const auto clock = static_cast<float>(engine().time().fixedTime);
  randCount = static_cast<int>(55 * PerlinNoise(clock, 0) + 5);
}

void AntiAirFlak::OnStep() {
  // The count is drawn and lowered in the same step, so a gap of 35 puts the next burst exactly 35
  // steps later.
  if (randCount <= 0) {
    pos = transform().position() + engine().random().InsideUnitSphere() * kSpread;
    GameObject* burst = SpawnEffectAt(engine(), explosion, pos);
    thisExplosion = burst;
    EndEffect(engine(), burst, kBurstLife);
    cc = PerlinNoise(31.42f * static_cast<float>(engine().time().fixedTime), 43);
    randCount = static_cast<int>(50 * cc + 10);
  }
  --randCount;
}

}  // namespace ail
