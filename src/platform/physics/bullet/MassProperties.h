#pragma once
// Internal to the physics module: the mass, centre and inertia of a body from its colliders.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace ail {

struct MassPart {
  glm::vec3 center{0.0f};  // shape centre in the body object's frame, metres
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float volume = 0.0f;               // m³
  glm::vec3 inertiaPerMass{0.0f};    // principal, about the centre, in the part's axes, m²
};

struct MassProperties {
  glm::vec3 center{0.0f};                        // centre of mass, body object frame
  glm::quat principal{1.0f, 0.0f, 0.0f, 0.0f};   // principal axes in the body object's frame
  glm::vec3 inertia{0.0f};                       // principal moments, kg·m²
};

// Uniform density over the parts (equal shares when every volume is 0); a body without parts
// gets the inertia of a 1 m ball.
MassProperties CombineMass(const std::vector<MassPart>& parts, float mass);

}  // namespace ail
