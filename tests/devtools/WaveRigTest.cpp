// The wave-riding boat rig as it ships (assets/scenes/WaveRig.json), stepped by the engine: the
// boat rides the sea's surface under power for a minute of waves, and with its keel out of the
// water only gravity and the base drag act on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/geometric.hpp>

#include "content/ContentLoader.h"
#include "devtools/waverig/WaveShip.h"
#include "devtools/waverig/WaveTest.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/device/TempDir.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace ail {
namespace {

// Loads the shipped scene into an engine with physics and drives it one fixed step at a time
// through the input axes.
class WaveRig : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallDevice(std::make_unique<Device>(dir_.path()));
    // Input state is global, so it is cleared at both ends to keep one test's axes out of the
    // next.
    Input::Reset();
    const std::filesystem::path assets = std::filesystem::path(AILERON_SOURCE_DIR) / "assets";
    content::InstallLoaders(engine.assets(), assets);
    engine.AddSystem(std::make_unique<PhysicsWorld>());
    std::string error;
    ASSERT_TRUE(content::RegisterScenes(engine, assets, error)) << error;
    ASSERT_TRUE(engine.LoadScene("WaveRig"));
    boat = engine.FindObjectOfType<WaveShip>();
    sea = engine.FindObjectOfType<WaveTest>();
    ASSERT_TRUE(boat && sea);
  }
  void TearDown() override {
    Input::Reset();
    InstallDevice(nullptr);
  }
  // Sets the axes between BeginFrame and EndFrame, before the engine runs, so the boat sees them
  // in this same step. A throttle axis of -1 is full power.
  void Frame(float throttleAxis, float steer) {
    Input::state().BeginFrame();
    Input::state().SetAxis("Throttle", throttleAxis);
    Input::state().SetAxis("Horizontal", steer);
    Input::state().EndFrame(Time::kStep);
    engine.RunFrame(Time::kStep);
  }
  // Water height at the boat's x and z, taken at the engine's fixed time so that it matches the
  // step just simulated.
  float SurfaceUnderBoat() const {
    const WaveSurface s = sea->surface();
    const glm::vec3 at = boat->transform().position();
    const double t = engine.time().fixedTime;
    return s.Height(s.PhaseX(at.x, t), s.PhaseZ(at.z, t));
  }

  // Declared before the engine, so the directory outlives it on destruction.
  test::TempDir dir_;
  Engine engine;
  WaveShip* boat = nullptr;
  WaveTest* sea = nullptr;
};

TEST_F(WaveRig, TheBoatRidesTheWavesUnderPowerForAMinute) {
  const glm::vec3 start = boat->transform().position();
  // The starting values are out of reach or at their limit, so the first sample replaces them or
  // can only lower them.
  float lowest = 1e9f, highest = -1e9f, leastUp = 1;
  // 1800 steps make the minute at 30 a second, so the turn falls between seconds 20 and 30 and the
  // first 5 seconds are not measured.
  for (int step = 0; step < 1800; ++step) {
    Frame(-1, step > 600 && step < 900 ? 0.8f : 0.0f);  // full throttle; a turn in the middle
    if (step < 150) continue;  // settling onto the water
    // Height of the keel above the water, negative when submerged: at y 2, with hullBottom 0.5 and
    // the surface at 1, it is 0.5.
    const float keel = boat->transform().position().y - boat->hullBottom - SurfaceUnderBoat();
    lowest = std::min(lowest, keel);
    highest = std::max(highest, keel);
    leastUp = std::min(leastUp, boat->transform().up().y);
  }
  EXPECT_FALSE(boat->isDead);
  EXPECT_GT(lowest, -boat->hullMax) << "never under the water";
  EXPECT_LT(highest, 1.0f) << "never flying over it";
  // The y of the up vector is the cosine of the tilt, so 0.8 allows about 37 degrees.
  EXPECT_GT(leastUp, 0.8f) << "never near capsizing";
  const glm::vec3 moved = boat->transform().position() - start;
  // Height is left out so that bobbing does not count. 600 m in a minute means at least 10 m/s on
  // average, measured in a straight line.
  EXPECT_GT(glm::length(glm::vec2(moved.x, moved.z)), 600.0f) << "the drive works";
  const glm::vec3 under = sea->transform().position();
  EXPECT_NEAR(under.x, boat->transform().position().x, 30.0f) << "the sea follows the boat";
}

TEST_F(WaveRig, WithTheKeelOutOfTheWaterOnlyGravityAndTheBaseDragAct) {
  Frame(0, 0);
  Rigidbody* body = boat->body();
  // Clears the motion left by the first frame, so any speed seen later comes from the single step
  // under test.
  body->SetVelocity({0, 0, 0});
  body->SetAngularVelocity({0, 0, 0});
  boat->transform().SetPosition(boat->transform().position() + glm::vec3(0, 30, 0));
  // Full throttle and full steering, so the lack of drive must come from the raised keel and not
  // from idle input.
  Frame(-1, 1);
  EXPECT_EQ(boat->dd, 0.0f);
  EXPECT_EQ(boat->aeroFactor, 0.0f);
  EXPECT_FLOAT_EQ(body->drag(), 0.1f);
  EXPECT_FLOAT_EQ(body->angularDrag(), 0.4f);
  // One step of gravity gives about 9.81 / 30 = 0.33 m/s, enough to pass 0.2.
  EXPECT_LT(body->velocity().y, -0.2f) << "it falls";
  EXPECT_NEAR(glm::length(glm::vec2(body->velocity().x, body->velocity().z)), 0.0f, 0.05f) << "no drive";
}

}  // namespace
}  // namespace ail
