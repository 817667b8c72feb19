// The view button in the shipped mission scene, started as the menu starts it: in play it
// alternates the chase and cockpit views; a replay starts in the director view and cycles all four.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/MissionCommand.h"
#include "app/Session.h"
#include "camera/CameraControl.h"
#include "data/GameData.h"
#include "data/SettingsKeys.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/device/TempDir.h"
#include "platform/render/Camera.h"

namespace ail::test {
namespace {

struct View {
  int mode;           // UICamMode
  float fieldOfView;  // what the view sets up
};

struct ViewRun {
  const char* name;
  bool replay;
  std::vector<View> views;  // the first at the start, then one per press of the button
};

class ViewButton : public ::testing::TestWithParam<ViewRun> {
 protected:
  void SetUp() override {
    GameData::gameSave.reset();
    app::Options o;
    o.headless = true;
    o.dataDir = dir_.path().string();
    std::string error;
    session_ = app::Session::Open(o, false, error);
    ASSERT_TRUE(session_) << error;
    GameData::InitAndLoad();
    app::WriteMissionChoice({.mode = 0, .index = 1});
    keys::Set(device().settings, keys::kReplay, GetParam().replay ? 1 : 0);
    ASSERT_TRUE(session_->engine().LoadScene(2));
    gc = session_->engine().FindObjectOfType<GameControl>();
    ASSERT_NE(gc, nullptr);
    camera = dynamic_cast<CameraControl*>(gc->GameCam.get());
    ASSERT_NE(camera, nullptr) << "the mission scene's camera is the mission camera";
  }
  void TearDown() override {
    session_.reset();
    GameData::gameSave.reset();
  }
  void Frames(int n) {
    for (int k = 0; k < n; ++k) session_->RunHeadlessFrame();
  }

  GameControl* gc = nullptr;
  CameraControl* camera = nullptr;

 private:
  TempDir dir_;
  std::unique_ptr<app::Session> session_;
};

TEST_P(ViewButton, StepsThroughTheViewsOfTheRun) {
  const ViewRun& run = GetParam();
  Frames(3);
  ASSERT_EQ(camera->CameraMode(), 0);
  ASSERT_EQ(gc->isReplay, run.replay ? 1 : 0);
  for (size_t press = 0; press < run.views.size(); ++press) {
    SCOPED_TRACE(press);
    if (press > 0) gc->UICamera();
    Frames(2);
    EXPECT_EQ(camera->UICamMode, run.views[press].mode);
    EXPECT_EQ(camera->GetComponent<Camera>()->fieldOfView, run.views[press].fieldOfView);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ViewButton,
    ::testing::Values(ViewRun{"Play", false, {{0, 55}, {1, 25}, {0, 55}, {1, 25}}},
                      ViewRun{"Replay", true, {{2, 20}, {3, 30}, {0, 55}, {1, 25}, {2, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ail::test
