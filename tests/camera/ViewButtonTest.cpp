// The view button in a mission started by the director: in play it alternates the chase and
// cockpit views; a replay starts in the director view and cycles all four. Each press is a cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraControl.h"
#include "data/SettingsKeys.h"
#include "director/MissionScene.h"
#include "platform/render/Camera.h"

namespace ail::test {
namespace {

namespace ot = objective_type;

struct View {
  int mode;           // UICamMode
  float fieldOfView;  // what the view sets up
};

struct ViewRun {
  const char* name;
  bool replay;
  std::vector<View> views;  // the first at the start, then one per press of the button
};

class ViewButton : public MissionScene, public ::testing::WithParamInterface<ViewRun> {};

TEST_P(ViewButton, StepsThroughTheViewsOfTheRun) {
  const ViewRun& run = GetParam();
  describe = [this](Engine& e, Mission& m) {
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart)));
    Objective fly = Of(ot::kFlyTo);
    fly.waypoint = Marker(e, m, "WP", {0, 500, 9000});
    fly.radius = 10;
    m.objectives.push_back(fly);
  };
  CameraControl* view = nullptr;
  control = [&](GameControl& hub) {  // the scene's camera is the mission camera
    GameObject* lens = engine.CreateObject("Mission camera");
    lens->AddComponent<Camera>();
    view = lens->AddComponent<CameraControl>();
    view->GCtrl = &hub;
    hub.GameCam = view;
  };
  keys::Set(device().settings, keys::kReplay, run.replay ? 1 : 0);
  Start();
  ASSERT_NE(view, nullptr);
  Frames(3);
  ASSERT_EQ(view->CameraMode(), 0);
  ASSERT_EQ(gc->isReplay, run.replay ? 1 : 0);
  for (size_t press = 0; press < run.views.size(); ++press) {
    SCOPED_TRACE(press);
    if (press > 0) {
      gc->UICamera();
      Frame();
      EXPECT_TRUE(view->CamChange) << "a cut for the scenery that faces the camera";
      Frame();
      EXPECT_FALSE(view->CamChange) << "for one frame";
    }
    EXPECT_EQ(view->UICamMode, run.views[press].mode);
    EXPECT_EQ(view->GetComponent<Camera>()->fieldOfView, run.views[press].fieldOfView);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ViewButton,
    ::testing::Values(ViewRun{"Play", false, {{0, 55}, {1, 25}, {0, 55}, {1, 25}}},
                      ViewRun{"Replay", true, {{2, 20}, {3, 30}, {0, 55}, {1, 25}, {2, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ail::test
