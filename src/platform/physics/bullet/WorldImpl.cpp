/*
 * Sets up the Bullet world, steps it, and keeps the slot table that leads from contact points back
 * to colliders. Layer rules enter Bullet as a group and mask given when an object is added, and
 * LayerFilter judges pairs from those bits, so a change to the matrix means adding everything
 * again. A step feeds poses and forces in, runs Bullet once, brings the results out and then
 * reports contacts. Between steps, the frame hooks put display poses on the bodies and take them
 * off again.
 */
#include "platform/physics/bullet/WorldImpl.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/WheelCollider.h"

namespace ail {

namespace {

// The collider a contact point belongs to: the nearest shape up the wrapper chain that a collider
// made (compound children and triangles inside a mesh come with parent wrappers).
Collider* ColliderOf(const btCollisionObjectWrapper* w) {
  for (; w; w = w->m_parent)
    if (void* p = w->getCollisionShape()->getUserPointer()) return static_cast<Collider*>(p);
  return nullptr;
}

// Every collision object asks for this callback, so each new contact point learns its two
// colliders (stored in the point's index fields as slots) and their mean friction.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                    const btCollisionObjectWrapper* w1, int, int) {
  Collider* a = ColliderOf(w0);
  Collider* b = ColliderOf(w1);
  // A slot number fits the point's int field and can be checked later through Live(), which a raw
  // pointer couldn't; -1 means no collider and Live() turns it into null.
  cp.m_index0 = a ? a->internal().slot : -1;
  cp.m_index1 = b ? b->internal().slot : -1;
  // Friction of 0.6 and 0.2 gives 0.4, in place of the value Bullet combined from the objects.
  if (a && b) cp.m_combinedFriction = 0.5f * (a->friction() + b->friction());
  cp.m_combinedRestitution = 0.0f;
  return true;
}

// The body behind an entry: the body itself, or the one a trigger follows. Null for a static
// collider, which is why the caller checks for null before comparing owners.
const void* OwnerOf(const btBroadphaseProxy* proxy) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (object->getUserIndex() == kBodyEntry) return object->getUserPointer();
  if (object->getUserIndex() == kColliderEntry)
    return static_cast<const Collider*>(object->getUserPointer())->internal().body;
  return nullptr;
}

}  // namespace

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const int g0 = p0->m_collisionFilterGroup;
  const int g1 = p1->m_collisionFilterGroup;
  // Both sides must agree: each one's layer must be in the other's mask. kLayerBits keeps the
  // static, kinematic and trigger bits out of the comparison.
  if (!(g0 & p1->m_collisionFilterMask & kLayerBits) || !(g1 & p0->m_collisionFilterMask & kLayerBits)) return false;
  const void* owner = OwnerOf(p0);
  // Keeps a carried trigger from reporting the body that carries it.
  if (owner && owner == OwnerOf(p1)) return false;
  const bool static0 = g0 & kStaticBit, static1 = g1 & kStaticBit;
  if ((g0 | g1) & kTriggerBit) return !(static0 && static1);
  // Moving means neither static nor kinematic, so two solid kinematic bodies, or a kinematic one
  // and a static collider, make no pair.
  const bool moving0 = !(g0 & (kStaticBit | kKinematicBit)), moving1 = !(g1 & (kStaticBit | kKinematicBit));
  return moving0 || moving1;
}

PhysicsWorld::Impl::Impl()
    : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
  // This is a Bullet global, shared by every world in the process.
  gContactAddedCallback = &OnContactAdded;
  world.getPairCache()->setOverlapFilterCallback(&filter);
  world.setGravity(ToBt(gravity));
  // Static colliders keep their boxes; moved ones are updated one by one.
  world.setForceUpdateAllAabbs(false);
  // The object only points at querySphere, so setting the sphere's radius is enough to resize it.
  // It is never added to the world.
  queryObject.setCollisionShape(&querySphere);
  slots.reserve(256);
  bodies.reserve(256);
}

PhysicsWorld::Impl::~Impl() = default;

// Takes the most recently freed slot before growing the table, so a number can come to mean
// another collider; whoever keeps one for later should keep the serial too.
int PhysicsWorld::Impl::AddSlot(Collider& c) {
  if (!freeSlots.empty()) {
    const int slot = freeSlots.back();
    freeSlots.pop_back();
    slots[static_cast<size_t>(slot)] = &c;
    return slot;
  }
  slots.push_back(&c);
  return static_cast<int>(slots.size()) - 1;
}

// Out-of-range numbers such as -1 are ignored. A slot must be freed only once: listed twice, it
// would be handed to two colliders.
void PhysicsWorld::Impl::FreeSlot(int slot) {
  if (slot < 0 || slot >= static_cast<int>(slots.size())) return;
  slots[static_cast<size_t>(slot)] = nullptr;
  freeSlots.push_back(slot);
}

// A collider keeps its slot while it is out of the world, so a filled slot alone doesn't make it
// live.
Collider* PhysicsWorld::Impl::Live(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
  Collider* c = slots[static_cast<size_t>(slot)];
  return c && c->internal().inWorld ? c : nullptr;
}

Collider* PhysicsWorld::Impl::Live(int slot, uint64_t serial) const {
  Collider* c = Live(slot);
  return c && c->internal().serial == serial ? c : nullptr;
}

void PhysicsWorld::Impl::AddObject(btCollisionObject& object, int group) {
  // The mask is worked out once, on entry, and doesn't follow later changes to the matrix;
  // RefreshAll() is there for that.
  const int mask = static_cast<int>(layers.MaskOfAny(static_cast<uint32_t>(group & kLayerBits)));
  if (btRigidBody* body = btRigidBody::upcast(&object))
    world.addRigidBody(body, group, mask);
  else
    world.addCollisionObject(&object, group, mask);
}

void PhysicsWorld::Impl::RemoveObject(btCollisionObject& object) {
  if (btRigidBody* body = btRigidBody::upcast(&object))
    world.removeRigidBody(body);
  else
    world.removeCollisionObject(&object);
}

void PhysicsWorld::Impl::RefreshAll() {
  // Re-entering drops the pairs the new matrix forbids; the touching ones are found again.
  const std::vector<Rigidbody*> bodiesNow = bodies;
  for (Rigidbody* rb : bodiesNow) rb->internal().Rebuild();
  // Solid colliders of a body have no object of their own and were rebuilt with the body.
  for (Collider* c : slots)
    if (c && c->internal().inWorld && c->internal().object) c->internal().Rebuild();
}

void DescribeHit(Collider& collider, RaycastHit& hit) {
  hit.collider = &collider;
  hit.colliderObject = &collider.gameObject();
  hit.rigidbody = collider.attachedRigidbody();
  hit.bodyObject = &collider.bodyObject();
}

// ---- PhysicsWorld ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

const glm::vec3& PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const glm::vec3& g) {
  impl_->gravity = g;
  impl_->world.setGravity(ToBt(g));
  // Comes after the world's setGravity(), which itself writes the gravity of active bodies.
  for (Rigidbody* rb : impl_->bodies) rb->internal().ApplyGravity();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  // RefreshAll() rebuilds everything in the world, so a call that changes nothing stops here.
  if (impl_->layers.Ignored(a, b) == ignore) return;
  impl_->layers.Ignore(a, b, ignore);
  impl_->RefreshAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return impl_->layers.Ignored(a, b); }
const LayerMatrix& PhysicsWorld::layers() const { return impl_->layers; }
size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
size_t PhysicsWorld::colliderCount() const { return impl_->collidersInWorld; }

void PhysicsWorld::OnStep(Engine& engine) {
  Impl& w = *impl_;
  const float dt = Time::kStep;
  w.queriesHitTriggers = queriesHitTriggers;
  // A loop of its own, so every start pose is noted before any BeforeStep() runs.
  for (Rigidbody* rb : w.bodies) rb->internal().NoteStepStart();
  for (Rigidbody* rb : w.bodies) rb->internal().BeforeStep(dt);
  for (Collider* c : w.followers) c->internal().SyncPose();
  // Wheels: all rays first, so each knows how many wheels share its body this step.
  for (Rigidbody* rb : w.bodies) rb->internal().groundedWheels = 0;
  for (WheelCollider* wheel : w.wheels) wheel->Probe(*this);
  for (WheelCollider* wheel : w.wheels) {
    Rigidbody* rb = wheel->probedBody();
    // The count is raised to at least 1, and a wheel without a body also gets 1, so the share is
    // never zero.
    wheel->ApplyForces(dt, rb ? std::max(1, rb->internal().groundedWheels) : 1);
  }
  for (Rigidbody* rb : w.bodies) {
    Rigidbody::Internal& in = rb->internal();
    // Noted now because the solver takes away the approach speed of touching bodies. Gravity for
    // the step is added: falling at 3 m/s with a 0.02 s step and the default gravity gives about
    // 3.2 m/s.
    in.preStepVelocity = rb->velocity();
    if (!rb->isKinematic() && rb->useGravity()) in.preStepVelocity += w.gravity * dt;
  }
  // With 0 substeps Bullet advances by exactly dt in one go and keeps no clock of its own.
  w.world.stepSimulation(dt, 0);
  for (Rigidbody* rb : w.bodies) rb->internal().AfterStep(dt);
  // Again, after AfterStep(), because the followers take their pose from the Transforms.
  for (Collider* c : w.followers) c->internal().SyncPose();
  // Boxes of moved bodies, for the queries made before the next step.
  w.world.updateAabbs();
  w.tracker.Collect(w);
  // Last, when poses and boxes are up to date for whatever the reports set off.
  w.tracker.Dispatch(w);
}

void PhysicsWorld::OnFrameBegin(Engine& engine) {
  const float fraction = engine.time().stepFraction;
  // Every display pose first, from physics poses only, then all are shown.
  for (Rigidbody* rb : impl_->bodies) rb->internal().displaced = rb->internal().PrepareDisplay(fraction);
  for (Rigidbody* rb : impl_->bodies)
    if (rb->internal().displaced) rb->internal().ShowDisplay();
}

void PhysicsWorld::OnFrameEnd(Engine&) {
  for (Rigidbody* rb : impl_->bodies) rb->internal().Settle();
}

}  // namespace ail
