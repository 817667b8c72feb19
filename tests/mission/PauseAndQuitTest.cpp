// The hub's pause, resume and quit to the menu, through the engine's loop.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/SettingsKeys.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/device/TempDir.h"

namespace ail {
namespace {

// Exercises pause, resume and quit on a controller that a scene builder creates: LoadScene runs
// the builder, which fills gc before the test body starts. RunFrame then moves time on, and the
// results are read from the controller, its canvases, the settings, the save and the active scene.
// The quit tests reuse the same fixture, once per QuitCase.
class PauseAndQuit : public ::testing::Test {
 protected:
  void SetUp() override {
    GameData::gameSave.reset();
    InstallDevice(std::make_unique<Device>(dir_.path()));
    // Scenes are numbered in the order they are added, so Menu is 1 and Mission is 2; the
    // LoadScene call below and the quit test's last check rely on it.
    engine_.AddScene({"Splash", [](Engine&) {}});
    engine_.AddScene({"Menu", [](Engine&) {}});
    engine_.AddScene({"Mission", [this](Engine& e) {
                        gc = e.CreateObject("GameControl")->AddComponent<GameControl>();
                        gc->gameState = game_state::kPlaying;
                        for (Ref<GameObject>* canvas : {&gc->canvasControl, &gc->canvasReplay, &gc->canvasPause, &gc->ui_msgbox})
                          *canvas = e.CreateObject("canvas");
                        gc->canvasPause->SetActive(false);
                        gc->canvasReplay->SetActive(false);
                      }});
    engine_.LoadScene(2);
  }
  void TearDown() override {
    InstallDevice(nullptr);
    GameData::gameSave.reset();
  }

  test::TempDir dir_;
  Engine engine_;
  GameControl* gc = nullptr;
};

TEST_F(PauseAndQuit, PauseShowsItsCanvasAndStopsStepsResumeBringsTheControlsBack) {
  engine_.RunFrame(Time::kStep);
  // A countdown above zero marks a message as showing, which is why ResumeGame must bring the box
  // back after the pause hid it.
  gc->msgCountdown = 40;
  gc->PauseGame();
  EXPECT_EQ(gc->gameState, game_state::kPaused);
  EXPECT_TRUE(gc->canvasPause->activeSelf());
  EXPECT_FALSE(gc->canvasControl->activeSelf());
  EXPECT_FALSE(gc->ui_msgbox->activeSelf());
  const int64_t steps = gc->frame_i;
  // Each frame lasts a full step, so a running mission would count five here; after the resume,
  // one such frame adds exactly one.
  for (int k = 0; k < 5; ++k) engine_.RunFrame(Time::kStep);
  EXPECT_EQ(gc->frame_i, steps);

  gc->ResumeGame();
  EXPECT_EQ(gc->gameState, game_state::kPlaying);
  EXPECT_FALSE(gc->canvasPause->activeSelf());
  EXPECT_TRUE(gc->canvasControl->activeSelf());
  EXPECT_FALSE(gc->canvasReplay->activeSelf());
  EXPECT_TRUE(gc->ui_msgbox->activeSelf()) << "the message was still showing";
  engine_.RunFrame(Time::kStep);
  EXPECT_EQ(gc->frame_i, steps + 1);
}

struct QuitCase {
  int mode;
  int menuPage;
};
class QuitToMenu : public PauseAndQuit, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitToMenu, OpensTheModesMenuPageAndBanksTheDistance) {
  gc->gameMode = GetParam().mode;
  engine_.RunFrame(Time::kStep);
  const double before = GameData::gameSave->totalDistance;
  // 30,000 units make a kilometre.
  gc->distance = 45000;  // 1.5 km
  gc->PauseGame();
  gc->AbortGame();
  EXPECT_EQ(engine_.time().timeScale, 1.0f);
  EXPECT_EQ(keys::Get(device().settings, keys::kMenuID), GetParam().menuPage);
  EXPECT_DOUBLE_EQ(GameData::gameSave->totalDistance, before + 1.5);
  // The quit completes through the loop, so the menu scene is looked for after one more frame.
  engine_.RunFrame(Time::kStep);
  EXPECT_EQ(engine_.activeSceneIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, QuitToMenu,
                         ::testing::Values(QuitCase{game_mode::kCampaign1, 10}, QuitCase{game_mode::kFreeFlight, 3},
                                           QuitCase{game_mode::kSurvival, 2}));

}  // namespace
}  // namespace ail
