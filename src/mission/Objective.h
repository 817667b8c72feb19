#pragma once
// One step of a mission script. Several fields change meaning with `type` (objective_type::
// codes); the comments give each use.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace ail {

namespace objective_type {
inline constexpr int kFlyTo = 0;
inline constexpr int kDestroy = 1;
inline constexpr int kProtect = 2;
inline constexpr int kCinematic = 3;
inline constexpr int kMessages = 4;
inline constexpr int kTimedPause = 5;
inline constexpr int kSurvivalFight = 6;
inline constexpr int kSurvivalSpawn = 7;
inline constexpr int kHold = 8;
inline constexpr int kBattleStart = 9;
inline constexpr int kLand = 10;
inline constexpr int kBoss = 11;
inline constexpr int kBombingCinematic = 13;
inline constexpr int kEnemyPreview = 20;
inline constexpr int kPlacePlayer = 100;
inline constexpr int kComplete = 101;
}  // namespace objective_type

struct Objective {
  int type = 0;
  std::string texts;              // headline shown on entry
  std::vector<std::string> msgs;  // [0] objective line; type 4: the sequence; type 2: [1] failure reason
  Ref<GameObject> waypoint;       // types 0 and 10; tag "WP" or "bombR" changes its handling
  float radius = 0;               // arrival radius (0, 10); type 3: field of view in degrees
  int countdown = 120;            // steps given to the message timer on entry
  std::vector<Ref<GameObject>> enemy, friendly, targets;
  // Objective 0: the player's start pose (and later the end-of-mission flight point); type 3: the
  // camera's look point; type 100: the player's pose; type 0 with "bombR": the bombing run's centre.
  Ref<GameObject> initTrans;
  // Type 3: camera drift; type 100: z = start speed; type 0: y = altitude ceiling in feet.
  glm::vec3 initVel{0.0f};
  float throttle = 0;  // type 100
  // Type 0: 1 = respawning enemies until reached; 1: enemies allowed to survive; 2: friendlies
  // that must survive; 3: 1 or 2 = player hidden (2: drift relative to the target); 4: 10 =
  // hands-off; 5: 1 re-enable / 0 disable enemies; 9: 1 fade out, -1 fade in; 100: 2 on the
  // ground, gear down / 1 gear up.
  int gearState = 0;
  float timeLimit = 0;  // s; > 0 from this objective's start, -1 keep the previous one's, 0 none
};

}  // namespace ail
