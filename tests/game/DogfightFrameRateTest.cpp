// The dogfight drawn at 150 frames a second is the fight stepped without frames, bit for bit at
// every step: what the frames show between steps (aircraft moved on by the part of a step that
// has passed) never reaches the simulation.
#include <gtest/gtest.h>

#include "game/DogfightRun.h"

namespace ail::test {
namespace {

TEST(DogfightDeterminism, DrawnAt150FramesASecondItIsTheSteppedFightAtEveryStep) {
  std::string why;
  const std::vector<GameState> stepped = RunDogfight(kDogfightSteps, why);
  ASSERT_EQ(stepped.size(), static_cast<size_t>(kDogfightSteps)) << why;
  dogfight::Dogfight fight;
  ASSERT_TRUE(StageDogfight(fight));
  Engine& engine = fight.engine;
  for (size_t k = 0; k < stepped.size();) {
    const uint64_t before = engine.time().stepCount;
    engine.RunFrame(1.0f / 150);
    if (engine.time().stepCount == before) continue;
    ASSERT_EQ(engine.time().stepCount, before + 1) << "one step at most in a frame of 1/150 s";
    const std::string difference = GameState::FirstDifference(stepped[k], GameState::Capture(engine, *fight.control));
    ASSERT_TRUE(difference.empty()) << "the fights part at step " << k + 1 << ": " << difference;
    ++k;
  }
}

}  // namespace
}  // namespace ail::test
