#pragma once
// The test field's survival run, shared by the survival benchmark and the end-to-end test: the
// mission scene's controller and director over the Missions/TestSurvival template (the standard
// wave table, eight spawn markers, four light guns and two flak batteries on the field), stepped
// by the engine as the game steps it. The player's aircraft cannot be killed until Release() (hits
// cost it nothing and the wave's aircraft fly through it) and is flown by the AI's chase behaviour: a WaveHunter points it at the nearest live aircraft of the
// wave, so it shoots the waves down by itself.
#include <filesystem>
#include <memory>

#include "aircraft/Airplane.h"
#include "mission/GameControl.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace ail::survival_field {

// Keeps its aircraft chasing the nearest live enemy of the current objective. Below kFloor it
// breaks off and flies its route to a point ahead above kClear until it is back over kClear: the
// chase alone can follow a low enemy into the ground. (Heights are world y; the field is at 10 m.)
class WaveHunter : public Behaviour {
 public:
  static constexpr float kFloor = 350, kClear = 600;  // m

  void OnCreate() override;
  void OnStep() override;

 private:
  bool Climb(Airplane& plane);
  Ref<GameObject> climbPoint_;
  bool climbing_ = false;
};

class SurvivalField {
 public:
  // A scene over a device whose data lives in `dataDir`, with aircraft `plane` for the player.
  SurvivalField(const std::filesystem::path& dataDir, int plane);
  ~SurvivalField();
  SurvivalField(const SurvivalField&) = delete;
  SurvivalField& operator=(const SurvivalField&) = delete;

  // Loads the scene (the start-up runs) and gives the player's aircraft to the hunter. Waves
  // before `firstWave` (completed waves, from 0) are skipped. False when the start-up failed.
  bool Start(int firstWave = 0);
  // One frame of one physics step, as the headless game runs.
  void Frame();
  // The player's aircraft can be killed again; a hit then ends the run as any death does.
  void Release();

  Airplane* player() const { return control ? control->player.get() : nullptr; }

  Engine engine;
  GameControl* control = nullptr;
};

}  // namespace ail::survival_field
