#pragma once
// What every AI behaviour reads of its own flight, computed fresh each step: the aircraft's axes,
// the flight path's horizontal left L and its up V, and how far the nose points down. Stick
// conventions follow the flight model: -k × (left · w) rolls towards a direction w, -k × (up · w)
// pitches towards it.
//
// Also the helpers the behaviours share: the ground avoidance rule, the aircraft's current route
// point, and whether a scene object still stands as something to fight.
#include <glm/vec3.hpp>

namespace ail {

class Airplane;
class GameObject;

struct FlightFrame {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};  // m/s, world axes
  glm::vec3 forward{0, 0, 1}, up{0, 1, 0}, right{1, 0, 0};
  glm::vec3 left{-1, 0, 0};   // L: horizontal, to the left of the flight path
  glm::vec3 pathUp{0, 1, 0};  // V: the flight path's up
  float levelDot = 0;         // forward · (-world up): positive with the nose down
};

namespace ai {

// The frame of `plane` at the start of its control step; also stores `levelDot` in the aircraft.
FlightFrame ReadFrame(Airplane& plane);

// Below 200 m, or below 800 m in a dive steeper than about 44°: full throttle and a pull that
// holds a climb of about 24°. Uses the `levelDot` of this step.
void AvoidGround(Airplane& plane);

// `v` normalised, or `fallback` when `v` has no direction.
glm::vec3 Direction(const glm::vec3& v, const glm::vec3& fallback);

// Spherical interpolation between two unit directions, `t` 0..1.
glm::vec3 SlerpDirection(const glm::vec3& from, const glm::vec3& to, float t);

// Route points carry their orders in their scale: z the wanted speed (m/s), y the gear wanted when
// the point becomes current (2 down, 1 up, as gear_state codes; 0 for no order).
float WantedSpeed(const GameObject& point);
int GearOrder(const GameObject& point);

// The current route entry (`waypoint`[`wp_i`], the last one once the index has run past the end),
// or null when the route is empty or that entry is gone.
GameObject* CurrentPoint(const Airplane& plane);
bool AtLastPoint(const Airplane& plane);

// An object that exists, is active and, when it is a target, is not dead.
bool IsAlive(const GameObject* object);
// Its velocity when it has a physics body, else zero.
glm::vec3 VelocityOf(const GameObject& object);
// The mission's player aircraft when it is alive, else null.
GameObject* LivePlayer(const Airplane& plane);
GameObject* PlayerObject(const Airplane& plane);

}  // namespace ai
}  // namespace ail
