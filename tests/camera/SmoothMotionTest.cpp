// The aircraft and the chase view at any frame rate: every rendered frame shows both moved on by
// the frame's share of the flight, together, and a frame at 30 fps shows the physics pose itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CameraField.h"

namespace ail::test {
namespace {

constexpr float kCruise = 80;  // m/s

// What the renderer gets each frame: runs after the camera's frame hook (created after it).
class Seen : public Behaviour {
 public:
  const Transform* aircraft = nullptr;
  const Transform* view = nullptr;
  std::vector<glm::vec3> planes, views;
  void OnFrame() override {
    planes.push_back(aircraft->position());
    views.push_back(view->position());
  }
};

struct Rate {
  const char* name;
  int fps;
};
void PrintTo(const Rate& r, std::ostream* os) { *os << r.name; }

class SmoothMotion : public ::testing::TestWithParam<Rate> {};

TEST_P(SmoothMotion, TheAircraftAndItsChaseViewAdvanceEvenlyEveryFrame) {
  const int fps = GetParam().fps;
  const float dt = 1.0f / static_cast<float>(fps);
  CameraField f;
  f.Place(0, true);
  auto* seen = f.engine.CreateObject("Seen")->AddComponent<Seen>();
  seen->aircraft = &f.plane->transform();
  seen->view = &f.view();
  const int frames = 2 * fps;
  for (int k = 0; k < frames; ++k) {
    // Level and straight at cruise speed, whatever the flight model would make of it.
    f.body->SetAngularVelocity(glm::vec3(0.0f));
    f.body->SetVelocity(kCruise * f.plane->transform().forward());
    f.Frame(dt);
  }
  // After the camera has settled behind the aircraft: each frame the aircraft moves its share of
  // the flight (a frame that stands still, or one that catches up, is judder), and the view keeps
  // its distance (the two judder against each other otherwise).
  const float share = kCruise * dt;
  for (size_t k = static_cast<size_t>(fps); k < seen->planes.size(); ++k) {
    EXPECT_NEAR(glm::length(seen->planes[k] - seen->planes[k - 1]), share, 0.03f * share) << "frame " << k;
    EXPECT_NEAR(glm::length(seen->views[k] - seen->views[k - 1]), share, 0.1f * share) << "frame " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, SmoothMotion,
                         ::testing::Values(Rate{"Thirty", 30}, Rate{"Sixty", 60}, Rate{"OneFortyFour", 144},
                                           Rate{"OneFifty", 150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SmoothMotion, AtThirtyFramesASecondTheFrameShowsThePhysicsPose) {
  CameraField f;
  f.Place(0, true);
  auto* seen = f.engine.CreateObject("Seen")->AddComponent<Seen>();
  seen->aircraft = &f.plane->transform();
  seen->view = &f.view();
  for (int k = 0; k < 30; ++k) {
    f.Frame();
    EXPECT_EQ(seen->planes.back(), f.aircraft()) << "frame " << k;
  }
}

}  // namespace
}  // namespace ail::test
