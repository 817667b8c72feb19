#pragma once
// Internal to the physics module, never included by a public header: the Bullet objects behind
// PhysicsWorld, Rigidbody and Collider.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/Convert.h"
#include "platform/physics/bullet/ContactTracker.h"

namespace ail {

class WheelCollider;

// Filter group bits of a broadphase entry beside its layer bits (0..13); the mask holds the
// layers the entry's layers collide with.
constexpr int kLayerBits = static_cast<int>(LayerMatrix::kAll);
constexpr int kStaticBit = 1 << 16;     // a collider without a body
constexpr int kKinematicBit = 1 << 17;  // a kinematic body, or a trigger carried by a body
constexpr int kTriggerBit = 1 << 18;

// A Bullet collision object's user index tells what its user pointer is.
constexpr int kBodyEntry = 1;      // a Rigidbody
constexpr int kColliderEntry = 2;  // a Collider with its own object

struct QueryFilter {
  uint32_t layerMask = LayerMatrix::kAll;
  bool hitTriggers = true;
  const Rigidbody* skipBody = nullptr;  // its colliders are passed through
};

struct Collider::Internal {
  explicit Internal(Collider& c) : owner(c) {}
  Collider& owner;
  PhysicsWorld* world = nullptr;
  int slot = -1;        // in the world's collider table, for the life of the component
  uint64_t serial = 0;  // creation order: fixes the order of reports
  bool inWorld = false;
  Rigidbody* body = nullptr;  // while in the world: the body it belongs to (solid) or follows (trigger)
  btTransform inBody = btTransform::getIdentity();  // solid colliders of a body: shape pose in its frame
  glm::vec3 builtScale{1.0f};
  glm::vec3 bodyPosition{0.0f};  // solid colliders of a body: shape pose in the body object's frame
  glm::quat bodyRotation{1.0f, 0.0f, 0.0f, 0.0f};
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // static colliders and triggers have their own

  bool Wanted() const;
  void Refresh();  // joins or leaves the world as Wanted() says
  void Rebuild();  // leaves and joins again with a fresh shape and filter
  void Enter();
  void Exit();
  btTransform ShapeTransform() const;  // world pose of the shape, from the Transforms
  btTransform WorldTransform() const;  // world pose of the shape, as Bullet has it
  void SyncPose();                     // own object: pose from the Transforms
  void MeasureInBody(const Rigidbody& body);
  int Group() const;
};

struct Rigidbody::Internal {
  explicit Internal(Rigidbody& rb);
  ~Internal();
  Rigidbody& owner;
  btCompoundShape compound{true, 0};
  btRigidBody body;
  PhysicsWorld* world = nullptr;
  bool inWorld = false;
  int group = 0;                      // broadphase group while in the world
  std::vector<Collider*> colliders;   // solid colliders, in order of joining
  btTransform comFrame = btTransform::getIdentity();    // centre-of-mass frame in the object's frame
  btTransform comInverse = btTransform::getIdentity();
  glm::vec3 preStepVelocity{0.0f};    // for contact reports
  bool hasMovePosition = false, hasMoveRotation = false;
  glm::vec3 movePosition{0.0f};
  glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
  int groundedWheels = 0;
  // Interpolation: the object's world pose when the last world step began, and while the frame
  // shows a display pose, the local pose the physics left.
  glm::vec3 stepStartPosition{0.0f};
  glm::quat stepStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool displaced = false;
  glm::vec3 shownPosition{0.0f};
  glm::quat shownRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 heldLocalPosition{0.0f};
  glm::quat heldLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};

  bool Wanted() const;
  void Refresh();
  void Enter();
  void Exit();
  // Compound shape, mass properties, gravity, pose and broadphase entry from the current state.
  void Rebuild();
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  btTransform ObjectTransform() const;  // the object's world pose, from its Transform
  void Teleport();                      // Bullet pose from the Transform, velocity kept
  void ApplyGravity();
  float EffectiveMass(const glm::vec3& point, const glm::vec3& direction) const;
  void BeforeStep(float dt);
  void AfterStep(float dt);
  void NoteStepStart();  // the pose interpolation starts from
  // Frame phase, in two passes so a body under another reads its physics pose: Prepare works out
  // the display pose (false when there is nothing to show), Show puts it on the Transform.
  bool PrepareDisplay(float fraction);
  void ShowDisplay();
  void Settle();  // back to the physics pose, if displaced
};

// Accepts a broadphase pair when the layers collide, the two belong to different bodies and one of
// them moves (a trigger also pairs with a kinematic body; two static colliders never pair).
struct LayerFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  LayerFilter filter;
  LayerMatrix layers;
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;

  std::vector<Collider*> slots;  // by slot; null when free
  std::vector<int> freeSlots;
  std::vector<Rigidbody*> bodies;      // in the world, in order of joining
  std::vector<Collider*> followers;    // triggers carried by bodies
  std::vector<WheelCollider*> wheels;  // in order of joining
  size_t collidersInWorld = 0;
  ContactTracker tracker;

  // Scratch for sphere queries.
  btSphereShape querySphere{1.0f};
  btCollisionObject queryObject;

  int AddSlot(Collider& c);
  void FreeSlot(int slot);
  // The collider in `slot` if it is in the world (and has `serial`, when given).
  Collider* Live(int slot) const;
  Collider* Live(int slot, uint64_t serial) const;
  void AddObject(btCollisionObject& object, int group);
  void RemoveObject(btCollisionObject& object);
  void RefreshAll();  // after a change of the layer matrix

  bool Raycast(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter, RaycastHit& hit);
  void RaycastAll(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter, std::vector<RaycastHit>& hits);
  bool SphereCast(const glm::vec3& from, const glm::vec3& to, float radius, const QueryFilter& filter, RaycastHit& hit);
  void OverlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter, std::vector<Collider*>& out);
};

// Fills the collider, object and body fields of a hit.
void DescribeHit(Collider& collider, RaycastHit& hit);

}  // namespace ail
