/*
 * Works out the axes, flight path and dive angle that the behaviours steer by, and answers their
 * shared questions about route points, targets and the player. ReadFrame has to run first in a
 * step, because AvoidGround reads the levelDot it stores in the aircraft. AvoidGround overwrites
 * throttle and pitch, so a behaviour calls it after setting its own.
 */
#include "aircraft/ai/FlightFrame.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "aircraft/Airplane.h"
#include "aircraft/GearState.h"
#include "mission/GameControl.h"
#include "platform/physics/Rigidbody.h"

namespace ail::ai {

namespace {
constexpr glm::vec3 kWorldUp{0, 1, 0};
constexpr float kSlowPath = 1;  // m/s: slower than this the nose stands for the flight path
constexpr float kAvoidHeight = 200, kAvoidDiveHeight = 800;  // m
constexpr float kAvoidDive = 0.7f;   // levelDot of a dive that counts below kAvoidDiveHeight
constexpr float kAvoidPull = 10, kAvoidClimb = 0.4f;
}  // namespace

glm::vec3 Direction(const glm::vec3& v, const glm::vec3& fallback) {
  float n = glm::length(v);
  return n > 1e-6f ? v / n : fallback;
}

FlightFrame ReadFrame(Airplane& plane) {
  FlightFrame f;
  const Transform& t = plane.transform();
  f.position = t.position();
  f.forward = t.forward();
  f.up = t.up();
  f.right = t.right();
  if (Rigidbody* body = plane.body()) f.velocity = body->velocity();
  // Without a physics body the velocity stays zero, so the nose is used then too.
  const glm::vec3 path = glm::dot(f.velocity, f.velocity) > kSlowPath * kSlowPath ? f.velocity : f.forward;
  // A path along +z gives (-1, 0, 0), horizontal whatever the bank.
  f.left = Direction(glm::cross(path, kWorldUp), -f.right);  // flying straight up: the wing says
  f.pathUp = Direction(glm::cross(f.left, path), f.up);
  f.levelDot = -f.forward.y;
  plane.levelDot = f.levelDot;
  return f;
}

void AvoidGround(Airplane& plane) {
  if (plane.height < kAvoidHeight || (plane.height < kAvoidDiveHeight && plane.levelDot > kAvoidDive)) {
    plane.throttle = 1;
    // The stick is neutral at levelDot -0.4: level flight gives -4, a dive at 0.7 gives -11, and a
    // nose above the wanted climb is pushed down.
    plane.joystick.y = -kAvoidPull * (plane.levelDot + kAvoidClimb);
  }
}

glm::vec3 SlerpDirection(const glm::vec3& from, const glm::vec3& to, float t) {
  // Rounding can take the dot product just past 1, where acos returns NaN.
  float cosAngle = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
  float angle = std::acos(cosAngle);
  if (angle < 1e-4f) return from;
  float s = std::sin(angle);
  if (s < 1e-4f) return Direction((1 - t) * from + t * to, from);  // opposite: any path will do
  // For directions 90° apart and t 0.5 both weights are 0.707, which keeps the result at unit
  // length.
  return (std::sin((1 - t) * angle) * from + std::sin(t * angle) * to) / s;
}

float WantedSpeed(const GameObject& point) { return point.transform().localScale().z; }

int GearOrder(const GameObject& point) {
  const float y = point.transform().localScale().y;
  if (y == gear_state::kDown) return gear_state::kDown;
  if (y == gear_state::kUp) return gear_state::kUp;
  return 0;
}

GameObject* CurrentPoint(const Airplane& plane) {
  if (plane.waypoint.empty()) return nullptr;
  size_t last = plane.waypoint.size() - 1;
  // A negative index means the first entry; with three entries an index of 5 gives entry 2.
  size_t k = plane.wp_i < 0 ? 0 : std::min(static_cast<size_t>(plane.wp_i), last);
  return plane.waypoint[k].get();
}

bool AtLastPoint(const Airplane& plane) {
  // Adding 1 to the index, not taking 1 from the unsigned size, makes an empty route count as at
  // its last point.
  return plane.wp_i >= 0 && static_cast<size_t>(plane.wp_i) + 1 >= plane.waypoint.size();
}

bool IsAlive(const GameObject* object) {
  if (!object || !object->activeInHierarchy()) return false;
  const Target* target = object->GetComponent<Target>();
  // An object without a Target counts as alive while it is active.
  return !target || !target->isDead;
}

glm::vec3 VelocityOf(const GameObject& object) {
  const Rigidbody* body = object.GetComponent<Rigidbody>();
  return body ? body->velocity() : glm::vec3(0.0f);
}

GameObject* PlayerObject(const Airplane& plane) {
  const GameControl* gc = plane.GCtrl.get();
  return gc ? gc->playerObject() : nullptr;
}

GameObject* LivePlayer(const Airplane& plane) {
  GameObject* player = PlayerObject(plane);
  return IsAlive(player) ? player : nullptr;
}

}  // namespace ail::ai
