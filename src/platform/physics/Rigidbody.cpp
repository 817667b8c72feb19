/*
 * Keeps a component's settings, its Transform and a Bullet body in agreement. Enter and Exit put
 * the body into the world and take it out, while Rebuild derives shape, mass, centre of mass and
 * collision group from the attached colliders. Bullet's body sits at the centre of mass, turned to
 * the principal axes, so poses pass through comFrame on the way in and comInverse on the way out.
 * BeforeStep feeds kinematic targets in and AfterStep writes results back. PrepareDisplay saves
 * the physics pose and computes the shown one, ShowDisplay applies it, and Settle must restore the
 * saved pose before physics reads the Transform again.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/physics/bullet/MassProperties.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace ail {

namespace {

// The shape of a body without solid colliders: it never pairs (no layer bits) but keeps Bullet's
// integration, gravity and sleeping uniform for every body.
btSphereShape& Placeholder() {
  // One sphere is shared by all bodies that need it, so its size must not be changed for a single
  // body.
  static btSphereShape sphere(0.05f);
  return sphere;
}

btRigidBody::btRigidBodyConstructionInfo BodyInfo() {
  // Mass and inertia here are only starting values; Rebuild replaces them.
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &Placeholder(), btVector3(0.1f, 0.1f, 0.1f));
  info.m_linearDamping = 0.0f;  // drag is applied by the world after each step
  info.m_angularDamping = 0.0f;
  info.m_restitution = 0.0f;
  info.m_linearSleepingThreshold = 0.05f;  // m/s
  info.m_angularSleepingThreshold = 0.05f;  // rad/s
  return info;
}

// Written as `>=` so that NaN fails the comparison and also becomes 1e-7.
float ValidMass(float kg) { return kg >= 1e-7f ? kg : 1e-7f; }

// The origin must lie within 1e-6 m of zero. The absolute value is needed because q and -q are the
// same rotation, so W may be close to -1 as well as 1.
bool IsIdentity(const btTransform& t) {
  return t.getOrigin().length2() < 1e-12f && std::abs(t.getRotation().getW()) > 1.0f - 1e-7f;
}

}  // namespace

// The mass range starts at 0, which could not be divided by; Rebuild raises such a value through
// ValidMass before it is used.
AIL_REGISTER_COMPONENT(Rigidbody, Component) {
  // Beyond these, inertia overflows a float or a step's damping makes no sense.
  f.Add("mass", &Rigidbody::mass_, FieldRange{0, 1e9});  // kg
  f.Add("drag", &Rigidbody::drag_, FieldRange{0, 1000});  // 1/s
  f.Add("angularDrag", &Rigidbody::angularDrag_, FieldRange{0, 1000});
  f.Add("maxAngularVelocity", &Rigidbody::maxAngularVelocity_, FieldRange{0, 1000});  // rad/s
  f.Add("useGravity", &Rigidbody::useGravity_);
  f.Add("isKinematic", &Rigidbody::isKinematic_);
  f.Add("automaticCenterOfMass", &Rigidbody::automaticCenterOfMass_);
  f.Add("centerOfMass", &Rigidbody::centerOfMass_);
  f.Add("interpolation", &Rigidbody::interpolation_, FieldRange{0, 2});  // BodyInterpolation
}

// ---- internal -------------------------------------------------------------------------------------

Rigidbody::Internal::Internal(Rigidbody& rb) : owner(rb), body(BodyInfo()) {
  body.setUserPointer(&rb);
  body.setUserIndex(kBodyEntry);
  // Bullet would otherwise overwrite the body's gravity with the world's when it is added, undoing
  // what ApplyGravity set for useGravity.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

Rigidbody::Internal::~Internal() = default;

bool Rigidbody::Internal::Wanted() const {
  return world && !owner.removed() && owner.gameObject().activeInHierarchy();
}

// Acts only when the wanted and actual states differ, so repeated calls do not add or remove the
// body twice.
void Rigidbody::Internal::Refresh() {
  const bool want = Wanted();
  if (want && !inWorld) Enter();
  else if (!want && inWorld) Exit();
}

// inWorld has to be true before Rebuild, which otherwise returns before adding the body to the
// Bullet world.
void Rigidbody::Internal::Enter() {
  inWorld = true;
  world->impl().bodies.push_back(&owner);
  Rebuild();
  NoteStepStart();
  // Colliders below that joined the world before this body did move into it now.
  std::vector<Collider*> below;
  owner.gameObject().GetComponentsInChildren(below);
  for (Collider* c : below)
    if (c->internal().inWorld && c->internal().body != &owner) c->internal().Rebuild();
}

void Rigidbody::Internal::Exit() {
  Settle();  // an object leaving in a frame hook keeps its physics pose
  PhysicsWorld::Impl& w = world->impl();
  if (body.getBroadphaseHandle()) w.RemoveObject(body);
  inWorld = false;
  w.bodies.erase(std::remove(w.bodies.begin(), w.bodies.end(), &owner), w.bodies.end());
  // The colliders stay in the world as static ones (or leave with their objects); the compound
  // lets go of their shapes first.
  std::vector<Collider*> members;
  // Emptying `colliders` first means that a RemoveCollider call for one of these members finds
  // nothing and returns without rebuilding the leaving body.
  members.swap(colliders);
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  // The body may have been using a collider's own shape directly, so it must let go of that before
  // the colliders rebuild theirs.
  body.setCollisionShape(&Placeholder());
  // Followers of this body are not in `colliders`, so they are gathered separately, before any
  // Rebuild runs.
  for (Collider* c : w.followers)
    if (c->internal().body == &owner) members.push_back(c);
  for (Collider* c : members) {
    if (!c->internal().object) c->internal().body = nullptr;  // already out of the compound
    c->internal().Rebuild();
  }
}

btTransform Rigidbody::Internal::ObjectTransform() const {
  const Transform& t = owner.transform();
  return ToBt(t.position(), t.rotation());
}

// Places the Bullet body at the object's current pose, shifted to the centre of mass. The world
// inertia depends on the rotation and the broadphase box on the pose, so both are refreshed at
// once instead of waiting for a step.
void Rigidbody::Internal::Teleport() {
  const btTransform t = ObjectTransform() * comFrame;
  // Both poses, so a kinematic body does not turn the jump into a velocity.
  body.setWorldTransform(t);
  body.setInterpolationWorldTransform(t);
  body.updateInertiaTensor();
  if (body.getBroadphaseHandle()) world->impl().world.updateSingleAabb(&body);
  body.activate();
}

void Rigidbody::Internal::ApplyGravity() {
  const bool on = owner.useGravity_ && !owner.isKinematic_ && world;
  body.setGravity(on ? ToBt(world->impl().gravity) : btVector3(0, 0, 0));
}

// Recomputes everything that follows from the colliders and settings. The order matters: measure
// the colliders, combine their masses, fix the centre of mass, then place the shapes relative to
// it. Outside the world it still updates the body but does not add it.
void Rigidbody::Internal::Rebuild() {
  Settle();  // the pose below is read from the Transform
  owner.mass_ = ValidMass(owner.mass_);
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  std::vector<MassPart> parts;
  parts.reserve(colliders.size());
  for (Collider* c : colliders) {
    Collider::Internal& ci = c->internal();
    ci.MeasureInBody(owner);
    parts.push_back({ci.bodyPosition, ci.bodyRotation, c->Volume(ci.builtScale), c->InertiaPerMass(ci.builtScale)});
  }
  const MassProperties mp = CombineMass(parts, owner.mass_);
  // Only the centre can be overridden; the inertia still comes from CombineMass in both cases.
  owner.comOffset_ = owner.automaticCenterOfMass_ ? mp.center : owner.centerOfMass_;
  owner.inertia_ = mp.inertia;
  comFrame = btTransform(ToBt(mp.principal), ToBt(owner.comOffset_));
  const btTransform toCom = comFrame.inverse();
  for (size_t i = 0; i < colliders.size(); ++i) {
    Collider::Internal& ci = colliders[i]->internal();
    // Re-expresses the collider relative to the centre of mass. With no principal rotation, a
    // centre at (0, 1, 0) and a collider at (0, 3, 0) give (0, 2, 0).
    ci.inBody = toCom * ToBt(ci.bodyPosition, ci.bodyRotation);
    compound.addChildShape(ci.inBody, ci.shape.get());
  }
  // A single collider sitting on the body's frame is the body's shape itself: cheaper to collide,
  // and two such bodies avoid Bullet's compound-against-compound path, which allocates.
  btCollisionShape* shape = &Placeholder();
  if (colliders.size() == 1 && IsIdentity(colliders[0]->internal().inBody)) shape = colliders[0]->internal().shape.get();
  else if (!colliders.empty()) shape = &compound;
  // This compares addresses, so a compound whose children changed does not count as a new shape;
  // Teleport below refreshes its broadphase box.
  const bool shapeChanged = body.getCollisionShape() != shape;
  body.setCollisionShape(shape);

  const bool wasKinematic = body.isKinematicObject();
  if (owner.isKinematic_) {
    // Zero mass is Bullet's way of saying that forces and contacts cannot move the body.
    body.setMassProps(0.0f, btVector3(0, 0, 0));
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(owner.mass_, ToBt(owner.inertia_));
    // Bullet's ordinary state change refuses to leave DISABLE_DEACTIVATION, so the state is
    // forced; otherwise a formerly kinematic body could never fall asleep.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
  ApplyGravity();
  comInverse = comFrame.inverse();
  Teleport();
  if (!inWorld) return;

  int newGroup = owner.isKinematic_ ? kKinematicBit : 0;
  // One bit per layer in use: colliders on layers 0 and 3 give 1 + 8 = 9. A dynamic body without
  // colliders gets 0.
  for (Collider* c : colliders) newGroup |= 1 << c->layer();
  PhysicsWorld::Impl& w = world->impl();
  // Bullet stores the collision group when an object is added, so a change of group takes effect
  // only by removing the body and adding it again.
  if (body.getBroadphaseHandle() && (shapeChanged || newGroup != group || wasKinematic != owner.isKinematic_))
    w.RemoveObject(body);
  if (!body.getBroadphaseHandle()) {
    group = newGroup;
    w.AddObject(body, group);
  }
}

void Rigidbody::Internal::AddCollider(Collider& c) {
  colliders.push_back(&c);
  Rebuild();
}

void Rigidbody::Internal::RemoveCollider(Collider& c) {
  auto it = std::find(colliders.begin(), colliders.end(), &c);
  if (it == colliders.end()) return;
  colliders.erase(it);
  Rebuild();
}

// The mass felt when pushing at a world point along a unit direction: 1 / (1/m + rn · I⁻¹rn). For
// 2 kg pushed through the centre it is 2; if the turning term is 0.5 it falls to 1 / (0.5 + 0.5) =
// 1. Kinematic bodies have no inverse mass and give 0.
float Rigidbody::Internal::EffectiveMass(const glm::vec3& point, const glm::vec3& direction) const {
  const btVector3 r = ToBt(point) - body.getCenterOfMassPosition();
  const btVector3 rn = r.cross(ToBt(direction));
  const float inverse = body.getInvMass() + rn.dot(body.getInvInertiaTensorWorld() * rn);
  return inverse > 0.0f ? 1.0f / inverse : 0.0f;
}

// Consumes the targets left by MovePosition and MoveRotation. They are also dropped when the body
// is not kinematic, so an old target cannot fire after a later switch. A target given for only one
// of the two keeps the other from the Transform.
void Rigidbody::Internal::BeforeStep(float) {
  if (!owner.isKinematic_ || !(hasMovePosition || hasMoveRotation)) {
    hasMovePosition = hasMoveRotation = false;
    return;
  }
  Transform& t = owner.transform();
  const glm::vec3 p = hasMovePosition ? movePosition : t.position();
  const glm::quat q = hasMoveRotation ? glm::normalize(moveRotation) : t.rotation();
  hasMovePosition = hasMoveRotation = false;
  // Only the target pose: Bullet turns the move into the body's velocity for this step.
  body.setWorldTransform(ToBt(p, q) * comFrame);
  t.SetPoseFromSimulation(p, q);
}

// Applies drag and the spin limit, then copies the pose to the Transform; sleeping bodies are
// skipped. With dt 0.02, drag 0.5 scales velocity by 0.99, while drag 100 would give -1 and is
// clamped to 0, so drag stops a body but never reverses it.
void Rigidbody::Internal::AfterStep(float dt) {
  if (owner.isKinematic_ || body.getActivationState() == ISLAND_SLEEPING) return;
  const float linear = std::max(0.0f, 1.0f - owner.drag_ * dt);
  const float angular = std::max(0.0f, 1.0f - owner.angularDrag_ * dt);
  btVector3 w = body.getAngularVelocity() * angular;
  const float maxW = std::max(0.0f, owner.maxAngularVelocity_);
  // Scales the vector and keeps its axis: 10 rad/s with a limit of 7 is multiplied by 0.7. The
  // strict comparison also keeps a zero spin out of the division.
  if (w.length2() > maxW * maxW) w *= maxW / w.length();
  body.setLinearVelocity(body.getLinearVelocity() * linear);
  body.setAngularVelocity(w);
  // Undoes the comFrame offset that Teleport applied, giving the object's pose back from the
  // centre of mass pose.
  const btTransform t = body.getWorldTransform() * comInverse;
  owner.transform().SetPoseFromSimulation(ToGlm(t.getOrigin()), ToGlm(t.getRotation()));
}

void Rigidbody::Internal::NoteStepStart() {
  const Transform& t = owner.transform();
  stepStartPosition = t.position();
  stepStartRotation = t.rotation();
}

// Computes the pose to show and saves the physics pose, returning false when the two would not
// differ. It does not move the object or set `displaced`.
bool Rigidbody::Internal::PrepareDisplay(float fraction) {
  const Transform& t = owner.transform();
  const glm::vec3 p = t.position();
  const glm::quat q = t.rotation();
  switch (owner.interpolation()) {
    case BodyInterpolation::None: return false;
    case BodyInterpolation::Interpolate:
      if (p == stepStartPosition && q == stepStartRotation) return false;
      // Starting at x = 1 and now at x = 2, a fraction of 0.25 shows x = 1.25.
      shownPosition = stepStartPosition + (p - stepStartPosition) * fraction;
      // At the start of a step exactly the pose it began from, with no rounding of the blend.
      shownRotation = fraction > 0.0f ? glm::normalize(glm::slerp(stepStartRotation, q, fraction)) : stepStartRotation;
      break;
    case BodyInterpolation::Extrapolate: {
      const glm::vec3 v = owner.velocity(), w = owner.angularVelocity();
      if (fraction <= 0.0f || (v == glm::vec3(0.0f) && w == glm::vec3(0.0f))) return false;
      // The rigid motion the step integrates: the centre of mass along v, the body turning about it.
      const float ahead = fraction * Time::kStep;
      const float turn = glm::length(w) * ahead;
      // A zero spin has no axis to normalise, hence the identity rotation.
      const glm::quat spin = turn > 0.0f ? glm::angleAxis(turn, glm::normalize(w)) : glm::quat(1, 0, 0, 0);
      shownRotation = glm::normalize(spin * q);
      // Moves the centre of mass along v, then steps back by the newly rotated offset to find the
      // object's origin.
      shownPosition = p + q * owner.comOffset_ + v * ahead - shownRotation * owner.comOffset_;
      break;
    }
  }
  // The local pose is kept so that Settle can restore it exactly, without rounding from a
  // conversion through the parent.
  heldLocalPosition = t.localPosition();
  heldLocalRotation = t.localRotation();
  return true;
}

// Without a parent the local and world poses are the same, so the pose can be written directly.
void Rigidbody::Internal::ShowDisplay() {
  Transform& t = owner.transform();
  if (t.parent()) t.SetPoseFromSimulation(shownPosition, shownRotation);
  else t.SetLocalPoseFromSimulation(shownPosition, shownRotation);
}

// Puts the saved physics pose back if a display pose is showing; otherwise does nothing, so
// callers need not check first.
void Rigidbody::Internal::Settle() {
  if (!displaced) return;
  displaced = false;
  owner.transform().SetLocalPoseFromSimulation(heldLocalPosition, heldLocalRotation);
}

// ---- component ------------------------------------------------------------------------------------

Rigidbody::Rigidbody() : internal_(std::make_unique<Internal>(*this)) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnAttached() { internal_->world = engine().system<PhysicsWorld>(); }
void Rigidbody::OnActiveChanged(bool) { internal_->Refresh(); }
void Rigidbody::OnTransformChanged() {
  Internal& in = *internal_;
  if (!in.inWorld) return;
  // A pose set from outside, in a frame hook too, is where the body now is: keep it, no blend.
  in.displaced = false;
  in.Teleport();
  in.NoteStepStart();
}
void Rigidbody::OnDetached() {
  if (internal_->inWorld) internal_->Exit();
}

// Outside the world only the value is stored; the Rebuild in Enter applies it to the Bullet body.
void Rigidbody::SetMass(float kg) {
  mass_ = ValidMass(kg);
  if (internal_->inWorld) internal_->Rebuild();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  internal_->ApplyGravity();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  if (internal_->inWorld) internal_->Rebuild();
  else internal_->ApplyGravity();
}

void Rigidbody::SetInterpolation(BodyInterpolation mode) {
  interpolation_ = static_cast<int>(mode);
  internal_->Settle();  // the next frame shows the new way
}

// comOffset_ is set here as well, so centerOfMass() and worldCenterOfMass() are right even before
// the body enters the world.
void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
  centerOfMass_ = local;
  automaticCenterOfMass_ = false;
  comOffset_ = local;
  if (internal_->inWorld) internal_->Rebuild();
}

// Outside the world the previous offset stays in use until the next Rebuild.
void Rigidbody::ResetCenterOfMass() {
  automaticCenterOfMass_ = true;
  if (internal_->inWorld) internal_->Rebuild();
}

glm::vec3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * comOffset_; }

glm::vec3 Rigidbody::velocity() const { return ToGlm(internal_->body.getLinearVelocity()); }
glm::vec3 Rigidbody::angularVelocity() const { return ToGlm(internal_->body.getAngularVelocity()); }

// Setting a velocity does not wake a sleeping Bullet body, so it is activated explicitly.
void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (isKinematic_) return;
  internal_->body.setLinearVelocity(ToBt(v));
  internal_->body.activate();
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  if (isKinematic_) return;
  internal_->body.setAngularVelocity(ToBt(w));
  internal_->body.activate();
}

// Adds the turning part ω × r: a spin of (0, 2, 0) at an offset of (3, 0, 0) contributes (0, 0,
// -6).
glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
  return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

glm::vec3 Rigidbody::GetRelativePointVelocity(const glm::vec3& localPoint) const {
  return GetPointVelocity(transform().TransformPoint(localPoint));
}

// Forces act at once on the velocities; "over the step" means × Time::kStep.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic_) return;
  glm::vec3 dv(0.0f);
  switch (mode) {
    case ForceMode::Force: dv = force * (Time::kStep / mass_); break;
    case ForceMode::Acceleration: dv = force * Time::kStep; break;
    case ForceMode::Impulse: dv = force / mass_; break;
    case ForceMode::VelocityChange: dv = force; break;
  }
  btRigidBody& b = internal_->body;
  b.setLinearVelocity(b.getLinearVelocity() + ToBt(dv));
  b.activate();
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody& b = internal_->body;
  const btVector3 t = ToBt(torque);
  btVector3 dw(0, 0, 0);
  switch (mode) {
    // The world inverse inertia is a matrix, so a torque on a long body can also change the spin
    // about other axes.
    case ForceMode::Force: dw = b.getInvInertiaTensorWorld() * t * Time::kStep; break;
    case ForceMode::Acceleration: dw = t * Time::kStep; break;
    case ForceMode::Impulse: dw = b.getInvInertiaTensorWorld() * t; break;
    case ForceMode::VelocityChange: dw = t; break;
  }
  b.setAngularVelocity(b.getAngularVelocity() + dw);
  b.activate();
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) { AddForce(rotation() * force, mode); }
void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

// The lever arm starts at the centre of mass. A force (0, 0, 1) applied 2 m along x gives the
// torque (0, -2, 0). In the modes that ignore mass, this product acts on the spin without any
// inertia.
void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
  AddForce(force, mode);
  AddTorque(glm::cross(worldPoint - worldCenterOfMass(), force), mode);
}

// A dynamic body jumps at once. A kinematic one only records the target for BeforeStep, so the
// last call before a step wins.
void Rigidbody::MovePosition(const glm::vec3& p) {
  if (!isKinematic_) {
    transform().SetPosition(p);
    return;
  }
  internal_->movePosition = p;
  internal_->hasMovePosition = true;
}

void Rigidbody::MoveRotation(const glm::quat& q) {
  if (!isKinematic_) {
    transform().SetRotation(q);
    return;
  }
  internal_->moveRotation = q;
  internal_->hasMoveRotation = true;
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }

bool Rigidbody::IsSleeping() const { return internal_->body.getActivationState() == ISLAND_SLEEPING; }
void Rigidbody::WakeUp() { internal_->body.activate(); }
// Velocities are cleared so that the body does not resume its old motion on waking. Kinematic
// bodies are left out because Rebuild keeps them permanently active.
void Rigidbody::Sleep() {
  if (isKinematic_) return;
  internal_->body.setLinearVelocity(btVector3(0, 0, 0));
  internal_->body.setAngularVelocity(btVector3(0, 0, 0));
  internal_->body.forceActivationState(ISLAND_SLEEPING);
}

}  // namespace ail
