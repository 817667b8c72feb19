#include "weapons/BulletPool.h"

#include "weapons/Bullet.h"

namespace ail {

Bullet* BulletPool::Fire(Engine& engine, const std::shared_ptr<ObjectTemplate>& tree, const glm::vec3& at,
                         const glm::quat& rotation) {
  if (!tree) return nullptr;
  BulletPool* pool = engine.system<BulletPool>();
  if (!pool) pool = engine.AddSystem(std::make_unique<BulletPool>());
  for (Spares& s : pool->spares_) {
    if (s.tree != tree.get()) continue;
    while (!s.bullets.empty()) {
      Bullet* b = s.bullets.back().get();
      s.bullets.pop_back();
      if (!b) continue;  // removed with its scene objects meanwhile
      b->transform().SetPositionAndRotation(at, rotation);
      b->gameObject().SetActive(true);
      b->Launch();
      return b;
    }
    break;
  }
  GameObject* o = engine.Instantiate(*tree, at, rotation);
  Bullet* b = o ? o->GetComponent<Bullet>() : nullptr;
  if (b) b->pool_ = {pool, tree.get()};
  return b;
}

void BulletPool::Retire(Bullet& bullet) {
  bullet.gameObject().SetActive(false);
  for (Spares& s : spares_) {
    if (s.tree == bullet.pool_.tree) {
      s.bullets.push_back(&bullet);
      return;
    }
  }
  spares_.push_back({bullet.pool_.tree, {&bullet}});
}

size_t BulletPool::spare() const {
  size_t n = 0;
  for (const Spares& s : spares_) n += s.bullets.size();
  return n;
}

}  // namespace ail
