#include "weapons/EffectPool.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Template.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/TrailRenderer.h"

namespace ail {

namespace {
// Marks a copy made by the pool (unregistered, so copying the live effect does not copy it).
class PooledEffect : public Component {
 public:
  const ObjectTemplate* tree = nullptr;
};
}  // namespace

EffectPool& EffectPool::Of(Engine& engine) {
  if (EffectPool* pool = engine.system<EffectPool>()) return *pool;
  return *engine.AddSystem(std::make_unique<EffectPool>());
}

GameObject* EffectPool::Spawn(Engine& engine, const std::shared_ptr<ObjectTemplate>& effect, const glm::vec3& point) {
  if (!effect) return nullptr;
  const glm::quat unrotated(1, 0, 0, 0);
  if (GameObject* o = copies_.Take(*effect)) {
    TemplatePool::Place(*o, *effect, point, unrotated);
    Restart(*o, *effect);
    return o;
  }
  GameObject* o = engine.Instantiate(*effect, point, unrotated);
  if (o && copies_.Accepts(effect)) o->AddComponent<PooledEffect>()->tree = effect.get();
  return o;
}

void EffectPool::Restart(GameObject& effect, const ObjectTemplate& tree) {
  effect.SetActive(tree.nodes.front().active);  // sounds on awake start, EffectTimers ask for their end
  emitters_.clear();
  effect.GetComponentsInChildren(emitters_, true);
  for (ParticleEmitter* e : emitters_) {
    e->Clear();
    if (e->playOnAwake && e->gameObject().activeInHierarchy()) e->Play();
    else e->Stop();
  }
  trails_.clear();
  effect.GetComponentsInChildren(trails_, true);
  for (TrailRenderer* t : trails_) t->Clear();
}

void EffectPool::End(GameObject& effect, float seconds) {
  if (effect.removed()) return;
  if (seconds <= 0.0f) {
    Finish(effect);
    return;
  }
  const auto steps = static_cast<uint64_t>(std::ceil(seconds / Time::kStep - 1e-4));
  endings_.push_back({effect.ref(), effect.engine().time().stepCount + steps});
}

void EffectPool::OnStep(Engine& engine) {
  // The engine removes delayed objects once the step count has moved on; this runs just before.
  const uint64_t endsWith = engine.time().stepCount + 1;
  for (size_t i = 0; i < endings_.size();) {
    if (endings_[i].step > endsWith) {
      ++i;
      continue;
    }
    GameObject* o = endings_[i].effect.get();  // empty when an earlier end came first
    endings_[i] = endings_.back();
    endings_.pop_back();
    if (o) Finish(*o);
  }
}

void EffectPool::Finish(GameObject& effect) {
  if (auto* mark = effect.GetComponent<PooledEffect>()) copies_.Put(mark->tree, effect);
  else effect.engine().Destroy(&effect);
}

void EffectPool::OnSceneUnloaded(Engine& engine) {
  copies_.Clear();
  // Effects kept through the load keep their ends, as the engine keeps their delayed removals.
  std::erase_if(endings_, [](const Ending& e) { return !e.effect; });
}

}  // namespace ail
