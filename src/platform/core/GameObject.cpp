#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace ail {

GameObject::GameObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(engine), id_(ObjectTable::Add(this)), transform_(*this) {}

GameObject::~GameObject() { ObjectTable::Remove(id_); }

void GameObject::SetLayer(int layer) {
  layer = std::clamp(layer, 0, kLayerCount - 1);
  if (layer == layer_) return;
  layer_ = layer;
  for (auto& c : components_)
    if (!c->removed_) c->OnLayerChanged();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  // Two passes, so that every object of the subtree already has its new flag when the first hook
  // runs (a behaviour's OnCreate may look for components further down the tree).
  // Scratch lists come from the engine, one pair per nesting level (a hook may change activity
  // again), so toggling an object's activity every step allocates nothing once warm.
  Engine::ActivityScratch scratch(engine_);
  std::vector<GameObject*>& changed = scratch.changed();
  std::vector<GameObject*>& stack = scratch.stack();
  stack.push_back(this);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    const Transform* p = o->transform_.parent();
    const bool parentActive = p ? p->gameObject().activeInHierarchy_ : true;
    const bool active = o->registered_ && !o->removed_ && o->activeSelf_ && parentActive;
    if (active == o->activeInHierarchy_ && o != this) continue;  // subtree below is unchanged
    if (active != o->activeInHierarchy_) {
      o->activeInHierarchy_ = active;
      changed.push_back(o);
    }
    for (auto it = o->transform_.children().rbegin(); it != o->transform_.children().rend(); ++it)
      stack.push_back(&(*it)->gameObject());
  }
  for (GameObject* o : changed) {
    // A hook may have changed the flag again; only report the state that is current.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->removed_) c->OnActiveChanged(o->activeInHierarchy_);
    }
  }
}

void GameObject::NotifyTransformChanged() {
  for (auto& c : components_)
    if (!c->removed_) c->OnTransformChanged();
  for (Transform* child : transform_.children()) child->gameObject().NotifyTransformChanged();
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  raw->OnAttached();
  if (activeInHierarchy_ && !raw->removed_) raw->OnActiveChanged(true);
  return raw;
}

void GameObject::RemoveComponent(Component* component) { engine_.Destroy(component); }

}  // namespace ail
