// Every aircraft, from the runway: take-off at full throttle, climb above 300 m, level flight,
// descent and landing, flown with the real physics through the touch controls. The field stands
// above the sea, so the seaplane rolls on its wheels like the others and never meets the water.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TestPilot.h"
#include "aircraft/Airplane.h"
#include "devtools/fly/FlightSession.h"
#include "content/ContentLoader.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"

namespace ail {
namespace {

class WholeFlightTest : public ::testing::TestWithParam<int> {};

TEST_P(WholeFlightTest, TakesOffClimbsHoldsLevelAndLands) {
  Engine engine;
  const std::filesystem::path assets = std::filesystem::path(AILERON_SOURCE_DIR) / "assets";
  content::InstallLoaders(engine.assets(), assets);
  std::string error;
  ASSERT_TRUE(FlightSession::RegisterField(engine, assets, error)) << error;
  FlightSession session(engine);
  ASSERT_TRUE(session.Start(GetParam(), false, error)) << error;
  Airplane* plane = session.plane();
  session.control()->frame_i = 90;  // past the opening hold

  // Settle on the wheels first; the resting height is the reference for the landing.
  for (int k = 0; k < 60; ++k) session.Step({});
  const float ground = plane->transform().position().y;
  ASSERT_TRUE(plane->grounded) << "standing on its wheels";

  test::TestPilot pilot;
  float top = 0;
  float levelLow = 1e9f, levelHigh = -1e9f;
  int steps = 0;
  const int kMaxSteps = 30 * 300;
  for (; steps < kMaxSteps && pilot.phase() != test::Phase::Done; ++steps) {
    session.Step(pilot.Fly(*plane, ground));
    ASSERT_FALSE(plane->isDead) << "step " << steps << " in phase " << static_cast<int>(pilot.phase());
    ASSERT_EQ(plane->waterFactor, 0) << "step " << steps << ": no water on the field";
    float y = plane->transform().position().y - ground;
    top = std::max(top, y);
    if (pilot.phase() == test::Phase::Level) {
      levelLow = std::min(levelLow, y);
      levelHigh = std::max(levelHigh, y);
    }
  }
  EXPECT_EQ(pilot.phase(), test::Phase::Done) << "landed and stopped within " << kMaxSteps << " steps";
  EXPECT_GT(top, 300.0f);
  EXPECT_GT(levelLow, 290.0f);
  EXPECT_LT(levelHigh - levelLow, 60.0f) << "level flight holds its height";
  EXPECT_TRUE(plane->grounded);
  EXPECT_EQ(plane->gearState, 2);
  EXPECT_LT(plane->relativeSpeed.z, 0.5f);
}

// Every runway aircraft; the hover-capable 13 lifts straight up instead (XwingTest).
INSTANTIATE_TEST_SUITE_P(EveryAircraft, WholeFlightTest, ::testing::Range(0, 13));

}  // namespace
}  // namespace ail
