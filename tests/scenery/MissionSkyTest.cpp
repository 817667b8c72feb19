// The sky chosen in the menu, put in force by the shipped mission scene's start-up: the theatre's
// own variant is made, its fog, ambient light and shader values reach the renderer, the camera's
// scenery layers get their cull distances, and the sky follows the camera.
#include <gtest/gtest.h>

#include "app/MissionCommand.h"
#include "app/Session.h"
#include "data/GameData.h"
#include "data/PhysicsLayers.h"
#include "data/SettingsKeys.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/device/TempDir.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "scenery/Sky.h"
#include "scenery/Theatre.h"

namespace ail::app {
namespace {

// The two menu choices and the variant they should lead to. The name also becomes the test's name,
// so it has to be unique among the cases and made of letters, digits or underscores.
struct SkyCase {
  int theatre, skyID;
  const char* sky;  // the variant's root object
};

class MissionSky : public ::testing::TestWithParam<SkyCase> {
 protected:
  void SetUp() override {
    // The save is a static that outlives a test, so it is cleared before loading and again in
    // TearDown; otherwise one case could start from another's save.
    GameData::gameSave.reset();
    Options o;
    o.headless = true;
    o.dataDir = dir_.path().string();
    std::string error;
    session_ = Session::Open(o, false, error);
    ASSERT_TRUE(session_) << error;
    GameData::InitAndLoad();
    // Both choices are written after the save is loaded and before the scene is, because the
    // scene's start-up is what turns them into a sky.
    WriteMissionChoice({.mode = 20, .index = GetParam().theatre});
    keys::Set(device().settings, keys::kSkyID, GetParam().skyID);
    ASSERT_TRUE(session_->engine().LoadScene(2));
    for (int k = 0; k < 3; ++k) session_->RunHeadlessFrame();
  }
  void TearDown() override {
    session_.reset();
    GameData::gameSave.reset();
  }

  // Declared before the session, so the directory is still there while the session closes.
  test::TempDir dir_;
  std::unique_ptr<Session> session_;
};

TEST_P(MissionSky, TheTheatresVariantIsInForceAndFollowsTheCamera) {
  Engine& engine = session_->engine();
  auto* gc = engine.FindObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  GameObject* made = gc->sky.get();
  ASSERT_NE(made, nullptr) << "the start-up made a sky";
  EXPECT_EQ(made->name, GetParam().sky);
  const Sky* sky = made->GetComponent<Sky>();
  ASSERT_NE(sky, nullptr);

  // Expected values come from the sky's own component, not from literals, so retuning a variant
  // doesn't break the test. The cube maps are compared by pointer: the very same map must be in
  // use.
  const SceneEnvironment& env = session_->renderer().environment();
  EXPECT_EQ(env.fog.mode, sky->fogMode);
  EXPECT_EQ(env.fog.color, sky->fogColor);
  EXPECT_FLOAT_EQ(env.fog.density, sky->fogDensity);
  EXPECT_EQ(env.ambientLight, sky->ambientLight);
  EXPECT_EQ(env.GetGlobalColor("GlobalColor"), sky->globalColor);
  EXPECT_EQ(env.GetGlobalCubeMap("CubeMap"), sky->cubeMap.get());
  EXPECT_EQ(env.GetGlobalCubeMap("FogMap"), sky->fogMap.get());

  Camera* camera = session_->renderer().mainCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->backgroundColor, sky->fogColor);
  EXPECT_FLOAT_EQ(camera->layerCullDistances[layer::kFarScenery], Theatre::kFarSceneryCull);
  EXPECT_FLOAT_EQ(camera->layerCullDistances[layer::kNearScenery], Theatre::kNearSceneryCull);

  const float height = made->transform().position().y;
  // A jump of 700 and 300 m dwarfs the 5 m tolerance, so a sky left behind fails. The 40 m climb
  // must not show: the sky keeps the height read before the move.
  camera->transform().SetPosition(camera->transform().position() + glm::vec3(700, 40, -300));
  session_->RunHeadlessFrame();
  const glm::vec3 eye = camera->transform().position(), at = made->transform().position();
  EXPECT_NEAR(at.x, eye.x, 5.0f) << "within one frame of the camera's own movement";
  EXPECT_NEAR(at.z, eye.z, 5.0f);
  EXPECT_FLOAT_EQ(at.y, height);
}

INSTANTIATE_TEST_SUITE_P(Choices, MissionSky,
                         ::testing::Values(SkyCase{0, 0, "AtollDay"}, SkyCase{3, 1, "FrontEvening"},
                                           SkyCase{5, 2, "JungleOvercast"}),
                         [](const auto& info) { return std::string(info.param.sky); });

}  // namespace
}  // namespace ail::app
