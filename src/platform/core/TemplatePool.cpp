/*
 * Keeps spent template copies on one shelf per template and hands them out again. Accepts opens
 * the shelf and fixes whether copies are kept, Put retires a copy onto it, and Take returns one
 * for the caller to pose and activate. Shelves hold handles, not ownership, so a copy removed
 * while waiting is skipped.
 */
#include "platform/core/TemplatePool.h"

#include "platform/core/Engine.h"
#include "platform/core/Template.h"

namespace ail {

namespace {

// Searches nested objects and arrays at any depth; an object holding a "node" key counts as a
// reference whatever its value is.
bool RefersInside(const nlohmann::json& value) {
  if (value.is_object()) {
    if (value.contains("node")) return true;
    for (const auto& item : value) if (RefersInside(item)) return true;
  } else if (value.is_array()) {
    for (const auto& item : value) if (RefersInside(item)) return true;
  }
  return false;
}

bool Keepable(const ObjectTemplate& tree) {
  if (tree.nodes.empty()) return false;
  for (size_t i = 0; i < tree.nodes.size(); ++i) {
    const TemplateNode& node = tree.nodes[i];
    if (i > 0 && node.parent < 0) return false;  // a second root would not come back with the first
    for (const TemplateComponent& c : node.components)
      if (RefersInside(c.fields)) return false;
  }
  return true;
}

size_t CountObjects(const Transform& t) {
  size_t n = 1;
  for (const Transform* child : t.children()) n += CountObjects(*child);
  return n;
}

}  // namespace

TemplatePool::Shelf* TemplatePool::Find(const ObjectTemplate* tree) {
  for (Shelf& s : shelves_)
    if (s.tree.get() == tree) return &s;
  return nullptr;
}

bool TemplatePool::Accepts(const std::shared_ptr<ObjectTemplate>& tree) {
  if (!tree) return false;
  // The verdict is reached once per template and then reused, so later edits to the tree are not
  // looked at.
  if (Shelf* s = Find(tree.get())) return s->kept;
  shelves_.push_back({tree, Keepable(*tree), {}});
  return shelves_.back().kept;
}

GameObject* TemplatePool::Take(const ObjectTemplate& tree) {
  Shelf* s = Find(&tree);
  if (!s) return nullptr;
  while (!s->copies.empty()) {
    GameObject* o = s->copies.back().get();
    s->copies.pop_back();
    if (o) return o;  // empty only if something removed it while it waited
  }
  return nullptr;
}

void TemplatePool::Put(const ObjectTemplate* tree, GameObject& copy) {
  if (copy.removed()) return;
  Engine& engine = copy.engine();
  // Without an earlier Accepts call there is no shelf, and the copy is destroyed.
  Shelf* s = Find(tree);
  // A copy that lost a part (its own timer removed a child) or gained one (someone parented an
  // object to it) is no longer the template's copy.
  if (!s || !s->kept || CountObjects(copy.transform()) != s->tree->nodes.size()) {
    engine.Destroy(&copy);
    return;
  }
  copy.SetActive(false);
  copy.transform().SetParent(nullptr);
  // Must come before the push: a Ref records the object's id when it is made, so one taken earlier
  // would hold the old id and read as empty in Take.
  engine.Renew(copy);
  s->copies.push_back(&copy);
}

size_t TemplatePool::spare() const {
  size_t n = 0;
  for (const Shelf& s : shelves_) n += s.copies.size();
  return n;
}

void TemplatePool::Place(GameObject& copy, const ObjectTemplate& tree, const glm::vec3& at, const glm::quat& rotation) {
  const TemplateNode& root = tree.nodes.front();
  Transform& t = copy.transform();
  if (t.localScale() != root.scale) t.SetLocalScale(root.scale);
  // The root's own offset is turned along with the copy: with `at` (10, 0, 0), a 90 degree turn
  // about y and a root position of (0, 0, 2), the copy lands at (12, 0, 0).
  t.SetPositionAndRotation(at + rotation * root.position, glm::normalize(rotation * root.rotation));
}

}  // namespace ail
