#pragma once
// Base of the shapes that collide, are hit by ray casts and act as trigger volumes.
//
// A collider belongs to the nearest body on its object or above it (`attachedRigidbody`); without
// one it is static. Its layer is its object's layer. Solid colliders of one body form that body's
// shape and collide as one with the union of their layers; each keeps its own layer for ray
// casts. A trigger reports enter / exit instead of colliding. Contacts and triggers are reported to
// the behaviours of the body's object, or of the collider's own object when it has no body.
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ComponentDecl.h"
#include "platform/physics/Bounds.h"

class btCollisionShape;

namespace ail {

class GameObject;
class Rigidbody;

class Collider : public Component {
  AIL_COMPONENT(Collider)

 public:
  Collider();
  ~Collider() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Dynamic friction of the collider's material; a contact uses the mean of both colliders'.
  float friction() const { return friction_; }
  void SetFriction(float friction) { friction_ = friction; }

  Rigidbody* attachedRigidbody() const;
  // The object that receives this collider's reports: the body's object, or its own.
  GameObject& bodyObject() const;
  int layer() const;
  bool inWorld() const;
  Bounds bounds() const;  // world box; empty while out of the world

  // Rebuilds the shape after a shape field (size, radius, mesh...) of a live collider changed.
  void RefreshShape();

  // Engine-layer state, used by the physics module only.
  struct Internal;
  Internal& internal() const { return *internal_; }

  // ---- shape, implemented by each kind (the scale is the object's lossy scale) ----
  // A Bullet shape centred on ShapeCenter(), or null when the fields cannot make one.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
  virtual glm::vec3 ShapeCenter() const = 0;                 // local, unscaled, metres
  virtual float Volume(const glm::vec3& scale) const = 0;    // m³, for the body's mass split
  // Principal moments per kilogram about the shape centre, in the collider's axes, m².
  virtual glm::vec3 InertiaPerMass(const glm::vec3& scale) const = 0;

 protected:
  void OnAttached() override;
  void OnActiveChanged(bool active) override;
  void OnTransformChanged() override;
  void OnLayerChanged() override;
  void OnDetached() override;

 private:
  friend struct Internal;
  bool enabled_ = true;
  bool isTrigger_ = false;
  float friction_ = 0.6f;
  std::unique_ptr<Internal> internal_;
};

}  // namespace ail
