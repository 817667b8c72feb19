// Interpolated bodies: smooth in the frame phase at any frame rate, exact physics everywhere else.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "PhysicsScene.h"

namespace ail::test {
namespace {

struct Pose {
  glm::vec3 p;
  glm::quat q;
};

// Records what the step hooks and the frame hooks see of a body and of a child under it.
class PoseLog : public Behaviour {
 public:
  Rigidbody* body = nullptr;
  Transform* child = nullptr;
  std::vector<Pose> steps, frames;
  std::vector<glm::vec3> childOffsets;  // child minus body, in the frame phase
  void OnStep() override { steps.push_back({body->position(), body->rotation()}); }
  void OnFrame() override {
    frames.push_back({body->position(), body->rotation()});
    childOffsets.push_back(child->position() - body->position());
  }
};

constexpr auto kInterpolate = BodyInterpolation::Interpolate;
constexpr auto kExtrapolate = BodyInterpolation::Extrapolate;

// A body flying straight along z at 90 m/s and rolling at 2 rad/s about its centre of mass, half a
// metre below its origin (so the origin swings round at 1 m/s), with a wing tip 4 m to its right.
struct Flight {
  PhysicsScene s;
  Rigidbody* body = s.Body({0, 300, 0}, 1000.0f);
  PoseLog* log = s.engine.CreateObject("log")->AddComponent<PoseLog>();
  explicit Flight(BodyInterpolation mode) {
    body->SetInterpolation(mode);
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    body->SetCenterOfMass({0, -0.5f, 0});
    body->SetVelocity({0, 0, 90});
    body->SetAngularVelocity({0, 0, 2});
    log->body = body;
    log->child = &s.Object({4, 0, 0}, 0, &body->transform())->transform();
  }
};

std::vector<Pose> StepsOnly(int steps) {
  Flight f(BodyInterpolation::None);  // no frames: the mode makes no difference
  for (int i = 0; i < steps; ++i) f.s.engine.Step();
  return f.log->steps;
}

bool SamePoses(const std::vector<Pose>& a, const std::vector<Pose>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Pose)) == 0;
}

struct Rate {
  const char* name;
  float fps;
  BodyInterpolation mode;
};
void PrintTo(const Rate& r, std::ostream* os) { *os << r.name; }

class FrameRates : public ::testing::TestWithParam<Rate> {};

TEST_P(FrameRates, MotionAdvancesEvenlyAndTheSimulationStaysExact) {
  const Rate r = GetParam();
  Flight f(r.mode);
  const float dt = 1.0f / r.fps;
  int warmUp = 0;  // frames before the second step: nothing to blend yet
  for (int i = 0; i < static_cast<int>(2 * r.fps); ++i) {
    f.s.engine.RunFrame(dt);
    if (f.s.engine.time().stepCount < 2) warmUp = i + 1;
  }
  const std::vector<Pose>& frames = f.log->frames;
  ASSERT_GT(frames.size(), static_cast<size_t>(warmUp + 10));
  // Every frame moves the same distance and turns by the same angle: no frame stands still and
  // none makes up for it with a double move.
  const float distance = 90.0f * dt, angle = 2.0f * dt;
  for (size_t i = static_cast<size_t>(warmUp) + 2; i < frames.size(); ++i) {
    const glm::vec3 moved = frames[i].p - frames[i - 1].p, before = frames[i - 1].p - frames[i - 2].p;
    EXPECT_NEAR(moved.z, distance, 2e-3f * distance) << "frame " << i;
    // The swing round the centre of mass turns at 2 rad/s: r·ω²·dt a frame, and interpolation's
    // chords turn a corner at each step; moving the origin straight would jump by r·ω·kStep there.
    EXPECT_LT(glm::length(moved - before), 2 * 0.5f * 4 * dt * (dt + Time::kStep)) << "frame " << i;
    // The wing tip rides along, rolled with the body: its turn from frame to frame is the roll's.
    const glm::vec3 a = f.log->childOffsets[i - 1], b = f.log->childOffsets[i];
    EXPECT_NEAR(glm::length(b - frames[i].q * glm::vec3(4, 0, 0)), 0.0f, 1e-4f) << "frame " << i;
    EXPECT_NEAR(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)), angle, 2e-3f * angle) << "frame " << i;
  }
  // Steps saw exactly what a run without frames sees, and between frames the pose is the physics one.
  const std::vector<Pose> reference = StepsOnly(static_cast<int>(f.s.engine.time().stepCount) + 1);
  EXPECT_TRUE(SamePoses(f.log->steps, std::vector<Pose>(reference.begin(), reference.end() - 1)));
  EXPECT_EQ(std::memcmp(&reference.back().p, &f.body->transform().localPosition(), sizeof(glm::vec3)), 0);
  EXPECT_EQ(std::memcmp(&reference.back().q, &f.body->transform().localRotation(), sizeof(glm::quat)), 0);
}

INSTANTIATE_TEST_SUITE_P(Interpolation, FrameRates,
                         ::testing::Values(Rate{"InterpolatedAt30", 30, kInterpolate},
                                           Rate{"InterpolatedAt45", 45, kInterpolate},
                                           Rate{"InterpolatedAt144", 144, kInterpolate},
                                           Rate{"InterpolatedAt150", 150, kInterpolate},
                                           Rate{"ExtrapolatedAt30", 30, kExtrapolate},
                                           Rate{"ExtrapolatedAt45", 45, kExtrapolate},
                                           Rate{"ExtrapolatedAt60", 60, kExtrapolate},
                                           Rate{"ExtrapolatedAt144", 144, kExtrapolate},
                                           Rate{"ExtrapolatedAt150", 150, kExtrapolate}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExactCase {
  const char* name;
  BodyInterpolation mode;
  float fps;
  bool latest;  // the pose the last step left, else the one it began from
};
void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }

class ExactFrames : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactFrames, ShowAPhysicsPoseBitForBit) {
  const ExactCase c = GetParam();
  Flight f(c.mode);
  std::vector<Pose> latest;
  for (int i = 0; i < 40; ++i) {
    f.s.engine.RunFrame(1.0f / c.fps);
    latest.push_back({f.body->position(), f.body->rotation()});
  }
  EXPECT_TRUE(SamePoses(f.log->frames, c.latest ? latest : f.log->steps));
}

// At 30 frames a second each frame runs one step and nothing is left over.
INSTANTIATE_TEST_SUITE_P(Interpolation, ExactFrames,
                         ::testing::Values(ExactCase{"ExtrapolatedAt30", kExtrapolate, 30, true},
                                           ExactCase{"InterpolatedAt30", kInterpolate, 30, false},
                                           ExactCase{"NoneAt150", BodyInterpolation::None, 150, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moves or switches off the body in one frame hook.
class FrameAction : public Behaviour {
 public:
  Rigidbody* body = nullptr;
  uint64_t atFrame = 0;
  bool teleport = false;  // else: switch the object off
  void OnFrame() override {
    if (engine().time().frameCount != atFrame) return;
    if (teleport) body->transform().SetPosition({0, 500, 0});
    else body->gameObject().SetActive(false);
  }
};

class FrameHooks : public ::testing::TestWithParam<BodyInterpolation> {
 protected:
  Flight f{GetParam()};
  FrameAction* action = f.s.engine.CreateObject("action")->AddComponent<FrameAction>();
  void SetUp() override {
    action->body = f.body;
    action->atFrame = 12;  // mid-step: the display is well off the physics pose
  }
};

TEST_P(FrameHooks, APoseSetThereIsATeleportThatHolds) {
  action->teleport = true;
  for (int i = 0; i < 13; ++i) f.s.engine.RunFrame(1.0f / 150);
  EXPECT_EQ(f.body->position(), glm::vec3(0, 500, 0));
  const size_t before = f.log->frames.size();
  for (int i = 0; i < 20; ++i) f.s.engine.RunFrame(1.0f / 150);
  // No frame blends back towards the old track, and the body flies on from the new pose.
  for (size_t i = before; i < f.log->frames.size(); ++i) EXPECT_NEAR(f.log->frames[i].p.y, 500.0f, 1.0f) << "frame " << i;
  EXPECT_GT(f.body->position().z, 5.0f);
}

TEST_P(FrameHooks, AnObjectSwitchedOffThereKeepsItsPhysicsPose) {
  for (int i = 0; i < 12; ++i) f.s.engine.RunFrame(1.0f / 150);
  const glm::vec3 physics = f.body->position();
  f.s.engine.RunFrame(1.0f / 150);
  ASSERT_FALSE(f.body->gameObject().activeSelf());
  EXPECT_EQ(f.body->position(), physics);
}

INSTANTIATE_TEST_SUITE_P(Interpolation, FrameHooks, ::testing::Values(kInterpolate, kExtrapolate),
                         [](const auto& info) { return std::string(info.param == kInterpolate ? "Interpolated" : "Extrapolated"); });

}  // namespace
}  // namespace ail::test
