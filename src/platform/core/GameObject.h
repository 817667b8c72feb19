#pragma once
// A scene object: name, tag, physics layer, activity, a transform and a list of components.
//
// Objects are created and removed through the Engine. Activity has two levels: the object's own
// flag (`activeSelf`) and the effective one (`activeInHierarchy`, false when any parent is
// inactive). Inactive objects receive no behaviour hooks.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace ail {

class Engine;

class GameObject {
 public:
  static constexpr int kLayerCount = 14;  // physics layers 0..13

  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& engine() const { return engine_; }
  ObjectId id() const { return id_; }
  Ref<GameObject> ref() { return Ref<GameObject>(this); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  std::string name;
  std::string tag = "Untagged";
  bool CompareTag(const std::string& t) const { return tag == t; }
  int layer() const { return layer_; }
  void SetLayer(int layer);  // clamped to 0..13; physics is told

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Kept through scene loads (the persistent bridge objects).
  bool keepOnLoad() const { return keepOnLoad_; }
  void SetKeepOnLoad(bool keep) { keepOnLoad_ = keep; }
  // Marked for removal; Ref<T> to it or its components reads as empty from the moment of marking.
  bool removed() const { return removed_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  // Adds a component made elsewhere (the content loader's factories).
  Component* Attach(std::unique_ptr<Component> component);
  // Removes one component at the end of the current step or frame.
  void RemoveComponent(Component* component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->removed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (!c->removed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // Searches this object, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  // Searches this object, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* c = GetComponent<T>()) return c;
    for (Transform* child : transform_.children())
      if (auto* c = child->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (Transform* child : transform_.children())
      child->gameObject().GetComponentsInChildren(out, includeInactive);
  }

 private:
  friend class Engine;
  friend class Transform;
  void RefreshActive();  // recomputes activeInHierarchy here and below, sending enable/disable
  void NotifyTransformChanged();

  Engine& engine_;
  ObjectId id_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the engine registers the object
  bool keepOnLoad_ = false;
  bool removed_ = false;
  bool registered_ = false;  // false while a template is being built: the tree wakes up as a whole
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace ail
