#pragma once
// An engine with the test field and one aircraft placed by a FlightSession, for tests that fly
// with the real physics.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "aircraft/Airplane.h"
#include "devtools/fly/FlightSession.h"
#include "content/ContentLoader.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"

namespace ail::test {

class FieldFixture : public ::testing::Test {
 protected:
  // Places aircraft `number` on the runway (or in the air) and lets it settle for `settle` steps.
  void Place(int number, bool inAir = false, int settle = 60) {
    const std::filesystem::path assets = std::filesystem::path(AILERON_SOURCE_DIR) / "assets";
    content::InstallLoaders(engine.assets(), assets);
    std::string error;
    ASSERT_TRUE(FlightSession::RegisterField(engine, assets, error)) << error;
    ASSERT_TRUE(session.Start(number, inAir, error)) << error;
    plane = session.plane();
    body = plane->body();
    session.control()->frame_i = 90;  // past the opening hold
    for (int k = 0; k < settle; ++k) session.Step({});
  }
  // Moves the aircraft horizontally along its heading at `speed` m/s of forward speed.
  void RollAt(float speed) {
    glm::vec3 f = plane->transform().forward();
    glm::vec3 flat = glm::normalize(glm::vec3(f.x, 0, f.z));
    body->SetVelocity(flat * (speed / glm::dot(flat, f)));
  }

  Engine engine;
  FlightSession session{engine};
  Airplane* plane = nullptr;
  Rigidbody* body = nullptr;
};

}  // namespace ail::test
