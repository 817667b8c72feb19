// Ray casts, sphere casts and overlap tests. The broadphase finds candidate objects; each
// collider of a candidate (one for a static collider, several for a body) is tested on its own,
// so every hit names its collider and layer masks apply per collider.
#include <algorithm>
#include <cmath>

#include "platform/physics/bullet/WorldImpl.h"

namespace ail {

namespace {

constexpr float kMaxQueryDistance = 1.0e6f;  // m; longer rays lose precision

// A collider passes only if all three tests pass. With layerMask 5 (binary 101) a collider on
// layer 2 gives 1 << 2 = 4 and passes, while one on layer 1 gives 2 and is refused. A collider
// without a body has a null body, so skipBody can't exclude it, and a null skipBody excludes
// nobody.
bool Accepts(const QueryFilter& f, const Collider& c) {
  if (!(f.layerMask & (1u << static_cast<unsigned>(c.layer())))) return false;
  if (c.isTrigger() && !f.hitTriggers) return false;
  return !(f.skipBody && c.internal().body == f.skipBody);
}

// Calls fn(collider, shape, shapeWorldTransform, object) for each collider of a broadphase object
// that the filter accepts.
template <class Fn>
void ForEachCollider(btCollisionObject* object, const QueryFilter& filter, Fn&& fn) {
  // A body's Bullet object holds a compound of its solid colliders; going through the list instead
  // of testing the compound lets the filter judge each one and keeps the hit tied to its collider.
  if (object->getUserIndex() == kBodyEntry) {
    auto* rb = static_cast<Rigidbody*>(object->getUserPointer());
    Rigidbody::Internal& in = rb->internal();
    for (Collider* c : in.colliders) {
      if (!Accepts(filter, *c)) continue;
      // inBody is relative to the body's Bullet frame, so the product is the shape's world pose as
      // of Bullet's last pose, not the Transform's.
      const btTransform t = in.body.getWorldTransform() * c->internal().inBody;
      fn(*c, c->internal().shape.get(), t, object);
    }
  } else if (object->getUserIndex() == kColliderEntry) {
    // Static colliders and triggers have their own object, which already stands at the shape's
    // world pose. A trigger carried by a body comes this way too, and skipBody still works on it
    // because its body field is set.
    auto* c = static_cast<Collider*>(object->getUserPointer());
    if (Accepts(filter, *c)) fn(*c, c->internal().shape.get(), object->getWorldTransform(), object);
  }
}

template <class Visit>
struct BroadphaseRay : btBroadphaseRayCallback {
  // Fills the fields Bullet's tree reads for its ray against box test. From (0,0,0) to (3,0,4) the
  // unit direction is (0.6, 0, 0.8), the inverses are 1.67, BT_LARGE_FLOAT and 1.25, and
  // m_lambda_max is 5, the length. The ends must differ or normalize() has nothing to divide by;
  // Direction() has turned such rays away before this runs.
  BroadphaseRay(const btVector3& from, const btVector3& to, Visit& visit) : visit(visit) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray doesn't move along would divide by zero, so it gets a huge inverse
      // instead.
      m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    m_lambda_max = dir.dot(to - from);
  }
  // m_lambda_max is not shortened as hits come in, so candidates arrive in tree order over the
  // whole length and the visitor has to compare them itself.
  bool process(const btBroadphaseProxy* proxy) override {
    visit(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  Visit& visit;
};

template <class Visit>
struct BroadphaseBox : btBroadphaseAabbCallback {
  explicit BroadphaseBox(Visit& visit) : visit(visit) {}
  bool process(const btBroadphaseProxy* proxy) override {
    visit(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  Visit& visit;
};

// Keeps the nearest hit on one shape: the fraction stored and returned becomes the limit for the
// hits that follow. Bullet may give the normal in the shape's own space, so basis must be set to
// the shape's world rotation before the test.
struct RayResult : btCollisionWorld::RayResultCallback {
  btVector3 normal{0, 0, 0};
  btMatrix3x3 basis;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

// The sweep counterpart of RayResult. It needs its own hit flag because Bullet's hasHit() for
// sweeps only asks whether the fraction is below 1, which is already true when the search starts
// from an earlier collider's fraction.
struct SweepResult : btCollisionWorld::ConvexResultCallback {
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
  bool hit = false;
  btMatrix3x3 basis;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    m_closestHitFraction = r.m_hitFraction;
    normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
    // Taken as it comes, without basis: despite the field's name this is a world position.
    point = r.m_hitPointLocal;
    hit = true;
    return r.m_hitFraction;
  }
};

struct OverlapResult : btCollisionWorld::ContactResultCallback {
  const QueryFilter* filter = nullptr;
  std::vector<Collider*>* out = nullptr;
  // Called for each contact point between the query sphere and a whole object, so layer, trigger
  // and body filtering happens here and not in ForEachCollider().
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // The query sphere's shape names no collider, so whichever side does is the one touched.
    for (const btCollisionObjectWrapper* side : {w0, w1}) {
      // A hit on a compound's child or a mesh triangle may come with a shape that names no
      // collider; the parents are climbed until one does.
      for (const btCollisionObjectWrapper* w = side; w; w = w->m_parent) {
        if (auto* c = static_cast<Collider*>(w->getCollisionShape()->getUserPointer())) {
          // One collider can yield several contact points, for instance from several triangles,
          // but is listed once.
          if (Accepts(*filter, *c) && std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
          return 0;
        }
      }
    }
    return 0;
  }
};

// Turns a fraction of the path into a hit. With length 20 and fraction 0.25 the distance is 5 and
// the point lies 5 m along dir, which must be a unit vector.
void Fill(Collider& c, const glm::vec3& from, const glm::vec3& dir, float length, float fraction,
          const btVector3& normal, RaycastHit& hit) {
  hit.distance = fraction * length;
  hit.point = from + dir * hit.distance;
  glm::vec3 n = ToGlm(normal);
  const float len = glm::length(n);
  // A zero normal can't be normalized; the reverse of the ray stands in for it, so the result
  // always has unit length.
  n = len > 0.0f ? n / len : -dir;
  if (glm::dot(n, dir) > 0.0f) n = -n;  // facing the ray's origin
  hit.normal = n;
  DescribeHit(c, hit);
}

// Gives the unit direction and length of a segment, or false when the ends coincide. The negated
// comparison also turns away NaN lengths. On false, dir is left unset and must not be used.
bool Direction(const glm::vec3& from, const glm::vec3& to, glm::vec3& dir, float& length) {
  const glm::vec3 d = to - from;
  length = glm::length(d);
  if (!(length > 1e-9f)) return false;
  dir = d / length;
  return true;
}

// Ties at the same distance go to the earlier collider, so the answer never depends on the tree.
bool Closer(float fraction, const Collider& c, float bestFraction, const Collider* best) {
  // best is null until the first hit, so it is checked before its serial is read.
  return fraction < bestFraction || (fraction == bestFraction && best && c.internal().serial < best->internal().serial);
}

}  // namespace

// Finds the nearest accepted hit by testing each candidate collider and keeping the best so far.
// On a miss it returns false and leaves hit untouched.
bool PhysicsWorld::Impl::Raycast(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter, RaycastHit& hit) {
  glm::vec3 dir;
  float length;
  if (!Direction(from, to, dir, length)) return false;
  const btTransform fromT(btQuaternion::getIdentity(), ToBt(from)), toT(btQuaternion::getIdentity(), ToBt(to));
  Collider* best = nullptr;
  float bestFraction = 1.0f;
  btVector3 bestNormal;
  auto visit = [&](btCollisionObject* object) {
    ForEachCollider(object, filter, [&](Collider& c, const btCollisionShape* shape, const btTransform& t, btCollisionObject* o) {
      RayResult r;
      // Starting from the best fraction so far lets Bullet drop anything farther away without
      // working out a hit.
      r.m_closestHitFraction = bestFraction;
      r.basis = t.getBasis();
      btCollisionWorld::rayTestSingle(fromT, toT, o, shape, t, r);
      // A fraction of 0 is a hit at the very start of the ray, as when it begins on a surface, and
      // is passed over.
      if (r.hasHit() && r.m_closestHitFraction > 0.0f && Closer(r.m_closestHitFraction, c, bestFraction, best)) {
        best = &c;
        bestFraction = r.m_closestHitFraction;
        bestNormal = r.normal;
      }
    });
  };
  // The callback holds visit by reference, so the lambda must outlive the broadphase walk.
  BroadphaseRay<decltype(visit)> ray(fromT.getOrigin(), toT.getOrigin(), visit);
  broadphase.rayTest(fromT.getOrigin(), toT.getOrigin(), ray);
  if (!best) return false;
  // Only the winner is turned into a full hit, once the walk is over.
  Fill(*best, from, dir, length, bestFraction, bestNormal, hit);
  return true;
}

void PhysicsWorld::Impl::RaycastAll(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter,
                                    std::vector<RaycastHit>& hits) {
  // Cleared before the length check, so a zero-length ray gives an empty list and not the caller's
  // old hits.
  hits.clear();
  glm::vec3 dir;
  float length;
  if (!Direction(from, to, dir, length)) return;
  const btTransform fromT(btQuaternion::getIdentity(), ToBt(from)), toT(btQuaternion::getIdentity(), ToBt(to));
  auto visit = [&](btCollisionObject* object) {
    ForEachCollider(object, filter, [&](Collider& c, const btCollisionShape* shape, const btTransform& t, btCollisionObject* o) {
      // Each collider starts from a fresh result with the full range, so one collider never hides
      // another. A collider gives at most one hit, its nearest.
      RayResult r;
      r.basis = t.getBasis();
      btCollisionWorld::rayTestSingle(fromT, toT, o, shape, t, r);
      if (!r.hasHit() || !(r.m_closestHitFraction > 0.0f)) return;
      RaycastHit h;
      Fill(c, from, dir, length, r.m_closestHitFraction, r.normal, h);
      hits.push_back(h);
    });
  };
  BroadphaseRay<decltype(visit)> ray(fromT.getOrigin(), toT.getOrigin(), visit);
  broadphase.rayTest(fromT.getOrigin(), toT.getOrigin(), ray);
  // Candidates come in tree order, so the list is sorted by distance; equal distances fall back to
  // creation order to keep the result repeatable.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->internal().serial < b.collider->internal().serial;
  });
}

// Sweeps a sphere's centre from one point to the other. A sphere of radius 0.5 sent 20 m straight
// down from 10 m above a floor stops at fraction 0.475: the distance is 9.5, the centre's travel,
// while the point lies on the floor.
bool PhysicsWorld::Impl::SphereCast(const glm::vec3& from, const glm::vec3& to, float radius, const QueryFilter& filter,
                                    RaycastHit& hit) {
  glm::vec3 dir;
  float length;
  if (!Direction(from, to, dir, length) || !(radius > 0.0f)) return false;
  // querySphere is shared by all sphere queries of this world, so two of them must not run at the
  // same time.
  querySphere.setUnscaledRadius(radius);
  const btTransform fromT(btQuaternion::getIdentity(), ToBt(from)), toT(btQuaternion::getIdentity(), ToBt(to));
  Collider* best = nullptr;
  float bestFraction = 1.0f;
  btVector3 bestNormal, bestPoint;
  auto visit = [&](btCollisionObject* object) {
    ForEachCollider(object, filter, [&](Collider& c, const btCollisionShape* shape, const btTransform& t, btCollisionObject* o) {
      SweepResult r;
      r.m_closestHitFraction = bestFraction;
      r.basis = t.getBasis();
      btCollisionWorld::objectQuerySingle(&querySphere, fromT, toT, o, shape, t, r, 0.0f);
      // r.hit tells whether this collider was struck; the fraction alone can't, since it starts at
      // bestFraction.
      if (r.hit && r.m_closestHitFraction > 0.0f && Closer(r.m_closestHitFraction, c, bestFraction, best)) {
        best = &c;
        bestFraction = r.m_closestHitFraction;
        bestNormal = r.normal;
        bestPoint = r.point;
      }
    });
  };
  BroadphaseRay<decltype(visit)> ray(fromT.getOrigin(), toT.getOrigin(), visit);
  // The tree test is widened by the radius on each side; without it, objects the sphere brushes
  // but its centre line misses would not become candidates.
  broadphase.rayTest(fromT.getOrigin(), toT.getOrigin(), ray, btVector3(-radius, -radius, -radius),
                     btVector3(radius, radius, radius));
  if (!best) return false;
  Fill(*best, from, dir, length, bestFraction, bestNormal, hit);
  // Fill() put the sphere's centre at the moment of contact here; the touched point replaces it.
  hit.point = ToGlm(bestPoint);
  return true;
}

// Collects the accepted colliders that touch a sphere, using the shared querySphere and
// queryObject. A radius of zero, below zero or NaN gives an empty list.
void PhysicsWorld::Impl::OverlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter,
                                       std::vector<Collider*>& out) {
  out.clear();
  if (!(radius > 0.0f)) return;
  querySphere.setUnscaledRadius(radius);
  queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapResult result;
  result.filter = &filter;
  result.out = &out;
  result.m_closestDistanceThreshold = 1e-4f;  // touching counts
  auto visit = [&](btCollisionObject* object) { world.contactPairTest(&queryObject, object, result); };
  BroadphaseBox<decltype(visit)> box(visit);
  const btVector3 r(radius, radius, radius);
  // The box also reaches objects near its corners that the sphere doesn't touch; the exact pair
  // test in visit sorts those out.
  broadphase.aabbTest(ToBt(center) - r, ToBt(center) + r, box);
  // Creation order, so the list doesn't depend on how the tree is laid out.
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->internal().serial < b->internal().serial; });
}

// ---- public queries -------------------------------------------------------------------------------

namespace {
// skipBody stays null, so the public queries pass through no body.
QueryFilter PublicFilter(uint32_t mask, bool triggers) {
  QueryFilter f;
  f.layerMask = mask;
  f.hitTriggers = triggers;
  return f;
}
// Direction needn't be a unit vector: (0,0,2) with distance 10 ends 10 m along z. A zero direction
// or a distance that isn't positive returns the origin, and the zero-length segment then counts as
// a miss. An infinite distance is cut to kMaxQueryDistance.
glm::vec3 RayEnd(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
  const float len = glm::length(direction);
  if (!(len > 0.0f) || !(maxDistance > 0.0f)) return origin;
  return origin + direction / len * std::min(maxDistance, kMaxQueryDistance);
}
}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                           uint32_t layerMask) const {
  return impl_->Raycast(origin, RayEnd(origin, direction, maxDistance), PublicFilter(layerMask, queriesHitTriggers), hit);
}

void PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              std::vector<RaycastHit>& hits, uint32_t layerMask) const {
  impl_->RaycastAll(origin, RayEnd(origin, direction, maxDistance), PublicFilter(layerMask, queriesHitTriggers), hits);
}

bool PhysicsWorld::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, uint32_t layerMask) const {
  // Both ends are given, so the path skips RayEnd() and its distance cap; hit.distance is measured
  // from start.
  return impl_->Raycast(start, end, PublicFilter(layerMask, queriesHitTriggers), hit);
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                              RaycastHit& hit, uint32_t layerMask) const {
  // maxDistance limits the centre's travel, so the sphere's surface reaches one radius farther.
  return impl_->SphereCast(origin, RayEnd(origin, direction, maxDistance), radius,
                           PublicFilter(layerMask, queriesHitTriggers), hit);
}

void PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                 std::vector<Collider*>& out) const {
  impl_->OverlapSphere(center, radius, PublicFilter(layerMask, queriesHitTriggers), out);
}

}  // namespace ail
