#pragma once
// Impact effects (puffs, splashes, explosions) come back from a pool instead of being copied from
// their template at every strike; a dogfight leaves several a step. SpawnEffectAt serves every
// caller through it: a spent copy of the template if one waits, re-placed and restarted (particles
// from a fresh burst, trails cleared, a sound that plays on awake played again, its EffectTimer
// counting anew), else a new copy. A copy is spent when its end comes (its EffectTimer, or
// EndEffect from whoever spawned it); it then goes back to the pool instead of being removed, and
// reads as removed to every handle to it (TemplatePool), so a holder can never reach it again.
// One pool per engine, added on first use; it forgets its copies when the scene unloads.
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/TemplatePool.h"

namespace ail {

class ParticleEmitter;
class TrailRenderer;

class EffectPool : public EngineSystem {
 public:
  static EffectPool& Of(Engine& engine);

  // A copy of `effect` at `point`, unrotated; null without an effect.
  GameObject* Spawn(Engine& engine, const std::shared_ptr<ObjectTemplate>& effect, const glm::vec3& point);
  // Ends `effect` `seconds` from now, counted in whole steps as Destroy counts them, so it goes in
  // the step a Destroy would have removed it; of several ends the first to come wins. An effect
  // that did not come from the pool is removed then.
  void End(GameObject& effect, float seconds);
  size_t spare() const { return copies_.spare(); }  // copies waiting to be spawned again

  void OnStep(Engine& engine) override;
  void OnSceneUnloaded(Engine& engine) override;

 private:
  void Finish(GameObject& effect);
  void Restart(GameObject& effect, const ObjectTemplate& tree);

  struct Ending {
    Ref<GameObject> effect;
    uint64_t step;  // the step count it ends with
  };
  TemplatePool copies_;
  std::vector<Ending> endings_;
  std::vector<ParticleEmitter*> emitters_;  // scratch for Restart
  std::vector<TrailRenderer*> trails_;
};

}  // namespace ail
