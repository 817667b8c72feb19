#pragma once
// The mission's director: it stands on the mission scene's controller object beside the hub
// (GameControl) and runs everything that must see the actors themselves.
//
//   MissionDirector.cpp            start-up at creation, begin play on the first frame, the
//                                  frame update (screenshot key, pause key, fade, fuel clock)
//   MissionDirectorObjectives.cpp  ObjInit: the common entry steps, each type's entry actions,
//                                  the survival wave spawn, the mission's completion
//   MissionDirectorStep.cpp        the physics-step update: information values, message timing,
//                                  failure tests in order, each type's progress and advancing
//
// The hub keeps the state every actor reads and writes; the director writes it. The hub reaches
// the director only through MissionScript (its `director` field, set with the scene).
#include <string>

#include "mission/MissionScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Airplane;
class GameControl;
class Mission;
struct Objective;

class MissionDirector : public Behaviour, public MissionScript {
  AIL_COMPONENT(MissionDirector)

 public:
  // The start-up sequence; leaves gameState 1, or the scene without a mission (reported) when
  // the template named by the settings cannot be made.
  void OnCreate() override;
  // The first frame begins play (gameState 2); every frame runs the frame update.
  void OnFrame() override;
  void OnStep() override;
  void ObjInit(int index) override;

  // The template the start-up makes for the hub's current choice; empty when the choice names
  // none (survival or free flight beyond the table, modes above 9 other than 10 and 20).
  std::string TemplateName() const;

 private:
  GameControl* hub() const;
  Airplane* player() const;
  std::string Text(int line) const;

  // ---- start-up and begin play ----
  void ReadSettings();
  bool MakeMission();
  void ApplySky();
  bool CreatePlayer();
  void SetUpWeaponButtons(Airplane& plane);
  void BeginPlay();
  void FadeStep();
  void Screenshot();

  // ---- objectives ----
  void EnterType(Objective& o, int index);
  void SpawnWave(Objective& o);
  void ArmFriendlies(Objective& o);
  void CompleteMission();
  void FadeIn();

  // ---- physics step ----
  void UpdateInformation();
  void UpdateMessages();
  bool FailureTests();
  void Progress(Objective& o);
  void Advance();
  void EndCinematic(const Objective& o);

  bool started_ = false;  // the start-up made the mission
  bool begun_ = false;    // the first frame has run
  int shownWave_ = -1, shownKills_ = -1;  // survival counters on the labels (each step must not allocate)
};

}  // namespace ail
