#pragma once
// The hover-capable aircraft: an Airplane whose lowered gear is a hover mode. Its rotor pods turn
// up with the gear clip ("Land"); the throttle then lifts it straight up and the pitch stick moves
// it forwards and backwards, the roll stick turns it. With the gear (pods) up it flies as an
// aeroplane with twice the thrust. Only the physics step differs: set-up, controls, AI, damage,
// replays and camera offsets are the Airplane's. It has no wheels (it stands on its gear
// collider), no seaplane rules, no respawn countdown, no reload or rocket count and no HUD
// weapon updates.
#include "aircraft/Airplane.h"

namespace ail {

class Xwing : public Airplane {
  AIL_COMPONENT(Xwing)

 public:
  int gun_i = 0;  // the next gun to fire: one shot every 3 steps, the guns in turn

  void PhysicsStep() override;

 private:
  bool Hovering() const;
  void RequestGear();
  void ComputeHoverForces(const BodyState& s);
  void ComputeHoverTorques(const BodyState& s);
  void SettleGear();
  void FireGuns();
  void ReleaseOrdnance();
};

}  // namespace ail
