#pragma once
// One step of a mission script. Only the fields the aircraft reads are here so far; the mission
// script adds the rest.
namespace ail {

struct Objective {
  int type = 0;       // objective kind; 4 is a message sequence
  int gearState = 0;  // per-kind parameter; type 4: 10 = the player's aircraft flies hands-off
  int countdown = 120;  // steps given to the message timer on entry
};

}  // namespace ail
