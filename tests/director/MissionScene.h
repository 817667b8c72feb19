#pragma once
// A mission scene for the director's tests: the engine with its physics world and the game's
// assets, a data directory, a flat ground at the test field's height, and a scene "Mission" whose
// objects the test describes (isTest: they stand in the scene, no template is made). The scene
// is loaded and stepped by the engine as the game runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "content/ContentLoader.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/SecondaryWeapon.h"
#include "data/PhysicsLayers.h"
#include "director/MissionDirector.h"
#include "mission/GameControl.h"
#include "mission/Mission.h"
#include "mission/MissionCamera.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/device/TempDir.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "text/GameText.h"
#include "weapons/Target.h"

namespace ail::test {

// A camera that keeps what the director asks of it.
class RecordingCamera : public Behaviour, public MissionCamera {
 public:
  int CameraMode() const override { return mode; }
  void SetCameraMode(int m) override { previousMode = std::exchange(mode, m); }
  void SetShake(bool) override {}
  void NextView() override {}
  int mode = 0;
  int previousMode = 0;  // the mode before the last change (a completion ends in the cinematic view)
};

// Public: the case tables describe missions and check them from outside the fixture.
class MissionScene : public ::testing::Test {
 public:
  static constexpr float kFieldTop = 10;
  static constexpr glm::vec3 kAirStart{0, 500, 0};

  // Describes the mission: its objects are made before the controller, so `mission` may refer to
  // them; `control` sets the controller's fields before its director starts.
  std::function<void(Engine&, Mission&)> describe;
  std::function<void(GameControl&)> control;

  void SetUp() override {
    GameData::gameSave.reset();
    InstallDevice(std::make_unique<Device>(dir_.path()));
    Input::Reset();
    content::InstallLoaders(engine.assets(), std::filesystem::path(AILERON_SOURCE_DIR) / "assets");
    engine.AddSystem(std::make_unique<PhysicsWorld>());
    engine.AddScene({"Mission", [this](Engine& e) { Build(e); }});
  }
  void TearDown() override {
    InstallDevice(nullptr);
    Input::Reset();
    GameData::gameSave.reset();
  }

  // Loads the scene: the start-up runs (gameState 1); the first frame begins play.
  void Start() {
    ASSERT_TRUE(engine.LoadScene("Mission"));
    gc = engine.FindObjectOfType<GameControl>();
    ASSERT_NE(gc, nullptr);
  }
  // One frame of one physics step; `escape` taps the back key during it.
  void Frame(bool escape = false) {
    Input::state().BeginFrame();
    if (escape) {
      Input::state().SetKey(KeyCode::Escape, true);
      Input::state().SetKey(KeyCode::Escape, false);
    }
    Input::state().EndFrame(Time::kStep);
    engine.RunFrame(Time::kStep);
  }
  void Frames(int n) {
    for (int k = 0; k < n; ++k) Frame();
  }
  // Runs frames until `done` holds or `limit` frames have run; returns the frames run.
  int RunUntil(const std::function<bool()>& done, int limit) {
    int k = 0;
    while (k < limit && !done()) Frame(), ++k;
    return k;
  }

  // A marker of the mission's tree.
  GameObject* Marker(Engine& e, Mission& m, const std::string& name, glm::vec3 at) {
    GameObject* o = e.CreateObject(name, &m.transform());
    o->transform().SetPosition(at);
    return o;
  }
  // A plain target standing on the ground.
  GameObject* Building(Engine& e, Mission& m, const std::string& name, glm::vec3 at) {
    GameObject* o = Marker(e, m, name, at);
    o->AddComponent<Target>()->type = 5;
    return o;
  }
  static void Kill(GameObject* o) { o->GetComponent<Target>()->isDead = true; }

  // Objective 0 puts the player in the air, flying level along +z.
  static Objective PlaceInAir(GameObject* start, int countdown = 2) {
    Objective o;
    o.type = objective_type::kPlacePlayer;
    o.initTrans = start;
    o.initVel = {0, 0, 80};
    o.throttle = 0.7f;
    o.gearState = 1;
    o.countdown = countdown;
    return o;
  }
  static Objective Of(int type, int countdown = 120) {
    Objective o;
    o.type = type;
    o.countdown = countdown;
    return o;
  }

  std::string Line(int n) const { return gc->gameText->Dynamic(n); }
  Airplane* player() const { return gc->player.get(); }
  int objective() const { return gc->obj_index; }

  Engine engine;
  GameControl* gc = nullptr;
  RecordingCamera* camera = nullptr;
  Mission* mission = nullptr;
  std::vector<ui::Text*> info;
  ui::Text* message = nullptr;
  ui::Text* objectiveLine = nullptr;

 private:
  void Build(Engine& e) {
    GameObject* ground = e.CreateObject("Ground");
    ground->SetLayer(layer::kGround);
    ground->transform().SetPosition({0, kFieldTop, 0});
    auto* box = ground->AddComponent<BoxCollider>();
    box->center = {0, -5, 0};
    box->size = {3000, 10, 3000};

    if (describe) {
      mission = e.CreateObject("Mission")->AddComponent<Mission>();
      describe(e, *mission);
    }

    camera = e.CreateObject("Camera")->AddComponent<RecordingCamera>();
    auto* text = e.CreateObject("GameText")->AddComponent<GameText>();
    auto english = e.assets().Get<TextAsset>("Game/Dynamic_en");
    text->txtDynamic = {english, english};
    GameObject* labels = e.CreateObject("Labels");
    auto label = [&](const char* name) {
      return e.CreateObject(name, &labels->transform())->AddComponent<ui::Text>();
    };
    info = {label("Info0"), label("Info1"), label("Info2"), label("Info3")};
    message = label("Message");
    objectiveLine = label("Objective");

    GameObject* controller = e.CreateObject("GameControl");
    auto* hub = controller->AddComponent<GameControl>();
    hub->isTest = true;
    hub->GameCam = camera;
    hub->gameText = text;
    hub->airplanes = {e.assets().Get<ObjectTemplate>("Planes/Plane0")};
    for (ui::Text* t : info) hub->textInfo.emplace_back(t);
    hub->ui_msg = message;
    hub->textObjective = objectiveLine;
    if (control) control(*hub);
    hub->director = controller->AddComponent<MissionDirector>();
  }

  TempDir dir_;
};

}  // namespace ail::test
