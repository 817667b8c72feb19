#pragma once
// What a ray or sphere cast reports about the first (or each) collider it meets.
//
// The struck collider's own object and the object of the body it belongs to are both given: a
// bullet that strikes a wing collider on a child object reads the aircraft from `bodyObject`.
#include <glm/vec3.hpp>

namespace ail {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
  glm::vec3 point{0.0f};   // world position, metres
  glm::vec3 normal{0.0f};  // unit surface normal, facing the ray's origin
  float distance = 0.0f;   // metres from the origin along the ray
  Collider* collider = nullptr;
  GameObject* colliderObject = nullptr;  // the collider's own object
  Rigidbody* rigidbody = nullptr;        // the body the collider belongs to, or null
  GameObject* bodyObject = nullptr;      // the body's object, or the collider's own when it has none
};

}  // namespace ail
