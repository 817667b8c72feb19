/*
 * Fires bullets from retired copies where it can and instantiates the template otherwise. Retire
 * files a bullet under the template noted in it at creation.
 */
#include "weapons/BulletPool.h"

#include "weapons/Bullet.h"

namespace ail {

Bullet* BulletPool::Fire(Engine& engine, const std::shared_ptr<ObjectTemplate>& tree, const glm::vec3& at,
                         const glm::quat& rotation) {
  if (!tree) return nullptr;
  BulletPool* pool = engine.system<BulletPool>();
  if (!pool) pool = engine.AddSystem(std::make_unique<BulletPool>());
  if (GameObject* o = pool->copies_.Take(*tree)) {
    TemplatePool::Place(*o, *tree, at, rotation);
    o->SetActive(true);
    Bullet* b = o->GetComponent<Bullet>();  // only bullets were retired under this template
    // Launch takes the flight direction from the pose, so it must follow Place.
    b->Launch();
    return b;
  }
  GameObject* o = engine.Instantiate(*tree, at, rotation);
  Bullet* b = o ? o->GetComponent<Bullet>() : nullptr;
  // A bullet without this note is destroyed by Bullet::Remove instead of retired.
  if (b && pool->copies_.Accepts(tree)) b->pool_ = {pool, tree.get()};
  return b;
}

void BulletPool::Retire(Bullet& bullet) { copies_.Put(bullet.pool_.tree, bullet.gameObject()); }

}  // namespace ail
