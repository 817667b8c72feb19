#pragma once
// Spent copies of templates, kept inactive and brought back instead of copying the template again
// (bullets, impact effects). Retiring a copy takes it out of the scene whole: inactive, a root of
// its own, and with new ids (Engine::Renew), so every handle to it, a holder's or a delayed
// removal's, reads empty exactly as if it had been removed. Only the pool can reach a spare.
//
// Templates with several roots, or whose objects refer to each other ({"node": N} fields, which new
// ids would cut), are not kept: their copies are removed when spent.
#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace ail {

struct ObjectTemplate;

class TemplatePool {
 public:
  // Whether spent copies of `tree` will be kept; the first call for a template looks at it and
  // keeps the template alive for as long as the pool knows it.
  bool Accepts(const std::shared_ptr<ObjectTemplate>& tree);
  // A spare copy of `tree`, still inactive; null when none is waiting.
  GameObject* Take(const ObjectTemplate& tree);
  // Retires a spent copy of `tree`. It is removed instead when the pool does not accept the
  // template (or has forgotten it) or when the copy no longer has the template's objects.
  void Put(const ObjectTemplate* tree, GameObject& copy);
  // Forgets every spare and template (the scene unloaded: the spares went with it).
  void Clear() { shelves_.clear(); }
  size_t spare() const;

  // Poses a copy as Instantiate would: `at` and `rotation` composed with the root's own pose.
  static void Place(GameObject& copy, const ObjectTemplate& tree, const glm::vec3& at, const glm::quat& rotation);

 private:
  struct Shelf {
    std::shared_ptr<ObjectTemplate> tree;
    bool kept = false;
    std::vector<Ref<GameObject>> copies;
  };
  Shelf* Find(const ObjectTemplate* tree);

  std::vector<Shelf> shelves_;
};

}  // namespace ail
