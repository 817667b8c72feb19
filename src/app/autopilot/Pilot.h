#pragma once
// The autopilot's head: from what a player sees (the current objective, the aircraft's attitude,
// speed and height, where the targets are) it decides what the hands do this frame. It flies the
// way a careful player would: take-off roll and climb-out, gear up, flying to waypoints under any
// altitude ceiling, strafing runs and bomb runs on ground targets, pursuit with a lead on enemy
// aircraft, a straight-in approach, flare and roll-out on a runway, and in free flight a circuit
// round the theatre well inside its edge and high above the land ahead.
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <glm/vec3.hpp>

#include "app/autopilot/Hands.h"

namespace ail {
class Airplane;
class GameObject;
struct Objective;
}  // namespace ail

namespace ail::app {

class Pilot {
 public:
  // Height of the ground (or the sea) below a point.
  using GroundHeight = std::function<float(const glm::vec3&)>;
  // The combat area, as the player knows it from the map: leaving it fails the mission.
  struct PlayArea {
    glm::vec2 centre{0.0f};  // x, z
    glm::vec2 half{0.0f};    // half-widths along x and z
  };

  HandsCommand Fly(const GameControl& gc, const Airplane& plane, const GroundHeight& ground,
                   const std::optional<PlayArea>& area);

 private:
  // One frame's reading of the instruments.
  struct Flight {
    glm::vec3 position, velocity, forward, right;
    glm::vec3 angularVelocity;
    float speed = 0;    // m/s along the nose
    float pitch = 0;    // degrees, + nose up
    float heading = 0;  // radians from +z towards +x
    float height = 0;   // m above the ground below
    float holdUp = 0, holdDown = 0;  // stick that holds the nose up or down, per sine of pitch
    bool onGround = false;
  };
  enum class Run { Approach, Dive, Extend };
  enum class Landing { Downwind, Final, Flare, Rollout };

  void Cruise(const Flight& f, const GameControl& gc, HandsCommand& c);
  void FlyTo(const Flight& f, glm::vec3 goal, float ceiling, HandsCommand& c);
  void TakeOff(const Flight& f, HandsCommand& c);
  void Attack(const Flight& f, const Airplane& plane, const GameObject& target, const GroundHeight& ground, HandsCommand& c);
  void Strafe(const Flight& f, glm::vec3 target, glm::vec3 track, float groundY, bool rockets, HandsCommand& c);
  // Seconds a rocket fired at `speed` takes to fly `range`.
  static float RocketTime(float range, float speed);
  // Adds the heading error to `aim` to the running sum and steers by the sum on top of the stick.
  void SteerWithAimSum(const Flight& f, glm::vec3 aim, HandsCommand& c);
  void Bomb(const Flight& f, const Airplane& plane, glm::vec3 target, float groundY, HandsCommand& c);
  void Pursue(const Flight& f, const GameObject& target, HandsCommand& c);
  void Land(const Flight& f, const GameObject& field, HandsCommand& c);
  void Patrol(const Flight& f, const GameControl& gc, const GroundHeight& ground, const std::optional<PlayArea>& area,
              HandsCommand& c);
  void KeepInside(const Flight& f, const PlayArea& area, HandsCommand& c);
  static float Clearance(const Flight& f, const GroundHeight& ground);
  // Sideways stick towards the lower land ahead, none when both sides are alike.
  static float TowardsLowerLand(const Flight& f, const GroundHeight& ground);

  // Sideways stick towards a heading (radians), at most `maxStick` of its travel.
  static float TurnTo(const Flight& f, float heading, float maxStick = 1.0f);
  static float HoldPitch(const Flight& f, float degrees);
  static float HoldAltitude(const Flight& f, float y);
  static void AimAt(const Flight& f, glm::vec3 point, HandsCommand& c);

  Run run_ = Run::Approach;
  Landing landing_ = Landing::Downwind;
  int objective_ = -1;  // the objective the run and landing phases belong to
  float runwayHeading_ = 0;
  bool rolling_ = false;  // a take-off roll has begun
  int gearWait_ = 0;      // frames before the gear button may be tapped again
  int bombWait_ = 0;
  float aimSum_ = 0;      // heading error summed over a strafing dive or a chase
  const GameObject* quarry_ = nullptr;  // the enemy aircraft chased, for comparison only
  bool turningBack_ = false;  // from the combat area's edge, until heading for its middle
  int patrolLeg_ = -1;  // the circuit's corner flown to; -1 before the first
};

}  // namespace ail::app
