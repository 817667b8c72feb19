#pragma once
// A component is a piece of state or behaviour attached to one scene object. Engine-layer
// components (bodies, colliders, renderers, audio sources) derive from Component directly; game
// behaviours derive from Behaviour, which adds the lifecycle hooks.
#include <string>

#include "platform/core/ObjectTable.h"

namespace ail {

class Engine;
class GameObject;
class Transform;
struct ComponentType;

class Component {
 public:
  Component() : id_(ObjectTable::AddComponent(this)) {}
  virtual ~Component() { ObjectTable::RemoveComponent(id_); }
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
  // The component's own handle id, which dies when the component is removed.
  ObjectId componentId() const { return id_; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

  // The registered type of this component, or null for unregistered types. (Not `type`: game
  // classes have fields of that name.)
  virtual const ComponentType* componentType() const { return nullptr; }

 protected:
  // Engine-layer lifecycle:
  // - OnAttached: the component was added to its object. When a template is instantiated this comes
  //   before the template's field values are set, so build nothing from fields here.
  // - OnActiveChanged(true/false): the object's effective activity changed. The first
  //   OnActiveChanged(true) comes after the fields are set (for templates: after the whole tree is
  //   built); a component on an object that never becomes active never gets it.
  // - OnTransformChanged: the pose of the object or of one of its parents was set from outside.
  // - OnLayerChanged: the object's physics layer changed.
  // - OnDetached: the component or its object is being removed; the memory goes right after.
  virtual void OnAttached() {}
  virtual void OnActiveChanged(bool active) {}
  virtual void OnTransformChanged() {}
  virtual void OnLayerChanged() {}
  virtual void OnDetached() {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  ObjectId id_;
  bool removed_ = false;
};

}  // namespace ail
