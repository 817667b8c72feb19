/*
 * Stages a survival mission on a bare engine. The constructor puts the save, the device and the
 * settings in place first, then registers a scene whose builder creates the controller, its texts
 * and its aircraft templates when Start loads it. Start hands the player's aircraft to a
 * WaveHunter, and Frame then drives everything. The hunter steers by writing the aircraft's AI
 * state, enemy and route, which the aircraft's own control code follows. The device is shared by
 * the whole process, so a second field built while this one lives would replace it.
 */
#include "SurvivalField.h"

#include <glm/geometric.hpp>
#include <string>

#include "aircraft/AiState.h"
#include "content/ContentLoader.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/PhysicsLayers.h"
#include "data/SettingsKeys.h"
#include "director/MissionDirector.h"
#include "mission/Mission.h"
#include "platform/device/Device.h"
#include "platform/physics/PhysicsWorld.h"
#include "survival/SurvivalWaves.h"
#include "text/GameText.h"

namespace ail::survival_field {

namespace {
constexpr int kAircraftTemplates = 10;  // the standard table's aircraft 0..9
}

void WaveHunter::OnCreate() {
  // One point is made here and moved on each climbing step, so a climb creates no objects.
  GameObject* point = engine().CreateObject("ClimbPoint");
  point->transform().SetLocalScale({1, 0, 90});  // a route point asking for 90 m/s and no gear change
  climbPoint_ = point;
}

bool WaveHunter::Climb(Airplane& plane) {
  const Transform& t = plane.transform();
  const float altitude = t.position().y;
  // The gap between the two heights stops flickering: at 340 m the climb starts, at 500 m it goes
  // on, and above 600 m it ends. A chase that dips to 500 m is left alone.
  if (altitude < kFloor) climbing_ = true;
  else if (altitude > kClear) climbing_ = false;
  GameObject* point = climbPoint_.get();
  if (!climbing_ || !point) return false;
  glm::vec3 ahead = t.forward();
  ahead.y = 0;
  // In a near-vertical dive the flattened heading has almost no length and cannot be normalised,
  // so world z stands in.
  ahead = glm::length(ahead) > 0.01f ? glm::normalize(ahead) : glm::vec3(0, 0, 1);
  // The point sits 900 m up and 1000 m ahead, and moves along with the aircraft while the climb
  // lasts.
  point->transform().SetPosition(glm::vec3(t.position().x, kClear + 300, t.position().z) + 1000.0f * ahead);
  plane.waypoint = {point};
  plane.wp_i = 0;
  plane.ai_state = ai_state::kWaypoints;
  return true;
}

void WaveHunter::OnStep() {
  Airplane* plane = GetComponent<Airplane>();
  GameControl* gc = plane ? plane->GCtrl.get() : nullptr;
  const Objective* objective = gc ? gc->currentObjective() : nullptr;
  if (!objective || Climb(*plane)) return;
  plane->ai_state = ai_state::kChase;
  const GameObject* current = plane->enemy.get();
  // A live target is kept even when another aircraft comes closer; the search below runs only once
  // it is dead, inactive or gone.
  if (current && current->activeInHierarchy() && !current->GetComponent<Target>()->isDead) return;
  GameObject* nearest = nullptr;
  float best = 0;
  for (const Ref<GameObject>& e : objective->enemy) {
    GameObject* o = e.get();
    const Target* t = o ? o->GetComponent<Target>() : nullptr;
    if (!t || t->isDead || !o->activeInHierarchy()) continue;
    const float d = glm::distance(o->transform().position(), plane->transform().position());
    if (!nearest || d < best) nearest = o, best = d;
  }
  // With nobody left alive this clears the enemy, and the search repeats each step until a wave
  // arrives.
  plane->enemy = nearest;
}

SurvivalField::SurvivalField(const std::filesystem::path& dataDir, int plane) {
  GameData::gameSave.reset();
  InstallDevice(std::make_unique<Device>(dataDir));
  SettingsStore& s = device().settings;
  keys::Set(s, keys::kGameMode, game_mode::kSurvival);
  keys::Set(s, keys::kPlaneID, plane);
  for (const auto& key : keys::kPlayerSpec) keys::Set(s, key, 1.0f);
  content::InstallLoaders(engine.assets(), std::filesystem::path(AILERON_SOURCE_DIR) / "assets");
  // Unkillable also means no ramming: the wave's aircraft (default layer) pass through the player's.
  // (The aircraft templates' hulls stand on both layers.)
  PhysicsWorld* world = engine.AddSystem(std::make_unique<PhysicsWorld>());
  world->IgnoreLayerCollision(layer::kDefault, layer::kPlayer);
  world->IgnoreLayerCollision(layer::kPlayer, layer::kPlayer);
  engine.AddScene({"Mission", [this](Engine& e) {
                     std::string error;
                     if (auto tree = e.assets().Get<ObjectTemplate>("Missions/TestSurvival", error))
                       e.Instantiate(*tree, nullptr, &error);
                     auto* text = e.CreateObject("GameText")->AddComponent<GameText>();
                     auto english = e.assets().Get<TextAsset>("Game/Dynamic_en");
                     // Both entries hold the same text asset, so either index gives English.
                     text->txtDynamic = {english, english};
                     GameObject* o = e.CreateObject("GameControl");
                     auto* hub = o->AddComponent<GameControl>();
                     hub->isTest = true;  // the template above is the mission
                     hub->gameText = text;
                     for (int k = 0; k < kAircraftTemplates; ++k)
                       hub->airplanes.push_back(e.assets().Get<ObjectTemplate>("Planes/Plane" + std::to_string(k)));
                     hub->director = o->AddComponent<MissionDirector>();
                   }});
}

SurvivalField::~SurvivalField() {
  // This body runs before the engine member is destroyed, so components are torn down with no
  // device installed.
  InstallDevice(nullptr);
  GameData::gameSave.reset();
}

bool SurvivalField::Start(int firstWave) {
  if (!engine.LoadScene("Mission")) return false;
  control = engine.FindObjectOfType<GameControl>();
  Airplane* plane = player();
  if (!plane) return false;
  control->wave = firstWave;
  const int repeat = control->mission ? control->mission->waveRepeat : 1;
  // The clamp is worked out from the starting wave, the table's length and the mission's repeat
  // count, or 1 without a mission.
  control->waveClamp = WaveClamp(firstWave, static_cast<int>(control->survivalWaves.size()), repeat);
  plane->isInvincible = true;
  plane->isAI = true;
  plane->ai_strenthR = 1;
  plane->ai_strenthP = 0.7f;
  plane->gameObject().AddComponent<WaveHunter>();
  return true;
}

void SurvivalField::Frame() { engine.RunFrame(Time::kStep); }

void SurvivalField::Release() {
  if (Airplane* plane = player()) plane->isInvincible = false;
}

}  // namespace ail::survival_field
