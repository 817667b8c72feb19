// The hand-aimed turret rig, stepped by the engine with the steering axes held: it turns at its
// rate and stops at each limit, never rolling, and shows its angles in a debug label.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ground/TurretTest.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace ail::test {
namespace {

struct Held {
  const char* what;
  float horizontal, vertical;
  float pitch, yaw;  // degrees where it comes to rest
};

TEST(TurretRig, TurnsWithTheAxesAndStopsAtEachLimit) {
  for (const Held h : {Held{"right", 1, 0, 0, 170}, Held{"left", -1, 0, 0, 10}, Held{"down", 0, 1, 60, 90},
                       Held{"up", 0, -1, 300, 90}}) {
    SCOPED_TRACE(h.what);
    Input::Reset();
    Engine engine;
    GameObject* mount = engine.CreateObject("Mount");
    GameObject* o = engine.CreateObject("Turret", &mount->transform());
    o->transform().SetLocalEulerAngles({0, 90, 0});
    auto* rig = o->AddComponent<TurretTest>();
    Input::state().SetAxis("Horizontal", h.horizontal);
    Input::state().SetAxis("Vertical", h.vertical);
    engine.Step();
    const float firstTurn = std::abs(rig->lastEuler.y - 90) + std::abs(std::remainder(rig->lastEuler.x, 360.0f));
    EXPECT_GT(firstTurn, 0.1f) << "it turns in the first step";
    EXPECT_LT(firstTurn, 1.911f * 0.5f + 1e-3f) << "at most its rate times the stick";
    for (int k = 0; k < 400; ++k) engine.Step();
    const glm::vec3 e = o->transform().localEulerAngles();
    EXPECT_NEAR(std::remainder(e.x - h.pitch, 360.0f), 0, 0.01f);
    EXPECT_NEAR(e.y, h.yaw, 0.01f);
    EXPECT_NEAR(std::remainder(e.z, 360.0f), 0, 0.01f) << "no roll";
    engine.RunFrame(Time::kStep);
    ASSERT_FALSE(engine.debugGui().labels().empty());
    EXPECT_EQ(engine.debugGui().labels().back().text.rfind("EulerAngles: ", 0), 0u);
  }
  Input::Reset();
}

}  // namespace
}  // namespace ail::test
