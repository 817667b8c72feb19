#pragma once
// A dogfight without the mission scene around it, shared by the weapons benchmark and the
// game-level tests: the engine with its physics world and the mission controller in play, rolling
// terrain (3 km on a side, centred on the origin) under the fight, and aircraft copied from the
// templates with the catalogue's specification, flying as AI without a control source, so they
// keep whatever controls are written into them.
//
// StageHeadOn() sets up the scripted fight the tests run: two flights meeting head-on at
// kAltitude, each aircraft flown by a PursuitPilot. The first aircraft of the first flight is the
// mission's player, so the kills it scores count (in the controller and in the save).
#include <memory>
#include <vector>

#include "aircraft/Airplane.h"
#include "mission/GameControl.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace ail {

class PhysicsWorld;

namespace dogfight {

constexpr float kAltitude = 300;  // m
constexpr float kTerrain = 3000;  // m on a side

// Turns after the nearest live enemy and fires while it is in the sights: banks towards it, pulls
// the nose onto it and holds full throttle. Closer than kBreakRange to an enemy ahead it breaks to
// its right (so two meeting head-on pass each other); below kFloor it levels the wings and climbs.
// It writes the aircraft's control state in its step, so the flight model uses it in the next.
class PursuitPilot : public Behaviour {
 public:
  static constexpr float kFloor = 120;      // m
  static constexpr float kBreakRange = 200; // m
  static constexpr float kGunRange = 800;   // m
  static constexpr float kGunCone = 0.99f;  // cosine of the half-angle of the sights (8°)

  Ref<Airplane> plane;
  std::vector<Ref<Airplane>> enemies;

  void OnStep() override;

 private:
  Airplane* NearestEnemy(const glm::vec3& from) const;
};

class Dogfight {
 public:
  // Starts with a fresh save, so the kill counters start at 0.
  Dogfight();
  Dogfight(const Dogfight&) = delete;
  Dogfight& operator=(const Dogfight&) = delete;

  // Aircraft `number` (0..13) from its template at the origin, gear up, guns only. Null (and
  // nothing added) when the template or the bullet cannot be loaded.
  Airplane* AddAircraft(int number);
  // Two flights of `perSide` aircraft with pilots, placed as PlaceHeadOn does; the aircraft numbers
  // are taken in turn from `numbers`.
  void StageHeadOn(int perSide, const std::vector<int>& numbers);
  // Puts the staged flights back where they started: 1200 m apart, wings level, flying at each
  // other at 80 m/s.
  void PlaceHeadOn();

  void Step(int steps = 1);

  Engine engine;
  PhysicsWorld* world = nullptr;
  GameControl* control = nullptr;
  std::vector<Ref<Airplane>> planes;  // in the order added

 private:
  std::vector<Ref<Airplane>> sides_[2];  // the staged flights
};

}  // namespace dogfight
}  // namespace ail
