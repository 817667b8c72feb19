/*
 * Keeps each collider's presence in the physics world in step with its component state. Callbacks
 * and setters end in Refresh, Rebuild or a pose update; Enter builds the shape and Exit undoes it.
 * A solid collider on a live body joins that body's shape, while others get a collision object of
 * their own, and whether `object` is set tells the two apart afterwards.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace ail {

namespace {

uint64_t NextSerial() {
  static uint64_t next = 0;
  return ++next;
}

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) <= 1e-5f; }
// The absolute value is needed because q and -q are the same rotation.
bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) >= 1.0f - 1e-7f; }

}  // namespace

AIL_REGISTER_COMPONENT(Collider, Component) {
  f.Add("enabled", &Collider::enabled_);
  f.Add("isTrigger", &Collider::isTrigger_);
  f.Add("friction", &Collider::friction_);
}

// ---- internal -------------------------------------------------------------------------------------

bool Collider::Internal::Wanted() const {
  return world && !owner.removed() && owner.enabled_ && owner.gameObject().activeInHierarchy();
}

void Collider::Internal::Refresh() {
  const bool want = Wanted();
  if (want && !inWorld) Enter();
  else if (!want && inWorld) Exit();
}

// Exit does nothing for a collider that is out of the world, so this also gives one whose fields
// made no shape another try.
void Collider::Internal::Rebuild() {
  Exit();
  if (Wanted()) Enter();
}

void Collider::Internal::Enter() {
  // Keeps the signed scale, which OnTransformChanged compares with later; the shape itself is
  // built from the absolute one.
  builtScale = owner.transform().lossyScale();
  shape = owner.CreateShape(glm::abs(builtScale));
  if (!shape) return;  // fields that make no shape: the collider stays out of the world
  shape->setUserPointer(&owner);
  shape->setUserIndex(slot);
  PhysicsWorld::Impl& w = world->impl();
  inWorld = true;
  ++w.collidersInWorld;
  Rigidbody* rb = owner.GetComponentInParent<Rigidbody>();
  // A body that is itself out of the world counts as none. This must be settled before Group() and
  // the flags below, which depend on it.
  body = rb && rb->internal().inWorld ? rb : nullptr;
  if (body && !owner.isTrigger_) {
    body->internal().AddCollider(owner);
    return;
  }
  // Static colliders and triggers have their own object; a trigger on a body follows it.
  object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(shape.get());
  object->setUserPointer(&owner);
  object->setUserIndex(kColliderEntry);
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (owner.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  object->setCollisionFlags(flags);
  object->setFriction(owner.friction_);
  // Static ones never need their box refreshed by the world; carried ones are always awake.
  object->forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  object->setWorldTransform(ShapeTransform());
  w.AddObject(*object, Group());
  if (body) w.followers.push_back(&owner);
}

// Uses `body` and `object` to undo exactly what Enter did, so they are cleared only afterwards.
// The shape goes last, once the object or body using it has let go.
void Collider::Internal::Exit() {
  if (!inWorld) return;
  PhysicsWorld::Impl& w = world->impl();
  if (object) {
    w.RemoveObject(*object);
    object.reset();
    if (body) w.followers.erase(std::remove(w.followers.begin(), w.followers.end(), &owner), w.followers.end());
  } else if (body) {
    body->internal().RemoveCollider(owner);
  }
  inWorld = false;
  --w.collidersInWorld;
  body = nullptr;
  shape.reset();
}

// Carries no scale, since the shape already has it built in.
btTransform Collider::Internal::ShapeTransform() const {
  const Transform& t = owner.transform();
  return ToBt(t.TransformPoint(owner.ShapeCenter()), t.rotation());
}

// Needs a collider in the world: without its own object, it has a body to take the pose from.
btTransform Collider::Internal::WorldTransform() const {
  if (object) return object->getWorldTransform();
  return body->internal().body.getWorldTransform() * inBody;
}

void Collider::Internal::SyncPose() {
  if (!object) return;
  object->setWorldTransform(ShapeTransform());
  // The world does not refresh static boxes by itself, so without this queries would still look
  // for the collider at its old place.
  world->impl().world.updateSingleAabb(object.get());
}

// Offset in the body's axes but in world metres, since only the body's rotation and position are
// undone, not its scale.
void Collider::Internal::MeasureInBody(const Rigidbody& rb) {
  const Transform& bt = rb.transform();
  const Transform& t = owner.transform();
  const glm::quat inverse = glm::inverse(bt.rotation());
  bodyPosition = inverse * (t.TransformPoint(owner.ShapeCenter()) - bt.position());
  bodyRotation = glm::normalize(inverse * t.rotation());
}

// A static trigger on layer 3 gets 8 plus the trigger and static bits.
int Collider::Internal::Group() const {
  int group = 1 << owner.layer();
  if (owner.isTrigger_) group |= kTriggerBit;
  group |= body ? kKinematicBit : kStaticBit;
  return group;
}

// ---- component ------------------------------------------------------------------------------------

Collider::Collider() : internal_(std::make_unique<Internal>(*this)) { internal_->serial = NextSerial(); }

// Defaulted here because the header only declares Internal, and deleting it needs the full type.
Collider::~Collider() = default;

void Collider::OnAttached() {
  // Without a physics world this stays null, Wanted() is false and the collider never enters.
  internal_->world = engine().system<PhysicsWorld>();
  if (internal_->world) internal_->slot = internal_->world->impl().AddSlot(*this);
}

void Collider::OnActiveChanged(bool) { internal_->Refresh(); }

void Collider::OnLayerChanged() {
  // The group is handed over when the object or body shape is added, so a new layer means entering
  // again.
  if (internal_->inWorld) internal_->Rebuild();
}

void Collider::OnTransformChanged() {
  Internal& in = *internal_;
  if (!in.inWorld) return;
  // Scale is baked into the shape, so a change needs a new one; otherwise a collider with its own
  // object is just moved.
  if (!Near(transform().lossyScale(), in.builtScale)) {
    in.Rebuild();
  } else if (in.object) {
    in.SyncPose();
  } else if (in.body) {
    // When the body moves and carries the collider along, the offset stays the same and nothing is
    // rebuilt. Only a shift relative to the body makes its combined shape out of date.
    const glm::vec3 p = in.bodyPosition;
    const glm::quat q = in.bodyRotation;
    in.MeasureInBody(*in.body);
    if (!Near(p, in.bodyPosition) || !Near(q, in.bodyRotation)) in.body->internal().Rebuild();
  }
}

void Collider::OnDetached() {
  // Leaves the world before giving up the slot, because the live shape carries the slot number.
  internal_->Exit();
  if (internal_->world) internal_->world->impl().FreeSlot(internal_->slot);
  internal_->slot = -1;
}

void Collider::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  internal_->Refresh();
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  // The flag decides between joining the body's shape and having an own object, so a live collider
  // must enter anew.
  if (internal_->inWorld) internal_->Rebuild();
}

void Collider::RefreshShape() { internal_->Rebuild(); }

Rigidbody* Collider::attachedRigidbody() const { return internal_->inWorld ? internal_->body : nullptr; }

GameObject& Collider::bodyObject() const {
  Rigidbody* rb = attachedRigidbody();
  return rb ? rb->gameObject() : gameObject();
}

int Collider::layer() const { return gameObject().layer(); }
bool Collider::inWorld() const { return internal_->inWorld; }

Bounds Collider::bounds() const {
  if (!internal_->inWorld) return {};
  btVector3 min, max;
  // The box is computed from the current pose at each call and encloses the turned shape along the
  // world axes.
  internal_->shape->getAabb(internal_->WorldTransform(), min, max);
  return {ToGlm(min), ToGlm(max)};
}

}  // namespace ail
