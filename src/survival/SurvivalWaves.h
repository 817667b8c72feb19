#pragma once
// The game's standard survival table of 40 waves, and the rule that picks the record for a wave
// number once the table has run out (its last `repeat` records cycle for ever).
//
// A mission template gets the table by carrying a SurvivalWaves beside its Mission record:
//   {"type": "SurvivalWaves", "mission": {"ref": "Name"}}
// It fills the record when the template is created, so the controller, which takes the list
// during its start-up, fights with it.
#include <vector>

#include "mission/SurvivalWave.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Mission;

// The 40 waves: 1 to 4 aircraft of one template each, better equipped within each block of waves
// and with keener pilots along the table. Spawn markers 0..7 and aircraft templates 0..9.
std::vector<SurvivalWave> StandardSurvivalWaves();

// The record index for `wave` (completed waves, from 0) in a table of `length` records whose
// last `repeat` records repeat. A `repeat` outside 1..length is taken as the nearest of them, so
// the index always lies inside a non-empty table.
int WaveClamp(int wave, int length, int repeat);

class SurvivalWaves : public Behaviour {
  AIL_COMPONENT(SurvivalWaves)

 public:
  Ref<Mission> mission;

  void OnCreate() override;
};

}  // namespace ail
