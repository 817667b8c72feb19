// Creation and scene start of aircraft: sounds, hangar display, AI starts, the arrester hook and
// the desktop keys of a replay.
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "aircraft/PartAnimator.h"
#include "mission/MissionCamera.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/DebugGui.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/WheelCollider.h"

namespace ail {
namespace {

// Instantiates aircraft `number` from its template at `at`, preset as AI or hangar display as a
// scene would; its scene start is still to come.
Airplane* Spawn(Engine& engine, int number, glm::vec3 at, bool ai, bool menu = false) {
  // Loaders have to be installed before the template can be fetched from the assets.
  content::InstallLoaders(engine.assets(), std::filesystem::path(AILERON_SOURCE_DIR) / "assets");
  auto shared = engine.assets().Get<ObjectTemplate>("Planes/Plane" + std::to_string(number));
  if (!shared) return nullptr;
  // The presets go into a copy, so they cannot carry over to another aircraft made from the same
  // template.
  ObjectTemplate tree = *shared;
  // The Airplane component is looked for on the root node only. Both flags are written before
  // Instantiate, so the code that runs at creation already sees them.
  for (TemplateComponent& c : tree.nodes[0].components)
    if (c.type == &Airplane::StaticType()) {
      c.fields["isAI"] = ai;
      c.fields["isMenu"] = menu;
    }
  return engine.Instantiate(tree, at, glm::quat(1, 0, 0, 0))->GetComponent<Airplane>();
}

class SetUpTest : public ::testing::Test {
 protected:
  // Added before any aircraft is spawned, so that engine steps move their bodies.
  SetUpTest() { engine.AddSystem(std::make_unique<PhysicsWorld>()); }
  Engine engine;
};

TEST_F(SetUpTest, EngineSoundIsQuieterOnAiAircraftAndItsPitchFollowsSpeedAndThrottle) {
  Airplane* player = Spawn(engine, 0, {0, 500, 0}, false);
  Airplane* ai = Spawn(engine, 0, {100, 500, 0}, true);
  ASSERT_TRUE(player && ai);
  for (Airplane* p : {player, ai}) {
    // No step has run yet, so these values come from creation alone, before the scene start.
    EXPECT_FALSE(p->XAudio->loop);
    EXPECT_FLOAT_EQ(p->XAudio->volume, 0.4f);
    EXPECT_TRUE(p->EAudio->loop);
    EXPECT_FLOAT_EQ(p->EAudio->maxDistance, 500);
    EXPECT_FLOAT_EQ(p->EAudio->pitch, p->EPitch * 0.4f);
    EXPECT_FLOAT_EQ(p->GAudio->volume, 0.5f);
  }
  EXPECT_FLOAT_EQ(player->EAudio->volume, 0.4f);
  EXPECT_FLOAT_EQ(ai->EAudio->volume, 0.3f);
  ai->relativeSpeed = {0, 0, 60};
  ai->throttle = 0.5f;
  ai->UpdateEnginePitch();
  // Speed adds 0.3 and half throttle 0.05 to the idle pitch of 0.4 × EPitch.
  EXPECT_FLOAT_EQ(ai->EAudio->pitch, 60 * 0.005f + 0.05f + ai->EPitch * 0.4f);
}

TEST_F(SetUpTest, AiAircraftStartInTheAirAtCruiseSpeedOrStandingOnTheGround) {
  Airplane* flying = Spawn(engine, 2, {0, 500, 0}, true);
  Airplane* parked = Spawn(engine, 2, {100, 2, 0}, true);
  // Has to be set between Spawn and the first step, because the scene start in that step chooses
  // between flying and parked.
  parked->grounded = true;
  engine.Step();
  EXPECT_EQ(flying->gearState, 1);
  // The aircraft was spawned without rotation, so forward is +z. One step is all that is run: the
  // fixture has no ground to hold the parked aircraft up.
  EXPECT_NEAR(flying->body()->velocity().z, flying->ai_initSpeed, 1.0f);
  EXPECT_EQ(parked->gearState, 2);
  EXPECT_NEAR(glm::length(parked->body()->velocity()), 0.0f, 0.5f);
  for (Airplane* p : {flying, parked})
    for (const auto& w : p->wCollider) EXPECT_FALSE(w->enabled()) << "AI aircraft fly without wheels";
}

TEST_F(SetUpTest, HangarDisplayShowsTheGearDownAndNeverMovesItsSurfaces) {
  Airplane* shown = Spawn(engine, 4, {0, 2, 0}, false, true);
  shown->joystick = {0.5f, 0.5f, 0.5f};
  for (int k = 0; k < 10; ++k) engine.RunFrame(Time::kStep);
  EXPECT_EQ(shown->gearState, 2);
  EXPECT_TRUE(shown->grounded);
  EXPECT_EQ(shown->localE, glm::vec3(0.0f));
  // Ten frames are a third of a second, while the clip lasts 2 s; played normally it would stand
  // near 0.33.
  EXPECT_FLOAT_EQ(shown->anim->time(), 2.0f) << "gear clip jumped to its end";
}

TEST_F(SetUpTest, ArresterWireCatchesAHookedAircraftWithItsGearDown) {
  Airplane* p = Spawn(engine, 4, {0, 20, 0}, false);
  ASSERT_TRUE(p->Hook);
  GameObject* wire = engine.CreateObject("wire");
  // The tag is set on the wire object, whose collider is then handed to the aircraft.
  // OnTriggerEnter is called by hand, so the distance between wire and aircraft does not matter.
  wire->tag = "hook";
  wire->transform().SetPosition({0, 5, -3});
  auto* volume = wire->AddComponent<BoxCollider>();
  volume->SetIsTrigger(true);
  // Set directly because no step runs here, so no scene start overwrites it: 1 is gear up, 2 gear
  // down.
  p->gearState = 1;
  p->OnTriggerEnter(*volume);
  EXPECT_FALSE(p->isHooked) << "gear up: no catch";
  p->gearState = 2;
  p->OnTriggerEnter(*volume);
  ASSERT_TRUE(p->isHooked);
  // The height comes from the wire, 2 below its y of 5. The x and z come from the hook's own
  // position at the catch, not from the wire at z = -3.
  EXPECT_FLOAT_EQ(p->hookPos.y, 3.0f);
  EXPECT_EQ(glm::vec2(p->hookPos.x, p->hookPos.z),
            glm::vec2(p->Hook->transform().position().x, p->Hook->transform().position().z));
}

class ViewCounter : public Behaviour, public MissionCamera {
 public:
  int CameraMode() const override { return 0; }
  void SetShake(bool) override {}
  void NextView() override { ++views; }
  int views = 0;
};

TEST_F(SetUpTest, ReplayKeysStepTheViewAndPauseOnEachPress) {
  InstallDevice(nullptr);
  Input::Reset();
  auto* gc = engine.CreateObject("GameControl")->AddComponent<GameControl>();
  auto* cam = engine.CreateObject("camera")->AddComponent<ViewCounter>();
  gc->GameCam = cam;
  gc->isReplay = 1;
  gc->gameState = 2;
  Airplane* p = Spawn(engine, 0, {0, 500, 0}, false);
  // Linked by hand, as no step runs in this test.
  p->GCtrl = gc;
  DebugGui gui;
  // Plays one input frame for a button and then lets the aircraft read it. The order matters: the
  // new state has to be taken in by the frame before OnDebugGui looks at it.
  auto press = [&](const char* button, bool down) {
    Input::state().SetButton(button, down);
    Input::state().BeginFrame();
    Input::state().EndFrame(Time::kStep);
    p->OnDebugGui(gui);
  };
  press("Jump", true);
  press("Jump", true);  // held: one view step
  press("Jump", false);
  press("Jump", true);
  // Three calls with the button down but two presses: the second call merely held it.
  EXPECT_EQ(cam->views, 2);
  press("Switch", true);
  EXPECT_EQ(gc->gameState, 10);
  press("Switch", false);
  press("Switch", true);
  EXPECT_EQ(gc->gameState, 2);
  gc->isReplay = 0;
  // The release comes first so that the next call is a fresh press; a button still held would
  // change nothing, even in a replay.
  press("Switch", false);
  press("Switch", true);
  EXPECT_EQ(gc->gameState, 2) << "only while a replay runs";
  Input::Reset();
}

}  // namespace
}  // namespace ail
