#pragma once
// One step of a mission script. Only the fields the aircraft and the mission's ending use are here
// so far; the mission script adds the rest.
#include "platform/core/Ref.h"

namespace ail {

struct Objective {
  int type = 0;       // objective kind; 4 is a message sequence
  int gearState = 0;  // per-kind parameter; type 4: 10 = the player's aircraft flies hands-off
  int countdown = 120;  // steps given to the message timer on entry
  // Objective 0: the player's start pose, and after the mission ends the point its aircraft flies
  // on towards (scale z = wanted speed).
  Ref<GameObject> initTrans;
};

}  // namespace ail
