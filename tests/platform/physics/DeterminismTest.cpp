// The same run twice gives bit-identical poses (replays depend on it).
#include <gtest/gtest.h>

#include <cstring>

#include "PhysicsScene.h"
#include "platform/math/Random.h"
#include "platform/physics/HeightField.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"

namespace ail::test {
namespace {

// Floats only, with no padding between them, so that memcmp sees nothing but the values.
struct Pose {
  glm::vec3 p;
  glm::quat q;
};

// Each call builds its own engine and seeds both generators with fixed numbers, so two calls get
// the same input and a difference in the poses comes from the run itself.
std::vector<Pose> RunScene() {
  PhysicsScene s;
  auto grid = std::make_shared<HeightField>();
  grid->columns = grid->rows = 16;
  grid->size = {60.0f, 60.0f};
  Random hills(7);
  for (int i = 0; i < 16 * 16; ++i) grid->heights.push_back(hills.Range(0.0f, 2.0f));
  // The grid starts at -30 and spans 60, so it reaches 30 in x and z and lies under the bodies,
  // which start within 20 of the middle.
  s.Object({-30, 0, -30}, 9)->AddComponent<TerrainCollider>()->terrainData = grid;
  s.engine.FindObjectOfType<TerrainCollider>()->RefreshShape();
  std::vector<Rigidbody*> bodies;
  Random r(3);
  for (int i = 0; i < 30; ++i) {
    GameObject* o = s.Box({r.Range(-20.0f, 20.0f), r.Range(4.0f, 12.0f), r.Range(-20.0f, 20.0f)}, {1, 0.5f, 2}, r.Range(1.0f, 5.0f));
    o->transform().SetRotation(glm::normalize(glm::quat(r.Value(), r.Value(), r.Value(), r.Value())));
    bodies.push_back(o->GetComponent<Rigidbody>());
  }
  GameObject* cart = s.Box({0, 6, 0}, {2, 0.5f, 3}, 200.0f);
  for (float x : {-1.0f, 1.0f}) s.Object({x, 0, 1}, 0, &cart->transform())->AddComponent<WheelCollider>()->motorTorque = 50;
  bodies.push_back(cart->GetComponent<Rigidbody>());
  for (int step = 0; step < 150; ++step) {
    // The bodies take turns: there are 31, so step 31 comes back to body 0. The push acts 0.3
    // beside the body's position so that it can turn the body too.
    bodies[step % bodies.size()]->AddForceAtPosition({0, 40, 10}, bodies[step % bodies.size()]->position() + glm::vec3(0.3f, 0, 0));
    s.engine.Step();
  }
  std::vector<Pose> poses;
  for (Rigidbody* rb : bodies) poses.push_back({rb->position(), rb->rotation()});
  return poses;
}

TEST(Determinism, TwoIdenticalRunsAreBitIdentical) {
  const std::vector<Pose> a = RunScene();
  const std::vector<Pose> b = RunScene();
  ASSERT_EQ(a.size(), b.size());
  // Compares the bytes, since == on floats would let 0 and -0 pass as equal.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Pose)), 0);
  // The run did move things (a frozen world would pass trivially).
  EXPECT_LT(a.front().p.y, 12.0f);
}

}  // namespace
}  // namespace ail::test
