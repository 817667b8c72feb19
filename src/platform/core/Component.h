#pragma once
// A component is a piece of state or behaviour attached to one scene object. Engine-layer
// components (bodies, colliders, renderers, audio sources) derive from Component directly; game
// behaviours derive from Behaviour, which adds the lifecycle hooks.
#include <string>

namespace ail {

class Engine;
class GameObject;
class Transform;
struct ComponentType;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const { return tag() == t; }
  // True once the component or its object was removed; Ref<T> then reads as empty.
  bool removed() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

  // The registered type of this component, or null for unregistered types.
  virtual const ComponentType* type() const { return nullptr; }

 protected:
  // Engine-layer lifecycle, called whatever the object's activity:
  virtual void OnAttached() {}                      // after the component is added to its object
  virtual void OnDetached() {}                      // before the component is freed
  virtual void OnActiveChanged(bool active) {}      // effective activity (object and, for
                                                    // behaviours, enabled flag) changed
  virtual void OnTransformChanged() {}              // the object's pose was set from outside

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool removed_ = false;
};

}  // namespace ail
