/*
 * Merges a body's collider parts into one centre of mass and one set of principal moments. Each
 * part gets a share of the mass, the shares place the centre, and the part tensors are then summed
 * about it. A tensor that is not already diagonal is rotated onto its principal axes.
 */
#include "platform/physics/bullet/MassProperties.h"

#include <LinearMath/btMatrix3x3.h>

#include <algorithm>
#include <glm/mat3x3.hpp>

#include "platform/physics/bullet/Convert.h"

namespace ail {

MassProperties CombineMass(const std::vector<MassPart>& parts, float mass) {
  MassProperties out;
  if (parts.empty()) {
    out.inertia = glm::vec3(0.1f * mass);  // 2/5 m r², r = 0.5 m
    return out;
  }
  float totalVolume = 0.0f;
  for (const MassPart& p : parts) totalVolume += std::max(0.0f, p.volume);
  auto share = [&](const MassPart& p) {
    // Volumes 1 and 3 with mass 8 take 2 and 6.
    return totalVolume > 0.0f ? mass * std::max(0.0f, p.volume) / totalVolume : mass / static_cast<float>(parts.size());
  };
  for (const MassPart& p : parts) out.center += share(p) * p.center;
  // Needs a nonzero mass whenever there are parts.
  out.center /= mass;

  glm::mat3 tensor(0.0f);
  for (const MassPart& p : parts) {
    const float m = share(p);
    const glm::mat3 r = glm::mat3_cast(p.rotation);
    glm::mat3 local(0.0f);
    local[0][0] = p.inertiaPerMass.x * m;
    local[1][1] = p.inertiaPerMass.y * m;
    local[2][2] = p.inertiaPerMass.z * m;
    tensor += r * local * glm::transpose(r);
    const glm::vec3 d = p.center - out.center;  // parallel axes
    // A 3 kg part 2 m away along x adds 12 to the y and z moments and nothing to x.
    tensor += m * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
  }
  // glm is column-major: tensor[c][r]. Bullet's Jacobi gives rot with tensor = rot · diag · rotᵀ.
  btMatrix3x3 m(tensor[0][0], tensor[1][0], tensor[2][0], tensor[0][1], tensor[1][1], tensor[2][1], tensor[0][2],
                tensor[1][2], tensor[2][2]);
  const float offDiagonal = std::abs(tensor[1][0]) + std::abs(tensor[2][0]) + std::abs(tensor[2][1]);
  const float trace = tensor[0][0] + tensor[1][1] + tensor[2][2];
  if (offDiagonal > 1e-6f * trace) {
    btMatrix3x3 rot;
    // Leaves the diagonal form in m, so the moments below are read from m on either path.
    m.diagonalize(rot, 1e-9f, 32);
    btQuaternion q;
    rot.getRotation(q);
    out.principal = glm::normalize(ToGlm(q));
  }
  // Keeps each moment above zero, even for parts with no extent.
  const float floor = 1e-6f * std::max(mass, 1e-6f);
  out.inertia = glm::vec3(std::max(m[0][0], floor), std::max(m[1][1], floor), std::max(m[2][2], floor));
  return out;
}

}  // namespace ail
