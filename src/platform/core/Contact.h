#pragma once
// What the physics world reports to behaviours after each world step.
//
// Sign convention, seen from the object that receives the report ("self"):
// - `relativeVelocity` is self's velocity minus the other's, at the time of the report;
// - each contact point's `normal` points from self towards the other collider.
// So `dot(relativeVelocity, points[0].normal)` is the closing speed along the normal, positive while
// the bodies approach (a falling box landing on the ground reports a positive value).
#include <glm/vec3.hpp>
#include <span>

namespace ail {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
  glm::vec3 point{0.0f};   // world position, metres
  glm::vec3 normal{0.0f};  // unit, from self towards the other
  float separation = 0.0f; // negative while penetrating, metres
};

struct Contact {
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
  Rigidbody* otherBody = nullptr;       // null for static colliders
  GameObject* otherObject = nullptr;    // the other body's object, or the collider's own if static
  glm::vec3 relativeVelocity{0.0f};     // m/s, self minus other
  std::span<const ContactPoint> points; // valid only during the call
};

}  // namespace ail
