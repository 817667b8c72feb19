/*
 * Formats an aircraft's body state and read-outs as text columns, with Header naming the 20 values
 * that Line prints.
 */
#include "devtools/fly/Telemetry.h"

#include <fmt/format.h>

#include "aircraft/Airplane.h"
#include "platform/physics/Rigidbody.h"

namespace ail {

const char* Telemetry::Header() {
  return "step,x,y,z,vx,vy,vz,qx,qy,qz,qw,wx,wy,wz,knots,feet,height,gearState,grounded,isDead";
}

// Header lists the same order, so a column must be added to both. Flags are written as 1 or 0.
std::string Telemetry::Line(int64_t step, const Airplane& plane) {
  BodyState s = plane.ReadBody();
  const glm::vec3& p = s.position;
  const glm::vec3& v = s.velocity;
  const glm::quat& q = s.rotation;
  const glm::vec3& w = s.angularVelocity;
  return fmt::format("{},{:.3f},{:.3f},{:.3f},{:.3f},{:.3f},{:.3f},{:.5f},{:.5f},{:.5f},{:.5f},{:.4f},{:.4f},{:.4f},{},{},{:.2f},{},{},{}",
                     step, p.x, p.y, p.z, v.x, v.y, v.z, q.x, q.y, q.z, q.w, w.x, w.y, w.z, plane.knots, plane.feet,
                     plane.height, plane.gearState, plane.grounded ? 1 : 0, plane.isDead ? 1 : 0);
}

}  // namespace ail
